// The control skins of one form skin: the list they register in, the form's one hot button and the
// tracker that takes the hot state away once the cursor has left it. Freeing the list gives every
// control back what its skin changed.
#pragma once

#include "skin/controls/ControlSkinHost.h"

#include <windows.h>

#include <vector>

namespace veneer {

class TSkinControl;

class TControlSkinList : public TControlSkinHost {
public:
    TControlSkinList() = default;
    TControlSkinList(const TControlSkinList&) = delete;
    TControlSkinList& operator=(const TControlSkinList&) = delete;
    ~TControlSkinList();

    bool AddControlSkin(TSkinControl* skin) override;
    // Takes the last entry that is `skin` off; a hot skin stops being hot.
    void RemoveControlSkin(TSkinControl* skin) override;
    TSkinControl* HotControl() const override { return FHotControl; }
    void SetHotControl(TSkinControl* skin) override { FHotControl = skin; }

    // The first skin of `window`, or nullptr.
    TSkinControl* FindControlSkin(HWND window) const;
    // Frees the skins whose window is gone (they gave their colour back when it went).
    void PurgeDeadControlSkins();
    // Restores (unless its window is gone) and frees every skin, first to last. A tool bar's button
    // custom draw is taken back when it is `toolBarPainter`'s.
    void FreeControlSkins(const void* toolBarPainter = nullptr);
    // The skin data loaded another skin: every skin takes its colours again and repaints.
    void SkinChanged() const;

    // The hot button gets CM_MOUSELEAVE and is forgotten.
    void SendMouseLeaveToHotControl();
    // Whether `screen` lies outside the hot button as it is now (true when there is none).
    bool CursorOutsideHotControl(POINT screen) const;
    // What the hover timer does for the hot button: a cursor outside it ends its hot state.
    void TrackHotControl(POINT screen);

    bool Empty() const { return FSkins.empty(); }
    int Count() const { return static_cast<int>(FSkins.size()); }
    const std::vector<TSkinControl*>& Skins() const { return FSkins; }

private:
    std::vector<TSkinControl*> FSkins;
    TSkinControl* FHotControl = nullptr;
};

} // namespace veneer
