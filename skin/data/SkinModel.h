// What a load builds from a skin package: the elements, the skin colours, the palette, the caption
// buttons and the face brush. The skin data component holds one; every painter reads it.
#pragma once

#include "skin/data/SkinElements.h"
#include "skin/package/SkinRules.h"
#include "skin/package/SkinSections.h"
#include "ui/graphics/GdiHandles.h"

#include <array>
#include <memory>
#include <vector>

namespace veneer {

struct TSkinModel {
    // The borders, Buttons and Title exist from the start and after every load; every other element
    // exists only when the loaded skin's section names its picture (test for nullptr). A present
    // element may still have an empty Image.
    TSkinModel();

    TDataSkinObject* Element(TSkinElementId id) const { return Elements[static_cast<std::size_t>(id)].get(); }

    TDataSkinBorder* BorderLeft() const { return As<TDataSkinBorder>(TSkinElementId::BorderLeft); }
    TDataSkinBorder* BorderRight() const { return As<TDataSkinBorder>(TSkinElementId::BorderRight); }
    TDataSkinBorder* BorderTop() const { return As<TDataSkinBorder>(TSkinElementId::BorderTop); }
    TDataSkinBorder* BorderBottom() const { return As<TDataSkinBorder>(TSkinElementId::BorderBottom); }
    TDataSkinButton* Buttons() const { return As<TDataSkinButton>(TSkinElementId::Buttons); }
    TDataSkinTitle* Title() const { return As<TDataSkinTitle>(TSkinElementId::Title); }
    TDataSkinBorder* Progress() const { return As<TDataSkinBorder>(TSkinElementId::Progress); }
    TDataSkinObject* MenuBar() const { return Element(TSkinElementId::MenuBar); }
    TDataSkinObject* GroupBoxEdge() const { return Element(TSkinElementId::GroupBoxEdge); }
    TDataSkinBoxLabel* GroupBox() const { return As<TDataSkinBoxLabel>(TSkinElementId::GroupBox); }
    TDataSkinObject* Toolbars() const { return Element(TSkinElementId::Toolbars); }
    TDataSkinBorder* Tabs() const { return As<TDataSkinBorder>(TSkinElementId::Tabs); }
    TDataSkinObject* StatusBarEdges() const { return Element(TSkinElementId::StatusBarEdges); }
    TDataSkinBorder* ComboButton() const { return As<TDataSkinBorder>(TSkinElementId::ComboButton); }
    TDataSkinObject* SunkEdge() const { return Element(TSkinElementId::SunkEdge); }
    TDataSkinObject* ExtraImages() const { return Element(TSkinElementId::ExtraImages); }
    TDataSkinObject* Headerbar() const { return Element(TSkinElementId::Headerbar); }
    TDataSkinObject* MenuItem() const { return Element(TSkinElementId::MenuItem); }
    TDataSkinObject* MenuBackground() const { return Element(TSkinElementId::MenuBackground); }
    TDataSkinObject* Scrollbar() const { return Element(TSkinElementId::Scrollbar); }
    TDataSkinObject* HorzScroll() const { return Element(TSkinElementId::HorzScroll); }
    TDataSkinObject* VertScroll() const { return Element(TSkinElementId::VertScroll); }
    TDataSkinObject* HorzScrollThumb() const { return Element(TSkinElementId::HorzScrollThumb); }
    TDataSkinObject* VertScrollThumb() const { return Element(TSkinElementId::VertScrollThumb); }
    TDataSkinObject* TrackbarThumbHorz() const { return Element(TSkinElementId::TrackbarThumbHorz); }
    TDataSkinObject* TrackbarThumbVert() const { return Element(TSkinElementId::TrackbarThumbVert); }
    TDataSkinObject* TrackbarThumbLeft() const { return Element(TSkinElementId::TrackbarThumbLeft); }
    TDataSkinObject* TrackbarThumbRight() const { return Element(TSkinElementId::TrackbarThumbRight); }
    TDataSkinObject* TrackbarThumbUp() const { return Element(TSkinElementId::TrackbarThumbUp); }
    TDataSkinObject* TrackbarThumbDown() const { return Element(TSkinElementId::TrackbarThumbDown); }
    TDataSkinBorder* UpDownHorz() const { return As<TDataSkinBorder>(TSkinElementId::UpDownHorz); }
    TDataSkinBorder* UpDownVert() const { return As<TDataSkinBorder>(TSkinElementId::UpDownVert); }

    // The index of the first of the three MDI records in CaptionButtons.
    int MdiButtonBase() const {
        return CaptionButtons.empty() ? 0 : static_cast<int>(CaptionButtons.size()) - MdiButtonCount;
    }

    String SkinName; // [TitlebarSkin] SkinName
    std::array<std::unique_ptr<TDataSkinObject>, SkinElementCount> Elements;

    // The skin colours; a colour the skin does not give holds a system-colour code.
    TColor WindowTextColor = clWindowText;
    TColor TitleTextActiveColor = clCaptionText;
    TColor TitleTextNoActiveColor = clInactiveCaptionText;
    TColor ButtonFaceColor = clBtnFace;
    TColor ButtonTextColor = clBtnText;
    TColor ButtonHilightColor = clBtnHighlight;
    TColor ButtonlightColor = clBtnHighlight;
    TColor ButtonShadowColor = clBtnShadow;
    TColor ButtonDkShadowColor = cl3DDkShadow;
    TColor HilightTextColor = clHighlightText;
    TColor HilightColor = clHighlight;
    TColor MenubarColor = clBtnFace;
    TColor MenuBarTextColor = clMenuText;
    TColor MenuTextColor = clMenuText;
    TColor MenuColor = clMenu;
    TColor ScrollbarColor = clScrollBar;
    // The palette of the numbered colour sections, in file order.
    std::vector<TColor> ColourTable;

    // One record per caption-button section in file order, then the three MDI buttons (minimize,
    // restore, close of the active MDI child). Form skins point into these records.
    std::vector<std::unique_ptr<TDataSkinSysButton>> CaptionButtons;

    ScopedBrush FaceBrush; // solid, of ButtonFaceColor; made by each load

private:
    template <class T> T* As(TSkinElementId id) const { return static_cast<T*>(Element(id)); }
};

// An empty record of the class the element's loader fills, named `name`.
std::unique_ptr<TDataSkinObject> CreateElementRecord(TElementLoader loader, String name);

} // namespace veneer
