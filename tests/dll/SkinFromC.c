/* A C99 program that uses veneer.dll through its import library, as a program of another compiler or
   language would: it skins a window, a modal dialog and a message box, then switches skinning off at once
   with VeneerApplyNow and hears it through the switched callback. Built by GCC and by clang.
     dll_skin_from_c.exe SKIN.skn      exits 0 when every check held, and prints each that did not */
#include <veneer/veneer_c.h>

#include <shellapi.h>
#include <stdio.h>

enum { WaitLimitMs = 30000, PollMs = 20 };

static int failures;
static const wchar_t BoxTitle[] = L"Veneer from C";

static void Check(int condition, const char* what) {
    if (!condition) {
        ++failures;
        printf("FAILED: %s\n", what);
    } else {
        printf("ok: %s\n", what);
    }
    fflush(stdout);
}

static int Skinned(HWND window) {
    BOOL skinned = FALSE;
    return VeneerIsWindowSkinned(window, &skinned) == VENEER_OK && skinned;
}

/* Runs the message loop until `window` is skinned as `wanted`, within the wait limit. */
static int WaitSkinned(HWND window, int wanted) {
    const ULONGLONG deadline = GetTickCount64() + WaitLimitMs;
    while (Skinned(window) != wanted && GetTickCount64() < deadline) {
        MSG message;
        while (PeekMessageW(&message, NULL, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
        MsgWaitForMultipleObjects(0, NULL, FALSE, PollMs, QS_ALLINPUT);
    }
    return Skinned(window) == wanted;
}

/* The dialog and the message box run their own loops: a timer of theirs looks until the skin is on. */
static ULONGLONG modalDeadline;

static INT_PTR CALLBACK DialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    (void)wParam;
    (void)lParam;
    if (message == WM_INITDIALOG) {
        SetTimer(dialog, 1, PollMs, NULL);
        return TRUE;
    }
    if (message == WM_TIMER && (Skinned(dialog) || GetTickCount64() > modalDeadline)) {
        KillTimer(dialog, 1);
        EndDialog(dialog, Skinned(dialog) ? IDOK : IDABORT);
        return TRUE;
    }
    return FALSE;
}

static int boxSkinned;

static void CALLBACK CloseSkinnedBox(HWND owner, UINT message, UINT_PTR id, DWORD time) {
    (void)message;
    (void)time;
    HWND box = FindWindowW(L"#32770", BoxTitle);
    if (!box || (!Skinned(box) && GetTickCount64() < modalDeadline)) return;
    boxSkinned = Skinned(box);
    KillTimer(owner, id);
    PostMessageW(box, WM_COMMAND, IDOK, 0);
}

/* A dialog template in memory: a caption, a push button and an edit field. */
static DLGTEMPLATE* DialogTemplate(WORD* buffer) {
    DLGTEMPLATE* dialog = (DLGTEMPLATE*)buffer;
    dialog->style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT;
    dialog->cdit = 2;
    dialog->cx = 160;
    dialog->cy = 70;
    WORD* at = (WORD*)(dialog + 1);
    *at++ = 0; /* no menu */
    *at++ = 0; /* the dialog class */
    at += 1 + swprintf((wchar_t*)at, 32, L"Dialog from C");
    *at++ = 8;
    at += 1 + swprintf((wchar_t*)at, 32, L"MS Shell Dlg");
    const struct { DWORD style; short x, y, cx, cy; WORD id; WORD atom; const wchar_t* text; } items[] = {
        {WS_CHILD | WS_VISIBLE | BS_DEFPUSHBUTTON, 10, 40, 60, 14, IDOK, 0x0080, L"OK"},
        {WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL, 10, 10, 140, 14, 100, 0x0081, L"text"},
    };
    for (int i = 0; i < 2; ++i) {
        at = (WORD*)(((ULONG_PTR)at + 3) & ~(ULONG_PTR)3); /* items are DWORD-aligned */
        DLGITEMTEMPLATE* item = (DLGITEMTEMPLATE*)at;
        item->style = items[i].style;
        item->dwExtendedStyle = 0;
        item->x = items[i].x;
        item->y = items[i].y;
        item->cx = items[i].cx;
        item->cy = items[i].cy;
        item->id = items[i].id;
        at = (WORD*)(item + 1);
        *at++ = 0xFFFF;
        *at++ = items[i].atom;
        at += 1 + swprintf((wchar_t*)at, 32, L"%ls", items[i].text);
        *at++ = 0; /* no creation data */
    }
    return dialog;
}

static int switchedCalls;
static BOOL switchedTo = -1;

static void WINAPI Switched(BOOL on, void* context) {
    ++switchedCalls;
    switchedTo = on;
    Check(context == &switchedCalls, "the switched callback gets its context back");
}

int main(void) {
    int count = 0;
    wchar_t** args = CommandLineToArgvW(GetCommandLineW(), &count);
    if (count < 2) {
        printf("usage: dll_skin_from_c SKIN.skn\n");
        return 2;
    }
    Check(VeneerVersion() == ((VENEER_VERSION_MAJOR << 16) | VENEER_VERSION_MINOR), "the version");
    Check(VeneerLoadSkinFile(args[1]) == VENEER_OK, "the skin loads");
    Check(VeneerSetSwitchedCallback(Switched, &switchedCalls) == VENEER_OK, "a switched callback is taken");
    Check(VeneerSetSkinning(TRUE) == VENEER_OK, "skinning switches on");
    Check(switchedCalls == 1 && switchedTo == TRUE, "before any window the switch is carried out at once");

    WNDCLASSW windowClass = {0};
    windowClass.lpfnWndProc = DefWindowProcW;
    windowClass.hInstance = GetModuleHandleW(NULL);
    windowClass.lpszClassName = L"VeneerFromC";
    windowClass.hbrBackground = (HBRUSH)(COLOR_WINDOW + 1);
    RegisterClassW(&windowClass);
    HWND window = CreateWindowExW(0, windowClass.lpszClassName, L"Window from C", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 40, 40,
                                  320, 200, NULL, NULL, GetModuleHandleW(NULL), NULL);
    Check(WaitSkinned(window, 1), "a window is skinned");

    WORD buffer[512] = {0};
    modalDeadline = GetTickCount64() + WaitLimitMs;
    const INT_PTR dialogResult =
        DialogBoxIndirectParamW(GetModuleHandleW(NULL), DialogTemplate(buffer), window, DialogProc, 0);
    Check(dialogResult == IDOK, "a modal dialog is skinned");

    modalDeadline = GetTickCount64() + WaitLimitMs;
    SetTimer(window, 2, PollMs, CloseSkinnedBox);
    MessageBoxW(window, L"A message box of a C program.", BoxTitle, MB_OK);
    Check(boxSkinned, "a message box is skinned");

    switchedCalls = 0;
    Check(VeneerSetSkinning(FALSE) == VENEER_OK, "skinning switches off");
    Check(VeneerApplyNow() == VENEER_OK, "the switch is carried out at once");
    Check(switchedCalls == 1 && switchedTo == FALSE, "the switched callback hears it");
    Check(!Skinned(window), "the window is given back at once");

    DestroyWindow(window);
    LocalFree(args);
    printf("%s\n", failures ? "some checks failed" : "every check held");
    return failures ? 1 : 0;
}
