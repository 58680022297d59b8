// The class mapping over real controls on a real form: the class chain, the Skin3rd kinds, the tags that
// keep a control out, the application's own choice, and the rules for raw child windows.
#include "skin/controls/SkinButtons.h"
#include "skin/controls/SkinCheckMarks.h"
#include "skin/controls/SkinControl.h"
#include "skin/discovery/ControlClassChain.h"
#include "skin/discovery/ControlKind.h"
#include "ui/controls/BitBtn.h"
#include "ui/controls/Buttons.h"
#include "ui/controls/CustomControl.h"
#include "ui/controls/Edits.h"
#include "ui/controls/Grids.h"
#include "ui/controls/ListBoxes.h"
#include "ui/controls/ListViews.h"
#include "ui/controls/ScrollBoxes.h"
#include "ui/controls/GroupBoxes.h"
#include "ui/controls/Panels.h"
#include "ui/controls/RangeControls.h"
#include "ui/controls/SpeedButton.h"
#include "ui/controls/StatusBars.h"
#include "ui/core/ClassBuilder.h"
#include "ui/menus/Menus.h"
#include "ui/menus/ToolBars.h"

#include "tests/skin/discovery/DiscoveryFixture.h"

#include <commctrl.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace veneer::testing {

// Small classes under names the chain knows only by name, or that no library class has.
class TTabSet : public TButton {
    // Derives from TButton, so when the row for the name does not apply the chain can go on to a
    // class that has a skin. The case below expects the button skin for that reason.
    VENEER_CLASS(TTabSet, TButton)
public:
    using TButton::TButton;
};
VENEER_PUBLISH(TTabSet) {}

// Also a TButton underneath, yet its case expects the box skin. That result can only come from the
// row for the name ending the chain before the base class is looked at.
class TDBNavigator : public TButton {
    VENEER_CLASS(TDBNavigator, TButton)
public:
    using TButton::TButton;
};
VENEER_PUBLISH(TDBNavigator) {}

// Derives from TCustomControl and not from TPanel, so its name is the one thing that sets it apart
// from the plain custom control, which the container test expects not to be walked.
class TMVCPanel : public TCustomControl {
    VENEER_CLASS(TMVCPanel, TCustomControl)
public:
    using TCustomControl::TCustomControl;
};
VENEER_PUBLISH(TMVCPanel) {}

// A button of another library: not a TButton.
class TOtherButton : public TPanel {
    // With TPanel as its base the chain gives this class the box skin. A button or check-box skin
    // on it therefore shows that a Skin3rd line was used.
    VENEER_CLASS(TOtherButton, TPanel)
public:
    using TPanel::TPanel;
};
VENEER_PUBLISH(TOtherButton) {}

namespace {

// What a control of a row should show: the kind's skin, nothing for None.
String Expected(TControlSkinKind kind) {
    // The name has to be empty for None, because SkinFor answers an empty string for a control
    // without a skin and the two are compared directly.
    return ControlSkinClassName(kind);
}

class ClassMappingTest : public DiscoveryTest {
public:
    // Public because the case tables call it through a ClassMappingTest reference. A protected
    // member could not be reached that way, not even from the class that TEST_F derives from this
    // one.
    template <class T> T& PlaceOn(TForm& form) { return Place<T>(form); }

protected:
    // The class name of the skin of `control` (windowed or graphic); empty when it has none.
    String SkinFor(TControl& control) const {
        // A graphic control has no window to look up, so its skin is found by the control it
        // points to. Both sides are compared as TControl pointers, so the address is that of the
        // same base.
        for (const TSkinControl* skin : FSkins.Skins())
            if (static_cast<const TControl*>(skin->GraphicControl()) == &control) return skin->ClassName();
        // HandleAllocated is asked before Handle, so that looking for a skin does not itself make
        // the window. A control without a window, or one that is neither graphic nor windowed,
        // reads as unskinned.
        auto* windowed = dynamic_cast<TWinControl*>(&control);
        return windowed && windowed->HandleAllocated() ? SkinOf(windowed->Handle()) : String();
    }

    // Cases without lines call this too, with an empty list. They rely on it to clear the lines of
    // the case before, which would otherwise still decide for the same class name.
    void UseSkin3rd(const std::vector<String>& lines) {
        TStringList list;
        for (const String& line : lines)
            list.Add(line);
        FData.SetSkin3rd(list);
    }
};

// One row of the mapping table. The last three fields have defaults that change nothing: Tag 0, no
// gate taken away and no Skin3rd line, so a row spells out just what differs from a plain control.
struct MappingCase {
    const char* What;
    // A function and not a finished control, because the control has to be made on the form of its
    // own case, which does not exist yet when the table is built.
    std::function<TControl&(ClassMappingTest&, TForm&)> Make;
    // Compared by skin class name and not by kind, so two kinds with the same skin class would not
    // be told apart here.
    TControlSkinKind Expected;
    int Tag = 0;
    TSkinControlTypes Without{};
    std::vector<String> Skin3rd{};
};

} // namespace

// Each case sets the gates and the Skin3rd lines, makes one control on a new form, runs the
// discovery and compares the skin class name. Gates, lines and Tag must be in place before
// Discover, since the mapping is decided during that walk.
TEST_F(ClassMappingTest, EachControlGetsTheSkinOfTheFirstRowOrKindThatApplies) {
    using K = TControlSkinKind;
    // The type travels as the type of an empty type_identity value, and decltype gets it back
    // inside the lambda. The inner lambda captures nothing, so one result can be stored in several
    // rows.
    const auto make = [](auto tag) {
        using T = typename decltype(tag)::type;
        return [](ClassMappingTest& test, TForm& form) -> TControl& { return test.PlaceOn<T>(form); };
    };
    // Shared by many rows, but no control is shared: each call places a new one on the form it is
    // given.
    const auto button = make(std::type_identity<TButton>{});
    const auto other = make(std::type_identity<TOtherButton>{});
    // Rows for one control usually come in pairs, with its gate on and off. Where the gate is off,
    // the expected kind tells whether the chain stops, as for the glyph button, or goes on, as for
    // the memo that becomes an edit.
    const MappingCase cases[] = {
        {"a push button", button, K::Button},
        {"a push button without xcButton", button, K::None, 0, {xcButton}},
        {"a glyph button", make(std::type_identity<TBitBtn>{}), K::BitButton},
        {"a glyph button without xcBitBtn: unskinned although xcButton is on",
         make(std::type_identity<TBitBtn>{}),
         K::None,
         0,
         {xcBitBtn}},
        {"a speed button", make(std::type_identity<TSpeedButton>{}), K::SpeedButton},
        {"a speed button without xcSpeedButton",
         make(std::type_identity<TSpeedButton>{}),
         K::None,
         0,
         {xcSpeedButton}},
        {"a check box", make(std::type_identity<TCheckBox>{}), K::CheckBox},
        {"a check box without xcCheckBox", make(std::type_identity<TCheckBox>{}), K::None, 0, {xcCheckBox}},
        {"a radio button", make(std::type_identity<TRadioButton>{}), K::RadioButton},
        {"a radio button without xcRadioButton",
         make(std::type_identity<TRadioButton>{}),
         K::None,
         0,
         {xcRadioButton}},
        // DisableTag 99: the remainder of Tag by 100 keeps the sign of Tag.
        {"Tag 99", button, K::None, 99},
        {"Tag 199", button, K::None, 199},
        {"Tag 1099", button, K::None, 1099},
        {"Tag -1 (remainder -1)", button, K::Button, -1},
        {"Tag -99 (remainder -99)", button, K::Button, -99},
        {"Tag 100", button, K::Button, 100},
        // Skin3rd comes before the chain, and a line that names the class decides whatever its kind.
        {"another library's button mapped to button", other, K::Button, 0, {}, {"TOtherButton=button"}},
        {"class and kind in other letter cases", other, K::Button, 0, {}, {"tOTHERbutton=BUTTON"}},
        {"the kind 'Checkbox' is 'checkbox'", other, K::CheckBox, 0, {}, {"TOtherButton=Checkbox"}},
        {"a kind with a trailing space", other, K::None, 0, {}, {"TOtherButton=button "}},
        {"an unknown kind", other, K::None, 0, {}, {"TOtherButton=knob"}},
        {"a kind whose gate is off", other, K::None, 0, {xcButton}, {"TOtherButton=button"}},
        {"nil keeps a button unskinned", button, K::None, 0, {}, {"TButton=nil"}},
        {"the first line for the class wins", button, K::None, 0, {}, {"TButton=nil", "TButton=button"}},
        {"a longer class name is another class", button, K::Button, 0, {}, {"TButtonX=nil"}},
        {"a button mapped to bitbtn (gated by xcButton)",
         button,
         K::BitButton,
         0,
         {xcBitBtn},
         {"TButton=bitbtn"}},
        {"another library's control without a line: the chain (a panel)", other, K::Box},
        // Rows matched by name only.
        {"a class named TTabSet without Tabs in the skin goes on down the chain",
         make(std::type_identity<TTabSet>{}), K::Button},
        {"a class named TDBNavigator ends the chain with the box skin",
         make(std::type_identity<TDBNavigator>{}), K::Box},
        // The scrolling controls.
        {"a memo", make(std::type_identity<TMemo>{}), K::Scrollbar},
        {"a memo without xcScrollbar goes on to the edit row",
         make(std::type_identity<TMemo>{}),
         K::Edit,
         0,
         {xcScrollbar}},
        {"a list box", make(std::type_identity<TListBox>{}), K::Scrollbar},
        {"a list view", make(std::type_identity<TListView>{}), K::ListView},
        {"a string grid", make(std::type_identity<TStringGrid>{}), K::Scrollbar},
        {"a draw grid", make(std::type_identity<TDrawGrid>{}), K::Scrollbar},
        {"a scroll bar", make(std::type_identity<TScrollBar>{}), K::ScControl},
    };
    for (const MappingCase& c : cases) {
        SCOPED_TRACE(c.What);
        // Built anew from the full set for each case, so a gate that one row takes away is back
        // for the next. A row that takes away xcButton leaves the other gates on.
        FData.SetSkinControls(AllSkinControls() - c.Without);
        UseSkin3rd(c.Skin3rd);
        TForm& form = NewForm();
        TControl& control = c.Make(*this, form);
        // Set before Discover reads it. 199 and 1099 leave 99 when divided by 100 and keep the
        // control out, while 100 leaves 0 and -99 leaves -99, so those two are skinned.
        control.SetTag(c.Tag);
        Discover(form);
        EXPECT_EQ(SkinFor(control), Expected(c.Expected));
        // The cases share FSkins, so the skins of this one go before the next starts. It has to
        // come after the check above, which looks the skin up there.
        FSkins.FreeControlSkins();
    }
}

TEST_F(ClassMappingTest, AGridsFixedCellsTakeTheSkinsFace) {
    TForm& form = NewForm();
    auto& grid = PlaceOn<TStringGrid>(form);
    // Stands for a colour the program chose. The last check looks for this very value again, so
    // giving back some default face colour would not pass.
    grid.SetFixedColor(clRed);
    Discover(form);
    EXPECT_EQ(grid.FixedColor(), FData.ButtonFaceColor);
    EXPECT_EQ(SkinFor(grid), "TSkinScrollbar");
    // Freed in the middle of the test and not left to the end, because the change it makes to the
    // grid is what the next line checks.
    FSkins.FreeControlSkins();
    EXPECT_EQ(grid.FixedColor(), clRed) << "given back with its skin";
}

// The steps that change a control's own properties are undone when its skin goes: a tool bar made flat
// and transparent (which makes its window again), a status bar without its size grip.
TEST_F(ClassMappingTest, PropertiesTheMappingChangedComeBackWithTheSkin) {
    TForm& form = NewForm();
    auto& toolBar = PlaceOn<TToolBar>(form);
    auto& statusBar = PlaceOn<TStatusBar>(form);
    // The checks after Discover show a change only if the tool bar starts out not flat and the
    // status bar starts with its grip, so the test stops here when that does not hold.
    ASSERT_FALSE(toolBar.Flat());
    ASSERT_TRUE(statusBar.SizeGrip());
    Discover(form);
    EXPECT_TRUE(toolBar.Flat());
    EXPECT_TRUE(toolBar.Transparent());
    EXPECT_FALSE(statusBar.SizeGrip());
    FSkins.FreeControlSkins();
    EXPECT_FALSE(toolBar.Flat());
    EXPECT_FALSE(toolBar.Transparent());
    EXPECT_TRUE(statusBar.SizeGrip());
    EXPECT_TRUE(toolBar.Visible()) << "its window made again shows";
    // Visible above is the control's property and this is the style of the real window, and the
    // two could differ after the window is made again. The handle is asked for here because an
    // earlier one may belong to the window that is gone.
    EXPECT_TRUE(GetWindowLongW(toolBar.Handle(), GWL_STYLE) & WS_VISIBLE);
}

// Whether a container was walked is read from a check box that it owns, not from the container's
// own skin.
TEST_F(ClassMappingTest, ContainersWalkTheComponentsTheyOwn) {
    struct Case {
        const char* What;
        std::function<TWinControl&(ClassMappingTest&, TForm&)> MakeContainer;
        TSkinControlTypes Without;
        bool InnerSkinned;
    };
    // The group box and the TMVCPanel rows both run without xcPanel and expect opposite results,
    // which shows that the gate belongs to the container's row and not to the walk as a whole.
    const Case cases[] = {
        {"a group box",
         [](ClassMappingTest& t, TForm& f) -> TWinControl& { return t.PlaceOn<TGroupBox>(f); },
         {},
         true},
        {"a group box without xcPanel is not walked",
         [](ClassMappingTest& t, TForm& f) -> TWinControl& { return t.PlaceOn<TGroupBox>(f); },
         {xcPanel},
         false},
        {"a class named TMVCPanel (no gate)",
         [](ClassMappingTest& t, TForm& f) -> TWinControl& { return t.PlaceOn<TMVCPanel>(f); },
         {xcPanel},
         true},
        {"a plain custom control is not walked",
         [](ClassMappingTest& t, TForm& f) -> TWinControl& { return t.PlaceOn<TCustomControl>(f); },
         {},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        FData.SetSkinControls(AllSkinControls() - c.Without);
        TForm& form = NewForm();
        TWinControl& container = c.MakeContainer(*this, form);
        auto* inner = new TCheckBox(&container); // owned by the container, not by the form
        // Owner and parent do different work: the walk reaches the check box through its owner,
        // while the parent gives it a place for its window, which SkinFor needs to find the skin.
        inner->SetParent(&container);
        Discover(form);
        // xcCheckBox stays on in each of these cases, so an empty name here means that the
        // container was not walked, not that the check box was refused.
        EXPECT_EQ(SkinFor(*inner), c.InnerSkinned ? "TSkinCheckBox" : "");
        FSkins.FreeControlSkins();
    }
}

TEST_F(ClassMappingTest, RadioGroupsSkinTheirButtonsByTheChainOrByTheirSkin3rdKind) {
    struct Case {
        const char* What;
        TSkinControlTypes Without;
        std::vector<String> Skin3rd;
        const char* ButtonSkin;
    };
    // The two kinds have different gates: xcGroupBox for radiogroup and xcPanel for checkgroup.
    // With its gate off a named kind does not fall back to the chain, which by the first row would
    // have skinned the buttons.
    const Case cases[] = {
        {"the chain", {}, {}, "TSkinRadioButton"},
        {"the chain without xcRadioButton", {xcRadioButton}, {}, ""},
        {"kind radiogroup", {}, {"TRadioGroup=radiogroup"}, "TSkinRadioButton"},
        {"kind radiogroup without xcGroupBox skins nothing, not even the buttons",
         {xcGroupBox},
         {"TRadioGroup=radiogroup"},
         ""},
        {"kind radiogroup without xcRadioButton", {xcRadioButton}, {"TRadioGroup=radiogroup"}, ""},
        {"kind checkgroup gives check boxes", {}, {"TRadioGroup=checkgroup"}, "TSkinCheckBox"},
        {"kind checkgroup without xcPanel", {xcPanel}, {"TRadioGroup=checkgroup"}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        FData.SetSkinControls(AllSkinControls() - c.Without);
        UseSkin3rd(c.Skin3rd);
        TForm& form = NewForm();
        auto& group = PlaceOn<TRadioGroup>(form);
        group.SetBounds(10, 10, 200, 120);
        TStringList items;
        items.Add("One");
        items.Add("Two");
        // The items give the group its buttons, so they are set before Discover; the walk has to
        // find the buttons already there.
        group.SetItems(&items);
        Discover(form);
        // Without this the loop below would pass with no button to look at.
        ASSERT_EQ(group.ButtonCount(), 2);
        for (int i = 0; i < group.ButtonCount(); ++i)
            EXPECT_EQ(SkinFor(*group.Buttons(i)), c.ButtonSkin) << "button " << i;
        FSkins.FreeControlSkins();
    }
}

// Three buttons of one class get three different answers from the handler: a skin of another type,
// no answer, and a component that is not a skin. Differences between their skins therefore come
// from the answer and not from the class.
TEST_F(ClassMappingTest, TheApplicationChoosesFirstAndIsAskedForEveryComponent) {
    TForm& form = NewForm();
    TButton& chosen = PlaceOn<TButton>(form);
    TButton& declined = PlaceOn<TButton>(form);
    TButton& odd = PlaceOn<TButton>(form);
    auto& panel = PlaceOn<TPanel>(form);
    auto* inPanel = new TCheckBox(&panel); // owned by the panel: reached only when the panel is walked
    inPanel->SetParent(&panel);
    auto* menu = new TPopupMenu(&form);
    TComponent notASkin(nullptr);
    std::vector<String> asked;
    // Takes the place of an application's handler. Leaving skinned alone means no choice, and the
    // mapping then decides; each call is also recorded by class name, to be counted after the
    // walk.
    FData.OnSkinControl = [&](TComponent* sender, TSkinData* skinData, TComponent* container,
                              TComponent* control, const String& controlClass, TComponent*& skinned) {
        EXPECT_EQ(sender, &FFormSkin);
        EXPECT_EQ(skinData, &FData);
        EXPECT_EQ(container, control->Owner()); // the walk follows ownership
        asked.push_back(controlClass);
        if (control == &chosen) skinned = new TSkinCheckBox(&chosen); // any skin the application likes
        if (control == &odd) skinned = &notASkin;                     // not a skin: the engine maps it
        if (control == &panel) skinned = new TSkinButton(&panel);     // a panel chosen so is still walked
        (void)declined;
    };
    Discover(form);
    EXPECT_EQ(SkinFor(chosen), "TSkinCheckBox");
    // The handler only makes the skin object. The attached state shows that the walk went on to
    // join it to the control.
    EXPECT_EQ(FSkins.FindControlSkin(chosen.Handle())->SkinState(), TControlSkinState::Attached);
    EXPECT_EQ(SkinFor(declined), "TSkinButton");
    EXPECT_EQ(SkinFor(odd), "TSkinButton");
    EXPECT_EQ(SkinFor(panel), "TSkinButton");
    EXPECT_EQ(SkinFor(*inPanel), "TSkinCheckBox");
    // The class name reaches the handler in capitals, so the searches here use capitals as well.
    EXPECT_NE(std::find(asked.begin(), asked.end(), "TPOPUPMENU"), asked.end())
        << "non-visual components too";
    // One call each for chosen, declined and odd. The refused answer for odd does not lead to a
    // second question, and the check boxes and the panel are asked about under other names.
    EXPECT_EQ(std::count(asked.begin(), asked.end(), "TBUTTON"), 3);
    (void)menu;

    // A second walk skins nothing twice and asks nothing of skinned controls.
    const int skins = FSkins.Count();
    // Emptied so that the count of 0 below speaks for the second walk alone; the three entries of
    // the first would otherwise still be in it.
    asked.clear();
    Discover(form);
    EXPECT_EQ(FSkins.Count(), skins);
    EXPECT_EQ(std::count(asked.begin(), asked.end(), "TBUTTON"), 0);
}

TEST_F(ClassMappingTest, OnAPrintPreviewFormAControlWithoutAWindowCountsAsSkinned) {
    // So that the walk does not force its window into existence; elsewhere it is not skinned yet.
    for (const char* name : {"ReportPreviewForm", "ReportForm"}) {
        SCOPED_TRACE(name);
        TForm& form = NewForm();
        form.SetName(name);
        PlaceOn<TButton>(form);
        Discover(form);
        ASSERT_EQ(FSkins.Count(), 1);
        // Made after Discover, so the walk has not met it, and the question below is the first
        // thing that could make its window.
        auto* windowless = new TButton(&form); // no parent: no window yet
        const TControlDiscovery discovery(&FFormSkin, &form, &FData, FSkins, FHandlers, &FCanvas);
        EXPECT_EQ(discovery.IsControlSkinned(windowless), std::string(name) == "ReportPreviewForm");
        // Checked for both names: the question must not make the window, whatever its answer.
        EXPECT_FALSE(windowless->HandleAllocated());
        FSkins.FreeControlSkins();
    }
}

TEST_F(ClassMappingTest, ScrollingControlsByStyleClassOrTag) {
    using Make = std::function<TWinControl&(ClassMappingTest&, TForm&)>;
    // Like the maker in the mapping test, but it returns a TWinControl, because the cases go on to
    // change the style of the control's window.
    const auto make = [](auto tag) -> Make {
        using T = typename decltype(tag)::type;
        return [](ClassMappingTest& test, TForm& form) -> TWinControl& { return test.PlaceOn<T>(form); };
    };
    struct Case {
        const char* What;
        Make MakeControl;
        int Tag;
        LONG_PTR AddedStyle;
        bool Scrolling;
    };
    const Case cases[] = {
        {"a list box", make(std::type_identity<TListBox>{}), 0, 0, true},
        {"a memo", make(std::type_identity<TMemo>{}), 0, 0, true},
        {"a tree view", make(std::type_identity<TTreeView>{}), 0, 0, true},
        {"a scroll box", make(std::type_identity<TScrollBox>{}), 0, 0, true},
        {"a panel", make(std::type_identity<TPanel>{}), 0, 0, false},
        {"a panel with Tag 55", make(std::type_identity<TPanel>{}), 55, 0, true},
        {"a panel with a vertical scroll bar", make(std::type_identity<TPanel>{}), 0, WS_VSCROLL, true},
        {"a panel with a horizontal scroll bar", make(std::type_identity<TPanel>{}), 0, WS_HSCROLL, true},
    };
    TForm& form = NewForm();
    for (const Case& c : cases) {
        TWinControl& control = c.MakeControl(*this, form);
        control.SetTag(c.Tag);
        const HWND window = control.Handle();
        // The added bits are joined to the style the window already has, so a row with 0 leaves it
        // as it was. The scroll-bar rows thus differ from the plain panel in one bit.
        SetWindowLongPtrW(window, GWL_STYLE, GetWindowLongPtrW(window, GWL_STYLE) | c.AddedStyle);
        EXPECT_EQ(IsScrollingControl(control), c.Scrolling) << c.What;
    }
    TComponent notAControl(nullptr);
    // The same Tag made a panel count as scrolling in the table above, so a false answer here
    // comes from the component having no window.
    notAControl.SetTag(55);
    EXPECT_FALSE(IsScrollingControl(notAControl)) << "only windowed controls scroll";
}

// Every button type (BS_TYPEMASK) and the style bits that change what a raw button shows, on real
// windows: the skin each gets, and a button left to the system keeps its window procedure.
TEST_F(ClassMappingTest, RawButtonsGetTheSkinOfTheirType) {
    struct Case {
        const char* What;
        LONG Style;
        const char* Skin;
    };
    // The button types are numbers in the low four bits and not separate flags. BS_SPLITBUTTON is
    // 0xC and contains the bit of BS_RADIOBUTTON, 0x4, so a type has to be masked and compared
    // whole; testing single bits would mix the two up.
    const Case cases[] = {
        {"push button", BS_PUSHBUTTON, "TSkinButton"},
        {"default push button", BS_DEFPUSHBUTTON, "TSkinButton"},
        {"check box", BS_CHECKBOX, "TSkinCheckBox"},
        {"automatic check box", BS_AUTOCHECKBOX, "TSkinCheckBox"},
        {"radio button", BS_RADIOBUTTON, "TSkinRadioButton"},
        {"three-state check box", BS_3STATE, "TSkinCheckBox"},
        {"automatic three-state check box", BS_AUTO3STATE, "TSkinCheckBox"},
        {"group box", BS_GROUPBOX, ""},
        {"user button: the program paints it", BS_USERBUTTON, ""},
        {"automatic radio button", BS_AUTORADIOBUTTON, "TSkinRadioButton"},
        {"push box", BS_PUSHBOX, "TSkinButton"},
        {"owner-drawn button: the program paints it", BS_OWNERDRAW, ""},
        {"split button (was given a radio mark)", BS_SPLITBUTTON, ""},
        {"default split button", BS_DEFSPLITBUTTON, ""},
        {"command link (was given a check mark)", BS_COMMANDLINK, ""},
        {"default command link", BS_DEFCOMMANDLINK, ""},
        {"push-like check box (was given a check mark)", BS_AUTOCHECKBOX | BS_PUSHLIKE, ""},
        {"push-like radio button", BS_AUTORADIOBUTTON | BS_PUSHLIKE, ""},
        {"push button showing an icon (lost it)", BS_PUSHBUTTON | BS_ICON, ""},
        {"default push button showing a bitmap", BS_DEFPUSHBUTTON | BS_BITMAP, ""},
        {"check box showing an icon: the control draws it, the skin the mark", BS_AUTOCHECKBOX | BS_ICON,
         "TSkinCheckBox"},
        {"radio button showing a bitmap", BS_RADIOBUTTON | BS_BITMAP, "TSkinRadioButton"},
        {"other style bits do not count", BS_AUTOCHECKBOX | WS_TABSTOP | BS_MULTILINE, "TSkinCheckBox"},
    };
    TForm& form = NewForm();
    TControlDiscovery discovery(&FFormSkin, &form, &FData, FSkins, FHandlers, &FCanvas);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        const HWND button = CreateWindowExW(0, L"BUTTON", L"Button", WS_CHILD | WS_VISIBLE | c.Style, 10, 10,
                                            120, 40, form.Handle(), nullptr, nullptr, nullptr);
        ASSERT_NE(button, nullptr);
        // The system makes a user button a push button when it creates it: the style is set as the row
        // says, as a program may set it later.
        SetWindowLongPtrW(button, GWL_STYLE, WS_CHILD | WS_VISIBLE | c.Style);
        // Read before the window is offered for skinning, as the value that a button left to the
        // system must still have afterwards.
        const LONG_PTR procedure = GetWindowLongPtrW(button, GWLP_WNDPROC);
        discovery.SkinChildWindow(button);
        EXPECT_EQ(SkinOf(button), c.Skin);
        // True for an empty name, so the window procedure is compared just in the rows that expect
        // no skin.
        if (!*c.Skin) {
            EXPECT_EQ(GetWindowLongPtrW(button, GWLP_WNDPROC), procedure) << "left to the system";
        }
        // The skin is taken off while the button still exists; the window is destroyed after it.
        FSkins.FreeControlSkins();
        DestroyWindow(button);
    }
}

TEST(ControlKinds, EachDescriptorMakesTheSkinItNames) {
    for (const TControlKind* kind : ControlKinds()) {
        SCOPED_TRACE(static_cast<int>(kind->Kind));
        // A kind without a maker has no skin, and its name must then be empty. The mapping test
        // counts on this when it compares None with an unskinned control.
        if (!kind->Create) {
            EXPECT_STREQ(kind->SkinClassName, "");
            continue;
        }
        // Made with a null argument, so each maker has to work without a control behind it. The
        // unique_ptr deletes the skin at the end of each pass.
        const std::unique_ptr<TSkinControl> skin(kind->Create(nullptr));
        EXPECT_EQ(skin->ClassName(), kind->SkinClassName);
    }
}

// No window is made here: the kind follows from the class name and the style passed in, so a style
// can be tried without the system changing it first.
TEST(RawWindowSkinKind, ByClassAndStyle) {
    using K = TControlSkinKind;
    struct Case {
        const char* What;
        const wchar_t* WindowClass;
        LONG_PTR Style;
        K Kind;
    };
    // The combo box types are numbers as well: simple is 1, drop-down 2 and drop-down list 3. The
    // list shares a bit with the simple type, so the whole value has to be compared for the first
    // three rows to hold.
    const Case cases[] = {
        {"drop-down combo box", L"ComboBox", CBS_DROPDOWN, K::ComBox},
        {"drop-down list", L"ComboBox", CBS_DROPDOWNLIST, K::ComBox},
        {"simple combo box", L"ComboBox", CBS_SIMPLE, K::None},
        {"extended combo box", L"ComboBoxEx32", 0, K::ComBox},
        {"scroll bar", L"ScrollBar", SBS_SIZEGRIP, K::Sizer},
        {"tab control", L"SysTabControl32", 0, K::Tab},
        {"owner-drawn tab control", L"SysTabControl32", TCS_OWNERDRAWFIXED, K::None},
        {"edit", L"Edit", ES_MULTILINE, K::Edit},
        {"static", L"Static", 0, K::None},
        {"class names in any letter case", L"COMBOBOX", CBS_DROPDOWN, K::ComBox},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RawWindowSkinKind(c.WindowClass, c.Style), c.Kind) << c.What;
}

} // namespace veneer::testing
