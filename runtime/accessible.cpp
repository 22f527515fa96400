#include "accessible.h"

#include "command_button.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QVariant>
#include <QWidget>
#include <algorithm>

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

// A command button as a screen reader meets it: its name, whether it is pressed, and the press
// that a screen reader can ask for without the mouse (AT-SPI's DoAction). A press, like a
// click, shows the button going down and up and then runs its handler. While a message is open
// over the window, the button takes no press and no focus from a screen reader, just as the
// window system lets no click through to it.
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
        if (!button()->isEnabled() || isBehindAModalWindow(*button()))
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
