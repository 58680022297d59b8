// The tab set: which tabs its row shows (a tab too wide for the room left is skipped, a narrower one
// after it still shown), its properties from a form description, and selecting and scrolling with real
// mouse and keyboard input.
#include "ui/controls/Form.h"
#include "ui/controls/RangeControls.h"
#include "ui/controls/TabSet.h"
#include "ui/core/FormReader.h"

#include "ControlTestSupport.h"
#include "tests/harness/RealInput.h"

namespace veneer {
namespace {

using test::PumpQueued;
using test::PumpUntil;

// Each tab starts where the last shown one ended, and the row starts at the margin 5. In the
// second case 30 gives 5 to 35, 100 would end at 135 and is left out without moving the position,
// so 20 takes 35 to 55. The limit itself still counts as fitting: 35 + 45 = 80.
TEST(TabSetLayout, TabsThatDoNotFitAreSkippedAndLaterOnesStillTried) {
    const struct {
        const char* what;
        std::vector<int> widths;
        int first, limit;
        std::vector<TTabSetTab> shown;
    } cases[] = {
        {"all fit", {30, 20}, 0, 100, {{0, 5, 35}, {1, 35, 55}}},
        {"the second too wide, the third fits", {30, 100, 20}, 0, 80, {{0, 5, 35}, {2, 35, 55}}},
        {"exactly to the limit", {30, 45}, 0, 80, {{0, 5, 35}, {1, 35, 80}}},
        {"from the first index", {30, 20, 10}, 1, 100, {{1, 5, 25}, {2, 25, 35}}},
        {"none fits", {100}, 0, 80, {}},
        {"a first index past the end", {30}, 4, 100, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LayOutTabSet(c.widths, c.first, 5, c.limit), c.shown) << c.what;
}

// Each test stores its form in FForm, and TearDown deletes it, so a test that stops at a failed
// ASSERT still gives its windows back.
class TabSetTest : public test::ControlTest {
protected:
    // Builds a form with one focusable tab set on it and returns once the form can take input. The
    // tab set is owned by the form, so callers must not delete it.
    TTabSet* Place(int width, std::initializer_list<const char*> captions) {
        FForm = ShowForm(300, 120);
        auto* tabs = new TTabSet(FForm);
        tabs->SetBounds(10, 10, width, 21);
        TStringList lines;
        for (const char* caption : captions)
            lines.Add(caption);
        tabs->SetTabs(&lines);
        tabs->SetParent(FForm);
        tabs->SetTabStop(true);
        tabs->HandleNeeded();
        SetForegroundWindow(FForm->Handle());
        // Real keystrokes go to the foreground window, and the switch may take a while, so
        // messages are pumped until it has happened.
        EXPECT_TRUE(PumpUntil([&] { return GetForegroundWindow() == FForm->Handle(); }));
        return tabs;
    }
    // The form goes before the base fixture is torn down. Deleting null is harmless when a test
    // never made one.
    void TearDown() override {
        delete FForm;
        test::ControlTest::TearDown();
    }
    TForm* FForm = nullptr;
};

const testing::RealInput Person;

TEST_F(TabSetTest, ItsPropertiesComeFromAFormDescription) {
    FForm = ShowForm();
    ReadFormText("object Form1: TForm\n"
                 "  object TabSet1: TTabSet\n"
                 "    Left = 8\n"
                 "    Top = 8\n"
                 "    Width = 250\n"
                 "    Height = 21\n"
                 "    Tabs = ('One' 'Two' 'Three')\n"
                 "    TabIndex = 2\n"
                 "    StartMargin = 12\n"
                 "    EndMargin = 3\n"
                 "  end\n"
                 "end\n",
                 *FForm);
    // The cast gives null both for a missing component and for one of another class, so the next
    // check covers both.
    auto* tabs = dynamic_cast<TTabSet*>(FForm->FindComponent("TabSet1"));
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(tabs->Tabs()->Count(), 3);
    EXPECT_EQ(tabs->TabIndex(), 2);
    EXPECT_EQ(tabs->EndMargin(), 3);
    const std::vector<TTabSetTab> shown = tabs->VisibleTabs();
    ASSERT_EQ(shown.size(), 3u);
    // StartMargin is where the first tab begins.
    EXPECT_EQ(shown[0].Left, 12);
    EXPECT_EQ(tabs->Scroller(), tabs->Components(0)) << "the scroller is the first owned component";
    EXPECT_FALSE(tabs->Scroller()->Visible());
}

TEST_F(TabSetTest, TheMouseAndTheArrowKeysSelectTabs) {
    TTabSet* tabs = Place(250, {"One", "Two", "Three"});
    int changes = 0;
    tabs->OnChange = [&](TObject*) { ++changes; };
    const TTabSetTab third = tabs->VisibleTabs()[2];
    // The middle is computed from the laid out tab, so the click does not depend on how wide the
    // font makes the captions.
    Person.ClickAt(tabs->Handle(), POINT{(third.Left + third.Right) / 2, 10});
    EXPECT_EQ(tabs->TabIndex(), 2);
    EXPECT_EQ(GetFocus(), tabs->Handle());
    Person.Key(VK_LEFT);
    Person.Key(VK_LEFT);
    Person.Key(VK_LEFT); // stays on the first
    EXPECT_EQ(tabs->TabIndex(), 0);
    Person.Key(VK_RIGHT);
    EXPECT_EQ(tabs->TabIndex(), 1);
    // The click, two of the three left presses and the right press each changed the index: 1 + 2 +
    // 1 = 4. The press at the first tab must not be counted.
    EXPECT_EQ(changes, 4);
    // A click beside the tabs selects nothing new.
    Person.ClickAt(tabs->Handle(), POINT{245, 10});
    EXPECT_EQ(tabs->TabIndex(), 1);
}

TEST_F(TabSetTest, ARowWithMoreTabsThanFitScrollsAndFollowsTheSelection) {
    TTabSet* tabs = Place(140, {"First", "Second", "Third", "Fourth", "Fifth", "Sixth"});
    TUpDown* scroller = tabs->Scroller();
    ASSERT_TRUE(scroller->Visible());
    EXPECT_EQ(tabs->VisibleTabs().front().Index, 0);
    // The scroller covers the end of the row, so its left edge is the limit that the tabs have to
    // keep.
    for (const TTabSetTab& tab : tabs->VisibleTabs())
        EXPECT_LE(tab.Right, scroller->Left()) << "no tab under the scroller";
    // The scroller's right arrow brings the next tab to the start.
    Person.ClickAt(scroller->Handle(), POINT{scroller->Width() - 3, scroller->Height() / 2});
    EXPECT_EQ(tabs->FirstIndex(), 1);
    EXPECT_EQ(tabs->VisibleTabs().front().Index, 1);
    // Selecting the last tab by keyboard scrolls it into the row.
    tabs->SetTabIndex(1);
    // Only the scroller has been clicked here, so the tab set needs the focus set explicitly
    // before keys reach it.
    tabs->SetFocus();
    for (int i = 0; i < 4; ++i)
        Person.Key(VK_RIGHT);
    // Four presses from index 1 end at 5, the last of six tabs.
    EXPECT_EQ(tabs->TabIndex(), 5);
    const std::vector<TTabSetTab> shown = tabs->VisibleTabs();
    EXPECT_TRUE(std::any_of(shown.begin(), shown.end(), [](const TTabSetTab& t) { return t.Index == 5; }));
}

} // namespace
} // namespace veneer
