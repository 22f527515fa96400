#pragma once

// A label: opaque, its caption wrapped at word boundaries, never reached by the keyboard.
//
// Its caption shows whole: where the caption's ink would reach past the label's edges, or
// under a border drawn over them, the label moves it by the fewest whole pixels that bring
// it inside, and only where even that is not enough, draws it a pixel smaller at a time. A
// caption that lies inside already is drawn just where the layout puts it.

#include "control_colours.h"
#include "kept_renderings.h"

#include <QLabel>
#include <QMargins>
#include <optional>
#include <utility>

namespace afairesi {

class Label : public QLabel
{
    Q_OBJECT
public:
    explicit Label(QWidget *parent);

    QString Caption() const { return text(); }
    void setCaption(const QString &caption) { setText(caption); }

    // Keeps a rendering of the caption the label shows now (see KeptRenderings), for a label
    // whose caption alternates.
    void keepRendering();

    // How far a border drawn over the label's edges (lines along them) reaches into it; the
    // caption's ink keeps inside.
    void setBorder(const QMargins &border);

    // Captions the label shows in turn: each is placed at the same height, the one that every
    // one of them fits at, so that the line does not jump as they alternate.
    void placeAlike(const QStringList &captions);

    ControlColours &colours() { return m_colours; }

    // The smallest pixel size a caption is drawn at.
    static constexpr int kSmallestPixelSize = 6;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // Where the caption lies in the label: all that its placement depends on.
    struct Where
    {
        QString caption;
        QFont font;
        QRect contents; // where the layout puts the caption
        QRect inside;   // inside the border
        int flags;      // as QLabel draws the caption
        QStringList alike;
        bool operator==(const Where &) const = default;
    };
    Where where() const;

    // What the label's picture depends on: where its caption lies, and everything else it is
    // drawn by.
    struct Look
    {
        WidgetLook widget;
        Where where;
        uint alignment, interaction;
        int textFormat, indent, margin;
        int frameStyle, lineWidth, midLineWidth;
        bool operator==(const Look &) const = default;
    };
    Look look() const;

    // Where a caption is drawn: moved by shift from where the layout puts it, at pixelSize.
    struct Placement
    {
        QPoint shift;
        int pixelSize = 0;
    };
    const Placement &placement(const Where &where) const;

    KeptRenderings<Look> m_kept{*this};
    ControlColours m_colours{*this, QPalette::WindowText, QPalette::Window};
    QMargins m_border;
    QStringList m_alike;
    // The placement of the caption drawn last, and where it was found for.
    mutable std::optional<std::pair<Where, Placement>> m_placement;
};

} // namespace afairesi
