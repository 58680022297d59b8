// TSkinListView: the scroll-bar skin for list views, which drag their thumbs themselves, and the skin
// of the list view's header window.
#pragma once

#include "skin/controls/SkinScrollbar.h"

namespace veneer {

// Skins a list view's header window with the header skin, owned by `owner` (the list view's skin) and
// freed with it.
TSkinControl* AttachHeaderSkin(HWND header, TComponent* owner, TSkinData* skinData, TCanvas* canvas);

class TSkinListView : public TSkinScrollbar {
    VENEER_CLASS(TSkinListView, TSkinScrollbar)
public:
    explicit TSkinListView(TComponent* owner);

    void AttachScrollControl(TWinControl& control, TSkinData* skinData, bool trackThumb,
                             TControlSkinHost* form, TCanvas* canvas) override;

    TSkinControl* HeaderSkin() const { return FHeaderSkin; }

private:
    TSkinControl* FHeaderSkin = nullptr; // owned by this skin, freed with it
};

} // namespace veneer
