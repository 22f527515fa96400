/*
 * Seeds a Mersenne twister from the high-resolution clock, once at construction and again on each
 * Randomize, and turns each draw into a float in [0, 1).
 */
#include "random_source.h"

#include <chrono>

namespace afairesi {

namespace {
std::uint32_t clockSeed()
{
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    // The high half is folded into the low half so that both halves of the tick count change the
    // seed.
    return std::uint32_t(ticks) ^ std::uint32_t(std::uint64_t(ticks) >> 32);
}
} // namespace

ClockRandomSource::ClockRandomSource() : m_engine(clockSeed()) {}

void ClockRandomSource::Randomize()
{
    m_engine.seed(clockSeed());
}

float ClockRandomSource::RandomNext()
{
    return unitFloatFromBits(std::uint32_t(m_engine()));
}

} // namespace afairesi
