#include "integer.h"

#include "runtime_error.h"

#include <cmath>
#include <limits>

namespace afairesi {

namespace {
bool isBlank(QChar ch)
{
    return ch == u' ' || ch == u'\t';
}
bool isAsciiDigit(QChar ch)
{
    return ch >= u'0' && ch <= u'9';
}
constexpr std::int32_t kIntegerMin = std::numeric_limits<Integer>::min();
constexpr std::int32_t kIntegerMax = std::numeric_limits<Integer>::max();
} // namespace

Integer toInteger(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isBlank(text[begin]))
        ++begin;
    while (end > begin && isBlank(text[end - 1]))
        --end;
    if (begin == end)
        throw RuntimeError(RuntimeError::Code::TypeMismatch, true);

    bool negative = false;
    if (text[begin] == u'+' || text[begin] == u'-') {
        negative = text[begin] == u'-';
        ++begin;
    }
    if (begin == end)
        throw RuntimeError(RuntimeError::Code::TypeMismatch);

    // Accumulate with a cap just past the range, so that any number of digits is safe.
    std::int32_t magnitude = 0;
    for (qsizetype i = begin; i < end; ++i) {
        if (!isAsciiDigit(text[i]))
            throw RuntimeError(RuntimeError::Code::TypeMismatch);
        if (magnitude <= kIntegerMax + 1)
            magnitude = magnitude * 10 + (text[i].unicode() - u'0');
    }
    const std::int32_t value = negative ? -magnitude : magnitude;
    if (value < kIntegerMin || value > kIntegerMax)
        throw RuntimeError(RuntimeError::Code::Overflow);
    return Integer(value);
}

Integer subtract(Integer a, Integer b)
{
    const std::int32_t difference = std::int32_t(a) - std::int32_t(b);
    if (difference < kIntegerMin || difference > kIntegerMax)
        throw RuntimeError(RuntimeError::Code::Overflow);
    return Integer(difference);
}

Integer roundToInteger(float value)
{
    if (!std::isfinite(value))
        throw RuntimeError(RuntimeError::Code::FloatingPoint);
    const float below = std::floor(value);
    const float fraction = value - below;
    float rounded = below;
    if (fraction > 0.5f || (fraction == 0.5f && std::fmod(below, 2.0f) != 0.0f))
        rounded = below + 1.0f;
    if (rounded < float(kIntegerMin) || rounded > float(kIntegerMax))
        throw RuntimeError(RuntimeError::Code::Overflow);
    return Integer(rounded);
}

std::int32_t Variant::value() const
{
    if (const auto *integer = std::get_if<Integer>(&m_value))
        return *integer;
    if (const auto *wide = std::get_if<std::int32_t>(&m_value))
        return *wide;
    return 0;
}

Variant Variant::plusOne() const
{
    const std::int32_t current = value();
    if (current == std::numeric_limits<std::int32_t>::max())
        throw RuntimeError(RuntimeError::Code::Overflow);
    const std::int32_t next = current + 1;
    if (isEmpty() || isInteger()) {
        if (next <= kIntegerMax)
            return Variant(Integer(next));
    }
    return fromLong(next);
}

} // namespace afairesi
