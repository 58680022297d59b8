// Menus over real HMENUs: the form's menu bar, owner drawing, popups closed by the user.
#include "ControlTestSupport.h"

#include "ui/menus/Menus.h"

namespace veneer::test {
namespace {

// Closes the menu being tracked a little later, as a user pressing Escape would.
void CALLBACK EndMenuSoon(HWND, UINT, UINT_PTR id, DWORD) {
    // A timer without a window repeats until killed, and its id is known only from this parameter.
    // Killing it first makes the callback run once.
    KillTimer(nullptr, id);
    EndMenu();
}

class MenuTest : public ControlTest {};

TEST_F(MenuTest, MainMenuIsTheWindowsMenuBarAndDispatchesCommands) {
    TForm* form = ShowForm();
    auto* menu = new TMainMenu(form);
    auto* file = new TMenuItem(form);
    file->SetCaption("&File");
    menu->Items()->Add(file);
    auto* open = new TMenuItem(form);
    open->SetCaption("&Open");
    open->SetShortCut(TextToShortCut("Ctrl+O"));
    file->Add(open);
    int clicks = 0;
    open->OnClick = TNotifyEvent([&](TObject*) { ++clicks; });

    // Records the messages that reach the form's window; it starts before SetMenu.
    WindowProcRecorder recorder(*form);
    form->SetMenu(menu);
    EXPECT_EQ(form->Menu(), menu);
    EXPECT_EQ(GetMenu(form->Handle()), menu->Handle());
    EXPECT_EQ(GetSubMenu(menu->Handle(), 0), file->Handle());
    wchar_t text[64] = {};
    // The text is looked up by command id. The shortcut is not part of the caption: it follows a
    // tab, which makes Windows align it at the right of the menu.
    GetMenuStringW(file->Handle(), open->Command(), text, 64, MF_BYCOMMAND);
    EXPECT_EQ(Narrow(text), "&Open\tCtrl+O");

    // A high word of 0 and no control handle are what Windows sends for a menu choice, so the
    // click takes the same path as a user's.
    SendMessageW(form->Handle(), WM_COMMAND, open->Command(), 0);
    EXPECT_EQ(clicks, 1);

    const int before = recorder.Count(CM_MENUCHANGED);
    open->SetEnabled(false);
    EXPECT_GT(recorder.Count(CM_MENUCHANGED), before) << "an item change tells the form";
    MENUITEMINFOW info{};
    info.cbSize = sizeof info;
    info.fMask = MIIM_STATE;
    // FALSE means that the item is given by its command id and not by its position.
    GetMenuItemInfoW(file->Handle(), open->Command(), FALSE, &info);
    EXPECT_TRUE(info.fState & MFS_GRAYED);

    auto* separator = new TMenuItem(form);
    separator->SetCaption("-");
    file->Add(separator);
    EXPECT_EQ(GetMenuItemCount(file->Handle()), 2);
    // A hidden item is taken out of the Windows menu altogether, so the count drops from 2 to 1
    // and only the separator remains.
    open->SetVisible(false);
    EXPECT_EQ(GetMenuItemCount(file->Handle()), 1);
    // The recorder refers to the form, so it is detached before the form is deleted.
    recorder.Restore();
    delete form; // the menu bar goes with the menu, not with the window
}

TEST_F(MenuTest, PopupMeasuresAndDrawsOwnerDrawnItemsAndReturnsWhenClosed) {
    TForm* form = ShowForm();
    auto* popup = new TPopupMenu(form);
    popup->SetOwnerDraw(true);
    int measured = 0, drawn = 0;
    // The caption "-" makes a separator, which is owner drawn too and therefore counts among the
    // three measured items.
    for (const char* caption : {"One", "-", "Two"}) {
        auto* item = new TMenuItem(form);
        item->SetCaption(caption);
        // The handlers refer to the local counters, which outlive the popup because Popup does not
        // return before the menu is closed.
        item->OnMeasureItem = TMenuMeasureItemEvent([&](TObject*, TCanvas* canvas, int& width, int& height) {
            EXPECT_NE(canvas, nullptr);
            ++measured;
            width = 80, height = 20;
        });
        item->OnDrawItem = TMenuDrawItemEvent([&](TObject*, TCanvas* canvas, const RECT& rect, bool) {
            EXPECT_NE(canvas, nullptr);
            EXPECT_EQ(rect.bottom - rect.top, 20);
            ++drawn;
        });
        popup->Items()->Add(item);
    }
    MENUITEMINFOW info{};
    info.cbSize = sizeof info;
    info.fMask = MIIM_FTYPE;
    GetMenuItemInfoW(popup->Handle(), 0, TRUE, &info);
    EXPECT_TRUE(info.fType & MFT_OWNERDRAW);

    // The timer has to be set before Popup, which blocks in the menu's own message loop. That loop
    // dispatches the timer, and its callback ends the menu after about 300 ms.
    SetTimer(nullptr, 0, 300, &EndMenuSoon);
    popup->Popup(150, 150); // returns once EndMenu closed it
    EXPECT_EQ(measured, 3);
    // Windows may ask for an item to be painted again, so only a lower bound is certain for
    // drawing.
    EXPECT_GE(drawn, 3);
    delete form;
}

TEST_F(MenuTest, ItemsNestAndRefuseCycles) {
    TForm* form = ShowForm();
    auto* menu = new TPopupMenu(form);
    auto* parent = new TMenuItem(form);
    auto* child = new TMenuItem(form);
    menu->Items()->Add(parent);
    parent->Add(child);
    // parent already contains child, so adding it below child would close a loop with no top.
    EXPECT_THROW(child->Add(parent), EMenuError);
    EXPECT_EQ(menu->FindItem(child->Command(), fkCommand), child);
    // FindItem takes one number for either kind of search, so the submenu handle is narrowed to
    // UINT. That loses nothing, as only the low 32 bits of a menu handle are significant.
    EXPECT_EQ(menu->FindItem(static_cast<UINT>(reinterpret_cast<UINT_PTR>(parent->Handle())), fkHandle), parent);
    EXPECT_EQ(child->GetParentMenu(), menu);
    // The child pointer is dangling from here on, so only the menu is examined afterwards, both in
    // its item list and in the Windows menu.
    delete parent; // frees the child too and leaves the menu
    EXPECT_EQ(menu->Items()->Count(), 0);
    EXPECT_EQ(GetMenuItemCount(menu->Handle()), 0);
    delete form;
}

} // namespace
} // namespace veneer::test
