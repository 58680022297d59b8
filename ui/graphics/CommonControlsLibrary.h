// The common-controls library, loaded on first use instead of imported when the program loads: the
// version a program gets is the one of the activation context active at that first use, so a program
// that activates version 6 at run time gets version 6 from us too. Every call of ours goes through here.
#pragma once

#include <windows.h>

#include <commctrl.h>

namespace veneer::CommonControls {

// The library as the first use loaded it; nullptr before then. Kept for the life of the process.
HMODULE LoadedLibrary();

BOOL InitCommonControlsEx(const INITCOMMONCONTROLSEX* classes);
HIMAGELIST ImageList_Create(int width, int height, UINT flags, int initial, int grow);
BOOL ImageList_Destroy(HIMAGELIST list);
int ImageList_Add(HIMAGELIST list, HBITMAP image, HBITMAP mask);
int ImageList_AddMasked(HIMAGELIST list, HBITMAP image, COLORREF mask);
BOOL ImageList_Remove(HIMAGELIST list, int index);
BOOL ImageList_Draw(HIMAGELIST list, int index, HDC dc, int x, int y, UINT style);
HICON ImageList_GetIcon(HIMAGELIST list, int index, UINT flags);
BOOL ImageList_GetIconSize(HIMAGELIST list, int* width, int* height);
int ImageList_GetImageCount(HIMAGELIST list);

} // namespace veneer::CommonControls
