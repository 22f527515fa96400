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
    }
    return qstrdup("?");
}
} // namespace afairesi

namespace afairesi::test {

ExpectedInteger referenceToInteger(const QString &text)
{
    using Code = RuntimeError::Code;
    // Blanks: spaces, tabs, no-break spaces and format characters. Without the optional group
    // the text is blanks only.
    static const QRegularExpression number(
        u"\\A([ \\t\\x{A0}\\x{2007}\\x{202F}\\p{Cf}]*)(?:([+-]?)([0-9]+)"
        u"[ \\t\\x{A0}\\x{2007}\\x{202F}\\p{Cf}]*)?\\z"_s);
    const QRegularExpressionMatch match = number.match(text);
    if (!match.hasMatch())
        return {std::nullopt, Code::TypeMismatch, false};
    if (!match.hasCaptured(3))
        return {std::nullopt, Code::TypeMismatch, true};
    // A right-to-left override before the number would show it reversed.
    if (match.capturedView(1).contains(QChar(0x202E)) &&
        match.capturedLength(2) + match.capturedLength(3) > 1)
        return {std::nullopt, Code::TypeMismatch, false};

    QStringView digits = match.capturedView(3);
    while (digits.size() > 1 && digits.front() == u'0')
        digits = digits.mid(1);
    if (digits.size() > 5)
        return {std::nullopt, Code::Overflow, false};
    long magnitude = 0;
    for (const QChar digit : digits)
        magnitude = magnitude * 10 + (digit.unicode() - u'0');
    const long value = match.capturedView(2) == u"-" ? -magnitude : magnitude;
    if (value < -32768 || value > 32767)
        return {std::nullopt, Code::Overflow, false};
    return {int(value), Code::TypeMismatch, false};
}

} // namespace afairesi::test
