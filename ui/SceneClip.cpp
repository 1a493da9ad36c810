#include "ui/SceneClip.h"

#include <QPainter>

#include <cstdio>

#include "assets/SceneGenerator.h"

// The resource lives in its own object file inside the static library:
// calling its initialiser by name makes the linker keep it. The macro
// declares the function, so it has to be used outside any namespace.
static void initSceneResource() { Q_INIT_RESOURCE(scene); }

namespace dorvak::ui {
namespace {

constexpr int kSize = assets::kSceneSize;

QImage loadCarriedPicture() {
    initSceneResource();
    QImage img(QStringLiteral(":/scene.ppm"));
    return img.size() == QSize(kSize, kSize) ? img : QImage();
}

QImage plainGround() {
    QImage img(kSize, kSize, QImage::Format_RGB32);
    img.fill(QColor(205, 195, 170));
    return img;
}

}  // namespace

SceneClip::SceneClip() : SceneClip(loadCarriedPicture()) {}

SceneClip::SceneClip(QImage picture) {
    if (picture.isNull()) {
        std::fprintf(stderr, "dorvak: the scene picture could not be loaded; showing plain ground instead\n");
        picture_ = plainGround();
        return;
    }
    picture_ = picture.convertToFormat(QImage::Format_RGB32);
    picture_.setDevicePixelRatio(1.0);
}

const SceneClip& SceneClip::shared() {
    static const SceneClip clip;
    return clip;
}

void SceneClip::drawWindow(QImage& target, int clipX, int clipY, int width, int height) const {
    QPainter p(&target);
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    p.drawImage(QRect(0, 0, target.width(), target.height()), picture_, QRect(clipX, clipY, width, height));
}

}  // namespace dorvak::ui
