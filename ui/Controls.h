#pragma once
// The standard controls of the screens, with the event rules the screens rely on:
// - a check box's Click runs on every change of its value, by the user or
//   from code, inside the call that changed it, and never without a change;
// - selecting an option from code runs its Click; clearing a group leaves
//   none selected and runs nothing;
// - a scroll bar's Scroll runs only while its thumb is dragged, once for
//   every position passed; arrows, track and keys move it silently;
// - Return and keypad Enter press the command button that has the focus;
// - text boxes only display: nothing reads what is typed into them.

#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <optional>

#include "ui/Canvas.h"

namespace dorvak::ui {

using Handler = std::function<void()>;

// Font sizes are given in points at 96 dpi and set as pixel sizes, so text
// keeps its place among the fixed-size controls on every screen.
int pointsToPixels(double points);
inline constexpr const char* kScreenFace = "Liberation Sans Narrow";
QFont screenFont(double points, bool bold);

class Label : public QLabel {
public:
    explicit Label(QWidget* parent);
    void setNumber(double value);

protected:
    // Presses on a label belong to the label, not to the form under it.
    void mousePressEvent(QMouseEvent* e) override;
};

class CommandButton : public QPushButton {
public:
    explicit CommandButton(QWidget* parent);
    void setCaption(const QString& caption);
    QString caption() const;
    void setCaptionFont(const QFont& f);
    void setCaptionColour(const QColor& c);
    // A face of one flat colour inside a raised edge; without one the button
    // keeps the system's face.
    void setFaceColour(const QColor& c);
    std::optional<QColor> faceColour() const { return face_; }
    Handler onClick;

protected:
    void resizeEvent(QResizeEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    // Return and keypad Enter press the focused button, once a press, as Space does.
    void keyPressEvent(QKeyEvent* e) override;

private:
    QLabel* label_;
    std::optional<QColor> face_;
};

class TextBox : public QLineEdit {
public:
    explicit TextBox(QWidget* parent);
    void setNumber(double value);
};

// A box (check box or option button) with a caption that wraps beside it.
// While the box has the focus a dotted rectangle marks its caption, or the
// box itself where no caption shows.
class CaptionedBox : public QWidget {
public:
    CaptionedBox(QWidget* parent, QAbstractButton* box);
    void setCaption(const QString& caption);
    QString caption() const { return caption_; }
    void setBoxRight(bool right);
    void setCaptionFont(const QFont& f);
    void setColours(const QColor& back, const QColor& fore);
    QAbstractButton* box() const { return box_; }

protected:
    void resizeEvent(QResizeEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void layoutParts();

    QAbstractButton* box_;
    QLabel* label_;
    QString caption_;
    bool boxRight_ = false;
};

class CheckBox : public CaptionedBox {
public:
    explicit CheckBox(QWidget* parent);
    int value() const;
    // Sets the value from code; Click runs inside this call when it changes.
    void setValue(int v);
    Handler onClick;
};

class OptionGroup;

class OptionButton : public CaptionedBox {
public:
    explicit OptionButton(QWidget* parent);
    bool selected() const;
    // Selects from code; its Click runs inside this call.
    void select();
    OptionGroup* group() const { return group_; }
    Handler onClick;

private:
    friend class OptionGroup;
    OptionGroup* group_ = nullptr;
};

class OptionGroup {
public:
    explicit OptionGroup(QObject* parent);
    void add(OptionButton* option);
    OptionButton* selected() const;
    // Leaves no option of the group selected, raising nothing.
    void clear();
    const std::vector<OptionButton*>& options() const { return options_; }

private:
    QButtonGroup* group_;
    std::vector<OptionButton*> options_;
};

class HScrollBar : public QScrollBar {
public:
    explicit HScrollBar(QWidget* parent);
    // Runs for every position the thumb passes while dragged, with that position.
    std::function<void(int)> onScroll;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    // A focused bar marks its thumb: the style draws no focus on a bar.
    void paintEvent(QPaintEvent* e) override;

private:
    int last_ = 0;
};

class ListBox : public QListWidget {
public:
    explicit ListBox(QWidget* parent);
    void addNumber(double value);
    QStringList items() const;
};

// A picture box: a drawing surface of its own, kept while windows pass over it.
class PictureBox : public QWidget {
public:
    PictureBox(QWidget* parent, int width, int height, QColor background);
    Canvas& canvas() { return canvas_; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    Canvas canvas_;
};

class Timer : public QTimer {
public:
    Timer(QObject* parent, int intervalMs);
    Handler onTimer;
};

}  // namespace dorvak::ui
