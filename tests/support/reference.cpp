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
    }
    return qstrdup("?");
}
} // namespace afairesi

namespace afairesi::test {

ExpectedInteger referenceToInteger(const QString &text)
{
    using Code = RuntimeError::Code;
    // Without the optional group the text is blanks only.
    static const QRegularExpression number(u"\\A[ \\t]*(?:([+-]?)([0-9]+)[ \\t]*)?\\z"_s);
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
