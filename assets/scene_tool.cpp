// Build-time tool: writes the scene picture as a binary PPM (P6) file.
// Usage: dorvak_scene_tool OUTPUT.ppm
#include <cstdio>

#include "assets/SceneGenerator.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.ppm\n", argv[0]);
        return 2;
    }
    const auto pixels = dorvak::assets::generateScene();
    std::FILE* out = std::fopen(argv[1], "wb");
    if (!out) {
        std::perror(argv[1]);
        return 1;
    }
    const int n = dorvak::assets::kSceneSize;
    const bool ok = std::fprintf(out, "P6\n%d %d\n255\n", n, n) > 0 &&
                    std::fwrite(pixels.data(), 1, pixels.size(), out) == pixels.size();
    // The close comes first in the test so that it runs even after a failed write; buffered bytes
    // may reach the disk only here, so its result counts too.
    if (std::fclose(out) != 0 || !ok) {
        std::fprintf(stderr, "%s: write failed\n", argv[1]);
        // Leaves no partial picture behind for a later step to read.
        std::remove(argv[1]);
        return 1;
    }
    return 0;
}
