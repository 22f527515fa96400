#include "integer.h"

#include "runtime_error.h"

#include <cmath>
#include <limits>

namespace afairesi {

namespace {
// What may stand around a number: what the pupil sees as a blank, or sees nothing of, and that
// moves nothing. Blanks are the spaces of every width (category Zs) but the Ogham space mark,
// which is drawn as a stroke; the tab; the Hangul fillers, which are drawn as blanks; and the
// zero-width space, the joiners, the word joiner and the byte order mark, which draw nothing.
// Nothing else is a blank, however little it shows: a direction mark or embedding may show
// "-7" as "7-", a mark that spans the digits after it (such as U+070F) may hide them, a soft
// hyphen may be drawn as a hyphen, and a combining mark or selector changes the digit it
// follows. Such a text is not the number the pupil seems to see, so it is no number at all.
// Every blank is a single UTF-16 unit: half a surrogate pair is never one.
bool isBlank(QChar ch)
{
    switch (ch.unicode()) {
    case u'\t':
    case 0x115F: // Hangul choseong filler
    case 0x1160: // Hangul jungseong filler
    case 0x3164: // Hangul filler
    case 0xFFA0: // halfwidth Hangul filler
    case 0x200B: // zero-width space
    case 0x200C: // zero-width non-joiner
    case 0x200D: // zero-width joiner
    case 0x2060: // word joiner
    case 0xFEFF: // zero-width no-break space, the byte order mark
        return true;
    case 0x1680: // Ogham space mark
        return false;
    default:
        return ch.category() == QChar::Separator_Space;
    }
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
