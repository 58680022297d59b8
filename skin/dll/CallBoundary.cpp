/*
 * Holds one refusal text per thread and one GUI thread id for the whole DLL; failed checks leave
 * their reason through Fail.
 */
#include "skin/dll/CallBoundary.h"

#include <atomic>

namespace veneer::dll {

namespace {

thread_local std::string lastRefusal;
std::atomic<DWORD> guiThread{0};

} // namespace

VeneerStatus Fail(VeneerStatus status, std::string reason) {
    lastRefusal = std::move(reason);
    return status;
}

VeneerStatus Succeed() {
    lastRefusal.clear();
    return VENEER_OK;
}

const std::string& LastRefusal() {
    return lastRefusal;
}

VeneerStatus CheckGuiThread() {
    const DWORD self = GetCurrentThreadId();
    DWORD expected = 0;
    // On failure the exchange writes the stored id into expected: once thread 12 has claimed the
    // slot, 12 passes the second test, while 15 reads 12 and is refused.
    if (guiThread.compare_exchange_strong(expected, self) || expected == self) return VENEER_OK;
    return Fail(VENEER_E_WRONG_THREAD, "called from thread " + std::to_string(self) +
                                           "; Veneer belongs to the GUI thread " + std::to_string(expected));
}

VeneerStatus CheckOwnWindow(HWND window) {
    if (!window) return Fail(VENEER_E_INVALID_ARGUMENT, "the window is NULL");
    if (!IsWindow(window)) return Fail(VENEER_E_NO_WINDOW, "not a window, or a destroyed one");
    // Compares with the calling thread, so it means the GUI thread only after CheckGuiThread has
    // passed.
    if (GetWindowThreadProcessId(window, nullptr) != GetCurrentThreadId())
        return Fail(VENEER_E_FOREIGN_WINDOW, "the window belongs to another thread");
    return VENEER_OK;
}

} // namespace veneer::dll
