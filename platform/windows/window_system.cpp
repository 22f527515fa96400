// Opening the window system: Windows' own, or what QT_QPA_PLATFORM names.

#include "platform.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>

using namespace Qt::StringLiterals;

namespace afairesi::platform {

namespace {

// Until the window system is open, Qt's complaints about it are gathered; if it cannot be
// opened at all (an unknown QT_QPA_PLATFORM), Qt would abort with advice to reinstall. Instead
// the program says what is wrong and ends with status 1.
QtMessageHandler qtHandler = nullptr;
QString windowSystemTrouble;

void whileOpening(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type != QtFatalMsg) {
        if (qstrncmp(context.category, "qt.qpa", 6) == 0)
            windowSystemTrouble += u"\n  " + message;
        else
            qtHandler(type, context, message);
        return;
    }
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    std::fprintf(
        stderr, "afairesi: cannot open a window here (QT_QPA_PLATFORM=\"%s\"):%s\n",
        platform.constData(),
        qUtf8Printable(windowSystemTrouble.isEmpty() ? u"\n  " + message : windowSystemTrouble));
    std::_Exit(1);
}

} // namespace

// A Windows session always has its window system.
bool windowSystemNamed()
{
    return true;
}

void beginOpeningTheWindowSystem()
{
    qtHandler = qInstallMessageHandler(whileOpening);
}

void endOpeningTheWindowSystem()
{
    qInstallMessageHandler(qtHandler);
    if (!windowSystemTrouble.isEmpty()) // opened after all: what Qt said is still worth a word
        qWarning("afairesi: the window system said:%s", qUtf8Printable(windowSystemTrouble));
}

} // namespace afairesi::platform
