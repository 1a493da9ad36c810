/*
 * Turns a table of control rows into child widgets of a fixed-size window, finds them again by
 * name, and paints a stored image behind them. The navigator calls loadAndShow, whose first run
 * calls the load and paint hooks and whose later runs only bring the window forward. Drawing goes
 * to the canvas and paintEvent copies it to the window, which is why the paint and mouse hooks are
 * each followed by update.
 */
#include "ui/Form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>

#include "ui/Navigator.h"

namespace dorvak::ui {

QColor systemBack() { return QApplication::palette().color(QPalette::Window); }

Form::Form(Context& c, const QString& caption, QColor back, QSize client)
    : QWidget(nullptr), ctx(c), canvas_(client.width(), client.height(), back) {
    setWindowTitle(caption);
    setFixedSize(client);
    setAttribute(Qt::WA_DeleteOnClose);
    QPalette p = palette();
    p.setColor(QPalette::Window, back);
    setPalette(p);
    setAutoFillBackground(false);
}

// Covers a form deleted without being closed; after a close the navigator's entry is already gone
// and this call does nothing.
Form::~Form() { ctx.nav.forget(this); }

// grab renders the form and its children afresh instead of copying the screen, so windows lying
// over the form do not appear in the image.
QImage Form::formImage() { return grab().toImage().convertToFormat(QImage::Format_RGB32); }

QWidget* Form::control(const QString& name) const {
    auto it = controls_.find(name);
    return it == controls_.end() ? nullptr : it->second;
}

OptionGroup* Form::group(const QString& name) const {
    auto it = groups_.find(name);
    return it == groups_.end() ? nullptr : it->second.get();
}

// Links each focusable control to the one before it; an unknown name gives a null widget and is
// skipped like a label. The names label, a, b make a single link, from a to b.
void Form::setTabOrder(const std::vector<const char*>& names) {
    // Labels take no focus and a box's focus is its inner button: chain the
    // controls that take focus, in the order given.
    QWidget* previous = nullptr;
    for (const char* name : names) {
        QWidget* w = control(name);
        if (auto* boxed = dynamic_cast<CaptionedBox*>(w)) w = boxed->box();
        if (!w || w->focusPolicy() == Qt::NoFocus) continue;
        if (previous) QWidget::setTabOrder(previous, w);
        previous = w;
    }
}

void Form::loadAndShow() {
    if (!loaded_) {
        // Set before Form_Load, so that a nested show of this form from inside the hook cannot
        // load it a second time.
        loaded_ = true;
        Form_Load();
        show();
        Form_Paint();
        update();
    } else {
        show();
    }
    // show leaves a minimised window minimised, so it has to be restored explicitly.
    if (isMinimized()) showNormal();
    // The headless platform keeps no window stack and warns on a raise.
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) raise();
    activateWindow();
}

namespace {
// Widget classes read different palette roles: labels use Window, text boxes and lists use Base,
// buttons use Button. Each colour is therefore set for all three; a colour missing from the row
// leaves its roles as they were.
void applyColours(QWidget* w, const ControlSpec& s) {
    QPalette p = w->palette();
    if (s.back) {
        p.setColor(QPalette::Window, *s.back);
        p.setColor(QPalette::Base, *s.back);
        p.setColor(QPalette::Button, *s.back);
        w->setAutoFillBackground(true);
    }
    if (s.fore) {
        p.setColor(QPalette::WindowText, *s.fore);
        p.setColor(QPalette::Text, *s.fore);
        p.setColor(QPalette::ButtonText, *s.fore);
    }
    w->setPalette(p);
}

// A size of zero or less selects 8.25 points, which is 11 pixels at 96 dpi.
QFont specFont(const ControlSpec& s) { return screenFont(s.points > 0 ? s.points : 8.25, s.bold); }
}  // namespace

// Rows are created in table order, which gives the default tab order and stacks later controls
// above earlier ones. The form owns every widget as its parent. Keep names unique: with a repeated
// name both widgets exist, but control finds only the later one.
void Form::build(const std::vector<ControlSpec>& table) {
    for (const ControlSpec& s : table) {
        QWidget* w = nullptr;
        const QString caption = QString::fromUtf8(s.caption);
        switch (s.kind) {
        case Kind::Label: {
            auto* l = new Label(this);
            l->setText(caption);
            l->setFont(specFont(s));
            l->setAlignment(s.centred ? Qt::AlignHCenter | Qt::AlignTop : Qt::AlignLeft | Qt::AlignTop);
            if (s.border) l->setFrameStyle(QFrame::Box | QFrame::Plain);
            w = l;
            break;
        }
        case Kind::Command: {
            auto* b = new CommandButton(this);
            b->setCaption(caption);
            b->setCaptionFont(specFont(s));
            if (s.fore) b->setCaptionColour(*s.fore);
            if (s.back) b->setFaceColour(*s.back);
            w = b;
            break;
        }
        case Kind::Text: {
            auto* t = new TextBox(this);
            t->setText(caption);
            t->setFont(specFont(s));
            w = t;
            break;
        }
        case Kind::Check: {
            auto* c = new CheckBox(this);
            c->setCaptionFont(specFont(s));
            c->setCaption(caption);
            c->setBoxRight(s.boxRight);
            c->setColours(s.back.value_or(QColor()), s.fore.value_or(QColor()));
            w = c;
            break;
        }
        case Kind::Option: {
            auto* o = new OptionButton(this);
            o->setCaptionFont(specFont(s));
            o->setCaption(caption);
            o->setColours(s.back.value_or(QColor()), s.fore.value_or(QColor()));
            // Option buttons whose row names no group all share the one called "default".
            const QString g = s.group ? QString::fromUtf8(s.group) : QString("default");
            auto it = groups_.find(g);
            if (it == groups_.end()) it = groups_.emplace(g, std::make_unique<OptionGroup>(this)).first;
            it->second->add(o);
            w = o;
            break;
        }
        case Kind::HScroll:
            w = new HScrollBar(this);
            break;
        case Kind::List: {
            auto* l = new ListBox(this);
            l->setFont(specFont(s));
            w = l;
            break;
        }
        case Kind::Picture:
            w = new PictureBox(this, s.w, s.h, s.back.value_or(QColor(255, 255, 255)));
            break;
        }
        w->setObjectName(QString::fromUtf8(s.name));
        // The kinds left out here received their colours in the switch above.
        if (s.kind != Kind::Check && s.kind != Kind::Option && s.kind != Kind::Picture) applyColours(w, s);
        w->setGeometry(s.x, s.y, s.w, s.h);
        w->setVisible(s.visible);
        controls_[QString::fromUtf8(s.name)] = w;
    }
}

void Form::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawImage(0, 0, canvas_.image());
}

void Form::mousePressEvent(QMouseEvent* e) {
    if (ctx.nav.ending()) return;
    const QPointF pos = e->position();
    Form_MouseDown(e->button(), e->modifiers(), static_cast<float>(pos.x()), static_cast<float>(pos.y()));
    update();
}

void Form::closeEvent(QCloseEvent* e) {
    // The deletion that follows a close is deferred, so the entry goes now; otherwise a show in
    // between would find the dying form.
    ctx.nav.forget(this);
    QWidget::closeEvent(e);
}

}  // namespace dorvak::ui
