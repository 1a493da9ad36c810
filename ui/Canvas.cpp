/*
 * Draws points, lines, circles and pictures into an in-memory image by two routes. Lines, circles
 * and pictures go through a QPainter made for the one call, while single pixels are written
 * straight into the image's memory through a kept pointer. Both routes change the same image, so
 * the painter calls drop the pointer first and the next pset fetches it again.
 */
#include "ui/Canvas.h"

#include <QPainter>
#include <QPen>

namespace dorvak::ui {

QColor paletteColour(int index) {
    // The mask wraps the index into 0 to 15: 16 gives 0 and -1 gives 15.
    const uint32_t rgb = kPalette[static_cast<size_t>(index) & 15u];
    return QColor::fromRgb(rgb);
}

Canvas::Canvas(int width, int height, QColor background)
    : image_(width, height, QImage::Format_RGB32), background_(background) {
    image_.setDevicePixelRatio(1.0);
    cls();
}

void Canvas::cls() {
    forgetBits();
    image_.fill(background_);
}

void Canvas::fetchBits() {
    bits_ = reinterpret_cast<QRgb*>(image_.bits());  // detaches a shared image
    stride_ = image_.bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb));
    width_ = image_.width();
    height_ = image_.height();
}

namespace {
QPen pen(int colour, int width) {
    QPen p(paletteColour(colour));
    p.setWidth(width <= 1 ? 1 : width);
    p.setCapStyle(Qt::SquareCap);
    p.setJoinStyle(Qt::MiterJoin);
    return p;
}
}  // namespace

void Canvas::line(int x1, int y1, int x2, int y2) {
    // A line of no length becomes one pixel, whatever drawWidth is.
    if (x1 == x2 && y1 == y2) {
        pset(x1, y1, foreColour);
        return;
    }
    forgetBits();
    QPainter p(&image_);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(pen(foreColour, drawWidth));
    if (drawWidth <= 1) {
        p.drawLine(x1, y1, x2, y2);
    } else {
        // Wide lines from integer points come out lopsided: centre them on the pixels.
        p.drawLine(QPointF(x1 + 0.5, y1 + 0.5), QPointF(x2 + 0.5, y2 + 0.5));
    }
}

void Canvas::circle(int x, int y, int r) {
    if (r < 0) return;
    if (r == 0) {
        pset(x, y, foreColour);
        return;
    }
    forgetBits();
    QPainter p(&image_);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(pen(foreColour, drawWidth <= 1 ? 1 : drawWidth));
    if (fillSolid)
        p.setBrush(paletteColour(fillColour));
    else
        p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPoint(x, y), r, r);
}

void Canvas::pset(int x, int y, int colour) {
    // The bits are kept only while no one else shares the image, so a copy
    // taken of it never sees a later pixel.
    if (bits_ == nullptr || !image_.isDetached()) fetchBits();
    // This test must follow the fetch: width_ and height_ are 0 until the first one, which would
    // reject every point.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    bits_[static_cast<qsizetype>(y) * stride_ + x] = 0xFF000000u | kPalette[static_cast<size_t>(colour) & 15u];
}

void Canvas::drawPicture(const QImage& picture) {
    forgetBits();
    QPainter p(&image_);
    // The picture is stretched to the image's size, without keeping its proportions.
    p.drawImage(QRect(0, 0, image_.width(), image_.height()), picture);
}

}  // namespace dorvak::ui
