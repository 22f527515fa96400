// Wakes Qt's bridge to UI Automation in a running program, for the tests: Qt answers nothing
// and raises no event until a window of it has been asked for its UI Automation root, as a
// screen reader asks when it starts. `uia_wake TITLE` asks so of every visible top-level window
// with exactly that title (WM_GETOBJECT with UiaRootObjectId), waiting up to 20 s for one to
// show up, and exits 0 once it has asked at least one.

#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <vector>

namespace {

constexpr LPARAM uiaRootObjectId = -25;

struct Search
{
    const wchar_t *title;
    std::vector<HWND> found;
};

BOOL CALLBACK collect(HWND window, LPARAM data)
{
    auto *search = reinterpret_cast<Search *>(data);
    wchar_t title[512];
    if (IsWindowVisible(window) && GetWindowTextW(window, title, 512) > 0 &&
        std::wcscmp(title, search->title) == 0) {
        search->found.push_back(window);
    }
    return TRUE;
}

} // namespace

int wmain(int argc, wchar_t **argv)
{
    if (argc != 2) {
        std::fputs("usage: uia_wake TITLE\n", stderr);
        return 2;
    }
    Search search{argv[1], {}};
    for (int tries = 0; tries < 200 && search.found.empty(); ++tries) {
        if (tries)
            Sleep(100);
        EnumWindows(collect, reinterpret_cast<LPARAM>(&search));
    }
    if (search.found.empty()) {
        std::fwprintf(stderr, L"uia_wake: no visible window titled \"%ls\"\n", argv[1]);
        return 1;
    }
    for (HWND window : search.found) {
        DWORD_PTR answer = 0;
        SendMessageTimeoutW(window, WM_GETOBJECT, 0, uiaRootObjectId, SMTO_ABORTIFHUNG, 5000,
                            &answer);
    }
    return 0;
}
