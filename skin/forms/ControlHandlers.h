// The event handlers the control mapping installs that point back into its form skin: owner drawing of
// the form's popup menus and of tool-bar and tool-button menus, and the tool-bar button faces. Each
// change is recorded with what it replaced and given back on Restore or destruction, so that no handler
// of a form skin runs after the form skin is gone; items and menus freed meanwhile are forgotten.
#pragma once

#include "skin/discovery/MappingHandlers.h"
#include "ui/core/Component.h"
#include "ui/menus/Menus.h"
#include "ui/menus/ToolBars.h"

#include <windows.h>

#include <functional>
#include <memory>
#include <vector>

namespace veneer {

class TMenuItemPainter;
class TSkinData;

class TControlHandlers : public TComponent, public TMappingHandlers {
    VENEER_CLASS(TControlHandlers, TComponent)
public:
    TControlHandlers();
    ~TControlHandlers() override;

    // The skin that paints, the window whose owner-draw messages are the menus', and whether the form
    // skin is ready to paint tool-bar faces. Another skin or window first gives back what the old one had.
    void Bind(TSkinData* skinData, HWND window, std::function<bool()> ready);

    // With xcPopupMenu: every popup menu owned by `form` (not disabled by its Tag) becomes owner-drawn and
    // its items draw from the skin, except items that draw themselves already; false gives them back.
    void SetPopupMenusOwnerDraw(TComponent* form, bool ownerDraw);
    // `item` and its sub-items draw from the skin as main-menu items; false gives them back.
    void SetMenuItemOwnerDraw(TMenuItem* item, bool ownerDraw) override;
    // The tool bar's buttons get skinned faces, unless it custom-draws them itself.
    void InstallToolBarFace(TToolBar& toolBar) override;
    // The object the tool-bar face handler is bound to (a tool bar's handler is ours when it names it).
    const void* ToolBarFaceObject() const { return this; }
    // Gives back every menu and item changed here.
    void Restore();

    // The tool-bar face handler (TToolBar::OnCustomDrawButton).
    void CustomDrawButton(TToolBar* sender, TToolButton* button, TCustomDrawState state, bool& defaultDraw);

protected:
    void Notification(TComponent* component, TOperation operation) override;

private:
    struct ItemRecord {
        TMenuItem* Item;
        TMenuDrawItemEvent Draw;
        TMenuMeasureItemEvent Measure;
    };
    struct MenuRecord {
        TMenu* Menu;
        bool OwnerDraw;
    };

    TMenuItemPainter& Painter();
    bool IsOurs(const TMenuItem& item) const;
    // Records `item` and gives it our handlers (measured as a popup or a main-menu item).
    void Install(TMenuItem& item, bool popupItem);
    // Gives `item` and its sub-items back what they had.
    void RestoreItems(TMenuItem& item);
    void RestoreItem(std::vector<ItemRecord>::iterator record);
    void Watch(TComponent* component);

    TSkinData* FSkinData = nullptr;
    HWND FWindow = nullptr;
    std::function<bool()> FReady;
    std::unique_ptr<TMenuItemPainter> FPainter;
    std::vector<ItemRecord> FItems;
    std::vector<MenuRecord> FMenus;
    std::vector<TToolBar*> FToolBars;
};

} // namespace veneer
