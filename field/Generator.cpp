#include "field/Generator.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>

#include "state/Convert.h"
#include "state/MapDrawing.h"

namespace dorvak {

namespace {

// A fresh uniform draw, widened so that every product with it is exact.
double draw(Random& rng) { return static_cast<double>(rng.next()); }

constexpr int kReach = 20;  // half side of the overlap square, field units
constexpr int kBlocks = 6;  // every field has six band blocks

struct BandClass {
    int16_t rad;
    int16_t size;
    int32_t increment;  // band area added to the block's running sum
};

// Scattered bands: class number 1..144 -> radius and size.
BandClass scatteredClass(int16_t c) {
    if (c < 11) return {3, 1, 0};
    if (c < 37) return {4, 2, 0};
    if (c < 87) return {6, 4, 0};
    if (c < 115) return {7, 6, 0};
    if (c < 133) return {8, 8, 0};
    if (c < 141) return {10, 12, 0};
    return {11, 16, 0};
}

// Block bands: class number 1..173; blocks 1-3 use table A, blocks 4-6 table B.
BandClass blockClass(int16_t c, bool tableB) {
    static constexpr int16_t bounds[] = {11, 37, 87, 115, 133, 144, 152, 158, 163, 167, 170, 172};
    static constexpr BandClass tableA[] = {
        {3, 1, 25},    {4, 2, 50},    {6, 4, 100},   {7, 6, 150},   {8, 8, 200},   {10, 12, 300}, {11, 16, 400},
        {13, 20, 500}, {14, 24, 600}, {15, 28, 700}, {16, 32, 800}, {17, 36, 900}, {18, 40, 1000}};
    static constexpr BandClass tableBRows[] = {
        {3, 1, 25},    {5, 2, 50},    {6, 5, 100},   {7, 6, 150},   {8, 8, 200},   {10, 12, 300}, {11, 16, 500},
        {13, 20, 500}, {14, 25, 600}, {15, 28, 700}, {16, 32, 800}, {17, 36, 900}, {18, 50, 1000}};
    std::size_t row = 0;
    while (row < std::size(bounds) && c >= bounds[row]) ++row;
    return tableB ? tableBRows[row] : tableA[row];
}

// Rows 1..n that every band list holds; never beyond a list's end.
int bandRows(const BasQor& q) { return rowsHeld(q.NumBnd, {&q.BndX, &q.BndY, &q.BndRad, &q.BndSize}); }

void clearBand(BasQor& q, std::size_t j) {
    q.BndX[j] = 0;
    q.BndY[j] = 0;
    q.BndRad[j] = 0;
    q.BndSize[j] = 0;
}

}  // namespace

void titleDefaults(BasQor& q, Random& rng) {
    rng.reseed();
    q.VisRange = 100;
    q.SearchHr = 10;
}

void startRun(BasQor& q, Random& rng, const ClusterChoice& choice) {
    rng.reseed();
    clearFlagViews(q);
    fixClusterLevel(q, rng, choice);
    drawScatteredBands(q, rng);
    thinScatteredBands(q, rng);
    layOutBlocks(q, rng);
    fillBlocks(q, rng);
    assembleBandList(q);
}

void fixClusterLevel(BasQor& q, Random& rng, const ClusterChoice& choice) {
    // The level is drawn even when the user's choice overrides it.
    q.ClustLevel = static_cast<int16_t>(std::floor(3.0 * draw(rng)) + 1);
    if (choice.boxTicked) {
        if (choice.high) q.ClustLevel = 1;
        if (choice.medium) q.ClustLevel = 2;
        if (choice.low) q.ClustLevel = 3;
    }
    switch (q.ClustLevel) {
        case 1: q.NumBndBase = 50; q.ClustFactor = 5; break;
        case 2: q.NumBndBase = 125; q.ClustFactor = 3; break;
        default: q.NumBndBase = 200; q.ClustFactor = 1; break;
    }
}

void drawScatteredBands(BasQor& q, Random& rng) {
    const double base = q.NumBndBase;
    q.NumBndScat = std::clamp<int16_t>(round16(base + base * draw(rng)), 0, kScatRows);
    for (int i = 1; i <= q.NumBndScat; ++i) {
        q.ScatX[i] = floor16(2500.0 * draw(rng));
        q.ScatY[i] = floor16(2500.0 * draw(rng));
        const BandClass cls = scatteredClass(round16(143.0 * draw(rng) + 1.0));
        q.ScatRad[i] = cls.rad;
        q.ScatSize[i] = cls.size;
    }
}

void thinScatteredBands(BasQor& q, Random& rng) {
    q.NumClustPass = static_cast<int16_t>(std::floor(q.ClustFactor * draw(rng)) + 2);
    for (int pass = 1; pass <= q.NumClustPass; ++pass) {
        for (int i = 1; i <= q.NumBndScat; ++i) {
            // Three draws for every row, removed or not; a removed row sits at
            // (0, 0), which no square reaches.
            const int east = static_cast<int>(std::floor(1500.0 * draw(rng))) + 500;
            const int south = static_cast<int>(std::floor(1500.0 * draw(rng))) + 500;
            const int half = static_cast<int>(std::floor(300.0 * draw(rng))) + 100;
            const int x = q.ScatX[i];
            const int y = q.ScatY[i];
            if (east - half <= x && x <= east + half && south - half <= y && y <= south + half) {
                q.ScatX[i] = 0;
                q.ScatY[i] = 0;
                q.ScatRad[i] = 0;
                q.ScatSize[i] = 0;
            }
        }
    }
}

void layOutBlocks(BasQor& q, Random& rng) {
    q.NumBlk = kBlocks;
    for (int k = 1; k <= kBlocks; ++k) {
        q.BlkX[k] = floor16(draw(rng) * 2000.0 + 20.0);
        q.BlkY[k] = floor16(draw(rng) * 2000.0 + 20.0);
        q.BlkW[k] = round32(draw(rng) * 300.0 + 200.0);
        q.BlkH[k] = round32(draw(rng) * 300.0 + 200.0);
        q.LocEast[k] = floor16(std::floor(draw(rng) * q.BlkW[k]) + q.BlkX[k]);
        q.LocNorth[k] = floor16(std::floor(draw(rng) * q.BlkH[k]) + q.BlkY[k]);
    }
}

void fillBlock(BasQor& q, Random& rng, int k) {
    if (k < 1 || k > kBlocks) return;
    BlockBands& blk = q.Blk[static_cast<std::size_t>(k)];
    const bool laterBlock = k >= 4;  // fresh filled size, size table B
    if (laterBlock) {
        blk.W = round32(draw(rng) * 300.0 + 200.0);
        blk.H = round32(draw(rng) * 300.0 + 200.0);
    } else {
        blk.W = q.BlkW[k];
        blk.H = q.BlkH[k];
    }
    q.BlkArea[k] = blk.W * blk.H;
    const int32_t perc = static_cast<int32_t>(std::floor(2.0 * draw(rng))) + 3;
    q.BlkBndArea[k] = round32(static_cast<double>(q.BlkArea[k] * perc) / 100.0);

    blk.NumBnd = 0;
    int32_t sum = 0;
    for (int i = 1; i <= kBlockSlots; ++i) {
        // A sum equal to the budget still admits one more band.
        if (sum > q.BlkBndArea[k]) break;
        blk.NumBnd = static_cast<int16_t>(i);
        blk.X[i] = floor16(std::floor(draw(rng) * blk.W) + q.BlkX[k]);
        blk.Y[i] = floor16(std::floor(draw(rng) * blk.H) + q.BlkY[k]);
        const BandClass cls = blockClass(round16(draw(rng) * 172.0 + 1.0), laterBlock);
        blk.Rad[i] = cls.rad;
        blk.Size[i] = cls.size;
        sum += cls.increment;
    }
}

void fillBlocks(BasQor& q, Random& rng) {
    for (int k = 1; k <= kBlocks; ++k) fillBlock(q, rng, k);
}

void assembleBandList(BasQor& q) {
    int total = q.NumBndScat;
    for (int k = 1; k <= kBlocks; ++k) total += q.Blk[static_cast<std::size_t>(k)].NumBnd;
    q.NumBnd = clamp16(total);
    const int n = q.NumBnd;

    for (List16* list : {&q.BndX, &q.BndY, &q.BndRad, &q.BndSize, &q.BndVis, &q.BndSeen, &q.BlockFound}) {
        createList(*list, n);
    }
    q.BndShiftEast = 0;
    q.BndShiftSouth = 0;

    for (int i = 1; i <= q.NumBndScat; ++i) {
        q.BndX[i] = q.ScatX[i];
        q.BndY[i] = q.ScatY[i];
        q.BndRad[i] = q.ScatRad[i];
        q.BndSize[i] = q.ScatSize[i];
    }
    int base = q.NumBndScat;
    for (int k = 1; k <= kBlocks; ++k) {
        const BlockBands& blk = q.Blk[static_cast<std::size_t>(k)];
        for (int i = 1; i <= blk.NumBnd; ++i) {
            const auto row = static_cast<std::size_t>(base + i);
            q.BndX[row] = blk.X[i];
            q.BndY[row] = blk.Y[i];
            q.BndRad[row] = blk.Rad[i];
            q.BndSize[row] = blk.Size[i];
        }
        base += blk.NumBnd;
    }

    removeOverlaps(q);

    q.SprayX = q.BndX;
    q.SprayY = q.BndY;
    q.SprayRad = q.BndRad;
    q.SpraySize = q.BndSize;

    createList(q.MapX, n);
    createList(q.MapY, n);
    createList(q.MapRad, n);
    for (int i = 1; i <= n; ++i) {
        if (q.BndRad[i] == 0) continue;
        q.MapX[i] = toMap(q.BndX[i]);
        q.MapY[i] = toMap(q.BndY[i]);
        q.MapRad[i] = toMap(q.BndRad[i]);
        if (q.MapRad[i] == 0) q.MapRad[i] = 1;
    }

    // The last qualifying row wins; with none, the old start stays.
    for (int i = 1; i <= n; ++i) {
        const int x = q.BndX[i];
        const int y = q.BndY[i];
        if (500 <= x && x <= 2000 && 500 <= y && y <= 2000) {
            q.StartEast = q.BndX[i];
            q.StartSouth = q.BndY[i];
        }
    }
}

void removeOverlapsReference(BasQor& q) {
    const int n = bandRows(q);
    for (int i = 1; i <= n; ++i) {
        if (q.BndRad[i] == 0) continue;
        for (int j = 1; j <= n; ++j) {
            if (j == i || q.BndRad[j] == 0) continue;
            const int xi = q.BndX[i], yi = q.BndY[i];
            const int xj = q.BndX[j], yj = q.BndY[j];
            if (xj - kReach <= xi && xi <= xj + kReach && yj - kReach <= yi && yi <= yj + kReach) {
                clearBand(q, static_cast<std::size_t>(j));
            }
        }
    }
}

// A row that is live at its own turn has already outlived every earlier live
// row near it (any of them would have removed it), so it removes only later
// rows. Hence a live row survives exactly when no earlier survivor lies within
// reach: one pass in row order, checking each row against the survivors so far,
// which a grid of cells wider than the reach narrows to the 3 x 3 cells around it.
void removeOverlaps(BasQor& q) {
    const int n = bandRows(q);
    int minX = 0, maxX = 0, minY = 0, maxY = 0;
    bool anyLive = false;
    for (int i = 1; i <= n; ++i) {
        if (q.BndRad[i] == 0) continue;
        const int x = q.BndX[i], y = q.BndY[i];
        if (!anyLive) {
            minX = maxX = x;
            minY = maxY = y;
            anyLive = true;
        } else {
            minX = std::min(minX, x);
            maxX = std::max(maxX, x);
            minY = std::min(minY, y);
            maxY = std::max(maxY, y);
        }
    }
    if (!anyLive) return;

    // At 21 units a cell holds at most one survivor. Wider cells keep the grid
    // small for far-flung centres; any width over the reach still confines a
    // neighbour to the adjacent cells.
    constexpr long long kMaxCells = 1 << 16;
    int cell = kReach + 1;
    while (static_cast<long long>((maxX - minX) / cell + 1) * ((maxY - minY) / cell + 1) > kMaxCells) cell *= 2;
    const int cols = (maxX - minX) / cell + 1;
    const int rows = (maxY - minY) / cell + 1;

    // Survivors by cell, as linked lists of row numbers (0 ends a list).
    std::vector<int> head(static_cast<std::size_t>(cols) * static_cast<std::size_t>(rows), 0);
    std::vector<int> next(static_cast<std::size_t>(n) + 1, 0);

    for (int i = 1; i <= n; ++i) {
        if (q.BndRad[i] == 0) continue;
        const int x = q.BndX[i], y = q.BndY[i];
        const int cx = (x - minX) / cell, cy = (y - minY) / cell;
        bool near = false;
        for (int gy = std::max(cy - 1, 0); gy <= std::min(cy + 1, rows - 1) && !near; ++gy) {
            for (int gx = std::max(cx - 1, 0); gx <= std::min(cx + 1, cols - 1) && !near; ++gx) {
                for (int j = head[static_cast<std::size_t>(gy) * cols + gx]; j != 0; j = next[j]) {
                    if (std::abs(q.BndX[j] - x) <= kReach && std::abs(q.BndY[j] - y) <= kReach) {
                        near = true;
                        break;
                    }
                }
            }
        }
        if (near) {
            clearBand(q, static_cast<std::size_t>(i));
        } else {
            int& first = head[static_cast<std::size_t>(cy) * cols + cx];
            next[static_cast<std::size_t>(i)] = first;
            first = i;
        }
    }
}

}  // namespace dorvak
