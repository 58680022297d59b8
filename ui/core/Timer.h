// TTimer: calls OnTimer every Interval milliseconds from the message loop of the thread that made it,
// through a hidden message-only window. Windows only.
#pragma once

#include "ui/core/Component.h"

namespace veneer {

class TTimer : public TComponent {
    VENEER_CLASS(TTimer, TComponent)
public:
    explicit TTimer(TComponent* owner);
    ~TTimer() override;

    // The timer runs while Enabled, Interval is not 0 and OnTimer is assigned; each change restarts it.
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    unsigned Interval() const { return interval_; }
    void SetInterval(unsigned milliseconds);
    const TNotifyEvent& OnTimer() const { return onTimer_; }
    void SetOnTimer(TNotifyEvent handler);

    bool Running() const { return running_; }

private:
    friend struct TTimerWindow;

    void UpdateTimer();
    void Tick();

    bool enabled_ = true;
    unsigned interval_ = 1000;
    TNotifyEvent onTimer_;
    void* window_ = nullptr; // HWND, created on first start
    bool running_ = false;
};

} // namespace veneer
