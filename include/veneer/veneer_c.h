/* Veneer's flat C interface, exported by veneer.dll: for programs built by any compiler, in any language
   that calls C functions. Every function is WINAPI (stdcall on 32-bit), takes UTF-16 paths, throws
   nothing and answers a VeneerStatus. Call the functions that touch windows from the thread that creates
   them (the first such call makes it the GUI thread), and keep its message loop running. */
#ifndef VENEER_VENEER_C_H
#define VENEER_VENEER_C_H

#include <windows.h>

#include <stddef.h>

#ifdef VENEER_BUILDING_DLL
#define VENEER_API __declspec(dllexport)
#else
#define VENEER_API __declspec(dllimport)
#endif

#ifdef __cplusplus
extern "C" {
#endif

typedef int VeneerStatus;
#define VENEER_OK 0
#define VENEER_E_INVALID_ARGUMENT 1 /* a null pointer, an empty buffer, an unknown colour */
#define VENEER_E_WRONG_THREAD 2     /* called from another thread than the GUI thread */
#define VENEER_E_NO_WINDOW 3        /* not a window, or a destroyed one */
#define VENEER_E_FOREIGN_WINDOW 4   /* a window of another thread or process */
#define VENEER_E_SKIN_REFUSED 5     /* the skin was not loaded; VeneerLastRefusal says why */
#define VENEER_E_NO_SKIN 6          /* no skin is loaded yet */
#define VENEER_E_NOT_FOUND 7        /* no such resource */
#define VENEER_E_BUFFER_TOO_SMALL 8 /* the text did not fit; *needed says how many units it takes */
#define VENEER_E_NOTHING_PENDING 9  /* VeneerApplyNow: no switch waited */
#define VENEER_E_INTERNAL 10        /* the engine failed; the reason is in VeneerLastRefusal */

/* The version of the DLL: major << 16 | minor. */
#define VENEER_VERSION_MAJOR 0
#define VENEER_VERSION_MINOR 1
VENEER_API DWORD WINAPI VeneerVersion(void);

/* Loading a skin package (a .skn file). A refused skin changes nothing: the skin in use, if any, stays,
   and so do the windows. A skin loaded while skinning is on re-skins the windows. */
VENEER_API VeneerStatus WINAPI VeneerLoadSkinFile(const wchar_t* path);
VENEER_API VeneerStatus WINAPI VeneerLoadSkinMemory(const void* data, size_t size);
/* From a resource of `module` (NULL: the program); `type` is usually RT_RCDATA. */
VENEER_API VeneerStatus WINAPI VeneerLoadSkinResource(HMODULE module, const wchar_t* name, const wchar_t* type);

/* Why the last call of this thread that failed did so, as text; an empty text after a call that
   succeeded. `capacity` counts units (wchar_t or char) including the terminating zero; `needed`, when
   not NULL, receives that count for the whole text. A NULL buffer of capacity 0 only asks for `needed`. */
VENEER_API VeneerStatus WINAPI VeneerLastRefusalW(wchar_t* buffer, size_t capacity, size_t* needed);
VENEER_API VeneerStatus WINAPI VeneerLastRefusalUtf8(char* buffer, size_t capacity, size_t* needed);

/* Skinning of every top-level window of the GUI thread (application windows, dialog and message boxes,
   popup menus) with the standard controls inside. Windows that exist are reached on the next pass of
   the message loop (or at once with VeneerApplyNow); windows shown later as they are activated.
   Switching on without a skin answers VENEER_E_NO_SKIN. */
VENEER_API VeneerStatus WINAPI VeneerSetSkinning(BOOL on);
VENEER_API VeneerStatus WINAPI VeneerGetSkinning(BOOL* on);

/* Called once a switch (or a new skin while on) has reached the windows, on the GUI thread. NULL
   removes it. */
typedef void(WINAPI* VeneerSwitchedCallback)(BOOL on, void* context);
VENEER_API VeneerStatus WINAPI VeneerSetSwitchedCallback(VeneerSwitchedCallback callback, void* context);
/* Carries out a switch that waits for the message loop now. */
VENEER_API VeneerStatus WINAPI VeneerApplyNow(void);

/* Decides which top-level windows are skinned, by window class ("#32770" for dialog and message
   boxes): nonzero to skin. NULL removes the filter (then every window is, except month calendars). */
typedef BOOL(WINAPI* VeneerWindowFilter)(const wchar_t* windowClass, void* context);
VENEER_API VeneerStatus WINAPI VeneerSetWindowFilter(VeneerWindowFilter filter, void* context);

/* Whether `window` (of the GUI thread) is drawn by the skin now. */
VENEER_API VeneerStatus WINAPI VeneerIsWindowSkinned(HWND window, BOOL* skinned);

/* The skin's colours as RGB, for what a program draws itself. */
typedef enum VeneerColor {
    VENEER_COLOR_WINDOW_TEXT,
    VENEER_COLOR_BUTTON_FACE,
    VENEER_COLOR_BUTTON_TEXT,
    VENEER_COLOR_BUTTON_HIGHLIGHT,
    VENEER_COLOR_BUTTON_LIGHT,
    VENEER_COLOR_BUTTON_SHADOW,
    VENEER_COLOR_BUTTON_DARK_SHADOW,
    VENEER_COLOR_HIGHLIGHT,
    VENEER_COLOR_HIGHLIGHT_TEXT,
    VENEER_COLOR_MENU_BAR,
    VENEER_COLOR_MENU_BAR_TEXT,
    VENEER_COLOR_MENU,
    VENEER_COLOR_MENU_TEXT,
    VENEER_COLOR_SCROLL_BAR,
    VENEER_COLOR_TITLE_TEXT_ACTIVE,
    VENEER_COLOR_TITLE_TEXT_INACTIVE
} VeneerColor;
VENEER_API VeneerStatus WINAPI VeneerGetSkinColor(VeneerColor which, COLORREF* color);

#ifdef __cplusplus
}
#endif

#endif
