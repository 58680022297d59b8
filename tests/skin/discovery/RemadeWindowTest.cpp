// Controls whose window is made again while they are skinned (a property that only a new window can
// show): the skin the mapping gave goes on to the new window, parts with it, and switching off still
// gives everything back.
#include "skin/controls/SkinControl.h"
#include "skin/controls/SkinListView.h"
#include "ui/controls/Buttons.h"
#include "ui/controls/DateTimePickers.h"
#include "ui/controls/Edits.h"
#include "ui/controls/ListViews.h"
#include "ui/controls/Panels.h"
#include "ui/controls/TabControls.h"

#include "tests/skin/discovery/DiscoveryFixture.h"
#include "tests/skin/forms/FormTestSkin.h"

#include <commctrl.h>

#include <algorithm>
#include <functional>

namespace veneer::testing {
namespace {

using RemadeWindowTest = DiscoveryTest;

TEST_F(RemadeWindowTest, TheSkinGoesOnToTheControlsNewWindow) {
    struct Case {
        const char* What;
        std::function<TWinControl&(TForm&)> Place;
        std::function<void(TWinControl&)> Remake;
    };
    const auto place = [this](auto tag) {
        using T = typename decltype(tag)::type;
        return [this](TForm& form) -> TWinControl& { return Place<T>(form); };
    };
    const Case cases[] = {
        {"a check box whose caption moves", place(std::type_identity<TCheckBox>{}),
         [](TWinControl& c) { static_cast<TCheckBox&>(c).SetAlignment(taLeftJustify); }},
        {"a date picker whose date format changes", place(std::type_identity<TDateTimePicker>{}),
         [](TWinControl& c) { static_cast<TDateTimePicker&>(c).SetDateFormat(dfLong); }},
        {"an edit whose border goes", place(std::type_identity<TEdit>{}),
         [](TWinControl& c) { static_cast<TEdit&>(c).SetBorderStyle(bsNone); }},
        {"a memo whose text is centred", place(std::type_identity<TMemo>{}),
         [](TWinControl& c) { static_cast<TMemo&>(c).SetAlignment(taCenter); }},
        {"a tab control whose tabs go to the bottom", place(std::type_identity<TTabControl>{}),
         [](TWinControl& c) { static_cast<TTabControl&>(c).SetTabPosition(tpBottom); }},
        {"a page control (its skin owned by the form skin)", place(std::type_identity<TPageControl>{}),
         [](TWinControl& c) { static_cast<TPageControl&>(c).SetTabPosition(tpBottom); }},
        {"a panel with a border", place(std::type_identity<TPanel>{}),
         [](TWinControl& c) { static_cast<TPanel&>(c).SetBorderStyle(bsSingle); }},
        {"a list view shown as a report", place(std::type_identity<TListView>{}),
         [](TWinControl& c) { static_cast<TListView&>(c).SetViewStyle(vsReport); }},
    };
    ASSERT_TRUE(LoadTestSkin(FData, {.WithTabsAndRanges = true})); // tab skins need the Tabs picture
    FData.SetSkinControls(AllSkinControls());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        TForm& form = NewForm();
        TWinControl& control = c.Place(form);
        const TColor colour = control.Color();
        Discover(form);
        const HWND first = control.Handle();
        TSkinControl* skin = FSkins.FindControlSkin(first);
        ASSERT_NE(skin, nullptr);

        c.Remake(control);
        ASSERT_NE(control.Handle(), first) << "the property makes a new window";
        EXPECT_EQ(FSkins.FindControlSkin(control.Handle()), skin) << "the skin follows the new window";
        EXPECT_EQ(skin->SkinState(), TControlSkinState::Attached);
        if (auto* listView = dynamic_cast<TSkinListView*>(skin)) {
            ASSERT_NE(listView->HeaderSkin(), nullptr);
            EXPECT_EQ(listView->HeaderSkin()->Handle(), ListView_GetHeader(control.Handle()))
                << "the new header is skinned";
        }
        Discover(form); // a second walk skins nothing twice
        EXPECT_EQ(std::count_if(FSkins.Skins().begin(), FSkins.Skins().end(),
                                [&](const TSkinControl* s) { return s->Handle() == control.Handle(); }),
                  1);

        FSkins.FreeControlSkins(FHandlers.ToolBarFaceObject());
        EXPECT_EQ(control.Color(), colour) << "given back";
        EXPECT_TRUE(IsWindow(control.Handle()));
    }
}

// A window that goes while its control stays is not followed into nothing: the skin waits for the next
// window and the list keeps it; a raw window's skin is freed with the rest of the dead.
TEST_F(RemadeWindowTest, ASkinWaitsForItsControlsNextWindow) {
    TForm& form = NewForm();
    TCheckBox& box = Place<TCheckBox>(form);
    Discover(form);
    TSkinControl* skin = FSkins.FindControlSkin(box.Handle());
    ASSERT_NE(skin, nullptr);
    box.DestroyHandle();
    EXPECT_EQ(skin->Handle(), nullptr);
    FSkins.PurgeDeadControlSkins();
    ASSERT_EQ(FSkins.Count(), 1) << "still the check box's skin";
    box.HandleNeeded();
    EXPECT_EQ(FSkins.FindControlSkin(box.Handle()), skin);
}

} // namespace
} // namespace veneer::testing
