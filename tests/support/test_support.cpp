#include "test_support.h"

#include "startup.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QRawFont>
#include <QTimerEvent>
#include <QtTest>

namespace afairesi::test {

namespace {
QtMessageHandler previousHandler = nullptr;

// The offscreen platform cannot raise windows and says so at every Show; nothing else is hidden.
void quietHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message == u"This plugin does not support raise()")
        return;
    previousHandler(type, context, message);
}
} // namespace

void setUpApplication()
{
    if (!previousHandler)
        previousHandler = qInstallMessageHandler(quietHandler);
    startup::withTheApplication();
}

int deliverTicks(QTimer &timer, int n)
{
    int delivered = 0;
    for (int i = 0; i < n && timer.isActive(); ++i) {
        QTimerEvent event(timer.timerId());
        QCoreApplication::sendEvent(&timer, &event);
        ++delivered;
    }
    return delivered;
}

QString textProblem(const QWidget &control, const QString &text, int margin)
{
    const QString where = control.objectName() + u": ";
    const QRawFont raw = QRawFont::fromFont(control.font());
    for (const QChar ch : text)
        if (ch != u' ' && !raw.supportsCharacter(ch))
            return where + u"no glyph for " + ch;
    if (QFontMetrics(control.font()).horizontalAdvance(text) > control.width() - margin)
        return where + u"too wide: " + text;
    return {};
}

void typeText(QWidget &widget, const QString &text)
{
    for (const QChar ch : text) {
        if (ch.unicode() < 0x80)
            QTest::keyClick(&widget, char(ch.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, &widget, Qt::Key_unknown, QString(ch),
                                Qt::NoModifier);
    }
}

} // namespace afairesi::test
