#pragma once

// Tells a screen reader a message without showing anything on the window: an empty
// notification that is shown and hidden again at once. Screen readers speak a notification the
// moment it shows, whichever control has the keyboard focus, and the focus stays there.

#include <QWidget>

namespace afairesi {

class Announcer : public QWidget
{
    Q_OBJECT
public:
    explicit Announcer(QWidget *window);

    // message is said first, then detail (may be empty).
    void say(const QString &message, const QString &detail = {});
};

} // namespace afairesi
