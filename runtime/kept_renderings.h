#pragma once

// Renderings of a control's texts, kept by the control that draws them. A control that
// alternates between texts keeps a rendering of each (the last two), and while it shows one of
// them again it paints a ready picture instead of laying its text out and drawing its glyphs.
// The control itself is untouched: it keeps its text, stays editable, and a screen reader reads
// it as before.
//
// A rendering is kept together with the look it was made of: the control's text and everything
// else its picture depends on, read from the control itself (WidgetLook, and the settings of
// the control's own kind). It is painted only while the control looks just that way, so that
// whatever changes, and however (a setter of Qt's called through a base class, a style sheet
// set on the window, a change that Qt announces with no event), the control paints itself
// until it keeps a rendering of its new look. Nothing has to be told to forget.

#include <QFont>
#include <QMargins>
#include <QPalette>
#include <QPixmap>
#include <QSize>
#include <cstddef>
#include <vector>

class QStyle;
class QWidget;

namespace afairesi {

// What any widget's picture depends on besides its own settings: its size and scale, its font,
// its colours and the colour group they are drawn in, the state the style draws it in (enabled,
// the window's activation, focus, the mouse over it …), its direction, its style and every
// style sheet that reaches it, its margins, and the palette roles of its text and its
// background.
struct WidgetLook
{
    QSize size;
    qreal scale;
    QFont font;
    qint64 palette;
    int colourGroup;
    uint state;
    int direction;
    const QStyle *style;
    std::size_t styleSheets;
    QMargins contents;
    int foreground, background;
    bool filled;

    static WidgetLook of(const QWidget &widget);
    bool operator==(const WidgetLook &) const = default;
};

namespace detail {
// The control as it now looks, rendered into a picture at its scale.
QPixmap render(QWidget &control);
// Paints the picture over the control, from inside its paint event.
void paintPicture(QWidget &control, const QPixmap &pixels);
} // namespace detail

// Look: what the control's picture depends on, its text included; it has a WidgetLook and
// compares equal only where every part of it does.
template <typename Look> class KeptRenderings
{
public:
    explicit KeptRenderings(QWidget &control) : m_control(control) {}

    // Renders the control as it now looks, unless a rendering of that look is kept, or unless
    // worthKeeping says otherwise (it is asked only where none is). lookNow reads the control's
    // look.
    template <typename LookNow, typename WorthKeeping>
    void keep(LookNow lookNow, WorthKeeping worthKeeping)
    {
        if (find(lookNow()) || !worthKeeping())
            return;
        m_rendering = true;
        QPixmap pixels = detail::render(m_control);
        m_rendering = false;
        if (m_kept.size() == kCapacity)
            m_kept.erase(m_kept.begin());
        // Read after the rendering, which may polish the control first.
        m_kept.push_back({lookNow(), std::move(pixels)});
    }
    template <typename LookNow> void keep(LookNow lookNow)
    {
        keep(lookNow, [] { return true; });
    }

    // Paints the control from the rendering of its look, read by lookNow only when any is
    // kept; false when none is, and the control paints itself.
    template <typename LookNow> bool paint(LookNow lookNow) const
    {
        if (m_rendering || m_kept.empty())
            return false;
        const Rendering *kept = find(lookNow());
        if (!kept)
            return false;
        detail::paintPicture(m_control, kept->pixels);
        return true;
    }

private:
    // Enough for a control that alternates between two texts.
    static constexpr std::size_t kCapacity = 2;

    struct Rendering
    {
        Look look;
        QPixmap pixels;
    };

    const Rendering *find(const Look &look) const
    {
        for (const Rendering &kept : m_kept)
            if (kept.look == look)
                return &kept;
        return nullptr;
    }

    QWidget &m_control;
    std::vector<Rendering> m_kept; // the most recent last
    bool m_rendering = false;      // keep() draws the control as ever, into a picture
};

} // namespace afairesi
