#include "accessible.h"

#include "command_button.h"
#include "multi_line_text_box.h"
#include "text_box.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QFontMetrics>
#include <QTextCursor>
#include <QTextDocument>
#include <QVariant>
#include <QWidget>
#include <algorithm>
#include <tuple>
#include <utility>

namespace afairesi {

namespace {

constexpr char kKindProperty[] = "accessibleKind";

bool isMet(const QWidget &control)
{
    const AccessibleKind kind = accessibleKind(control);
    return kind == AccessibleKind::Control || kind == AccessibleKind::Graphic;
}

// A window as a screen reader finds it: a frame whose children are the controls the pupil can
// meet. Hidden controls (the frame holders), decorations and notifications are there only for
// the eye or for the program, so they are left out.
class AccessibleWindow : public QAccessibleWidget
{
public:
    explicit AccessibleWindow(QWidget *window) : QAccessibleWidget(window, QAccessible::Window) {}

    int childCount() const override { return int(controls().size()); }
    QAccessibleInterface *child(int index) const override
    {
        const QList<QWidget *> shown = controls();
        if (index < 0 || index >= shown.size())
            return nullptr;
        return QAccessible::queryAccessibleInterface(shown.at(index));
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (!child || !child->object() || !child->object()->isWidgetType())
            return -1;
        return int(controls().indexOf(static_cast<QWidget *>(child->object())));
    }

private:
    QList<QWidget *> controls() const
    {
        QList<QWidget *> shown;
        for (QObject *child : widget()->children()) {
            auto *control = qobject_cast<QWidget *>(child);
            if (control && !control->isWindow() && !control->isHidden() && isMet(*control))
                shown.append(control);
        }
        return shown;
    }
};

// Whether a modal window (a message to the pupil) is open over control's window, so that the
// window system lets no click and no key through to the control.
bool isBehindAModalWindow(const QWidget &control)
{
    const QWidget *window = control.window();
    const QWidget *modal = QApplication::activeModalWidget();
    if (modal && modal != window && modal->windowModality() == Qt::ApplicationModal)
        return true;
    const QList<QWidget *> children = window->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    return std::any_of(children.begin(), children.end(), [](const QWidget *child) {
        return child->isWindow() && child->isVisible() && child->windowModality() != Qt::NonModal;
    });
}

// Whether the pupil could reach control now with the mouse or the keys: it is enabled and shown
// on a window that is on screen, and no message is open over that window. A screen reader keeps
// what it once found of a window, also after the window has gone; what it asks of a control
// (a press, an edit, the caret, the focus) is done only while the control is within reach, as
// a click would be.
bool withinReach(const QWidget &control)
{
    return control.isEnabled() && control.isVisible() && !isBehindAModalWindow(control);
}

// A command button as a screen reader meets it: its name, whether it is pressed, and the press
// that a screen reader can ask for without the mouse (AT-SPI's DoAction). A press, like a
// click, shows the button going down and up and then runs its handler. Out of reach (its window
// hidden, or a message open over it) the button takes no press and no focus from a screen
// reader, just as the window system lets no click through to it.
class AccessibleButton : public QAccessibleWidget
{
public:
    explicit AccessibleButton(CommandButton *button)
        : QAccessibleWidget(button, QAccessible::Button)
    {}

    QString text(QAccessible::Text t) const override
    {
        const QString text = QAccessibleWidget::text(t);
        return t == QAccessible::Name && text.isEmpty() ? button()->Caption() : text;
    }
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.pressed = button()->isDown();
        state.defaultButton = button()->isDefault();
        return state;
    }
    QStringList actionNames() const override
    {
        QStringList names;
        if (button()->isEnabled())
            names << pressAction();
        return names + QAccessibleWidget::actionNames();
    }
    void doAction(const QString &actionName) override
    {
        if (!withinReach(*button()))
            return;
        if (actionName == pressAction())
            button()->animateClick();
        else
            QAccessibleWidget::doAction(actionName);
    }
    QStringList keyBindingsForAction(const QString &actionName) const override
    {
        if (actionName == pressAction() && !button()->shortcut().isEmpty())
            return {button()->shortcut().toString()};
        return {};
    }

private:
    CommandButton *button() const { return static_cast<CommandButton *>(widget()); }
};

// A text box as a screen reader meets it: its text, the caret and the selection, which it may
// read at any time, and may change (edit the text, move the caret, select, take the focus) only
// while the box is within reach, as the pupil's typing and clicks do. The offsets that a screen
// reader sends come from outside the program: they are kept within the text.
class AccessibleBox : public QAccessibleWidget,
                      public QAccessibleTextInterface,
                      public QAccessibleEditableTextInterface
{
public:
    explicit AccessibleBox(QWidget *box) : QAccessibleWidget(box, QAccessible::EditableText) {}

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // The parts that Qt builds inside a box (a viewport, scroll bars) are not controls.
    int childCount() const override { return 0; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }

    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Value ? text(0, characterCount()) : QAccessibleWidget::text(t);
    }
    QString text(int start, int end) const override = 0;
    void setText(QAccessible::Text t, const QString &text) override
    {
        if (t == QAccessible::Value)
            replaceText(0, characterCount(), text);
        else
            QAccessibleWidget::setText(t, text);
    }
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = readOnly();
        state.editable = !readOnly();
        state.selectableText = true;
        return state;
    }
    void doAction(const QString &actionName) override
    {
        if (withinReach(*widget()))
            QAccessibleWidget::doAction(actionName);
    }

    // The text interface: what is read.
    int selectionCount() const override
    {
        const auto [start, end] = selected();
        return start == end ? 0 : 1;
    }
    void selection(int index, int *start, int *end) const override
    {
        *start = *end = 0;
        if (index == 0 && selectionCount() == 1)
            std::tie(*start, *end) = selected();
    }
    QString attributes(int, int *start, int *end) const override
    {
        // One run of the box's own font and colours, all along its text.
        *start = 0;
        *end = characterCount();
        return {};
    }

    // What changes, within reach only.
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int index) override
    {
        if (index == 0)
            setCursorPosition(cursorPosition());
    }
    void setSelection(int index, int start, int end) override
    {
        if (index == 0 && withinReach(*widget()))
            select(within(start), within(end));
    }
    void setCursorPosition(int position) override
    {
        if (withinReach(*widget()))
            select(within(position), within(position));
    }
    void scrollToSubstring(int start, int end) override
    {
        // The box scrolls to where its caret is: the caret goes to the start of the passage.
        if (withinReach(*widget())) {
            select(within(end), within(end));
            select(within(start), within(start));
        }
    }
    void deleteText(int start, int end) override { replaceText(start, end, {}); }
    void insertText(int offset, const QString &text) override { replaceText(offset, offset, text); }
    void replaceText(int start, int end, const QString &text) override
    {
        if (withinReach(*widget()) && !readOnly())
            replace(within(std::min(start, end)), within(std::max(start, end)), text);
    }

protected:
    int within(int offset) const { return std::clamp(offset, 0, characterCount()); }

private:
    virtual bool readOnly() const = 0;
    // Where the selection starts and ends; both at the caret when nothing is selected.
    virtual std::pair<int, int> selected() const = 0;
    // Selects from anchor to caret (nothing where they are the same), the caret at caret.
    virtual void select(int anchor, int caret) = 0;
    // Puts text in place of the characters from start to end.
    virtual void replace(int start, int end, const QString &text) = 0;
};

// A single-line box.
class AccessibleLineBox final : public AccessibleBox
{
public:
    explicit AccessibleLineBox(QLineEdit *box) : AccessibleBox(box) {}

    using AccessibleBox::text;
    QString text(int start, int end) const override
    {
        return box()->text().mid(within(start), std::max(0, within(end) - within(start)));
    }
    int characterCount() const override { return int(box()->text().size()); }
    int cursorPosition() const override { return box()->cursorPosition(); }
    QRect characterRect(int offset) const override
    {
        const QString text = box()->text();
        if (offset < 0 || offset >= text.size())
            return {};
        // From the caret, whose place the box knows, along the line by the characters' widths.
        const QFontMetrics metrics(box()->font());
        const QRect caret = box()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        const int x = caret.x() + metrics.horizontalAdvance(text.left(offset)) -
                      metrics.horizontalAdvance(text.left(box()->cursorPosition()));
        const QRect character(x, caret.y(), metrics.horizontalAdvance(text.at(offset)),
                              caret.height());
        return QRect(box()->mapToGlobal(character.topLeft()), character.size());
    }
    int offsetAtPoint(const QPoint &point) const override
    {
        return box()->cursorPositionAt(box()->mapFromGlobal(point));
    }

private:
    QLineEdit *box() const { return static_cast<QLineEdit *>(widget()); }
    bool readOnly() const override { return box()->isReadOnly(); }
    std::pair<int, int> selected() const override
    {
        if (!box()->hasSelectedText())
            return {box()->cursorPosition(), box()->cursorPosition()};
        const int start = box()->selectionStart();
        return {start, start + box()->selectionLength()};
    }
    void select(int anchor, int caret) override
    {
        if (anchor == caret)
            box()->setCursorPosition(caret);
        else
            box()->setSelection(anchor, caret - anchor);
    }
    void replace(int start, int end, const QString &text) override
    {
        // As a set of the whole text, which the box's own rule looks at as at any other.
        box()->setText(box()->text().replace(start, end - start, text));
    }
};

// A multi-line box.
class AccessibleLinesBox final : public AccessibleBox
{
public:
    explicit AccessibleLinesBox(QPlainTextEdit *box) : AccessibleBox(box) {}

    using AccessibleBox::text;
    QString text(int start, int end) const override
    {
        return cursorOver(within(start), within(end))
            .selectedText()
            .replace(QChar::ParagraphSeparator, u'\n');
    }
    QAccessible::State state() const override
    {
        QAccessible::State state = AccessibleBox::state();
        state.multiLine = true;
        return state;
    }
    int characterCount() const override
    {
        return int(box()->document()->characterCount()) - 1; // less the closing separator
    }
    int cursorPosition() const override { return box()->textCursor().position(); }
    QRect characterRect(int offset) const override
    {
        if (offset < 0 || offset >= characterCount())
            return {};
        const QRect caret = box()->cursorRect(cursorOver(offset, offset));
        const QFontMetrics metrics(box()->font());
        const QRect character(
            caret.topLeft(),
            QSize(metrics.horizontalAdvance(text(offset, offset + 1)), caret.height()));
        return QRect(box()->viewport()->mapToGlobal(character.topLeft()), character.size());
    }
    int offsetAtPoint(const QPoint &point) const override
    {
        return box()->cursorForPosition(box()->viewport()->mapFromGlobal(point)).position();
    }

private:
    QPlainTextEdit *box() const { return static_cast<QPlainTextEdit *>(widget()); }
    QTextCursor cursorOver(int anchor, int position) const
    {
        QTextCursor cursor(box()->document());
        cursor.setPosition(anchor);
        cursor.setPosition(position, QTextCursor::KeepAnchor);
        return cursor;
    }
    bool readOnly() const override { return box()->isReadOnly(); }
    std::pair<int, int> selected() const override
    {
        const QTextCursor cursor = box()->textCursor();
        return {cursor.selectionStart(), cursor.selectionEnd()};
    }
    void select(int anchor, int caret) override { box()->setTextCursor(cursorOver(anchor, caret)); }
    void replace(int start, int end, const QString &text) override
    {
        cursorOver(start, end).insertText(text);
    }
};

QAccessibleInterface *accessibleControl(const QString &, QObject *object)
{
    if (!object->isWidgetType())
        return nullptr;
    auto *widget = static_cast<QWidget *>(object);
    switch (accessibleKind(*widget)) {
    case AccessibleKind::Window:
        return new AccessibleWindow(widget);
    case AccessibleKind::Graphic:
        return new QAccessibleWidget(widget, QAccessible::Graphic);
    case AccessibleKind::Notification:
        return new QAccessibleWidget(widget, QAccessible::Notification);
    case AccessibleKind::Control:
        if (auto *button = qobject_cast<CommandButton *>(widget))
            return new AccessibleButton(button);
        if (auto *box = qobject_cast<TextBox *>(widget))
            return new AccessibleLineBox(box);
        if (auto *box = qobject_cast<MultiLineTextBox *>(widget))
            return new AccessibleLinesBox(box);
        break;
    case AccessibleKind::Decoration:
        break;
    }
    return nullptr; // Qt's own interface for the widget's class
}

} // namespace

void setAccessibleKind(QWidget &widget, AccessibleKind kind)
{
    widget.setProperty(kKindProperty, int(kind));
}

AccessibleKind accessibleKind(const QObject &object)
{
    const QVariant kind = object.property(kKindProperty);
    return kind.isValid() ? AccessibleKind(kind.toInt()) : AccessibleKind::Control;
}

void installAccessibleControls()
{
    // Qt keeps the factories; installing the same one twice would ask it twice.
    static const bool installed = [] {
        QAccessible::installFactory(accessibleControl);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace afairesi
