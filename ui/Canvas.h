#pragma once
// A persistent drawing image in pixel coordinates: the drawing surface of a
// form or picture box. Drawing is exact, without antialiasing.

#include <QColor>
#include <QImage>

#include "state/Surface.h"

namespace dorvak::ui {

QColor paletteColour(int index);

class Canvas final : public Surface {
public:
    Canvas(int width, int height, QColor background);

    void cls() override;
    void line(int x1, int y1, int x2, int y2) override;
    void circle(int x, int y, int r) override;
    void pset(int x, int y, int colour) override;
    int width() const override { return image_.width(); }
    int height() const override { return image_.height(); }

    // Draws a picture over the whole image (a background picture).
    void drawPicture(const QImage& picture);

    QColor background() const { return background_; }
    void setBackground(QColor c) { background_ = c; }
    // Whoever takes the image may copy, paint or replace it: pixel writes fetch
    // its bits afresh after that.
    const QImage& image() const {
        forgetBits();
        return image_;
    }
    QImage& image() {
        forgetBits();
        return image_;
    }
    // Palette index colour of a pixel as 0xRRGGBB.
    uint32_t rgbAt(int x, int y) const { return image_.pixel(x, y) & 0xFFFFFFu; }

private:
    // Pixel writes go straight to the image's bits, fetched once and kept while
    // nothing else touches the image: fetching them for every pixel costs a
    // detach each time, and the ground sighting writes thousands a tick.
    void fetchBits();
    void forgetBits() const { bits_ = nullptr; }

    QImage image_;
    QColor background_;
    mutable QRgb* bits_ = nullptr;
    qsizetype stride_ = 0;  // pixels from one row to the next
    int width_ = 0, height_ = 0;
};

}  // namespace dorvak::ui
