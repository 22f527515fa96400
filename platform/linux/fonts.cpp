// The program's faces as fontconfig's only fonts.

#include "font_setup.h"
#include "platform.h"

#include <QString>
#include <QtGlobal>
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fontconfig/fontconfig.h>

// FreeType and fontconfig first, which this needs.
#include <fontconfig/fcfreetype.h>
#include <set>

namespace afairesi::platform {

namespace font_setup {

namespace {

const FcChar8 *fc(const std::string &text)
{
    return reinterpret_cast<const FcChar8 *>(text.c_str());
}

std::string folderOf(const std::string &file)
{
    const auto slash = file.rfind('/');
    return slash == std::string::npos || slash == 0 ? std::string("/") : file.substr(0, slash);
}

// An empty configuration, which reads no configuration file of the system's, that keeps its
// caches in the system's cache folder.
FcConfig *configurationWithCacheIn(const std::string &cache)
{
    FcConfig *config = FcConfigCreate();
    if (!config)
        return nullptr;
    const std::string xml = "<fontconfig><cachedir>" +
                            QString::fromStdString(cache).toHtmlEscaped().toStdString() +
                            "</cachedir></fontconfig>";
    if (!FcConfigParseAndLoadFromMemory(config, fc(xml), FcFalse)) {
        FcConfigDestroy(config);
        return nullptr;
    }
    return config;
}

bool hasValue(FcPattern *pattern, const char *object, const char *wanted)
{
    FcChar8 *value = nullptr;
    for (int n = 0; FcPatternGetString(pattern, object, n, &value) == FcResultMatch; ++n)
        if (std::strcmp(reinterpret_cast<const char *>(value), wanted) == 0)
            return true;
    return false;
}

// Keeps, for each face, the best file among the entries seen so far.
class FaceSearch
{
public:
    explicit FaceSearch(std::span<const Face> faces)
        : m_faces(faces), m_files(faces.size()), m_rank(faces.size(), -1)
    {}

    void consider(FcPattern *entry)
    {
        // Most entries are of other families: the family is looked at first.
        FcChar8 *family = nullptr;
        for (int n = 0; FcPatternGetString(entry, FC_FAMILY, n, &family) == FcResultMatch; ++n) {
            for (std::size_t i = 0; i < m_faces.size(); ++i)
                if (std::strcmp(reinterpret_cast<const char *>(family), m_faces[i].family) == 0)
                    considerFor(i, entry);
        }
    }
    void consider(const FcFontSet *set)
    {
        for (int i = 0; set && i < set->nfont; ++i)
            consider(set->fonts[i]);
    }

    std::vector<std::string> files() const { return m_files; }

private:
    void considerFor(std::size_t face, FcPattern *entry)
    {
        FcChar8 *file = nullptr;
        if (!hasValue(entry, FC_STYLE, m_faces[face].style) ||
            FcPatternGetString(entry, FC_FILE, 0, &file) != FcResultMatch)
            return;
        FcChar8 *format = nullptr;
        const bool type1 = FcPatternGetString(entry, FC_FONTFORMAT, 0, &format) == FcResultMatch &&
                           std::strcmp(reinterpret_cast<const char *>(format), "Type 1") == 0;
        const int rank = type1 ? 0 : 1;
        if (rank > m_rank[face]) {
            m_rank[face] = rank;
            m_files[face] = reinterpret_cast<const char *>(file);
        }
    }

    std::span<const Face> m_faces;
    std::vector<std::string> m_files;
    std::vector<int> m_rank;
};

// A folder without an up-to-date cache: its font files are read one by one, and its
// subfolders are returned to be searched in turn.
std::vector<std::string> readFolder(const std::string &folder, FaceSearch &search)
{
    std::vector<std::string> subfolders;
    std::error_code error;
    for (const auto &item : std::filesystem::directory_iterator(folder, error)) {
        const std::string path = item.path().string();
        if (item.is_directory(error)) {
            subfolders.push_back(path);
            continue;
        }
        int faces = 1;
        for (int id = 0; id < faces; ++id) {
            FcPattern *entry = FcFreeTypeQuery(fc(path), unsigned(id), nullptr, &faces);
            if (!entry)
                break;
            search.consider(entry);
            FcPatternDestroy(entry);
        }
    }
    return subfolders;
}

// Lets in the listed files and nothing else of the folders that hold them, and reads those
// folders' entries from the cache. False when a folder has no cache that is up to date, or has
// folders below it: fontconfig would then read every font in them, and write their caches.
bool addFromTheCache(FcConfig *config, const std::vector<std::string> &files)
{
    std::string xml = "<fontconfig><selectfont><acceptfont>";
    for (const std::string &file : files)
        xml += "<glob>" + QString::fromStdString(file).toHtmlEscaped().toStdString() + "</glob>";
    xml += "</acceptfont><rejectfont><glob>*</glob></rejectfont></selectfont></fontconfig>";
    if (!FcConfigParseAndLoadFromMemory(config, fc(xml), FcFalse))
        return false;

    std::set<std::string> folders;
    for (const std::string &file : files)
        folders.insert(folderOf(file));
    for (const std::string &folder : folders) {
        FcCache *cache = FcDirCacheLoad(fc(folder), config, nullptr);
        if (!cache)
            return false;
        // Adding a folder adds its subfolders too, each from its cache or, where that is out of
        // date, by reading every font in it and writing a new cache.
        const bool hasSubfolders = FcCacheNumSubdir(cache) > 0;
        FcDirCacheUnload(cache);
        if (hasSubfolders)
            return false;
    }
    for (const std::string &folder : folders)
        if (!FcConfigAppFontAddDir(config, fc(folder)))
            return false;

    // A cache made before one of the files was installed does not hold it.
    std::set<std::string> held;
    const FcFontSet *fonts = FcConfigGetFonts(config, FcSetApplication);
    for (int i = 0; fonts && i < fonts->nfont; ++i) {
        FcChar8 *file = nullptr;
        if (FcPatternGetString(fonts->fonts[i], FC_FILE, 0, &file) == FcResultMatch)
            held.insert(reinterpret_cast<const char *>(file));
    }
    return held == std::set<std::string>(files.begin(), files.end());
}

// Reads each file's faces from the file itself, warning of the first that cannot be read.
bool addTheFiles(FcConfig *config, const std::vector<std::string> &files)
{
    for (const std::string &file : files) {
        if (!FcConfigAppFontAddFile(config, fc(file))) {
            qWarning("afairesi: the font file %s cannot be read; drawing with the system's fonts "
                     "instead, which may look different",
                     file.c_str());
            return false;
        }
    }
    return true;
}

FcConfig *configurationHolding(const std::vector<std::string> &files, const Places &places,
                               Reading reading)
{
    FcConfig *config = configurationWithCacheIn(places.cache);
    if (!config)
        return nullptr;
    const bool added = reading == Reading::FromTheCache ? addFromTheCache(config, files)
                                                        : addTheFiles(config, files);
    if (added)
        return config;
    FcConfigDestroy(config);
    return nullptr;
}

// The fonts of folder and of every folder below it, added to config without writing a cache: a
// folder whose cache (and whose every subfolder's cache) is up to date is added from it, the
// others font file by font file. fontconfig itself would write a cache for a folder whose cache
// is missing or out of date.
void addWithoutWriting(FcConfig *config, const std::string &folder, std::set<std::string> &seen)
{
    std::error_code error;
    if (!seen.insert(std::filesystem::canonical(folder, error).string()).second || error)
        return; // a folder reached twice, through a link
    std::vector<std::string> subfolders;
    bool cached = false;
    if (FcCache *cache = FcDirCacheLoad(fc(folder), config, nullptr)) {
        cached = true;
        for (int s = 0; s < FcCacheNumSubdir(cache); ++s)
            subfolders.emplace_back(reinterpret_cast<const char *>(FcCacheSubdir(cache, s)));
        FcDirCacheUnload(cache);
    }
    if (cached && subfolders.empty()) {
        FcConfigAppFontAddDir(config, fc(folder));
        return;
    }
    subfolders.clear();
    for (const auto &item : std::filesystem::directory_iterator(folder, error)) {
        if (item.is_directory(error))
            subfolders.push_back(item.path().string());
        else
            FcConfigAppFontAddFile(config, fc(item.path().string()));
    }
    for (const std::string &subfolder : subfolders)
        addWithoutWriting(config, subfolder, seen);
}

// The system's own font configuration, with its fonts, made as fontconfig would make it but
// without writing any cache: the program writes no file. fontconfig builds a configuration's
// fonts from its font folders, and writes the cache of each folder whose cache is missing or out
// of date; so the configuration made here has the system's rules but no font folder of its own,
// and the fonts of the system's folders are added to it without writing.
bool useTheSystemsFontsWithoutWriting()
{
    // The system's configuration, read to learn its font folders and where its rules lie; a
    // configuration of fontconfig's own making would be built, and its caches written.
    FcConfig *system = FcConfigCreate();
    if (!system)
        return false;
    std::vector<std::string> folders;
    std::string xml = "<fontconfig><cachedir>" + Places{}.cache +
                      "</cachedir><cachedir prefix=\"xdg\">fontconfig</cachedir>";
    if (FcConfigParseAndLoad(system, nullptr, FcTrue)) {
        if (FcStrList *dirs = FcConfigGetFontDirs(system)) {
            while (FcChar8 *dir = FcStrListNext(dirs))
                folders.emplace_back(reinterpret_cast<const char *>(dir));
            FcStrListDone(dirs);
        }
        if (FcChar8 *rules = FcConfigGetFilename(system, fc(std::string("conf.d")))) {
            xml += "<include ignore_missing=\"yes\">" +
                   QString::fromUtf8(reinterpret_cast<const char *>(rules))
                       .toHtmlEscaped()
                       .toStdString() +
                   "</include>";
            FcStrFree(rules);
        }
    }
    FcConfigDestroy(system);
    xml += "</fontconfig>";

    FcConfig *config = FcConfigCreate();
    if (!config)
        return false;
    if (!FcConfigParseAndLoadFromMemory(config, fc(xml), FcFalse)) {
        FcConfigDestroy(config);
        return false;
    }
    std::set<std::string> seen;
    for (const std::string &folder : folders)
        addWithoutWriting(config, folder, seen);
    const bool used = FcConfigSetCurrent(config);
    FcConfigDestroy(config);
    return used;
}

} // namespace

std::vector<std::string> filesHolding(std::span<const Face> faces, const Places &places)
{
    FaceSearch search(faces);
    FcConfig *config = configurationWithCacheIn(places.cache);
    if (!config)
        return search.files();
    std::vector<std::string> folders{places.fonts};
    for (std::size_t i = 0; i < folders.size(); ++i) { // folders grows as subfolders are found
        const std::string folder = folders[i];
        if (FcCache *cache = FcDirCacheLoad(fc(folder), config, nullptr)) {
            FcFontSet *set = FcCacheCopySet(cache);
            search.consider(set);
            if (set)
                FcFontSetDestroy(set);
            for (int s = 0; s < FcCacheNumSubdir(cache); ++s)
                folders.emplace_back(reinterpret_cast<const char *>(FcCacheSubdir(cache, s)));
            FcDirCacheUnload(cache);
        } else {
            for (std::string &subfolder : readFolder(folder, search))
                folders.push_back(std::move(subfolder));
        }
    }
    FcConfigDestroy(config);
    return search.files();
}

std::optional<Reading> useOnlyTheseFiles(const std::vector<std::string> &files,
                                         const Places &places)
{
    // Reading the entries from the cache costs a fraction of reading the font files.
    Reading reading = Reading::FromTheCache;
    FcConfig *config = configurationHolding(files, places, reading);
    if (!config) {
        reading = Reading::FromTheFiles;
        config = configurationHolding(files, places, reading);
    }
    if (!config)
        return std::nullopt;
    const bool used = FcConfigSetCurrent(config); // takes a reference of its own
    FcConfigDestroy(config);
    if (!used)
        return std::nullopt;
    return reading;
}

bool useOnlyTheseFaces(std::span<const Face> faces, const Places &places)
{
    const std::vector<std::string> files = filesHolding(faces, places);
    for (std::size_t i = 0; i < faces.size(); ++i) {
        if (files[i].empty()) {
            qWarning("afairesi: the font %s %s is missing; drawing with the system's fonts "
                     "instead, which may look different",
                     faces[i].family, faces[i].style);
            useTheSystemsFontsWithoutWriting();
            return false;
        }
    }
    if (useOnlyTheseFiles(files, places))
        return true;
    useTheSystemsFontsWithoutWriting();
    return false;
}

} // namespace font_setup

Faces::Faces(std::span<const Face> faces)
    : m_only(font_setup::useOnlyTheseFaces(faces, font_setup::Places{}))
{}

// fontconfig was given the faces before the application was made.
void Faces::addTo(QGuiApplication &) const {}

} // namespace afairesi::platform
