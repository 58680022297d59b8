#include "tests/ui/core/Fixtures.h"
#include "ui/core/PropertyAccess.h"
#include "ui/core/Timer.h"

#include <gtest/gtest.h>

#include <windows.h>

namespace veneer::test {
namespace {

// Pumps this thread's messages until done() or the deadline.
template <class Done> void PumpUntil(Done done, DWORD milliseconds) {
    DWORD start = GetTickCount();
    MSG msg;
    while (!done() && GetTickCount() - start < milliseconds) {
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
        Sleep(1);
    }
}

TEST(Timer, TicksFromTheMessageLoopUntilDisabled) {
    TComponent form(nullptr);
    auto* timer = new TTimer(&form);
    EXPECT_FALSE(timer->Running()); // no handler yet
    timer->SetInterval(10);
    int ticks = 0;
    timer->SetOnTimer([&](TObject* sender) {
        EXPECT_EQ(sender, timer);
        if (++ticks == 3) timer->SetEnabled(false);
    });
    EXPECT_TRUE(timer->Running());
    PumpUntil([&] { return ticks >= 3; }, 5000);
    EXPECT_EQ(ticks, 3);
    EXPECT_FALSE(timer->Running());
    PumpUntil([] { return false; }, 60);
    EXPECT_EQ(ticks, 3); // nothing after disabling
}

TEST(Timer, FreeingARunningTimerStopsIt) {
    int ticks = 0;
    {
        TComponent form(nullptr);
        auto* timer = new TTimer(&form);
        timer->SetInterval(1);
        timer->SetOnTimer([&](TObject*) { ++ticks; });
        Sleep(20); // a WM_TIMER is due
    }
    PumpUntil([] { return false; }, 50);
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
