// A plain Win32 program skinned by Veneer: a main window with a menu and standard controls, a dialog
// box from a template and a message box. Nothing here knows how the skin is drawn; the program loads a
// skin, switches skinning on and handles a refused skin.
//
//   plain-win32.exe [--skin FILE] [--no-skin] [--tour]
// --skin names the skin package (default: daylight.skn beside the program); --no-skin starts unskinned;
// --tour opens the dialog and a message box beside the main window at once (for screenshots).
#include "PlainWin32Ids.h"

#include <veneer/veneer.h>

#include <windows.h>
#include <commctrl.h>
#include <shellapi.h>

#include <string>
#include <vector>

namespace {

constexpr wchar_t MainClass[] = L"VeneerPlainWin32";
constexpr wchar_t Title[] = L"Veneer plain Win32";
constexpr wchar_t MessageTitle[] = L"Veneer message";
constexpr UINT WM_APP_TOUR = WM_APP + 1;
constexpr int TourLeft = 340;       // the dialog and the message box, right of the main window
constexpr int TourMessageTop = 260; // the message box, below the dialog

HINSTANCE instance;
HWND settingsDialog; // the modeless dialog of the tour

struct Options {
    std::wstring skinFile;
    bool skinned = true;
    bool tour = false;
};

Options ReadOptions() {
    Options options;
    int count = 0;
    LPWSTR* args = CommandLineToArgvW(GetCommandLineW(), &count);
    for (int i = 1; i < count; ++i) {
        const std::wstring arg = args[i];
        if (arg == L"--skin" && i + 1 < count)
            options.skinFile = args[++i];
        else if (arg == L"--no-skin")
            options.skinned = false;
        else if (arg == L"--tour")
            options.tour = true;
    }
    if (options.skinFile.empty()) {
        std::wstring path(MAX_PATH, L'\0');
        path.resize(GetModuleFileNameW(nullptr, path.data(), MAX_PATH));
        options.skinFile = path.substr(0, path.find_last_of(L"\\/") + 1) + L"daylight.skn";
    }
    LocalFree(args);
    return options;
}

HWND AddControl(HWND parent, const wchar_t* windowClass, const wchar_t* text, DWORD style, int x, int y,
                int width, int height, int id) {
    HWND control =
        CreateWindowExW(0, windowClass, text, WS_CHILD | WS_VISIBLE | style, x, y, width, height, parent,
                        reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance, nullptr);
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), TRUE);
    return control;
}

void AddControls(HWND window) {
    AddControl(window, L"BUTTON", L"Settings...", BS_PUSHBUTTON | WS_TABSTOP, 16, 16, 120, 28,
               IDC_OPEN_DIALOG);
    AddControl(window, L"BUTTON", L"Message box...", BS_PUSHBUTTON | WS_TABSTOP, 148, 16, 120, 28,
               IDC_SHOW_MESSAGE);
    AddControl(window, L"BUTTON", L"Skinned", BS_AUTOCHECKBOX | WS_TABSTOP, 16, 60, 120, 20, IDC_SKINNED);
    AddControl(window, L"BUTTON", L"Size", BS_GROUPBOX, 16, 90, 252, 80, 0);
    AddControl(window, L"BUTTON", L"Small", BS_AUTORADIOBUTTON | WS_GROUP, 32, 112, 100, 20, IDC_SMALL);
    AddControl(window, L"BUTTON", L"Large", BS_AUTORADIOBUTTON, 32, 138, 100, 20, IDC_LARGE);
    AddControl(window, L"STATIC", L"Note:", SS_LEFT, 16, 186, 40, 20, 0);
    AddControl(window, L"EDIT", L"Any window of this thread", WS_BORDER | ES_AUTOHSCROLL | WS_TABSTOP, 60,
               184, 208, 22, IDC_NOTE);
    HWND sizes = AddControl(window, L"COMBOBOX", L"", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 16, 220,
                            252, 120, IDC_SIZE_LIST);
    for (const wchar_t* item : {L"Compact", L"Comfortable", L"Spacious"})
        SendMessageW(sizes, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
    SendMessageW(sizes, CB_SETCURSEL, 1, 0);
    CheckRadioButton(window, IDC_SMALL, IDC_LARGE, IDC_SMALL);
}

void ShowSkinState(HWND window) {
    const UINT state = veneer::SkinningOn() ? MF_CHECKED : MF_UNCHECKED;
    CheckMenuItem(GetMenu(window), IDM_VIEW_SKINNED, MF_BYCOMMAND | state);
    CheckDlgButton(window, IDC_SKINNED, veneer::SkinningOn() ? BST_CHECKED : BST_UNCHECKED);
}

void ToggleSkinning(HWND window) {
    if (!veneer::SetSkinning(!veneer::SkinningOn()) && !veneer::SkinningOn())
        MessageBoxW(window, L"No skin is loaded.", MessageTitle, MB_OK | MB_ICONINFORMATION);
    ShowSkinState(window);
}

INT_PTR CALLBACK SettingsProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
    case WM_INITDIALOG: {
        HWND colours = GetDlgItem(dialog, IDC_COLOUR);
        for (const wchar_t* item : {L"Teal", L"Amber", L"Graphite"})
            SendMessageW(colours, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
        SendMessageW(colours, CB_SETCURSEL, 0, 0);
        SetDlgItemTextW(dialog, IDC_NAME, L"Ada");
        CheckDlgButton(dialog, IDC_REMEMBER, BST_CHECKED);
        return TRUE;
    }
    case WM_COMMAND:
        if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) {
            if (dialog == settingsDialog) {
                DestroyWindow(dialog);
                settingsDialog = nullptr;
            } else {
                EndDialog(dialog, LOWORD(wParam));
            }
            return TRUE;
        }
        break;
    default: break;
    }
    return FALSE;
}

void ShowMessage(HWND owner) {
    MessageBoxW(owner, L"Message boxes are skinned like every other window.", MessageTitle,
                MB_OKCANCEL | MB_ICONINFORMATION);
}

void CALLBACK MoveMessageBox(HWND owner, UINT, UINT_PTR id, DWORD) {
    HWND box = FindWindowW(L"#32770", MessageTitle);
    if (!box || !IsWindowVisible(box) || !settingsDialog) return; // visible: placed by its own start-up
    KillTimer(owner, id);
    SetWindowPos(box, nullptr, TourLeft, TourMessageTop, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
}

// The tour: the dialog to the right of the main window, the message box below it. Fixed places, so that
// pictures of several runs match.
void Tour(HWND window) {
    settingsDialog = CreateDialogParamW(instance, MAKEINTRESOURCEW(IDD_SETTINGS), window, SettingsProc, 0);
    SetWindowPos(settingsDialog, nullptr, TourLeft, 20, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    ShowWindow(settingsDialog, SW_SHOW);
    // A message box places itself over its owner; a timer moves it once it is up.
    SetTimer(window, 1, 100, MoveMessageBox);
    ShowMessage(window);
}

LRESULT CALLBACK MainProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE: AddControls(window); return 0;
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case IDM_FILE_DIALOG:
        case IDC_OPEN_DIALOG:
            DialogBoxParamW(instance, MAKEINTRESOURCEW(IDD_SETTINGS), window, SettingsProc, 0);
            return 0;
        case IDM_FILE_MESSAGE:
        case IDC_SHOW_MESSAGE: ShowMessage(window); return 0;
        case IDM_VIEW_SKINNED:
        case IDC_SKINNED: ToggleSkinning(window); return 0;
        case IDM_FILE_EXIT: DestroyWindow(window); return 0;
        default: break;
        }
        break;
    case WM_APP_TOUR: Tour(window); return 0;
    case WM_DESTROY: PostQuitMessage(0); return 0;
    default: break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

} // namespace

int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE, LPSTR, int show) {
    instance = hInstance;
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    const Options options = ReadOptions();

    // Load and switch on before the first window: each window is skinned as it is first shown.
    if (options.skinned) {
        const veneer::SkinLoadResult skin = veneer::LoadSkinFile(options.skinFile);
        if (skin) {
            veneer::SetSkinning(true);
        } else {
            // A refused skin leaves the program as it was: it runs with the system's look.
            const std::wstring text = L"The skin was not loaded:\n" + options.skinFile + L"\n" +
                                      std::wstring(skin.reason.begin(), skin.reason.end());
            MessageBoxW(nullptr, text.c_str(), MessageTitle, MB_OK | MB_ICONWARNING);
        }
    }

    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = MainProc;
    windowClass.hInstance = hInstance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hIcon = LoadIconW(nullptr, IDI_APPLICATION);
    windowClass.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    windowClass.lpszClassName = MainClass;
    RegisterClassExW(&windowClass);
    HWND window = CreateWindowExW(0, MainClass, Title, WS_OVERLAPPEDWINDOW, 20, 20, 300, 320, nullptr,
                                  LoadMenuW(hInstance, MAKEINTRESOURCEW(IDM_MAIN)), hInstance, nullptr);
    ShowWindow(window, show);
    UpdateWindow(window);
    ShowSkinState(window);
    if (options.tour) PostMessageW(window, WM_APP_TOUR, 0, 0);

    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        if (settingsDialog && IsDialogMessageW(settingsDialog, &msg)) continue;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    return static_cast<int>(msg.wParam);
}
