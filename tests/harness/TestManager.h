// The skin manager as the window tests start it (as after the program's first activation), and when
// they know it is done.
#pragma once

#include "skin/data/SkinData.h"
#include "skin/manager/SkinManager.h"

namespace veneer::testing {

// The manager with `data` registered and its hook in; requests go through the timer, as they do once
// a window has been activated.
inline TSkinManage& StartTestManager(TSkinData& data) {
    TSkinManage& manager = EnsureSkinManager();
    manager.RegisterSkinData(&data);
    manager.InstallHook();
    manager.MarkReady();
    return manager;
}

// Whether the manager has carried out every request and freed every form skin it let go: what a test
// waits for after a switch before it looks at the windows.
inline bool SkinManagerIdle() {
    return !SkinManager || (!SkinManager->TimerRunning() && !SkinManager->ReleasePending());
}

} // namespace veneer::testing
