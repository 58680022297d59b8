// Running the test thread's message loop: until a condition holds, or for a while.
#pragma once

#include <windows.h>

#include <chrono>
#include <functional>

namespace veneer::testing {

// Pumps until `done` or `milliseconds` have passed; answers `done()`.
inline bool PumpUntil(const std::function<bool()>& done, int milliseconds = 2000) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    while (!done() && std::chrono::steady_clock::now() < end) {
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
        Sleep(5);
    }
    return done();
}

inline void Pump(int milliseconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    PumpUntil([&] { return std::chrono::steady_clock::now() >= end; }, milliseconds + 100);
}

} // namespace veneer::testing
