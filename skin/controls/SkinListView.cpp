#include "skin/controls/SkinListView.h"

#include "ui/controls/WinControl.h"
#include "ui/core/ClassBuilder.h"

#include <commctrl.h>

namespace veneer {

VENEER_PUBLISH(TSkinListView) {}

TSkinControl* AttachHeaderSkin(HWND, TComponent*, TSkinData*, TControlSkinHost*, TCanvas*) {
    // The header skin is built apart; until it is here the header keeps the system's look.
    return nullptr;
}

TSkinListView::TSkinListView(TComponent* owner) : TSkinScrollbar(owner) {}

void TSkinListView::AttachScrollControl(TWinControl& control, TSkinData* skinData, bool trackThumb,
                                        TControlSkinHost* form, TCanvas* canvas) {
    const bool attached = FOldWindowProc || FSubclass;
    TSkinScrollbar::AttachScrollControl(control, skinData, trackThumb, form, canvas);
    if (attached || FHeaderSkin) return;
    const auto header = reinterpret_cast<HWND>(SendMessageW(FHandle, LVM_GETHEADER, 0, 0));
    if (header) FHeaderSkin = AttachHeaderSkin(header, &control, skinData, form, canvas);
}

} // namespace veneer
