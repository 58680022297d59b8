// The one message pump of the window tests: handle what is queued now, or pump until a condition holds
// within a bound that fails the test, naming the line that waited.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <source_location>
#include <utility>

namespace veneer::testing {

namespace detail {
// How the pump handles what is queued; PumpThrough replaces it for as long as it lives.
inline std::function<void()>& QueueHandler() {
    static std::function<void()> handler;
    return handler;
}
} // namespace detail

// Handles every message queued for this thread now (sent, posted, input, paints, timers that are due)
// and returns once none is left. What a window does later on its own (an X event, a timer not yet due)
// is not waited for: wait for that with PumpUntil.
inline void PumpQueued() {
    if (const auto& handler = detail::QueueHandler()) {
        handler();
        return;
    }
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

// Pumps until `done()` holds and answers true. Past `boundMilliseconds` it fails the test at the caller's
// line and answers false, so that a caller that cannot go on writes ASSERT_TRUE(PumpUntil(...)).
inline bool PumpUntil(const std::function<bool()>& done, int boundMilliseconds = 5000,
                      std::source_location where = std::source_location::current()) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(boundMilliseconds);
    for (;;) {
        PumpQueued();
        if (done()) return true;
        if (std::chrono::steady_clock::now() >= end) break;
        // Woken by the next message, or after a short while for what changes without one.
        MsgWaitForMultipleObjectsEx(0, nullptr, 10, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
    }
    ADD_FAILURE_AT(where.file_name(), static_cast<int>(where.line()))
        << "waited " << boundMilliseconds << " ms and the condition still does not hold";
    return false;
}

// Pumps until a thread timer of `interval` milliseconds, started now, has fired `ticks` times: by then
// any timer of that interval that were running would have fired too. For tests that check that a timer
// did not fire.
inline void PumpWhileATimerTicks(int ticks, UINT interval) {
    static int fired;
    struct Count {
        static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) { ++fired; }
    };
    fired = 0;
    const UINT_PTR timer = SetTimer(nullptr, 0, interval, &Count::Tick);
    PumpUntil([&] { return fired >= ticks; });
    KillTimer(nullptr, timer);
}

// For as long as it lives, the pump hands what is queued to `handleQueued`: the component library's tests
// pass their application's loop, which offers keys to the controls first.
class PumpThrough {
public:
    explicit PumpThrough(std::function<void()> handleQueued)
        : FSaved(std::exchange(detail::QueueHandler(), std::move(handleQueued))) {}
    ~PumpThrough() { detail::QueueHandler() = std::move(FSaved); }
    PumpThrough(const PumpThrough&) = delete;
    PumpThrough& operator=(const PumpThrough&) = delete;

private:
    std::function<void()> FSaved;
};

} // namespace veneer::testing
