#pragma once

// A timer of the window: Enabled True makes it tick once every Interval ms, False stops it.

#include <QTimer>

namespace afairesi {

class Timer : public QTimer
{
    Q_OBJECT
public:
    Timer(QObject *parent, int intervalMs) : QTimer(parent) { setInterval(intervalMs); }

    bool Enabled() const { return isActive(); }
    // Enabling a running timer leaves its rhythm alone.
    void setEnabled(bool enabled)
    {
        if (enabled && !isActive())
            start();
        else if (!enabled)
            stop();
    }
};

} // namespace afairesi
