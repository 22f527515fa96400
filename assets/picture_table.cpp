/*
 * Records which built-in picture each frame holder of the two windows shows and hands a window's
 * holders their pictures. kHolders pairs a window name and holder name with a PictureId, and
 * kFiles names each picture's resource file, indexed by the enum's value. loadHolderPictures walks
 * the table for one window, skips holders it cannot find, and decodes each distinct picture only
 * once, so holders showing the same picture share one handle.
 */
#include "picture_table.h"

#include "controls.h"

#include <array>
#include <map>

namespace afairesi {

namespace {

using enum PictureId;

// clang-format off
constexpr std::array kHolders{
    HolderPicture{"Form1", "Image2",  Snowman1},
    HolderPicture{"Form1", "Image3",  Snowman2},
    HolderPicture{"Form1", "Image4",  Snowman3},
    HolderPicture{"Form1", "Image5",  Snowman4},
    HolderPicture{"Form1", "Image6",  Snowman5},
    HolderPicture{"Form1", "Image7",  Snowman6},
    // The headlights flash plain, flaring, plain, flaring, plain, flaring ×3, plain.
    HolderPicture{"Form1", "Image9",  CarPlain},
    HolderPicture{"Form1", "Image10", CarFlaring},
    HolderPicture{"Form1", "Image11", CarPlain},
    HolderPicture{"Form1", "Image12", CarFlaring},
    HolderPicture{"Form1", "Image13", CarPlain},
    HolderPicture{"Form1", "Image14", CarFlaring},
    HolderPicture{"Form1", "Image15", CarFlaring},
    HolderPicture{"Form1", "Image16", CarFlaring},
    HolderPicture{"Form1", "Image17", CarPlain},
    HolderPicture{"Form2", "a",       Cover1},
    HolderPicture{"Form2", "b",       Cover2},
    HolderPicture{"Form2", "d",       Cover3},
};

// Must follow PictureId's order, since resourcePath indexes it by the enum's value: CarFlaring is
// 7, giving "car_flaring.jpg".
constexpr std::array kFiles{
    "snowman1.jpg", "snowman2.jpg", "snowman3.jpg", "snowman4.jpg", "snowman5.jpg", "snowman6.jpg",
    "car_plain.jpg", "car_flaring.jpg",
    "cover1.jpg", "cover2.jpg", "cover3.jpg",
};
// clang-format on

} // namespace

std::span<const HolderPicture> holderPictures()
{
    return kHolders;
}

QString resourcePath(PictureId picture)
{
    return QStringLiteral(":/pictures/") + QString::fromLatin1(kFiles[std::size_t(picture)]);
}

void loadHolderPictures(QWidget &window, const char *windowName)
{
    std::map<PictureId, Picture> decoded;
    for (const HolderPicture &entry : kHolders) {
        if (qstrcmp(entry.window, windowName) != 0)
            continue;
        auto *holder = window.findChild<Image *>(QString::fromLatin1(entry.holder),
                                                 Qt::FindDirectChildrenOnly);
        // A holder missing from the window is skipped before its picture is decoded.
        if (!holder)
            continue;
        // try_emplace adds an empty handle only the first time a picture appears, so the four
        // CarFlaring holders share a single decode.
        auto [it, inserted] = decoded.try_emplace(entry.picture);
        if (inserted)
            it->second = decodePicture(resourcePath(entry.picture));
        holder->setPicture(it->second);
    }
}

} // namespace afairesi
