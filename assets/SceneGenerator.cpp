/*
 * Paints a square RGB aerial picture in memory and returns its bytes. Noise fields colour the
 * ground first; then winding paths are turned into two distance fields, one for watercourses and
 * one for tracks, which are painted and afterwards consulted to keep bushes and buildings off
 * them. The layers are blended over one another, so the order of the paint calls decides what
 * covers what. The noise has fixed seeds of its own, while paths, scrub and settlement share one
 * random generator. An added, dropped or reordered draw therefore changes whatever is drawn from
 * that generator later.
 */
#include "assets/SceneGenerator.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <initializer_list>
#include <utility>

// Layers, bottom to top: sandy ground with soft value noise, darker patches,
// the settlement's trodden ground, dry watercourses, tracks, scrub, and the
// settlement's compounds. Everything is kept pale and low in contrast: the
// search view draws yellow, black and red figures over it.

namespace dorvak::assets {
namespace {

// Side of the picture in pixels; the pixel buffer, the distance fields and the noise tables are
// all sized from it.
constexpr int N = kSceneSize;

// splitmix64: small, fast and the same on every platform.
class Rng {
public:
    explicit Rng(std::uint64_t seed) : s_(seed) {}
    std::uint64_t next() {
        // Unsigned arithmetic wraps, which the mixing relies on; the state moves by a fixed step
        // and only the returned copy is scrambled.
        std::uint64_t z = (s_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Keeps the top 53 bits, as many as a double holds exactly, and divides by 2^53, so the result
    // is at least 0 and below 1.
    double uniform() { return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0); }
    double range(double a, double b) { return a + (b - a) * uniform(); }
    // Roughly normal with unit spread (sum of three uniforms).
    double gauss() { return (uniform() + uniform() + uniform() - 1.5) * 2.0; }

private:
    std::uint64_t s_;
};

// Depends on its arguments alone, so a lattice point gets its value whatever the order in which
// points are filled in.
std::uint32_t hash3(std::uint32_t x, std::uint32_t y, std::uint32_t seed) {
    std::uint32_t h = x * 0x8DA6B343u ^ y * 0xD8163841u ^ seed * 0xCB1AB31Fu;
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    h *= 0x846CA68Bu;
    h ^= h >> 16;
    return h;
}

// Value noise on a square lattice of the given cell size, values in [0, 1],
// sampled at whole pixels with smoothstep weights. Cell index and weight of
// every coordinate come from tables, so a row costs no divisions.
class Lattice {
public:
    // The 3 spare points cover the offset and the right-hand neighbour: the largest cell index is
    // at most N / cell + 1, and addRow and at also read the one after it.
    Lattice(int cell, std::uint32_t seed) : n_(N / cell + 3), cellOf_(N), weightOf_(N) {
        Rng r(seed);
        // Shifts the lattice by less than one cell, so that cell borders of different lattices
        // need not line up at the picture's edge.
        const int offset = static_cast<int>(r.next() % static_cast<std::uint64_t>(cell));
        v_.resize(static_cast<size_t>(n_) * static_cast<size_t>(n_));
        for (int j = 0; j < n_; ++j)
            for (int i = 0; i < n_; ++i)
                v_[idx(i, j)] = static_cast<float>(hash3(static_cast<std::uint32_t>(i), static_cast<std::uint32_t>(j), seed) >> 8) *
                                (1.0f / 16777216.0f);
        // One table serves both axes. With cell 4 and offset 3, x = 5 gives p = 8, so cell 2, t =
        // 0.125 and a weight of about 0.043. The smoothstep flattens the slope at cell borders,
        // which would otherwise show as creases.
        for (int x = 0; x < N; ++x) {
            const int p = x + offset;
            const float t = (static_cast<float>(p % cell) + 0.5f) / static_cast<float>(cell);
            cellOf_[static_cast<size_t>(x)] = p / cell;
            weightOf_[static_cast<size_t>(x)] = t * t * (3.0f - 2.0f * t);
        }
    }
    // Adds weight times row y of the noise to out[0 .. N).
    void addRow(int y, float weight, float* out) const {
        // y must lie in 0 to N - 1, as the tables are read unchecked. The row is blended between
        // the lattice rows above and below it.
        const int j = cellOf_[static_cast<size_t>(y)];
        const float wy = weightOf_[static_cast<size_t>(y)];
        const float* top = &v_[idx(0, j)];
        const float* bottom = &v_[idx(0, j + 1)];
        for (int x = 0; x < N; ++x) {
            const size_t i = static_cast<size_t>(cellOf_[static_cast<size_t>(x)]);
            const float wx = weightOf_[static_cast<size_t>(x)];
            const float a = top[i] + (top[i + 1] - top[i]) * wx;
            const float b = bottom[i] + (bottom[i + 1] - bottom[i]) * wx;
            out[x] += weight * (a + (b - a) * wy);
        }
    }
    // The same interpolation as addRow for a single pixel, without a weight; the two must stay in
    // step or a Fractal's row and at would disagree.
    float at(int x, int y) const {
        const size_t i = static_cast<size_t>(cellOf_[static_cast<size_t>(x)]);
        const int j = cellOf_[static_cast<size_t>(y)];
        const float wx = weightOf_[static_cast<size_t>(x)], wy = weightOf_[static_cast<size_t>(y)];
        const float* top = &v_[idx(0, j)];
        const float* bottom = &v_[idx(0, j + 1)];
        const float a = top[i] + (top[i + 1] - top[i]) * wx;
        const float b = bottom[i] + (bottom[i + 1] - bottom[i]) * wx;
        return a + (b - a) * wy;
    }

private:
    // Row by row, so the points i and i + 1 that the interpolation needs are neighbours in memory.
    size_t idx(int i, int j) const { return static_cast<size_t>(j) * static_cast<size_t>(n_) + static_cast<size_t>(i); }
    int n_;
    std::vector<int> cellOf_;
    std::vector<float> weightOf_;
    std::vector<float> v_;
};

// A sum of lattices with weights adding up to 1.
class Fractal {
public:
    // Each octave takes the next seed, so a Fractal started at 101 with four octaves uses 101 to
    // 104. Starting seeds need at least that much distance to keep two Fractals from sharing
    // lattice values.
    Fractal(std::initializer_list<std::pair<int, float>> octaves, std::uint32_t seed) {
        for (const auto& [cell, weight] : octaves) {
            layers_.emplace_back(cell, seed++);
            weights_.push_back(weight);
        }
    }
    // Row y of the noise into out (N values).
    void row(int y, std::vector<float>& out) const {
        // addRow accumulates, so the row has to start at zero; assign also lets the caller reuse
        // one vector for all rows.
        out.assign(static_cast<size_t>(N), 0.0f);
        for (size_t k = 0; k < layers_.size(); ++k) layers_[k].addRow(y, weights_[k], out.data());
    }
    // Only inside the picture.
    float at(int x, int y) const {
        float s = 0.0f;
        for (size_t k = 0; k < layers_.size(); ++k) s += weights_[k] * layers_[k].at(x, y);
        return s;
    }

private:
    // Runs parallel to weights_: entry k of one belongs to entry k of the other.
    std::vector<Lattice> layers_;
    std::vector<float> weights_;
};

// Channels run from 0 to 255 but stay in float, so shading may overshoot until toByte clamps it.
struct Rgb {
    float r, g, b;
};

float clamp01(float t) { return std::clamp(t, 0.0f, 1.0f); }
// Rises from 0 at e0 to 1 at e1 and is flat beyond both. The two edges must differ, since their
// distance is the divisor.
float smoothstep(float e0, float e1, float x) {
    const float t = clamp01((x - e0) / (e1 - e0));
    return t * t * (3.0f - 2.0f * t);
}
Rgb mix(Rgb a, Rgb b, float t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }
// Clamping comes before the rounding half is added, so the largest value is 255.5, which truncates
// to 255 and cannot wrap.
std::uint8_t toByte(float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 255.0f) + 0.5f); }

class Picture {
public:
    Picture() : px_(static_cast<size_t>(N) * N * 3) {}
    static bool inside(int x, int y) { return x >= 0 && y >= 0 && x < N && y < N; }
    // Three bytes per pixel in the order red, green, blue, rows from y = 0 on. Neither this nor
    // set checks its coordinates; blend does.
    std::uint8_t* at(int x, int y) { return &px_[(static_cast<size_t>(y) * N + static_cast<size_t>(x)) * 3]; }
    void set(int x, int y, Rgb c) {
        std::uint8_t* p = at(x, y);
        p[0] = toByte(c.r);
        p[1] = toByte(c.g);
        p[2] = toByte(c.b);
    }
    // Moves the pixel towards c by a (0 keeps it, 1 replaces it).
    void blend(int x, int y, Rgb c, float a) {
        // Pixels outside the picture are dropped here, which lets fillRect and dot take shapes
        // that overhang the edge.
        if (!inside(x, y) || a <= 0.0f) return;
        a = std::min(a, 1.0f);
        std::uint8_t* p = at(x, y);
        p[0] = toByte(p[0] + (c.r - p[0]) * a);
        p[1] = toByte(p[1] + (c.g - p[1]) * a);
        p[2] = toByte(p[2] + (c.b - p[2]) * a);
    }
    void fillRect(int x0, int y0, int w, int h, Rgb c, float a = 1.0f) {
        for (int y = y0; y < y0 + h; ++y)
            for (int x = x0; x < x0 + w; ++x) blend(x, y, c, a);
    }
    // A soft round dot of radius r centred on (cx, cy).
    void dot(double cx, double cy, double r, Rgb c, float a) {
        const int x0 = static_cast<int>(std::floor(cx - r - 1)), x1 = static_cast<int>(std::ceil(cx + r + 1));
        const int y0 = static_cast<int>(std::floor(cy - r - 1)), y1 = static_cast<int>(std::ceil(cy + r + 1));
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                // Measured from the pixel's centre. Coverage is full up to r - 0.5 and fades to
                // nothing at r + 0.5, so the extra pixel in the bounds above is enough.
                const double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
                blend(x, y, c, a * clamp01(static_cast<float>(r + 0.5 - d)));
            }
    }
    // Moves the buffer out instead of copying it, so the picture must not be drawn on afterwards.
    std::vector<std::uint8_t> take() { return std::move(px_); }

private:
    std::vector<std::uint8_t> px_;
};

struct Pt {
    double x, y;
};

// A winding line from a to b: midpoint displacement across the line, then
// corner cutting to round it off. The ends stay where they are.
std::vector<Pt> windingPath(Pt a, Pt b, double roughness, double decay, int depth, Rng& rng) {
    // Each level doubles the segments and each rounding pass doubles the points: depth 8 gives 257
    // points, then 514, then 1028. One random number is drawn per segment split, 255 for depth 8.
    std::vector<Pt> pts{a, b};
    double rough = roughness;
    for (int level = 0; level < depth; ++level) {
        std::vector<Pt> out;
        out.reserve(pts.size() * 2);
        for (size_t i = 0; i + 1 < pts.size(); ++i) {
            const Pt p = pts[i], q = pts[i + 1];
            const double dx = q.x - p.x, dy = q.y - p.y;
            // The offset is a fraction of the segment's length, because (-dy, dx) is as long as
            // the segment. From (0, 0) to (100, 0), an offset of 0.3 puts the midpoint at (50,
            // 30).
            const double off = rng.range(-1.0, 1.0) * rough;
            out.push_back(p);
            out.push_back({(p.x + q.x) / 2 - dy * off, (p.y + q.y) / 2 + dx * off});
        }
        out.push_back(pts.back());
        pts = std::move(out);
        rough *= decay;
    }
    // Each segment is replaced by its points at one quarter and three quarters, which drops the
    // sharp inner corners; the first and last points are added back so joined lines still meet.
    for (int pass = 0; pass < 2; ++pass) {
        std::vector<Pt> out{pts.front()};
        for (size_t i = 0; i + 1 < pts.size(); ++i) {
            const Pt p = pts[i], q = pts[i + 1];
            out.push_back({0.75 * p.x + 0.25 * q.x, 0.75 * p.y + 0.25 * q.y});
            out.push_back({0.25 * p.x + 0.75 * q.x, 0.25 * p.y + 0.75 * q.y});
        }
        out.push_back(pts.back());
        pts = std::move(out);
    }
    return pts;
}

// Per pixel, the distance outside the nearest line's edge (negative inside).
class EdgeField {
public:
    EdgeField() : e_(static_cast<size_t>(N) * N, kFar) {}
    static constexpr float kFar = 1.0e6f;
    // Outside the picture everything counts as far from a line, so callers that need a pixel
    // inside must test for that themselves.
    float at(int x, int y) const { return Picture::inside(x, y) ? e_[static_cast<size_t>(y) * N + static_cast<size_t>(x)] : kFar; }

    // Adds a line whose half width runs from w0 at its start to w1 at its
    // end; reach is how far outside the edge the field is kept.
    void addPath(const std::vector<Pt>& pts, double w0, double w1, double reach) {
        // The width follows the length travelled, not the point count: from 1.6 to 2.6, half the
        // way along gives 2.1. The path must have some length, as total is a divisor.
        double total = 0.0;
        for (size_t i = 0; i + 1 < pts.size(); ++i) total += std::hypot(pts[i + 1].x - pts[i].x, pts[i + 1].y - pts[i].y);
        double run = 0.0;
        for (size_t i = 0; i + 1 < pts.size(); ++i) {
            const Pt p = pts[i], q = pts[i + 1];
            const double len = std::hypot(q.x - p.x, q.y - p.y);
            const double ha = w0 + (w1 - w0) * run / total, hb = w0 + (w1 - w0) * (run + len) / total;
            run += len;
            addSegment(p, q, ha, hb, reach);
        }
    }

private:
    void addSegment(Pt p, Pt q, double ha, double hb, double reach) {
        // Only a box around the segment is visited, which keeps long paths affordable. The extra
        // pixel makes distances dependable up to reach + 1; beyond that a pixel may still hold
        // kFar.
        const double m = std::max(ha, hb) + reach + 1.0;
        const int x0 = std::max(0, static_cast<int>(std::floor(std::min(p.x, q.x) - m)));
        const int x1 = std::min(N - 1, static_cast<int>(std::ceil(std::max(p.x, q.x) + m)));
        const int y0 = std::max(0, static_cast<int>(std::floor(std::min(p.y, q.y) - m)));
        const int y1 = std::min(N - 1, static_cast<int>(std::ceil(std::max(p.y, q.y) + m)));
        const double dx = q.x - p.x, dy = q.y - p.y, l2 = dx * dx + dy * dy;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                const double cx = x + 0.5 - p.x, cy = y + 0.5 - p.y;
                // Position of the nearest point on the segment, from 0 at p to 1 at q. A segment
                // of no length is treated as a point, avoiding a division by zero.
                const double t = l2 > 0.0 ? std::clamp((cx * dx + cy * dy) / l2, 0.0, 1.0) : 0.0;
                const double d = std::hypot(cx - t * dx, cy - t * dy) - (ha + (hb - ha) * t);
                float& e = e_[static_cast<size_t>(y) * N + static_cast<size_t>(x)];
                // Keeping the minimum merges lines that cross or join into one shape, whatever
                // order they are added in.
                e = std::min(e, static_cast<float>(d));
            }
    }
    std::vector<float> e_;
};

// Colours.
constexpr Rgb kSandLight{210, 201, 180};
constexpr Rgb kSandMid{192, 182, 158};
constexpr Rgb kSandWarm{202, 187, 158};
constexpr Rgb kDarkGround{166, 154, 132};
constexpr Rgb kTrodden{204, 197, 181};
constexpr Rgb kWadiBed{222, 214, 194};
constexpr Rgb kWadiBank{166, 153, 128};
constexpr Rgb kTrack{168, 156, 132};
constexpr Rgb kScrub[3] = {{128, 138, 112}, {142, 148, 122}, {116, 127, 104}};
constexpr Rgb kWall{150, 139, 118};
constexpr Rgb kYard{200, 192, 170};
constexpr Rgb kRoof{216, 212, 203};
constexpr Rgb kShadow{146, 136, 116};

// In picture pixels. Several paths start or end exactly here, which is what joins them up.
constexpr Pt kMeeting{1520, 1520};     // where the tracks and watercourses meet
constexpr Pt kSettlement{1190, 1470};  // left of the centre

// Uses set on every pixel and so must run before the other painters, whose work it would
// overwrite.
void paintGround(Picture& pic) {
    const Fractal broad({{512, 0.45f}, {256, 0.27f}, {128, 0.17f}, {64, 0.11f}}, 101);
    const Fractal warm({{320, 0.6f}, {96, 0.4f}}, 201);
    const Fractal grain({{12, 0.55f}, {4, 0.45f}}, 301);
    const Fractal dark({{140, 0.4f}, {70, 0.27f}, {35, 0.18f}, {17, 0.1f}, {7, 0.05f}}, 401);
    std::vector<float> b, w, g, d;
    for (int y = 0; y < N; ++y) {
        broad.row(y, b);
        warm.row(y, w);
        grain.row(y, g);
        dark.row(y, d);
        for (int x = 0; x < N; ++x) {
            const size_t i = static_cast<size_t>(x);
            Rgb c = mix(kSandLight, kSandMid, smoothstep(0.25f, 0.75f, b[i]));
            c = mix(c, kSandWarm, 0.55f * smoothstep(0.45f, 0.8f, w[i]));
            // The narrow band from 0.63 to 0.70 gives the dark patches fairly distinct borders,
            // unlike the wide ramps used for the sand.
            const float patch = smoothstep(0.63f, 0.70f, d[i]);
            c = mix(c, kDarkGround, 0.6f * patch);
            // Grain is centred on zero, so it does not shift the overall brightness range: at most
            // 4.5 either way on plain sand and 8.5 on a full dark patch.
            const float shade = (g[i] - 0.5f) * (9.0f + 8.0f * patch);
            pic.set(x, y, {c.r + shade, c.g + shade, c.b + shade});
        }
    }
}

void paintTrodden(Picture& pic) {
    const int r = 190;
    for (int y = static_cast<int>(kSettlement.y) - r; y <= static_cast<int>(kSettlement.y) + r; ++y)
        for (int x = static_cast<int>(kSettlement.x) - r; x <= static_cast<int>(kSettlement.x) + r; ++x) {
            // Makes an ellipse that fades out 190 pixels from the centre sideways and 152 up and
            // down; the tint is at its full 45% out to 0.35 of that.
            const double dx = (x - kSettlement.x) / 1.25, dy = y - kSettlement.y;
            const float d = static_cast<float>(std::hypot(dx, dy)) / static_cast<float>(r) * 1.25f;
            pic.blend(x, y, kTrodden, 0.45f * (1.0f - smoothstep(0.35f, 1.0f, d)));
        }
}

void paintWadis(Picture& pic, const EdgeField& wadi) {
    for (int y = 0; y < N; ++y)
        for (int x = 0; x < N; ++x) {
            const float e = wadi.at(x, y);
            // Only a shortcut: the bank tint has already reached zero at 2.5 and the bed at 0.5.
            if (e > 3.0f) continue;
            // The bank is strongest just outside the edge, at 0.6. The bed is blended after it and
            // covers its inner side, going from nothing at 0.5 to full strength at -0.5.
            pic.blend(x, y, kWadiBank, 0.55f * clamp01(1.0f - std::abs(e - 0.6f) / 1.9f));
            pic.blend(x, y, kWadiBed, 0.85f * clamp01(0.5f - e));
        }
}

void paintTracks(Picture& pic, const EdgeField& track) {
    for (int y = 0; y < N; ++y)
        for (int x = 0; x < N; ++x) {
            const float e = track.at(x, y);
            // Blended over the watercourses, so a track stays visible where it crosses one.
            if (e < 1.0f) pic.blend(x, y, kTrack, 0.85f * clamp01(0.5f - e));
        }
}

bool openGround(const EdgeField& wadi, const EdgeField& track, double x, double y) {
    const int ix = static_cast<int>(x), iy = static_cast<int>(y);
    // The inside test is needed because the fields report kFar beyond the picture. Both limits lie
    // past 0.5, where the painted bed and track end; only the dot's centre is tested.
    return Picture::inside(ix, iy) && wadi.at(ix, iy) > 0.8f && track.at(ix, iy) > 1.5f;
}

void scrubDot(Picture& pic, Rng& rng, double x, double y, double r) {
    const Rgb c = kScrub[rng.next() % 3];
    // The shadow goes first, shifted down and right, so that the bush covers all but its rim.
    pic.dot(x + 0.7, y + 0.7, r, kShadow, 0.25f);
    pic.dot(x, y, r, c, static_cast<float>(rng.range(0.6, 0.9)));
}

void paintScrub(Picture& pic, const EdgeField& wadi, const EdgeField& track, const std::vector<std::vector<Pt>>& wadiPaths,
                Rng& rng) {
    const Fractal density({{250, 0.6f}, {120, 0.4f}}, 501);
    // Patches: small clumps where the ground is a little moister.
    for (int k = 0; k < 900; ++k) {
        const double cx = rng.range(0, N), cy = rng.range(0, N);
        const float dens = density.at(static_cast<int>(cx), static_cast<int>(cy));
        // No clump is kept where density is 0.35 or less, and every one from 0.7 up.
        if (rng.uniform() > smoothstep(0.35f, 0.7f, dens)) continue;
        // Gives 5 to 26 bushes. Since gauss stays within 3 either way, the widest spread of 16
        // throws a bush at most 48 pixels off on each axis.
        const int count = 5 + static_cast<int>(rng.next() % 22);
        const double spread = rng.range(4, 16);
        for (int i = 0; i < count; ++i) {
            const double x = cx + rng.gauss() * spread, y = cy + rng.gauss() * spread;
            if (openGround(wadi, track, x, y)) scrubDot(pic, rng, x, y, rng.range(0.7, 2.0));
        }
    }
    // Single bushes all over, thinner on the open plain.
    for (int k = 0; k < 16000; ++k) {
        const double x = rng.range(0, N), y = rng.range(0, N);
        const float e = wadi.at(static_cast<int>(x), static_cast<int>(y));
        const float near = 1.0f - smoothstep(4.0f, 30.0f, e);
        // The chance of keeping a bush is 0.9 within 4 pixels of a watercourse's edge and 0.2
        // where the field holds kFar.
        if (rng.uniform() > 0.2f + 0.7f * near) continue;
        if (openGround(wadi, track, x, y)) scrubDot(pic, rng, x, y, rng.range(0.6, 1.6));
    }
    // A fringe along both banks of every watercourse.
    for (const auto& path : wadiPaths)
        for (size_t i = 0; i + 1 < path.size(); ++i) {
            const Pt p = path[i], q = path[i + 1];
            const double len = std::hypot(q.x - p.x, q.y - p.y);
            // The normal below divides by the length.
            if (len <= 0.0) continue;
            const double nx = -(q.y - p.y) / len, ny = (q.x - p.x) / len;
            // Adding a random fraction before truncating keeps the average right on short
            // segments: a length of 2 gives 0.36, so one bush about a third of the time and
            // otherwise none.
            const int count = static_cast<int>(len * 0.18 + rng.uniform());
            for (int j = 0; j < count; ++j) {
                const double t = rng.uniform(), side = rng.uniform() < 0.5 ? -1.0 : 1.0;
                // Counted from the centre line, not the edge, so openGround still has to reject
                // points that land in a wide bed.
                const double off = side * rng.range(4, 12);
                const double x = p.x + (q.x - p.x) * t + nx * off, y = p.y + (q.y - p.y) * t + ny * off;
                if (openGround(wadi, track, x, y)) scrubDot(pic, rng, x, y, rng.range(0.8, 2.2));
            }
        }
}

struct Box {
    int x, y, w, h;
    bool overlaps(const Box& o, int gap) const {
        // Demands at least gap free pixels between the boxes on one axis. With x = 0, w = 5 and
        // gap 2, a box at x = 7 passes and one at x = 6 overlaps.
        return x < o.x + o.w + gap && o.x < x + w + gap && y < o.y + o.h + gap && o.y < y + h + gap;
    }
};

// Tests every second pixel, starting one outside the box. That is fine enough, as even the
// thinnest track with its margin is a band 5.6 pixels wide. The limit of 4 for watercourses is as
// far as a reach of 3 keeps the field dependable.
bool clearOf(const EdgeField& wadi, const EdgeField& track, const Box& b) {
    for (int y = b.y - 1; y <= b.y + b.h; y += 2)
        for (int x = b.x - 1; x <= b.x + b.w; x += 2)
            if (wadi.at(x, y) < 4.0f || track.at(x, y) < 2.0f) return false;
    return true;
}

// A roofed building with its shadow on the south-east side.
void building(Picture& pic, const Box& b) {
    // Drawn first; the roof then leaves only a strip one pixel wide showing on the right and at
    // the bottom.
    pic.fillRect(b.x + 1, b.y + 1, b.w, b.h, kShadow, 0.7f);
    pic.fillRect(b.x, b.y, b.w, b.h, kRoof);
}

void paintSettlement(Picture& pic, const EdgeField& wadi, const EdgeField& track, Rng& rng) {
    // Shared by both loops, so huts also keep their distance from compounds. The limits on tries
    // end the loops when free spots run out.
    std::vector<Box> placed;
    // Walled compounds around the middle of the settlement.
    for (int tries = 0; tries < 900 && placed.size() < 75; ++tries) {
        const int w = 7 + static_cast<int>(rng.next() % 10), h = 7 + static_cast<int>(rng.next() % 9);
        const Box b{static_cast<int>(kSettlement.x + rng.gauss() * 62) - w / 2,
                    static_cast<int>(kSettlement.y + rng.gauss() * 46) - h / 2, w, h};
        if (!clearOf(wadi, track, b)) continue;
        if (std::any_of(placed.begin(), placed.end(), [&](const Box& o) { return b.overlaps(o, 2); })) continue;
        placed.push_back(b);
        pic.fillRect(b.x, b.y, b.w, b.h, kYard, 0.8f);
        pic.fillRect(b.x, b.y, b.w, 1, kWall);
        pic.fillRect(b.x, b.y + b.h - 1, b.w, 1, kWall);
        pic.fillRect(b.x, b.y, 1, b.h, kWall);
        pic.fillRect(b.x + b.w - 1, b.y, 1, b.h, kWall);
        // One or two buildings against the north or west wall.
        const int bw = std::min(b.w - 3, 3 + static_cast<int>(rng.next() % 4));
        const int bh = std::min(b.h - 3, 2 + static_cast<int>(rng.next() % 3));
        building(pic, {b.x + 1, b.y + 1, bw, bh});
        // Starts below the first building and its shadow row. A height of 10 leaves at least one
        // row, since bh is at most 4: 10 - 4 - 5 = 1. The random draw comes before the height
        // test, so it is used up either way.
        if (rng.uniform() < 0.5 && b.h >= 10) building(pic, {b.x + 1, b.y + bh + 2, std::min(bw, 3), b.h - bh - 5});
        if (rng.uniform() < 0.3) pic.dot(b.x + b.w - 3.0, b.y + b.h - 3.0, 1.2, kScrub[2], 0.8f);
    }
    // Loose huts and sheds on the outskirts.
    for (int tries = 0; tries < 600 && placed.size() < 130; ++tries) {
        const int w = 2 + static_cast<int>(rng.next() % 4), h = 2 + static_cast<int>(rng.next() % 3);
        const Box b{static_cast<int>(kSettlement.x + rng.gauss() * 110), static_cast<int>(kSettlement.y + rng.gauss() * 85), w, h};
        if (!clearOf(wadi, track, b)) continue;
        if (std::any_of(placed.begin(), placed.end(), [&](const Box& o) { return b.overlaps(o, 2); })) continue;
        placed.push_back(b);
        building(pic, b);
    }
}

// The point a fraction t along a path, by point count.
Pt along(const std::vector<Pt>& path, double t) {
    // The path must not be empty and t must lie in 0 to 1. The index is cut down to a whole point:
    // 0.42 of a path of 1028 points is point 431.
    return path[static_cast<size_t>(t * static_cast<double>(path.size() - 1))];
}

}  // namespace

std::vector<std::uint8_t> generateScene() {
    // The fixed seed makes each call repeat the same draws.
    Rng rng(0x44A7C3E15B1F9D27ull);
    Picture pic;
    paintGround(pic);
    paintTrodden(pic);

    // Dry watercourses: two draining into the meeting point and the main
    // channel leaving it to the south-east, with three small side branches.
    EdgeField wadi;
    std::vector<std::vector<Pt>> wadiPaths;
    auto addWadi = [&](Pt a, Pt b, double rough, double w0, double w1) {
        wadiPaths.push_back(windingPath(a, b, rough, 0.8, 8, rng));
        wadi.addPath(wadiPaths.back(), w0, w1, 3.0);
        // Returns a copy of the path. west and channel have to outlive later calls, which may move
        // the vector's contents as it grows.
        return wadiPaths.back();
    };
    const auto west = addWadi({-20, 640}, kMeeting, 0.30, 1.6, 2.6);
    addWadi({1330, -20}, kMeeting, 0.28, 1.4, 2.4);
    const auto channel = addWadi(kMeeting, {2820, 2330}, 0.26, 3.0, 4.2);
    // Side branches end on a point of a finished path, so west and channel must be made before
    // them.
    addWadi({2150, -20}, along(channel, 0.42), 0.30, 0.9, 1.6);
    addWadi({520, 2820}, along(west, 0.55), 0.32, 0.9, 1.5);
    addWadi({1900, 2820}, along(channel, 0.25), 0.30, 0.8, 1.4);
    // Painted once all the lines are in the field, so joints are not tinted twice.
    paintWadis(pic, wadi);

    // Tracks: through the settlement and out from the meeting point.
    EdgeField track;
    auto addTrack = [&](Pt a, Pt b, double rough) { track.addPath(windingPath(a, b, rough, 0.7, 7, rng), 0.8, 0.8, 2.0); };
    // A start at -20 lies outside the picture, so the line runs off the edge instead of ending in
    // view.
    addTrack({-20, 1610}, kSettlement, 0.16);
    addTrack(kSettlement, kMeeting, 0.12);
    addTrack({880, -20}, kSettlement, 0.16);
    addTrack(kSettlement, {690, 2820}, 0.18);
    addTrack(kMeeting, {2820, 1240}, 0.16);
    addTrack(kMeeting, {1720, 2820}, 0.16);
    addTrack(kMeeting, {2380, -20}, 0.18);
    paintTracks(pic, track);

    // Scrub and settlement need both fields complete. Buildings come last and so cover any bush
    // that stands where they are placed.
    paintScrub(pic, wadi, track, wadiPaths, rng);
    paintSettlement(pic, wadi, track, rng);
    return pic.take();
}

}  // namespace dorvak::assets
