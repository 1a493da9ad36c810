/*
 * Turns bar positions and tick boxes into the values the search reads from BasQor. The Scrolled
 * functions store a setting in the search's own units and return the figure for the text box.
 */
#include "search/SettingsRules.h"

#include <cmath>

#include "state/Convert.h"

namespace dorvak {

int16_t radiusForBarValue(int v) {
    // The area is compared as a real number, from the largest step down.
    struct Step {
        double above;
        int16_t radius;
    };
    static constexpr Step kLadder[] = {
        {4.0, 13}, {3.0, 11}, {2.0, 10}, {1.5, 8}, {1.0, 7}, {0.5, 6}, {0.25, 4}, {0.0, 3},
    };
    // Quarters are exact in binary, and an area equal to a step falls to the one below: v = 6
    // gives 1.5, which fails 1.5, passes 1.0 and yields 7.
    const double area = v / 4.0;
    for (const Step& s : kLadder)
        if (area > s.above) return s.radius;
    return 0;
}

// Less than 10 m gives 0, for which groundRule paints nothing.
int16_t metresToUnits(int metres) { return floor16(metres / 10.0); }

const char* clusterLevelName(int16_t level) {
    const char* name = nullptr;
    if (level == 1) name = "High";
    if (level == 2) name = "Medium";
    if (level == 3) name = "Low";
    return name;
}

double flyHrScrolled(BasQor& q, int v) {
    q.SearchHr = v;
    return v;
}

double perVisScrolled(BasQor& q, int v) {
    // Stored in steps, not per cent: 7 is shown as 35.
    q.PerVis = clamp16(v);
    return 5.0 * v;
}

double sizeVisScrolled(BasQor& q, int v) {
    q.RadVis = radiusForBarValue(v);
    return v / 4.0;
}

double visAirScrolled(BasQor& q, int v) {
    q.VisRange = clamp16(25LL * v);
    return v / 4.0;
}

double rangeScrolled(BasQor& q, int v) {
    q.VisRange = metresToUnits(v);
    return v;
}

double timeScrolled(BasQor& q, int v) {
    q.SearchHr = v;
    return v;
}

void storeContinueSettings(BasQor& q, bool showTicked, bool coordTicked, bool flyCoordTicked) {
    q.RetainBnd = showTicked ? 1 : 0;
    q.ShowCoord = (coordTicked || flyCoordTicked) ? 1 : 0;
}

}  // namespace dorvak
