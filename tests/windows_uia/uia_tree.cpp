// What a screen reader finds of a running program over UI Automation, as any outside client
// sees it: the counterpart on Windows of scripts/accessible-tree.py.
//
//   uia_tree TITLE                  prints the tree of the visible top-level window with
//                                   exactly that title, one element a line, indented by depth:
//                                   its control type as a word and its name («name»)
//   uia_tree --focus TITLE SECONDS  for SECONDS, prints a line at each focus change within
//                                   that window's program: the element that got the focus
//
// Both wait up to 20 s for the window, print UTF-8, and say on standard error which call
// failed, with its HRESULT. MinGW's headers lack the client side of UI Automation, so the few
// interfaces used are declared here: the methods that are not called are declared without
// their parameters, since only their place in the table matters.

#include <windows.h>
// Only after windows.h:
#include <fcntl.h>
#include <io.h>
#include <ole2.h>

#include <cstdio>
#include <cwchar>
#include <string>

// Outside the anonymous namespace on purpose: there, GCC would see that nothing in this file
// implements them and take every call through them for unreachable.
struct IUIAutomationElement : IUnknown
{
    virtual HRESULT STDMETHODCALLTYPE SetFocus() = 0;
    virtual HRESULT STDMETHODCALLTYPE GetRuntimeId() = 0;
    virtual HRESULT STDMETHODCALLTYPE FindFirst() = 0;
    virtual HRESULT STDMETHODCALLTYPE FindAll(int scope, IUnknown *condition,
                                              struct IUIAutomationElementArray **found) = 0;
    virtual HRESULT STDMETHODCALLTYPE FindFirstBuildCache() = 0;
    virtual HRESULT STDMETHODCALLTYPE FindAllBuildCache() = 0;
    virtual HRESULT STDMETHODCALLTYPE BuildUpdatedCache() = 0;
    virtual HRESULT STDMETHODCALLTYPE GetCurrentPropertyValue() = 0;
    virtual HRESULT STDMETHODCALLTYPE GetCurrentPropertyValueEx() = 0;
    virtual HRESULT STDMETHODCALLTYPE GetCachedPropertyValue() = 0;
    virtual HRESULT STDMETHODCALLTYPE GetCachedPropertyValueEx() = 0;
    virtual HRESULT STDMETHODCALLTYPE GetCurrentPatternAs() = 0;
    virtual HRESULT STDMETHODCALLTYPE GetCachedPatternAs() = 0;
    virtual HRESULT STDMETHODCALLTYPE GetCurrentPattern() = 0;
    virtual HRESULT STDMETHODCALLTYPE GetCachedPattern() = 0;
    virtual HRESULT STDMETHODCALLTYPE GetCachedParent() = 0;
    virtual HRESULT STDMETHODCALLTYPE GetCachedChildren() = 0;
    virtual HRESULT STDMETHODCALLTYPE get_CurrentProcessId(int *id) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_CurrentControlType(int *type) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_CurrentLocalizedControlType(BSTR *type) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_CurrentName(BSTR *name) = 0;
    // The rest of the table is never called.
};

struct IUIAutomationElementArray : IUnknown
{
    virtual HRESULT STDMETHODCALLTYPE get_Length(int *length) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetElement(int index, IUIAutomationElement **element) = 0;
};

struct IUIAutomationFocusChangedEventHandler : IUnknown
{
    virtual HRESULT STDMETHODCALLTYPE HandleFocusChangedEvent(IUIAutomationElement *sender) = 0;
};

struct IUIAutomation : IUnknown
{
    virtual HRESULT STDMETHODCALLTYPE CompareElements() = 0;
    virtual HRESULT STDMETHODCALLTYPE CompareRuntimeIds() = 0;
    virtual HRESULT STDMETHODCALLTYPE GetRootElement() = 0;
    virtual HRESULT STDMETHODCALLTYPE ElementFromHandle(HWND window,
                                                        IUIAutomationElement **element) = 0;
    virtual HRESULT STDMETHODCALLTYPE ElementFromPoint() = 0;
    virtual HRESULT STDMETHODCALLTYPE GetFocusedElement() = 0;
    virtual HRESULT STDMETHODCALLTYPE GetRootElementBuildCache() = 0;
    virtual HRESULT STDMETHODCALLTYPE ElementFromHandleBuildCache() = 0;
    virtual HRESULT STDMETHODCALLTYPE ElementFromPointBuildCache() = 0;
    virtual HRESULT STDMETHODCALLTYPE GetFocusedElementBuildCache() = 0;
    virtual HRESULT STDMETHODCALLTYPE CreateTreeWalker() = 0;
    virtual HRESULT STDMETHODCALLTYPE get_ControlViewWalker() = 0;
    virtual HRESULT STDMETHODCALLTYPE get_ContentViewWalker() = 0;
    virtual HRESULT STDMETHODCALLTYPE get_RawViewWalker() = 0;
    virtual HRESULT STDMETHODCALLTYPE get_RawViewCondition() = 0;
    virtual HRESULT STDMETHODCALLTYPE get_ControlViewCondition(IUnknown **condition) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_ContentViewCondition() = 0;
    virtual HRESULT STDMETHODCALLTYPE CreateCacheRequest() = 0;
    virtual HRESULT STDMETHODCALLTYPE CreateTrueCondition() = 0;
    virtual HRESULT STDMETHODCALLTYPE CreateFalseCondition() = 0;
    virtual HRESULT STDMETHODCALLTYPE CreatePropertyCondition() = 0;
    virtual HRESULT STDMETHODCALLTYPE CreatePropertyConditionEx() = 0;
    virtual HRESULT STDMETHODCALLTYPE CreateAndCondition() = 0;
    virtual HRESULT STDMETHODCALLTYPE CreateAndConditionFromArray() = 0;
    virtual HRESULT STDMETHODCALLTYPE CreateAndConditionFromNativeArray() = 0;
    virtual HRESULT STDMETHODCALLTYPE CreateOrCondition() = 0;
    virtual HRESULT STDMETHODCALLTYPE CreateOrConditionFromArray() = 0;
    virtual HRESULT STDMETHODCALLTYPE CreateOrConditionFromNativeArray() = 0;
    virtual HRESULT STDMETHODCALLTYPE CreateNotCondition() = 0;
    virtual HRESULT STDMETHODCALLTYPE AddAutomationEventHandler() = 0;
    virtual HRESULT STDMETHODCALLTYPE RemoveAutomationEventHandler() = 0;
    virtual HRESULT STDMETHODCALLTYPE AddPropertyChangedEventHandlerNativeArray() = 0;
    virtual HRESULT STDMETHODCALLTYPE AddPropertyChangedEventHandler() = 0;
    virtual HRESULT STDMETHODCALLTYPE RemovePropertyChangedEventHandler() = 0;
    virtual HRESULT STDMETHODCALLTYPE AddStructureChangedEventHandler() = 0;
    virtual HRESULT STDMETHODCALLTYPE RemoveStructureChangedEventHandler() = 0;
    virtual HRESULT STDMETHODCALLTYPE AddFocusChangedEventHandler(
        IUnknown *cacheRequest, IUIAutomationFocusChangedEventHandler *handler) = 0;
    virtual HRESULT STDMETHODCALLTYPE
    RemoveFocusChangedEventHandler(IUIAutomationFocusChangedEventHandler *handler) = 0;
    virtual HRESULT STDMETHODCALLTYPE RemoveAllEventHandlers() = 0;
};

namespace {

constexpr GUID CLSID_CUIAutomation = {
    0xff48dba4, 0x60ef, 0x4201, {0xaa, 0x87, 0x54, 0x10, 0x3e, 0xef, 0x59, 0x4e}};
constexpr GUID IID_IUIAutomation = {
    0x30cbe57d, 0xd9d0, 0x452a, {0xab, 0x13, 0x7a, 0xc5, 0xac, 0x48, 0x25, 0xee}};
constexpr GUID IID_IUIAutomationFocusChangedEventHandler = {
    0xc270f6b5, 0x5c69, 0x4290, {0x97, 0x45, 0x7a, 0x7f, 0x97, 0x16, 0x94, 0x68}};

// The control types by their UIA ids, from 50000 (button) on.
constexpr const char *controlTypes[] = {
    "button",      "calendar",    "checkbox",  "combobox",     "edit",     "hyperlink",
    "image",       "listitem",    "list",      "menu",         "menubar",  "menuitem",
    "progressbar", "radiobutton", "scrollbar", "slider",       "spinner",  "statusbar",
    "tab",         "tabitem",     "text",      "toolbar",      "tooltip",  "tree",
    "treeitem",    "custom",      "group",     "thumb",        "datagrid", "dataitem",
    "document",    "splitbutton", "window",    "pane",         "header",   "headeritem",
    "table",       "titlebar",    "separator", "semanticzoom", "appbar",
};

constexpr int treeScopeChildren = 2;

CRITICAL_SECTION printing;

std::string utf8(const wchar_t *text)
{
    if (!text || !*text)
        return {};
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    std::string bytes(size_t(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, bytes.data(), size, nullptr, nullptr);
    bytes.pop_back(); // the terminating zero
    return bytes;
}

void fail(const char *what, HRESULT result)
{
    std::fprintf(stderr, "uia_tree: %s failed: HRESULT 0x%08lx\n", what,
                 static_cast<unsigned long>(result));
}

// "type «name»", as accessible-tree.py prints an object.
std::string describe(IUIAutomationElement *element)
{
    int type = 0;
    std::string word = "unknown";
    if (SUCCEEDED(element->get_CurrentControlType(&type)) && type >= 50000 &&
        type - 50000 < int(std::size(controlTypes))) {
        word = controlTypes[type - 50000];
    } else {
        word = "type-" + std::to_string(type);
    }
    BSTR name = nullptr;
    std::string text;
    if (SUCCEEDED(element->get_CurrentName(&name)))
        text = utf8(name);
    SysFreeString(name);
    return word + " «" + text + "»";
}

void printLine(const std::string &line)
{
    EnterCriticalSection(&printing);
    std::fputs((line + '\n').c_str(), stdout);
    std::fflush(stdout);
    LeaveCriticalSection(&printing);
}

// The children are asked for with FindAll rather than a tree walker: Wine has no tree walker
// of the control view, which is the view that a screen reader reads.
void walk(IUIAutomationElement *element, IUnknown *controlView, int depth)
{
    printLine(std::string(size_t(depth) * 2, ' ') + describe(element));
    IUIAutomationElementArray *children = nullptr;
    const HRESULT result = element->FindAll(treeScopeChildren, controlView, &children);
    if (FAILED(result))
        fail("FindAll", result);
    if (!children) // Wine's answer when there are none
        return;
    int count = 0;
    children->get_Length(&count);
    for (int i = 0; i < count; ++i) {
        IUIAutomationElement *child = nullptr;
        if (SUCCEEDED(children->GetElement(i, &child)) && child) {
            walk(child, controlView, depth + 1);
            child->Release();
        }
    }
    children->Release();
}

// Tells of every focus change within one process.
class FocusPrinter final : public IUIAutomationFocusChangedEventHandler
{
public:
    explicit FocusPrinter(DWORD process) : m_process(process) {}

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void **object) override
    {
        if (iid == IID_IUnknown || iid == IID_IUIAutomationFocusChangedEventHandler) {
            *object = static_cast<IUIAutomationFocusChangedEventHandler *>(this);
            AddRef();
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ULONG(InterlockedIncrement(&m_references)); }
    ULONG STDMETHODCALLTYPE Release() override
    {
        return ULONG(InterlockedDecrement(&m_references));
    }

    HRESULT STDMETHODCALLTYPE HandleFocusChangedEvent(IUIAutomationElement *sender) override
    {
        // Wine cannot always tell an element's process: such an element is taken as the window's.
        int process = 0;
        const HRESULT result = sender ? sender->get_CurrentProcessId(&process) : E_POINTER;
        if (sender && (FAILED(result) || DWORD(process) == m_process))
            printLine(describe(sender));
        return S_OK;
    }

private:
    DWORD m_process;
    // Lives on the caller's stack until the handler is removed, so nothing is freed at zero.
    LONG m_references = 1;
};

struct Search
{
    const wchar_t *title;
    HWND found;
};

BOOL CALLBACK findWindow(HWND window, LPARAM data)
{
    auto *search = reinterpret_cast<Search *>(data);
    wchar_t title[512];
    if (IsWindowVisible(window) && GetWindowTextW(window, title, 512) > 0 &&
        std::wcscmp(title, search->title) == 0) {
        search->found = window;
        return FALSE;
    }
    return TRUE;
}

HWND waitForWindow(const wchar_t *title)
{
    Search search{title, nullptr};
    for (int tries = 0; tries < 200 && !search.found; ++tries) {
        if (tries)
            Sleep(100);
        EnumWindows(findWindow, reinterpret_cast<LPARAM>(&search));
    }
    if (!search.found)
        std::fprintf(stderr, "uia_tree: no visible window titled \"%s\"\n", utf8(title).c_str());
    return search.found;
}

int printTree(IUIAutomation *automation, HWND window)
{
    IUIAutomationElement *root = nullptr;
    HRESULT result = automation->ElementFromHandle(window, &root);
    if (FAILED(result) || !root) {
        fail("ElementFromHandle", result);
        return 1;
    }
    IUnknown *controlView = nullptr;
    result = automation->get_ControlViewCondition(&controlView);
    if (FAILED(result) || !controlView) {
        fail("get_ControlViewCondition", result);
        root->Release();
        return 1;
    }
    walk(root, controlView, 0);
    controlView->Release();
    root->Release();
    return 0;
}

int printFocus(IUIAutomation *automation, HWND window, int seconds)
{
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    // Asking for the window's element first is what makes the program start answering.
    IUIAutomationElement *root = nullptr;
    HRESULT result = automation->ElementFromHandle(window, &root);
    if (FAILED(result) || !root) {
        fail("ElementFromHandle", result);
        return 1;
    }
    root->Release();

    FocusPrinter printer(process);
    result = automation->AddFocusChangedEventHandler(nullptr, &printer);
    if (FAILED(result)) {
        fail("AddFocusChangedEventHandler", result);
        return 1;
    }
    Sleep(DWORD(seconds) * 1000);
    result = automation->RemoveFocusChangedEventHandler(&printer);
    if (FAILED(result))
        fail("RemoveFocusChangedEventHandler", result);
    return 0;
}

} // namespace

int wmain(int argc, wchar_t **argv)
{
    const bool focus = argc == 4 && std::wcscmp(argv[1], L"--focus") == 0;
    if (argc != 2 && !focus) {
        std::fputs("usage: uia_tree TITLE | uia_tree --focus TITLE SECONDS\n", stderr);
        return 2;
    }
    // UTF-8 as it is, without the C run-time's line ends.
    _setmode(_fileno(stdout), _O_BINARY);
    InitializeCriticalSection(&printing);

    const HWND window = waitForWindow(focus ? argv[2] : argv[1]);
    if (!window)
        return 1;
    HRESULT result = CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    if (FAILED(result)) {
        fail("CoInitializeEx", result);
        return 1;
    }
    IUIAutomation *automation = nullptr;
    result = CoCreateInstance(CLSID_CUIAutomation, nullptr, CLSCTX_INPROC_SERVER, IID_IUIAutomation,
                              reinterpret_cast<void **>(&automation));
    if (FAILED(result)) {
        fail("CoCreateInstance(CUIAutomation)", result);
        CoUninitialize();
        return 1;
    }
    const int status =
        focus ? printFocus(automation, window, _wtoi(argv[3])) : printTree(automation, window);
    automation->Release();
    CoUninitialize();
    return status;
}
