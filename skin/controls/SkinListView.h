// TSkinListView: the scroll-bar skin for list views, which drag their thumbs themselves, and the skin
// of the list view's header window.
#pragma once

#include "skin/controls/SkinScrollbar.h"

namespace veneer {

class TSkinListView : public TSkinScrollbar {
    VENEER_CLASS(TSkinListView, TSkinScrollbar)
public:
    explicit TSkinListView(TComponent* owner);

    TSkinControl* HeaderSkin() const { return FHeaderSkin; }

protected:
    // The bars, then the header window the list view has now.
    void WindowAttached() override;

private:
    TSkinControl* FHeaderSkin = nullptr; // owned by this skin, freed with it
};

} // namespace veneer
