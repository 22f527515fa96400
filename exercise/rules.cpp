#include "rules.h"

#include "runtime_error.h"

namespace afairesi {

namespace {
constexpr float kRandomFactor = 10.0f;

Integer convert(QStringView text, const char *box)
{
    try {
        return toInteger(text);
    } catch (const RuntimeError &error) {
        throw error.from(QString::fromLatin1(box));
    }
}
} // namespace

Integer subtrahendFrom(float r)
{
    return roundToInteger(r * kRandomFactor);
}

Verdict judge(QStringView minuend, QStringView subtrahend, QStringView answer)
{
    const Integer b = convert(subtrahend, "b");
    const Integer a = convert(minuend, "a");
    const Integer difference = subtract(a, b);
    const Integer c = convert(answer, "c");
    return c == difference ? Verdict::Correct : Verdict::Wrong;
}

} // namespace afairesi
