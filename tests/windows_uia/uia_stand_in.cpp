// A stand-in for Windows' UI Automation core (UIAutomationCore.dll), for the tests: Qt's bridge
// to UI Automation loads it in place of the real one and, because it says that a client is
// listening, raises every event that a screen reader would be told. Each one is written as a
// line of UTF-8 to the file named by UIA_STAND_IN_RECORD (nothing is written when it is unset):
//
//   notification<TAB>text              UiaRaiseNotificationEvent
//   event<TAB>ID<TAB>name<TAB>value    UiaRaiseAutomationEvent, with the element's UIA name
//                                      and the value it shows (empty where it has none)
//   property<TAB>ID<TAB>new value      UiaRaiseAutomationPropertyChangedEvent
//
// IDs are shown by name where they are common and as a number otherwise. Nobody asks this core
// for the elements, so handing out a provider only succeeds and does nothing.

#include <windows.h>
// Only after windows.h:
#include <oleauto.h>
#include <uiautomationcore.h>

#include <cstdio>
#include <string>

// A control's Value pattern, which MinGW's headers lack. Outside the anonymous namespace on
// purpose: there, GCC would see that nothing in this file implements it and take every call
// through it for unreachable.
struct IValueProvider : IUnknown
{
    virtual HRESULT STDMETHODCALLTYPE SetValue(LPCWSTR value) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_Value(BSTR *value) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_IsReadOnly(BOOL *readOnly) = 0;
};
constexpr GUID kValueProviderId = {
    0xc7935180, 0x6fb3, 0x4201, {0xb1, 0x74, 0x7d, 0xf7, 0x3a, 0xdb, 0xf6, 0x4a}};

namespace {

constexpr PROPERTYID namePropertyId = 30005;

struct Id
{
    int id;
    const char *name;
};

constexpr Id eventIds[] = {
    {20000, "tooltip-opened"},
    {20001, "tooltip-closed"},
    {20002, "structure-changed"},
    {20003, "menu-opened"},
    {20005, "focus-changed"},
    {20006, "async-content-loaded"},
    {20007, "menu-closed"},
    {20008, "layout-invalidated"},
    {20009, "invoked"},
    {20012, "element-selected"},
    {20013, "selection-invalidated"},
    {20014, "text-selection-changed"},
    {20015, "text-changed"},
    {20016, "window-opened"},
    {20017, "window-closed"},
    {20018, "menu-mode-start"},
    {20019, "menu-mode-end"},
    {20023, "system-alert"},
    {20024, "live-region-changed"},
};

constexpr Id propertyIds[] = {
    {30005, "name"},      {30008, "has-keyboard-focus"}, {30010, "is-enabled"},
    {30045, "value"},     {30047, "range-value"},        {30086, "toggle-state"},
    {30013, "help-text"}, {30159, "full-description"},
};

template <size_t N> std::string idName(const Id (&ids)[N], int id)
{
    for (const Id &known : ids) {
        if (known.id == id)
            return known.name;
    }
    return std::to_string(id);
}

// Text of a line in UTF-8; line breaks inside it are written as \n so that one raise stays one
// line.
std::string utf8(const wchar_t *text, UINT length)
{
    std::string bytes;
    if (text && length) {
        const int size =
            WideCharToMultiByte(CP_UTF8, 0, text, int(length), nullptr, 0, nullptr, nullptr);
        bytes.resize(size_t(size));
        WideCharToMultiByte(CP_UTF8, 0, text, int(length), bytes.data(), size, nullptr, nullptr);
    }
    std::string line;
    for (char c : bytes) {
        if (c == '\n')
            line += "\\n";
        else if (c != '\r')
            line += c;
    }
    return line;
}

std::string utf8(BSTR text)
{
    return utf8(text, text ? SysStringLen(text) : 0);
}

std::string valueText(const VARIANT &value)
{
    switch (value.vt) {
    case VT_BSTR:
        return utf8(value.bstrVal);
    case VT_I4:
        return std::to_string(value.lVal);
    case VT_R8:
        return std::to_string(value.dblVal);
    case VT_BOOL:
        return value.boolVal ? "true" : "false";
    default:
        return {};
    }
}

std::string elementName(IRawElementProviderSimple *provider)
{
    if (!provider)
        return {};
    VARIANT name;
    VariantInit(&name);
    std::string text;
    if (SUCCEEDED(provider->GetPropertyValue(namePropertyId, &name)) && name.vt == VT_BSTR)
        text = utf8(name.bstrVal);
    VariantClear(&name);
    return text;
}

// What the element shows as its value (its Value pattern), as a screen reader's review cursor
// reads it: the text of a box or of a label.
std::string elementValue(IRawElementProviderSimple *provider)
{
    constexpr PATTERNID valuePatternId = 10002;
    IUnknown *pattern = nullptr;
    if (!provider || FAILED(provider->GetPatternProvider(valuePatternId, &pattern)) || !pattern)
        return {};
    std::string text;
    IValueProvider *value = nullptr;
    if (SUCCEEDED(pattern->QueryInterface(kValueProviderId, reinterpret_cast<void **>(&value))) &&
        value) {
        BSTR shown = nullptr;
        if (SUCCEEDED(value->get_Value(&shown)))
            text = utf8(shown);
        SysFreeString(shown);
        value->Release();
    }
    pattern->Release();
    return text;
}

void record(const std::string &line)
{
    wchar_t path[MAX_PATH];
    const DWORD length = GetEnvironmentVariableW(L"UIA_STAND_IN_RECORD", path, MAX_PATH);
    if (length == 0 || length >= MAX_PATH)
        return;
    // Opened and closed for every line, so that each is on disk at once whatever happens next.
    if (FILE *file = _wfopen(path, L"ab")) {
        std::fputs((line + '\n').c_str(), file);
        std::fclose(file);
    }
}

} // namespace

extern "C" {

BOOL WINAPI UiaClientsAreListening()
{
    return TRUE;
}

LRESULT WINAPI UiaReturnRawElementProvider(HWND, WPARAM, LPARAM, IRawElementProviderSimple *)
{
    return 0;
}

HRESULT WINAPI UiaHostProviderFromHwnd(HWND, IRawElementProviderSimple **provider)
{
    if (!provider)
        return E_INVALIDARG;
    *provider = nullptr;
    return S_OK;
}

HRESULT WINAPI UiaRaiseAutomationEvent(IRawElementProviderSimple *provider, EVENTID id)
{
    record("event\t" + idName(eventIds, id) + '\t' + elementName(provider) + '\t' +
           elementValue(provider));
    return S_OK;
}

HRESULT WINAPI UiaRaiseAutomationPropertyChangedEvent(IRawElementProviderSimple *, PROPERTYID id,
                                                      VARIANT, VARIANT newValue)
{
    record("property\t" + idName(propertyIds, id) + '\t' + valueText(newValue));
    return S_OK;
}

// The kind and processing are enums of Windows 10's SDK, passed as ints.
HRESULT WINAPI UiaRaiseNotificationEvent(IRawElementProviderSimple *, int, int, BSTR displayString,
                                         BSTR)
{
    record("notification\t" + utf8(displayString));
    return S_OK;
}

} // extern "C"
