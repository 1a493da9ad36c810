#include "ui/Controls.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionSlider>
#include <cmath>

#include "ui/NumText.h"

namespace dorvak::ui {

int pointsToPixels(double points) { return static_cast<int>(std::lround(points * 96.0 / 72.0)); }

QFont screenFont(double points, bool bold) {
    // A narrow sans-serif: the only face among Debian's whose widths keep every
    // one-line caption whole in the sizes the screens were laid out for.
    QFont f(kScreenFace);
    f.setPixelSize(pointsToPixels(points));
    f.setBold(bold);
    return f;
}

namespace {
// The focus mark of the old screens: a dotted rectangle, black unless the
// caption it marks is drawn in another colour.
void drawFocusMark(QPainter& p, const QRect& r, const QColor& colour = QColor(0, 0, 0)) {
    QPen dots(colour);
    dots.setStyle(Qt::DotLine);
    p.setPen(dots);
    p.setBrush(Qt::NoBrush);
    p.drawRect(r);
}

// The caption of a box, marked round its text while the box has the focus.
class BoxCaption final : public QLabel {
public:
    BoxCaption(QWidget* parent, const QAbstractButton* box) : QLabel(parent), box_(box) {}

protected:
    void paintEvent(QPaintEvent* e) override {
        QLabel::paintEvent(e);
        if (!box_->hasFocus() || text().isEmpty()) return;
        const QRect inside = rect().adjusted(0, 0, -1, -1);
        const int flags = int(alignment()) | (wordWrap() ? Qt::TextWordWrap : 0);
        const QRect written = fontMetrics().boundingRect(contentsRect(), flags, text());
        QPainter p(this);
        drawFocusMark(p, written.adjusted(-1, 0, 0, -1).intersected(inside), palette().color(QPalette::WindowText));
    }

private:
    const QAbstractButton* box_;
};

// A check box or option indicator that marks itself while focused when its
// caption does not show.
struct SelfMark {
    bool markSelf = false;
};

template <class Box>
class MarkedBox final : public Box, public SelfMark {
protected:
    void paintEvent(QPaintEvent* e) override {
        Box::paintEvent(e);
        if (!markSelf || !this->hasFocus()) return;
        QPainter p(this);
        drawFocusMark(p, this->rect().adjusted(0, 0, -1, -1));
    }
};

void setMarkSelf(QAbstractButton* box, bool on) {
    if (auto* m = dynamic_cast<SelfMark*>(box)) m->markSelf = on;
}
}  // namespace

// ---- Label

Label::Label(QWidget* parent) : QLabel(parent) {
    setWordWrap(true);
    setTextFormat(Qt::PlainText);
}

void Label::setNumber(double value) { setText(numText(value)); }

void Label::mousePressEvent(QMouseEvent* e) { e->accept(); }

// ---- CommandButton

CommandButton::CommandButton(QWidget* parent) : QPushButton(parent), label_(new QLabel(this)) {
    label_->setWordWrap(true);
    label_->setAlignment(Qt::AlignCenter);
    label_->setTextFormat(Qt::PlainText);
    label_->setAttribute(Qt::WA_TransparentForMouseEvents);
    connect(this, &QPushButton::clicked, this, [this] {
        if (onClick) onClick();
    });
}

void CommandButton::setCaption(const QString& caption) {
    label_->setText(caption);
    setAccessibleName(caption);
    setToolTip(QString());
}

QString CommandButton::caption() const { return label_->text(); }

void CommandButton::setCaptionFont(const QFont& f) {
    setFont(f);
    label_->setFont(f);
}

void CommandButton::setCaptionColour(const QColor& c) {
    QPalette p = label_->palette();
    p.setColor(QPalette::WindowText, c);
    label_->setPalette(p);
}

void CommandButton::setFaceColour(const QColor& c) {
    face_ = c;
    update();
}

void CommandButton::paintEvent(QPaintEvent* e) {
    if (!face_) {
        QPushButton::paintEvent(e);
        return;
    }
    QPainter p(this);
    const QRect r = rect();
    p.fillRect(r, *face_);
    // The edge: black outside, white and grey inside; pressed, it sinks.
    const QColor white(255, 255, 255), grey(128, 128, 128), black(0, 0, 0);
    p.setPen(black);
    p.drawRect(r.adjusted(0, 0, -1, -1));  // the outline, one pixel
    const QRect in = r.adjusted(1, 1, -1, -1);
    p.setPen(isDown() ? grey : white);
    p.drawLine(in.left(), in.top(), in.right() - 1, in.top());
    p.drawLine(in.left(), in.top(), in.left(), in.bottom() - 1);
    if (!isDown()) {
        p.setPen(grey);
        for (int i = 0; i < 2; ++i) {
            p.drawLine(in.left() + i, in.bottom() - i, in.right() - i, in.bottom() - i);
            p.drawLine(in.right() - i, in.top() + i, in.right() - i, in.bottom() - i);
        }
    }
    if (hasFocus()) drawFocusMark(p, r.adjusted(4, 4, -5, -5));
}

void CommandButton::keyPressEvent(QKeyEvent* e) {
    // Outside a dialog Qt leaves Return to the window; here it presses the
    // button. A held key presses it once.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        if (!e->isAutoRepeat()) click();
        e->accept();
        return;
    }
    QPushButton::keyPressEvent(e);
}

void CommandButton::resizeEvent(QResizeEvent* e) {
    QPushButton::resizeEvent(e);
    // The caption wraps inside the button's face.
    label_->setGeometry(rect().adjusted(3, 3, -3, -3));
}

// ---- TextBox

TextBox::TextBox(QWidget* parent) : QLineEdit(parent) { setAlignment(Qt::AlignCenter); }

void TextBox::setNumber(double value) { setText(numText(value)); }

// ---- CaptionedBox

CaptionedBox::CaptionedBox(QWidget* parent, QAbstractButton* box)
    : QWidget(parent), box_(box), label_(new BoxCaption(this, box)) {
    box_->setParent(this);
    box_->installEventFilter(this);
    box_->setText(QString());
    label_->setWordWrap(true);
    label_->setTextFormat(Qt::PlainText);
    label_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label_->setAttribute(Qt::WA_TransparentForMouseEvents);
    setAutoFillBackground(true);
}

void CaptionedBox::setCaption(const QString& caption) {
    caption_ = caption;
    label_->setText(caption);
    box_->setAccessibleName(caption);
    layoutParts();
}

void CaptionedBox::setBoxRight(bool right) {
    boxRight_ = right;
    layoutParts();
}

void CaptionedBox::setCaptionFont(const QFont& f) {
    setFont(f);
    label_->setFont(f);
}

void CaptionedBox::setColours(const QColor& back, const QColor& fore) {
    QPalette p = palette();
    if (back.isValid()) p.setColor(QPalette::Window, back);
    if (fore.isValid()) p.setColor(QPalette::WindowText, fore);
    setPalette(p);
    label_->setPalette(p);
}

void CaptionedBox::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    layoutParts();
}

void CaptionedBox::mousePressEvent(QMouseEvent* e) {
    // A click on the caption acts as a click on the box.
    if (e->button() == Qt::LeftButton && isEnabled()) box_->click();
    e->accept();
}

bool CaptionedBox::eventFilter(QObject* watched, QEvent* e) {
    // The caption shows the box's focus: repaint it when the focus comes or goes.
    if (watched == box_ && (e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut)) label_->update();
    return QWidget::eventFilter(watched, e);
}

void CaptionedBox::layoutParts() {
    const int indicator = 17;
    const int h = height();
    const int top = std::max(0, (h - indicator) / 2);
    if (width() <= indicator + 2) {
        // Too narrow for a caption beside the box: the caption is not seen.
        box_->setGeometry(0, 0, std::min(width(), indicator), std::min(h, indicator));
        label_->hide();
        setMarkSelf(box_, true);
        return;
    }
    label_->show();
    setMarkSelf(box_, false);
    const int textW = width() - indicator - 2;
    if (boxRight_) {
        box_->setGeometry(width() - indicator, top, indicator, indicator);
        label_->setGeometry(1, 0, textW, h);
    } else {
        box_->setGeometry(0, top, indicator, indicator);
        label_->setGeometry(indicator + 1, 0, textW, h);
    }
}

// ---- CheckBox

CheckBox::CheckBox(QWidget* parent) : CaptionedBox(parent, new MarkedBox<QCheckBox>) {
    // toggled fires for user clicks and for changes from code, only on a change.
    connect(static_cast<QCheckBox*>(box_), &QCheckBox::toggled, this, [this](bool) {
        if (onClick) onClick();
    });
}

int CheckBox::value() const { return box_->isChecked() ? 1 : 0; }

void CheckBox::setValue(int v) { box_->setChecked(v != 0); }

// ---- OptionButton and OptionGroup

OptionButton::OptionButton(QWidget* parent) : CaptionedBox(parent, new MarkedBox<QRadioButton>) {
    box_->setAutoExclusive(false);
    // Selection, by the user or from code, is the Click; the old option's
    // deselection is not.
    connect(static_cast<QRadioButton*>(box_), &QRadioButton::toggled, this, [this](bool on) {
        if (on && onClick) onClick();
    });
}

bool OptionButton::selected() const { return box_->isChecked(); }

void OptionButton::select() {
    // Selecting from code is a Click even when the option is already selected.
    if (box_->isChecked()) {
        if (onClick) onClick();
        return;
    }
    box_->setChecked(true);
}

OptionGroup::OptionGroup(QObject* parent) : group_(new QButtonGroup(parent)) { group_->setExclusive(true); }

void OptionGroup::add(OptionButton* option) {
    option->group_ = this;
    group_->addButton(option->box());
    options_.push_back(option);
}

OptionButton* OptionGroup::selected() const {
    for (auto* o : options_)
        if (o->selected()) return o;
    return nullptr;
}

void OptionGroup::clear() {
    QAbstractButton* checked = group_->checkedButton();
    if (!checked) return;
    // An exclusive group refuses to clear its checked button; nothing handles
    // the deselection, so no Click runs.
    group_->setExclusive(false);
    checked->setChecked(false);
    group_->setExclusive(true);
}

// ---- HScrollBar

HScrollBar::HScrollBar(QWidget* parent) : QScrollBar(Qt::Horizontal, parent) {
    setSingleStep(1);
    setPageStep(1);
    // The keyboard reaches the bar in its form's tab order; keys move the
    // thumb without a Scroll, as the arrows and the track do.
    setFocusPolicy(Qt::StrongFocus);
    setContextMenuPolicy(Qt::NoContextMenu);
    connect(this, &QScrollBar::sliderPressed, this, [this] { last_ = value(); });
    // A drag reports only where the mouse went; the screens want every
    // position the thumb passed, the last one included.
    connect(this, &QScrollBar::sliderMoved, this, [this](int v) {
        const int dir = v > last_ ? 1 : -1;
        for (int p = last_; p != v;) {
            p += dir;
            last_ = p;
            if (onScroll) onScroll(p);
        }
    });
}

void HScrollBar::keyPressEvent(QKeyEvent* e) {
    // Left and up lower the value, right and down raise it; page keys move by
    // the large change, home and end go to the ends.
    SliderAction a = SliderNoAction;
    switch (e->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up: a = SliderSingleStepSub; break;
    case Qt::Key_Right:
    case Qt::Key_Down: a = SliderSingleStepAdd; break;
    case Qt::Key_PageUp: a = SliderPageStepSub; break;
    case Qt::Key_PageDown: a = SliderPageStepAdd; break;
    case Qt::Key_Home: a = SliderToMinimum; break;
    case Qt::Key_End: a = SliderToMaximum; break;
    default: QScrollBar::keyPressEvent(e); return;
    }
    triggerAction(a);
    e->accept();
}

void HScrollBar::paintEvent(QPaintEvent* e) {
    QScrollBar::paintEvent(e);
    if (!hasFocus()) return;
    QStyleOptionSlider opt;
    initStyleOption(&opt);
    const QRect thumb = style()->subControlRect(QStyle::CC_ScrollBar, &opt, QStyle::SC_ScrollBarSlider, this);
    QPainter p(this);
    drawFocusMark(p, thumb.adjusted(2, 2, -3, -3));
}

// ---- ListBox

ListBox::ListBox(QWidget* parent) : QListWidget(parent) {}

void ListBox::addNumber(double value) { addItem(numText(value)); }

QStringList ListBox::items() const {
    QStringList out;
    for (int i = 0; i < count(); ++i) out << item(i)->text();
    return out;
}

// ---- PictureBox

PictureBox::PictureBox(QWidget* parent, int width, int height, QColor background)
    : QWidget(parent), canvas_(width, height, background) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawImage(0, 0, canvas_.image());
}

// ---- Timer

Timer::Timer(QObject* parent, int intervalMs) : QTimer(parent) {
    setInterval(intervalMs);
    setTimerType(Qt::PreciseTimer);
    connect(this, &QTimer::timeout, this, [this] {
        if (onTimer) onTimer();
    });
}

}  // namespace dorvak::ui
