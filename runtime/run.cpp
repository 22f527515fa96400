#include "run.h"

#include "announcer.h"
#include "fonts.h"
#include "held_keys.h"
#include "placement.h"
#include "run_texts.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QTranslator>
#include <QWindow>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace afairesi {

namespace {

constexpr LayoutFont kMessageFont{"MS Sans Serif", 12, true}; // large enough for a young reader

} // namespace

void MessageBoxReporter::report(QWidget &window, const MessageArea &area, const RuntimeError &,
                                const QString &message)
{
    auto *box = new QMessageBox(QMessageBox::Information, QString::fromUtf16(run::kMessageTitle),
                                message, QMessageBox::NoButton, &window);
    box->addButton(QString::fromUtf16(run::kMessageButton), QMessageBox::AcceptRole);
    box->setFont(makeFont(kMessageFont));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::WindowModal);
    // Without a window manager nobody gives the keyboard back to the window once the message
    // is gone: the window takes it itself, so that the pupil types on where the focus is.
    QObject::connect(box, &QDialog::finished, &window, [&window] {
        if (window.isVisible())
            window.activateWindow();
    });
    box->open();
    // The box takes its size when it is shown; then it goes over the area, clear of what the
    // window keeps clear of messages. It has no frame yet: the window manager gives it the
    // window's.
    const QWindow *framed = window.windowHandle();
    const QMargins frame = framed ? framed->frameMargins() : QMargins();
    const auto onScreen = [&window](const QRect &rect) {
        return rect.isEmpty() ? QRect() : QRect(window.mapToGlobal(rect.topLeft()), rect.size());
    };
    const QRect over = onScreen(area.over);
    // Without a screen (a platform that shows nothing), nothing limits where it goes.
    constexpr int kFar = 1 << 24;
    const QScreen *screen = box->screen();
    const QRect available =
        screen ? screen->availableGeometry() : QRect(-kFar, -kFar, 2 * kFar, 2 * kFar);
    box->move(placeMessage(box->size(), frame, over, onScreen(area.keepClear), available));
    // Said where the screen reader does not read the message itself as it opens.
    if (auto *announcer = window.findChild<Announcer *>(QString(), Qt::FindDirectChildrenOnly))
        announcer->sayOpened(message);
}

void Run::speakGreek()
{
    auto *greek = new QTranslator(QCoreApplication::instance());
    if (greek->load(u":/i18n/qtbase_el.qm"_s))
        QCoreApplication::installTranslator(greek);
    else
        qWarning("afairesi: Qt's own texts stay in English: no Greek translation built in");
}

void Run::prepareApplication()
{
    speakGreek();
    // The application's font first: a widget or style made before it would load Qt's own
    // default face for nothing.
    QApplication::setFont(makeFont(kDefaultFont));
    QApplication::setStyle(u"Fusion"_s);
    QApplication::setPalette(QApplication::style()->standardPalette());
    QApplication::setQuitOnLastWindowClosed(false);
    // A held key presses once, wherever the focus is: a held Return counts one answer and
    // does not close the message that it opened.
    new HeldKeys(qApp);
}

Run::Run(ErrorReporter *reporter, std::function<void()> onEnd)
    : m_reporter(reporter), m_onEnd(std::move(onEnd))
{}

void Run::End()
{
    if (m_ended)
        return;
    m_ended = true;
    m_idle.stop();
    for (QWidget *window : QApplication::topLevelWidgets()) {
        for (QTimer *timer : window->findChildren<QTimer *>())
            timer->stop();
        window->hide();
    }
    if (m_onEnd)
        m_onEnd();
    else
        QCoreApplication::exit(0);
}

} // namespace afairesi
