#pragma once

// Renderings of a control's texts, kept by the control that draws them. A control that
// alternates between texts keeps a rendering of each (the last two), and while it shows one of
// them again it paints a ready picture instead of laying its text out and drawing its glyphs.
// The control itself is untouched: it keeps its text, stays editable, and a screen reader reads
// it as before.
//
// The control forgets them all whenever anything but its text changes: from its own change
// events (font, palette, style, enabled state, margins …), its resize events, and any setter of
// its own that Qt does not follow with an event. A rendering is used only at the scale it was
// made at, and only in the window's activation state it was made in.

#include <QPixmap>
#include <QString>
#include <vector>

class QWidget;

namespace afairesi {

class KeptRenderings
{
public:
    explicit KeptRenderings(QWidget &control) : m_control(control) {}

    // Renders the control as it now shows text, unless a rendering of that text is kept.
    void keep(const QString &text);
    // Paints the control from the rendering of text; false when none is kept, and the control
    // paints itself.
    bool paint(const QString &text) const;
    // Something other than the text has changed.
    void forget() { m_kept.clear(); }

private:
    struct Rendering
    {
        QString text;
        bool active;
        QPixmap pixels;
    };
    const Rendering *find(const QString &text) const;

    QWidget &m_control;
    std::vector<Rendering> m_kept; // the most recent last
    bool m_rendering = false;      // keep() draws the control as ever, into a picture
};

} // namespace afairesi
