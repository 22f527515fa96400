#pragma once

// A single-line text box. Click is raised by a mouse click inside the box, and only by that:
// focus that arrives from the keyboard or from SetFocus raises nothing.
//
// What the pupil sees in the box is what it holds. It never holds a line break: every control
// character but the tab (a line break typed, pasted, dropped or set among them) becomes the
// blank that the box draws for it. It holds at most kLongestText characters: a paste, a drop, a
// keystroke or an edit through a screen reader that would make its text longer is refused
// whole, the box stays as it was, and textTooLong is raised.
//
// A box lays its text out only once it is to be drawn (shown or drawn off screen), and a hidden
// box never: shaping a text takes its font's glyphs, and a window's hidden boxes only hold
// texts for the program. So a box costs the same whatever order it is given its font, text and
// visibility in.

#include "control_colours.h"
#include "kept_renderings.h"
#include "units.h"

#include <QLineEdit>

namespace afairesi {

// How many UTF-16 units of text a box takes when it takes at most longest of them: the whole
// text, or as many whole characters as fit. A character drawn as one, such as an emoji of a
// surrogate pair or a letter with its accents, is never cut in two.
qsizetype wholeCharactersWithin(QStringView text, qsizetype longest);

class TextBox : public QLineEdit
{
    Q_OBJECT
public:
    // Far more than any number a pupil types (an Integer has at most six characters), and
    // little enough that a long text stays cheap to lay out at every blink of the caret.
    static constexpr int kLongestText = 1000;

    explicit TextBox(QWidget *parent);

    QString Text() const { return text(); }
    // The program's own text: past kLongestText characters it is cut short, before the
    // character that would pass it.
    void setText(const QString &text);
    void setBackColor(Bgr colour) { m_colours.setBack(colour); }
    // The colour the box was given, whatever shade of it more contrast draws.
    Bgr BackColor() const;
    ControlColours &colours() { return m_colours; }
    void SetFocus() { setFocus(Qt::OtherFocusReason); }

    // Keeps a rendering of the text the box shows now (see KeptRenderings), for a box whose
    // text alternates. While the box has the keyboard focus or a selection it paints itself,
    // and a text that runs past the box is never kept: QLineEdit scrolls it by where the caret
    // has been, which no look of the box tells.
    void keepRendering();

Q_SIGNALS:
    void Click();
    // The pupil's paste, drop, keystroke or edit through a screen reader was refused: the text
    // would have grown too long.
    void textTooLong();

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool paintsItself() const { return hasFocus() || hasSelectedText(); }

    // What the box's picture depends on, while it does not paint itself: the text it shows
    // (its echo of the text), and everything it is drawn by. The caret is not drawn, and a
    // whole text lies where its alignment puts it, wherever the caret is.
    struct Look
    {
        WidgetLook widget;
        QString shown, placeholder;
        uint alignment;
        QMargins textMargins;
        bool frame, readOnly, clearButton;
        bool operator==(const Look &) const = default;
    };
    Look look() const;
    // Whether the box shows all of its text, with room to spare.
    bool showsWhole() const;

    class EntryRule;
    EntryRule *m_rule;
    QString m_held; // the text the box took last
    KeptRenderings<Look> m_kept{*this};
    ControlColours m_colours{*this, QPalette::Text, QPalette::Base,
                             ControlColours::Selection::Drawn};
    bool m_pressedInside = false;
};

} // namespace afairesi
