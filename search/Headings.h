#pragma once
// The compass headings of the search screen: each gives the searcher's step in
// field units, the end of the heading line drawn from the searcher's place,
// and the shift of bands and flags on the view (the opposite of the step).

#include <array>

namespace dorvak {

// The seventeen options of the search screen's compass rose, in one group.
enum class Heading : int { None = -1, Pause = 0, N, NNE, NE, ENE, E, ESE, SE, SSE, S, SSW, SW, WSW, W, WNW, NW, NNW };

struct Step {
    int east = 0;
    int south = 0;
};

struct HeadingInfo {
    Heading heading;
    const char* caption;
    Step step;
};

constexpr std::array<HeadingInfo, 16> kHeadings = {{
    {Heading::N, "N", {0, -3}},    {Heading::NNE, "NNE", {1, -3}}, {Heading::NE, "NE", {2, -2}},
    {Heading::ENE, "ENE", {3, -1}}, {Heading::E, "E", {3, 0}},     {Heading::ESE, "ESE", {3, 1}},
    {Heading::SE, "SE", {2, 2}},   {Heading::SSE, "SSE", {1, 3}}, {Heading::S, "S", {0, 3}},
    {Heading::SSW, "SSW", {-1, 3}}, {Heading::SW, "SW", {-2, 2}},  {Heading::WSW, "WSW", {-3, 1}},
    {Heading::W, "W", {-3, 0}},    {Heading::WNW, "WNW", {-3, -1}}, {Heading::NW, "NW", {-2, -2}},
    {Heading::NNW, "NNW", {-1, -3}},
}};

// The step of a heading; no step for Pause or no selection.
constexpr Step headingStep(Heading h) {
    for (const auto& info : kHeadings)
        if (info.heading == h) return info.step;
    return {};
}

constexpr bool isMoving(Heading h) { return h != Heading::Pause && h != Heading::None; }

}  // namespace dorvak
