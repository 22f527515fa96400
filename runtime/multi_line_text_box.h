#pragma once

// A multi-line text box: wraps at its width, no scroll bars, and its blanks take room as they
// would on paper. Lines end with CR LF in Text, as the window designer wrote them.

#include <QPlainTextEdit>

namespace afairesi {

class MultiLineTextBox : public QPlainTextEdit
{
    Q_OBJECT
public:
    // The box takes its font as it is made, before it holds any text: a text given before the
    // font would be laid out twice.
    MultiLineTextBox(QWidget *parent, const QFont &font);

    QString Text() const;
    void setText(const QString &text);

protected:
    bool event(QEvent *event) override;
};

} // namespace afairesi
