#pragma once
// A screen: a top-level window with a fixed client area, shown modeless.
// Its controls are declared from a table; Form_Load runs on the first show
// only; closing it with its close box destroys it, so the next show loads it
// afresh. Its own drawing is a persistent image under its controls.

#include <QColor>
#include <QString>
#include <QWidget>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "ui/Canvas.h"
#include "ui/Context.h"
#include "ui/Controls.h"

namespace dorvak::ui {

enum class Kind { Label, Command, Text, Check, Option, HScroll, List, Picture };

// One row of a form's control table.
struct ControlSpec {
    Kind kind;
    const char* name;
    const char* caption = "";
    int x = 0, y = 0, w = 0, h = 0;
    std::optional<QColor> back = {};
    std::optional<QColor> fore = {};
    double points = 0;  // 0: the default 8.25-point font
    bool bold = false;
    bool centred = false;
    bool visible = true;
    const char* group = nullptr;  // option buttons of one group share a name
    bool border = false;          // a label's single-line border
    bool boxRight = false;        // a check box with its box right of the caption
};

inline QColor rgb(int r, int g, int b) { return QColor(r, g, b); }
// The window system's own background colour, for screens and labels that keep it.
QColor systemBack();

class Form : public QWidget {
public:
    Form(Context& ctx, const QString& caption, QColor back, QSize client = QSize(792, 573));
    ~Form() override;

    Context& ctx;

    // Runs once, before the form is first shown.
    virtual void Form_Load() {}
    // Runs once, when the form is first shown: its drawing is kept from then on.
    virtual void Form_Paint() {}
    // A press of a mouse button on the form itself, not on a control.
    virtual void Form_MouseDown(Qt::MouseButton, Qt::KeyboardModifiers, float, float) {}

    Canvas& canvas() { return canvas_; }
    // The form's current image with its visible controls and texts.
    QImage formImage();

    // Controls by name, as declared in the table.
    QWidget* control(const QString& name) const;
    template <typename T>
    T* get(const char* name) const {
        auto* c = dynamic_cast<T*>(control(name));
        Q_ASSERT(c);
        return c;
    }
    OptionGroup* group(const QString& name) const;
    // Names in tab order (the table's order unless set).
    void setTabOrder(const std::vector<const char*>& names);

    // Called by the navigator on the first show.
    void loadAndShow();

protected:
    void build(const std::vector<ControlSpec>& table);
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    Canvas canvas_;
    std::map<QString, QWidget*> controls_;
    std::map<QString, std::unique_ptr<OptionGroup>> groups_;
    bool loaded_ = false;
};

}  // namespace dorvak::ui
