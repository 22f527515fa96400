#include "builder.h"

#include "accessible.h"
#include "command_button.h"
#include "control_colours.h"
#include "focus_frame.h"
#include "image.h"
#include "label.h"
#include "line_layer.h"
#include "multi_line_text_box.h"
#include "text_box.h"
#include "timer.h"

#include <QPalette>
#include <map>

using namespace Qt::StringLiterals;

namespace afairesi {

namespace {

QString text(const char16_t *utf16)
{
    return QString::fromUtf16(utf16);
}

// Captions and texts are drawn from the top of their box, as the window designer laid them out,
// not centred in it.
Qt::Alignment qtAlignment(Align align)
{
    switch (align) {
    case Align::Left:
        return Qt::AlignLeft | Qt::AlignTop;
    case Align::Centre:
        return Qt::AlignHCenter | Qt::AlignTop;
    case Align::Right:
        return Qt::AlignRight | Qt::AlignTop;
    }
    return Qt::AlignLeft | Qt::AlignTop;
}

void place(QWidget &widget, const char *name, const Box &box)
{
    widget.setObjectName(QString::fromLatin1(name));
    widget.setGeometry(rectFromTwips(box.left, box.top, box.width, box.height));
}

// How far the lines that run along a box's edges reach into it: they are drawn over it.
QMargins coveredEdges(const QRect &box, std::span<const LineRow> lines)
{
    QMargins covered;
    for (const LineRow &line : lines) {
        const QRect over = lineBand(line) & box;
        if (over.isEmpty())
            continue;
        if (over.width() == box.width()) { // along the top or the bottom
            if (over.top() == box.top())
                covered.setTop(std::max(covered.top(), over.height()));
            if (over.bottom() == box.bottom())
                covered.setBottom(std::max(covered.bottom(), over.height()));
        }
        if (over.height() == box.height()) { // along the left or the right
            if (over.left() == box.left())
                covered.setLeft(std::max(covered.left(), over.width()));
            if (over.right() == box.right())
                covered.setRight(std::max(covered.right(), over.width()));
        }
    }
    return covered;
}

template <typename Row> void describe(QWidget &widget, const Row &row)
{
    if (!row.accessibleName)
        return;
    widget.setAccessibleName(text(row.accessibleName));
    widget.setAccessibleDescription(text(row.description));
}

} // namespace

BuiltControls buildForm(QWidget &window, const FormLayout &layout)
{
    window.setWindowTitle(text(layout.caption));
    window.setAccessibleName(text(layout.accessibleName));
    window.setGeometry(rectFromTwips(layout.client.left, layout.client.top, layout.client.width,
                                     layout.client.height));
    window.setFixedSize(window.size());
    window.setAutoFillBackground(true);
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, colorFromBgr(layout.back));
    window.setPalette(palette);
    window.setFont(makeFont(kDefaultFont));
    installAccessibleControls();
    setAccessibleKind(window, AccessibleKind::Window);

    BuiltControls built;
    // Tab stops by tab index; hidden boxes and mouse-only boxes are left out of the Tab order.
    std::multimap<int, QWidget *> tabOrder;

    for (const LabelRow &row : layout.labels) {
        auto *label = new Label(&window);
        place(*label, row.name, row.box);
        label->colours().setDesign(row.fore, row.back);
        built.colours.push_back(&label->colours());
        label->setFont(makeFont(row.font));
        label->setAlignment(qtAlignment(row.align));
        label->setBorder(coveredEdges(label->geometry(), layout.lines));
        label->setCaption(text(row.caption));
        label->setVisible(row.visible);
        describe(*label, row);
        built.labels.push_back(label);
    }
    std::map<PictureId, Picture> pictures;
    for (const ImageRow &row : layout.images) {
        auto *image = new Image(&window);
        place(*image, row.name, row.box);
        setAccessibleKind(*image, AccessibleKind::Graphic);
        if (row.holds) {
            auto [it, inserted] = pictures.try_emplace(*row.holds);
            if (inserted)
                it->second = builtInPicture(*row.holds);
            image->hide(); // a frame holder is never seen
            image->setPicture(it->second);
        }
        describe(*image, row);
        built.images.push_back(image);
    }
    auto *lines = new LineLayer(&window, layout.lines);
    lines->setObjectName(u"lines"_s);
    lines->setGeometry(window.rect());
    setAccessibleKind(*lines, AccessibleKind::Decoration);

    for (const TextBoxRow &row : layout.textBoxes) {
        // A multi-line box is made with its font, so that its text is laid out once, in that
        // font. A single-line box lays nothing out before it is first drawn, and nothing at
        // all while it is hidden: the order of what it is given does not matter.
        QWidget *box = nullptr;
        if (row.multiLine) {
            auto *multi = new MultiLineTextBox(&window, makeFont(row.font));
            place(*multi, row.name, row.box);
            multi->setText(text(row.text));
            multi->colours().setDesign(row.fore, row.back);
            built.colours.push_back(&multi->colours());
            box = multi;
        } else {
            auto *single = new TextBox(&window);
            place(*single, row.name, row.box);
            single->setFont(makeFont(row.font));
            single->setText(text(row.text));
            single->setAlignment(qtAlignment(row.align));
            single->colours().setDesign(row.fore, row.back);
            built.colours.push_back(&single->colours());
            box = single;
        }
        box->setVisible(row.visible);
        box->setFocusPolicy(row.tabStop ? Qt::StrongFocus : Qt::ClickFocus);
        describe(*box, row);
        if (row.tabStop && row.visible)
            tabOrder.emplace(row.tabIndex, box);
        built.textBoxes.push_back(box);
    }
    for (const ButtonRow &row : layout.buttons) {
        auto *button = new CommandButton(&window);
        place(*button, row.name, row.box);
        button->setText(text(row.caption));
        button->colours().setDesign(kPlatformColour, row.back);
        built.colours.push_back(&button->colours());
        button->setFont(makeFont(row.font));
        describe(*button, row);
        tabOrder.emplace(row.tabIndex, button);
        built.buttons.push_back(button);
    }
    for (const TimerRow &row : layout.timers) {
        auto *timer = new Timer(&window, row.intervalMs);
        timer->setObjectName(QString::fromLatin1(row.name)); // started by the window's first Show
        built.timers.push_back(timer);
    }
    setAccessibleKind(*new FocusFrame(&window), AccessibleKind::Decoration);

    QWidget *previous = nullptr;
    for (const auto &[index, widget] : tabOrder) {
        if (previous)
            QWidget::setTabOrder(previous, widget);
        else
            built.firstTabStop = widget;
        previous = widget;
    }
    return built;
}

} // namespace afairesi
