// The skin manager's list of skinned popup-menu windows: one popup skin per open "#32768" window.
#include "skin/data/SkinData.h"
#include "skin/frame/SkinMessages.h"
#include "skin/manager/SkinManager.h"
#include "skin/menus/WinSkinPopMenu.h"

#include <algorithm>

namespace veneer {

bool TSkinManage::CreatePopupSkin(HWND window) {
    if (!FEnabled) return false;
    if (MarkedSkinned(window)) return false;
    if (IsPopupSkinned(window)) return false;
    TSkinData* skinData = ChooseSkinData(window);
    // Drop-downs and context menus alike follow xcMainMenu; xcPopupMenu is about owner-drawn items.
    if (!skinData || skinData->SkinEmpty() || !skinData->SkinControls().Contains(xcMainMenu)) return false;
    auto popup = std::make_unique<TWinSkinPopMenu>();
    popup->Attach(window, skinData, nullptr, *this);
    FPopups.push_back(std::move(popup));
    return true;
}

bool TSkinManage::DestroyPopupSkin(HWND window) {
    bool removed = false;
    const auto found = std::find_if(FPopups.begin(), FPopups.end(),
                                    [&](const auto& popup) { return popup->Handle() == window; });
    if (found != FPopups.end()) {
        (*found)->Detach();
        FPopups.erase(found);
        removed = true;
    }
    return removed;
}

bool TSkinManage::IsPopupSkinned(HWND window) const {
    return std::any_of(FPopups.begin(), FPopups.end(),
                       [&](const auto& popup) { return popup->Handle() == window; });
}

} // namespace veneer
