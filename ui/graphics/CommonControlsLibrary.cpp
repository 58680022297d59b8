/*
 * Forwards common-controls calls to functions looked up in comctl32.dll at run time. The first
 * call of any wrapper loads the library, and each wrapper then keeps its own function pointer in a
 * static. A failed load or lookup throws, so these functions can raise exceptions where the API
 * itself would only return a failure value.
 */
#include "ui/graphics/CommonControlsLibrary.h"

#include "ui/core/Exceptions.h"

#include <string>

namespace veneer::CommonControls {

namespace {

// The one slot shared by loading and by LoadedLibrary, which can therefore report the module
// without loading it.
HMODULE& Library() {
    static HMODULE library = nullptr;
    return library;
}

HMODULE LoadOnFirstUse() {
    HMODULE& library = Library();
    // Loaded by name under the caller's activation context, which decides the version.
    if (!library) library = LoadLibraryW(L"comctl32.dll");
    // The slot stays null after a failure, so a later call tries again.
    if (!library) throw Exception("the common controls library comctl32.dll could not be loaded");
    return library;
}

// The library's function `name`, of the type of our declaration of it.
template <class Function> Function* Resolve(const char* name) {
    // The name must be the exact exported one; the macro makes it from the wrapper's own name.
    FARPROC address = GetProcAddress(LoadOnFirstUse(), name);
    if (!address) throw Exception(std::string("the common controls library lacks ") + name);
    return reinterpret_cast<Function*>(reinterpret_cast<void*>(address));
}

} // namespace

// Each function is looked up once, at its first call.
#define VENEER_COMMON_CONTROLS_CALL(name, ...)                                                                   \
    static auto* const function = Resolve<decltype(::name)>(#name);                                             \
    return function(__VA_ARGS__)

HMODULE LoadedLibrary() {
    return Library();
}

// If Resolve throws, the static pointer stays uninitialised and the next call repeats the lookup.
BOOL InitCommonControlsEx(const INITCOMMONCONTROLSEX* classes) {
    VENEER_COMMON_CONTROLS_CALL(InitCommonControlsEx, classes);
}
HIMAGELIST ImageList_Create(int width, int height, UINT flags, int initial, int grow) {
    VENEER_COMMON_CONTROLS_CALL(ImageList_Create, width, height, flags, initial, grow);
}
BOOL ImageList_Destroy(HIMAGELIST list) {
    VENEER_COMMON_CONTROLS_CALL(ImageList_Destroy, list);
}
int ImageList_Add(HIMAGELIST list, HBITMAP image, HBITMAP mask) {
    VENEER_COMMON_CONTROLS_CALL(ImageList_Add, list, image, mask);
}
int ImageList_AddMasked(HIMAGELIST list, HBITMAP image, COLORREF mask) {
    VENEER_COMMON_CONTROLS_CALL(ImageList_AddMasked, list, image, mask);
}
// Later images move down by one index; an index of -1 removes all images.
BOOL ImageList_Remove(HIMAGELIST list, int index) {
    VENEER_COMMON_CONTROLS_CALL(ImageList_Remove, list, index);
}
BOOL ImageList_Draw(HIMAGELIST list, int index, HDC dc, int x, int y, UINT style) {
    VENEER_COMMON_CONTROLS_CALL(ImageList_Draw, list, index, dc, x, y, style);
}
// The caller owns the returned icon and must free it with DestroyIcon.
HICON ImageList_GetIcon(HIMAGELIST list, int index, UINT flags) {
    VENEER_COMMON_CONTROLS_CALL(ImageList_GetIcon, list, index, flags);
}
BOOL ImageList_GetIconSize(HIMAGELIST list, int* width, int* height) {
    VENEER_COMMON_CONTROLS_CALL(ImageList_GetIconSize, list, width, height);
}
int ImageList_GetImageCount(HIMAGELIST list) {
    VENEER_COMMON_CONTROLS_CALL(ImageList_GetImageCount, list);
}

#undef VENEER_COMMON_CONTROLS_CALL

} // namespace veneer::CommonControls
