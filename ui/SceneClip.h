#pragma once
// The picture-clip control: holds the scene picture (2800 x 2800, field unit
// (e, s) at pixel (e + 270, s + 270)) and hands out stretched windows of it
// for the search view's background.

#include <QImage>

namespace dorvak::ui {

class SceneClip {
public:
    // The scene picture carried by the program. If it cannot be read, a
    // plain sandy picture of the same size stands in (and stderr says so).
    SceneClip();
    // A given picture of any size (tests); a null one gets the stand-in.
    explicit SceneClip(QImage picture);

    // One instance for the whole program, decoded on first use so the
    // program's first window does not wait for it.
    static const SceneClip& shared();

    const QImage& picture() const { return picture_; }

    // Draws the rectangle (clipX, clipY, width, height) of the picture
    // stretched over the whole of target.
    void drawWindow(QImage& target, int clipX, int clipY, int width = 540, int height = 540) const;

private:
    QImage picture_;
};

}  // namespace dorvak::ui
