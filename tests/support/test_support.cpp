/*
 * Sets up the test application with the program's faces and a fixed screen, and lets tests drive
 * timers, typed text and held keys by hand. The faces stored by keepTheFaces must be in place
 * before setUpApplication, which otherwise stops the program. setUpApplication also installs a
 * message filter once and puts the offscreen screen at 1024 × 768. Keyboard stamps every event
 * with its own clock m_now, which hold advances so that presses and repeats come with the gaps of
 * a real keyboard.
 */
#include "test_support.h"

#include "startup.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QRawFont>
#include <QScreen>
#include <QTimerEvent>
#include <QtTest>
#include <qpa/qplatformnativeinterface.h>

using namespace Qt::StringLiterals;

namespace afairesi::test {

namespace {
// Also serves as the mark that the filter is installed; installing it twice would make
// quietHandler pass messages on to itself.
QtMessageHandler previousHandler = nullptr;
std::optional<platform::Faces> keptFaces;

// The offscreen platform cannot raise windows and says so at every Show; nothing else is hidden.
void quietHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // Only this exact text is dropped; everything else goes on to the handler that was there
    // before.
    if (message == u"This plugin does not support raise()")
        return;
    previousHandler(type, context, message);
}
} // namespace

void keepTheFaces(platform::Faces faces)
{
    keptFaces.emplace(std::move(faces));
}

void setUpApplication()
{
    if (!keptFaces)
        qFatal("setUpApplication: the test's main did not set the program's faces up");
    if (!previousHandler)
        previousHandler = qInstallMessageHandler(quietHandler);
    startup::withTheApplication(*qGuiApp, *keptFaces);
    useScreen(QRect(0, 0, 1024, 768));
}

bool useScreen(const QRect &geometry, bool frames)
{
    // The offscreen platform exposes setConfiguration by name through its native interface; where
    // there is no interface or no such resource, nothing is changed and false is returned.
    QPlatformNativeInterface *native = QGuiApplication::platformNativeInterface();
    using SetConfiguration = void (*)(const QJsonObject &, QPlatformNativeInterface *);
    auto *set = native ? reinterpret_cast<SetConfiguration>(
                             native->nativeResourceForIntegration("setConfiguration"))
                       : nullptr;
    if (!set)
        return false;
    const QJsonObject screen{{u"name"_s, u""_s},
                             {u"x"_s, geometry.x()},
                             {u"y"_s, geometry.y()},
                             {u"width"_s, geometry.width()},
                             {u"height"_s, geometry.height()}};
    set(QJsonObject{{u"windowFrameMargins"_s, frames}, {u"screens"_s, QJsonArray{screen}}}, native);
    QCoreApplication::processEvents(); // the screen's new geometry arrives as an event
    // The result tells the caller whether the platform took the new geometry.
    return QGuiApplication::primaryScreen()->geometry() == geometry;
}

int deliverTicks(QTimer &timer, int n)
{
    int delivered = 0;
    // isActive is checked before each tick, so a single-shot timer, or a slot that stops the
    // timer, ends the loop: with n = 3 and a timer stopped by its first tick, 1 is returned.
    for (int i = 0; i < n && timer.isActive(); ++i) {
        // A timer event with the timer's own id, sent at once, makes the QTimer emit timeout as
        // its interval passing would.
        QTimerEvent event(timer.timerId());
        QCoreApplication::sendEvent(&timer, &event);
        ++delivered;
    }
    return delivered;
}

QString textProblem(const QWidget &control, const QString &text, std::optional<int> margin)
{
    const QString where = control.objectName() + u": ";
    // Coverage is checked on the face the font resolves to, so a character that only some other
    // face could supply is reported.
    const QRawFont raw = QRawFont::fromFont(control.font());
    for (const QChar ch : text)
        if (!ch.isSpace() && !raw.supportsCharacter(ch))
            return where + u"no glyph for " + ch;
    // With a control 200 pixels wide and a margin of 8, any text wider than 192 pixels is reported
    // as too wide.
    if (margin && QFontMetrics(control.font()).horizontalAdvance(text) > control.width() - *margin)
        return where + u"too wide: " + text;
    return {};
}

void typeText(QWidget &widget, const QString &text)
{
    for (const QChar ch : text) {
        // ASCII characters go through QTest's char overload; any other character goes as an
        // unknown key carrying it as text, so the widget still inserts it.
        if (ch.unicode() < 0x80)
            QTest::keyClick(&widget, char(ch.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, &widget, Qt::Key_unknown, QString(ch),
                                Qt::NoModifier);
    }
}

bool Keyboard::deliver(QEvent::Type type, int key, Qt::KeyboardModifiers modifiers, bool marked)
{
    QWindow *window = QGuiApplication::focusWindow();
    if (!window)
        return false;
    // Space and Escape carry their own characters; every other key carries the text of Return.
    const QString text = key == Qt::Key_Space    ? u" "_s
                         : key == Qt::Key_Escape ? u"\x1b"_s
                                                 : u"\r"_s;
    // Each key its own code, as on a real keyboard (Return and the keypad's Enter are two).
    const quint32 scanCode = 0x100 + quint32(key & 0xFF);
    // The last argument is the autorepeat flag; the native virtual key and native modifiers are
    // both zero.
    QKeyEvent event(type, key, modifiers, scanCode, 0, 0, text, marked);
    event.setTimestamp(m_now);
    QCoreApplication::sendEvent(window, &event);
    QCoreApplication::processEvents(); // a message that opens takes the keyboard
    return true;
}

bool Keyboard::hold(int key, Qt::KeyboardModifiers modifiers, KeyHold how)
{
    constexpr quint64 kDelayMs = 660;   // before a held key repeats
    constexpr quint64 kIntervalMs = 40; // between repeats
    // Each hold starts a second after the last, far more than a repeat interval, so no two holds
    // read as one.
    m_now += 1000;
    // Each deliver is called before the && with the earlier result, so every event is still sent
    // after one has failed.
    bool delivered = deliver(QEvent::KeyPress, key, modifiers, false);
    m_now += kDelayMs;
    // With the default 30 repeats, the press comes at t, release-and-press pairs follow from t +
    // 660 every 40 ms, and the final release comes at t + 1860; with none, the release comes 660
    // ms after the press.
    for (int repeat = 0; repeat < how.repeats; ++repeat, m_now += kIntervalMs) {
        delivered = deliver(QEvent::KeyRelease, key, modifiers, how.marked) && delivered;
        delivered = deliver(QEvent::KeyPress, key, modifiers, how.marked) && delivered;
    }
    return deliver(QEvent::KeyRelease, key, modifiers, false) && delivered;
}

} // namespace afairesi::test
