/*
 * Both generators scale their engine's output through one helper, so they differ only in where the
 * seed comes from.
 */
#include "state/Random.h"

#include <chrono>

namespace dorvak {

namespace {
// 24 random bits scaled into [0, 1): exact in single precision, never 1.
float unitFloat(std::mt19937& engine) { return static_cast<float>(engine() >> 8) * (1.0f / 16777216.0f); }

uint32_t clockSeed() {
    const auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    // Folds the count's high half into the low 32 bits, the only ones the cast keeps.
    return static_cast<uint32_t>(now ^ (now >> 32));
}
}  // namespace

ClockRandom::ClockRandom() : engine_(clockSeed()) {}

float ClockRandom::next() { return unitFloat(engine_); }

void ClockRandom::reseed() { engine_.seed(clockSeed()); }

float SeededRandom::next() { return unitFloat(engine_); }

}  // namespace dorvak
