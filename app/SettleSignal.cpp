#include "app/SettleSignal.h"

#include "skin/manager/SkinManager.h"

#include <cstdio>
#include <deque>
#include <mutex>
#include <thread>

namespace veneer {

namespace {

constexpr wchar_t WindowClass[] = L"VeneerSettleSignal";
constexpr UINT WM_SETTLE_REQUEST = WM_APP + 0x5E7;
constexpr UINT_PTR CheckTimer = 1;
constexpr UINT CheckInterval = 50; // milliseconds
// Two checks in a row: what Wine reads from the X server between them (an exposure, the rest of a
// click) turns into messages before the second.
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

// Requests handed over by other threads; Window is cleared when the signal goes.
struct TSettleSignal::Inbox {
    std::mutex Lock;
    std::deque<String> Words;
    HWND Window = nullptr;

    void Put(const String& word) {
        const std::lock_guard lock(Lock);
        if (!Window) return;
        Words.push_back(word);
        PostMessageW(Window, WM_SETTLE_REQUEST, 0, 0);
    }
};

TSettleSignal::TSettleSignal(String programName, TAnswer answer, TWordHandler onWord)
    : FProgramName(std::move(programName)), FAnswer(std::move(answer)), FOnWord(std::move(onWord)),
      FInbox(std::make_shared<Inbox>()) {
    static const ATOM registered = [] {
        WNDCLASSW windowClass{};
        windowClass.lpfnWndProc = WindowProcedure;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.lpszClassName = WindowClass;
        return RegisterClassW(&windowClass);
    }();
    // A message-only window: modal loops (menus, message boxes, dialogs) dispatch its messages too.
    FWindow = registered ? CreateWindowExW(0, WindowClass, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                           GetModuleHandleW(nullptr), nullptr)
                         : nullptr;
    if (!FWindow) return;
    SetWindowLongPtrW(FWindow, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    FInbox->Window = FWindow;
}

TSettleSignal::~TSettleSignal() {
    {
        const std::lock_guard lock(FInbox->Lock);
        FInbox->Window = nullptr;
    }
    if (FWindow) DestroyWindow(FWindow);
}

void TSettleSignal::Request(const String& word) {
    FInbox->Put(word);
}

void TSettleSignal::ListenToStandardInput() {
    const HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
    if (input == nullptr || input == INVALID_HANDLE_VALUE) return;
    // Detached: a read cannot be interrupted, and the thread ends with the input or the process. Once
    // the signal is gone its words are dropped.
    std::thread([input, inbox = FInbox] {
        String line;
        char buffer[256];
        DWORD read = 0;
        while (ReadFile(input, buffer, sizeof buffer, &read, nullptr) && read > 0) {
            for (DWORD i = 0; i < read; ++i) {
                if (buffer[i] == '\r') continue;
                if (buffer[i] != '\n') {
                    line += buffer[i];
                    continue;
                }
                inbox->Put(line);
                line.clear();
            }
        }
    }).detach();
}

LRESULT CALLBACK TSettleSignal::WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* signal = reinterpret_cast<TSettleSignal*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (signal && message == WM_SETTLE_REQUEST) {
        signal->TakeRequests();
        return 0;
    }
    if (signal && message == WM_TIMER && wParam == CheckTimer) {
        signal->CheckRest();
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

void TSettleSignal::TakeRequests() {
    std::deque<String> words;
    {
        const std::lock_guard lock(FInbox->Lock);
        words.swap(FInbox->Words);
    }
    for (const String& word : words) {
        ++FWaiting;
        if (FOnWord) FOnWord(word);
    }
    FRestTicks = 0;
    if (FWaiting > 0) SetTimer(FWindow, CheckTimer, CheckInterval, nullptr);
}

void TSettleSignal::CheckRest() {
    FRestTicks = WindowsAtRest() ? FRestTicks + 1 : 0;
    if (FRestTicks < RestTicksNeeded) return;
    KillTimer(FWindow, CheckTimer);
    for (; FWaiting > 0; --FWaiting)
        FAnswer(FProgramName + ": settled " + std::to_string(++FAnswered));
}

} // namespace veneer
