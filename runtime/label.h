#pragma once

// A label: opaque, its caption wrapped at word boundaries, never reached by the keyboard.

#include <QLabel>

namespace afairesi {

class Label : public QLabel
{
    Q_OBJECT
public:
    explicit Label(QWidget *parent);

    QString Caption() const { return text(); }
    void setCaption(const QString &caption) { setText(caption); }
};

} // namespace afairesi
