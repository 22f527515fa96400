#pragma once

// Tells a screen reader a message at once, whichever control has the keyboard focus, without
// showing anything on the window or moving the focus. How it is told depends on the Qt the
// program is built with, chosen by the build (runtime/CMakeLists.txt):
//   - Qt 6.8 and later: an announcement (announcer_announcement.cpp), which the screen reader
//     speaks as it comes.
//   - Older Qt on Windows: a change of the window's value to the text
//     (announcer_value_change.cpp), which Qt's UI Automation bridge raises as a notification
//     that NVDA and Narrator speak as it comes (Windows 10 version 1709 and later).
//   - Older Qt elsewhere, which has no announcements: an empty notification that is shown and
//     hidden again at once (announcer_notification.cpp); screen readers speak a notification
//     the moment it shows.
// Either way the announcer is a hidden, empty child of its window that nobody sees or clicks,
// and that a screen reader does not find among the window's controls.

#include <QWidget>

namespace afairesi {

class Announcer : public QWidget
{
    Q_OBJECT
public:
    explicit Announcer(QWidget *window);

    // message is said first, then detail (may be empty).
    void say(const QString &message, const QString &detail = {});

    // A message that has just opened over the window, with the keyboard on its button. A
    // screen reader on Linux reads it as it opens, as the alert it is; UI Automation tells only
    // that the focus moved to its button, so on Windows its text is said.
    void sayOpened(const QString &message);

private:
    // One text, message then detail: a second one would cut the first short, since a screen
    // reader stops what it is saying for each new one.
    static QString spoken(const QString &message, const QString &detail);
};

} // namespace afairesi
