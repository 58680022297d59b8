/*
 * Builds a popup whose items report their tags through one callback and are measured and drawn by
 * a painter kept beside it, then opens either that popup or the window's own menu. Build puts the
 * same click, draw and measure handlers on every item. Open first refreshes which items are
 * enabled, then applies the double-click timing. Before Build and after Free there is no popup, so
 * just the window's own menu can open.
 */
#include "skin/captions/SkinSystemMenu.h"

#include "skin/data/SkinData.h"
#include "skin/menus/MenuItemPainter.h"
#include "ui/menus/ShortCuts.h"

#include <utility>

namespace veneer {

namespace {

// The tag serves as command and glyph index at once: Close reports 3 and takes glyph 3.
void AddSystemMenuItem(TPopupMenu& menu, const char* caption, int tag, const TSystemMenuHandlers& handlers) {
    auto* item = new TMenuItem(&menu);
    item->SetCaption(caption);
    item->SetTag(tag);
    item->SetImageIndex(tag);
    item->OnClick = handlers.OnClick;
    item->OnDrawItem = handlers.OnDrawItem;
    item->OnMeasureItem = handlers.OnMeasureItem;
    if (tag == SystemMenuClose) item->SetShortCut(TextToShortCut("Shift+F4"));
    menu.Items()->Add(item);
}

} // namespace

TPopupMenu* BuildSystemMenu(TComponent* owner, HIMAGELIST glyphs, bool maxBox, bool minBox,
                            const TSystemMenuHandlers& handlers) {
    auto* menu = new TPopupMenu(owner);
    menu->SetTag(SystemMenuTag);
    menu->SetOwnerDraw(true);
    menu->SetImages(glyphs);
    AddSystemMenuItem(*menu, " Restore ", SystemMenuRestore, handlers);
    if (maxBox) AddSystemMenuItem(*menu, " Maximize ", SystemMenuMaximize, handlers);
    if (minBox) AddSystemMenuItem(*menu, " Minimize ", SystemMenuMinimize, handlers);
    AddSystemMenuItem(*menu, "-", SystemMenuSeparator, handlers);
    AddSystemMenuItem(*menu, " Close ", SystemMenuClose, handlers);
    return menu;
}

// Items are found by tag, not by position: without a maximize box, Minimize moves from index 2 to
// index 1.
void EnableSystemMenuItems(TPopupMenu& menu, TSystemMenuWindowState state) {
    TMenuItem* items = menu.Items();
    for (int i = 0; i < items->Count(); ++i) {
        TMenuItem* item = items->Items(i);
        switch (item->Tag()) {
        case SystemMenuRestore: item->SetEnabled(state != TSystemMenuWindowState::Normal); break;
        case SystemMenuMaximize: item->SetEnabled(state != TSystemMenuWindowState::Maximized); break;
        case SystemMenuMinimize: item->SetEnabled(state != TSystemMenuWindowState::Minimized); break;
        default: break;
        }
    }
}

TSkinSystemMenu::TSkinSystemMenu() : FDoubleClickTime(GetDoubleClickTime()) {}

TSkinSystemMenu::~TSkinSystemMenu() {
    Free();
}

void TSkinSystemMenu::Build(TSkinData* skinData, HWND window, bool maxBox, bool minBox,
                            std::function<void(int)> onCommand) {
    // The old popup's events point at the old painter, so both must go before FPainter is
    // replaced.
    Free();
    FOnCommand = std::move(onCommand);
    FPainter = std::make_unique<TMenuItemPainter>(skinData, window);
    TSystemMenuHandlers handlers;
    handlers.OnClick = TNotifyEvent([this](TObject* sender) {
        if (FOnCommand) FOnCommand(static_cast<TMenuItem*>(sender)->Tag());
    });
    handlers.OnDrawItem = TMenuDrawItemEvent(FPainter.get(), &TMenuItemPainter::PaintMenuItem);
    handlers.OnMeasureItem = TMenuMeasureItemEvent(FPainter.get(), &TMenuItemPainter::MeasurePopupMenuItem);
    FPopup.reset(BuildSystemMenu(nullptr, skinData->MenuGlyphs().Handle(), maxBox, minBox, handlers));
}

void TSkinSystemMenu::Free() {
    // The popup goes first because its items' draw and measure events hold a bare pointer to the
    // painter.
    FPopup.reset();
    FPainter.reset();
}

bool TSkinSystemMenu::Open(const TOpening& opening) {
    if (FPopup) EnableSystemMenuItems(*FPopup, opening.State);
    const DWORD now = GetTickCount();
    // The unsigned difference survives the tick counter's wrap: from 0xFFFFFFF0 to 0x10 it is 32
    // ms. A refused opening leaves FLastOpenTick alone, so the time runs from the last accepted
    // one.
    if (now - FLastOpenTick <= FDoubleClickTime) return false;
    FLastOpenTick = now;
    if (FPopup && opening.Skinned)
        FPopup->Popup(opening.Screen.x, opening.Screen.y);
    else if (opening.WindowMenu)
        TrackPopupMenu(opening.WindowMenu, TPM_RIGHTBUTTON, opening.Screen.x, opening.Screen.y, 0,
                       opening.Window, nullptr);
    return true;
}

} // namespace veneer
