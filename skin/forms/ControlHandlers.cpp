/*
 * Replaces the drawing handlers of menu items and tool bars with skinned ones and later puts the
 * old state back. Installing records the old state, asks for a free notification and then
 * overwrites; restoring touches a handler only while it is still the one set here. Menu items all
 * point to one TMenuItemPainter, created on first use from the skin and window given to Bind, so
 * that painter has to outlive their handlers. Notification drops the records of components that
 * are freed first, which keeps the raw pointers in the three lists valid.
 */
#include "skin/forms/ControlHandlers.h"

#include "skin/data/SkinData.h"
#include "skin/imaging/ToolBarButtonFace.h"
#include "skin/menus/MenuItemPainter.h"
#include "ui/core/ClassBuilder.h"

#include <commctrl.h>

#include <algorithm>
#include <utility>

namespace veneer {

VENEER_PUBLISH(TControlHandlers) {}

namespace {

// Translates the set of draw states into the CDIS_ bits that the face painter takes. For example,
// cdsChecked with cdsHot gives 0x08 | 0x40 = 0x48; a state without a row in the table adds
// nothing.
UINT CustomDrawItemState(TCustomDrawState state) {
    static constexpr std::pair<TCustomDrawStateFlag, UINT> States[] = {
        {cdsSelected, CDIS_SELECTED}, {cdsGrayed, CDIS_GRAYED}, {cdsDisabled, CDIS_DISABLED},
        {cdsChecked, CDIS_CHECKED},   {cdsFocused, CDIS_FOCUS}, {cdsDefault, CDIS_DEFAULT},
        {cdsHot, CDIS_HOT},           {cdsMarked, CDIS_MARKED}, {cdsIndeterminate, CDIS_INDETERMINATE}};
    UINT itemState = 0;
    for (const auto& [flag, bit] : States)
        if (state.Contains(flag)) itemState |= bit;
    return itemState;
}

} // namespace

TControlHandlers::TControlHandlers() : TComponent(nullptr) {}

TControlHandlers::~TControlHandlers() {
    Restore();
}

// A call that changes only `ready` keeps the painter and the installed handlers.
void TControlHandlers::Bind(TSkinData* skinData, HWND window, std::function<bool()> ready) {
    if (skinData != FSkinData || window != FWindow) {
        // Has to come before the reset: IsOurs compares with the living painter, so after it no
        // item would be recognised and the handlers would stay bound to a destroyed object.
        Restore(); // the items point to the painter that goes now
        FPainter.reset();
    }
    FSkinData = skinData;
    FWindow = window;
    FReady = std::move(ready);
}

TMenuItemPainter& TControlHandlers::Painter() {
    if (!FPainter) FPainter = std::make_unique<TMenuItemPainter>(FSkinData, FWindow);
    return *FPainter;
}

// Looks at the draw handler alone, since Install sets the draw and measure handlers together.
// Without a painter nothing can be ours.
bool TControlHandlers::IsOurs(const TMenuItem& item) const {
    return FPainter && item.OnDrawItem.Object() == FPainter.get();
}

// Asks for a call to Notification when the component is freed, so that its record can be dropped.
void TControlHandlers::Watch(TComponent* component) {
    FreeNotification(component);
}

void TControlHandlers::Install(TMenuItem& item, bool popupItem) {
    if (IsOurs(item)) return; // installed already (a new skin asks again)
    // The old handlers are saved before they are overwritten. Without the test above, a repeated
    // call would save our own handlers as the ones to give back.
    FItems.push_back({&item, item.OnDrawItem, item.OnMeasureItem});
    Watch(&item);
    TMenuItemPainter& painter = Painter();
    item.OnDrawItem = TMenuDrawItemEvent(&painter, &TMenuItemPainter::PaintMenuItem);
    item.OnMeasureItem = popupItem ? TMenuMeasureItemEvent(&painter, &TMenuItemPainter::MeasurePopupMenuItem)
                                   : TMenuMeasureItemEvent(&painter, &TMenuItemPainter::MeasureMainMenuItem);
}

// Erases the record, so the iterator must not be used after the call.
void TControlHandlers::RestoreItem(std::vector<ItemRecord>::iterator record) {
    TMenuItem& item = *record->Item;
    // An application that set handlers of its own meanwhile keeps them.
    if (IsOurs(item)) {
        item.OnDrawItem = std::move(record->Draw);
        item.OnMeasureItem = std::move(record->Measure);
    }
    RemoveFreeNotification(&item);
    FItems.erase(record);
}

// The sub-items are visited even when the item has no record, because an item that drew itself may
// have sub-items that were changed.
void TControlHandlers::RestoreItems(TMenuItem& item) {
    const auto record =
        std::find_if(FItems.begin(), FItems.end(), [&](const ItemRecord& r) { return r.Item == &item; });
    if (record != FItems.end()) RestoreItem(record);
    for (int i = 0; i < item.Count(); ++i)
        RestoreItems(*item.Items(i));
}

void TControlHandlers::SetPopupMenusOwnerDraw(TComponent* form, bool ownerDraw) {
    if (!form || !FSkinData || !FSkinData->SkinControls().Contains(xcPopupMenu)) return;
    const std::function<void(TMenuItem&)> installAll = [&](TMenuItem& item) {
        for (int i = 0; i < item.Count(); ++i) {
            TMenuItem& sub = *item.Items(i);
            if (!sub.OnDrawItem || IsOurs(sub)) Install(sub, true); // items that draw themselves keep it
            installAll(sub);
        }
    };
    for (int i = 0; i < form->ComponentCount(); ++i) {
        auto* menu = dynamic_cast<TPopupMenu*>(form->Components(i));
        if (!menu || menu->Tag() % 100 == FSkinData->DisableTag()) continue;
        const auto record =
            std::find_if(FMenus.begin(), FMenus.end(), [&](const MenuRecord& r) { return r.Menu == menu; });
        if (ownerDraw) {
            // Recorded on the first call only; a second call would otherwise save the true set
            // below as the menu's own value.
            if (record == FMenus.end()) {
                FMenus.push_back({menu, menu->OwnerDraw()});
                Watch(menu);
            }
            menu->SetOwnerDraw(true);
            installAll(*menu->Items());
        } else {
            RestoreItems(*menu->Items());
            if (record == FMenus.end()) continue;
            menu->SetOwnerDraw(record->OwnerDraw);
            RemoveFreeNotification(menu);
            FMenus.erase(record);
        }
    }
}

// Unlike the popup path, this replaces handlers an item already has; they are recorded and come
// back with false or Restore.
void TControlHandlers::SetMenuItemOwnerDraw(TMenuItem* item, bool ownerDraw) {
    if (!item) return;
    if (!ownerDraw) {
        RestoreItems(*item);
        return;
    }
    Install(*item, false);
    for (int i = 0; i < item->Count(); ++i)
        SetMenuItemOwnerDraw(item->Items(i), true);
}

void TControlHandlers::InstallToolBarFace(TToolBar& toolBar) {
    // Also covers a repeated call: our own handler is then set, so the tool bar is not listed
    // twice.
    if (toolBar.OnCustomDrawButton) return;
    toolBar.OnCustomDrawButton = TTBCustomDrawBtnEvent(this, &TControlHandlers::CustomDrawButton);
    FToolBars.push_back(&toolBar);
    Watch(&toolBar);
}

void TControlHandlers::Restore() {
    while (!FItems.empty())
        RestoreItem(FItems.end() - 1);
    // The list is emptied before the loop, so nothing that runs meanwhile can change the records
    // being walked.
    for (const MenuRecord& record : std::exchange(FMenus, {})) {
        record.Menu->SetOwnerDraw(record.OwnerDraw);
        RemoveFreeNotification(record.Menu);
    }
    for (TToolBar* toolBar : std::exchange(FToolBars, {})) {
        if (toolBar->OnCustomDrawButton.Object() == this) toolBar->OnCustomDrawButton = nullptr;
        RemoveFreeNotification(toolBar);
    }
}

void TControlHandlers::Notification(TComponent* component, TOperation operation) {
    TComponent::Notification(component, operation);
    if (operation != opRemove) return;
    // The component is being destroyed, so it is compared by address and its properties are not
    // given back.
    std::erase_if(FItems, [&](const ItemRecord& r) { return r.Item == component; });
    std::erase_if(FMenus, [&](const MenuRecord& r) { return r.Menu == component; });
    std::erase_if(FToolBars, [&](const TToolBar* t) { return t == component; });
}

void TControlHandlers::CustomDrawButton(TToolBar* sender, TToolButton* button, TCustomDrawState state,
                                        bool&) {
    // An empty FReady counts as ready. Leaving early paints nothing here and leaves the
    // default-draw flag as the caller set it.
    if (!FSkinData || !sender || !button || (FReady && !FReady())) return;
    TDataSkinButton* element = FSkinData->Buttons();
    if (!element || element->Image.Empty()) return;
    ButtonFaceSkin face{element->Image, element->Margins(), element->Trans != 0,
                        std::nullopt,   std::nullopt,       std::nullopt};
    // A colour the skin does not define stays nullopt in `face`.
    if (element->HasNormalColour2) face.NormalTextColor = element->NormalColour2;
    if (element->HasMouseOverColour2) face.HotTextColor = element->MouseOverColour2;
    if (element->HasPressedColour2) face.PressedTextColor = element->PressedColour2;
    TCanvas* canvas = sender->Canvas();
    // The text colour that comes back, if there is one, goes into the font of the tool bar's
    // canvas.
    if (const auto textColor =
            PaintToolBarButtonFace(canvas->Handle(), button->BoundsRect(), CustomDrawItemState(state), face))
        canvas->Font().SetColor(*textColor);
}

} // namespace veneer
