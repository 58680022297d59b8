#include "skin/controls/SkinListView.h"

#include "skin/controls/SkinHeader.h"

#include "ui/controls/WinControl.h"
#include "ui/core/ClassBuilder.h"

#include <commctrl.h>

namespace veneer {

VENEER_PUBLISH(TSkinListView) {}

TSkinControl* AttachHeaderSkin(HWND header, TComponent* owner, TSkinData* skinData, TCanvas* canvas) {
    auto* skin = new TSkinHeader(owner);
    // Off the form's list: the list-view skin that owns it is its one owner, so it goes with it.
    skin->AttachHandle(header, skinData, nullptr, canvas);
    return skin;
}

TSkinListView::TSkinListView(TComponent* owner) : TSkinScrollbar(owner) {}

void TSkinListView::AttachScrollControl(TWinControl& control, TSkinData* skinData, bool trackThumb,
                                        TControlSkinHost* form, TCanvas* canvas) {
    const bool attached = WindowProcHooked() || FSubclass;
    TSkinScrollbar::AttachScrollControl(control, skinData, trackThumb, form, canvas);
    if (attached || FHeaderSkin) return;
    const auto header = reinterpret_cast<HWND>(SendMessageW(FHandle, LVM_GETHEADER, 0, 0));
    if (header) FHeaderSkin = AttachHeaderSkin(header, this, skinData, canvas);
}

} // namespace veneer
