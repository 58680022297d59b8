/*
 * Delivers periodic notifications by tying a Win32 timer to a message-only window. The setters
 * store their value and call UpdateTimer, which stops a running timer and starts it again if the
 * conditions hold. WM_TIMER then reaches the window procedure, which finds the object through the
 * window's user data and calls Tick. The creating thread must pump messages for ticks to arrive.
 */
#include "ui/core/Timer.h"
#include "ui/core/ClassBuilder.h"
#include "ui/core/Exceptions.h"

#include <windows.h>

namespace veneer {

VENEER_PUBLISH(TTimer) {
    // The defaults equal the initial values of enabled_ and interval_ in the class; change them
    // together.
    published.Property("Enabled", &TTimer::Enabled, &TTimer::SetEnabled).Default(true);
    published.Property("Interval", &TTimer::Interval, &TTimer::SetInterval).Default(1000);
    published.Property("OnTimer", &TTimer::OnTimer, &TTimer::SetOnTimer);
}

namespace {

constexpr wchar_t kWindowClass[] = L"VeneerTimerWindow";
constexpr UINT_PTR kTimerId = 1;

} // namespace

struct TTimerWindow {
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        if (message == WM_TIMER && wParam == kTimerId) {
            // The user data is null for messages sent while the window is being created, before
            // Create stores the pointer.
            if (auto* timer = reinterpret_cast<TTimer*>(GetWindowLongPtrW(window, GWLP_USERDATA)))
                timer->Tick();
            return 0;
        }
        return DefWindowProcW(window, message, wParam, lParam);
    }

    static HWND Create(TTimer* timer) {
        // Registers the class once per process, on first use. A failed registration is remembered
        // as 0, so later calls raise too.
        static const ATOM registered = [] {
            WNDCLASSW wc{};
            wc.lpfnWndProc = Procedure;
            wc.hInstance = GetModuleHandleW(nullptr);
            wc.lpszClassName = kWindowClass;
            return RegisterClassW(&wc);
        }();
        HWND window = registered ? CreateWindowExW(0, kWindowClass, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                                   GetModuleHandleW(nullptr), nullptr)
                                 : nullptr;
        if (!window) throw Exception("cannot create the timer's window");
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(timer));
        return window;
    }
};

TTimer::TTimer(TComponent* owner) : TComponent(owner) {}

TTimer::~TTimer() {
    // DestroyWindow works only on the thread that created the window, so the timer must be
    // destroyed there.
    if (window_) DestroyWindow(static_cast<HWND>(window_)); // also ends the timer and drops pending WM_TIMER
}

void TTimer::SetEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    UpdateTimer();
}

void TTimer::SetInterval(unsigned milliseconds) {
    if (milliseconds == interval_) return;
    interval_ = milliseconds;
    UpdateTimer();
}

void TTimer::SetOnTimer(TNotifyEvent handler) {
    onTimer_ = std::move(handler);
    // Handlers are not compared, so assigning even the same one restarts the interval.
    UpdateTimer();
}

void TTimer::UpdateTimer() {
    if (running_) {
        KillTimer(static_cast<HWND>(window_), kTimerId);
        running_ = false;
    }
    if (!enabled_ || interval_ == 0 || !onTimer_) return;
    // The window is made on the first start and kept across stops, so a timer that never runs
    // needs none.
    if (!window_) window_ = TTimerWindow::Create(this);
    if (!SetTimer(static_cast<HWND>(window_), kTimerId, interval_, nullptr))
        throw Exception("no timer available");
    // Set last, so running_ stays false if creating the window or the timer raises.
    running_ = true;
}

void TTimer::Tick() {
    // An exception may not unwind through the system's message dispatching; a failing handler loses
    // this tick only.
    try {
        // A WM_TIMER already queued when the timer was killed can still arrive after the handler
        // was cleared.
        if (onTimer_) onTimer_(this);
    } catch (...) {
    }
}

} // namespace veneer
