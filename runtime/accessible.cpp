#include "accessible.h"

#include "announcer.h"
#include "focus_frame.h"
#include "form.h"
#include "image.h"
#include "line_layer.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace afairesi {

namespace {

// A window as a screen reader finds it: a frame whose children are the controls the pupil can
// meet. Hidden controls (the frame holders), the line layer, the focus frame and the announcer
// are there only for the eye or for the program, so they are left out.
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
            if (control && !control->isWindow() && !control->isHidden() &&
                !qobject_cast<LineLayer *>(control) && !qobject_cast<FocusFrame *>(control) &&
                !qobject_cast<Announcer *>(control))
                shown.append(control);
        }
        return shown;
    }
};

QAccessibleInterface *accessibleControl(const QString &className, QObject *object)
{
    if (!object->isWidgetType())
        return nullptr;
    auto *widget = static_cast<QWidget *>(object);
    if (className == QLatin1String(Image::staticMetaObject.className()))
        return new QAccessibleWidget(widget, QAccessible::Graphic);
    if (className == QLatin1String(Announcer::staticMetaObject.className()))
        return new QAccessibleWidget(widget, QAccessible::Notification);
    // Each window's class derives from Form; Qt asks for the class itself and then its bases.
    if (className == QLatin1String(Form::staticMetaObject.className()))
        return new AccessibleWindow(widget);
    return nullptr;
}

} // namespace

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
