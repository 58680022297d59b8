// TTimer fires from the message loop it was made in, stops when disabled, and may free itself.
#include "ControlTestSupport.h"

#include "ui/core/Timer.h"

namespace veneer {
namespace {

using test::ControlTest;
using test::PumpWhileATimerTicks;

TEST_F(ControlTest, TimerFiresInsideTheApplicationLoop) {
    auto* timer = new TTimer(FApp.get());
    timer->SetInterval(10);
    int fired = 0;
    timer->SetOnTimer(TNotifyEvent([&](TObject* sender) {
        EXPECT_EQ(sender, timer);
        if (++fired == 3) Application->Terminate();
    }));
    EXPECT_TRUE(timer->Running());
    const UINT_PTR guard = SetTimer(nullptr, 0, 5000, &test::StopRunning);
    FApp->Run();
    KillTimer(nullptr, guard);
    EXPECT_EQ(fired, 3);
}

TEST_F(ControlTest, TimerRunsOnlyWhenEnabledWithIntervalAndHandler) {
    auto* timer = new TTimer(FApp.get());
    EXPECT_EQ(timer->Interval(), 1000u);
    EXPECT_FALSE(timer->Running()); // no handler yet
    int fired = 0;
    timer->SetInterval(5);
    timer->SetOnTimer(TNotifyEvent([&](TObject*) { ++fired; }));
    EXPECT_TRUE(timer->Running());
    timer->SetEnabled(false);
    EXPECT_FALSE(timer->Running());
    PumpWhileATimerTicks(3, 5);
    EXPECT_EQ(fired, 0);
    timer->SetEnabled(true);
    timer->SetInterval(0);
    EXPECT_FALSE(timer->Running());

    // A handler that frees its own timer: nothing runs after it and nothing is left behind.
    timer->SetInterval(5);
    timer->SetOnTimer(TNotifyEvent([&](TObject*) {
        ++fired;
        delete timer;
    }));
    PumpWhileATimerTicks(3, 5);
    EXPECT_EQ(fired, 1);
}

} // namespace
} // namespace veneer
