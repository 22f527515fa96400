#pragma once

// A single-line text box. Click is raised by a mouse click inside the box, and only by that:
// focus that arrives from the keyboard or from SetFocus raises nothing.

#include "units.h"

#include <QLineEdit>

namespace afairesi {

class TextBox : public QLineEdit
{
    Q_OBJECT
public:
    explicit TextBox(QWidget *parent);

    QString Text() const { return text(); }
    void setBackColor(Bgr colour);
    Bgr BackColor() const;
    void SetFocus() { setFocus(Qt::OtherFocusReason); }

    // A live box tells a screen reader each new text it shows, however the text was set,
    // without changing its look.
    void setLive(bool live) { m_live = live; }

Q_SIGNALS:
    void Click();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void announce(const QString &text);

    bool m_pressedInside = false;
    bool m_live = false;
};

} // namespace afairesi
