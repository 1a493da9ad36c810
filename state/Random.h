#pragma once
// The uniform random source: each draw is a single-precision value in [0, 1).

#include <cstdint>
#include <initializer_list>
#include <random>
#include <stdexcept>
#include <vector>

namespace dorvak {

class Random {
public:
    virtual ~Random() = default;
    virtual float next() = 0;
    virtual void reseed() = 0;  // from the clock
};

// The program's generator, seeded from the clock.
class ClockRandom final : public Random {
public:
    ClockRandom();
    float next() override;
    void reseed() override;

private:
    std::mt19937 engine_;
};

// A scripted source for tests: returns the given values in order and throws
// once it runs dry, so a test states exactly which draws it expects.
class ScriptedRandom final : public Random {
public:
    ScriptedRandom() = default;
    ScriptedRandom(std::initializer_list<float> values) : values_(values) {}
    explicit ScriptedRandom(std::vector<float> values) : values_(std::move(values)) {}

    void push(float v) { values_.push_back(v); }
    void push(std::initializer_list<float> vs) { values_.insert(values_.end(), vs); }
    // Repeats v n times (a value that a test does not care about).
    void pushRepeat(float v, size_t n) { values_.insert(values_.end(), n, v); }

    float next() override {
        if (pos_ >= values_.size()) throw std::runtime_error("ScriptedRandom ran dry");
        return values_[pos_++];
    }
    void reseed() override { ++reseeds_; }

    size_t used() const { return pos_; }
    size_t remaining() const { return values_.size() - pos_; }
    int reseeds() const { return reseeds_; }

private:
    std::vector<float> values_;
    size_t pos_ = 0;
    int reseeds_ = 0;
};

// A seeded source for tests and benchmarks that need many draws.
class SeededRandom final : public Random {
public:
    explicit SeededRandom(uint32_t seed) : engine_(seed) {}
    float next() override;
    void reseed() override {}

private:
    std::mt19937 engine_;
};

}  // namespace dorvak
