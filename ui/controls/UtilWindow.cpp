/*
 * Makes and destroys bare windows that hand their messages to a method: the class is registered
 * with DefWindowProcW, and each window is then given its own procedure, made by
 * MakeObjectInstance.
 */
#include "ui/controls/UtilWindow.h"

#include "ui/controls/ObjectInstance.h"
#include "ui/core/Exceptions.h"

namespace veneer {

HWND AllocateWindow(const wchar_t* className, DWORD style, HWND parent, TWndMethod method) {
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(WNDCLASSEXW);
    if (!GetClassInfoExW(instance, className, &windowClass)) {
        // The failed lookup may have written to the structure, so filling starts from zeros again.
        windowClass = WNDCLASSEXW{};
        windowClass.cbSize = sizeof windowClass;
        windowClass.lpfnWndProc = &DefWindowProcW;
        windowClass.hInstance = instance;
        windowClass.lpszClassName = className;
        if (!RegisterClassExW(&windowClass))
            throw Exception("cannot register window class " + Narrow(className));
    }
    HWND window = CreateWindowExW(0, className, L"", style, 0, 0, 0, 0, parent, nullptr, instance, nullptr);
    if (!window) throw Exception("cannot create a window of class " + Narrow(className));
    // Messages sent during creation went to DefWindowProc; from here on the method has them.
    SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(MakeObjectInstance(method)));
    return window;
}

HWND AllocateHWnd(TWndMethod method) {
    return AllocateWindow(L"TPUtilWindow", 0, HWND_MESSAGE, method);
}

void DeallocateHWnd(HWND window) {
    if (!window) return;
    // DefWindowProcW takes over first, so the messages DestroyWindow sends no longer reach the
    // method, and the old procedure is freed once the window is gone.
    auto instance = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&DefWindowProcW)));
    DestroyWindow(window);
    FreeObjectInstance(instance);
}

} // namespace veneer
