#include "results/TargetRules.h"

#include <algorithm>
#include <cmath>

#include "state/Convert.h"

namespace dorvak {

namespace {

constexpr int kViewCentre = 270;  // the target's centre on the view, px

// Where a field position stands on the view of the target centred at field position c.
int onView(int v, int c) { return v - c + kViewCentre; }

// Rows 1..NumBnd of the spray copy, never past the rows it holds.
std::size_t sprayRows(const BasQor& q) {
    return static_cast<std::size_t>(rowsHeld(q.NumBnd, {&q.SprayX, &q.SprayY, &q.SprayRad, &q.SpraySize}));
}

// A row of the spray copy still holds a band: empty rows have radius 0, and a
// sprayed row keeps its radius but loses its size (live sizes are 1..50).
bool isBand(const BasQor& q, std::size_t i) { return q.SprayRad[i] != 0 && q.SpraySize[i] > 0; }

// Square of a whole-pixel difference, worked out wide.
long long sq(long long d) { return d * d; }

// One triangle value in px² turned into hectares: floor first, then the size.
int32_t hectares(double t) {
    const long long ha = static_cast<long long>(std::floor(t / 100.0));
    return clamp32(ha < 0 ? -ha : ha);
}

}  // namespace

int32_t targetArea(const std::array<int32_t, 4>& x, const std::array<int32_t, 4>& y) {
    const long long x1 = x[0], x2 = x[1], x3 = x[2], x4 = x[3];
    const long long y1 = y[0], y2 = y[1], y3 = y[2], y4 = y[3];
    double t1 = 0;
    double t2 = 0;
    if (x1 == x3) {
        t1 = static_cast<double>(y3 - y1) * static_cast<double>(x2 - x1) / 2;
        t2 = static_cast<double>(y3 - y1) * static_cast<double>(x4 - x1) / 2;
    } else if (y1 == y3) {
        t1 = static_cast<double>(y2 - y1) * static_cast<double>(x3 - x1) / 2;
        t2 = static_cast<double>(y4 - y1) * static_cast<double>(x3 - x1) / 2;
    } else {
        // Slopes are held in single precision; the diagonal, the feet and the
        // heights are rounded to whole pixels as soon as they are worked out.
        const float s = static_cast<float>(static_cast<double>(y1 - y3) / static_cast<double>(x1 - x3));
        const float p = static_cast<float>(-1.0 / static_cast<double>(s));
        const long long d = round32(std::sqrt(static_cast<double>(sq(y1 - y3) + sq(x1 - x3))));
        const auto triangle = [&](long long xc, long long yc) {
            const double sd = s;
            const double pd = p;
            const long long fx = round32((sd * static_cast<double>(x1) + static_cast<double>(yc - y1) -
                                          pd * static_cast<double>(xc)) / (sd - pd));
            const long long fy = round32(sd * static_cast<double>(fx - x1) + static_cast<double>(y1));
            const long long h = round32(std::sqrt(static_cast<double>(sq(yc - fy) + sq(xc - fx))));
            return static_cast<double>(h) * static_cast<double>(d) / 2;
        };
        t1 = triangle(x2, y2);
        t2 = triangle(x4, y4);
    }
    return clamp32(static_cast<long long>(hectares(t1)) + hectares(t2));
}

TargetView showNextTarget(BasQor& q, Surface& s) {
    // The target list has 20 rows: past the last one a press changes nothing.
    if (q.TargNo < 0 || q.TargNo >= kTargetRows) return {false, q.TargNo, 0};

    s.cls();
    q.TotSpray = 0;
    q.TargNo = static_cast<int16_t>(q.TargNo + 1);
    const auto t = static_cast<std::size_t>(q.TargNo);
    const int cx = q.TargX[t];
    const int cy = q.TargY[t];

    const std::size_t rows = sprayRows(q);
    for (std::size_t i = 1; i <= rows; ++i) {
        if (!isBand(q, i)) continue;
        s.styleFilled(Black, Black);
        s.circle(onView(q.SprayX[i], cx), onView(q.SprayY[i], cy), q.SprayRad[i]);
    }

    std::array<int32_t, 4> x{}, y{};
    for (std::size_t k = 0; k < 4; ++k) {
        x[k] = onView(q.FlagX[k + 1][t], cx);
        y[k] = onView(q.FlagY[k + 1][t], cy);
    }
    s.style(LightCyan, 1);
    for (std::size_t k = 0; k < 4; ++k) {
        const std::size_t n = (k + 1) % 4;
        s.line(x[k], y[k], x[n], y[n]);
    }

    const int32_t area = targetArea(x, y);
    q.TargArea[t] = area;
    q.ATreat = clamp32(static_cast<long long>(q.ATreat) + area);

    // The spraying draws with what the press leaves: solid fill, light cyan rim.
    s.fillSolid = true;
    return {true, q.TargNo, area};
}

SprayResult spray(BasQor& q, Surface& s, float X, float Y) {
    SprayResult r{0, 0, q.TotSpray, std::nullopt};
    // Spraying needs a target on show.
    if (q.TargNo < 1 || q.TargNo > kTargetRows) return r;

    const auto t = static_cast<std::size_t>(q.TargNo);
    const int cx = q.TargX[t];
    const int cy = q.TargY[t];
    const int32_t area = q.TargArea[t];

    const std::size_t rows = sprayRows(q);
    for (std::size_t i = 1; i <= rows; ++i) {
        if (!isBand(q, i)) continue;
        const int px = onView(q.SprayX[i], cx);
        const int py = onView(q.SprayY[i], cy);
        // The hit square is tested against the band's centre, not its disc.
        if (!(static_cast<float>(px - 3) <= X && X <= static_cast<float>(px + 3) &&
              static_cast<float>(py - 3) <= Y && Y <= static_cast<float>(py + 3)))
            continue;

        const int16_t size = q.SpraySize[i];
        q.TotSpray += size;
        q.ABndTreat = clamp16(static_cast<long long>(q.ABndTreat) + size);
        q.NumBndTreat = clamp16(static_cast<long long>(q.NumBndTreat) + 1);
        ++r.hits;
        r.lastSize = size;
        r.perc = area != 0 ? std::optional<double>(std::floor(q.TotSpray * 250 / area) / 10) : std::nullopt;

        q.SpraySize[i] = 0;
        q.SprayX[i] = 0;
        q.SprayY[i] = 0;

        s.fillSolid = true;
        s.fillColour = LightRed;
        s.circle(px, py, q.SprayRad[i]);
    }
    r.totSpray = q.TotSpray;
    return r;
}

Figures resultFigures(const BasQor& q) {
    Figures f{};

    // The field: bands that still have a radius.
    int noBnd = 0;
    double sumRad2 = 0;
    const int rows = rowsHeld(q.NumBnd, {&q.BndRad});
    for (int i = 1; i <= rows; ++i) {
        const int r = q.BndRad[static_cast<std::size_t>(i)];
        if (r == 0) continue;
        ++noBnd;
        sumRad2 += static_cast<double>(r) * r;
    }
    const double bndHa = sumRad2 * 3.142 / 100;
    f.noBnd = noBnd;
    f.newBandPC = std::floor(bndHa / 625 * 100) / 100;
    f.areaBnd = std::floor(bndHa);
    if (noBnd != 0) f.meanBnd = std::floor(bndHa * 100 / noBnd) / 100;

    // The treatment, in sq km and ha; the run totals keep their own units.
    const int32_t aTreatKm = round32(q.ATreat / 100.0);
    const int32_t aBndHa = round32(q.ABndTreat / 4.0);
    f.aTreat = aTreatKm;
    f.areaBndTreat = aBndHa;
    f.numBndTreat = q.NumBndTreat;
    if (q.NumBndTreat == 0) return f;

    if (aTreatKm != 0) f.meanPerc = std::floor(static_cast<double>(aBndHa) * 10 / aTreatKm) / 10;
    f.percAT = std::floor(static_cast<double>(aTreatKm) * 1000 / 625) / 10;
    if (bndHa != 0) f.percTreat = std::floor(static_cast<double>(aBndHa) * 100 / bndHa);
    return f;
}

}  // namespace dorvak
