#pragma once
// The scene picture's generator: a top-down view of pale desert ground at one
// pixel per field unit (10 m). Fixed seeds throughout, so every run of it
// gives the same picture, byte for byte. No Qt here: the build-time tool and
// the tests share it.

#include <cstdint>
#include <vector>

namespace dorvak::assets {

constexpr int kSceneSize = 2800;  // pixels on each side

// The picture as 24-bit colour, rows top to bottom, 3 bytes (R, G, B) per
// pixel: kSceneSize * kSceneSize * 3 bytes.
std::vector<std::uint8_t> generateScene();

}  // namespace dorvak::assets
