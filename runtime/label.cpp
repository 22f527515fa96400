#include "label.h"

namespace afairesi {

Label::Label(QWidget *parent) : QLabel(parent)
{
    setAutoFillBackground(true); // labels are opaque
    setWordWrap(true);
    setTextFormat(Qt::PlainText);
    setFocusPolicy(Qt::NoFocus);
}

} // namespace afairesi
