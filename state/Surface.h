#pragma once
// The drawing surface that rules draw on: immediate pixel drawing with the
// drawing state of the screens (fore colour, fill colour and style, line
// width). Colours are indices of the 16-colour palette.

#include <array>
#include <cstdint>

namespace dorvak {

// The standard 16-colour palette as 0xRRGGBB.
constexpr std::array<uint32_t, 16> kPalette = {
    0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, 0xC0C0C0,
    0x808080, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF,
};

enum Colour : int {
    Black = 0,
    Blue = 1,
    LightBlue = 9,
    LightGreen = 10,
    LightCyan = 11,
    LightRed = 12,
    LightMagenta = 13,
    Yellow = 14,
    White = 15,
};

class Surface {
public:
    virtual ~Surface() = default;

    // Drawing state, read by line and circle.
    int foreColour = Black;
    int fillColour = Black;
    bool fillSolid = false;
    int drawWidth = 1;

    // Clears every figure to the surface's background.
    virtual void cls() = 0;
    // A line in the fore colour and line width, both end points included.
    virtual void line(int x1, int y1, int x2, int y2) = 0;
    // A circle 2r + 1 pixels across, rim in the fore colour; filled with the
    // fill colour when the fill style is solid. Radius 0 marks the one pixel.
    virtual void circle(int x, int y, int r) = 0;
    // One pixel in a palette colour; pixels outside the surface are ignored.
    virtual void pset(int x, int y, int colour) = 0;
    virtual int width() const = 0;
    virtual int height() const = 0;

    // Sets the drawing state for one figure: nothing carries over between figures.
    void style(int fore, int width = 1) {
        foreColour = fore;
        drawWidth = width;
        fillSolid = false;
    }
    void styleFilled(int fore, int fill) {
        foreColour = fore;
        fillColour = fill;
        fillSolid = true;
        drawWidth = 1;
    }
};

}  // namespace dorvak
