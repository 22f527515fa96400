#pragma once

// A clear frame around the control that has the keyboard focus, drawn above every control of
// its window, in dark and light so that it shows on any colour. Clicks pass through it.

#include <QWidget>

namespace afairesi {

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

} // namespace afairesi
