#pragma once

// How the program's faces are found and made the only fonts on Linux, where Qt draws with the
// fonts fontconfig hands it. The parts are open to the tests, which give them a font folder and
// a cache folder of their own.

#include "faces.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace afairesi::platform::font_setup {

// Where the system keeps its fonts, and where fontconfig keeps its caches of them (Debian
// brings those up to date whenever a font package comes or goes).
struct Places
{
    std::string fonts = "/usr/share/fonts";
    std::string cache = "/var/cache/fontconfig";
};

// The file that holds each face somewhere below places.fonts, found by the face's family and
// style (empty where no file does). Each folder is read from its cache where that is up to date
// and from its font files where not; nothing is written. Where several files hold a face, an
// OpenType or TrueType file is taken before a Type 1 one, which draws the same outlines less
// well.
std::vector<std::string> filesHolding(std::span<const Face> faces, const Places &places);

enum class Reading { FromTheCache, FromTheFiles };

// Makes these files fontconfig's only fonts: their entries are read from the cache where every
// folder that holds one has an up-to-date cache, and from the files themselves otherwise.
// Returns how they were read; nothing when a file cannot be read (which it warns of, naming the
// file), and the configuration is then left as it was.
std::optional<Reading> useOnlyTheseFiles(const std::vector<std::string> &files,
                                         const Places &places);

// Finds the faces and makes their files the only fonts; warns, naming the first face that no
// file holds, and leaves the configuration as it was when one is missing.
bool useOnlyTheseFaces(std::span<const Face> faces, const Places &places);

} // namespace afairesi::platform::font_setup
