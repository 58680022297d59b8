/* The installed veneer.dll from a C program, the way any compiler's program uses it:
     consumer_check_c SKIN-FILE   -> 0 when a window was skinned and given back and a damaged skin refused
   (veneer.dll must be beside the program). */
#include <veneer/veneer_c.h>

#include <shellapi.h>
#include <stdio.h>

static int Skinned(HWND window) {
    BOOL skinned = FALSE;
    return VeneerIsWindowSkinned(window, &skinned) == VENEER_OK && skinned;
}

/* Runs the message loop until the window is skinned as wanted; false when it was not within ten seconds. */
static int PumpUntilSkinned(HWND window, int wanted) {
    const ULONGLONG end = GetTickCount64() + 10000;
    while (Skinned(window) != wanted && GetTickCount64() < end) {
        MSG message;
        while (PeekMessageW(&message, NULL, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
        Sleep(10);
    }
    return Skinned(window) == wanted;
}

static int Fail(const char* what) {
    fprintf(stderr, "consumer_check_c: %s\n", what);
    return 1;
}

int main(void) {
    int count = 0;
    wchar_t** args = CommandLineToArgvW(GetCommandLineW(), &count);
    if (count < 2) return Fail("usage: consumer_check_c SKIN-FILE");
    if (VeneerLoadSkinFile(args[1]) != VENEER_OK) return Fail("the skin did not load");
    if (VeneerSetSkinning(TRUE) != VENEER_OK) return Fail("skinning did not switch on");

    HWND window = CreateWindowExW(0, L"#32770", L"Consumer in C", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 40, 40,
                                  max(200, 320), 200, NULL, NULL, NULL, NULL);
    if (!PumpUntilSkinned(window, 1)) return Fail("the window was not skinned");
    VeneerSetSkinning(FALSE);
    VeneerApplyNow();
    if (Skinned(window)) return Fail("the window was not given back");

    static const char damaged[] = "not a skin";
    if (VeneerLoadSkinMemory(damaged, sizeof damaged) != VENEER_E_SKIN_REFUSED) return Fail("a damaged skin loaded");
    char reason[256];
    if (VeneerLastRefusalUtf8(reason, sizeof reason, NULL) != VENEER_OK || !reason[0])
        return Fail("a refused skin gave no reason");
    printf("consumer_check_c: a damaged skin is refused: %s\n", reason);
    DestroyWindow(window);
    LocalFree(args);
    return 0;
}
