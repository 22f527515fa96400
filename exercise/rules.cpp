#include "rules.h"

namespace afairesi {

namespace {
constexpr float kRandomFactor = 10.0f;

// Runs one step of judging; a run-time error it raises names where it arose.
template <typename Step> Integer at(Term term, Step step)
{
    try {
        return step();
    } catch (const RuntimeError &error) {
        throw JudgingError(error, term);
    }
}
} // namespace

Integer subtrahendFrom(float r)
{
    return roundToInteger(r * kRandomFactor);
}

Verdict judge(QStringView minuend, QStringView subtrahend, QStringView answer)
{
    const Integer b = at(Term::Subtrahend, [&] { return toInteger(subtrahend); });
    const Integer a = at(Term::Minuend, [&] { return toInteger(minuend); });
    const Integer difference = at(Term::Difference, [&] { return subtract(a, b); });
    const Integer c = at(Term::Answer, [&] { return toInteger(answer); });
    return c == difference ? Verdict::Correct : Verdict::Wrong;
}

} // namespace afairesi
