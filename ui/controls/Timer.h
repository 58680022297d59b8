// TTimer: fires OnTimer every Interval milliseconds from the message loop of the thread that made it.
#pragma once

#include "ui/controls/Messages.h"
#include "ui/core/Component.h"

#include <windows.h>

namespace veneer {

class TTimer : public TComponent {
    VENEER_CLASS(TTimer, TComponent)
public:
    explicit TTimer(TComponent* owner);
    ~TTimer() override;

    unsigned Interval() const { return FInterval; }
    void SetInterval(unsigned value);
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool value);
    const TNotifyEvent& OnTimer() const { return FOnTimer; }
    void SetOnTimer(TNotifyEvent handler);

    // The timer runs while it is enabled, has a non-zero interval and has a handler to call.
    bool Running() const { return FRunning; }

protected:
    void Loaded() override;
    virtual void Timer();

private:
    void UpdateTimer();
    void WndProc(TMessage& message);

    unsigned FInterval = 1000;
    bool FEnabled = true;
    bool FRunning = false;
    TNotifyEvent FOnTimer;
    HWND FWindow = nullptr;
};

} // namespace veneer
