#include "label.h"

#include "units.h"

namespace afairesi {

Label::Label(QWidget *parent) : QLabel(parent)
{
    setAutoFillBackground(true); // labels are opaque
    setWordWrap(true);
    setTextFormat(Qt::PlainText);
    setFocusPolicy(Qt::NoFocus);
    setContentsMargins(0, kTextInset, 0, 0); // the caption starts near the top of the box
}

} // namespace afairesi
