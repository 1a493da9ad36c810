/*
 * Compares live controls and forms with the values a test expects and reports each mismatch as a
 * test failure. A row is looked up by name, its kind and rectangle are checked first, and then the
 * optional fields that hold a value. Text, alignment and tick state are first gathered from
 * whichever control class matches, so the later checks need not know the class. Failures carry the
 * caller's source position through a scoped trace.
 */
#include "support/ControlChecks.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <string>

#include "ui/Controls.h"

namespace dorvak::test {

namespace {

std::string colourName(const QColor& c) { return c.name().toStdString(); }

std::string rectText(const QRect& r) {
    return std::to_string(r.x()) + ", " + std::to_string(r.y()) + ", " + std::to_string(r.width()) + " x " +
           std::to_string(r.height());
}

// The colour a row asks for: its own, or the window system's for that role.
QColor expected(const QWidget* w, const QColor& c, QPalette::ColorRole role) {
    // A default-constructed QColor such as kSystemColour is invalid, and that is what selects the
    // application palette here; black is a valid colour and is compared as given.
    return c.isValid() ? c : QApplication::palette(w).color(role);
}

// The kind of control a name's prefix gives, checked on the control.
void expectKind(const QWidget* w, const QString& name) {
    // Case is ignored, so "LBLTotal" counts as a label too. A name with none of these prefixes
    // passes through the chain without a kind check.
    auto is = [&](const char* prefix) { return name.startsWith(QLatin1String(prefix), Qt::CaseInsensitive); };
    if (is("lbl")) {
        EXPECT_NE(dynamic_cast<const ui::Label*>(w), nullptr) << "not a label";
    } else if (is("txt")) {
        EXPECT_NE(dynamic_cast<const ui::TextBox*>(w), nullptr) << "not a text box";
    } else if (is("cmd")) {
        EXPECT_NE(dynamic_cast<const ui::CommandButton*>(w), nullptr) << "not a command button";
    } else if (is("chk")) {
        EXPECT_NE(dynamic_cast<const ui::CheckBox*>(w), nullptr) << "not a check box";
    } else if (is("opt")) {
        EXPECT_NE(dynamic_cast<const ui::OptionButton*>(w), nullptr) << "not an option button";
    } else if (is("hsb")) {
        EXPECT_NE(dynamic_cast<const ui::HScrollBar*>(w), nullptr) << "not a scroll bar";
    } else if (is("lst")) {
        EXPECT_NE(dynamic_cast<const ui::ListBox*>(w), nullptr) << "not a list box";
    } else if (is("pic")) {
        EXPECT_NE(dynamic_cast<const ui::PictureBox*>(w), nullptr) << "not a picture box";
    }
}

}  // namespace

void expectControl(const ui::Form& form, const ControlRow& row, std::source_location where) {
    // The trace lasts until this function returns, so each failure below is reported with the
    // row's name and the calling line.
    const ::testing::ScopedTrace trace(where.file_name(), static_cast<int>(where.line()), row.name);
    QWidget* w = form.control(row.name);
    // A missing control ends only this call, before w is dereferenced; expectControls still goes
    // on to the next row.
    ASSERT_NE(w, nullptr);
    expectKind(w, QString::fromUtf8(row.name));
    EXPECT_TRUE(w->geometry() == row.rect) << "at " << rectText(w->geometry()) << ", not " << rectText(row.rect);
    // This asks whether the row gives a value, not whether it is true: a row holding false still
    // checks that the control is hidden.
    if (row.visible) {
        // As it stands on its form, whether or not the form is on the screen yet.
        EXPECT_EQ(w->isVisibleTo(&form), *row.visible) << "visible";
    }
    if (row.pixels) {
        EXPECT_EQ(w->font().pixelSize(), *row.pixels);
        // The size passed here doesn't matter, as only the family is taken. Bold does, because the
        // face is looked up for the row's weight, taken as not bold when the row gives none.
        const QString face = ui::screenFont(8.25, row.bold.value_or(false)).family();
        EXPECT_EQ(w->font().family().toStdString(), face.toStdString()) << "face";
    }
    if (row.bold) {
        EXPECT_EQ(w->font().bold(), *row.bold);
    }
    if (row.back) {
        // The colour is read through the widget's own background role, since controls may paint
        // their background from different palette entries. The expected colour uses the same role.
        const QColor back = w->palette().color(w->backgroundRole());
        const QColor want = expected(w, *row.back, w->backgroundRole());
        EXPECT_TRUE(back == want) << "background " << colourName(back) << ", not " << colourName(want);
    }
    if (row.fore) {
        const QColor fore = w->palette().color(w->foregroundRole());
        const QColor want = expected(w, *row.fore, w->foregroundRole());
        EXPECT_TRUE(fore == want) << "text colour " << colourName(fore) << ", not " << colourName(want);
    }

    // These stay empty when the control's kind has no such property, which the checks below tell
    // apart from an empty text or an unticked box.
    std::optional<QString> shown;
    std::optional<Qt::Alignment> alignment;
    std::optional<bool> ticked;
    if (auto* l = dynamic_cast<ui::Label*>(w)) {
        shown = l->text();
        alignment = l->alignment();
    } else if (auto* t = dynamic_cast<ui::TextBox*>(w)) {
        shown = t->text();
        alignment = t->alignment();
    } else if (auto* b = dynamic_cast<ui::CommandButton*>(w)) {
        shown = b->caption();
    } else if (auto* c = dynamic_cast<ui::CaptionedBox*>(w)) {
        shown = c->caption();
        ticked = c->box()->isChecked();
    }
    // A null text skips the check, while "" demands that the control shows an empty text.
    if (row.text) {
        if (shown) {
            EXPECT_EQ(*shown, QString::fromUtf8(row.text)) << "shows \"" << shown->toStdString() << "\"";
        } else {
            // Asking for text on a kind without it must fail, or a mistaken row would pass
            // unnoticed.
            ADD_FAILURE() << "a control of a kind that shows no text";
        }
    }
    if (row.centred) {
        if (alignment) {
            EXPECT_EQ(bool(*alignment & Qt::AlignHCenter), *row.centred) << "centred";
            if (!*row.centred) {
                // The test above only shows that the centre bit is absent, which a right-aligned
                // text would satisfy too, so right and justified are ruled out separately.
                EXPECT_FALSE(bool(*alignment & (Qt::AlignRight | Qt::AlignJustify))) << "left-aligned";
            }
        } else {
            ADD_FAILURE() << "a control of a kind with no text alignment";
        }
    }
    if (row.ticked) {
        if (ticked) {
            // The message follows the expected value: when a tick was wanted and is absent, it
            // reads "not ticked".
            EXPECT_EQ(*ticked, *row.ticked) << (*row.ticked ? "not ticked" : "ticked");
        } else {
            ADD_FAILURE() << "a control of a kind that is never ticked";
        }
    }
}

void expectControls(const ui::Form& form, const std::vector<ControlRow>& rows, std::source_location where) {
    // Passing where on keeps the test's own line in the trace; the default argument would name
    // this line instead.
    for (const ControlRow& row : rows) expectControl(form, row, where);
}

void expectForm(const ui::Form& form, const char* caption, QSize client, const QColor& back,
                std::source_location where) {
    const ::testing::ScopedTrace trace(where.file_name(), static_cast<int>(where.line()), "the form");
    EXPECT_EQ(form.windowTitle(), QString::fromUtf8(caption));
    // QWidget's size leaves out the window frame, so it can be compared with the client area.
    EXPECT_EQ(form.size(), client);
    const QColor have = form.palette().color(QPalette::Window);
    const QColor want = expected(&form, back, QPalette::Window);
    EXPECT_TRUE(have == want) << "background " << colourName(have) << ", not " << colourName(want);
}

}  // namespace dorvak::test
