#include "accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QVariant>
#include <QWidget>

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
