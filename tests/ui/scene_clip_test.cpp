// The scene picture carried by the program, and windows cut out of it.
#include <gtest/gtest.h>

#include <QImage>
#include <QRect>

#include <algorithm>
#include <cstdlib>
#include <tuple>

#include "assets/SceneGenerator.h"
#include "ui/SceneClip.h"

namespace {

using dorvak::ui::SceneClip;
constexpr int kSize = dorvak::assets::kSceneSize;

// A picture in which every pixel's colour says where it is, so any shift,
// flip or stretch error shows up as a wrong colour.
QImage coordinatePicture(int w, int h) {
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < w; ++x) line[x] = qRgb(x & 255, y & 255, ((x >> 8) << 4) | (y >> 8));
    }
    return img;
}

QImage blankTarget(int w, int h) {
    QImage t(w, h, QImage::Format_RGB32);
    t.fill(Qt::magenta);
    return t;
}

TEST(SceneClipResource, CarriedPictureIsTheGeneratorsPicture) {
    const QImage& pic = SceneClip::shared().picture();
    ASSERT_EQ(pic.size(), QSize(kSize, kSize));
    EXPECT_EQ(pic.format(), QImage::Format_RGB32);

    // The build ran the generator in another process; a fresh run here must
    // give the same bytes, and the packing must have lost nothing.
    const auto rgb = dorvak::assets::generateScene();
    ASSERT_EQ(rgb.size(), static_cast<size_t>(kSize) * kSize * 3);
    long mismatches = 0;
    for (int y = 0; y < kSize; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(pic.constScanLine(y));
        const std::uint8_t* src = &rgb[static_cast<size_t>(y) * kSize * 3];
        for (int x = 0; x < kSize; ++x, src += 3)
            if (line[x] != qRgb(src[0], src[1], src[2])) ++mismatches;
    }
    EXPECT_EQ(mismatches, 0);
}

TEST(SceneClipResource, SharedInstanceIsDecodedOnce) {
    EXPECT_EQ(&SceneClip::shared(), &SceneClip::shared());
    EXPECT_EQ(SceneClip::shared().picture().constBits(), SceneClip::shared().picture().constBits());
}

// Figures are drawn in yellow, black and light red over the picture: no
// pixel of it may come close to any of them.
TEST(SceneClipResource, PictureStaysClearOfTheFigureColours) {
    const QImage& pic = SceneClip::shared().picture();
    ASSERT_FALSE(pic.isNull());
    const QRgb figures[] = {qRgb(255, 255, 0), qRgb(0, 0, 0), qRgb(255, 0, 0)};
    int nearest[3] = {1 << 30, 1 << 30, 1 << 30};
    long luminance = 0;
    for (int y = 0; y < pic.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(pic.constScanLine(y));
        for (int x = 0; x < pic.width(); ++x) {
            const int r = qRed(line[x]), g = qGreen(line[x]), b = qBlue(line[x]);
            luminance += (299 * r + 587 * g + 114 * b) / 1000;
            for (int k = 0; k < 3; ++k) {
                const int d = std::abs(r - qRed(figures[k])) + std::abs(g - qGreen(figures[k])) + std::abs(b - qBlue(figures[k]));
                nearest[k] = std::min(nearest[k], d);
            }
        }
    }
    EXPECT_GE(nearest[0], 150) << "too close to yellow";
    EXPECT_GE(nearest[1], 250) << "too close to black";
    EXPECT_GE(nearest[2], 200) << "too close to light red";
    const long mean = luminance / (static_cast<long>(pic.width()) * pic.height());
    EXPECT_GE(mean, 165);  // pale ground
    EXPECT_LE(mean, 215);  // yet not so bright that yellow fades into it
}

// With a 540 x 540 target the window is copied pixel for pixel: view pixel
// (270, 270) is picture pixel (clipX + 270, clipY + 270).
class SceneWindowUnstretched : public ::testing::TestWithParam<std::tuple<int, int>> {};

TEST_P(SceneWindowUnstretched, CopiesTheRectangleExactly) {
    static const SceneClip clip(coordinatePicture(kSize, kSize));
    const auto [cx, cy] = GetParam();
    QImage target = blankTarget(540, 540);
    clip.drawWindow(target, cx, cy);
    EXPECT_EQ(target.pixel(270, 270), clip.picture().pixel(cx + 270, cy + 270));
    EXPECT_EQ(target.pixel(0, 0), clip.picture().pixel(cx, cy));
    EXPECT_EQ(target.pixel(539, 539), clip.picture().pixel(cx + 539, cy + 539));
    EXPECT_TRUE(target == clip.picture().copy(cx, cy, 540, 540));
}

INSTANTIATE_TEST_SUITE_P(Corners, SceneWindowUnstretched,
                         ::testing::Values(std::tuple{4, 4}, std::tuple{2256, 2256}, std::tuple{4, 2256},
                                           std::tuple{1250, 1250}, std::tuple{997, 13}));

TEST(SceneWindow, StretchesTheRectangleOverTheWholeTarget) {
    const SceneClip clip(coordinatePicture(1200, 1000));
    const QRect window(100, 37, 540, 540);

    // Twice the size: every picture pixel becomes a 2 x 2 block.
    QImage big = blankTarget(1080, 1080);
    clip.drawWindow(big, window.x(), window.y());
    long wrong = 0;
    for (int y = 0; y < big.height(); ++y)
        for (int x = 0; x < big.width(); ++x)
            if (big.pixel(x, y) != clip.picture().pixel(window.x() + x / 2, window.y() + y / 2)) ++wrong;
    EXPECT_EQ(wrong, 0);

    // The view's inner area, a little under the window: nearest pixels, the
    // same as a fast scale of the cut-out.
    QImage inner = blankTarget(536, 536);
    clip.drawWindow(inner, window.x(), window.y());
    EXPECT_TRUE(inner == clip.picture().copy(window).scaled(536, 536, Qt::IgnoreAspectRatio, Qt::FastTransformation));

    // A rectangle of another size and shape.
    QImage wide = blankTarget(400, 100);
    clip.drawWindow(wide, 10, 20, 200, 100);
    EXPECT_EQ(wide.pixel(0, 0), clip.picture().pixel(10, 20));
    EXPECT_EQ(wide.pixel(399, 99), clip.picture().pixel(209, 119));
    EXPECT_EQ(wide.pixel(201, 50), clip.picture().pixel(110, 70));
}

TEST(SceneWindow, MissingPictureFallsBackToPlainGround) {
    testing::internal::CaptureStderr();
    const SceneClip clip{QImage()};
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("scene picture"), std::string::npos);

    ASSERT_EQ(clip.picture().size(), QSize(kSize, kSize));
    const QRgb ground = clip.picture().pixel(0, 0);
    EXPECT_EQ(clip.picture().pixel(kSize - 1, kSize - 1), ground);
    EXPECT_GE(qGray(ground), 150);  // pale, not black
    QImage target = blankTarget(540, 540);
    clip.drawWindow(target, 2256, 4);
    EXPECT_EQ(target.pixel(270, 270), ground);
}

}  // namespace
