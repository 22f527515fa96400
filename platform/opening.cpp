// Opening the window system: what every system shares.

#include "platform.h"

#include "system.h"

#include <QWidget>
#include <utility>

using namespace Qt::StringLiterals;

namespace afairesi::platform {

namespace {
// Qt's message handler is a plain function: the opening under way, for it to reach.
Opening *current = nullptr;
} // namespace

Opening::Opening(Launch &&launch) : m_launch(std::move(launch))
{
    Q_ASSERT(!current);
    current = this;
    m_qtHandler = qInstallMessageHandler(whileOpening);
}

Opening::~Opening()
{
    if (m_opening) {
        qInstallMessageHandler(m_qtHandler);
        current = nullptr;
    }
}

// Until the window system is open, Qt's complaints about it are gathered; if it cannot be
// opened at all, Qt would abort with advice to reinstall. Instead the program says what is
// wrong and ends with status 1.
void Opening::whileOpening(QtMsgType type, const QMessageLogContext &context,
                           const QString &message)
{
    if (type == QtFatalMsg)
        current->cannotOpen(message);
    if (qstrncmp(context.category, "qt.qpa", 6) == 0)
        current->m_trouble += u"\n  " + message;
    else
        current->m_qtHandler(type, context, message);
}

void Opening::cannotOpen(const QString &why) const
{
    system::cannotOpenAWindow(m_trouble.isEmpty() ? u"\n  " + why : m_trouble);
}

void Opening::opened(QWidget &firstWindow) &&
{
    if (const std::optional<QString> why = system::whyNoWindowCanShow())
        cannotOpen(*why);
    qInstallMessageHandler(m_qtHandler);
    current = nullptr;
    m_opening = false;
    system::openedWith(*m_launch.m_state, firstWindow);
    if (!m_trouble.isEmpty()) // opened after all: what Qt said is still worth a word
        qWarning("afairesi: the window system said:%s", qUtf8Printable(m_trouble));
}

} // namespace afairesi::platform
