// Discovery through the form skin's real attach under the skin manager's hook: who the sender is, what a
// control made after skinning gets, system dialog boxes (a message box and a dialog made from a template
// in memory), and what two hundred switches leave behind.
#include "skin/controls/SkinControl.h"
#include "skin/discovery/ControlKind.h"
#include "skin/forms/WinSkinForm.h"
#include "skin/imaging/ScratchPicture.h"
#include "skin/manager/SkinManager.h"
#include "ui/controls/BitBtn.h"
#include "ui/controls/Buttons.h"
#include "ui/controls/ComboBoxes.h"
#include "ui/controls/Edits.h"
#include "ui/controls/Grids.h"
#include "ui/controls/GroupBoxes.h"
#include "ui/controls/ListBoxes.h"
#include "ui/controls/ListViews.h"
#include "ui/controls/ObjectInstance.h"
#include "ui/controls/Panels.h"
#include "ui/controls/RangeControls.h"
#include "ui/controls/ScrollBoxes.h"
#include "ui/controls/SpeedButton.h"
#include "ui/controls/TabControls.h"
#include "ui/controls/TabSet.h"
#include "ui/graphics/GdiHandles.h"
#include "ui/menus/Menus.h"
#include "ui/menus/ToolBars.h"

#include "tests/skin/discovery/DiscoveryFixture.h"
#include "tests/skin/forms/FormTestSkin.h"
#include "tests/harness/MessagePump.h"
#include "tests/harness/TestManager.h"

#include <cstring>
#include <map>
#include <string>
#include <utility>

namespace veneer::testing {
namespace {

// Takes the name from the same function the skins' kinds are mapped with, so a comparison checks
// which kind was chosen and not how its class is spelled.
String Expected(TControlSkinKind kind) {
    return ControlSkinClassName(kind);
}

// A dialog template in memory: the header, then each item DWORD-aligned, classes by atom.
class DialogTemplate {
public:
    // The item count in the header starts at zero and is raised by Item. The style has no
    // DS_SETFONT, so nothing but menu, class and title follows the header.
    DialogTemplate(const wchar_t* title, short width, short height) {
        DLGTEMPLATE header{};
        header.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | WS_VISIBLE;
        header.cx = width;
        header.cy = height;
        Append(&header, sizeof header);
        Word(0); // no menu
        Word(0); // the dialog class
        Text(title);
    }
    // classAtom: 0x0080 button, 0x0081 edit, 0x0082 static, 0x0083 list box, 0x0084 scroll bar, 0x0085 combo.
    void Item(WORD id, WORD classAtom, DWORD style, short x, short y, short cx, short cy,
              const wchar_t* text) {
        // An item must start on a DWORD boundary. With the title "Switched dialog" the header part
        // takes 18 + 4 + 32 = 54 bytes, so two zero bytes are added and the first item starts at
        // 56.
        Align();
        DLGITEMTEMPLATE item{};
        item.style = style | WS_CHILD | WS_VISIBLE;
        item.x = x;
        item.y = y;
        item.cx = cx;
        item.cy = cy;
        item.id = id;
        Append(&item, sizeof item);
        // This marker says that the next word is a class atom and not the start of a class name.
        Word(0xFFFF);
        Word(classAtom);
        Text(text);
        Word(0); // no creation data
        // The count is raised inside the byte buffer itself. The pointer is fetched anew on each
        // call because the appends above may have moved the storage.
        ++reinterpret_cast<DLGTEMPLATE*>(bytes_.data())->cdit;
    }
    // The pointer is good until the next Item call, which may reallocate the bytes, and no longer
    // than the template object lives.
    const DLGTEMPLATE* Get() const { return reinterpret_cast<const DLGTEMPLATE*>(bytes_.data()); }

private:
    void Append(const void* data, std::size_t size) {
        const auto* p = static_cast<const unsigned char*>(data);
        bytes_.insert(bytes_.end(), p, p + size);
    }
    void Word(WORD value) { Append(&value, sizeof value); }
    // The terminating null is written too, so an empty text still takes up one zero word, as the
    // template format needs.
    void Text(const wchar_t* text) { Append(text, (std::wcslen(text) + 1) * sizeof(wchar_t)); }
    void Align() {
        while (bytes_.size() % 4)
            bytes_.push_back(0);
    }
    std::vector<unsigned char> bytes_;
};

// TRUE for WM_INITDIALOG lets the system set the default focus; FALSE for the rest leaves the
// message to the dialog manager.
INT_PTR CALLBACK PlainDialogProc(HWND, UINT message, WPARAM, LPARAM) {
    return message == WM_INITDIALOG ? TRUE : FALSE;
}

class DiscoveryLifecycleTest : public DiscoveryTest {
protected:
    // The manager is started after the base set-up because it is handed FData, which must have its
    // skin loaded by then.
    void SetUp() override {
        DiscoveryTest::SetUp();
        FManager = &StartTestManager(FData);
    }
    void TearDown() override {
        // Dialogs and forms go while the manager still exists, so that their form skins can go
        // with them. The base class then clears a form list that is already empty.
        for (HWND window : FDialogs)
            if (IsWindow(window)) DestroyWindow(window);
        FForms.clear();
        FreeSkinManager();
        DiscoveryTest::TearDown();
    }

    TForm& ShowForm() {
        TForm& form = NewForm();
        form.Show();
        SetForegroundWindow(form.Handle());
        PumpQueued();
        return form;
    }

    // Switches on (or off) as the manager's timer would, and waits for the attach to finish.
    void SwitchNow(bool on) {
        // Request leaves the action pending; running it by hand spares the test the wait for the
        // timer.
        FManager->Request(on ? TSkinAction::Activate : TSkinAction::Deactivate, FData);
        FManager->RunPendingAction();
        // Attaching goes on through queued messages, so the tests may look at skins only after
        // this wait. With no form skins the loop has nothing to check and the wait ends at once.
        PumpUntil([&] {
            for (TWinSkinForm* skin : FManager->FormSkins())
                if (skin->State() != TFormSkinState::Ready) return false;
            return true;
        });
    }

    TWinSkinForm* SkinOfForm(HWND window) const { return FManager->FindFormSkin(window); }

    // The empty string covers two cases: the form has no skin, or its skin lists nothing for this
    // control. Tests that must tell them apart check SkinOfForm as well.
    String ControlSkinOf(HWND form, HWND control) const {
        TWinSkinForm* skin = SkinOfForm(form);
        const TSkinControl* controlSkin = skin ? skin->ControlSkins().FindControlSkin(control) : nullptr;
        return controlSkin ? controlSkin->ClassName() : String();
    }

    TSkinManage* FManager = nullptr;
    std::vector<HWND> FDialogs;
};

TEST_F(DiscoveryLifecycleTest, TheFormSkinAsksTheApplicationAndSkinsTheFormsControls) {
    TForm& form = ShowForm();
    TButton& button = Place<TButton>(form);
    TComponent* sender = nullptr;
    TComponent* container = nullptr;
    FData.OnSkinControl = [&](TComponent* from, TSkinData*, TComponent* walked, TComponent* control,
                              const String&, TComponent*&) {
        // The event is raised for other components of the form too, so the handler notes what came
        // with the button and ignores the rest. It leaves the last argument alone, and the button
        // still gets its usual skin.
        if (control != &button) return;
        sender = from;
        container = walked;
    };
    SwitchNow(true);
    TWinSkinForm* skin = SkinOfForm(form.Handle());
    ASSERT_NE(skin, nullptr);
    EXPECT_EQ(sender, skin);
    EXPECT_EQ(container, &form);
    EXPECT_EQ(ControlSkinOf(form.Handle(), button.Handle()), "TSkinButton");
}

TEST_F(DiscoveryLifecycleTest, AControlMadeAfterSkinningStaysUnskinnedUntilTheNextSwitch) {
    TForm& form = ShowForm();
    Place<TButton>(form);
    SwitchNow(true);
    TCheckBox& late = Place<TCheckBox>(form);
    // Asking for the handle makes sure the window exists before the ticks pass; otherwise there
    // might be no window for anything to react to.
    late.Handle();
    PumpWhileATimerTicks(1, SkinActionDelay); // the manager's timer and hover ticks pass: nothing reacts to new controls
    EXPECT_EQ(ControlSkinOf(form.Handle(), late.Handle()), "");
    // Switching off first removes the form skin, so the next switch attaches afresh and walks the
    // form's components again, this time with the check box among them.
    SwitchNow(false);
    SwitchNow(true);
    EXPECT_EQ(ControlSkinOf(form.Handle(), late.Handle()), "TSkinCheckBox");
}

// Notes the state of each control, runs one round to fill the session's caches, takes the counts
// of thunks and GDI handles, and then compares everything after two hundred more rounds. The state
// has to be noted before the first switch, the counts after it.
TEST_F(DiscoveryLifecycleTest, SwitchingOnAndOffTwoHundredTimesLeavesNothingBehind) {
    TForm& form = ShowForm();
    // Every control kind of the library that the mapping skins.
    std::vector<TWinControl*> windowed = {
        &Place<TButton>(form), &Place<TBitBtn>(form), &Place<TCheckBox>(form), &Place<TRadioButton>(form),
        &Place<TEdit>(form), &Place<TComboBox>(form), &Place<TPanel>(form), &Place<TGroupBox>(form),
        // Every scrollable kind: their bars are skinned.
        &Place<TMemo>(form), &Place<TListBox>(form), &Place<TListView>(form), &Place<TTreeView>(form),
        &Place<TScrollBox>(form), &Place<TStringGrid>(form), &Place<TScrollBar>(form)};
    // Tabs, progress bars and track bars, with a skin that has their pictures.
    ASSERT_TRUE(LoadTestSkin(FData, {.WithTabsAndRanges = true}));
    // Kept as a list of their own because each of these is checked for a skin after the first
    // round; with a skin lacking their pictures they would stay plain and the rounds would prove
    // nothing about them.
    const std::vector<TWinControl*> tabsAndRanges = {&Place<TProgressBar>(form), &Place<TTrackBar>(form),
                                                     &Place<TTabControl>(form), &Place<TPageControl>(form),
                                                     &Place<TTabSet>(form)};
    windowed.insert(windowed.end(), tabsAndRanges.begin(), tabsAndRanges.end());
    // The group's radio buttons come into being with its items, so they can be added to the
    // checked windows only after SetItems.
    auto& group = Place<TRadioGroup>(form);
    TStringList items;
    items.Add("One");
    items.Add("Two");
    group.SetItems(&items);
    // Not among the windowed controls, so it has no window procedure to compare; its owned
    // components are checked separately at the end.
    auto& speed = Place<TSpeedButton>(form);
    auto* popup = new TPopupMenu(&form);
    auto* popupItem = new TMenuItem(&form);
    popupItem->SetCaption("Item");
    popup->Items()->Add(popupItem);
    for (int i = 0; i < group.ButtonCount(); ++i)
        windowed.push_back(group.Buttons(i));

    // A dialog box beside it: its raw child windows are skinned through window-procedure thunks.
    DialogTemplate dialog(L"Switched dialog", 160, 80);
    dialog.Item(1, 0x0080, BS_PUSHBUTTON, 4, 4, 60, 14, L"Push");
    dialog.Item(2, 0x0080, BS_AUTOCHECKBOX, 4, 24, 60, 12, L"Check");
    dialog.Item(3, 0x0080, BS_AUTORADIOBUTTON, 4, 40, 60, 12, L"Radio");
    // A modeless dialog returns at once, so the test can go on switching while it stays open.
    // TearDown destroys it through FDialogs.
    const HWND box =
        CreateDialogIndirectParamW(GetModuleHandleW(nullptr), dialog.Get(), nullptr, PlainDialogProc, 0);
    ASSERT_NE(box, nullptr);
    FDialogs.push_back(box);
    const auto ready = [&](HWND window) {
        return SkinOfForm(window) && SkinOfForm(window)->State() == TFormSkinState::Ready;
    };
    // The switch may or may not have reached the dialog already, so SkinWindow is called just when
    // it has no form skin. That attach begins after the wait in SwitchNow has ended, hence the
    // second wait for both windows.
    const auto switchOn = [&] {
        SwitchNow(true);
        if (!SkinOfForm(box)) FManager->SkinWindow(box);
        PumpUntil([&] { return ready(box) && ready(form.Handle()); });
    };

    std::map<TWinControl*, LONG_PTR> procedures;
    std::map<TWinControl*, int> owned; // a tab set owns its scroller
    // Colours the skins replace for a while (panels, group boxes, the form) and those that follow them.
    std::map<TWinControl*, std::pair<TColor, bool>> colours;
    // Asking for the handle also creates windows that do not exist yet, so the procedures noted
    // here are those from before any skinning.
    for (TWinControl* control : windowed) {
        procedures[control] = GetWindowLongPtrW(control->Handle(), GWLP_WNDPROC);
        owned[control] = control->ComponentCount();
        // The ParentColor flag is kept with the colour: a control given its old colour back but no
        // longer following its parent would look right and still be changed.
        colours[control] = {control->Color(), control->ParentColor()};
    }
    const LONG_PTR formProcedure = GetWindowLongPtrW(form.Handle(), GWLP_WNDPROC);

    // One round first: caches that live for the session (fonts, scratch pictures) are made then.
    std::vector<LONG_PTR> boxProcedures;
    // The children are walked in z-order here and again at the end, so the two lists can be
    // compared position by position.
    for (HWND child = GetTopWindow(box); child; child = GetWindow(child, GW_HWNDNEXT))
        boxProcedures.push_back(GetWindowLongPtrW(child, GWLP_WNDPROC));
    switchOn();
    ASSERT_NE(SkinOfForm(form.Handle()), nullptr);
    ASSERT_GT(SkinOfForm(form.Handle())->ControlSkins().Count(), 5);
    for (TWinControl* control : tabsAndRanges)
        EXPECT_NE(ControlSkinOf(form.Handle(), control->Handle()), "") << control->ClassName();
    ASSERT_NE(SkinOfForm(box), nullptr);
    // One skin for each of the three items in the template.
    ASSERT_EQ(SkinOfForm(box)->ControlSkins().Count(), 3);
    SwitchNow(false);
    ASSERT_EQ(SkinOfForm(box), nullptr);
    // Both counts are taken in the same state, switched off and with the scratch surfaces
    // released, so that pictures kept for reuse do not pass for leaks.
    ReleaseScratchSurfaces();
    const int thunks = ObjectInstanceCount();
    const long handles = GdiLiveHandles();

    // The counts must match exactly afterwards. One thunk lost per round would show as 200 too
    // many.
    for (int round = 0; round < 200; ++round) {
        switchOn();
        SwitchNow(false);
    }
    ReleaseScratchSurfaces();
    EXPECT_EQ(ObjectInstanceCount(), thunks);
    EXPECT_EQ(GdiLiveHandles(), handles);
    EXPECT_EQ(GetWindowLongPtrW(form.Handle(), GWLP_WNDPROC), formProcedure);
    for (TWinControl* control : windowed) {
        // The procedure must be the very one noted before, which also shows that no subclass was
        // left in the chain.
        EXPECT_EQ(GetWindowLongPtrW(control->Handle(), GWLP_WNDPROC), procedures[control])
            << control->ClassName();
        EXPECT_EQ(control->ComponentCount(), owned[control]) << control->ClassName() << " still owns a skin";
        EXPECT_EQ(std::make_pair(control->Color(), control->ParentColor()), colours[control])
            << control->ClassName() << "'s colour";
    }
    EXPECT_EQ(speed.ComponentCount(), 0);
    std::vector<LONG_PTR> boxProceduresAfter;
    for (HWND child = GetTopWindow(box); child; child = GetWindow(child, GW_HWNDNEXT))
        boxProceduresAfter.push_back(GetWindowLongPtrW(child, GWLP_WNDPROC));
    // The dialog's children have no components to inspect, so their window procedures are what
    // shows that the thunks were taken out.
    EXPECT_EQ(boxProceduresAfter, boxProcedures);
    // Menus have no window to compare; their traces would be the owner-draw flag and the two item
    // handlers.
    EXPECT_FALSE(popup->OwnerDraw());
    EXPECT_FALSE(popupItem->OnDrawItem);
    EXPECT_FALSE(popupItem->OnMeasureItem);
}

// Goes through three ways for a skinning to end: switching off, freeing the form skin alone, and
// freeing the form. The item shown by the tool button belongs to a menu that survives all three,
// so a handler left on it would point to a freed object.
TEST_F(DiscoveryLifecycleTest, NoMenuHandlerOfAFormSkinOutlivesItsSkinning) {
    // Declared ahead of the form and owning the main menu, so the item can still be read after the
    // form is gone.
    TComponent keeper(nullptr); // a main menu that outlives the form whose tool button shows it
    auto* mainMenu = new TMainMenu(&keeper);
    auto* shown = new TMenuItem(&keeper);
    shown->SetCaption("File");
    mainMenu->Items()->Add(shown);
    TForm& form = ShowForm();
    auto& toolBar = Place<TToolBar>(form);
    auto* toolButton = new TToolButton(&form);
    toolButton->SetParent(&toolBar);
    toolButton->SetMenuItem(shown);
    auto* popup = new TPopupMenu(&form);
    auto* popupItem = new TMenuItem(&form);
    popupItem->SetCaption("Item");
    popup->Items()->Add(popupItem);
    // Reads the live state on each call: two handlers of the main menu's item, two of the popup's
    // item, then the popup's owner-draw flag. The five-element vectors below stand for all set and
    // none set.
    const auto handlersSet = [&] {
        return std::vector<bool>{static_cast<bool>(shown->OnDrawItem),
                                 static_cast<bool>(shown->OnMeasureItem),
                                 static_cast<bool>(popupItem->OnDrawItem),
                                 static_cast<bool>(popupItem->OnMeasureItem), popup->OwnerDraw()};
    };
    const std::vector<bool> all(5, true), none(5, false);

    SwitchNow(true);
    EXPECT_EQ(handlersSet(), all);
    SwitchNow(false);
    EXPECT_EQ(handlersSet(), none) << "switched off";

    SwitchNow(true);
    ASSERT_EQ(handlersSet(), all);
    // Deleted directly, without the manager switching off, so the form skin's own destructor has
    // to take the handlers back. The next SwitchNow(true) must then give the form a new skin.
    delete SkinOfForm(form.Handle()); // freed while its form lives on
    EXPECT_EQ(handlersSet(), none) << "form skin freed";

    SwitchNow(true);
    ASSERT_EQ(handlersSet(), all);
    // The popup and its item are owned by the form and die here, so handlersSet must not be called
    // any more; just the surviving item is checked.
    FForms.clear(); // the form goes, and its form skin with it
    EXPECT_FALSE(shown->OnDrawItem) << "form freed";
    EXPECT_FALSE(shown->OnMeasureItem) << "form freed";
}

TEST_F(DiscoveryLifecycleTest, ADialogBoxGetsSkinsByWindowClassAndButtonStyle) {
    // The values run on from 10, so TabId is 17 and OwnerDrawnTabId is 18; the placing of the tab
    // windows uses their difference. WORD as the underlying type matches the id parameter of Item.
    enum : WORD {
        GroupId = 10,
        CheckId,
        RadioId,
        PushId,
        DropDownId,
        SimpleId,
        EditId,
        TabId,
        OwnerDrawnTabId
    };
    ASSERT_TRUE(LoadTestSkin(FData, {.WithTabsAndRanges = true})); // tab skins need the Tabs picture
    DialogTemplate dialog(L"Discovery dialog", 220, 160);
    dialog.Item(GroupId, 0x0080, BS_GROUPBOX, 4, 4, 212, 150, L"Group");
    dialog.Item(CheckId, 0x0080, BS_AUTOCHECKBOX, 10, 16, 80, 12, L"Check");
    dialog.Item(RadioId, 0x0080, BS_AUTORADIOBUTTON, 10, 32, 80, 12, L"Radio");
    dialog.Item(PushId, 0x0080, BS_PUSHBUTTON, 10, 48, 60, 14, L"Push");
    dialog.Item(DropDownId, 0x0085, CBS_DROPDOWN, 10, 68, 80, 60, L"");
    dialog.Item(SimpleId, 0x0085, CBS_SIMPLE, 100, 16, 80, 50, L"");
    dialog.Item(EditId, 0x0081, WS_BORDER, 100, 80, 80, 14, L"");
    const HWND window =
        CreateDialogIndirectParamW(GetModuleHandleW(nullptr), dialog.Get(), nullptr, PlainDialogProc, 0);
    ASSERT_NE(window, nullptr);
    FDialogs.push_back(window);
    // Raw tab windows, the second drawn by its owner.
    const INITCOMMONCONTROLSEX tabClasses{sizeof tabClasses, ICC_TAB_CLASSES};
    InitCommonControlsEx(&tabClasses);
    // The tops come out as 10 + 70 * 0 = 10 and 10 + 70 * 1 = 80, so the two windows, 60 high, do
    // not overlap. For a child window the menu argument carries its id, which is how GetDlgItem
    // finds it later.
    for (const auto& [id, style] :
         {std::pair{TabId, 0L}, std::pair{OwnerDrawnTabId, long{TCS_OWNERDRAWFIXED}}})
        CreateWindowExW(0, WC_TABCONTROLW, L"", WS_CHILD | WS_VISIBLE | style, 200, 10 + 70 * (id - TabId),
                        100, 60, window, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr, nullptr);
    const auto item = [&](WORD id) { return GetDlgItem(window, id); };
    // Read before the manager is enabled, as these two windows are expected to keep their
    // procedures.
    const LONG_PTR groupProcedure = GetWindowLongPtrW(item(GroupId), GWLP_WNDPROC);
    const LONG_PTR simpleProcedure = GetWindowLongPtrW(item(SimpleId), GWLP_WNDPROC);

    FManager->SetEnabled(true);
    // Enabling may have skinned the dialog already; SkinWindow is the fallback for when it has
    // not.
    if (!SkinOfForm(window)) {
        ASSERT_TRUE(FManager->SkinWindow(window));
    }
    // A form skin exists before its attach is done, and its control skins can be relied on only in
    // the Ready state.
    ASSERT_TRUE(PumpUntil([&] { return SkinOfForm(window)->State() == TFormSkinState::Ready; }));

    struct Case {
        WORD Id;
        String Skin;
    };
    // The class alone does not decide. Group box, check box, radio button and push button share
    // the button class, and the two combo boxes share theirs, yet the results differ by style;
    // likewise for the owner-drawn tab window beside the plain one.
    const Case cases[] = {
        {GroupId, ""},
        {CheckId, "TSkinCheckBox"},
        {RadioId, "TSkinRadioButton"},
        {PushId, "TSkinButton"},
        {DropDownId, Expected(TControlSkinKind::ComBox)},
        {SimpleId, ""},
        {EditId, Expected(TControlSkinKind::Edit)},
        {TabId, "TSkinTab"},
        {OwnerDrawnTabId, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ControlSkinOf(window, item(c.Id)), c.Skin) << "control " << c.Id;
    // The group box and the simple combo box keep their look: their window procedures are untouched.
    EXPECT_EQ(GetWindowLongPtrW(item(GroupId), GWLP_WNDPROC), groupProcedure);
    EXPECT_EQ(GetWindowLongPtrW(item(SimpleId), GWLP_WNDPROC), simpleProcedure);
    // The skins of raw windows belong to the form skin.
    EXPECT_EQ(SkinOfForm(window)->ControlSkins().FindControlSkin(item(PushId))->Owner(), SkinOfForm(window));
}

// What the timer saw of the message box while it was open.
struct MessageBoxSeen {
    TSkinManage* Manager = nullptr;
    bool Found = false;
    String OkSkin;
    int Ticks = 0;
};
// Global because a timer callback has no parameter through which the test could pass its own data.
MessageBoxSeen BoxSeen;

// Called from the message box's own message loop while the test is blocked in MessageBoxW. It
// looks for the finished skin on each tick and closes the box once it has seen it.
void CALLBACK InspectMessageBox(HWND, UINT, UINT_PTR, DWORD) {
    ++BoxSeen.Ticks;
    // #32770 is the system's window class for dialog boxes, so the title is needed to pick out
    // this one.
    const HWND box = FindWindowW(L"#32770", L"Discovery box");
    TWinSkinForm* skin = box ? BoxSeen.Manager->FindFormSkin(box) : nullptr;
    if (skin && skin->State() == TFormSkinState::Ready) {
        BoxSeen.Found = true;
        const HWND ok = GetDlgItem(box, IDOK);
        const TSkinControl* okSkin = skin->ControlSkins().FindControlSkin(ok);
        BoxSeen.OkSkin = okSkin ? okSkin->ClassName() : String();
    }
    // The tick limit keeps a box that is never skinned from blocking the test for good. At 50 ms a
    // tick, the 41st comes after about two seconds; the box then closes with Found still false and
    // the test fails.
    if (box && (BoxSeen.Found || BoxSeen.Ticks > 40)) PostMessageW(box, WM_COMMAND, IDOK, 0);
}

TEST_F(DiscoveryLifecycleTest, AMessageBoxGetsItsButtonSkinned) {
    TForm& form = ShowForm();
    SwitchNow(true);
    // Reset and given its manager before the timer starts, since the callback uses the manager as
    // soon as it finds the box.
    BoxSeen = {};
    BoxSeen.Manager = FManager;
    // Without a window the timer gets an id chosen by the system, and KillTimer needs that
    // returned value.
    const UINT_PTR timer = SetTimer(nullptr, 0, 50, InspectMessageBox);
    // Blocks until the callback posts the OK command, so BoxSeen is complete when it returns.
    const int answer = MessageBoxW(form.Handle(), L"Text", L"Discovery box", MB_OK);
    KillTimer(nullptr, timer);
    EXPECT_EQ(answer, IDOK);
    ASSERT_TRUE(BoxSeen.Found) << "the message box was skinned";
    EXPECT_EQ(BoxSeen.OkSkin, "TSkinButton");
}

} // namespace
} // namespace veneer::testing
