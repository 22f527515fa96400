// The program's faces, built into the program, as its application fonts.
//
// Windows has none of the free faces, so the build takes each one's file from the build
// machine and builds it in (platform/CMakeLists.txt), under :/faces/<family> <style>. Qt can
// only be given fonts once the application exists, hence the second step.

#include "platform.h"

#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QString>
#include <QtGlobal>
#include <vector>

using namespace Qt::StringLiterals;

namespace afairesi::platform {

namespace {

QString familyOf(const Face &face)
{
    return QString::fromUtf8(face.family);
}

QString resourceOf(const Face &face)
{
    return u":/faces/"_s + familyOf(face) + u' ' + QString::fromUtf8(face.style);
}

} // namespace

Faces::Faces(std::span<const Face> faces)
{
    bool all = true;
    for (const Face &face : faces) {
        if (QFile::exists(resourceOf(face))) {
            m_toAdd.push_back(face);
        } else {
            qWarning("afairesi: the face %s %s is not built in; the system's fonts draw instead",
                     face.family, face.style);
            all = false;
        }
    }
    // Qt draws the faces with FreeType, as on Linux: the same rasteriser and the same unhinted
    // outlines draw the windows alike on both systems. A platform named from outside stays.
    if (all && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "windows:fontengine=freetype");
    m_only = all;
}

void Faces::addTo(QGuiApplication &) const
{
    if (m_toAdd.empty())
        return;
    for (const Face &face : m_toAdd) {
        if (QFontDatabase::addApplicationFont(resourceOf(face)) < 0)
            qWarning("afairesi: the built-in face %s %s cannot be read", face.family, face.style);
    }
    // As on Linux, a character a face lacks is drawn with the fallback face, not with whatever
    // the system would choose.
    const QString fallback = familyOf(kFallbackFace);
    if (!QFontDatabase::hasFamily(fallback))
        return;
    for (const Face &face : m_toAdd)
        if (familyOf(face) != fallback)
            QFont::insertSubstitution(familyOf(face), fallback);
}

} // namespace afairesi::platform
