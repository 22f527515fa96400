// The run-time layer: text to Integer and back, rounding, the widening tally, the random
// source, the designer's units and the font stand-ins.

#include "fonts.h"
#include "integer.h"
#include "random_source.h"
#include "runtime_error.h"
#include "test_support.h"
#include "units.h"

#include <QFontInfo>
#include <QRawFont>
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

using afairesi::Integer;
using afairesi::RuntimeError;
using Code = afairesi::RuntimeError::Code;

Q_DECLARE_METATYPE(afairesi::RuntimeError::Code)

namespace {
const char *codeName(Code code)
{
    switch (code) {
    case Code::TypeMismatch:
        return "TypeMismatch";
    case Code::Overflow:
        return "Overflow";
    case Code::FloatingPoint:
        return "FloatingPoint";
    }
    return "?";
}
} // namespace

namespace {

// The RuntimeError that f raises, or nothing when it returns normally.
template <typename F> std::optional<RuntimeError> errorOf(F &&f)
{
    try {
        f();
    } catch (const RuntimeError &error) {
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
            out += QStringLiteral("\\u%1").arg(int(ch.unicode()), 4, 16, QLatin1Char('0'));
    }
    if (out.size() > 80)
        out = out.left(40) + QStringLiteral("...(%1 in all)...").arg(out.size()) + out.right(20);
    return out;
}

// What toInteger should make of a text, worked out independently of it: the whole text must
// match the pattern of a number; the range is then judged on the digits as text.
struct Expected
{
    std::optional<int> value;
    Code code = Code::TypeMismatch;
    bool emptyText = false;
};

Expected referenceToInteger(const QString &text)
{
    // Without the optional group the text is blanks only.
    static const QRegularExpression number(
        QStringLiteral("\\A[ \\t]*(?:([+-]?)([0-9]+)[ \\t]*)?\\z"));
    const QRegularExpressionMatch match = number.match(text);
    if (!match.hasMatch())
        return {std::nullopt, Code::TypeMismatch, false};
    if (!match.hasCaptured(2))
        return {std::nullopt, Code::TypeMismatch, true};

    QStringView digits = match.capturedView(2);
    while (digits.size() > 1 && digits.front() == u'0')
        digits = digits.mid(1);
    if (digits.size() > 5)
        return {std::nullopt, Code::Overflow, false};
    long magnitude = 0;
    for (const QChar digit : digits)
        magnitude = magnitude * 10 + (digit.unicode() - u'0');
    const long value = match.capturedView(1) == u"-" ? -magnitude : magnitude;
    if (value < -32768 || value > 32767)
        return {std::nullopt, Code::Overflow, false};
    return {int(value), Code::TypeMismatch, false};
}

// Texts near and far from numbers: digit strings of many lengths and values (the range's edges
// often), signs, blanks, and characters that look like digits, signs or blanks but are not.
// The text is built in place and stays valid until the next call.
class TextGenerator
{
public:
    explicit TextGenerator(std::uint32_t seed) : m_rng(seed) { m_text.reserve(1100); }

    const QString &next()
    {
        m_text.resize(0);
        appendBlanks();
        const int sign = percent();
        if (sign < 20)
            m_text += u'-';
        else if (sign < 35)
            m_text += u'+';
        else if (sign < 38) {
            m_text += between(0, 1) ? u'+' : u'-';
            m_text += u'-';
        }
        if (percent() < 3)
            m_text += u' ';
        appendDigits();
        appendBlanks();

        if (percent() < 20)
            m_text.insert(between(0, int(m_text.size())), junk());
        if (percent() < 5 && !m_text.isEmpty())
            m_text.replace(between(0, int(m_text.size()) - 1), 1, junk());
        if (percent() < 2)
            m_text.insert(between(0, int(m_text.size())), QChar(between(0, 1) ? u' ' : u'\t'));
        return m_text;
    }

private:
    int between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_rng); }
    int percent() { return between(0, 99); }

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

    void appendNumber(int value)
    {
        char buffer[16];
        const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
        m_text += QLatin1String(buffer, end);
    }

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
            appendRandomDigits(between(1, 3));
        } else if (between(0, 1)) {
            // A thousand digits: leading zeros before a five-digit number ...
            appendZeros(995);
            appendNumber(between(10000, 40000));
        } else {
            // ... or all at random.
            appendRandomDigits(1000);
        }
    }

    const QString &junk()
    {
        static const std::vector<QString> characters{
            QStringLiteral("."),
            QStringLiteral(","),
            QStringLiteral("e"),
            QStringLiteral("x"),
            QStringLiteral("/"), // just below '0'
            QStringLiteral(":"), // just above '9'
            QStringLiteral("+"),
            QStringLiteral("-"),
            QStringLiteral("\n"),
            QStringLiteral("\r"),
            QStringLiteral("\v"),
            QStringLiteral("\f"),
            QString(QChar(u'\0')),
            QStringLiteral("\u00A0"),         // no-break space
            QStringLiteral("\u2003"),         // em space
            QStringLiteral("\u3000"),         // ideographic space
            QStringLiteral("\u2212"),         // minus sign
            QStringLiteral("\u0663"),         // Arabic-Indic three
            QStringLiteral("\u06F7"),         // Eastern Arabic-Indic seven
            QStringLiteral("\u0966"),         // Devanagari zero
            QStringLiteral("\uFF13"),         // full-width three
            QStringLiteral("\u0130"),         // its low byte is '0'
            QStringLiteral("\u0139"),         // its low byte is '9'
            QStringLiteral("\u0391"),         // Greek capital alpha
            QStringLiteral("\u03C9"),         // Greek small omega
            QStringLiteral("\U0001D7D5"),     // mathematical bold seven, a surrogate pair
            QString(QChar(char16_t(0xD835))), // a lone high surrogate
        };
        return characters[std::size_t(between(0, int(characters.size()) - 1))];
    }

    std::mt19937 m_rng;
    QString m_text;
};

QString withoutFoundry(const QString &family)
{
    static const QRegularExpression foundry(QStringLiteral(" \\[[^]]*\\]\\z"));
    return QString(family).remove(foundry);
}

// The Greek letters a stand-in must draw: the capitals and small letters, final sigma, and the
// letters with tonos and dialytika that Greek text is written with.
std::vector<char32_t> greekLetters()
{
    std::vector<char32_t> letters;
    for (char32_t ch = 0x0391; ch <= 0x03A9; ++ch)
        if (ch != 0x03A2) // unassigned
            letters.push_back(ch);
    for (char32_t ch = 0x03B1; ch <= 0x03C9; ++ch)
        letters.push_back(ch);
    for (const char32_t ch :
         {0x0386, 0x0388, 0x0389, 0x038A, 0x038C, 0x038E, 0x038F, 0x0390, 0x03AA, 0x03AB,
          0x03AC, 0x03AD, 0x03AE, 0x03AF, 0x03B0, 0x03CA, 0x03CB, 0x03CC, 0x03CD, 0x03CE})
        letters.push_back(ch);
    return letters;
}

} // namespace

class tst_Runtime : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();

    void toIntegerAccepts_data();
    void toIntegerAccepts();
    void toIntegerRejects_data();
    void toIntegerRejects();
    void toIntegerAgreesWithReference();
    void everyIntegerSurvivesTextAndBack();
    void toText_data();
    void toText();

    void subtract_data();
    void subtract();

    void roundToIntegerRounds_data();
    void roundToIntegerRounds();
    void roundToIntegerFails_data();
    void roundToIntegerFails();

    void emptyVariantIsZero();
    void tallyWidensPastTheIntegerRange();
    void plusOneKeepsTheKindItWidenedTo();
    void plusOneOverflowsOnlyAtTheTopOf32Bits();

    void unitFloatFromBits_data();
    void unitFloatFromBits();
    void clockRandomSourceStaysInUnitInterval();

    void pixelsFromTwips_data();
    void pixelsFromTwips();
    void rgbFromBgr_data();
    void rgbFromBgr();
    void pixelSizeFromPoints_data();
    void pixelSizeFromPoints();

    void standInFor_data();
    void standInFor();
    void layoutFontsAreDrawnByTheirStandIns_data();
    void layoutFontsAreDrawnByTheirStandIns();
};

void tst_Runtime::initTestCase()
{
    afairesi::test::setUpApplication();
}

// ---- Text to Integer ----------------------------------------------------------------------

void tst_Runtime::toIntegerAccepts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("expected");

    QTest::newRow("digit") << QStringLiteral("7") << 7;
    QTest::newRow("zero") << QStringLiteral("0") << 0;
    QTest::newRow("two digits") << QStringLiteral("10") << 10;
    QTest::newRow("plus") << QStringLiteral("+7") << 7;
    QTest::newRow("minus") << QStringLiteral("-7") << -7;
    QTest::newRow("minus zero") << QStringLiteral("-0") << 0;
    QTest::newRow("plus zero") << QStringLiteral("+0") << 0;
    QTest::newRow("leading zero") << QStringLiteral("07") << 7;
    QTest::newRow("negative leading zeros") << QStringLiteral("-0010") << -10;
    QTest::newRow("blank before") << QStringLiteral(" 7") << 7;
    QTest::newRow("blank after") << QStringLiteral("7 ") << 7;
    QTest::newRow("tabs and blanks") << QStringLiteral("\t 7 \t") << 7;
    QTest::newRow("blanks around a sign") << QStringLiteral("  -12\t") << -12;
    QTest::newRow("largest") << QStringLiteral("32767") << 32767;
    QTest::newRow("largest with plus") << QStringLiteral("+32767") << 32767;
    QTest::newRow("smallest") << QStringLiteral("-32768") << -32768;
    QTest::newRow("smallest, zeros and blanks") << QStringLiteral(" -000032768 ") << -32768;
    QTest::newRow("thousand digits, mostly zeros") << QString(QString(999, u'0') + u'7') << 7;
    QTest::newRow("thousand zeros, minus") << QString(u'-' + QString(1000, u'0')) << 0;
    QTest::newRow("largest after many zeros")
        << QString(QString(200, u'0') + QStringLiteral("32767")) << 32767;
}

void tst_Runtime::toIntegerAccepts()
{
    QFETCH(QString, text);
    QFETCH(int, expected);
    QCOMPARE(int(afairesi::toInteger(text)), expected);
}

void tst_Runtime::toIntegerRejects_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Code>("code");
    QTest::addColumn<bool>("emptyText");

    const auto mismatch = [](const char *name, const QString &text) {
        QTest::newRow(name) << text << Code::TypeMismatch << false;
    };
    const auto overflow = [](const char *name, const QString &text) {
        QTest::newRow(name) << text << Code::Overflow << false;
    };

    QTest::newRow("empty") << QString() << Code::TypeMismatch << true;
    QTest::newRow("one blank") << QStringLiteral(" ") << Code::TypeMismatch << true;
    QTest::newRow("tabs and blanks") << QStringLiteral("\t \t") << Code::TypeMismatch << true;

    mismatch("lone plus", QStringLiteral("+"));
    mismatch("lone minus", QStringLiteral("-"));
    mismatch("lone minus in blanks", QStringLiteral(" - "));
    mismatch("blank after sign", QStringLiteral("- 5"));
    mismatch("two signs", QStringLiteral("+-5"));
    mismatch("double minus", QStringLiteral("--5"));
    mismatch("trailing sign", QStringLiteral("5-"));
    mismatch("blank between digits", QStringLiteral("1 0"));
    mismatch("decimal", QStringLiteral("7.5"));
    mismatch("trailing point", QStringLiteral("7."));
    mismatch("leading point", QStringLiteral(".5"));
    mismatch("exponent", QStringLiteral("1e3"));
    mismatch("hexadecimal", QStringLiteral("0x10"));
    mismatch("thousands comma", QStringLiteral("1,000"));
    mismatch("letters", QStringLiteral("abc"));
    mismatch("digit then letter", QStringLiteral("7a"));
    mismatch("slash, below '0'", QStringLiteral("/"));
    mismatch("colon, above '9'", QStringLiteral(":"));
    mismatch("newline after", QStringLiteral("7\n"));
    mismatch("carriage return before", QStringLiteral("\r7"));
    mismatch("no-break space", QStringLiteral("\u00A07"));
    mismatch("minus sign character", QStringLiteral("\u22127"));
    mismatch("Arabic-Indic three", QStringLiteral("\u0663"));
    mismatch("full-width three", QStringLiteral("\uFF13"));
    mismatch("mathematical bold seven", QStringLiteral("\U0001D7D5"));
    mismatch("low byte of '0'", QStringLiteral("1\u0130"));
    mismatch("Greek letter", QStringLiteral("\u03B1"));
    mismatch("NUL inside", QStringLiteral("1") + QChar(u'\0') + QStringLiteral("2"));
    // A character that is not part of a number is a mismatch even when the digits overflow.
    mismatch("too large, then a letter", QStringLiteral("99999x"));
    mismatch("thousand digits, then a point", QString(1000, u'9') + u'.');

    overflow("one past largest", QStringLiteral("32768"));
    overflow("one past largest with plus", QStringLiteral("+32768"));
    overflow("one past smallest", QStringLiteral("-32769"));
    overflow("five nines", QStringLiteral("99999"));
    overflow("smallest's digits, then more", QStringLiteral("-327680"));
    overflow("largest's digits, then more", QStringLiteral("327670"));
    overflow("in blanks", QStringLiteral("  32768\t"));
    overflow("wraps to 0 in 16 bits", QStringLiteral("65536"));
    overflow("wraps to 7 in 16 bits", QStringLiteral("65543"));
    overflow("wraps to 0 in 32 bits", QStringLiteral("4294967296"));
    overflow("wraps to -32768 in 32 bits", QStringLiteral("4294934528"));
    overflow("past 64 bits", QStringLiteral("18446744073709551623"));
    overflow("thousand nines", QString(1000, u'9'));
    overflow("thousand digits, negative", u'-' + QStringLiteral("1") + QString(999, u'0'));
}

void tst_Runtime::toIntegerRejects()
{
    QFETCH(QString, text);
    QFETCH(Code, code);
    QFETCH(bool, emptyText);

    const auto error = errorOf([&] { afairesi::toInteger(text); });
    QVERIFY2(error, "no error raised");
    QCOMPARE(error->code(), code);
    QCOMPARE(error->emptyText(), emptyText);
    QVERIFY(error->source().isEmpty()); // only the rules know which box a text came from
}

// Many generated texts against the reference: the same value or the same error, and never
// anything but a RuntimeError.
void tst_Runtime::toIntegerAgreesWithReference()
{
    constexpr int kTexts = 100000;
    TextGenerator generator(20260301u);
    int accepted = 0, overflowed = 0, mismatched = 0, empty = 0;

    for (int i = 0; i < kTexts; ++i) {
        const QString &text = generator.next();
        const Expected expected = referenceToInteger(text);

        std::optional<int> value;
        std::optional<RuntimeError> error;
        try {
            value = afairesi::toInteger(text);
        } catch (const RuntimeError &e) {
            error = e;
        } catch (...) {
            QFAIL(qPrintable(QStringLiteral("\"%1\": not a RuntimeError").arg(escaped(text))));
        }

        const bool same = expected.value ? value == expected.value
                                         : error && error->code() == expected.code &&
                                               error->emptyText() == expected.emptyText;
        if (!same) {
            const QString wanted = expected.value ? QString::number(*expected.value)
                                                  : QString::fromLatin1(codeName(expected.code));
            const QString got =
                value ? QString::number(*value) : QString::fromLatin1(codeName(error->code()));
            QFAIL(qPrintable(QStringLiteral("\"%1\": expected %2 (empty %3), got %4 (empty %5)")
                                 .arg(escaped(text), wanted)
                                 .arg(expected.emptyText)
                                 .arg(got)
                                 .arg(error && error->emptyText())));
        }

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
    QVERIFY2(overflowed > kTexts / 10, qPrintable(QString::number(overflowed)));
    QVERIFY2(mismatched > kTexts / 10, qPrintable(QString::number(mismatched)));
    QVERIFY2(empty > 100, qPrintable(QString::number(empty)));
}

// Every Integer is written as std::to_string writes it and reads back as itself.
void tst_Runtime::everyIntegerSurvivesTextAndBack()
{
    for (int v = std::numeric_limits<Integer>::min(); v <= std::numeric_limits<Integer>::max();
         ++v) {
        const QString text = afairesi::toText(v);
        if (text != QString::fromStdString(std::to_string(v)))
            QFAIL(qPrintable(QStringLiteral("%1 written as \"%2\"").arg(v).arg(text)));
        if (afairesi::toInteger(text) != v)
            QFAIL(qPrintable(QStringLiteral("\"%1\" read back wrong").arg(text)));
    }
}

void tst_Runtime::toText_data()
{
    QTest::addColumn<qint64>("value");
    QTest::addColumn<QString>("expected");

    QTest::newRow("zero") << qint64(0) << QStringLiteral("0");
    QTest::newRow("minus one") << qint64(-1) << QStringLiteral("-1");
    QTest::newRow("past Integer") << qint64(32768) << QStringLiteral("32768");
    QTest::newRow("past 32 bits") << qint64(2147483648) << QStringLiteral("2147483648");
    QTest::newRow("largest 64-bit")
        << std::numeric_limits<qint64>::max() << QStringLiteral("9223372036854775807");
    QTest::newRow("smallest 64-bit")
        << std::numeric_limits<qint64>::min() << QStringLiteral("-9223372036854775808");
}

void tst_Runtime::toText()
{
    QFETCH(qint64, value);
    QFETCH(QString, expected);
    QCOMPARE(afairesi::toText(value), expected);
}

// ---- Subtraction ----------------------------------------------------------------------------

void tst_Runtime::subtract_data()
{
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<bool>("overflows");
    QTest::addColumn<int>("expected");

    QTest::newRow("exercise") << 10 << 3 << false << 7;
    QTest::newRow("negative result") << 3 << 10 << false << -7;
    QTest::newRow("down to smallest") << -1 << 32767 << false << -32768;
    QTest::newRow("smallest minus itself") << -32768 << -32768 << false << 0;
    QTest::newRow("largest from zero") << 0 << -32767 << false << 32767;
    QTest::newRow("below smallest") << -32768 << 1 << true << 0;
    QTest::newRow("above largest") << 32767 << -1 << true << 0;
    QTest::newRow("negate smallest") << 0 << -32768 << true << 0;
    QTest::newRow("widest apart") << 32767 << -32768 << true << 0;
    QTest::newRow("widest apart, negative") << -32768 << 32767 << true << 0;
}

void tst_Runtime::subtract()
{
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(bool, overflows);
    QFETCH(int, expected);

    if (!overflows) {
        QCOMPARE(int(afairesi::subtract(Integer(a), Integer(b))), expected);
        return;
    }
    const auto error = errorOf([&] { afairesi::subtract(Integer(a), Integer(b)); });
    QVERIFY2(error, "no error raised");
    QCOMPARE(error->code(), Code::Overflow);
}

// ---- Rounding -------------------------------------------------------------------------------

void tst_Runtime::roundToIntegerRounds_data()
{
    QTest::addColumn<float>("value");
    QTest::addColumn<int>("expected");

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
    QTest::newRow("just below 0.5") << 0x1.fffffep-2f << 0;
    QTest::newRow("just above 0.5") << 0x1.000002p-1f << 1;
    QTest::newRow("just above 2.5") << 0x1.400002p+1f << 3;
    QTest::newRow("just below 10") << std::nextafter(10.0f, 0.0f) << 10;
    QTest::newRow("just below -0.5") << -0x1.000002p-1f << -1;
    QTest::newRow("tiny negative") << -0x1p-30f << 0;
    QTest::newRow("denormal") << std::numeric_limits<float>::denorm_min() << 0;
    QTest::newRow("largest") << 32767.0f << 32767;
    QTest::newRow("just below largest + 0.5") << 32767.49f << 32767;
    QTest::newRow("smallest") << -32768.0f << -32768;
    QTest::newRow("smallest - 0.5 to even") << -32768.5f << -32768;
}

void tst_Runtime::roundToIntegerRounds()
{
    QFETCH(float, value);
    QFETCH(int, expected);
    QCOMPARE(int(afairesi::roundToInteger(value)), expected);
}

void tst_Runtime::roundToIntegerFails_data()
{
    QTest::addColumn<float>("value");
    QTest::addColumn<Code>("code");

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

void tst_Runtime::roundToIntegerFails()
{
    QFETCH(float, value);
    QFETCH(Code, code);

    const auto error = errorOf([&] { afairesi::roundToInteger(value); });
    QVERIFY2(error, "no error raised");
    QCOMPARE(error->code(), code);
}

// ---- Variant and Tally ----------------------------------------------------------------------

void tst_Runtime::emptyVariantIsZero()
{
    const afairesi::Tally tally;
    QVERIFY(tally.isEmpty());
    QVERIFY(!tally.isInteger());
    QCOMPARE(tally.value(), 0);
    QVERIFY(tally == Integer(0));
    QCOMPARE(tally.toText(), QStringLiteral("0"));

    const afairesi::Tally one = tally.plusOne();
    QVERIFY(!one.isEmpty());
    QVERIFY(one.isInteger());
    QCOMPARE(one.value(), 1);
}

// Counting from empty: an Integer up to 32767, then a 32-bit number, with every step right.
void tst_Runtime::tallyWidensPastTheIntegerRange()
{
    afairesi::Tally tally;
    for (std::int32_t count = 1; count <= 40000; ++count) {
        tally = tally.plusOne();
        if (tally.value() != count || tally.isInteger() != (count <= 32767))
            QFAIL(qPrintable(QStringLiteral("step %1: value %2, Integer %3")
                                 .arg(count)
                                 .arg(tally.value())
                                 .arg(tally.isInteger())));
    }

    const afairesi::Variant widened = afairesi::Variant(Integer(32767)).plusOne();
    QCOMPARE(widened.value(), 32768);
    QVERIFY(!widened.isInteger());
    QVERIFY(!widened.isEmpty());
    QCOMPARE(widened.toText(), QStringLiteral("32768"));
}

void tst_Runtime::plusOneKeepsTheKindItWidenedTo()
{
    // Negative Integers count up through zero as Integers.
    const afairesi::Variant fromSmallest = afairesi::Variant(Integer(-32768)).plusOne();
    QCOMPARE(fromSmallest.value(), -32767);
    QVERIFY(fromSmallest.isInteger());
    const afairesi::Variant zero = afairesi::Variant(Integer(-1)).plusOne();
    QCOMPARE(zero.value(), 0);
    QVERIFY(zero.isInteger());
    QVERIFY(!zero.isEmpty());

    // A 32-bit number stays one, however small.
    const afairesi::Variant wide = afairesi::Variant(std::int32_t(7), nullptr).plusOne();
    QCOMPARE(wide.value(), 8);
    QVERIFY(!wide.isInteger());
}

void tst_Runtime::plusOneOverflowsOnlyAtTheTopOf32Bits()
{
    constexpr std::int32_t kTop = std::numeric_limits<std::int32_t>::max();
    const afairesi::Variant top = afairesi::Variant(kTop - 1, nullptr).plusOne();
    QCOMPARE(top.value(), kTop);
    QCOMPARE(top.toText(), QStringLiteral("2147483647"));

    const auto error = errorOf([&] { top.plusOne(); });
    QVERIFY2(error, "no error raised");
    QCOMPARE(error->code(), Code::Overflow);
}

// ---- Random source --------------------------------------------------------------------------

void tst_Runtime::unitFloatFromBits_data()
{
    QTest::addColumn<quint32>("bits");
    QTest::addColumn<float>("expected");

    QTest::newRow("zero") << quint32(0) << 0.0f;
    QTest::newRow("low byte ignored") << quint32(0xFF) << 0.0f;
    QTest::newRow("smallest step") << quint32(0x100) << 0x1p-24f;
    QTest::newRow("top bit") << quint32(0x80000000u) << 0.5f;
    QTest::newRow("all bits: the largest float below 1")
        << quint32(0xFFFFFFFFu) << std::nextafter(1.0f, 0.0f);
}

void tst_Runtime::unitFloatFromBits()
{
    QFETCH(quint32, bits);
    QFETCH(float, expected);
    // Exactly, not within QCOMPARE's tolerance for floats: the largest float below 1 is not 1.
    const float x = afairesi::unitFloatFromBits(bits);
    QVERIFY2(x == expected, qPrintable(QString::number(double(x), 'g', 9)));
}

void tst_Runtime::clockRandomSourceStaysInUnitInterval()
{
    constexpr int kDraws = 100000;
    afairesi::ClockRandomSource source;
    std::array<int, 10> tenths{};
    for (int i = 0; i < kDraws; ++i) {
        if (i == kDraws / 2)
            source.Randomize();
        const float x = source.RandomNext();
        if (!(x >= 0.0f && x < 1.0f))
            QFAIL(qPrintable(QStringLiteral("drew %1").arg(double(x), 0, 'g', 9)));
        // A multiple of 2^-24, so that x × 10 rounds the same way on every machine.
        const float scaled = std::ldexp(x, 24);
        QVERIFY(scaled == std::floor(scaled));
        ++tenths[std::size_t(x * 10.0f)];
    }
    // Spread evenly: each tenth about 10 %, with a margin far beyond chance.
    for (const int count : tenths)
        QVERIFY2(count > kDraws / 12 && count < kDraws / 8, qPrintable(QString::number(count)));
}

// ---- Designer's units -----------------------------------------------------------------------

void tst_Runtime::pixelsFromTwips_data()
{
    QTest::addColumn<int>("twips");
    QTest::addColumn<int>("pixels");

    QTest::newRow("zero") << 0 << 0;
    QTest::newRow("less than a pixel") << 14 << 0;
    QTest::newRow("one pixel") << 15 << 1;
    QTest::newRow("one inch") << 1440 << 96;
    QTest::newRow("label width") << 7455 << 497;
    QTest::newRow("negative pixel") << -15 << -1;
}

void tst_Runtime::pixelsFromTwips()
{
    QFETCH(int, twips);
    QFETCH(int, pixels);
    QCOMPARE(afairesi::pixelsFromTwips(twips), pixels);
}

void tst_Runtime::rgbFromBgr_data()
{
    QTest::addColumn<quint32>("bgr");
    QTest::addColumn<QRgb>("rgb");

    QTest::newRow("black") << quint32(0x00000000) << qRgb(0, 0, 0);
    QTest::newRow("white") << quint32(0x00FFFFFF) << qRgb(255, 255, 255);
    QTest::newRow("blue in the high byte") << quint32(0x00FF0000) << qRgb(0, 0, 255);
    QTest::newRow("green in the middle") << quint32(0x0000FF00) << qRgb(0, 255, 0);
    QTest::newRow("mixed") << quint32(0x00123456) << qRgb(0x56, 0x34, 0x12);
}

void tst_Runtime::rgbFromBgr()
{
    QFETCH(quint32, bgr);
    QFETCH(QRgb, rgb);
    QCOMPARE(afairesi::rgbFromBgr(afairesi::Bgr{bgr}), rgb);
    const QColor colour = afairesi::colorFromBgr(afairesi::Bgr{bgr});
    QCOMPARE(colour.rgba(), rgb); // opaque
}

void tst_Runtime::pixelSizeFromPoints_data()
{
    QTest::addColumn<double>("points");
    QTest::addColumn<int>("pixels");

    QTest::newRow("8") << 8.0 << 11;
    QTest::newRow("10") << 10.0 << 13;
    QTest::newRow("12") << 12.0 << 16;
    QTest::newRow("13.5") << 13.5 << 18;
    QTest::newRow("14.25") << 14.25 << 19;
    QTest::newRow("18") << 18.0 << 24;
    QTest::newRow("24") << 24.0 << 32;
}

void tst_Runtime::pixelSizeFromPoints()
{
    QFETCH(double, points);
    QFETCH(int, pixels);
    QCOMPARE(afairesi::pixelSizeFromPoints(points), pixels);
}

// ---- Fonts ----------------------------------------------------------------------------------

void tst_Runtime::standInFor_data()
{
    QTest::addColumn<QString>("face");
    QTest::addColumn<QString>("standIn");

    QTest::newRow("Palatino") << QStringLiteral("Palatino Linotype") << QStringLiteral("P052");
    QTest::newRow("Corsiva") << QStringLiteral("Monotype Corsiva") << QStringLiteral("Z003");
    QTest::newRow("Sans Serif") << QStringLiteral("MS Sans Serif")
                                << QStringLiteral("Liberation Sans");
}

void tst_Runtime::standInFor()
{
    QFETCH(QString, face);
    QFETCH(QString, standIn);
    QCOMPARE(afairesi::standInFor(face), standIn);
    // Installed as a substitution too, for text that names the designed face itself.
    // (Qt keeps substitutions in lower case.)
    QCOMPARE(QFont::substitute(face).toLower(), standIn.toLower());
}

// Every font the layouts use, as the machine really draws it: the stand-in itself (not a
// look-alike fontconfig picked), at the converted pixel size, with every Greek letter.
void tst_Runtime::layoutFontsAreDrawnByTheirStandIns_data()
{
    QTest::addColumn<QByteArray>("face");
    QTest::addColumn<double>("points");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("pixels");

    const QString p052 = QStringLiteral("P052");
    const QString z003 = QStringLiteral("Z003");
    const QString sans = QStringLiteral("Liberation Sans");
    QTest::newRow("Palatino 20.25 bold")
        << QByteArray("Palatino Linotype") << 20.25 << true << false << p052 << 27;
    QTest::newRow("Palatino 21.75 bold")
        << QByteArray("Palatino Linotype") << 21.75 << true << false << p052 << 29;
    QTest::newRow("Palatino 14.25 bold")
        << QByteArray("Palatino Linotype") << 14.25 << true << false << p052 << 19;
    QTest::newRow("Corsiva 20.25 bold italic")
        << QByteArray("Monotype Corsiva") << 20.25 << true << true << z003 << 27;
    QTest::newRow("Corsiva 15.75 bold italic")
        << QByteArray("Monotype Corsiva") << 15.75 << true << true << z003 << 21;
    QTest::newRow("default 8.25") << QByteArray("MS Sans Serif") << 8.25 << false << false << sans
                                  << 11;
    QTest::newRow("Sans 8.25 bold")
        << QByteArray("MS Sans Serif") << 8.25 << true << false << sans << 11;
    QTest::newRow("Sans 12 bold") << QByteArray("MS Sans Serif") << 12.0 << true << false << sans
                                  << 16;
    QTest::newRow("Sans 13.5 bold")
        << QByteArray("MS Sans Serif") << 13.5 << true << false << sans << 18;
    QTest::newRow("Sans 18") << QByteArray("MS Sans Serif") << 18.0 << false << false << sans << 24;
    QTest::newRow("Sans 18 bold") << QByteArray("MS Sans Serif") << 18.0 << true << false << sans
                                  << 24;
}

void tst_Runtime::layoutFontsAreDrawnByTheirStandIns()
{
    QFETCH(QByteArray, face);
    QFETCH(double, points);
    QFETCH(bool, bold);
    QFETCH(bool, italic);
    QFETCH(QString, family);
    QFETCH(int, pixels);

    const QFont font =
        afairesi::makeFont(afairesi::FontSpec{face.constData(), points, bold, italic});
    QCOMPARE(font.pixelSize(), pixels);
    QCOMPARE(font.bold(), bold);
    QCOMPARE(font.italic(), italic);
    QCOMPARE(font.hintingPreference(), QFont::PreferNoHinting);

    // Qt adds " [foundry]" to the family where one family comes from several foundries (the
    // URW faces are installed both as Type 1 and as OpenType).
    const QFontInfo info(font);
    QCOMPARE(withoutFoundry(info.family()), family);
    QCOMPARE(info.pixelSize(), pixels);
    QCOMPARE(info.italic(), italic);

    const QRawFont raw = QRawFont::fromFont(font);
    QVERIFY(raw.isValid());
    QCOMPARE(raw.familyName(), family);
    QString missing;
    for (const char32_t letter : greekLetters())
        if (!raw.supportsCharacter(letter))
            missing += QStringLiteral(" U+%1").arg(uint(letter), 4, 16, QLatin1Char('0'));
    QVERIFY2(missing.isEmpty(), qPrintable(family + QStringLiteral(" cannot draw") + missing));
}

QTEST_MAIN(tst_Runtime)
#include "tst_runtime.moc"
