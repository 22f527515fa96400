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

    // A hidden box keeps its text but lays none of it out (shaping a text takes its font's
    // glyphs): a window's hidden boxes, which only hold texts for the program, cost nothing to
    // draw. The text is laid out when the box is shown.
    void setVisible(bool visible) override;

Q_SIGNALS:
    void Click();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool m_pressedInside = false;
};

} // namespace afairesi
