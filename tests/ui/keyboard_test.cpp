// The screens at the keyboard and as windows: Return and keypad Enter press
// the focused button and nothing else; the settings bars take the focus, show
// it on their thumb and move with the keys without writing a setting; a
// focused box marks its caption; a window already open, minimised, comes back
// to the front when a button shows it.
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>
#include <algorithm>
#include <set>
#include <vector>

#include "support/ScreenFixture.h"

using namespace dorvak;
using namespace dorvak::ui;
using dorvak::test::AllScreens;
using dorvak::test::buttonsOf;

namespace {

// Gives a control the keyboard focus as a user's click or Tab would: its
// window active, the control its focus.
void focus(QWidget* w) {
    QWidget* window = w->window();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    w->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), w) << w->objectName().toStdString();
}

// Where two pictures of one control of one size differ.
std::vector<QPoint> changedPixels(const QImage& before, const QImage& after) {
    EXPECT_EQ(before.size(), after.size());
    std::vector<QPoint> out;
    for (int y = 0; y < std::min(before.height(), after.height()); ++y)
        for (int x = 0; x < std::min(before.width(), after.width()); ++x)
            if (before.pixel(x, y) != after.pixel(x, y)) out.emplace_back(x, y);
    return out;
}

void pressFocused(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget(), key, mods);
}

struct SettingsBar {
    const char* bar;
    const char* text;
    int start, min, max;
};
// Each starts where one step either way and both ends are distinct.
const SettingsBar kSettingsBars[] = {
    {"hsbFlyHr", "txtFlyHr", 3, 0, 6},     {"hsbPerVis", "txtPerVis", 7, 0, 20},
    {"hsbSizeVis", "txtSizeVis", 12, 0, 20}, {"hsbVisAir", "txtVisAir", 4, 1, 10},
    {"hsbRange", "txtRange", 237, 0, 500},   {"hsbTime", "txtTime", 20, 1, 40},
};

// What a Scroll would write: the text boxes and the settings.
struct Written {
    QStringList texts;
    int16_t visRange, radVis, perVis;
    int32_t searchHr;
    bool operator==(const Written&) const = default;
};

Written writtenOn(Form* settings, const BasQor& q) {
    Written w{{}, q.VisRange, q.RadVis, q.PerVis, q.SearchHr};
    for (const SettingsBar& b : kSettingsBars) w.texts << settings->get<TextBox>(b.text)->text();
    return w;
}

}  // namespace

TEST_F(AllScreens, ReturnAndKeypadEnterPressTheFocusedButtonOnce) {
    int buttons = 0;
    for (Form* f : forms)
        for (CommandButton* b : buttonsOf(f)) {
            SCOPED_TRACE(f->windowTitle().toStdString() + " " + b->objectName().toStdString());
            int clicks = 0;
            b->onClick = [&clicks] { ++clicks; };  // in place of the screen's handler
            focus(b);
            pressFocused(Qt::Key_Return);
            EXPECT_EQ(clicks, 1);
            pressFocused(Qt::Key_Enter, Qt::KeypadModifier);
            EXPECT_EQ(clicks, 2);
            pressFocused(Qt::Key_Space);
            EXPECT_EQ(clicks, 3);
            // A key held down repeats its press: the button is pressed once.
            QKeyEvent held(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r", true);
            QApplication::sendEvent(b, &held);
            EXPECT_EQ(clicks, 3);
            ++buttons;
        }
    EXPECT_GE(buttons, 16);
}

TEST_F(AllScreens, ReturnOnABoxATextOrABarChangesNothing) {
    Form* settings = s.nav.find("Select1a");
    int clicks = 0;
    for (CommandButton* b : buttonsOf(settings)) b->onClick = [&clicks] { ++clicks; };
    auto* check = settings->get<CheckBox>("chkShow");
    auto* option = settings->get<OptionButton>("optAirSearch");
    auto* text = settings->get<TextBox>("txtRange");
    auto* bar = settings->get<HScrollBar>("hsbTime");
    const Written before = writtenOn(settings, s.q);
    const int barAt = bar->value();
    for (QWidget* w : {static_cast<QWidget*>(check->box()), static_cast<QWidget*>(option->box()),
                       static_cast<QWidget*>(text), static_cast<QWidget*>(bar)}) {
        SCOPED_TRACE(w->metaObject()->className());
        focus(w);
        pressFocused(Qt::Key_Return);
        pressFocused(Qt::Key_Enter, Qt::KeypadModifier);
    }
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(check->value(), 0);
    EXPECT_FALSE(option->selected());
    EXPECT_EQ(bar->value(), barAt);
    EXPECT_TRUE(writtenOn(settings, s.q) == before);
    EXPECT_EQ(s.q.AirSearch, 0);
}

TEST_F(AllScreens, EachKeyMovesASettingsBarSilently) {
    Form* settings = s.nav.find("Select1a");
    enum Goes { Step, ToMin, ToMax };
    struct Key {
        Qt::Key key;
        Goes goes;
        int step;
    };
    // Left and up lower a horizontal bar, right and down raise it; the page
    // keys move by the large change, 1.
    const Key keys[] = {
        {Qt::Key_Left, Step, -1},   {Qt::Key_Right, Step, +1},    {Qt::Key_Up, Step, -1},
        {Qt::Key_Down, Step, +1},   {Qt::Key_PageUp, Step, -1},   {Qt::Key_PageDown, Step, +1},
        {Qt::Key_Home, ToMin, 0},   {Qt::Key_End, ToMax, 0},
    };
    const Written before = writtenOn(settings, s.q);
    for (const SettingsBar& b : kSettingsBars) {
        auto* bar = settings->get<HScrollBar>(b.bar);
        focus(bar);
        for (const Key& k : keys) {
            SCOPED_TRACE(std::string(b.bar) + " key " + QKeySequence(k.key).toString().toStdString());
            bar->setValue(b.start);
            pressFocused(k.key);
            const int want = k.goes == ToMin ? b.min : k.goes == ToMax ? b.max : b.start + k.step;
            EXPECT_EQ(bar->value(), want);
        }
    }
    EXPECT_TRUE(writtenOn(settings, s.q) == before) << "a key raised a Scroll";
}

TEST_F(AllScreens, AFocusedBarMarksItsThumbAndKeepsItsPlace) {
    Form* settings = s.nav.find("Select1a");
    const Written before = writtenOn(settings, s.q);
    for (const SettingsBar& b : kSettingsBars) {
        SCOPED_TRACE(b.bar);
        auto* bar = settings->get<HScrollBar>(b.bar);
        bar->setValue(b.start);
        focus(settings->get<TextBox>(b.text));
        const QImage unfocused = bar->grab().toImage();
        focus(bar);
        const QImage focused = bar->grab().toImage();
        // Every pixel that changes lies on the thumb, and some do.
        const QRect thumb = test::scrollBarPart(bar, QStyle::SC_ScrollBarSlider);
        const std::vector<QPoint> changed = changedPixels(unfocused, focused);
        for (const QPoint& p : changed) EXPECT_TRUE(thumb.contains(p)) << p.x() << "," << p.y();
        EXPECT_GT(changed.size(), 10u);
        EXPECT_EQ(bar->value(), b.start);
        EXPECT_EQ(bar->sliderPosition(), b.start);
        // The focus gone, the bar looks as before.
        focus(settings->get<TextBox>(b.text));
        EXPECT_EQ(bar->grab().toImage(), unfocused);
    }
    EXPECT_TRUE(writtenOn(settings, s.q) == before);
}

TEST_F(AllScreens, AFocusedBoxMarksItsCaptionInTheCaptionsColour) {
    int boxes = 0, bare = 0;
    for (Form* f : forms)
        for (auto* w : f->findChildren<QWidget*>()) {
            auto* b = dynamic_cast<CaptionedBox*>(w);
            if (!b || b->caption().isEmpty()) continue;
            SCOPED_TRACE(f->windowTitle().toStdString() + " " + b->objectName().toStdString());
            auto* caption = b->findChild<QLabel*>();
            ASSERT_NE(caption, nullptr);
            const bool captionShows = !caption->isHidden();
            // The mark lies on the caption in its colour, or on the bare box in black.
            const QRect markArea = captionShows ? caption->geometry() : b->box()->geometry();
            const QRgb markColour =
                captionShows ? caption->palette().color(QPalette::WindowText).rgb() : qRgb(0, 0, 0);
            const bool ticked = b->box()->isChecked();
            focus(f);
            const QImage unfocused = b->grab().toImage().convertToFormat(QImage::Format_RGB32);
            focus(b->box());
            const QImage focused = b->grab().toImage().convertToFormat(QImage::Format_RGB32);
            const std::vector<QPoint> changed = changedPixels(unfocused, focused);
            for (const QPoint& p : changed) {
                EXPECT_TRUE(markArea.contains(p)) << p.x() << "," << p.y();
                EXPECT_EQ(focused.pixel(p), markColour) << p.x() << "," << p.y();
            }
            EXPECT_GT(changed.size(), 10u);
            EXPECT_EQ(b->box()->isChecked(), ticked) << "the focus alone ticks nothing";
            focus(f);
            EXPECT_EQ(b->grab().toImage().convertToFormat(QImage::Format_RGB32), unfocused);
            ++boxes;
            bare += !captionShows;
        }
    EXPECT_GE(boxes, 30);
    EXPECT_EQ(bare, 16) << "the compass headings show no caption";
}

TEST_F(AllScreens, TabReachesEveryBarOfTheSettings) {
    auto* settings = s.nav.find("Select1a");
    focus(settings->get<OptionButton>("optAirSearch")->box());
    std::set<QString> reached;
    for (int i = 0; i < 40; ++i) {
        pressFocused(Qt::Key_Tab);
        if (auto* bar = dynamic_cast<HScrollBar*>(QApplication::focusWidget())) reached.insert(bar->objectName());
    }
    // The fixture shows both halves of the screen.
    EXPECT_EQ(reached, (std::set<QString>{"hsbSizeVis", "hsbPerVis", "hsbVisAir", "hsbFlyHr", "hsbRange", "hsbTime"}));
}

TEST_F(AllScreens, AMinimisedWindowShownAgainComesBackToTheFront) {
    struct Case {
        const char* from;
        const char* button;
        const char* shows;
    };
    // Every button that shows another screen, each screen already open.
    const Case cases[] = {
        {"Find2", "cmdContinue", "Select1a"},  {"Select1a", "cmdViewDist", "Preview"},
        {"Preview", "cmdReturn", "Select1a"},  {"Select1a", "cmdContinue", "Find1"},
        {"Find1", "cmdDescribe", "Describe1"}, {"Describe1", "cmdReturn", "Find1"},
        {"Find1", "cmdEnd", "Control4"},       {"Control4", "cmdNext", "Dist3"},
        {"Dist3", "cmdNext", "Infestation5"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.from) + " " + k.button);
        Form* from = s.nav.find(k.from);
        Form* shown = s.nav.find(k.shows);
        ASSERT_TRUE(from && shown);
        focus(from->get<CommandButton>(k.button));
        shown->showMinimized();
        ASSERT_TRUE(shown->isMinimized());
        pressFocused(Qt::Key_Return);
        EXPECT_EQ(s.nav.find(k.shows), shown) << "shown again, not loaded afresh";
        EXPECT_FALSE(shown->isMinimized());
        EXPECT_TRUE(shown->isVisible());
        EXPECT_TRUE(QTest::qWaitForWindowActive(shown));
        EXPECT_EQ(QApplication::activeWindow(), shown);
    }
}
