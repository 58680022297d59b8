/*
 * Runs timers against a real Windows message loop. A timer ticks only while it is enabled and has
 * a handler, and the handler is called as messages are pumped, so each test pumps before it counts
 * ticks.
 */
#include "tests/ui/core/Fixtures.h"
#include "tests/harness/MessagePump.h"
#include "ui/core/PropertyAccess.h"
#include "ui/core/Timer.h"

#include <gtest/gtest.h>

#include <windows.h>

namespace veneer::test {
namespace {

using testing::PumpUntil;
using testing::PumpWhileATimerTicks;

TEST(Timer, TicksFromTheMessageLoopUntilDisabled) {
    TComponent form(nullptr);
    auto* timer = new TTimer(&form);
    EXPECT_FALSE(timer->Running()); // no handler yet
    timer->SetInterval(10);
    int ticks = 0;
    timer->SetOnTimer([&](TObject* sender) {
        EXPECT_EQ(sender, timer);
        // Disables the timer from inside its own tick, so the handler must be able to stop the
        // timer that is calling it.
        if (++ticks == 3) timer->SetEnabled(false);
    });
    EXPECT_TRUE(timer->Running());
    ASSERT_TRUE(PumpUntil([&] { return ticks >= 3; }));
    EXPECT_EQ(ticks, 3);
    EXPECT_FALSE(timer->Running());
    PumpWhileATimerTicks(3, 10);
    EXPECT_EQ(ticks, 3); // nothing after disabling
}

TEST(Timer, FreeingARunningTimerStopsIt) {
    // Declared outside the block so that a late tick would still have a live counter to change.
    int ticks = 0;
    {
        TComponent form(nullptr);
        auto* timer = new TTimer(&form);
        timer->SetInterval(1);
        timer->SetOnTimer([&](TObject*) { ++ticks; });
        // Freed with a WM_TIMER due.
        ASSERT_EQ(MsgWaitForMultipleObjects(0, nullptr, FALSE, 5000, QS_TIMER), WAIT_OBJECT_0);
    }
    // The wait above dispatches nothing, so the first messages are handled here, after the form
    // has freed its timer.
    PumpWhileATimerTicks(3, 1);
    EXPECT_EQ(ticks, 0);
}

TEST(Timer, PublishesItsSettings) {
    TTimer timer(nullptr);
    EXPECT_EQ(GetOrdPropByName(&timer, "Interval"), 1000);
    EXPECT_EQ(GetEnumPropByName(&timer, "Enabled"), "True");
    SetEnumPropByName(&timer, "Enabled", "False");
    EXPECT_FALSE(timer.Enabled());
}

} // namespace
} // namespace veneer::test
