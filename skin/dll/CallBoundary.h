// What every exported function of veneer.dll does around its work: no exception crosses into the caller,
// the reason of a failure is kept for VeneerLastRefusal*, and the engine is called from one thread only.
#pragma once

#include "veneer/veneer_c.h"

#include <exception>
#include <string>

namespace veneer::dll {

// Keeps `reason` (UTF-8) as the calling thread's last refusal and answers `status`.
VeneerStatus Fail(VeneerStatus status, std::string reason);
// Clears the calling thread's last refusal and answers VENEER_OK.
VeneerStatus Succeed();
const std::string& LastRefusal();

// VENEER_OK when the calling thread may touch the engine: the first thread that does so becomes the GUI
// thread, and every other thread is answered VENEER_E_WRONG_THREAD from then on.
VeneerStatus CheckGuiThread();

// A window handed in: a live window of the GUI thread.
VeneerStatus CheckOwnWindow(HWND window);

// Runs `work` (which answers a VeneerStatus) on the GUI thread, turning an exception into
// VENEER_E_INTERNAL with its text.
template <typename Work>
VeneerStatus OnGuiThread(Work&& work) noexcept {
    try {
        if (const VeneerStatus status = CheckGuiThread(); status != VENEER_OK) return status;
        return work();
    } catch (const std::exception& error) {
        return Fail(VENEER_E_INTERNAL, error.what());
    } catch (...) {
        return Fail(VENEER_E_INTERNAL, "an unknown error inside the engine");
    }
}

} // namespace veneer::dll
