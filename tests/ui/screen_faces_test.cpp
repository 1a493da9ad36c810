// The faces of the screens as drawn: every caption fits its control, laid out
// in the control's font and rectangle the way the control draws it (each
// wrapped line within the width, the lines within the height); coloured
// buttons show their colour flat; a focused button shows its focus.
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTest>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>

#include "search/Find1.h"
#include "search/Select1a.h"
#include "support/ScreenFixture.h"

using namespace dorvak;
using namespace dorvak::ui;
using dorvak::test::AllScreens;

namespace {

// Where a control's caption is drawn, and how.
struct Caption {
    QString control;  // the table's name of the control
    QString text;
    QFont font;
    QRect rect;       // the rectangle the text is laid out in
    int flags = 0;
};

// The control a caption belongs to: the label itself or the button or box
// that holds it.
QString ownerName(QWidget* w, QWidget* form) {
    for (QWidget* p = w; p && p != form; p = p->parentWidget())
        if (!p->objectName().isEmpty()) return p->objectName();
    return {};
}

std::vector<Caption> captionsOf(QWidget* form) {
    std::vector<Caption> out;
    for (QLabel* l : form->findChildren<QLabel*>()) {
        if (l->text().isEmpty()) continue;
        if (l->isHidden() && !l->parentWidget()->isHidden() && l->parentWidget() != form) continue;
        Caption c;
        c.control = ownerName(l, form);
        c.text = l->text();
        c.font = l->font();
        c.rect = l->contentsRect();
        c.flags = int(l->alignment()) | (l->wordWrap() ? Qt::TextWordWrap : 0);
        out.push_back(c);
    }
    for (QLineEdit* t : form->findChildren<QLineEdit*>()) {
        if (t->text().isEmpty()) continue;
        QStyleOptionFrame opt;
        opt.initFrom(t);
        opt.rect = t->rect();
        opt.lineWidth = t->hasFrame() ? t->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, t) : 0;
        QRect r = t->style()->subElementRect(QStyle::SE_LineEditContents, &opt, t);
        const QMargins m = t->textMargins();
        r = r.marginsRemoved(m);
        r.adjust(2, 1, -2, -1);  // the line edit's own horizontal and vertical margins
        Caption c;
        c.control = t->objectName();
        c.text = t->text();
        c.font = t->font();
        c.rect = r;
        c.flags = int(t->alignment());
        out.push_back(c);
    }
    return out;
}

struct Fit {
    bool fits;
    int needW, needH;
};

Fit fitOf(const Caption& c) {
    const QRect need = QFontMetrics(c.font).boundingRect(QRect(0, 0, c.rect.width(), c.rect.height()), c.flags, c.text);
    return {need.width() <= c.rect.width() && need.height() <= c.rect.height(), need.width(), need.height()};
}

}  // namespace

TEST(ScreenFace, IsInstalledAndUsed) {
    // A missing face falls back silently to one whose captions do not fit.
    EXPECT_EQ(QFontInfo(screenFont(8.25, false)).family(), QString(kScreenFace));
    EXPECT_EQ(QFontInfo(screenFont(24, true)).family(), QString(kScreenFace));
}

TEST_F(AllScreens, EveryCaptionFitsItsControl) {
    int checked = 0;
    for (Form* f : forms) {
        for (const Caption& c : captionsOf(f)) {
            SCOPED_TRACE(f->windowTitle().toStdString() + " " + c.control.toStdString());
            EXPECT_EQ(QFontInfo(c.font).family(), QString(kScreenFace));
            const Fit fit = fitOf(c);
            EXPECT_TRUE(fit.fits) << "\"" << c.text.toStdString() << "\" needs " << fit.needW << " x " << fit.needH
                                  << " px, has " << c.rect.width() << " x " << c.rect.height();
            ++checked;
        }
        // A box too narrow for a caption beside it shows none (the compass
        // headings); every other box shows its caption.
        for (auto* w : f->findChildren<QWidget*>()) {
            auto* b = dynamic_cast<CaptionedBox*>(w);
            if (!b || b->caption().isEmpty()) continue;
            auto* text = b->findChild<QLabel*>();
            ASSERT_NE(text, nullptr) << b->objectName().toStdString() << " " << b->metaObject()->className();
            EXPECT_EQ(text->isHidden(), b->width() <= 19) << b->objectName().toStdString();
        }
    }
    EXPECT_GT(checked, 100);
}

TEST_F(AllScreens, ACaptionTooWideWrapsAtWordsAndItsStartShows) {
    // Wider than its label: the caption wraps rather than spilling over both edges.
    auto* lbl = forms[1]->get<Label>("lblClust");
    EXPECT_TRUE(lbl->wordWrap());
    lbl->setText("Cluster level Cluster level");
    Caption c{"lblClust", lbl->text(), lbl->font(), lbl->contentsRect(),
              int(lbl->alignment()) | Qt::TextWordWrap};
    const QRect need = QFontMetrics(c.font).boundingRect(c.rect, c.flags, c.text);
    EXPECT_GE(need.left(), c.rect.left());
    EXPECT_LE(need.right(), c.rect.right());
}

// The colour a button's face shows: its pixels between the edge and the caption.
std::set<QRgb> facePixels(CommandButton* b) {
    const QImage img = b->grab().toImage().convertToFormat(QImage::Format_RGB32);
    std::set<QRgb> seen;
    for (int x = 3; x < img.width() - 3; ++x) {
        seen.insert(img.pixel(x, 3));
        seen.insert(img.pixel(x, img.height() - 4));
    }
    for (int y = 3; y < img.height() - 3; ++y) {
        seen.insert(img.pixel(3, y));
        seen.insert(img.pixel(img.width() - 4, y));
    }
    return seen;
}

TEST_F(AllScreens, ColouredButtonsShowTheirColourFlat) {
    struct Case {
        int form;
        const char* name;
        QColor colour;
    };
    const Case cases[] = {
        {0, "cmdContinue", QColor(224, 224, 224)},
        {5, "cmdTargets", QColor(192, 192, 192)},
    };
    for (const Case& k : cases) {
        auto* b = forms[k.form]->get<CommandButton>(k.name);
        EXPECT_EQ(facePixels(b), (std::set<QRgb>{k.colour.rgb()})) << k.name;
    }
    int coloured = 0;
    for (Form* f : forms)
        for (CommandButton* b : test::buttonsOf(f)) {
            if (!b->faceColour()) continue;
            ++coloured;
            SCOPED_TRACE(b->objectName().toStdString());
            b->clearFocus();
            EXPECT_EQ(b->faceColour()->rgb(), b->palette().color(QPalette::Button).rgb());
            EXPECT_EQ(facePixels(b), (std::set<QRgb>{b->faceColour()->rgb()}));
            // Raised: light above and left, dark below and right; pressed, the light goes.
            QImage img = b->grab().toImage();
            EXPECT_EQ(img.pixelColor(1, 1), QColor(255, 255, 255));
            EXPECT_EQ(img.pixelColor(0, 0), QColor(0, 0, 0));
            EXPECT_EQ(img.pixelColor(img.width() - 2, img.height() - 2), QColor(128, 128, 128));
            b->setDown(true);
            img = b->grab().toImage();
            EXPECT_EQ(img.pixelColor(1, 1), QColor(128, 128, 128));
            EXPECT_EQ(img.pixelColor(img.width() - 2, img.height() - 2), *b->faceColour());
            b->setDown(false);
        }
    EXPECT_GE(coloured, 2);
}

TEST_F(AllScreens, ButtonsWithNoColourKeepTheSystemFace) {
    // Describe1's Return has no colour of its table's.
    for (Form* f : forms)
        for (CommandButton* b : test::buttonsOf(f))
            if (!b->faceColour()) {
                EXPECT_GT(facePixels(b).size(), 1u) << b->objectName().toStdString();
            }
}

TEST_F(AllScreens, AFocusedButtonShowsItsFocus) {
    auto* b = forms[0]->get<CommandButton>("cmdContinue");
    // Dots a little inside the edge, on the top row of the face.
    auto dots = [b] {
        const QImage img = b->grab().toImage();
        int n = 0;
        for (int x = 4; x < img.width() - 4; ++x) n += img.pixelColor(x, 4) == QColor(0, 0, 0);
        return n;
    };
    forms[0]->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(forms[0]));
    b->clearFocus();
    EXPECT_EQ(dots(), 0);
    b->setFocus();
    ASSERT_TRUE(b->hasFocus());
    EXPECT_GT(dots(), 20);
}
