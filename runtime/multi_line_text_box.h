#pragma once

// A multi-line text box: wraps at its width, no scroll bars, and its blanks take room as they
// would on paper. Lines end with CR LF in Text, as the window designer wrote them.
//
// It holds at most kLongestText characters (a line break counts as one): a paste, a drop, a
// keystroke or an input method's text that would make its text longer is refused whole, the box
// stays as it was, and textTooLong is raised. Any other change that would (a screen reader's
// insertion, replacement or new text, a text set through QPlainTextEdit's own calls) is cut
// back to kLongestText at the end of what it brought, between whole characters, and
// textTooLong is raised.
//
// The program's own text is shown whole: where it does not fit the box in the box's font (as
// with a face that draws wider than the one the box was designed for), the box draws it a
// pixel smaller at a time until it does. Where it fits, the font stays as it was given.

#include "control_colours.h"

#include <QPlainTextEdit>
#include <utility>

namespace afairesi {

class MultiLineTextBox : public QPlainTextEdit
{
    Q_OBJECT
public:
    // Several times a screen of text (the instructions have about 600 characters), and little
    // enough that a keystroke stays a few milliseconds with the box full, even of one word that
    // wraps anywhere (bench/long-instructions.sh measures it).
    static constexpr int kLongestText = 5000;

    // The box takes its font as it is made, before it holds any text: a text given before the
    // font would be laid out twice.
    MultiLineTextBox(QWidget *parent, const QFont &font);

    QString Text() const;
    // The program's own text: past kLongestText characters it is cut short, before the
    // character that would pass it.
    void setText(const QString &text);

    ControlColours &colours() { return m_colours; }

    // The smallest pixel size the box shrinks its font to.
    static constexpr int kSmallestPixelSize = 6;

Q_SIGNALS:
    // The pupil's paste, drop, keystroke or edit through a screen reader was refused or cut
    // back: the text would have grown too long.
    void textTooLong();

protected:
    bool event(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void insertFromMimeData(const QMimeData *source) override;

private:
    qsizetype length() const;
    // Whether added characters, in place of the selection, keep the text within
    // kLongestText; if not, raises textTooLong.
    bool takes(qsizetype added);
    // Where the document's last change put its text.
    void noteChange(int from, int removed, int added);
    // Cuts back a change that took the text past kLongestText.
    void keepWithinLongest();
    // Draws the text in the given font, or smaller where the text does not fit in it.
    void fitText();
    bool textFits() const;

    QFont m_font; // the font the box was given
    // Where the document's last change put its text: [first, second).
    using Span = std::pair<qsizetype, qsizetype>;
    static constexpr Span kNoChange{-1, -1};
    Span m_lastChange = kNoChange;
    ControlColours m_colours{*this, QPalette::Text, QPalette::Base,
                             ControlColours::Selection::Drawn};
};

} // namespace afairesi
