// MDI frames and children under the skin, on real windows under Wine with our default skin: a child
// skinned on the menu refresh after its creation, the maximized-child mode entered through a child's
// caption button and left through the frame's MDI buttons or an arrangement, the frame's bar as children
// come and go, the client's scroll bars, and everything given back when the skin is switched off.
#include "skin/data/SkinData.h"
#include "skin/forms/WinSkinForm.h"
#include "skin/frame/NCObject.h"
#include "skin/frame/SkinMessages.h"
#include "skin/imaging/ScratchPicture.h"
#include "skin/manager/SkinManager.h"
#include "skin/menus/SkinMenuBar.h"
#include "ui/controls/Application.h"
#include "ui/controls/Form.h"
#include "ui/controls/ObjectInstance.h"
#include "ui/graphics/GdiHandles.h"
#include "ui/menus/Menus.h"

#include "tests/skin/data/SkinFixtures.h"
#include "tests/harness/FreedMemoryWatch.h"
#include "tests/harness/MessagePump.h"
#include "tests/harness/TestManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

namespace veneer {
namespace {

using namespace testing;

// Compared with SkinButton.Action when VisibleButton looks for a button.
constexpr int ActionMaximize = 1;
constexpr int ActionMdiRestore = 8;
// A mask of three bits: tests compare the masked style with the whole mask, since a non-zero
// result would already pass with one box present.
constexpr LONG_PTR SystemBoxes = WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;

LONG_PTR StyleOf(HWND window) {
    return GetWindowLongPtrW(window, GWL_STYLE);
}

// GetWindowRgn copies into a region that must already exist, hence the empty one. It answers ERROR
// when the window has no region set.
bool HasRegion(HWND window) {
    ScopedRegion region(CreateRectRgn(0, 0, 0, 0));
    return GetWindowRgn(window, region.get()) != ERROR;
}

POINT Centre(const RECT& r) {
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

// A click on a caption or MDI button at its place (window coordinates).
void ClickButton(HWND window, const TWinSysButton& button) {
    // The button's bounds count from the window's corner, while non-client mouse messages carry
    // screen coordinates. With the window at (40, 40), a button centred on (600, 12) is clicked at
    // (640, 52).
    RECT bounds{};
    GetWindowRect(window, &bounds);
    const POINT at = Centre(button.BoundsRect);
    const LPARAM screen = MAKELPARAM(bounds.left + at.x, bounds.top + at.y);
    // The three messages are sent, not posted, so each is handled before the next. All carry
    // HTCAPTION, so only the position says which button is meant.
    SendMessageW(window, WM_NCMOUSEMOVE, HTCAPTION, screen);
    SendMessageW(window, WM_NCLBUTTONDOWN, HTCAPTION, screen);
    SendMessageW(window, WM_NCLBUTTONUP, HTCAPTION, screen);
}

// The pointer still belongs to the caption's button list. Null means that no button has this
// action or that it is hidden, which some tests expect.
TWinSysButton* VisibleButton(TWinSkinForm& skin, int action) {
    skin.Title().CaptionButtons().LayOut(); // visibility for the window as it is now
    for (const auto& button : skin.Title().CaptionButtons().Buttons())
        if (button->SkinButton.Action == action && button->Visible) return button.get();
    return nullptr;
}

// A missing bar gives an empty list, so a comparison with expected captions fails instead of
// crashing.
std::vector<String> BarCaptions(const TWinSkinForm& skin) {
    std::vector<String> captions;
    if (TWinSkinMenu* bar = skin.MenuBar().Bar())
        for (int i = 0; i < bar->Count(); ++i)
            captions.push_back(bar->Button(i)->Item().Caption);
    return captions;
}

// One application object serves the whole suite, while the skin data, manager and windows are made
// afresh for each test. FData is a member, so it is still alive when TearDown frees the manager
// that was started with it.
class MdiSkinTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { App = new TApplication(nullptr); }
    static void TearDownTestSuite() { delete std::exchange(App, nullptr); }

    void SetUp() override {
        const Bytes package = ReadFileBytes(SkinPackagePath("daylight"));
        FData.SkinStream().Clear();
        FData.SkinStream().WriteBuffer(package.data(), package.size());
        ASSERT_TRUE(FData.LoadSkin());
        FManager = &StartTestManager(FData);
        FManager->SetEnabled(true);
        // Set last, so that loading the skin and enabling the manager above are not counted.
        FData.OnSkinChanged = [this](TObject*) { ++FChanges; };
    }

    // Leaves the fixture empty: the list is cleared and the frame pointer is null, so a second
    // call deletes no form twice. ArrangingLeavesTheMaximizedMode depends on this, as it calls
    // TearDown itself. The windows go before the manager that skins them.
    void TearDown() override {
        for (TForm* child : FChildren)
            delete child;
        FChildren.clear();
        delete std::exchange(FFrame, nullptr);
        FreeSkinManager();
        ReleaseScratchSurfaces();
    }

    // An MDI frame with the menu File, Window (the window menu), shown; skinned when `skinned`, else the
    // skin is off until the test switches it on.
    void ShowFrame(bool skinned = true) {
        // Must come before the form is created, or the frame could be skinned from the start.
        if (!skinned) FManager->SetEnabled(false); // the component is not active yet either
        App->CreateForm(FFrame);
        FFrame->SetFormStyle(fsMDIForm);
        FFrame->SetBounds(40, 40, 640, 460);
        FFrame->SetCaption("Frame");
        FMenu = new TMainMenu(FFrame);
        AddItem(FMenu->Items(), "&File", 0);
        // Group 9 leaves room after File's 0: a child's Edit menu with group 1 is merged between
        // the two.
        TMenuItem* window = AddItem(FMenu->Items(), "&Window", 9);
        AddItem(window, "&Cascade", 9);
        FFrame->SetMenu(FMenu);
        FFrame->SetMDIWindowMenu(window);
        FFrame->Show();
        SetForegroundWindow(FFrame->Handle());
        PumpQueued();
        if (skinned) FrameSkin();
    }

    // Asks for the skin if the frame has none yet, then pumps messages until it is ready, so
    // callers never work with a half-started one.
    TWinSkinForm& FrameSkin() {
        if (!FManager->FindFormSkin(FFrame->Handle())) FManager->SkinWindow(FFrame->Handle());
        TWinSkinForm* skin = FManager->FindFormSkin(FFrame->Handle());
        EXPECT_NE(skin, nullptr);
        PumpUntil([&] { return skin->State() == TFormSkinState::Ready; });
        return *skin;
    }

    // The item gets its parent's owner, or the frame when the parent has none.
    TMenuItem* AddItem(TMenuItem* parent, const char* caption, int groupIndex) {
        auto* item = new TMenuItem(parent->Owner() ? parent->Owner() : FFrame);
        item->SetCaption(caption);
        item->SetGroupIndex(groupIndex);
        parent->Add(item);
        return item;
    }

    // A child made through the client, shown; its messages are not yet pumped.
    TForm* NewChild(const char* caption, int left, int top, int width, int height,
                    TMainMenu** menu = nullptr) {
        // The application is the owner, not the frame, so deleting the frame is not what frees a
        // child. FChildren keeps it for TearDown, and a test that deletes a child itself must also
        // take it off that list.
        auto* child = new TForm(App);
        if (menu) {
            *menu = new TMainMenu(child);
            AddItem((*menu)->Items(), "&Edit", 1);
            child->SetMenu(*menu);
        }
        // The menu is attached before the form becomes an MDI child and is shown, so it is there
        // from the first activation.
        child->SetFormStyle(fsMDIChild);
        child->SetCaption(caption);
        child->SetBounds(left, top, width, height);
        child->Show();
        FChildren.push_back(child);
        return child;
    }

    // Unlike FrameSkin, this does not ask for a skin: the manager must already have skinned the
    // child by itself.
    TWinSkinForm& ChildSkin(TForm* child) {
        TWinSkinForm* skin = FManager->FindFormSkin(child->Handle());
        EXPECT_NE(skin, nullptr);
        PumpUntil([&] { return skin->State() == TFormSkinState::Ready; });
        return *skin;
    }

    // Tall is made last, so FChildren.back() is Tall in the tests that follow.
    void ThreeChildren() {
        NewChild("Small", 10, 10, 220, 140);
        NewChild("Wide", 40, 40, 380, 160);
        NewChild("Tall", 70, 70, 200, 260);
        PumpQueued();
    }

    // The skin switched on or off, its request carried out at once rather than on the manager's timer.
    void Switch(bool on) {
        // Remembered before the request, so that the check below proves this switch reported a
        // change and not an earlier one.
        const int changes = FChanges;
        FData.SetActive(on);
        FManager->RunPendingAction();
        EXPECT_GT(FChanges, changes);
        PumpQueued(); // WM_SKINFINISH
    }

    // A child whose window is not allocated is passed over, so asking does not touch its handle.
    bool AnyChildZoomed() const {
        for (TForm* child : FChildren)
            if (child->HandleAllocated() && IsZoomed(child->Handle())) return true;
        return false;
    }

    static TApplication* App;
    TSkinData FData{nullptr};
    TSkinManage* FManager = nullptr;
    int FChanges = 0;
    TForm* FFrame = nullptr;
    TMainMenu* FMenu = nullptr;
    std::vector<TForm*> FChildren;
};

TApplication* MdiSkinTest::App = nullptr;

TEST_F(MdiSkinTest, ChildMadeThroughTheClientIsSkinnedOnTheFollowingMenuRefresh) {
    ShowFrame();
    const HWND frame = FFrame->Handle();
    MSG stale;
    // Repaint requests left over from showing the frame are thrown away. Otherwise the check below
    // could find one of those and pass without the child.
    while (PeekMessageW(&stale, frame, WM_SKINNCPAINT, WM_SKINNCPAINT, PM_REMOVE)) {
    }
    TForm* child = NewChild("First", 10, 10, 240, 160);
    // No message pumped since the creation: the refresh that followed it skinned the child.
    EXPECT_NE(FManager->FindFormSkin(child->Handle()), nullptr);
    MSG repaint;
    // The message is only looked at and stays queued, so the later PumpQueued still delivers it.
    EXPECT_TRUE(PeekMessageW(&repaint, frame, WM_SKINNCPAINT, WM_SKINNCPAINT, PM_NOREMOVE))
        << "the frame's non-client area is repainted";
    EXPECT_FALSE(FData.MenuUpdate()) << "the bar follows the MDI messages while children exist";

    // A child dragged partly out of the client would give it scroll bars.
    SetWindowPos(child->Handle(), nullptr, 500, 380, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    // At (500, 380) and 240 by 160 the child reaches to 740 and 540, beyond the 640 by 460 frame,
    // so it overhangs both the right and the bottom edge.
    SendMessageW(FFrame->ClientHandle(), WM_MDIICONARRANGE, 0, 0);
    PumpQueued();
    EXPECT_EQ(StyleOf(FFrame->ClientHandle()) & (WS_HSCROLL | WS_VSCROLL), 0);
    RECT client{}, window{};
    GetClientRect(FFrame->ClientHandle(), &client);
    GetWindowRect(FFrame->ClientHandle(), &window);
    // GetClientRect always starts at 0, so client.right is the inner width and the difference is
    // the borders plus any vertical scroll bar. This catches room still reserved for a bar whose
    // style bit is gone.
    const int edges = (window.right - window.left) - client.right;
    EXPECT_LT(edges, GetSystemMetrics(SM_CXVSCROLL)) << "no room taken by a vertical scroll bar";
}

TEST_F(MdiSkinTest, CaptionButtonMaximizesIntoTheBarAndTheMdiButtonsRestore) {
    ShowFrame();
    ThreeChildren();
    TForm* child = FChildren.back();
    // Both skins are fetched once and used to the end, so the test also relies on maximizing and
    // restoring to keep the same skin objects.
    TWinSkinForm& childSkin = ChildSkin(child);
    TWinSkinForm& frameSkin = FrameSkin();
    const HWND window = child->Handle();
    ASSERT_TRUE(HasRegion(window)) << "a normal child shows its skinned frame";
    // Taken while the child is normal and skinned, for comparison after the round trip.
    const LONG_PTR style = StyleOf(window);
    EXPECT_EQ(VisibleButton(frameSkin, ActionMdiRestore), nullptr)
        << "no MDI buttons without a maximized child";

    TWinSysButton* maximize = VisibleButton(childSkin, ActionMaximize);
    ASSERT_NE(maximize, nullptr);
    ClickButton(window, *maximize);
    // The click may only queue the command, so messages are pumped until the window is really
    // zoomed; the pump after it lets the follow-up messages finish.
    ASSERT_TRUE(PumpUntil([&] { return IsZoomed(window) != FALSE; }));
    PumpQueued();
    EXPECT_TRUE(FManager->MdiChildMaximized());
    EXPECT_EQ(StyleOf(window) & SystemBoxes, SystemBoxes) << "the system caption is there for the merge";
    EXPECT_FALSE(HasRegion(window)) << "the skinned frame's region is gone";
    EXPECT_EQ(childSkin.WindowState(), TSkinWindowState::Maximized);

    TWinSysButton* restore = VisibleButton(frameSkin, ActionMdiRestore);
    ASSERT_NE(restore, nullptr) << "the skin's MDI buttons are on the frame's bar";
    const RECT band = frameSkin.MenuBar().HostMenuBarBand();
    RECT inside{};
    // The intersection equals the button only if the button lies wholly inside the band; sticking
    // out by one pixel would make it smaller.
    EXPECT_TRUE(IntersectRect(&inside, &restore->BoundsRect, &band) &&
                EqualRect(&inside, &restore->BoundsRect))
        << "within the menu bar";
    EXPECT_GT(restore->BoundsRect.left, (band.left + band.right) / 2) << "at the bar's right end";

    // This click goes to the frame, because the button's bounds are in the frame's window
    // coordinates.
    ClickButton(FFrame->Handle(), *restore);
    ASSERT_TRUE(PumpUntil([&] { return !IsZoomed(window); }));
    PumpQueued();
    EXPECT_FALSE(FManager->MdiChildMaximized());
    EXPECT_EQ(childSkin.WindowState(), TSkinWindowState::Normal);
    EXPECT_TRUE(HasRegion(window)) << "the skinned frame is back";
    // WS_MAXIMIZE is masked out on both sides because the system changes that bit itself; all
    // other style bits must be as before.
    EXPECT_EQ(StyleOf(window) & ~WS_MAXIMIZE, style & ~WS_MAXIMIZE) << "the program's style throughout";
    EXPECT_EQ(VisibleButton(frameSkin, ActionMdiRestore), nullptr);
}

TEST_F(MdiSkinTest, ArrangingLeavesTheMaximizedMode) {
    const struct {
        const char* what;
        std::function<void(TForm&)> arrange;
    } cases[] = {
        {"tile", [](TForm& frame) { frame.Tile(); }},
        {"cascade", [](TForm& frame) { frame.Cascade(); }},
    };
    // Each case needs a new frame with three children, so the fixture is torn down and set up
    // again at the end of the round. The skin reference is local to the round because its object
    // does not survive that.
    for (const auto& c : cases) {
        ShowFrame();
        ThreeChildren();
        TWinSkinForm& skin = ChildSkin(FChildren.back());
        // Maximizes through the title directly; the path through a mouse click has its own test.
        skin.Title().ToggleMaximize();
        ASSERT_TRUE(PumpUntil([&] { return AnyChildZoomed(); })) << c.what;
        ASSERT_TRUE(FManager->MdiChildMaximized()) << c.what;

        c.arrange(*FFrame);
        PumpQueued();
        EXPECT_FALSE(FManager->MdiChildMaximized()) << c.what;
        EXPECT_FALSE(AnyChildZoomed()) << c.what;
        // Checks all three children, not just the one that was maximized, since arranging moves
        // them all.
        for (TForm* child : FChildren)
            EXPECT_TRUE(HasRegion(child->Handle())) << c.what << ": every child skinned again";
        TearDown();
        SetUp();
    }
}

TEST_F(MdiSkinTest, TheBarFollowsChildrenAndIsRebuiltWhenTheLastGoes) {
    ShowFrame();
    TWinSkinForm& frameSkin = FrameSkin();
    ASSERT_EQ(BarCaptions(frameSkin), (std::vector<String>{"&File", "&Window"}));
    // The starting state matters: without it, the change to false with a child and back to true
    // could not be told from a constant value.
    ASSERT_TRUE(FData.MenuUpdate());

    TMainMenu* childMenu = nullptr;
    TForm* editor = NewChild("Editor", 10, 10, 300, 200, &childMenu);
    // The merge is only expected once the messages of the child's activation have been handled.
    PumpQueued();
    EXPECT_EQ(BarCaptions(frameSkin), (std::vector<String>{"&File", "&Edit", "&Window"}))
        << "the active child's menu is merged into the skinned bar";
    EXPECT_EQ(GetMenu(FFrame->Handle()), nullptr) << "the system's bar never comes back";
    EXPECT_FALSE(FData.MenuUpdate());

    delete editor;
    // The list held only this editor; clearing it keeps TearDown from deleting it again.
    FChildren.clear();
    PumpQueued();
    EXPECT_TRUE(FData.MenuUpdate()) << "given back once no child skin is left";
    EXPECT_EQ(BarCaptions(frameSkin), (std::vector<String>{"&File", "&Window"}));
    EXPECT_EQ(GetMenu(FFrame->Handle()), nullptr);
}

TEST_F(MdiSkinTest, ChildDestroyedWhileMaximized) {
    ShowFrame();
    ThreeChildren();
    TWinSkinForm& frameSkin = FrameSkin();
    ChildSkin(FChildren.back()).Title().ToggleMaximize();
    ASSERT_TRUE(PumpUntil([&] { return AnyChildZoomed(); }));

    // The form is deleted directly, with no restore first, so its skin has to go while the
    // maximized mode is still on.
    delete FChildren.back();
    FChildren.pop_back();
    PumpQueued();
    // The mode follows the child the client activates next.
    TCustomForm* active = FFrame->ActiveMDIChild();
    ASSERT_NE(active, nullptr);
    // Either outcome is accepted, zoomed or not; what counts is that the manager's flag agrees
    // with the window that is now active.
    EXPECT_EQ(FManager->MdiChildMaximized(), IsZoomed(active->Handle()) != FALSE);
    // Three children less the deleted one.
    EXPECT_EQ(FManager->CountMdiChildSkins(), 2);
    // Painted at once, so that a bar still referring to the deleted child would be used here.
    frameSkin.Frame().PaintNonClient(nullptr); // the bar paints with whatever child is left

    // And the last ones going while maximized leave a plain skinned frame.
    for (TForm* child : FChildren)
        delete child;
    FChildren.clear();
    PumpQueued();
    EXPECT_FALSE(FManager->MdiChildMaximized());
    EXPECT_EQ(VisibleButton(frameSkin, ActionMdiRestore), nullptr);
    EXPECT_TRUE(FData.MenuUpdate());
}

TEST_F(MdiSkinTest, SwitchingOffGivesBackTheClientProcedureAndEveryChildsFrame) {
    // Shown without the skin, so that the client's own window procedure can be recorded before it
    // is subclassed.
    ShowFrame(false);
    ThreeChildren();
    const HWND client = FFrame->ClientHandle();
    const LONG_PTR clientProcedure = GetWindowLongPtrW(client, GWLP_WNDPROC);
    std::vector<RECT> places;
    for (TForm* child : FChildren) {
        RECT r{};
        GetWindowRect(child->Handle(), &r);
        // Turns screen coordinates into the client's, taking the RECT as two points. Positions
        // then stay comparable even if the frame's border changes and moves the client on the
        // screen.
        MapWindowPoints(nullptr, client, reinterpret_cast<POINT*>(&r), 2);
        places.push_back(r);
    }

    Switch(true);
    ASSERT_NE(FManager->FindFormSkin(FFrame->Handle()), nullptr);
    EXPECT_NE(GetWindowLongPtrW(client, GWLP_WNDPROC), clientProcedure) << "the client is subclassed";
    for (TForm* child : FChildren)
        ASSERT_NE(FManager->FindFormSkin(child->Handle()), nullptr);
    // NewChild appends this one to FChildren, and its place is appended to the list below, so
    // index 3 means the same child in both.
    TForm* late = NewChild("Late", 120, 120, 200, 120); // made while skinned: menu updates held back
    PumpQueued();
    ASSERT_FALSE(FData.MenuUpdate());
    RECT lateRect{};
    GetWindowRect(late->Handle(), &lateRect);
    MapWindowPoints(nullptr, client, reinterpret_cast<POINT*>(&lateRect), 2);
    places.push_back(lateRect); // its place as skinned: the client area keeps its corner

    Switch(false);
    EXPECT_TRUE(FData.MenuUpdate()) << "given back with the client, though children remain";
    EXPECT_EQ(GetWindowLongPtrW(client, GWLP_WNDPROC), clientProcedure);
    // Covers the late child as well, which was never shown without the skin before the switch.
    for (std::size_t i = 0; i < FChildren.size(); ++i) {
        const HWND window = FChildren[i]->Handle();
        EXPECT_EQ(StyleOf(window) & SystemBoxes, SystemBoxes) << i;
        EXPECT_FALSE(HasRegion(window)) << i;
        RECT r{};
        GetWindowRect(window, &r);
        MapWindowPoints(nullptr, client, reinterpret_cast<POINT*>(&r), 2);
        // Only the corner is compared; the size is left open.
        EXPECT_EQ(r.left, places[i].left) << i << ": the place stays in the client's coordinates";
        EXPECT_EQ(r.top, places[i].top) << i;
    }
}

// A form's WindowProc that runs a modal loop once its window is created, as a message box shown while the
// form is made does.
struct LoopOnCreate {
    TWndMethod Below;
    std::function<void()> Loop;
    void Method(TMessage& message) {
        // The form handles the message first, so at WM_CREATE its own work is done before the loop
        // starts.
        Below(message);
        // Loop is emptied before it is called, so another WM_CREATE arriving during the loop or
        // later does not run it again.
        if (message.Msg == WM_CREATE && Loop) std::exchange(Loop, nullptr)();
    }
};

// The skin is switched off inside the modal loop of a child's creation: the frame's skin, and the client's
// subclass with it, are freed while the subclass's WM_MDICREATE is below on the stack. Nothing of either is
// touched when the creation returns.
TEST_F(MdiSkinTest, TheFrameSkinFreedWhileAChildIsMadeIsNotTouchedAfterwards) {
    ShowFrame(false);
    Switch(true);
    const HWND frame = FFrame->Handle();
    const HWND client = FFrame->ClientHandle();
    // Kept to show afterwards that the subclass is gone, even though the original procedure was
    // not recorded here.
    const LONG_PTR skinnedClient = GetWindowLongPtrW(client, GWLP_WNDPROC);
    // Not made with NewChild, which shows the form at once: the procedure has to be replaced
    // before the window is created.
    auto* child = new TForm(App);
    FChildren.push_back(child);
    LoopOnCreate creation;
    creation.Below = child->WindowProc;
    child->WindowProc = TWndMethod::Of<&LoopOnCreate::Method>(&creation);
    creation.Loop = [&] {
        // The request is left to the manager's timer, so it is carried out by the pumping below,
        // inside the creation. Calling Switch here would run it directly instead of from the loop.
        FData.SetActive(false);
        PumpUntil([&] { return FManager->FindFormSkin(frame) == nullptr; });
    };
    // Started right before the creation, so the blocks it reports are those freed from here on.
    FreedMemoryWatch freed;
    child->SetFormStyle(fsMDIChild);
    child->SetCaption("Made in a loop");
    child->SetBounds(10, 10, 200, 120);
    child->Show();
    EXPECT_TRUE(child->HandleAllocated());
    EXPECT_EQ(FManager->FindFormSkin(frame), nullptr);
    // Without any freed block, the check for zero writes below would pass while proving nothing.
    EXPECT_GT(freed.FreedBlocks(), 0u);
    EXPECT_EQ(freed.WrittenBlocks(), 0u) << "something wrote into memory freed inside the creation";
    EXPECT_NE(GetWindowLongPtrW(client, GWLP_WNDPROC), skinnedClient);
    PumpQueued();
    EXPECT_EQ(FManager->FindFormSkin(child->Handle()), nullptr)
        << "a child made after the switch stays plain";
    // The form lives until TearDown, but creation is a local of this test, so the old procedure
    // must be put back before it goes. The checks above are all EXPECTs, which do not return early
    // and skip this.
    child->WindowProc = creation.Below;
}

TEST_F(MdiSkinTest, TwoHundredSwitchesWithThreeChildrenLeaveNothingBehind) {
    ShowFrame(false);
    ThreeChildren();
    const HWND client = FFrame->ClientHandle();
    const LONG_PTR clientProcedure = GetWindowLongPtrW(client, GWLP_WNDPROC);
    // One full round before counting, so that whatever is made on first use and then kept is part
    // of the baseline.
    Switch(true);
    Switch(false);
    const int instances = ObjectInstanceCount();
    const long handles = GdiLiveHandles();
    // A hundred rounds of two switches. Even one handle leaked per round would put the count 100
    // above the baseline.
    for (int i = 0; i < 100; ++i) {
        Switch(true);
        Switch(false);
    }
    EXPECT_EQ(ObjectInstanceCount(), instances);
    EXPECT_EQ(GdiLiveHandles(), handles);
    EXPECT_TRUE(FManager->FormSkins().empty());
    EXPECT_EQ(GetWindowLongPtrW(client, GWLP_WNDPROC), clientProcedure);
    EXPECT_NE(GetMenu(FFrame->Handle()), nullptr) << "the frame has its own bar again";
}

} // namespace
} // namespace veneer
