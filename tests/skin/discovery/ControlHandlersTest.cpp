// The handlers the control mapping installs on menus: popup menus of the form draw their items from the
// skin while skinned, tool-button menu items draw as main-menu items, and everything goes back to what
// it was, the program's own handlers included, whether skinning ends or the form skin is freed.
#include "ui/menus/Menus.h"
#include "ui/menus/ToolBars.h"

#include "tests/skin/discovery/DiscoveryFixture.h"

namespace veneer::testing {
namespace {

class ControlHandlersTest : public DiscoveryTest {
protected:
    TMenuItem* AddItem(TComponent* owner, TMenuItem* parent, const char* caption) {
        auto* item = new TMenuItem(owner);
        item->SetCaption(caption);
        parent->Add(item);
        return item;
    }
    bool Ours(const TMenuItem& item) const { return item.OnDrawItem && item.OnDrawItem.Object() != nullptr; }
};

TEST_F(ControlHandlersTest, PopupMenusDrawFromTheSkinWhileSkinnedAndAreGivenBackAsTheyWere) {
    TForm& form = NewForm();
    auto* menu = new TPopupMenu(&form);
    TMenuItem* plain = AddItem(&form, menu->Items(), "Plain");
    TMenuItem* parent = AddItem(&form, menu->Items(), "Parent");
    TMenuItem* nested = AddItem(&form, parent, "Nested");
    TMenuItem* drawn = AddItem(&form, menu->Items(), "Drawn by the program");
    int programDraws = 0;
    drawn->OnDrawItem = [&](TObject*, TCanvas*, const RECT&, bool) { ++programDraws; };
    auto* disabled = new TPopupMenu(&form);
    disabled->SetTag(199); // DisableTag 99
    TMenuItem* untouched = AddItem(&form, disabled->Items(), "Untouched");
    FHandlers.Bind(&FData, form.Handle(), [] { return true; });

    FHandlers.SetPopupMenusOwnerDraw(&form, true);
    FHandlers.SetPopupMenusOwnerDraw(&form, true); // a new skin asks again
    EXPECT_TRUE(menu->OwnerDraw());
    for (TMenuItem* item : {plain, parent, nested}) {
        EXPECT_TRUE(Ours(*item)) << item->Caption();
        EXPECT_TRUE(item->OnMeasureItem) << item->Caption();
    }
    EXPECT_FALSE(Ours(*drawn)) << "an item that draws itself keeps its handler";
    EXPECT_FALSE(disabled->OwnerDraw());
    EXPECT_FALSE(untouched->OnDrawItem);

    FHandlers.SetPopupMenusOwnerDraw(&form, false);
    EXPECT_FALSE(menu->OwnerDraw());
    for (TMenuItem* item : {plain, parent, nested}) {
        EXPECT_FALSE(item->OnDrawItem) << item->Caption();
        EXPECT_FALSE(item->OnMeasureItem) << item->Caption();
    }
    ASSERT_TRUE(drawn->OnDrawItem);
    TCanvas canvas;
    drawn->OnDrawItem(drawn, &canvas, RECT{}, false);
    EXPECT_EQ(programDraws, 1);
}

TEST_F(ControlHandlersTest, PopupMenusKeepTheirDrawingWithoutXcPopupMenu) {
    FData.SetSkinControls(AllSkinControls() - TSkinControlTypes{xcPopupMenu});
    TForm& form = NewForm();
    auto* menu = new TPopupMenu(&form);
    TMenuItem* item = AddItem(&form, menu->Items(), "Item");
    FHandlers.Bind(&FData, form.Handle(), [] { return true; });
    FHandlers.SetPopupMenusOwnerDraw(&form, true);
    EXPECT_FALSE(menu->OwnerDraw());
    EXPECT_FALSE(item->OnDrawItem);
}

TEST_F(ControlHandlersTest, AToolButtonsMenuItemDrawsAsAMainMenuItemUntilSkinningEnds) {
    TComponent keeper(nullptr); // the menu lives outside the form
    auto* mainMenu = new TMainMenu(&keeper);
    TMenuItem* top = AddItem(&keeper, mainMenu->Items(), "File");
    TMenuItem* sub = AddItem(&keeper, top, "Open");
    for (const bool withMainMenu : {true, false}) {
        SCOPED_TRACE(withMainMenu ? "with xcMainMenu" : "without xcMainMenu");
        FData.SetSkinControls(withMainMenu ? AllSkinControls()
                                           : AllSkinControls() - TSkinControlTypes{xcMainMenu});
        TForm& form = NewForm();
        auto& toolBar = Place<TToolBar>(form);
        auto* button = new TToolButton(&form);
        button->SetParent(&toolBar);
        button->SetMenuItem(top);
        Discover(form);
        EXPECT_EQ(Ours(*top), withMainMenu);
        EXPECT_EQ(Ours(*sub), withMainMenu);

        FSkins.FreeControlSkins(FHandlers.ToolBarFaceObject());
        FHandlers.Restore();
        EXPECT_FALSE(top->OnDrawItem);
        EXPECT_FALSE(top->OnMeasureItem);
        EXPECT_FALSE(sub->OnDrawItem);
    }
}

TEST_F(ControlHandlersTest, FreedItemsAreForgottenAndTheHandlersGoWithTheirOwner) {
    TComponent keeper(nullptr);
    auto* menu = new TMainMenu(&keeper);
    TMenuItem* kept = AddItem(&keeper, menu->Items(), "Kept");
    TMenuItem* freed = AddItem(&keeper, menu->Items(), "Freed");
    {
        TControlHandlers handlers;
        handlers.Bind(&FData, nullptr, [] { return true; });
        handlers.SetMenuItemOwnerDraw(menu->Items(), true);
        ASSERT_TRUE(Ours(*kept));
        delete freed; // the record of a freed item must not be touched again
    }
    EXPECT_FALSE(kept->OnDrawItem) << "the handlers' destructor gave the item back";
    EXPECT_FALSE(kept->OnMeasureItem);
}

} // namespace
} // namespace veneer::testing
