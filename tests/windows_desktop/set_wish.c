// Sets one of the desktop's wishes as the Control Panel does, stored and announced to every
// top-level window (WM_SETTINGCHANGE), or shows what the system tells a program:
//
//   set_wish animation on|off    animations in windows (SPI_SETCLIENTAREAANIMATION)
//   set_wish contrast on|off     a high-contrast theme (SPI_SETHIGHCONTRAST)
//   set_wish show                both wishes, the screen, the work area and the dpi
//   set_wish watch SECONDS       both wishes as a running program reads them, at its start and
//                                whenever WM_SETTINGCHANGE reaches its window, for SECONDS
//
// It prints what it did and ends with status 0, or prints the call that failed with its
// GetLastError() and ends with status 1.

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <windows.h>

#ifndef SPI_GETCLIENTAREAANIMATION
#define SPI_GETCLIENTAREAANIMATION 0x1042
#endif
#ifndef SPI_SETCLIENTAREAANIMATION
#define SPI_SETCLIENTAREAANIMATION 0x1043
#endif

static int failed(const char *call)
{
    printf("%s failed: error %lu\n", call, GetLastError());
    return 1;
}

static int set(UINT action, UINT size, void *value, const char *call)
{
    SetLastError(0);
    if (!SystemParametersInfoW(action, size, value, SPIF_UPDATEINIFILE | SPIF_SENDCHANGE))
        return failed(call);
    printf("%s: done\n", call);
    return 0;
}

static int show(void)
{
    // The figures in the screen's own pixels, as a program that follows the dpi sees them.
    SetProcessDPIAware();
    BOOL animation = TRUE;
    SetLastError(0);
    if (!SystemParametersInfoW(SPI_GETCLIENTAREAANIMATION, 0, &animation, 0))
        return failed("SPI_GETCLIENTAREAANIMATION");
    printf("animation %d\n", animation ? 1 : 0);
    HIGHCONTRASTW contrast = {.cbSize = sizeof contrast};
    SetLastError(0);
    if (!SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof contrast, &contrast, 0))
        return failed("SPI_GETHIGHCONTRAST");
    printf("contrast %d\n", (contrast.dwFlags & HCF_HIGHCONTRASTON) ? 1 : 0);
    RECT work;
    if (!SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0))
        return failed("SPI_GETWORKAREA");
    printf("screen %d %d\n", GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
    printf("work-area %ld %ld %ld %ld\n", work.left, work.top, work.right - work.left,
           work.bottom - work.top);
    HDC screen = GetDC(NULL);
    printf("dpi %d\n", GetDeviceCaps(screen, LOGPIXELSY));
    ReleaseDC(NULL, screen);
    return 0;
}

// Both wishes, as this process reads them now: "animation A contrast C".
static void printWishes(const char *when)
{
    BOOL animation = TRUE;
    SystemParametersInfoW(SPI_GETCLIENTAREAANIMATION, 0, &animation, 0);
    HIGHCONTRASTW contrast = {.cbSize = sizeof contrast};
    SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof contrast, &contrast, 0);
    printf("%s: animation %d contrast %d\n", when, animation ? 1 : 0,
           (contrast.dwFlags & HCF_HIGHCONTRASTON) ? 1 : 0);
    fflush(stdout);
}

static LRESULT CALLBACK watching(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_SETTINGCHANGE) {
        char when[64];
        snprintf(when, sizeof when, "WM_SETTINGCHANGE 0x%04x", (unsigned)wParam);
        printWishes(when);
    } else if (message == WM_TIMER) {
        PostQuitMessage(0);
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

// A top-level window, never shown, hears what is announced to every window.
static int watch(int seconds)
{
    const WNDCLASSW kind = {.lpfnWndProc = watching, .lpszClassName = L"set_wish watch"};
    if (!RegisterClassW(&kind))
        return failed("RegisterClassW");
    HWND window = CreateWindowW(kind.lpszClassName, kind.lpszClassName, WS_OVERLAPPEDWINDOW, 0, 0,
                                100, 100, NULL, NULL, NULL, NULL);
    if (!window)
        return failed("CreateWindowW");
    SetTimer(window, 1, (UINT)seconds * 1000, NULL);
    printWishes("at the start");
    MSG message;
    while (GetMessageW(&message, NULL, 0, 0) > 0)
        DispatchMessageW(&message);
    return 0;
}

int main(int argc, char **argv)
{
    if (argc == 2 && strcmp(argv[1], "show") == 0)
        return show();
    if (argc == 3 && strcmp(argv[1], "watch") == 0)
        return watch(atoi(argv[2]));
    const int on = argc == 3 && strcmp(argv[2], "on") == 0;
    if (argc != 3 || (!on && strcmp(argv[2], "off") != 0)) {
        fputs("usage: set_wish animation|contrast on|off, set_wish show, set_wish watch SECONDS\n",
              stderr);
        return 2;
    }
    if (strcmp(argv[1], "animation") == 0)
        return set(SPI_SETCLIENTAREAANIMATION, 0, (void *)(INT_PTR)on,
                   "SPI_SETCLIENTAREAANIMATION");
    if (strcmp(argv[1], "contrast") == 0) {
        HIGHCONTRASTW contrast = {.cbSize = sizeof contrast,
                                  .dwFlags = HCF_AVAILABLE | (on ? HCF_HIGHCONTRASTON : 0)};
        return set(SPI_SETHIGHCONTRAST, sizeof contrast, &contrast, "SPI_SETHIGHCONTRAST");
    }
    fputs("usage: set_wish animation|contrast on|off, set_wish show, set_wish watch SECONDS\n",
          stderr);
    return 2;
}
