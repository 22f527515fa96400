// The run-time layer: text to Integer and back, rounding, the widening tally, the random
// source, the designer's units and the font stand-ins.

#include "contrast.h"
#include "integer.h"
#include "random_source.h"
#include "reference.h"
#include "runtime_error.h"

#include <QRegularExpression>
#include <QtTest>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;

using afairesi::Integer;
using afairesi::RuntimeError;
using Code = afairesi::RuntimeError::Code;

// Registers Code with Qt's meta-type system, so that QTest data columns (addColumn<Code>) and
// QFETCH can carry it.
Q_DECLARE_METATYPE(afairesi::RuntimeError::Code)

// What a tally starts as: empty, an Integer, or a 32-bit number.
enum class Start { Empty, Integer, Long };
// Registered for the same reason: plusOne_data's "kind" column holds a Start.
Q_DECLARE_METATYPE(Start)

namespace {
// Names a Code for the reference comparison's failure message, where a bare number would say
// little.
const char *codeName(Code code)
{
    switch (code) {
    case Code::TypeMismatch:
        return "TypeMismatch";
    case Code::Overflow:
        return "Overflow";
    case Code::FloatingPoint:
        return "FloatingPoint";
    case Code::TextTooLong:
        return "TextTooLong";
    case Code::Fault:
        return "Fault";
    }
    // Reached only by a Code value that none of the five cases names.
    return "?";
}
} // namespace

namespace {

// The RuntimeError that f raises, or nothing when it returns normally.
template <typename F> std::optional<RuntimeError> errorOf(F &&f)
{
    // Only RuntimeError is caught here; any other exception leaves errorOf and reaches the caller
    // unchanged.
    try {
        f();
    } catch (const RuntimeError &error) {
        // A copy of the caught error; callers test the optional with QVERIFY2(error, ...) before
        // reading code() or emptyText().
        return error;
    }
    return std::nullopt;
}

// A text with every character outside printable ASCII spelled out, for failure messages.
QString escaped(const QString &text)
{
    QString out;
    for (const QChar ch : text) {
        if (ch.unicode() >= 0x20 && ch.unicode() < 0x7F)
            out += ch;
        else
            out += u"\\u%1"_s.arg(int(ch.unicode()), 4, 16, QLatin1Char('0'));
    }
    // The length counted is that of the escaped text. A text of 1000 zeros then "12345" shows as
    // 40 zeros, "...(1005 in all)...", then its last 20 characters.
    if (out.size() > 80)
        out = out.left(40) + u"...(%1 in all)..."_s.arg(out.size()) + out.right(20);
    return out;
}

// Texts near and far from numbers: digit strings of many lengths and values (the range's edges
// often), signs, blanks, and characters that look like digits, signs or blanks but are not.
// The text is built in place and stays valid until the next call.
class TextGenerator
{
public:
    // The fixed seed makes every run generate the same texts, so a failure repeats. The longest
    // text is about 1013 code units (three blanks, two signs, a blank, 1000 digits, three blanks,
    // then the junk and the blank added at the end), so the 1100 reserved are enough.
    explicit TextGenerator(std::uint32_t seed) : m_rng(seed) { m_text.reserve(1100); }

    // resize(0) empties the text but keeps its buffer. This is why the returned reference is good
    // only until the next call: a caller that keeps the text must copy it.
    const QString &next()
    {
        m_text.resize(0);
        appendBlanks();
        // Percent 0-19 gives a minus, 20-34 a plus, 35-37 two signs of which the second is always
        // a minus, and 38-99 no sign.
        const int sign = percent();
        if (sign < 20)
            m_text += u'-';
        else if (sign < 35)
            m_text += u'+';
        else if (sign < 38) {
            m_text += between(0, 1) ? u'+' : u'-';
            m_text += u'-';
        }
        // In 3 % of texts a blank follows the sign, which the rejects table treats as a mismatch
        // ("- 5"). With no sign it is just a leading blank.
        if (percent() < 3)
            m_text += u' ';
        appendDigits();
        appendBlanks();

        // In 20 % of texts one junk entry is inserted anywhere, both ends included. A junk pair
        // adds two code units.
        if (percent() < 20)
            m_text.insert(between(0, int(m_text.size())), junk());
        // The emptiness guard is needed: the digits may be none and the sign and blanks absent,
        // and between(0, -1) would give uniform_int_distribution a range with its low end above
        // its high end.
        if (percent() < 5 && !m_text.isEmpty())
            m_text.replace(between(0, int(m_text.size()) - 1), 1, junk());
        // A rare blank or tab put anywhere, often between digits, which must then be a mismatch
        // and not a blank to skip.
        if (percent() < 2)
            m_text.insert(between(0, int(m_text.size())), QChar(between(0, 1) ? u' ' : u'\t'));
        return m_text;
    }

private:
    // Both ends are included, as with uniform_int_distribution: between(0, 1) is a coin toss, and
    // percent() gives 0 to 99.
    int between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_rng); }
    int percent() { return between(0, 99); }

    // In 30 % of calls, one to three blanks, each a space or a tab.
    void appendBlanks()
    {
        if (percent() < 30) {
            for (int n = between(1, 3); n > 0; --n)
                m_text += between(0, 1) ? u' ' : u'\t';
        }
    }

    void appendRandomDigits(int length)
    {
        for (int i = 0; i < length; ++i)
            m_text += QChar(u'0' + between(0, 9));
    }

    void appendZeros(int count)
    {
        for (int i = 0; i < count; ++i)
            m_text += u'0';
    }

    // std::to_chars writes the decimal digits with no terminator; the end pointer bounds the
    // Latin-1 view. Sixteen characters hold any int, and the values passed here are at most 99999.
    void appendNumber(int value)
    {
        char buffer[16];
        const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
        m_text += QLatin1String(buffer, end);
    }

    // The shares: 35 % give 0-12 random digits (none leaves only signs and blanks); 25 % give
    // 0-99999; 25 % give 32758-32778, which lies around the largest value 32767 and, after a
    // minus, around the smallest -32768; 7 % give zeros then 0-40000; 7 % give an edge with more
    // digits, e.g. 32767 then "5" makes 327675, an overflow; 1 % give a thousand digits.
    void appendDigits()
    {
        const int mode = percent();
        if (mode < 35) {
            appendRandomDigits(between(0, 12));
        } else if (mode < 60) {
            appendNumber(between(0, 99999));
        } else if (mode < 85) {
            appendNumber(between(32758, 32778));
        } else if (mode < 92) {
            appendZeros(between(1, 8));
            appendNumber(between(0, 40000));
        } else if (mode < 99) {
            // An edge of the range with more digits after it.
            appendNumber(between(32758, 32778));
            // One to three more digits multiply the edge value by 10 to 1000, so these texts
            // overflow unless a sign or junk makes them mismatch first.
            appendRandomDigits(between(1, 3));
        } else if (between(0, 1)) {
            // A thousand digits: leading zeros before a five-digit number ...
            appendZeros(995);
            // 995 zeros and a five-digit number make exactly 1000 digits. The value may lie on
            // either side of 32767, so the length of the text alone must not decide overflow.
            appendNumber(between(10000, 40000));
        } else {
            // ... or all at random.
            appendRandomDigits(1000);
        }
    }

    // The returned reference points into a function-local static vector, built on the first call
    // and never changed, so it stays valid. next() copies the entry into the text at once.
    const QString &junk()
    {
        static const std::vector<QString> characters{
            u"."_s,
            u","_s,
            u"e"_s,
            u"x"_s,
            u"/"_s, // just below '0'
            u":"_s, // just above '9'
            u"+"_s,
            u"-"_s,
            u"\n"_s,
            u"\r"_s,
            u"\v"_s,
            u"\f"_s,
            QString(QChar(u'\0')),
            u"\u00A0"_s,                      // no-break space
            u"\u200B"_s,                      // zero-width space
            u"\u202E"_s,                      // right-to-left override
            u"\U000E0001"_s,                  // language tag, a format character in a pair
            u"\u2003"_s,                      // em space
            u"\u3000"_s,                      // ideographic space
            u"\u3164"_s,                      // Hangul filler
            u"\u200D"_s,                      // zero-width joiner
            u"\u200F"_s,                      // right-to-left mark
            u"\u202B"_s,                      // right-to-left embedding
            u"\u070F"_s,                      // Syriac abbreviation mark
            u"\u00AD"_s,                      // soft hyphen
            u"\u1680"_s,                      // Ogham space mark
            u"\U000110BD"_s,                  // Kaithi number sign, in a pair
            u"\u2212"_s,                      // minus sign
            u"\u0663"_s,                      // Arabic-Indic three
            u"\u06F7"_s,                      // Eastern Arabic-Indic seven
            u"\u0966"_s,                      // Devanagari zero
            u"\uFF13"_s,                      // full-width three
            u"\u0130"_s,                      // its low byte is '0'
            u"\u0139"_s,                      // its low byte is '9'
            u"\u0391"_s,                      // Greek capital alpha
            u"\u03C9"_s,                      // Greek small omega
            u"\U0001D7D5"_s,                  // mathematical bold seven, a surrogate pair
            QString(QChar(char16_t(0xD835))), // a lone high surrogate
        };
        // Each entry is equally likely, and each is one code unit or one surrogate pair.
        return characters[std::size_t(between(0, int(characters.size()) - 1))];
    }

    // The only source of chance. Each text depends on the exact sequence of between() calls in
    // next(), so reordering or adding calls changes every generated text, and with it the counts
    // checked at the end of the agreement test.
    std::mt19937 m_rng;
    QString m_text;
};

} // namespace

// QtTest runs each slot X_data first and then X once for each row it added. initTestCase is
// absent: the core layer needs no application setup.
class tst_Core : public QObject
{
    Q_OBJECT

private Q_SLOTS:

    void toIntegerAccepts_data();
    void toIntegerAccepts();
    void toIntegerRejects_data();
    void toIntegerRejects();
    void toIntegerAgreesWithReference();
    void everyIntegerSurvivesTextAndBack();
    void variantToText_data();
    void variantToText();

    void subtract_data();
    void subtract();

    void roundToIntegerRounds_data();
    void roundToIntegerRounds();
    void roundToIntegerFails_data();
    void roundToIntegerFails();

    void emptyVariantIsZero();
    void plusOne_data();
    void plusOne();

    void unitFloatFromBits_data();
    void unitFloatFromBits();
    void clockRandomSourceStaysInUnitInterval();

    void contrastRatioIsWcags_data();
    void contrastRatioIsWcags();
    void moreContrastKeepsHuesAndChangesLittle_data();
    void moreContrastKeepsHuesAndChangesLittle();
};

// ---- Text to Integer ----------------------------------------------------------------------

void tst_Core::toIntegerAccepts_data()
{
    // Each row gives a text and the value toInteger must return for it.
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("expected");

    QTest::newRow("digit") << u"7"_s << 7;
    QTest::newRow("zero") << u"0"_s << 0;
    QTest::newRow("two digits") << u"10"_s << 10;
    QTest::newRow("plus") << u"+7"_s << 7;
    QTest::newRow("minus") << u"-7"_s << -7;
    QTest::newRow("minus zero") << u"-0"_s << 0;
    QTest::newRow("plus zero") << u"+0"_s << 0;
    QTest::newRow("leading zero") << u"07"_s << 7;
    QTest::newRow("negative leading zeros") << u"-0010"_s << -10;
    QTest::newRow("blank before") << u" 7"_s << 7;
    QTest::newRow("blank after") << u"7 "_s << 7;
    QTest::newRow("tabs and blanks") << u"\t 7 \t"_s << 7;
    QTest::newRow("blanks around a sign") << u"  -12\t"_s << -12;
    // What draws nothing, and the no-break spaces, are blanks too.
    QTest::newRow("no-break space") << u"\u00A07"_s << 7;
    QTest::newRow("figure and narrow no-break spaces") << u"\u20077\u202F"_s << 7;
    QTest::newRow("zero-width space") << u"7\u200B"_s << 7;
    QTest::newRow("word joiner, byte order mark") << u"\u2060\uFEFF7"_s << 7;
    // Every space is a blank, whatever its width, and so is what draws as one.
    QTest::newRow("em spaces") << u"\u20037\u2003"_s << 7;
    QTest::newRow("ideographic spaces") << u"\u3000-7\u3000"_s << -7;
    QTest::newRow("en quad, thin and hair spaces") << u"\u2000\u2009+7\u200A"_s << 7;
    QTest::newRow("medium mathematical space") << u"12\u205F"_s << 12;
    QTest::newRow("Hangul filler") << u"\u31647\u3164"_s << 7;
    QTest::newRow("Hangul choseong and jungseong fillers") << u"\u115F\u116010"_s << 10;
    QTest::newRow("halfwidth Hangul filler") << u"7\uFFA0"_s << 7;
    // Blanks of every kind may stand on both sides of the number, but none may stand between the
    // sign and the digits.
    QTest::newRow("every kind of blank")
        << u"\t \u00A0\u2003\u3000\u3164\u200B\u200C\u200D\u2060\uFEFF-07\u2007\u202F\uFFA0"_s
        << -7;
    // The accepted range is -32768 to 32767; these rows sit on its two ends.
    QTest::newRow("largest") << u"32767"_s << 32767;
    QTest::newRow("largest with plus") << u"+32767"_s << 32767;
    QTest::newRow("smallest") << u"-32768"_s << -32768;
    QTest::newRow("smallest, zeros and blanks") << u" -000032768 "_s << -32768;
    // 1000 characters whose value is 7: leading zeros count for nothing, however many there are.
    QTest::newRow("thousand digits, mostly zeros") << QString(QString(999, u'0') + u'7') << 7;
    // A minus before zeros alone reads as 0, not as an overflow.
    QTest::newRow("thousand zeros, minus") << QString(u'-' + QString(1000, u'0')) << 0;
    QTest::newRow("largest after many zeros") << QString(QString(200, u'0') + u"32767"_s) << 32767;
}

void tst_Core::toIntegerAccepts()
{
    QFETCH(QString, text);
    QFETCH(int, expected);
    // Converted to int so that both sides of QCOMPARE have the same type.
    QCOMPARE(int(afairesi::toInteger(text)), expected);
}

void tst_Core::toIntegerRejects_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Code>("code");
    // emptyText marks an error raised because the text holds nothing but blanks. Only the first
    // five rows set it.
    QTest::addColumn<bool>("emptyText");

    // The helpers add a row with emptyText false, so only the rows written out in full can set it.
    const auto mismatch = [](const char *name, const QString &text) {
        QTest::newRow(name) << text << Code::TypeMismatch << false;
    };
    const auto overflow = [](const char *name, const QString &text) {
        QTest::newRow(name) << text << Code::Overflow << false;
    };

    // Empty and blank-only texts are mismatches with emptyText true, and the invisible and wide
    // blanks that are accepted around a number count as nothing here too.
    QTest::newRow("empty") << QString() << Code::TypeMismatch << true;
    QTest::newRow("one blank") << u" "_s << Code::TypeMismatch << true;
    QTest::newRow("tabs and blanks") << u"\t \t"_s << Code::TypeMismatch << true;
    QTest::newRow("invisible characters only")
        << u"\u200B\u00A0\uFEFF"_s << Code::TypeMismatch << true;
    QTest::newRow("wide spaces and fillers only")
        << u"\u3000\u2003\u3164"_s << Code::TypeMismatch << true;

    mismatch("lone plus", u"+"_s);
    mismatch("lone minus", u"-"_s);
    mismatch("lone minus in blanks", u" - "_s);
    mismatch("blank after sign", u"- 5"_s);
    mismatch("two signs", u"+-5"_s);
    mismatch("double minus", u"--5"_s);
    mismatch("trailing sign", u"5-"_s);
    mismatch("blank between digits", u"1 0"_s);
    mismatch("decimal", u"7.5"_s);
    mismatch("trailing point", u"7."_s);
    mismatch("leading point", u".5"_s);
    mismatch("exponent", u"1e3"_s);
    mismatch("hexadecimal", u"0x10"_s);
    mismatch("thousands comma", u"1,000"_s);
    mismatch("letters", u"abc"_s);
    mismatch("digit then letter", u"7a"_s);
    mismatch("slash, below '0'", u"/"_s);
    mismatch("colon, above '9'", u":"_s);
    mismatch("newline after", u"7\n"_s);
    mismatch("carriage return before", u"\r7"_s);
    mismatch("no-break space between digits", u"1\u00A00"_s);
    mismatch("zero-width space between digits", u"1\u200B0"_s);
    mismatch("format character after the sign", u"-\u200B5"_s);
    // After a right-to-left override "12" shows as "21", "-5" as "5-".
    mismatch("right-to-left override before two digits", u"\u202E12"_s);
    mismatch("right-to-left override before a sign", u" \u202E-5"_s);
    // What reorders or hides the digits is no blank: the number is not what the pupil sees.
    mismatch("right-to-left override after", u"12\u202E"_s);
    mismatch("right-to-left override, one digit", u"\u202E7"_s);
    mismatch("right-to-left embedding before a sign", u"\u202B-7"_s); // shows as "7-"
    mismatch("right-to-left mark before a sign", u"\u200F-7"_s);      // shows as "7-"
    mismatch("right-to-left mark after", u"-7\u200F"_s);
    mismatch("left-to-right mark", u"\u200E7"_s);
    mismatch("direction marks", u"\u200E\u200F-7\u200E"_s);
    mismatch("embedding and its end", u"\u202A12\u202C"_s);
    mismatch("left-to-right override", u"\u202D7"_s);
    mismatch("isolates", u"\u20677\u2069"_s);
    mismatch("first-strong isolate", u"\u2068-7"_s);
    mismatch("Arabic letter mark", u"\u061C-7"_s);
    mismatch("Syriac abbreviation mark", u"\u070F7"_s); // may cover the 7
    mismatch("Arabic number sign", u"\u06007"_s);
    mismatch("Arabic end of ayah", u"\u06DD7"_s);
    mismatch("Arabic pound mark above", u"\u08907"_s);
    mismatch("Arabic disputed end of ayah", u"\u08E27"_s);
    mismatch("Kaithi number sign", u"\U000110BD7"_s);
    mismatch("Kaithi number sign above", u"\U000110CD7"_s);
    mismatch("soft hyphen", u"7\u00AD"_s); // may show as "7-"
    mismatch("invisible plus", u"\u20647"_s);
    mismatch("language tag", u"\U000E00017"_s);
    mismatch("Mongolian vowel separator", u"\u180E7"_s);
    mismatch("minus sign character", u"\u22127"_s);
    mismatch("Arabic-Indic three", u"\u0663"_s);
    mismatch("full-width three", u"\uFF13"_s);
    mismatch("mathematical bold seven", u"\U0001D7D5"_s);
    mismatch("low byte of '0'", u"1\u0130"_s);
    mismatch("Greek letter", u"\u03B1"_s);
    mismatch("NUL inside", u"1"_s + QChar(u'\0') + u"2"_s);
    // A character that is not part of a number is a mismatch even when the digits overflow.
    mismatch("too large, then a letter", u"99999x"_s);
    // 1000 nines alone overflow, as a row further down expects, but the trailing point makes this
    // a mismatch: the whole text is checked before the size of the value decides.
    mismatch("thousand digits, then a point", QString(1000, u'9') + u'.');

    overflow("one past largest", u"32768"_s);
    overflow("one past largest with plus", u"+32768"_s);
    overflow("one past smallest", u"-32769"_s);
    overflow("five nines", u"99999"_s);
    overflow("smallest's digits, then more", u"-327680"_s);
    overflow("largest's digits, then more", u"327670"_s);
    overflow("in blanks", u"  32768\t"_s);
    // 65536 is 2^16 and 65543 is 2^16 + 7; 4294967296 is 2^32, 4294934528 is 2^32 - 32768, and the
    // next row is 2^64 + 7. A reading that gathered digits in a narrow type would wrap to an
    // in-range value on these.
    overflow("wraps to 0 in 16 bits", u"65536"_s);
    overflow("wraps to 7 in 16 bits", u"65543"_s);
    overflow("wraps to 0 in 32 bits", u"4294967296"_s);
    overflow("wraps to -32768 in 32 bits", u"4294934528"_s);
    overflow("past 64 bits", u"18446744073709551623"_s);
    overflow("thousand nines", QString(1000, u'9'));
    // A minus, a one and 999 zeros: a 1000-digit negative number, far below -32768.
    overflow("thousand digits, negative", u'-' + u"1"_s + QString(999, u'0'));
}

void tst_Core::toIntegerRejects()
{
    QFETCH(QString, text);
    QFETCH(Code, code);
    QFETCH(bool, emptyText);

    // The value is thrown away; only the raised error is examined.
    const auto error = errorOf([&] { afairesi::toInteger(text); });
    QVERIFY2(error, "no error raised");
    QCOMPARE(error->code(), code);
    QCOMPARE(error->emptyText(), emptyText);
}

// Many generated texts against the reference: the same value or the same error, and never
// anything but a RuntimeError.
void tst_Core::toIntegerAgreesWithReference()
{
    constexpr int kTexts = 100000;
    // A fixed seed, so every run checks the same 100000 texts.
    TextGenerator generator(20260301u);
    int accepted = 0, overflowed = 0, mismatched = 0, empty = 0;

    for (int i = 0; i < kTexts; ++i) {
        // The reference stays valid only until the next call to next(), which comes on the next
        // pass of the loop.
        const QString &text = generator.next();
        // The reference gives either a value, or the error code with its emptyText flag.
        const afairesi::test::ExpectedInteger expected = afairesi::test::referenceToInteger(text);

        std::optional<int> value;
        std::optional<RuntimeError> error;
        try {
            value = afairesi::toInteger(text);
        } catch (const RuntimeError &e) {
            error = e;
        } catch (...) {
            // Any other exception fails the test and names the text. QFAIL returns from the
            // function, so error is engaged whenever value is not.
            QFAIL(qPrintable(u"\"%1\": not a RuntimeError"_s.arg(escaped(text))));
        }

        // With a reference value, toInteger must have returned that value; a raised error leaves
        // value empty, and the comparison fails. Without one, it must have raised the same code
        // with the same emptyText.
        const bool same = expected.value ? value == expected.value
                                         : error && error->code() == expected.code &&
                                               error->emptyText() == expected.emptyText;
        if (!same) {
            const QString wanted = expected.value ? QString::number(*expected.value)
                                                  : QString::fromLatin1(codeName(expected.code));
            const QString got =
                value ? QString::number(*value) : QString::fromLatin1(codeName(error->code()));
            QFAIL(qPrintable(
                u"\"%1\": expected %2 (empty %3), got %4 (empty %5)"_s.arg(escaped(text), wanted)
                    .arg(expected.emptyText)
                    .arg(got)
                    .arg(error && error->emptyText())));
        }

        // Counted by the reference's outcome, so these numbers measure the generator's mix, not
        // the code under test. A blank-only text is counted as empty only when its code is not
        // Overflow.
        if (expected.value)
            ++accepted;
        else if (expected.code == Code::Overflow)
            ++overflowed;
        else if (expected.emptyText)
            ++empty;
        else
            ++mismatched;
    }

    // The mix must reach every outcome often, or agreement proves little.
    QVERIFY2(accepted > kTexts / 5, qPrintable(QString::number(accepted)));
    // Over 100000 texts this needs more than 20000 accepted, more than 10000 overflowed and more
    // than 10000 mismatched, and the next line more than 100 empty texts.
    QVERIFY2(overflowed > kTexts / 10, qPrintable(QString::number(overflowed)));
    QVERIFY2(mismatched > kTexts / 10, qPrintable(QString::number(mismatched)));
    QVERIFY2(empty > 100, qPrintable(QString::number(empty)));
}

// Every Integer is written as std::to_string writes it and reads back as itself.
void tst_Core::everyIntegerSurvivesTextAndBack()
{
    // The counter is an int, wider than the -32768 to 32767 range the other tests give Integer, so
    // ++v after the largest value ends the loop instead of wrapping.
    for (int v = std::numeric_limits<Integer>::min(); v <= std::numeric_limits<Integer>::max();
         ++v) {
        // The text must be exactly what std::to_string gives, e.g. "-32768", with no plus sign and
        // no padding.
        const QString text = afairesi::Variant(Integer(v)).toText();
        if (text != QString::fromStdString(std::to_string(v)))
            QFAIL(qPrintable(u"%1 written as \"%2\""_s.arg(v).arg(text)));
        // Reports the first bad value and stops there.
        if (afairesi::toInteger(text) != v)
            QFAIL(qPrintable(u"\"%1\" read back wrong"_s.arg(text)));
    }
}

// A tally shows as decimal digits, whatever it holds: empty shows as 0.
void tst_Core::variantToText_data()
{
    // Picks the constructor in variantToText: 0 the default (empty), 1 Integer, 2
    // Variant::fromLong.
    QTest::addColumn<int>("kind"); // 0 empty, 1 Integer, 2 32-bit
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("expected");

    QTest::newRow("empty") << 0 << 0 << u"0"_s;
    QTest::newRow("Integer -1") << 1 << -1 << u"-1"_s;
    QTest::newRow("largest Integer") << 1 << 32767 << u"32767"_s;
    // 32768 lies past Integer's range, so only the 32-bit kind can hold it.
    QTest::newRow("32-bit past Integer") << 2 << 32768 << u"32768"_s;
    QTest::newRow("32-bit small") << 2 << 7 << u"7"_s;
    QTest::newRow("largest 32-bit")
        << 2 << std::numeric_limits<std::int32_t>::max() << u"2147483647"_s;
}

void tst_Core::variantToText()
{
    QFETCH(int, kind);
    QFETCH(int, value);
    QFETCH(QString, expected);
    // The empty kind ignores value; its text must be "0".
    const afairesi::Variant variant = kind == 0   ? afairesi::Variant()
                                      : kind == 1 ? afairesi::Variant(Integer(value))
                                                  : afairesi::Variant::fromLong(value);
    QCOMPARE(variant.toText(), expected);
}

// ---- Subtraction ----------------------------------------------------------------------------

void tst_Core::subtract_data()
{
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<bool>("overflows");
    // expected is read only on rows that do not overflow; overflow rows give 0.
    QTest::addColumn<int>("expected");

    QTest::newRow("exercise") << 10 << 3 << false << 7;
    QTest::newRow("negative result") << 3 << 10 << false << -7;
    // -1 - 32767 = -32768, exactly the smallest value, so there is no overflow.
    QTest::newRow("down to smallest") << -1 << 32767 << false << -32768;
    QTest::newRow("smallest minus itself") << -32768 << -32768 << false << 0;
    QTest::newRow("largest from zero") << 0 << -32767 << false << 32767;
    QTest::newRow("below smallest") << -32768 << 1 << true << 0;
    QTest::newRow("above largest") << 32767 << -1 << true << 0;
    // 0 - (-32768) = 32768, one past the largest value.
    QTest::newRow("negate smallest") << 0 << -32768 << true << 0;
    // 32767 - (-32768) = 65535, the largest difference two Integers can have.
    QTest::newRow("widest apart") << 32767 << -32768 << true << 0;
    QTest::newRow("widest apart, negative") << -32768 << 32767 << true << 0;
}

void tst_Core::subtract()
{
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(bool, overflows);
    QFETCH(int, expected);

    // Rows that do not overflow compare the difference; rows that do must raise Overflow.
    if (!overflows) {
        QCOMPARE(int(afairesi::subtract(Integer(a), Integer(b))), expected);
        return;
    }
    const auto error = errorOf([&] { afairesi::subtract(Integer(a), Integer(b)); });
    QVERIFY2(error, "no error raised");
    QCOMPARE(error->code(), Code::Overflow);
}

// ---- Rounding -------------------------------------------------------------------------------

void tst_Core::roundToIntegerRounds_data()
{
    QTest::addColumn<float>("value");
    QTest::addColumn<int>("expected");

    // The rows round halves to the even neighbour: 0.5 to 0, 1.5 to 2, 2.5 to 2.
    QTest::newRow("zero") << 0.0f << 0;
    QTest::newRow("minus zero") << -0.0f << 0;
    QTest::newRow("0.5 to even") << 0.5f << 0;
    QTest::newRow("1.5 to even") << 1.5f << 2;
    QTest::newRow("2.5 to even") << 2.5f << 2;
    QTest::newRow("3.5 to even") << 3.5f << 4;
    QTest::newRow("7.5 to even") << 7.5f << 8;
    QTest::newRow("9.5 to even") << 9.5f << 10;
    QTest::newRow("-0.5 to even") << -0.5f << 0;
    QTest::newRow("-1.5 to even") << -1.5f << -2;
    QTest::newRow("-2.5 to even") << -2.5f << -2;
    // Exact neighbours of 0.5 written as hex floats. Adding 0.5 to 0x1.fffffep-2 in float gives 1
    // - 2^-25, a tie that rounds to 1.0, so a reading that adds 0.5 and floors would give 1 here.
    QTest::newRow("just below 0.5") << 0x1.fffffep-2f << 0;
    QTest::newRow("just above 0.5") << 0x1.000002p-1f << 1;
    QTest::newRow("just above 2.5") << 0x1.400002p+1f << 3;
    QTest::newRow("just below 10") << std::nextafter(10.0f, 0.0f) << 10;
    QTest::newRow("just below -0.5") << -0x1.000002p-1f << -1;
    QTest::newRow("tiny negative") << -0x1p-30f << 0;
    QTest::newRow("denormal") << std::numeric_limits<float>::denorm_min() << 0;
    QTest::newRow("largest") << 32767.0f << 32767;
    // 32767.49 rounds down to the largest value. 32767.5 ties to the even 32768 and overflows, as
    // in the next table; -32768.5 ties to -32768 and is accepted, while -32769.5 ties to -32770
    // and overflows.
    QTest::newRow("just below largest + 0.5") << 32767.49f << 32767;
    QTest::newRow("smallest") << -32768.0f << -32768;
    QTest::newRow("smallest - 0.5 to even") << -32768.5f << -32768;
}

void tst_Core::roundToIntegerRounds()
{
    QFETCH(float, value);
    QFETCH(int, expected);
    QCOMPARE(int(afairesi::roundToInteger(value)), expected);
}

void tst_Core::roundToIntegerFails_data()
{
    QTest::addColumn<float>("value");
    QTest::addColumn<Code>("code");

    // NaN and the infinities raise FloatingPoint; finite values out of range raise Overflow.
    QTest::newRow("NaN") << std::numeric_limits<float>::quiet_NaN() << Code::FloatingPoint;
    QTest::newRow("infinity") << std::numeric_limits<float>::infinity() << Code::FloatingPoint;
    QTest::newRow("minus infinity")
        << -std::numeric_limits<float>::infinity() << Code::FloatingPoint;
    QTest::newRow("largest + 0.5 to even") << 32767.5f << Code::Overflow;
    QTest::newRow("one past largest") << 32768.0f << Code::Overflow;
    QTest::newRow("one past smallest") << -32769.0f << Code::Overflow;
    QTest::newRow("smallest - 1.5 to even") << -32769.5f << Code::Overflow;
    QTest::newRow("wraps to 0 in 16 bits") << 65536.0f << Code::Overflow;
    QTest::newRow("ten billion") << 1e10f << Code::Overflow;
    QTest::newRow("largest float") << std::numeric_limits<float>::max() << Code::Overflow;
    QTest::newRow("lowest float") << std::numeric_limits<float>::lowest() << Code::Overflow;
}

void tst_Core::roundToIntegerFails()
{
    QFETCH(float, value);
    QFETCH(Code, code);

    const auto error = errorOf([&] { afairesi::roundToInteger(value); });
    QVERIFY2(error, "no error raised");
    QCOMPARE(error->code(), code);
}

// ---- Variant and Tally ----------------------------------------------------------------------

void tst_Core::emptyVariantIsZero()
{
    // The default tally is empty and not an Integer, yet it reads as 0, equals Integer 0 and shows
    // as "0".
    const afairesi::Tally tally;
    QVERIFY(tally.isEmpty());
    QVERIFY(!tally.isInteger());
    QCOMPARE(tally.value(), 0);
    QVERIFY(tally == Integer(0));
    QCOMPARE(tally.toText(), u"0"_s);

    // One more than empty is an Integer 1, no longer empty.
    const afairesi::Tally one = tally.plusOne();
    QVERIFY(!one.isEmpty());
    QVERIFY(one.isInteger());
    QCOMPARE(one.value(), 1);
}

// One more, step after step: an empty tally counts up as an Integer, an Integer counts up as an
// Integer and widens past 32767; a 32-bit number stays one, however small; only the top of 32
// bits overflows. Every step's value, kind and text are checked.
void tst_Core::plusOne_data()
{
    // 2147483647, the top of a signed 32-bit number.
    constexpr int kTop = std::numeric_limits<std::int32_t>::max();
    QTest::addColumn<Start>("kind");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("steps");
    QTest::addColumn<bool>("overflows"); // at the last step

    QTest::newRow("smallest Integer") << Start::Integer << -32768 << 1 << false;
    QTest::newRow("Integer through zero") << Start::Integer << -1 << 1 << false;
    QTest::newRow("largest Integer widens") << Start::Integer << 32767 << 1 << false;
    // From empty, step 1 gives Integer 1, steps up to 32767 stay Integers, and step 32768 widens
    // to 32-bit, which the remaining steps keep.
    QTest::newRow("empty, counted past the Integer range") << Start::Empty << 0 << 40000 << false;
    QTest::newRow("32-bit stays 32-bit") << Start::Long << 7 << 1 << false;
    QTest::newRow("to the top of 32 bits") << Start::Long << kTop - 1 << 1 << false;
    // kTop + 1 does not fit in 32 bits, so the single step must raise Overflow.
    QTest::newRow("past the top of 32 bits") << Start::Long << kTop << 1 << true;
}

void tst_Core::plusOne()
{
    QFETCH(Start, kind);
    QFETCH(int, start);
    QFETCH(int, steps);
    QFETCH(bool, overflows);
    // Built by kind; Start::Integer is the only kind left to the last branch.
    afairesi::Variant tally = kind == Start::Empty  ? afairesi::Variant()
                              : kind == Start::Long ? afairesi::Variant::fromLong(start)
                                                    : afairesi::Variant(Integer(start));
    for (int step = 1; step <= steps; ++step) {
        std::optional<afairesi::Variant> sum;
        // sum is set inside the lambda; when plusOne raises, it stays empty and error is engaged.
        const auto error = errorOf([&] { sum = tally.plusOne(); });
        // Only the last step of an overflow row may raise; any other error fails at the QVERIFY
        // below.
        if (overflows && step == steps) {
            QVERIFY2(error, "no error raised");
            QCOMPARE(error->code(), Code::Overflow);
            return;
        }
        QVERIFY(!error);
        // Computed in 64 bits so that start + step cannot overflow int.
        const std::int64_t expected = std::int64_t(start) + step;
        // An Integer only if the tally never started as 32-bit and the sum is at most 32767. From
        // 32767, step 1 gives 32768, which must not be an Integer.
        const bool integer = kind != Start::Long && expected <= 32767;
        if (sum->value() != expected || sum->isInteger() != integer || sum->isEmpty() ||
            sum->toText() != QString::number(expected))
            QFAIL(qPrintable(u"step %1: value %2, Integer %3, text %4"_s.arg(step)
                                 .arg(sum->value())
                                 .arg(sum->isInteger())
                                 .arg(sum->toText())));
        // Fed back so the next step adds to the widened value and not to the start.
        tally = *sum;
    }
}

// ---- Random source --------------------------------------------------------------------------

void tst_Core::unitFloatFromBits_data()
{
    QTest::addColumn<quint32>("bits");
    QTest::addColumn<float>("expected");

    // The rows fit the rule (bits >> 8) × 2^-24: 0xFF gives 0, 0x100 gives 2^-24, 0x80000000 gives
    // 2^23 × 2^-24 = 0.5, and 0xFFFFFFFF gives (2^24 - 1) × 2^-24 = 1 - 2^-24.
    QTest::newRow("zero") << quint32(0) << 0.0f;
    QTest::newRow("low byte ignored") << quint32(0xFF) << 0.0f;
    QTest::newRow("smallest step") << quint32(0x100) << 0x1p-24f;
    QTest::newRow("top bit") << quint32(0x80000000u) << 0.5f;
    QTest::newRow("all bits: the largest float below 1")
        << quint32(0xFFFFFFFFu) << std::nextafter(1.0f, 0.0f);
}

void tst_Core::unitFloatFromBits()
{
    QFETCH(quint32, bits);
    QFETCH(float, expected);
    // Exactly, not within QCOMPARE's tolerance for floats: the largest float below 1 is not 1.
    const float x = afairesi::unitFloatFromBits(bits);
    QVERIFY2(x == expected, qPrintable(QString::number(double(x), 'g', 9)));
}

void tst_Core::clockRandomSourceStaysInUnitInterval()
{
    constexpr int kDraws = 100000;
    afairesi::ClockRandomSource source;
    std::array<int, 10> tenths{};
    for (int i = 0; i < kDraws; ++i) {
        // Randomize is called halfway through, so the draws made after it are checked as well.
        if (i == kDraws / 2)
            source.Randomize();
        const float x = source.RandomNext();
        // Written as a negation so that NaN fails too, since both of its comparisons are false.
        if (!(x >= 0.0f && x < 1.0f))
            QFAIL(qPrintable(u"drew %1"_s.arg(double(x), 0, 'g', 9)));
        // A multiple of 2^-24, so that x × 10 rounds the same way on every machine.
        const float scaled = std::ldexp(x, 24);
        // ldexp multiplies by 2^24 exactly; the result is whole only if x is a multiple of 2^-24.
        QVERIFY(scaled == std::floor(scaled));
        // x is below 1, so x × 10 truncates to an index from 0 to 9.
        ++tenths[std::size_t(x * 10.0f)];
    }
    // Spread evenly: each tenth about 10 %, with a margin far beyond chance.
    for (const int count : tenths)
        QVERIFY2(count > kDraws / 12 && count < kDraws / 8, qPrintable(QString::number(count)));
}

// Known ratios: the extremes, and two of the windows' own pairs, as WCAG 2 reckons them.
void tst_Core::contrastRatioIsWcags_data()
{
    QTest::addColumn<QRgb>("a");
    QTest::addColumn<QRgb>("b");
    QTest::addColumn<double>("ratio");
    // In WCAG 2 the ratio is (L1 + 0.05) / (L2 + 0.05) with the lighter luminance above: black on
    // white gives 1.05 / 0.05 = 21, and equal colours give 1.
    QTest::newRow("black on white") << qRgb(0, 0, 0) << qRgb(255, 255, 255) << 21.0;
    QTest::newRow("white on white") << qRgb(255, 255, 255) << qRgb(255, 255, 255) << 1.0;
    QTest::newRow("red on pink") << qRgb(255, 0, 0) << qRgb(255, 192, 192) << 2.58;
    QTest::newRow("pale yellow behind red") << qRgb(255, 255, 192) << qRgb(255, 0, 0) << 3.87;
    QTest::newRow("mid grey on black") << qRgb(119, 119, 119) << qRgb(0, 0, 0) << 4.69;
}

void tst_Core::contrastRatioIsWcags()
{
    QFETCH(QRgb, a);
    QFETCH(QRgb, b);
    QFETCH(double, ratio);
    // The expected ratios are given to two decimals, hence the tolerance of 0.005.
    QVERIFY(std::abs(afairesi::contrastRatio(a, b) - ratio) < 0.005);
}

// Whatever the pair, the shades reach the ratio in the colours' own hues, with the darker of
// the two still the darker; a pair that reaches it already stays as it is; and the text moves
// no further than it must: a step less would not do.
void tst_Core::moreContrastKeepsHuesAndChangesLittle_data()
{
    QTest::addColumn<QRgb>("text");
    QTest::addColumn<QRgb>("back");
    QTest::addColumn<bool>("backMoves");
    QTest::newRow("red on pale yellow") << qRgb(255, 0, 0) << qRgb(255, 255, 192) << false;
    QTest::newRow("black on red: the red lightens") << qRgb(0, 0, 0) << qRgb(255, 0, 0) << true;
    QTest::newRow("white on yellow: the yellow darkens")
        << qRgb(255, 255, 255) << qRgb(255, 255, 0) << true;
    QTest::newRow("light text on a dark ground")
        << qRgb(120, 160, 200) << qRgb(40, 40, 90) << false;
    QTest::newRow("grey on grey") << qRgb(110, 110, 110) << qRgb(140, 140, 140) << true;
    QTest::newRow("yellow on blue: enough already")
        << qRgb(255, 255, 0) << qRgb(0, 0, 255) << false;
}

void tst_Core::moreContrastKeepsHuesAndChangesLittle()
{
    using afairesi::contrastRatio;
    using afairesi::relativeLuminance;
    QFETCH(QRgb, text);
    QFETCH(QRgb, back);
    QFETCH(bool, backMoves);
    constexpr double ratio = afairesi::kMoreContrastRatio;
    // Takes the designed pair and the target ratio and returns the pair to draw.
    const afairesi::TextColours shown = afairesi::withContrast({text, back}, ratio);
    QVERIFY(contrastRatio(shown.text, shown.back) >= ratio);
    // A pair that already reaches the ratio must come back unchanged.
    if (contrastRatio(text, back) >= ratio)
        QVERIFY(shown.text == text && shown.back == back);
    QCOMPARE(shown.back != back, backMoves);
    // Whichever colour was the darker stays the darker.
    QCOMPARE(relativeLuminance(shown.text) <= relativeLuminance(shown.back),
             relativeLuminance(text) <= relativeLuminance(back));
    for (const auto &[designed, drawn] : {std::pair{text, shown.text}, {back, shown.back}}) {
        const QColor a = QColor::fromRgb(designed), b = QColor::fromRgb(drawn);
        // A grey stays grey and a colour stays coloured; hues, in whole degrees, may drift by one
        // at most.
        QCOMPARE(b.hslSaturation() == 0, a.hslSaturation() == 0);
        if (a.hslSaturation() > 0)
            QVERIFY2(std::abs(a.hslHue() - b.hslHue()) <= 1, qPrintable(b.name()));
    }
    // Minimality is checked only when the text alone moved.
    if (!backMoves && shown.text != text) {
        const QColor moved = QColor::fromRgb(shown.text);
        // If the text is the darker one it was darkened, so a step back lightens it by 1/255; if
        // it is the lighter one, a step back darkens it.
        const double stepBack = relativeLuminance(text) <= relativeLuminance(back) ? 1.0 : -1.0;
        const QColor less = QColor::fromHslF(moved.hslHueF(), moved.hslSaturationF(),
                                             moved.lightnessF() + float(stepBack / 255.0));
        // One lightness step back toward the background must fall short of the ratio, so the text
        // moved no further than needed.
        QVERIFY(contrastRatio(less.rgb(), back) < ratio);
    }
}

// QTEST_GUILESS_MAIN runs the tests under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(tst_Core)
#include "tst_core.moc"
