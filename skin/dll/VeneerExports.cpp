// The functions of veneer_c.h over the C++ public API (veneer/veneer.h): each checks its arguments and
// its thread, calls the API inside the call boundary and turns the answer into a status.
#include "skin/dll/CallBoundary.h"

#include "ui/core/Text.h"
#include "veneer/veneer.h"

#include <string_view>

using namespace veneer::dll;

namespace {

// The reason reaches the caller only when the load failed; a successful load goes through Succeed
// like the other calls here.
VeneerStatus FromLoad(const veneer::SkinLoadResult& result) {
    return result ? Succeed() : Fail(VENEER_E_SKIN_REFUSED, result.reason);
}

// Copies `text` and its terminating zero into the caller's buffer when it fits; no buffer at all only
// asks how long the text is.
template <typename Char>
VeneerStatus CopyText(std::basic_string_view<Char> text, Char* buffer, size_t capacity, size_t* needed) noexcept {
    // Set before any check, so the caller learns the size even when the call then fails. It counts
    // characters, not bytes, and includes the terminating zero: a text of 5 gives 6.
    if (needed) *needed = text.size() + 1;
    // A size query needs all three: no buffer, a capacity of 0 and a place for the answer. A null
    // buffer with a capacity of 10 is an invalid argument instead.
    if (!buffer && capacity == 0 && needed) return VENEER_OK;
    if (!buffer || capacity == 0) return VENEER_E_INVALID_ARGUMENT;
    // Nothing is cut short: "abc" needs 4, so a capacity of 3 fails and leaves the buffer
    // untouched.
    if (capacity < text.size() + 1) return VENEER_E_BUFFER_TOO_SMALL;
    text.copy(buffer, text.size());
    buffer[text.size()] = Char{};
    return VENEER_OK;
}

} // namespace

extern "C" {

DWORD WINAPI VeneerVersion(void) {
    // The major number sits in the high word and the minor in the low one, so 2 and 5 would give
    // 0x00020005; the minor must stay below 65536.
    return (VENEER_VERSION_MAJOR << 16) | VENEER_VERSION_MINOR;
}

VeneerStatus WINAPI VeneerLoadSkinFile(const wchar_t* path) {
    return OnGuiThread([&] {
        if (!path || !*path) return Fail(VENEER_E_INVALID_ARGUMENT, "no path given");
        return FromLoad(veneer::LoadSkinFile(path));
    });
}

VeneerStatus WINAPI VeneerLoadSkinMemory(const void* data, size_t size) {
    return OnGuiThread([&] {
        if (!data || size == 0) return Fail(VENEER_E_INVALID_ARGUMENT, "no skin bytes given");
        return FromLoad(veneer::LoadSkinMemory(data, size));
    });
}

VeneerStatus WINAPI VeneerLoadSkinResource(HMODULE module, const wchar_t* name, const wchar_t* type) {
    return OnGuiThread([&] {
        if (!name || !type) return Fail(VENEER_E_INVALID_ARGUMENT, "no resource name or type given");
        // No module means the program's own executable, not this DLL.
        if (!module) module = GetModuleHandleW(nullptr);
        // Each step runs only if the one before succeeded, so the single test of `bytes` covers a
        // failure of all three.
        HRSRC found = FindResourceW(module, name, type);
        HGLOBAL loaded = found ? LoadResource(module, found) : nullptr;
        const void* bytes = loaded ? LockResource(loaded) : nullptr;
        if (!bytes) return Fail(VENEER_E_NOT_FOUND, "the module has no such resource");
        // The size is asked of the found resource, not of the loaded handle. The bytes belong to
        // the module and are not freed here.
        return FromLoad(veneer::LoadSkinMemory(bytes, SizeofResource(module, found)));
    });
}

VeneerStatus WINAPI VeneerLastRefusalW(wchar_t* buffer, size_t capacity, size_t* needed) {
    try {
        // The widened text is a temporary that lives until CopyText returns, so the view of it
        // holds for the whole copy. The template argument is named because it cannot be deduced
        // from a string.
        return CopyText<wchar_t>(veneer::Widen(LastRefusal()), buffer, capacity, needed);
    } catch (...) {
        return VENEER_E_INTERNAL; // out of memory for the copy: the text stays for another try
    }
}

VeneerStatus WINAPI VeneerLastRefusalUtf8(char* buffer, size_t capacity, size_t* needed) {
    return CopyText<char>(LastRefusal(), buffer, capacity, needed);
}

VeneerStatus WINAPI VeneerSetSkinning(BOOL on) {
    return OnGuiThread([&] {
        // Only a refused switch to on is a failure; switching off succeeds whatever the API
        // answers.
        if (!veneer::SetSkinning(on != FALSE) && on) return Fail(VENEER_E_NO_SKIN, "no skin is loaded");
        return Succeed();
    });
}

VeneerStatus WINAPI VeneerGetSkinning(BOOL* on) {
    return OnGuiThread([&] {
        if (!on) return Fail(VENEER_E_INVALID_ARGUMENT, "no place for the answer");
        *on = veneer::SkinningOn();
        return Succeed();
    });
}

VeneerStatus WINAPI VeneerSetSwitchedCallback(VeneerSwitchedCallback callback, void* context) {
    return OnGuiThread([&] {
        // A null callback clears the handler. Otherwise callback and context are captured by
        // value, as these parameters end with the call; what `context` points to must outlive the
        // handler.
        if (!callback)
            veneer::SetSkinSwitchedHandler({});
        else
            veneer::SetSkinSwitchedHandler([=](bool on) { callback(on, context); });
        return Succeed();
    });
}

VeneerStatus WINAPI VeneerApplyNow(void) {
    return OnGuiThread([] {
        return veneer::ApplyPendingSwitch() ? Succeed() : Fail(VENEER_E_NOTHING_PENDING, "no switch waits");
    });
}

VeneerStatus WINAPI VeneerSetWindowFilter(VeneerWindowFilter filter, void* context) {
    return OnGuiThread([&] {
        if (!filter)
            veneer::SetWindowFilter({});
        else
            veneer::SetWindowFilter([=](std::wstring_view windowClass) {
                // The copy lasts for this one call, so a filter that wants to keep the name has to
                // copy it.
                const std::wstring name(windowClass); // the filter gets a zero-terminated text
                return filter(name.c_str(), context) != FALSE;
            });
        return Succeed();
    });
}

VeneerStatus WINAPI VeneerIsWindowSkinned(HWND window, BOOL* skinned) {
    return OnGuiThread([&] {
        if (!skinned) return Fail(VENEER_E_INVALID_ARGUMENT, "no place for the answer");
        // A window that fails this check returns its status unchanged and leaves `*skinned`
        // unwritten.
        if (const VeneerStatus status = CheckOwnWindow(window); status != VENEER_OK) return status;
        *skinned = veneer::IsWindowSkinned(window);
        return Succeed();
    });
}

VeneerStatus WINAPI VeneerGetSkinColor(VeneerColor which, COLORREF* color) {
    return OnGuiThread([&] {
        if (!color) return Fail(VENEER_E_INVALID_ARGUMENT, "no place for the answer");
        // A C caller can pass any number, so the range is checked before the cast, which relies on
        // both enums numbering the colours alike.
        if (which < VENEER_COLOR_WINDOW_TEXT || which > VENEER_COLOR_TITLE_TEXT_INACTIVE)
            return Fail(VENEER_E_INVALID_ARGUMENT, "no such colour");
        const auto found = veneer::GetSkinColor(static_cast<veneer::SkinColor>(which));
        if (!found) return Fail(VENEER_E_NO_SKIN, "no skin is loaded");
        *color = *found;
        return Succeed();
    });
}

} // extern "C"
