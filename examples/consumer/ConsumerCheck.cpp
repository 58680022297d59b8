// Uses the installed package the way any program would, and says whether it works:
//   consumer_check SKIN-FILE   → 0 when a window was skinned and given back and a damaged skin refused.
#include <veneer/veneer.h>

#include <windows.h>

#include <cstdio>

namespace {

// Runs the message loop until `done` holds; false when it did not within ten seconds.
template <class Condition> bool PumpUntil(Condition done) {
    const ULONGLONG end = GetTickCount64() + 10000;
    while (!done() && GetTickCount64() < end) {
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
        Sleep(10);
    }
    return done();
}

int Fail(const char* what) {
    std::fprintf(stderr, "consumer_check: %s\n", what);
    return 1;
}

} // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc < 2) return Fail("usage: consumer_check SKIN-FILE");

    const unsigned char damaged[] = {0x10, 0, 0, 0, 1, 2, 3};
    const veneer::SkinLoadResult refused = veneer::LoadSkinMemory(damaged, sizeof damaged);
    if (refused || refused.reason.empty()) return Fail("a damaged skin was not refused with a reason");
    std::printf("consumer_check: damaged skin refused: %s\n", refused.reason.c_str());

    const veneer::SkinLoadResult skin = veneer::LoadSkinFile(argv[1]);
    if (!skin) return Fail(("the installed skin was refused: " + skin.reason).c_str());

    HWND window = CreateWindowExW(0, L"#32770", L"Consumer", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 40, 40, 300, 200,
                                  nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    CreateWindowExW(0, L"BUTTON", L"OK", WS_CHILD | WS_VISIBLE, 20, 20, 90, 28, window, nullptr,
                    GetModuleHandleW(nullptr), nullptr);
    if (!veneer::SetSkinning(true)) return Fail("skinning did not switch on");
    if (!PumpUntil([&] { return veneer::IsWindowSkinned(window); })) return Fail("the window was not skinned");
    veneer::SetSkinning(false);
    if (!PumpUntil([&] { return !veneer::IsWindowSkinned(window); })) return Fail("the skin was not taken off");
    DestroyWindow(window);
    std::printf("consumer_check: skinned and given back\n");
    return 0;
}
