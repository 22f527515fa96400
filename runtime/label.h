#pragma once

// A label: opaque, its caption wrapped at word boundaries, never reached by the keyboard.

#include "kept_renderings.h"

#include <QLabel>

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

protected:
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    KeptRenderings m_kept{*this};
};

} // namespace afairesi
