#pragma once

// The last few renderings of a control that alternates between texts, each kept with all that
// its look depends on. While the control shows a text it has shown before, with the same
// colours, font, size and scale, and does not have the keyboard focus, its paint is one copy of
// a ready picture instead of laying its text out and drawing its glyphs again. The control
// itself is untouched: it keeps its text, stays editable, and a screen reader reads it as
// before; with the focus (a caret, a selection) it paints as it always does.

#include <QFont>
#include <QObject>
#include <QPixmap>
#include <QString>
#include <QWidget>
#include <deque>
#include <optional>

namespace afairesi {

class KeptRenderings : public QObject
{
public:
    // Keeps up to capacity renderings of control.
    KeptRenderings(QWidget &control, std::size_t capacity);

    // Renders the control as it now looks, unless a rendering of that look is kept already.
    void keep();

    // Renderings made so far, for tests.
    int renderings() const { return m_renderings; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Everything that the control's look depends on.
    struct Look
    {
        QString text;
        QSize size;
        qreal scale = 1;
        QFont font;
        qint64 palette = 0;
        int cursor = 0;
        bool enabled = true;
        bool active = true; // the window's colours differ when it is not the active one
        bool operator==(const Look &) const = default;
    };
    // The control's look now, or nothing when it cannot be kept (it has the focus).
    std::optional<Look> look() const;

    QWidget &m_control;
    std::size_t m_capacity;
    std::deque<std::pair<Look, QPixmap>> m_kept; // the most recent first
    bool m_rendering = false;
    int m_renderings = 0;
};

} // namespace afairesi
