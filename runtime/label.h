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
    void keepRendering() { m_kept.keep(text()); }

    // Where the caption lies in the label. Qt tells a label of no such change, so it goes
    // through the label, which forgets its kept renderings.
    void setAlignment(Qt::Alignment alignment);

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
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    // Where a caption is drawn: moved by shift from where the layout puts it, at pixelSize.
    struct Placement
    {
        QString caption;
        QPoint shift;
        int pixelSize = 0;
    };
    const Placement &placement() const;
    int drawFlags() const;
    void forget();

    KeptRenderings m_kept{*this};
    ControlColours m_colours{*this, QPalette::WindowText, QPalette::Window};
    QMargins m_border;
    mutable std::optional<Placement> m_placement; // of the caption drawn last
    QStringList m_alike;
};

} // namespace afairesi
