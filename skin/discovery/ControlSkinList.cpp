/*
 * Keeps a form's skins in the order they registered, with a separate pointer to the hot one. The
 * list owns its entries: purging and freeing take a skin off before deleting it, and dropping an
 * entry also clears a hot pointer to it. The hover functions at the end work on that pointer
 * alone.
 */
#include "skin/discovery/ControlSkinList.h"

#include "skin/controls/SkinControl.h"
#include "ui/menus/ToolBars.h"

#include <algorithm>
#include <utility>

namespace veneer {

TControlSkinList::~TControlSkinList() {
    FreeControlSkins();
}

bool TControlSkinList::AddControlSkin(TSkinControl* skin) {
    if (std::find(FSkins.begin(), FSkins.end(), skin) != FSkins.end()) return true;
    FSkins.push_back(skin);
    return false;
}

void TControlSkinList::RemoveControlSkin(TSkinControl* skin) {
    const auto last = std::find(FSkins.rbegin(), FSkins.rend(), skin);
    // A reverse iterator's base() lies one element further on, so stepping once before converting
    // makes erase hit the found entry itself.
    if (last != FSkins.rend()) FSkins.erase(std::next(last).base());
    if (FHotControl == skin) FHotControl = nullptr; // never a pointer to a freed skin
}

TSkinControl* TControlSkinList::FindControlSkin(HWND window) const {
    const auto found = std::find_if(FSkins.begin(), FSkins.end(),
                                    [&](const TSkinControl* skin) { return skin->Handle() == window; });
    return found == FSkins.end() ? nullptr : *found;
}

void TControlSkinList::PurgeDeadControlSkins() {
    // Backwards, so that erasing entry i moves only entries already looked at.
    for (std::size_t i = FSkins.size(); i-- > 0;) {
        TSkinControl* skin = FSkins[i];
        if (skin->SkinState() != TControlSkinState::WindowGone) continue;
        FSkins.erase(FSkins.begin() + static_cast<std::ptrdiff_t>(i));
        if (FHotControl == skin) FHotControl = nullptr;
        delete skin; // its destructor finds itself off the list already
    }
}

void TControlSkinList::FreeControlSkins(const void* toolBarPainter) {
    FHotControl = nullptr;
    // The front is read afresh each round, so a skin that leaves the list during another's restore
    // is not visited again.
    while (!FSkins.empty()) {
        TSkinControl* skin = FSkins.front();
        FSkins.erase(FSkins.begin());
        if (auto* toolBar = dynamic_cast<TToolBar*>(skin->Control());
            toolBar && toolBarPainter && toolBar->OnCustomDrawButton.Object() == toolBarPainter)
            toolBar->OnCustomDrawButton = nullptr;
        if (skin->SkinState() != TControlSkinState::WindowGone) skin->RestoreControl();
        // Put back after the skin has let go: a changed style may make the control's window again.
        TPropertyChanges changes = skin->TakePropertyChanges();
        delete skin;
        changes.Undo();
    }
}

void TControlSkinList::SkinChanged() const {
    // A skin may take others off the list while repainting: walk a copy.
    for (TSkinControl* skin : std::vector<TSkinControl*>(FSkins))
        if (std::find(FSkins.begin(), FSkins.end(), skin) != FSkins.end()) skin->SkinChanged();
}

void TControlSkinList::SendMouseLeaveToHotControl() {
    // Cleared before the message goes out, so code it runs already sees no hot control.
    TSkinControl* hot = std::exchange(FHotControl, nullptr);
    if (hot) hot->SendMouseLeave();
}

bool TControlSkinList::CursorOutsideHotControl(POINT screen) const {
    if (!FHotControl) return true;
    const RECT hot = FHotControl->ScreenRect();
    // PtInRect leaves out the right and bottom edges: with a rectangle from 10 to 50, x = 50
    // counts as outside.
    return !PtInRect(&hot, screen);
}

void TControlSkinList::TrackHotControl(POINT screen) {
    if (FHotControl && CursorOutsideHotControl(screen)) SendMouseLeaveToHotControl();
}

} // namespace veneer
