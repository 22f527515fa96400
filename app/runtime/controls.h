#pragma once

// The kinds of control the windows are made of, as thin layers over Qt widgets. Each offers
// its properties by the names the handlers use (Text, Caption, BackColor, Picture, Enabled …).

#include "picture.h"
#include "units.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <vector>

namespace afairesi {

enum class Align { Left, Centre, Right };
Qt::Alignment qtAlignment(Align align);

// A single-line text box. Click is raised by a mouse click inside the box, and only by that:
// focus that arrives from the keyboard or from SetFocus raises nothing.
class TextBox : public QLineEdit
{
    Q_OBJECT
public:
    explicit TextBox(QWidget *parent);

    QString Text() const { return text(); }
    void setText(const QString &text);
    void setBackColor(Bgr colour);
    // A live box tells a screen reader each new text it is given, without changing its look.
    void setLive(bool live) { m_live = live; }
    Bgr BackColor() const;
    void SetFocus() { setFocus(Qt::OtherFocusReason); }

Q_SIGNALS:
    void Click();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool m_pressedInside = false;
    bool m_live = false;
};

// A multi-line text box: wraps at its width, no scroll bars, and its blanks take room as
// they would on paper. Lines end with CR LF in Text, as the window designer wrote them.
class MultiLineTextBox : public QPlainTextEdit
{
    Q_OBJECT
public:
    explicit MultiLineTextBox(QWidget *parent);

    QString Text() const;
    void setText(const QString &text);
};

class Label : public QLabel
{
    Q_OBJECT
public:
    explicit Label(QWidget *parent);

    QString Caption() const { return text(); }
    void setCaption(const QString &caption) { setText(caption); }
};

// A command button in the graphical style: drawn in its own back colour, with a raised
// bevel, its caption wrapped at a word boundary when it does not fit on one line.
class CommandButton : public QPushButton
{
    Q_OBJECT
public:
    explicit CommandButton(QWidget *parent);

    QString Caption() const { return text(); }
    void setBackColor(Bgr colour);

    // The caption as it is laid out in the button: one line, or wrapped at word boundaries.
    QRect captionRect() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QRect captionArea() const { return rect().adjusted(3, 3, -3, -3); } // inside the bevel
    Bgr m_backColor{0x00C0C0C0};
};

// An image with Stretch on: it draws its picture scaled to its own box.
class Image : public QWidget
{
    Q_OBJECT
public:
    explicit Image(QWidget *parent);

    const afairesi::Picture &Picture() const { return m_picture; }
    void setPicture(afairesi::Picture picture);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    afairesi::Picture m_picture;
};

// A straight line drawn on the window's surface.
struct LineRow
{
    const char *name;
    int x1, y1, x2, y2; // twips
    Bgr colour;
    int width; // pixels
};

// All the lines of a window, drawn on one transparent layer that lies above the labels and
// images and below the text boxes and buttons. Clicks pass through it.
class LineLayer : public QWidget
{
    Q_OBJECT
public:
    LineLayer(QWidget *parent, std::vector<LineRow> lines);
    const std::vector<LineRow> &lines() const { return m_lines; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::vector<LineRow> m_lines;
};

// A clear frame around the control that has the keyboard focus, drawn above every control of
// its window, in dark and light so that it shows on any colour. Clicks pass through it.
class FocusFrame : public QWidget
{
    Q_OBJECT
public:
    explicit FocusFrame(QWidget *window);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void follow(QWidget *focused);
};

// Gives images the role of a graphic for screen readers; called once by the form builder.
void installAccessibleImages();

// A timer of the window: Enabled True makes it tick once every Interval ms, False stops it.
class Timer : public QTimer
{
    Q_OBJECT
public:
    Timer(QObject *parent, int intervalMs);

    bool Enabled() const { return isActive(); }
    // Enabling a running timer leaves its rhythm alone.
    void setEnabled(bool enabled);
};

} // namespace afairesi
