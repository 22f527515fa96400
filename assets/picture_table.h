#pragma once

// Which picture each frame holder holds. Each distinct picture is built into the program once;
// a window decodes each of its pictures once, when it is created, and its holders share them.

#include <QString>
#include <span>

class QWidget;

namespace afairesi {

enum class PictureId {
    Snowman1,
    Snowman2,
    Snowman3,
    Snowman4,
    Snowman5,
    Snowman6,
    CarPlain,
    CarFlaring,
    Cover1,
    Cover2,
    Cover3,
};

struct HolderPicture
{
    const char *window; // "Form1" or "Form2"
    const char *holder; // the hidden image's name
    PictureId picture;
};

std::span<const HolderPicture> holderPictures();

// The built-in resource of a picture, e.g. ":/pictures/cover1.jpg".
QString resourcePath(PictureId picture);

// Gives every frame holder of the window its picture, decoding each distinct picture once.
void loadHolderPictures(QWidget &window, const char *windowName);

} // namespace afairesi
