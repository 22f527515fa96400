#pragma once

// Chance comes from one replaceable source, so that tests can fix the sequence.

#include <cstdint>
#include <random>

namespace afairesi {

class RandomSource
{
public:
    virtual ~RandomSource() = default;
    // Re-seeds the generator from the clock.
    virtual void Randomize() = 0;
    // The next single-precision number x, 0 <= x < 1.
    virtual float RandomNext() = 0;
};

// The program's source: a Mersenne twister seeded from the clock.
class ClockRandomSource final : public RandomSource
{
public:
    ClockRandomSource();
    void Randomize() override;
    float RandomNext() override;

private:
    std::mt19937 m_engine;
};

// 24 random bits as a float in [0, 1): exactly representable, never 1.
constexpr float unitFloatFromBits(std::uint32_t bits)
{
    return float(bits >> 8) * 0x1.0p-24f;
}
static_assert(unitFloatFromBits(0xFFFFFFFFu) < 1.0f);

} // namespace afairesi
