#include "integer.h"

#include "runtime_error.h"

#include <cmath>
#include <limits>

namespace afairesi {

namespace {
// What may stand around a number: what looks like nothing or like a blank. Characters that
// draw nothing (format characters such as a zero-width space or a direction mark) and the
// no-break spaces come with a pasted number as easily as a blank does.
bool isBlank(char32_t ch)
{
    switch (ch) {
    case u' ':
    case u'\t':
    case 0x00A0: // no-break space
    case 0x2007: // figure space
    case 0x202F: // narrow no-break space
        return true;
    default:
        return QChar::category(ch) == QChar::Other_Format;
    }
}
// How many UTF-16 units the blank that begins at, or ends before, index takes: 0 for none.
qsizetype blankAfter(QStringView text, qsizetype index, qsizetype end)
{
    const QChar ch = text[index];
    if (ch.isHighSurrogate() && index + 1 < end && text[index + 1].isLowSurrogate())
        return isBlank(QChar::surrogateToUcs4(ch, text[index + 1])) ? 2 : 0;
    return isBlank(ch.unicode()) ? 1 : 0;
}
qsizetype blankBefore(QStringView text, qsizetype index, qsizetype begin)
{
    const QChar ch = text[index - 1];
    if (ch.isLowSurrogate() && index - 1 > begin && text[index - 2].isHighSurrogate())
        return isBlank(QChar::surrogateToUcs4(text[index - 2], ch)) ? 2 : 0;
    return isBlank(ch.unicode()) ? 1 : 0;
}
// A right-to-left override before a number shows its characters in reverse: "12" after it
// looks like "21". Such a number is not what the pupil sees.
constexpr char16_t kRightToLeftOverride = 0x202E;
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
    for (qsizetype n; begin < end && (n = blankAfter(text, begin, end)) > 0;)
        begin += n;
    for (qsizetype n; end > begin && (n = blankBefore(text, end, begin)) > 0;)
        end -= n;
    if (begin == end)
        throw RuntimeError(RuntimeError::Code::TypeMismatch, true);
    if (end - begin > 1 && text.first(begin).contains(QChar(kRightToLeftOverride)))
        throw RuntimeError(RuntimeError::Code::TypeMismatch);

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
