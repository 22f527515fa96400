/*
 * Implements the program's controls on top of Qt widgets: single-line and multi-line text boxes,
 * labels, buttons, picture boxes, a line overlay, a keyboard focus frame, an accessible role for
 * pictures, and a timer. Each control adjusts one Qt base class through its constructor, its paint
 * or a style, to draw the window designer's look: sunken two-pixel bevels, raised buttons and
 * opaque fills. Colours arrive as Bgr values and line positions as twips, and both are converted
 * here for Qt. The text-box style is made on first use and then shared; the accessibility factory
 * is installed once.
 */
#include "controls.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyle>
#include <QStyleOption>
#include <QTextOption>
#include <cstdlib>
#include <limits>

namespace afairesi {

// Every case centres the text vertically; the return after the switch covers a value outside the
// three enumerators.
Qt::Alignment qtAlignment(Align align)
{
    switch (align) {
    case Align::Left:
        return Qt::AlignLeft | Qt::AlignVCenter;
    case Align::Centre:
        return Qt::AlignHCenter | Qt::AlignVCenter;
    case Align::Right:
        return Qt::AlignRight | Qt::AlignVCenter;
    }
    return Qt::AlignLeft | Qt::AlignVCenter;
}

// --- TextBox -------------------------------------------------------------------------------

namespace {

// Text boxes are drawn flat and sunken, as the window designer drew them: the box's colour
// inside a two-pixel bevel. It paints every pixel of the box and costs a few rectangle fills.
class TextBoxStyle : public QProxyStyle
{
public:
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override
    {
        // Skipping the frame primitive leaves the panel primitive to draw both the fill and the
        // bevel, so the frame is never painted twice.
        if (element == PE_FrameLineEdit)
            return; // drawn with the panel
        if (element != PE_PanelLineEdit) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        const QRect r = option->rect;
        // The fill lies inside both bevel rings: for a 100×20 box it covers 96×16, starting at
        // (2,2).
        painter->fillRect(r.adjusted(2, 2, -2, -2), option->palette.color(QPalette::Base));
        // The top and left edges stop one pixel short, so the bottom and right edges, drawn at
        // full length, own the corners.
        auto bevel = [&](int inset, QColor topLeft, QColor bottomRight) {
            const QRect b = r.adjusted(inset, inset, -inset, -inset);
            painter->fillRect(b.left(), b.top(), b.width() - 1, 1, topLeft);
            painter->fillRect(b.left(), b.top(), 1, b.height() - 1, topLeft);
            painter->fillRect(b.left(), b.bottom(), b.width(), 1, bottomRight);
            painter->fillRect(b.right(), b.top(), 1, b.height(), bottomRight);
        };
        // The outer ring is grey over white and the inner ring dark grey over light grey, which
        // gives the sunken look.
        bevel(0, QColor(128, 128, 128), QColor(255, 255, 255));
        bevel(1, QColor(64, 64, 64), QColor(212, 208, 200));
    }

    int pixelMetric(PixelMetric metric, const QStyleOption *option,
                    const QWidget *widget) const override
    {
        // A frame width of two matches the two bevel rings, so the text is laid out inside them.
        if (metric == PM_DefaultFrameWidth)
            return 2;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

QStyle *textBoxStyle()
{
    // The QPointer turns null if the style is destroyed, so a later call makes a new one;
    // parenting it to qApp ties its life to the application's.
    static QPointer<TextBoxStyle> style;
    if (!style) {
        style = new TextBoxStyle;
        style->setParent(qApp);
    }
    return style;
}

} // namespace

TextBox::TextBox(QWidget *parent) : QLineEdit(parent)
{
    setMaxLength(std::numeric_limits<int>::max()); // a text box sets no limit of its own
    setStyle(textBoxStyle());
    // The style paints every pixel of the box, so Qt does not need to clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TextBox::setText(const QString &text)
{
    QLineEdit::setText(text);
    // Only a live box with visible text is announced; text that is blank or only spaces changes
    // without a word.
    if (m_live && !text.trimmed().isEmpty()) {
        // Spaced capitals read better as one word.
        QString spoken = text;
        // For example, "A B C" is described as "ABC".
        spoken.remove(u' ');
        setAccessibleDescription(spoken);
        // The alert asks screen readers to announce the new description.
        QAccessibleEvent event(this, QAccessible::Alert);
        QAccessible::updateAccessibility(&event);
    }
}

void TextBox::setBackColor(Bgr colour)
{
    QPalette pal = palette();
    pal.setColor(QPalette::Base, colorFromBgr(colour));
    setPalette(pal);
}

Bgr TextBox::BackColor() const
{
    const QColor c = palette().color(QPalette::Base);
    // Packs the Base colour as 0x00BBGGRR, red in the low byte: pure red gives 0x0000FF.
    return Bgr{std::uint32_t(c.red()) | std::uint32_t(c.green()) << 8 |
               std::uint32_t(c.blue()) << 16};
}

void TextBox::mousePressEvent(QMouseEvent *event)
{
    // Remembers a left press, so that a release can tell whether its press began as a left press
    // on this box.
    m_pressedInside = event->button() == Qt::LeftButton;
    QLineEdit::mousePressEvent(event);
}

void TextBox::mouseReleaseEvent(QMouseEvent *event)
{
    QLineEdit::mouseReleaseEvent(event);
    // A click needs a left press, then a left release inside the box; releasing outside the box
    // clicks nothing.
    const bool click = m_pressedInside && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    m_pressedInside = false;
    if (click)
        Q_EMIT Click();
}

// --- MultiLineTextBox ----------------------------------------------------------------------

MultiLineTextBox::MultiLineTextBox(QWidget *parent) : QPlainTextEdit(parent)
{
    // With no scroll bars, the text wraps at the widget's width instead.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // Tab moves the focus on instead of typing a tab character.
    setTabChangesFocus(true);
    setFrameStyle(QFrame::WinPanel | QFrame::Sunken); // sunken like the single-line boxes
    QTextOption option = document()->defaultTextOption();
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    // Trailing spaces take room in each line's width.
    option.setFlags(option.flags() | QTextOption::IncludeTrailingSpaces);
    document()->setDefaultTextOption(option);
    document()->setDocumentMargin(2);
}

QString MultiLineTextBox::Text() const
{
    QString text = toPlainText();
    // Qt separates lines with \n; callers get \r\n pairs, and setText turns them back, so "a\r\nb"
    // is stored as "a\nb" and read back unchanged.
    text.replace(u'\n', QStringLiteral("\r\n"));
    return text;
}

void MultiLineTextBox::setText(const QString &text)
{
    QString plain = text;
    plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    setPlainText(plain);
}

// --- Label ---------------------------------------------------------------------------------

Label::Label(QWidget *parent) : QLabel(parent)
{
    setAutoFillBackground(true); // labels are opaque
    setWordWrap(true);
    // A caption is shown as plain text, never read as rich text.
    setTextFormat(Qt::PlainText);
}

// --- CommandButton -------------------------------------------------------------------------

CommandButton::CommandButton(QWidget *parent) : QPushButton(parent)
{
    // With both flags off, pressing Enter does not press this button as a dialog's default button.
    setAutoDefault(false);
    setDefault(false);
}

void CommandButton::setBackColor(Bgr colour)
{
    m_backColor = colour;
    update();
}

QRect CommandButton::captionRect() const
{
    // Uses the same rectangle and flags that paintEvent draws with, so the box matches where the
    // caption lands while the button is not held down.
    return fontMetrics().boundingRect(captionArea(), Qt::AlignCenter | Qt::TextWordWrap, text());
}

void CommandButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect r = rect();
    const QColor face = colorFromBgr(m_backColor);
    painter.fillRect(r, face);

    // A raised bevel that sinks while the button is held down.
    const bool down = isDown();
    // While held down, the light and shadow swap sides: the top-left darkens and the bottom-right
    // turns ten percent lighter than the face.
    const QColor light = down ? face.darker(160) : Qt::white;
    const QColor shadow = down ? face.lighter(110) : face.darker(160);
    painter.setPen(Qt::black);
    // The rectangle is adjusted by -1 because drawRect with a one-pixel pen reaches one pixel
    // further right and down.
    painter.drawRect(r.adjusted(0, 0, -1, -1));
    painter.setPen(light);
    painter.drawLine(r.left() + 1, r.top() + 1, r.right() - 2, r.top() + 1);
    painter.drawLine(r.left() + 1, r.top() + 1, r.left() + 1, r.bottom() - 2);
    painter.setPen(shadow);
    painter.drawLine(r.left() + 1, r.bottom() - 1, r.right() - 1, r.bottom() - 1);
    painter.drawLine(r.right() - 1, r.top() + 1, r.right() - 1, r.bottom() - 1);

    // The window's focus frame shows the keyboard focus, so the button draws none of its own.
    QRect text = captionArea();
    // The caption moves one pixel right and down along with the sunken bevel.
    if (down)
        text.translate(1, 1);
    painter.setPen(palette().color(QPalette::ButtonText));
    painter.setFont(font());
    painter.drawText(text, Qt::AlignCenter | Qt::TextWordWrap, this->text());
}

// --- Image ---------------------------------------------------------------------------------

Image::Image(QWidget *parent) : QWidget(parent) {}

void Image::setPicture(afairesi::Picture picture)
{
    // Setting the same picture again neither changes the opaque flag nor asks for a repaint.
    if (picture == m_picture)
        return;
    m_picture = std::move(picture);
    // A picture fills the whole box, so what lies under it need not be painted first.
    setAttribute(Qt::WA_OpaquePaintEvent, bool(m_picture));
    update();
}

void Image::paintEvent(QPaintEvent *)
{
    // With no picture the opaque flag is off, so the parent's background shows through.
    if (!m_picture)
        return;
    QPainter painter(this);
    const qreal dpr = devicePixelRatioF();
    // In device pixels: a 50×40 box at ratio 1.5 asks the picture for 75×60, and drawPixmap fits
    // that into the 50×40 logical rect.
    const QSize devicePixels = (QSizeF(size()) * dpr).toSize();
    painter.drawPixmap(rect(), m_picture->scaledTo(devicePixels));
}

// --- LineLayer -----------------------------------------------------------------------------

LineLayer::LineLayer(QWidget *parent, std::vector<LineRow> lines)
    : QWidget(parent), m_lines(std::move(lines))
{
    // The overlay lets clicks through and never takes the focus; with no system background, only
    // the lines are painted.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
}

void LineLayer::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    for (const LineRow &line : m_lines) {
        // Every line runs straight across or down: it is a band of pixels, as wide as the
        // line, centred on its row or column and reaching half its width past each end.
        const int x1 = pixelsFromTwips(line.x1), x2 = pixelsFromTwips(line.x2);
        const int y1 = pixelsFromTwips(line.y1), y2 = pixelsFromTwips(line.y2);
        // Integer half: a width of 3 gives a half of 1, so the band reaches from one pixel before
        // the start to one pixel past the end.
        const int half = line.width / 2;
        QRect band;
        // A horizontal line from x 10 to 50 at y 20, width 2, gives a 42×2 band at (9,19).
        if (y1 == y2)
            band = QRect(std::min(x1, x2) - half, y1 - half, std::abs(x2 - x1) + line.width,
                         line.width);
        else if (x1 == x2)
            band = QRect(x1 - half, std::min(y1, y2) - half, line.width,
                         std::abs(y2 - y1) + line.width);
        // A slanted line leaves band as a default QRect, which is not valid, so it falls through
        // to the pen below.
        if (band.isValid()) {
            // Bands outside the area being repainted are not filled.
            if (event->rect().intersects(band))
                painter.fillRect(band, colorFromBgr(line.colour));
            continue;
        }
        // With an odd width, the half-pixel shift puts the pen's centre on pixel centres, so the
        // line covers whole pixels.
        const qreal offset = (line.width % 2) ? 0.5 : 0.0; // a slanted line, drawn as such
        painter.setPen(QPen(colorFromBgr(line.colour), line.width, Qt::SolidLine, Qt::SquareCap));
        painter.drawLine(QPointF(x1 + offset, y1 + offset), QPointF(x2 + offset, y2 + offset));
    }
}

// --- FocusFrame ----------------------------------------------------------------------------

namespace {
// The ring's thickness; the ring lies just outside the focused control.
constexpr int kFocusMargin = 3;
}

FocusFrame::FocusFrame(QWidget *window) : QWidget(window)
{
    setObjectName(QStringLiteral("focusFrame"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    hide();
    // Hears every focus change in the application; a frame whose window does not hold the focused
    // control hides itself.
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget *, QWidget *now) { follow(now); });
}

void FocusFrame::follow(QWidget *focused)
{
    // Only a control that is a direct child of this frame's window gets the frame; no focus, or
    // focus anywhere else, hides it.
    if (!focused || focused->parentWidget() != parentWidget()) {
        hide();
        return;
    }
    setGeometry(
        focused->geometry().adjusted(-kFocusMargin, -kFocusMargin, kFocusMargin, kFocusMargin));
    // Only the frame itself is painted; whatever lies inside it stays visible.
    const QRect outer = rect();
    // The mask keeps only the ring: for a 100×30 control the frame is 106×36 with a 100×30 hole.
    setMask(QRegion(outer) -
            QRegion(outer.adjusted(kFocusMargin, kFocusMargin, -kFocusMargin, -kFocusMargin)));
    // Raised so that the ring is drawn over neighbouring controls.
    raise();
    show();
}

void FocusFrame::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect outer = rect();
    // A near-black ring with a one-pixel white line on its innermost pixels, two pixels in from
    // the outer edge.
    painter.fillRect(outer, QColor(20, 20, 20));
    painter.setPen(QPen(Qt::white, 1));
    painter.drawRect(outer.adjusted(2, 2, -3, -3));
}

// --- Accessibility -------------------------------------------------------------------------

namespace {
QAccessibleInterface *accessibleImage(const QString &className, QObject *object)
{
    // Only widgets whose class is exactly Image get the Graphic role; returning nullptr leaves
    // every other class to the other factories.
    if (className == QLatin1String(Image::staticMetaObject.className()) && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Graphic);
    return nullptr;
}
} // namespace

void installAccessibleImages()
{
    // The static initialiser runs the install only once, however often this is called.
    static const bool installed = [] {
        QAccessible::installFactory(accessibleImage);
        return true;
    }();
    Q_UNUSED(installed);
}

// --- Timer ---------------------------------------------------------------------------------

Timer::Timer(QObject *parent, int intervalMs) : QTimer(parent)
{
    setInterval(intervalMs);
}

void Timer::setEnabled(bool enabled)
{
    // Enabling a timer that is already running leaves it alone, so its interval does not start
    // over; disabling always stops it.
    if (enabled && !isActive())
        start();
    else if (!enabled)
        stop();
}

} // namespace afairesi
