#pragma once

// The desktop portal's settings that make the desktop's wishes, and how they make them. The
// freedesktop appearance settings, where the portal offers them, come first; GNOME's own,
// which the portal of GTK passes on, stand in for them elsewhere. Open to the tests, which hand
// it settings as the bus would.

#include "platform.h"

#include <QDBusVariant>
#include <QString>
#include <QVariant>
#include <optional>

namespace afairesi::platform::desktop_settings {

inline const QString kAppearance = QStringLiteral("org.freedesktop.appearance");
inline const QString kGnomeInterface = QStringLiteral("org.gnome.desktop.interface");
inline const QString kGnomeAccessibility = QStringLiteral("org.gnome.desktop.a11y.interface");

// A value as the bus hands it over, with any variants around it taken off (the first version
// of the portal's Read wraps the value in one more).
inline QVariant plain(QVariant value)
{
    while (value.metaType() == QMetaType::fromType<QDBusVariant>())
        value = value.value<QDBusVariant>().variant();
    return value;
}

// Each setting as far as the desktop has said it.
struct Settings
{
    std::optional<bool> reducedMotion; // appearance reduced-motion: 1 asks for less motion
    std::optional<bool> animations;    // GNOME's enable-animations
    std::optional<bool> contrast;      // appearance contrast: 1 asks for more contrast
    std::optional<bool> highContrast;  // GNOME's high-contrast

    // Takes one setting; false when it is none of these, or when its value is not of the type
    // the portal gives it (an unsigned number for the appearance, true or false for GNOME's): a
    // value of another type is as if it were not said.
    bool take(const QString &group, const QString &key, const QVariant &value)
    {
        const QVariant v = plain(value);
        const bool number = v.metaType() == QMetaType::fromType<uint>();
        const bool truth = v.metaType() == QMetaType::fromType<bool>();
        if (group == kAppearance && key == u"reduced-motion" && number)
            reducedMotion = v.toUInt() == 1;
        else if (group == kAppearance && key == u"contrast" && number)
            contrast = v.toUInt() == 1;
        else if (group == kGnomeInterface && key == u"enable-animations" && truth)
            animations = v.toBool();
        else if (group == kGnomeAccessibility && key == u"high-contrast" && truth)
            highContrast = v.toBool();
        else
            return false;
        return true;
    }

    DesktopWishes wishes() const
    {
        return {.lessMotion = reducedMotion ? *reducedMotion : animations && !*animations,
                .moreContrast = contrast ? *contrast : highContrast.value_or(false)};
    }
};

} // namespace afairesi::platform::desktop_settings
