/* A program built without Veneer, for veneer-run to start: a window with a menu and standard controls.
     run_probe.exe [--stay] [arguments]
   Without --stay it waits (bounded) until its window is skinned, closes it as a user would and ends with
   10 + the number of its arguments, or 3 when the window was never skinned. With --stay it stays until
   it is closed, for pictures. */
#include <windows.h>

#include <shellapi.h>
#include <wchar.h>

enum { WaitLimitMs = 30000, PollMs = 20, NotSkinned = 3 };
static const UINT SkinQuery = 0x3504; /* the engine's question "are you skinned?", answered 1 */

static LRESULT CALLBACK ProbeProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_DESTROY) PostQuitMessage(0);
    return DefWindowProcW(window, message, wParam, lParam);
}

static void AddControl(HWND parent, const wchar_t* windowClass, const wchar_t* text, DWORD style, int y) {
    HWND control = CreateWindowExW(0, windowClass, text, WS_CHILD | WS_VISIBLE | style, 16, y, 220, 26, parent,
                                   NULL, GetModuleHandleW(NULL), NULL);
    SendMessageW(control, WM_SETFONT, (WPARAM)GetStockObject(DEFAULT_GUI_FONT), TRUE);
}

static HWND MakeWindow(void) {
    WNDCLASSW windowClass = {0};
    windowClass.lpfnWndProc = ProbeProc;
    windowClass.hInstance = GetModuleHandleW(NULL);
    windowClass.hCursor = LoadCursorW(NULL, (LPCWSTR)IDC_ARROW);
    windowClass.hbrBackground = (HBRUSH)(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = L"VeneerRunProbe";
    RegisterClassW(&windowClass);
    HMENU menu = CreateMenu();
    HMENU file = CreatePopupMenu();
    AppendMenuW(file, MF_STRING, 1, L"&Open");
    AppendMenuW(file, MF_STRING, 2, L"E&xit");
    AppendMenuW(menu, MF_POPUP, (UINT_PTR)file, L"&File");
    AppendMenuW(menu, MF_STRING, 3, L"&Help");
    HWND window = CreateWindowExW(0, windowClass.lpszClassName, L"Veneer run probe", WS_OVERLAPPEDWINDOW, 40, 40, 280,
                                  220, NULL, menu, windowClass.hInstance, NULL);
    AddControl(window, L"BUTTON", L"A push button", BS_PUSHBUTTON, 16);
    AddControl(window, L"BUTTON", L"A check box", BS_AUTOCHECKBOX, 52);
    AddControl(window, L"EDIT", L"An edit field", WS_BORDER | ES_AUTOHSCROLL, 88);
    ShowWindow(window, SW_SHOW);
    return window;
}

static int RunLoop(void) {
    MSG message;
    while (GetMessageW(&message, NULL, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return (int)message.wParam;
}

int WINAPI WinMain(HINSTANCE instance, HINSTANCE previous, LPSTR commandLine, int show) {
    (void)instance;
    (void)previous;
    (void)commandLine;
    (void)show;
    int count = 0;
    wchar_t** args = CommandLineToArgvW(GetCommandLineW(), &count);
    const int stay = count > 1 && wcscmp(args[1], L"--stay") == 0;
    LocalFree(args);
    HWND window = MakeWindow();
    if (stay) return RunLoop();

    const ULONGLONG deadline = GetTickCount64() + WaitLimitMs;
    while (SendMessageW(window, SkinQuery, 0, 0) != 1 && GetTickCount64() < deadline) {
        MSG message;
        while (PeekMessageW(&message, NULL, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
        MsgWaitForMultipleObjects(0, NULL, FALSE, PollMs, QS_ALLINPUT);
    }
    const int skinned = SendMessageW(window, SkinQuery, 0, 0) == 1;
    PostMessageW(window, WM_CLOSE, 0, 0);
    RunLoop();
    return skinned ? 10 + count - 1 : NotSkinned;
}
