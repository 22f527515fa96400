#pragma once

// A key that is held down repeats, and a repeat of a key that presses (Return, Enter, Space,
// Escape, Alt+F4) would press again: a held Return would count one answer many times, or close
// the message that the first press opened. HeldKeys lets through only the first press of a
// held key, wherever the keyboard focus is and whichever window has it.
//
// The window system does not mark every repeat as one. An X server sends each repeat as a
// release and a press with the same time stamp, as a real keyboard's are, and Qt marks the pair
// only when the press is already waiting behind the release; under load it often is not. So a
// press counts as new only when it is not marked as a repeat and does not come at the moment
// its key was let go: a new press needs a release that is not at once followed by a press of
// the same key. A hand cannot let a key go and press it again within a few milliseconds.

#include <QHash>
#include <QObject>

class QKeyEvent;

namespace afairesi {

class HeldKeys final : public QObject
{
    Q_OBJECT
public:
    // Watches every key that reaches a window of the application, from now on.
    explicit HeldKeys(QObject *application);

    // Whether press, of a key that presses, is a repeat of a key still held down; a press that
    // is not remembers nothing. Called for each key event as a window receives it.
    bool isRepeat(const QKeyEvent &press) const;

    // A release and a press of the same key this close together are one repeat.
    static constexpr quint64 kSameMomentMs = 10;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // When each key was last let go, by the window system's clock (the events' time stamps).
    QHash<quint32, quint64> m_letGoAt;
};

} // namespace afairesi
