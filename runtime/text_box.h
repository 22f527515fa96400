#pragma once

// A single-line text box. Click is raised by a mouse click inside the box, and only by that:
// focus that arrives from the keyboard or from SetFocus raises nothing.
//
// A box lays its text out only once it is to be drawn (shown or drawn off screen), and a hidden
// box never: shaping a text takes its font's glyphs, and a window's hidden boxes only hold
// texts for the program. So a box costs the same whatever order it is given its font, text and
// visibility in.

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

Q_SIGNALS:
    void Click();

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool m_pressedInside = false;
};

} // namespace afairesi
