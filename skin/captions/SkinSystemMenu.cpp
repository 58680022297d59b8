#include "skin/captions/SkinSystemMenu.h"

#include "ui/menus/ShortCuts.h"

namespace veneer {

namespace {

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

} // namespace veneer
