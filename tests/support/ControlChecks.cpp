#include "support/ControlChecks.h"

#include <gtest/gtest.h>

#include <string>

namespace dorvak::test {

namespace {

std::string colourName(const QColor& c) { return c.name().toStdString(); }

}  // namespace

void expectControl(const ui::Form& form, const ControlRow& row, std::source_location where) {
    const ::testing::ScopedTrace trace(where.file_name(), static_cast<int>(where.line()), row.name);
    QWidget* w = form.control(row.name);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->geometry(), row.rect);
    if (row.pixels) {
        EXPECT_EQ(w->font().pixelSize(), *row.pixels);
    }
    if (row.bold) {
        EXPECT_EQ(w->font().bold(), *row.bold);
    }
    if (row.back) {
        const QColor back = w->palette().color(w->backgroundRole());
        EXPECT_EQ(back, *row.back) << "background " << colourName(back) << ", not " << colourName(*row.back);
    }
    if (row.fore) {
        const QColor fore = w->palette().color(w->foregroundRole());
        EXPECT_EQ(fore, *row.fore) << "text colour " << colourName(fore) << ", not " << colourName(*row.fore);
    }

    std::optional<QString> shown;
    std::optional<Qt::Alignment> alignment;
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
    }
    if (row.text) {
        if (shown) {
            EXPECT_EQ(*shown, QString::fromUtf8(row.text)) << "shows \"" << shown->toStdString() << "\"";
        } else {
            ADD_FAILURE() << "a control of a kind that shows no text";
        }
    }
    if (row.centred) {
        if (alignment) {
            EXPECT_EQ(bool(*alignment & Qt::AlignHCenter), *row.centred) << "centred";
        } else {
            ADD_FAILURE() << "a control of a kind with no text alignment";
        }
    }
}

void expectControls(const ui::Form& form, const std::vector<ControlRow>& rows, std::source_location where) {
    for (const ControlRow& row : rows) expectControl(form, row, where);
}

}  // namespace dorvak::test
