#pragma once

// Integers, variants and tallies, and the conversions between them and text.

#include <QString>
#include <QStringView>
#include <cstdint>
#include <variant>

namespace afairesi {

// A signed 16-bit whole number: the exercise counts in these.
using Integer = std::int16_t;

// Text to Integer. A number is: optional blanks, an optional sign, one or more ASCII digits,
// optional blanks. Blanks are what is drawn as a blank or draws nothing, and moves nothing:
// spaces of every width, tabs, the Hangul fillers, the zero-width space, joiners and word
// joiner, and the byte order mark (integer.cpp lists them). Leading zeros are fine. Anything
// else (the empty text, blanks only, a blank between the digits, a decimal point, non-ASCII
// digits, a direction mark or embedding, which may show a number reversed, a mark that spans
// or hides the digits) raises a type mismatch; a number outside -32768..32767 raises an
// overflow, however many digits it has.
Integer toInteger(QStringView text);

// Integer - Integer; raises an overflow when the difference leaves the Integer range.
Integer subtract(Integer a, Integer b);

// Single-precision floating point to Integer: nearest, ties to even (2.5 gives 2, 7.5 gives 8).
// A value that is not finite raises a floating-point error, one beyond the range an overflow.
Integer roundToInteger(float value);

// A value that is empty, an Integer or a 32-bit whole number. It starts empty, and empty
// equals 0.
class Variant
{
public:
    Variant() = default;
    Variant(Integer value) : m_value(value) {}
    // A 32-bit whole number, even where its value would fit an Integer.
    static Variant fromLong(std::int32_t value)
    {
        Variant variant;
        variant.m_value = value;
        return variant;
    }

    bool isEmpty() const { return std::holds_alternative<std::monostate>(m_value); }
    bool isInteger() const { return std::holds_alternative<Integer>(m_value); }
    std::int32_t value() const; // empty gives 0

    bool operator==(Integer k) const { return value() == k; }

    // The sum with Integer 1: past 32767 it becomes a 32-bit whole number. Only past
    // 2147483647 does it raise an overflow.
    Variant plusOne() const;

    // Decimal digits, "-" before a negative, no blank.
    QString toText() const { return QString::number(value()); }

private:
    std::variant<std::monostate, Integer, std::int32_t> m_value;
};

// A counter of checks: set to Integer 0, grows by Integer 1, widens instead of failing.
using Tally = Variant;

} // namespace afairesi
