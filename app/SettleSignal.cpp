#include "app/SettleSignal.h"

#include "skin/manager/SkinManager.h"
#include "ui/controls/Application.h"

#include <cstdio>
#include <vector>

namespace veneer {

namespace {

constexpr wchar_t WindowClass[] = L"VeneerSettleSignal";
constexpr UINT_PTR TickTimer = 1;
// Requests are read, and rest is checked, on the GUI thread's own timer: no thread of its own, as a
// second thread waiting in Wine made the 32-bit build run through qemu-i386 hang (docs/development.md).
constexpr UINT TickInterval = 50; // milliseconds
// Two ticks in a row at rest: what Wine reads from the X server between them (an exposure, the rest of
// a click) turns into messages before the second.
constexpr int RestTicksNeeded = 2;

} // namespace

bool WindowsAtRest() {
    // A request made before the first activation is not waiting: the hook skins windows as they come.
    if (SkinManager && (SkinManager->TimerRunning() || SkinManager->ReleasePending())) return false;
    // The high word: what is in the queue now (GetQueueStatus also reads the display's pending events).
    return HIWORD(GetQueueStatus(QS_PAINT | QS_INPUT | QS_POSTMESSAGE | QS_SENDMESSAGE)) == 0;
}

void WriteStandardErrorLine(const String& line) {
    std::fprintf(stderr, "%s\n", line.c_str());
    std::fflush(stderr);
}

TSettleSignal::TSettleSignal(String programName, String requestFile, TAnswer answer, TWordHandler onWord)
    : FProgramName(std::move(programName)), FRequestFile(std::move(requestFile)), FAnswer(std::move(answer)),
      FOnWord(std::move(onWord)) {
    static const ATOM registered = [] {
        WNDCLASSW windowClass{};
        windowClass.lpfnWndProc = WindowProcedure;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.lpszClassName = WindowClass;
        return RegisterClassW(&windowClass);
    }();
    // A message-only window: modal loops (menus, message boxes, dialogs) dispatch its timer too.
    FWindow = registered ? CreateWindowExW(0, WindowClass, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                           GetModuleHandleW(nullptr), nullptr)
                         : nullptr;
    if (!FWindow) return;
    SetWindowLongPtrW(FWindow, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    SetTimer(FWindow, TickTimer, TickInterval, nullptr);
}

TSettleSignal::~TSettleSignal() {
    if (FWindow) DestroyWindow(FWindow); // its timer goes with it
}

LRESULT CALLBACK TSettleSignal::WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* signal = reinterpret_cast<TSettleSignal*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (signal && message == WM_TIMER && wParam == TickTimer) {
        signal->Tick();
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

void TSettleSignal::Tick() {
    TakeRequests();
    if (FWaiting == 0) return;
    FRestTicks = WindowsAtRest() ? FRestTicks + 1 : 0;
    if (FRestTicks < RestTicksNeeded) return;
    const String where = MainFormClientOrigin();
    for (; FWaiting > 0; --FWaiting)
        FAnswer(FProgramName + ": settled " + std::to_string(++FAnswered) + where);
}

// " client X,Y": where the main form's client area starts on the screen, so that a script can click its
// controls whatever frame the skin gives it. Empty without a main form.
String TSettleSignal::MainFormClientOrigin() {
    TCustomForm* form = Application ? Application->MainForm() : nullptr;
    if (!form || !form->HandleAllocated()) return {};
    POINT origin{0, 0};
    ClientToScreen(form->Handle(), &origin);
    return " client " + std::to_string(origin.x) + "," + std::to_string(origin.y);
}

// Takes the whole lines appended since the last tick; a line still being written waits for its end.
void TSettleSignal::TakeRequests() {
    const HANDLE file = CreateFileW(Widen(FRequestFile).c_str(), GENERIC_READ,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return;
    char buffer[1024];
    DWORD read = 0;
    LARGE_INTEGER offset;
    offset.QuadPart = FRead;
    const bool readSome = SetFilePointerEx(file, offset, nullptr, FILE_BEGIN) &&
                          ReadFile(file, buffer, sizeof buffer, &read, nullptr) && read > 0;
    CloseHandle(file);
    if (!readSome) return;
    // Every whole line is taken before any is handled: a word's step may run a message loop that ticks
    // again, and must not see them a second time.
    std::vector<String> words;
    String line;
    for (DWORD i = 0; i < read; ++i) {
        if (buffer[i] != '\n') {
            if (buffer[i] != '\r') line += buffer[i];
            continue;
        }
        FRead = offset.QuadPart + i + 1; // up to and with this line's end
        words.push_back(std::move(line));
        line.clear();
    }
    FWaiting += static_cast<int>(words.size());
    if (!words.empty()) FRestTicks = 0;
    for (const String& word : words)
        if (FOnWord) FOnWord(word);
}

} // namespace veneer
