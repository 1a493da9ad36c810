// Exact drawing, number text and printing of the platform layer.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <algorithm>
#include <string>
#include <vector>

#include "ui/Canvas.h"
#include "ui/NumText.h"
#include "ui/Printer.h"

using namespace dorvak;
using namespace dorvak::ui;

namespace {
int countColour(const Canvas& c, uint32_t rgb) {
    int n = 0;
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) n += c.rgbAt(x, y) == rgb;
    return n;
}
}  // namespace

TEST(Canvas, CirclesAreSymmetricAndExact) {
    for (int r : {1, 2, 3, 6, 18}) {
        Canvas c(100, 100, Qt::white);
        c.styleFilled(Black, Yellow);
        c.circle(50, 50, r);
        // 2r + 1 across on both axes, rim on the four extreme pixels.
        EXPECT_EQ(c.rgbAt(50 - r, 50), 0u) << r;
        EXPECT_EQ(c.rgbAt(50 + r, 50), 0u) << r;
        EXPECT_EQ(c.rgbAt(50, 50 - r), 0u) << r;
        EXPECT_EQ(c.rgbAt(50, 50 + r), 0u) << r;
        EXPECT_EQ(c.rgbAt(50 - r - 1, 50), 0xFFFFFFu) << r;
        EXPECT_EQ(c.rgbAt(50 + r + 1, 50), 0xFFFFFFu) << r;
        for (int dy = -r; dy <= r; ++dy)
            for (int dx = -r; dx <= r; ++dx)
                EXPECT_EQ(c.rgbAt(50 + dx, 50 + dy), c.rgbAt(50 - dx, 50 - dy)) << r << " " << dx << "," << dy;
        if (r >= 3) {
            EXPECT_EQ(c.rgbAt(50, 50), kPalette[Yellow]);
        }
    }
}

TEST(Canvas, RadiusZeroMarksOnePixelAndOutsidePixelsAreIgnored) {
    Canvas c(10, 10, Qt::white);
    c.style(LightRed);
    c.circle(3, 4, 0);
    EXPECT_EQ(countColour(c, kPalette[LightRed]), 1);
    EXPECT_EQ(c.rgbAt(3, 4), kPalette[LightRed]);
    c.pset(-1, 0, Black);
    c.pset(10, 10, Black);
    EXPECT_EQ(countColour(c, 0), 0);
}

TEST(Canvas, PixelsNeverReachACopyOrAReplacedImage) {
    Canvas c(10, 10, Qt::white);
    c.pset(1, 1, Yellow);
    const QImage before = c.image();
    c.pset(2, 2, Yellow);
    EXPECT_EQ(before.pixel(2, 2) & 0xFFFFFFu, 0xFFFFFFu) << "the copy keeps its pixels";
    EXPECT_EQ(c.rgbAt(2, 2), kPalette[Yellow]);

    // A copy taken through a reference held across pixel writes.
    QImage& held = c.image();
    c.pset(3, 3, Yellow);
    const QImage later = held;
    c.pset(4, 4, Yellow);
    EXPECT_EQ(later.pixel(4, 4) & 0xFFFFFFu, 0xFFFFFFu);
    EXPECT_EQ(c.rgbAt(4, 4), kPalette[Yellow]);

    // A copy of the canvas itself draws apart from the original.
    Canvas twin = c;
    twin.pset(5, 5, LightRed);
    c.pset(6, 6, LightRed);
    EXPECT_EQ(c.rgbAt(5, 5), 0xFFFFFFu);
    EXPECT_EQ(twin.rgbAt(6, 6), 0xFFFFFFu);

    // An image put in its place, of another size: writes land in it and keep to its bounds.
    c.image() = QImage(4, 4, QImage::Format_RGB32);
    c.image().fill(Qt::white);
    c.pset(3, 3, Yellow);
    c.pset(4, 4, Yellow);
    EXPECT_EQ(c.rgbAt(3, 3), kPalette[Yellow]);
    EXPECT_EQ(countColour(c, kPalette[Yellow]), 1);
    EXPECT_EQ(later.pixel(3, 3) & 0xFFFFFFu, kPalette[Yellow]);
}

TEST(Canvas, LinesIncludeBothEndsAndWideLinesAreCentred) {
    Canvas c(40, 40, Qt::white);
    c.style(Black);
    c.line(5, 5, 5, 15);
    EXPECT_EQ(countColour(c, 0), 11);
    Canvas w(40, 40, Qt::white);
    w.style(LightRed, 2);
    w.line(10, 10, 20, 10);
    EXPECT_EQ(w.rgbAt(10, 10), kPalette[LightRed]);
    EXPECT_EQ(w.rgbAt(20, 10), kPalette[LightRed]);
    EXPECT_EQ(w.rgbAt(15, 9) == kPalette[LightRed] || w.rgbAt(15, 11) == kPalette[LightRed], true);
    Canvas z(10, 10, Qt::white);
    z.style(Black, 2);
    z.line(4, 4, 4, 4);
    EXPECT_EQ(z.rgbAt(4, 4), 0u);
}

// The pixels of a canvas region as rows of '#' (black) and '.' (anything else).
std::vector<std::string> art(const Canvas& c, int left, int top, int w, int h) {
    std::vector<std::string> rows;
    for (int y = top; y < top + h; ++y) {
        std::string row;
        for (int x = left; x < left + w; ++x) row += c.rgbAt(x, y) == 0u ? '#' : '.';
        rows.push_back(row);
    }
    return rows;
}

TEST(Canvas, WideLinesCoverTheirPenExactly) {
    // A line of width 2 is its pen's rectangle, two pixels wide about the line
    // through the end pixels' centres, reaching one pixel past each end: the
    // pixels whose centres lie inside it, an edge through a centre counting on
    // its right and lower side only. Every map starts at (8, 8).
    struct Case {
        const char* what;
        int x1, y1, x2, y2;
        std::vector<std::string> map;
    };
    const Case cases[] = {
        {"horizontal", 10, 10, 20, 10,
         {"..............",
          "..............",
          "..############",  // y 10: x 10 to 21
          "..############",  // y 11
          ".............."}},
        {"vertical", 10, 10, 10, 14,
         {"......",
          "......",
          "..##..",  // y 10 to 15, x 10 and 11
          "..##..",
          "..##..",
          "..##..",
          "..##..",
          "..##..",
          "......"}},
        {"slanted", 10, 10, 20, 15,
         {"..............",
          "..#...........",  // y 9: the end's corner above the first point
          ".####.........",  // y 10: x 9 to 12
          "..#####.......",
          "....#####.....",
          "......#####...",
          "........#####.",
          "..........####",  // y 15: x 18 to 21
          "............#.",  // y 16: the corner below the last point
          ".............."}},
    };
    for (const Case& k : cases) {
        Canvas c(40, 40, Qt::white);
        c.style(Black, 2);
        c.line(k.x1, k.y1, k.x2, k.y2);
        EXPECT_EQ(art(c, 8, 8, static_cast<int>(k.map[0].size()), static_cast<int>(k.map.size())), k.map) << k.what;
        // Nothing outside the map.
        int inMap = 0;
        for (const std::string& row : k.map) inMap += static_cast<int>(std::count(row.begin(), row.end(), '#'));
        EXPECT_EQ(countColour(c, 0), inMap) << k.what;
    }
}

TEST(NumText, ShortestFormInTheUsersFormat) {
    const QLocale c(QLocale::C);
    struct Case { double v; const char* text; };
    for (auto k : {Case{0.25, "0.25"}, Case{1.5, "1.5"}, Case{3.98, "3.98"}, Case{4, "4"}, Case{-0.5, "-0.5"},
                   Case{18009, "18009"}, Case{0.1 + 0.2, "0.3"}, Case{-0.0, "0"}, Case{9.99, "9.99"}, Case{1e6, "1000000"},
                   // More than six significant digits, up to the fifteen a double shows.
                   Case{1234567.25, "1234567.25"}, Case{0.123456789, "0.123456789"}, Case{-98765.4321, "-98765.4321"},
                   Case{123456789.012345, "123456789.012345"}}) {
        EXPECT_EQ(numText(k.v, c).toStdString(), k.text) << k.v;
    }
    EXPECT_EQ(numText(0.25, QLocale("de_DE")).toStdString(), "0,25");
    EXPECT_EQ(numText(12345.5, QLocale("de_DE")).toStdString(), "12345,5");
}

TEST(Printing, RealPrintPathPutsTheImageOnThePage) {
    QTemporaryDir dir;
    const QString pdf = dir.filePath("page.pdf");
    // Left half red, right half blue.
    QImage image(200, 100, QImage::Format_RGB32);
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 200; ++x) image.setPixel(x, y, x < 100 ? qRgb(255, 0, 0) : qRgb(0, 0, 255));
    PdfPrinter printer(pdf);
    ASSERT_TRUE(printer.print(image, nullptr));
    QProcess p;
    p.start("pdftoppm", {"-r", "24", "-png", "-singlefile", pdf, dir.filePath("page")});
    ASSERT_TRUE(p.waitForFinished(30000));
    QImage page(dir.filePath("page.png"));
    ASSERT_FALSE(page.isNull());
    QRect inked;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (page.pixel(x, y) != qRgb(255, 255, 255)) inked |= QRect(x, y, 1, 1);
    ASSERT_FALSE(inked.isEmpty());
    // The image fills the page's width at its own proportions.
    EXPECT_GT(inked.width(), page.width() * 3 / 4);
    EXPECT_NEAR(static_cast<double>(inked.width()) / inked.height(), 2.0, 0.1);
    const QRgb left = page.pixel(inked.left() + inked.width() / 4, inked.center().y());
    const QRgb right = page.pixel(inked.right() - inked.width() / 4, inked.center().y());
    EXPECT_GT(qRed(left), 200);
    EXPECT_LT(qBlue(left), 60);
    EXPECT_GT(qBlue(right), 200);
    EXPECT_LT(qRed(right), 60);
}

TEST(Printing, NoPrinterIsSaidPlainlyAndPrintsNothing) {
    QString said;
    SystemPrinter printer([&](QWidget*, const QString& text) { said = text; });
    QImage image(10, 10, QImage::Format_RGB32);
    const bool printed = printer.print(image, nullptr);
    // This machine has no printer; where one exists the page went to it.
    if (!printed) {
        EXPECT_TRUE(said.contains("Nothing was printed"));
    } else {
        EXPECT_TRUE(said.isEmpty());
    }
}
