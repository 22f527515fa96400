/*
 * Turns a FormLayout's rows into Qt child widgets of one window, converting twips and BGR colours
 * as it goes. The order in which widgets are created sets their stacking: labels and images first,
 * then the line layer, then text boxes and buttons, and last the focus frame. Tab stops are
 * gathered by tab index and chained once every control exists. Accessible rows are matched to
 * controls by the object names that place gave them.
 */
#include "layout.h"

#include <QPalette>
#include <algorithm>
#include <map>

namespace afairesi {

namespace {

// The object name is the key that Form::control and the accessible rows use to find the widget
// later.
void place(QWidget &widget, const char *name, const Box &box)
{
    widget.setObjectName(QString::fromLatin1(name));
    widget.setGeometry(rectFromTwips(box.left, box.top, box.width, box.height));
}

// An empty OptionalBgr leaves that role as the palette already has it. Only the colours the row
// gives are changed.
void paint(QWidget &widget, QPalette::ColorRole backRole, QPalette::ColorRole foreRole,
           OptionalBgr back, OptionalBgr fore)
{
    QPalette pal = widget.palette();
    if (back)
        pal.setColor(backRole, colorFromBgr(*back));
    if (fore)
        pal.setColor(foreRole, colorFromBgr(*fore));
    widget.setPalette(pal);
}

QString text(const char16_t *utf16)
{
    return QString::fromUtf16(utf16);
}

} // namespace

QWidget *buildForm(QWidget &window, const FormLayout &layout)
{
    window.setWindowTitle(text(layout.caption));
    window.setGeometry(rectFromTwips(layout.client.left, layout.client.top, layout.client.width,
                                     layout.client.height));
    // Fixing the size at the geometry just set keeps the client area exactly the designed size.
    window.setFixedSize(window.size());
    window.setAutoFillBackground(true);
    paint(window, QPalette::Window, QPalette::WindowText, layout.back, kPlatformColour);
    window.setFont(makeFont(kDefaultFont));

    // Tab stops by tab index; hidden boxes and mouse-only boxes are left out of the Tab order.
    std::multimap<int, QWidget *> tabOrder;
    installAccessibleImages();

    // Qt stacks a later sibling above an earlier one, so this loop order is the designer's
    // stacking order.
    for (const LabelRow &row : layout.labels) {
        auto *label = new Label(&window);
        place(*label, row.name, row.box);
        paint(*label, QPalette::Window, QPalette::WindowText, row.back, row.fore);
        label->setFont(makeFont(row.font));
        label->setAlignment(qtAlignment(row.align));
        label->setCaption(text(row.caption));
        label->setFocusPolicy(Qt::NoFocus);
        label->setVisible(row.visible);
    }
    for (const ImageRow &row : layout.images) {
        auto *image = new Image(&window);
        place(*image, row.name, row.box);
        image->setVisible(row.visible);
    }
    // The layer is made after labels and images and before text boxes, so it lies between them. It
    // covers the whole window.
    auto *lines = new LineLayer(&window, {layout.lines.begin(), layout.lines.end()});
    lines->setObjectName(QStringLiteral("lines"));
    lines->setGeometry(window.rect());

    for (const TextBoxRow &row : layout.textBoxes) {
        QWidget *box = nullptr;
        if (row.multiLine) {
            auto *multi = new MultiLineTextBox(&window);
            multi->setText(text(row.text));
            paint(*multi, QPalette::Base, QPalette::Text, row.back, row.fore);
            box = multi;
        } else {
            auto *single = new TextBox(&window);
            single->setText(text(row.text));
            single->setAlignment(qtAlignment(row.align));
            paint(*single, QPalette::Base, QPalette::Text, row.back, row.fore);
            box = single;
        }
        place(*box, row.name, row.box);
        box->setFont(makeFont(row.font));
        // A box that is not a tab stop still takes focus from a click, but Tab skips it.
        box->setFocusPolicy(row.tabStop ? Qt::StrongFocus : Qt::ClickFocus);
        box->setVisible(row.visible);
        // The multimap keeps equal tab indexes in insertion order. For example, a button at index
        // 0 and two boxes at index 2 give the order button, first box, second box. Hidden boxes
        // are left out.
        if (row.tabStop && row.visible)
            tabOrder.emplace(row.tabIndex, box);
    }
    for (const ButtonRow &row : layout.buttons) {
        auto *button = new CommandButton(&window);
        place(*button, row.name, row.box);
        button->setText(text(row.caption));
        button->setBackColor(row.back);
        button->setFont(makeFont(row.font));
        button->setFocusPolicy(Qt::StrongFocus);
        // A button always joins the Tab order, since its row has no visibility or tab-stop flag.
        tabOrder.emplace(row.tabIndex, button);
    }
    for (const TimerRow &row : layout.timers) {
        auto *timer = new Timer(&window, row.intervalMs);
        timer->setObjectName(QString::fromLatin1(row.name));
        // Timers tick from the moment the window is built, before Show and Form_Load.
        timer->start(); // every timer is enabled when its window is created
    }

    window.setAccessibleName(text(layout.accessibleName));
    for (const AccessibleRow &row : layout.accessible) {
        auto *control =
            window.findChild<QWidget *>(QString::fromLatin1(row.name), Qt::FindDirectChildrenOnly);
        // Each accessible row must name a direct child built above.
        Q_ASSERT_X(control, "buildForm", row.name);
        control->setAccessibleName(text(row.accessibleName));
        control->setAccessibleDescription(text(row.description));
        // Live applies only to single-line TextBox controls. For any other kind, qobject_cast
        // yields null and the flag is ignored.
        if (auto *box = qobject_cast<TextBox *>(control))
            box->setLive(row.live);
    }
    // The focus frame is created last, so it sits above every other control.
    new FocusFrame(&window);

    QWidget *previous = nullptr;
    QWidget *first = nullptr;
    // The controls are chained in ascending tab index. If there are no tab stops, first stays
    // null.
    for (const auto &[index, widget] : tabOrder) {
        if (previous)
            QWidget::setTabOrder(previous, widget);
        else
            first = widget;
        previous = widget;
    }
    return first;
}

} // namespace afairesi
