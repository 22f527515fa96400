#include "reference.h"

#include <QRegularExpression>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace afairesi {
char *toString(RuntimeError::Code code)
{
    switch (code) {
    case RuntimeError::Code::TypeMismatch:
        return qstrdup("TypeMismatch");
    case RuntimeError::Code::Overflow:
        return qstrdup("Overflow");
    case RuntimeError::Code::FloatingPoint:
        return qstrdup("FloatingPoint");
    case RuntimeError::Code::TextTooLong:
        return qstrdup("TextTooLong");
    case RuntimeError::Code::Fault:
        return qstrdup("Fault");
    }
    return qstrdup("?");
}
} // namespace afairesi

namespace afairesi::test {

ExpectedInteger referenceToInteger(const QString &text)
{
    using Code = RuntimeError::Code;
    // Blanks, each named: the space, the tab, the no-break space, the spaces from the en quad
    // to the hair space, the narrow no-break space, the medium mathematical space and the
    // ideographic space; the four Hangul fillers; the zero-width space and joiners, the word
    // joiner and the byte order mark. Without the optional group the text is blanks only.
    static const QString blank =
        u"[ \\t\\x{A0}\\x{2000}-\\x{200A}\\x{202F}\\x{205F}\\x{3000}"
        u"\\x{115F}\\x{1160}\\x{3164}\\x{FFA0}\\x{200B}-\\x{200D}\\x{2060}\\x{FEFF}]"_s;
    static const QRegularExpression number(u"\\A%1*(?:([+-]?)([0-9]+)%1*)?\\z"_s.arg(blank));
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

} // namespace afairesi::test
