// The system windows the gallery opens, so that a skin can be seen on them too: a message box, the
// file-open dialog and a dialog box made from the GALLERYDIALOG template in the program's resources.
#pragma once

#include <windows.h>

namespace veneer {

inline constexpr const wchar_t* GalleryDialogTemplate = L"GALLERYDIALOG";
inline constexpr const wchar_t* GalleryMessageBoxCaption = L"Gallery message";

void ShowGalleryMessageBox(HWND owner);
// Answers whether a file was chosen; the gallery does nothing with it.
bool ShowOpenFileDialog(HWND owner);
// Answers the button that closed it (IDOK or IDCANCEL), or -1 when the template is missing.
INT_PTR ShowTemplateDialog(HWND owner);

} // namespace veneer
