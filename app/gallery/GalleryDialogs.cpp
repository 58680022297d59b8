/*
 * Opens three modal system windows over the owner passed in. Each function returns only after its
 * window has closed.
 */
#include "app/gallery/GalleryDialogs.h"

#include <commdlg.h>

namespace veneer {

namespace {

INT_PTR CALLBACK TemplateDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
    case WM_INITDIALOG: return TRUE; // the system focuses the first control
    case WM_COMMAND:
        if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) {
            // The identifier becomes the result of DialogBoxParamW. Escape and the close box
            // arrive here as IDCANCEL too.
            EndDialog(dialog, LOWORD(wParam));
            return TRUE;
        }
        return FALSE;
    default: return FALSE;
    }
}

} // namespace

void ShowGalleryMessageBox(HWND owner) {
    MessageBoxW(owner, L"A system message box, skinned like every other window of the program.",
                GalleryMessageBoxCaption, MB_OKCANCEL | MB_ICONINFORMATION);
}

bool ShowOpenFileDialog(HWND owner) {
    wchar_t file[MAX_PATH] = L"";
    OPENFILENAMEW request{};
    request.lStructSize = sizeof request;
    request.hwndOwner = owner;
    // Pairs of label and pattern, each ended by a null; the literal's own terminator adds the
    // second null that closes the list.
    request.lpstrFilter = L"Skin packages (*.skn)\0*.skn\0All files (*.*)\0*.*\0";
    request.lpstrFile = file;
    request.nMaxFile = MAX_PATH;
    request.Flags = OFN_FILEMUSTEXIST | OFN_HIDEREADONLY;
    // FALSE stands for an error as well as for cancelling.
    return GetOpenFileNameW(&request) != FALSE;
}

INT_PTR ShowTemplateDialog(HWND owner) {
    return DialogBoxParamW(GetModuleHandleW(nullptr), GalleryDialogTemplate, owner, TemplateDialogProc, 0);
}

} // namespace veneer
