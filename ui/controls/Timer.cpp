/*
 * Turns the WM_TIMER messages of a window of its own into calls of the OnTimer handler. Changed
 * settings, the end of loading and destruction all go through UpdateTimer, the one place that
 * starts or stops the Windows timer.
 */
#include "ui/controls/Timer.h"

#include "ui/controls/Application.h"
#include "ui/controls/UtilWindow.h"
#include "ui/core/ClassBuilder.h"

namespace veneer {

VENEER_PUBLISH(TTimer) {
    published.Property("Enabled", &TTimer::Enabled, &TTimer::SetEnabled).Default(true);
    published.Property("Interval", &TTimer::Interval, &TTimer::SetInterval).Default(1000);
    published.Property("OnTimer", &TTimer::FOnTimer, &TTimer::SetOnTimer);
}

namespace {
constexpr UINT_PTR kTimerId = 1;
}

TTimer::TTimer(TComponent* owner) : TComponent(owner) {
    FWindow = AllocateHWnd(TWndMethod::Of<&TTimer::WndProc>(this));
}

TTimer::~TTimer() {
    // Switched off first, so UpdateTimer only stops the timer, and does so while the window it
    // belongs to still exists.
    FEnabled = false;
    UpdateTimer();
    DeallocateHWnd(FWindow);
}

void TTimer::SetInterval(unsigned value) {
    if (value == FInterval) return;
    FInterval = value;
    UpdateTimer();
}

void TTimer::SetEnabled(bool value) {
    if (value == FEnabled) return;
    FEnabled = value;
    UpdateTimer();
}

void TTimer::SetOnTimer(TNotifyEvent handler) {
    FOnTimer = std::move(handler);
    UpdateTimer();
}

void TTimer::Loaded() {
    TComponent::Loaded();
    UpdateTimer();
}

void TTimer::UpdateTimer() {
    // Stopping first means that a changed interval or handler starts a full new interval. Nothing
    // starts while loading; Loaded calls this again once the properties are in.
    KillTimer(FWindow, kTimerId);
    FRunning = false;
    if (ComponentState().Contains(csLoading) || ComponentState().Contains(csDestroying)) return;
    if (FEnabled && FInterval != 0 && FOnTimer)
        FRunning = SetTimer(FWindow, kTimerId, FInterval, nullptr) != 0;
}

void TTimer::Timer() {
    if (FEnabled && FOnTimer) FOnTimer(this);
}

void TTimer::WndProc(TMessage& message) {
    if (message.Msg != WM_TIMER) {
        message.Result = DefWindowProcW(FWindow, message.Msg, message.WParam, message.LParam);
        return;
    }
    // The handler may free the timer: nothing of it is touched afterwards.
    try {
        Timer();
    } catch (...) {
        HandleException(this, std::current_exception());
    }
}

} // namespace veneer
