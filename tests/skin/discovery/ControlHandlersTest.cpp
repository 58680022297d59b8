// The handlers the control mapping installs on menus: popup menus of the form draw their items from the
// skin while skinned, tool-button menu items draw as main-menu items, and everything goes back to what
// it was, the program's own handlers included, whether skinning ends or the form skin is freed.
#include "ui/menus/Menus.h"
#include "ui/menus/ToolBars.h"

#include "tests/skin/data/SkinFixtures.h"
#include "tests/skin/data/SampleSkin.h"
#include "tests/skin/discovery/DiscoveryFixture.h"
#include "tests/harness/MessagePump.h"

#include <commctrl.h>

namespace veneer::testing {
namespace {

class ControlHandlersTest : public DiscoveryTest {
protected:
    // The owner and the parent are separate: the owner holds the item as a component, while the
    // parent decides where it sits in the menu. A nested item can so belong to the form and still
    // hang under another item.
    TMenuItem* AddItem(TComponent* owner, TMenuItem* parent, const char* caption) {
        auto* item = new TMenuItem(owner);
        item->SetCaption(caption);
        parent->Add(item);
        return item;
    }
    // Tells an installed handler from one of the program's. The installed ones are bound to an
    // object, while a lambda such as the one in the first test has none, so having a handler is
    // not enough.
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
    // Counts its calls, so the test can later show that this very handler is still in place, not
    // merely that some handler is.
    drawn->OnDrawItem = [&](TObject*, TCanvas*, const RECT&, bool) { ++programDraws; };
    auto* disabled = new TPopupMenu(&form);
    disabled->SetTag(199); // DisableTag 99
    TMenuItem* untouched = AddItem(&form, disabled->Items(), "Untouched");
    FHandlers.Bind(&FData, form.Handle(), [] { return true; });

    FHandlers.SetPopupMenusOwnerDraw(&form, true);
    // If this call took the handlers set by the first one for the program's own, the call with
    // false would put them back and the items would not end up empty.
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
    // The count goes from 0 to 1, which a replaced handler would not do.
    drawn->OnDrawItem(drawn, &canvas, RECT{}, false);
    EXPECT_EQ(programDraws, 1);
}

TEST_F(ControlHandlersTest, PopupMenusKeepTheirDrawingWithoutXcPopupMenu) {
    // The gate is taken away before the request, which still passes true: the set of skinned
    // controls has the last word over the caller.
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
    // Both passes use the same menu, which outlives the form of each pass. The second, with its
    // gate off, also depends on the first having given the items back.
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
        // The tool button is joined to the top item alone, so a handler on the item below it shows
        // that the whole branch is covered.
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
        // Local to this block so that its destructor runs inside the test, while the menu and the
        // kept item still exist and can be checked.
        TControlHandlers handlers;
        handlers.Bind(&FData, nullptr, [] { return true; });
        handlers.SetMenuItemOwnerDraw(menu->Items(), true);
        ASSERT_TRUE(Ours(*kept));
        // Deleted while the handlers still have it on record. Their destructor goes over what they
        // changed at the end of the block, so the item must have left the record by then.
        delete freed; // the record of a freed item must not be touched again
    }
    EXPECT_FALSE(kept->OnDrawItem) << "the handlers' destructor gave the item back";
    EXPECT_FALSE(kept->OnMeasureItem);
}

TEST_F(ControlHandlersTest, BindingAnotherSkinGivesBackWhatPointedToTheOldPainter) {
    TComponent keeper(nullptr);
    auto* menu = new TMainMenu(&keeper);
    TMenuItem* item = AddItem(&keeper, menu->Items(), "Item");
    FHandlers.Bind(&FData, nullptr, [] { return true; });
    FHandlers.SetMenuItemOwnerDraw(item, true);
    FHandlers.Bind(&FData, nullptr, [] { return true; }); // the same skin again keeps them
    EXPECT_TRUE(Ours(*item));
    TSkinData other(nullptr);
    // Restore is not called in this test. Binding to a different skin must by itself take the
    // handlers off the item, since they draw with the old one.
    FHandlers.Bind(&other, nullptr, [] { return true; });
    EXPECT_FALSE(item->OnDrawItem);
    EXPECT_FALSE(item->OnMeasureItem);
}

// The five frames of the Buttons strip, one colour each ($00RRGGBB).
constexpr std::uint32_t FaceColours[5] = {0x102030, 0xC04010, 0x20A040, 0x3050D0, 0x909000};

bool LoadButtonsSkin(TSkinData& data) {
    constexpr int frame = 12;
    // The strip is 60 by 12 pixels, and x / 12 picks the colour: x from 0 to 11 gives the first,
    // and x = 13 gives 1 and so 0xC04010.
    const Bytes strip =
        testkit::MakeBitmap(frame * 5, frame, 24, [](int x, int) { return FaceColours[x / frame]; });
    const Bytes package = PackageOf("[TitlebarSkin]\nSkinName=Faces\n[Buttons]\nBitmap=buttons.bmp\n",
                                    {{"buttons.bmp", strip}});
    data.SkinStream().WriteBuffer(package.data(), package.size());
    return data.LoadSkin();
}

// A COLORREF keeps red in the lowest byte, the reverse of the table above: 0xC04010 becomes
// 0x001040C0. Without this step the pixels could not be compared.
COLORREF AsPixel(std::uint32_t rgb) {
    return RGB(rgb >> 16 & 0xFF, rgb >> 8 & 0xFF, rgb & 0xFF);
}

TEST_F(ControlHandlersTest, AToolBarButtonShowsTheButtonsFrameOfItsStateWhileTheFormSkinIsReady) {
    TSkinData faces(nullptr);
    ASSERT_TRUE(LoadButtonsSkin(faces));
    TForm& form = NewForm();
    auto& toolBar = Place<TToolBar>(form);
    toolBar.SetBounds(0, 0, 200, 30);
    auto* button = new TToolButton(&form);
    button->SetParent(&toolBar);
    form.Show();
    bool ready = true;
    // The function reads ready through a reference, so changing the variable later changes the
    // answer without binding again.
    FHandlers.Bind(&faces, form.Handle(), [&] { return ready; });
    FHandlers.InstallToolBarFace(toolBar);

    const auto centre = [&] {
        // RDW_UPDATENOW has the bar painted before the call returns, so the pixel read next
        // belongs to the present state.
        RedrawWindow(toolBar.Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
        const RECT r = button->BoundsRect();
        HDC dc = GetDC(toolBar.Handle());
        const COLORREF pixel = GetPixel(dc, (r.left + r.right) / 2, (r.top + r.bottom) / 2);
        ReleaseDC(toolBar.Handle(), dc);
        return pixel;
    };
    const COLORREF plain = centre(); // a button in no state the skin paints
    EXPECT_NE(plain, AsPixel(FaceColours[0]));
    // The message takes a command identifier and not a position, so the test counts on the bar's
    // single button having 0.
    SendMessageW(toolBar.Handle(), TB_PRESSBUTTON, 0, TRUE);
    EXPECT_EQ(centre(), AsPixel(FaceColours[1])) << "pressed: frame 2";
    ready = false;
    EXPECT_NE(centre(), AsPixel(FaceColours[1])) << "not while the form skin is busy";
    ready = true;
    FHandlers.Restore();
    EXPECT_FALSE(toolBar.OnCustomDrawButton);
    // The button is still pressed and ready is true again, so the second frame would show here if
    // the face were still installed.
    EXPECT_NE(centre(), AsPixel(FaceColours[1])) << "given back";
}

} // namespace
} // namespace veneer::testing
