// Skinning a program that knows nothing of Veneer: veneer-run loads this DLL into the program's main
// thread before its entry point. The DLL then waits, through a thread hook, for the thread's first
// window, and loads the skin and switches skinning on just before that window exists, so that every
// window of the thread is skinned as it is activated. Without veneer-run's variable nothing happens here.
#include "skin/dll/RunEnvironment.h"

#include "veneer/veneer_c.h"

#include <string>

namespace {

HINSTANCE dllInstance;
HHOOK firstWindowHook;
std::wstring runSkin;

void ReportToStandardError(const std::string& text) {
    HANDLE error = GetStdHandle(STD_ERROR_HANDLE);
    DWORD written = 0;
    if (error && error != INVALID_HANDLE_VALUE)
        WriteFile(error, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
}

void SwitchOnForThisThread() {
    if (VeneerLoadSkinFile(runSkin.c_str()) != VENEER_OK) {
        char reason[512] = "";
        VeneerLastRefusalUtf8(reason, sizeof reason, nullptr);
        ReportToStandardError(std::string("veneer: the skin was refused: ") + reason + "\n");
        return;
    }
    VeneerSetSkinning(TRUE);
}

LRESULT CALLBACK FirstWindowHook(int code, WPARAM wParam, LPARAM lParam) {
    HHOOK hook = firstWindowHook;
    if (code == HCBT_CREATEWND && hook) {
        // Off first: switching on makes windows of its own (the skin manager's timer), which come here too.
        UnhookWindowsHookEx(hook);
        firstWindowHook = nullptr;
        SwitchOnForThisThread();
    }
    return CallNextHookEx(hook, code, wParam, lParam);
}

void WatchForTheFirstWindow() {
    wchar_t skin[MAX_PATH * 2];
    const DWORD length = GetEnvironmentVariableW(veneer::dll::RunSkinVariable, skin, std::size(skin));
    if (length == 0 || length >= std::size(skin)) return;
    SetEnvironmentVariableW(veneer::dll::RunSkinVariable, nullptr);
    runSkin.assign(skin, length);
    firstWindowHook = SetWindowsHookExW(WH_CBT, FirstWindowHook, dllInstance, GetCurrentThreadId());
}

} // namespace

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID) {
    if (reason == DLL_PROCESS_ATTACH) {
        dllInstance = instance;
        WatchForTheFirstWindow();
    }
    return TRUE;
}
