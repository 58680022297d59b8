// Which caption buttons show for which window, what a click does, how
// the hot and pressed states move between objects, and the items of the skinned system menu.
#include "skin/captions/CaptionButtonRules.h"
#include "skin/captions/SkinSystemMenu.h"
#include "skin/data/SkinElements.h"
#include "skin/frame/NCObject.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace veneer {
namespace {

// Drives the caption rules, the button objects and the menu builder by direct calls, with no form
// created. The rule tests are tables: NormalWindow supplies the facts of an active window with a
// system menu and both size boxes, a row's function changes that copy, and the answer is compared
// with the row's expectation. The mouse tests put buttons on a recording area whose hot object is
// the state they share, so a mouse call on one button can change another. The menu test builds
// menus with and without the size boxes, then takes one menu through the window states.
TCaptionWindowFacts NormalWindow() {
    TCaptionWindowFacts w;
    w.Active = true;
    w.SysMenu = true;
    w.MaxBox = true;
    w.MinBox = true;
    return w;
}

// One row of the table: the button record's action and its two rules, plus a change to the normal
// window. The adjust member is a plain function pointer, so the lambdas assigned to it must not
// capture anything.
struct VisibilityCase {
    const char* what;
    int action, visibility, visibility1;
    void (*adjust)(TCaptionWindowFacts&);
    bool visible;
};

// Both rules and the action's own conditions must agree before a button shows. Action 40 with
// rules 5 and 0 is hidden although 0 alone would show it, and action 2 without a minimize box
// stays hidden although rules 200 and 2000 both show.
TEST(CaptionButtonRules, VisibilityFollowsBothRulesAndTheAction) {
    auto none = [](TCaptionWindowFacts&) {};
    auto noSysMenu = [](TCaptionWindowFacts& w) { w.SysMenu = false; };
    auto noMaxBox = [](TCaptionWindowFacts& w) { w.MaxBox = false; };
    auto noMinBox = [](TCaptionWindowFacts& w) { w.MinBox = false; };
    auto maximized = [](TCaptionWindowFacts& w) { w.Maximized = true; };
    auto inactive = [](TCaptionWindowFacts& w) { w.Active = false; };
    auto dialog = [](TCaptionWindowFacts& w) { w.DialogBorder = true; };
    auto mdiMax = [](TCaptionWindowFacts& w) { w.MdiChildMaximizedOnMenuBar = true; };
    auto plainProgram = [](TCaptionWindowFacts& w) { w.ProgramTakesSkinButtons = false; };
    auto plainWithHelp = [](TCaptionWindowFacts& w) {
        w.ProgramTakesSkinButtons = false;
        w.ContextHelp = true;
    };
    // Many rows differ from a neighbour in one value, to pin down which input decides. Without a
    // system menu, action 40 is hidden with rules 6 and 0 but shown with 0 and 6, so the same
    // number means different things in the first and second rule.
    const VisibilityCase cases[] = {
        {"close on a normal window", 0, 0, 0, none, true},
        {"close without a system menu", 0, 0, 0, noSysMenu, false},
        {"another action with rule 0 without a system menu", 40, 0, 0, noSysMenu, true},
        {"restore button while not maximized", 40, 1, 0, none, false},
        {"restore button while maximized", 40, 1, 0, maximized, true},
        {"maximize button while maximized", 1, 2, 0, maximized, false},
        {"maximize button while normal", 1, 2, 0, none, true},
        {"maximize action without a maximize box, whatever the rules", 1, 0, 0, noMaxBox, false},
        {"minimize action without a minimize box", 2, 200, 2000, noMinBox, false},
        {"active-only on an inactive window", 40, 3, 0, inactive, false},
        {"inactive-only on an inactive window", 40, 4, 4, inactive, true},
        {"rule 5 hides", 40, 5, 0, none, false},
        {"rule 6 needs a system menu in the first rule", 40, 6, 0, noSysMenu, false},
        {"rule 6 in the second rule needs only the box", 40, 0, 6, noSysMenu, true},
        {"rule 7 on a window with a maximize box", 40, 7, 0, none, false},
        {"rule 8 with both", 40, 8, 8, none, true},
        {"rule 9 without a minimize box", 40, 9, 9, noMinBox, true},
        {"rules 10 and 11 hide", 40, 10, 11, none, false},
        {"200 to 2000 show", 40, 200, 2000, none, true},
        {"2001 hides", 40, 2001, 0, none, false},
        {"negative values hide", 40, -1, 0, none, false},
        {"system menu on a dialog border", 3, 0, 0, dialog, false},
        {"action 12 on a dialog border", 12, 0, 0, dialog, false},
        {"MDI button without a maximized child", 7, 100, 100, none, false},
        {"MDI button with a maximized child", 7, 100, 100, mdiMax, true},
        {"application button where no program takes it", 40, 6, 0, plainProgram, false},
        {"application button on a plain window with context help", 40, 6, 0, plainWithHelp, true},
        {"close on a plain program's window", 0, 0, 0, plainProgram, true},
    };
    for (const auto& c : cases) {
        // The record and the window facts are made anew for each row, so one row's change cannot
        // reach the next.
        TDataSkinSysButton button("BUTTON");
        button.Action = c.action;
        button.Visibility = c.visibility;
        button.Visibility1 = c.visibility1;
        TCaptionWindowFacts window = NormalWindow();
        c.adjust(window);
        EXPECT_EQ(IsCaptionButtonVisible(button, window), c.visible) << c.what;
    }
}

// Several actions share a command, for example 1 and 22 both maximize. Actions 4 and 40 go to the
// application, while the negative value gives no command.
TEST(CaptionButtonRules, ActionsMapToCommands) {
    struct Case {
        int action;
        TCaptionCommand command;
    } cases[] = {
        {0, TCaptionCommand::Close},        {1, TCaptionCommand::Maximize},
        {22, TCaptionCommand::Maximize},    {2, TCaptionCommand::Minimize},
        {23, TCaptionCommand::Minimize},    {3, TCaptionCommand::SystemMenu},
        {11, TCaptionCommand::SystemMenu},  {12, TCaptionCommand::SystemMenu},
        {7, TCaptionCommand::MdiMinimize},  {60, TCaptionCommand::MdiMinimize},
        {8, TCaptionCommand::MdiRestore},   {61, TCaptionCommand::MdiRestore},
        {9, TCaptionCommand::MdiClose},     {62, TCaptionCommand::MdiClose},
        {40, TCaptionCommand::Application}, {4, TCaptionCommand::Application},
        {-1, TCaptionCommand::None},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CaptionCommandOf(c.action), c.command) << c.action;
    // Actions 3, 11 and 12 all open the system menu, so the icon cannot be derived from the
    // command; it is asked for by action number.
    EXPECT_TRUE(ShowsWindowIcon(3));
    EXPECT_TRUE(ShowsWindowIcon(11));
    EXPECT_FALSE(ShowsWindowIcon(12)) << "action 12 opens the menu but draws its own picture";
}

// Records every paint a button asks for.
class TRecordingArea : public TNonClientArea {
public:
    // The state is copied at the time of the call, because the button's own State moves on with
    // later mouse calls. Nothing is drawn.
    void PaintSysButton(TWinSysButton& button, int state) override { painted.push_back({&button, state}); }
    struct Paint {
        TWinSysButton* button;
        int state;
    };
    std::vector<Paint> painted;
};

// The area is declared before the buttons that refer to it, so it is destroyed after them. Keep
// that order, since a button that goes away must also stop being the area's hot object.
TEST(NonClientObjects, OneObjectIsHotAtATime) {
    TRecordingArea area;
    TDataSkinSysButton closeRecord("CLOSE"), maxRecord("MAX");
    TWinSysButton close(area, closeRecord), max(area, maxRecord);
    // Set by hand because no layout runs here, and a button that is not visible would ignore the
    // mouse calls below.
    close.Visible = max.Visible = true;

    close.MouseMove();
    EXPECT_EQ(area.HotObject(), &close);
    EXPECT_EQ(close.State, NCStateHot);
    close.MouseMove();
    EXPECT_EQ(area.painted.size(), 1u) << "moving over the hot object again paints nothing";

    close.MouseDown();
    EXPECT_EQ(close.State, NCStatePressed);
    max.MouseMove(); // dragged onto the other button: it takes the hot state from the pressed one
    EXPECT_EQ(area.HotObject(), &max);
    EXPECT_EQ(close.State, NCStateNormal);
    EXPECT_EQ(max.State, NCStateHot);

    max.MouseLeave();
    EXPECT_EQ(area.HotObject(), nullptr);
    // Stops the test before back() is called on an empty vector, which would be undefined.
    ASSERT_FALSE(area.painted.empty());
    EXPECT_EQ(area.painted.back().button, &max);
    EXPECT_EQ(area.painted.back().state, NCStateNormal);
}

TEST(NonClientObjects, AHiddenObjectIgnoresTheMouseButStillTakesOthersOff) {
    TRecordingArea area;
    TDataSkinSysButton aRecord("A"), bRecord("B");
    TWinSysButton shown(area, aRecord), hidden(area, bRecord);
    shown.Visible = true;
    shown.MouseMove();
    // The press on the hidden button clears the hot state of the shown one without taking it over,
    // so the area ends with no hot object.
    hidden.MouseDown();
    EXPECT_EQ(area.HotObject(), nullptr);
    EXPECT_EQ(shown.State, NCStateNormal);
    EXPECT_EQ(hidden.State, NCStateNormal);
    {
        // The inner scope destroys this button while it is still hot; the check after the scope
        // would otherwise find a dangling pointer in the area.
        TWinSysButton temporary(area, aRecord);
        temporary.Visible = true;
        temporary.MouseMove();
        EXPECT_EQ(area.HotObject(), &temporary);
    }
    EXPECT_EQ(area.HotObject(), nullptr) << "a freed object is not left hot";
}

// Lists the top-level items in index order, without descending into submenus; a separator appears
// as "-".
std::vector<std::string> Captions(TPopupMenu& menu) {
    std::vector<std::string> captions;
    for (int i = 0; i < menu.Items()->Count(); ++i)
        captions.push_back(menu.Items()->Items(i)->Caption());
    return captions;
}

TEST(SkinSystemMenu, ItemsFollowTheBoxesAndTheWindowState) {
    // Captured by reference in the click handler, so it is declared before the menus and outlives
    // them.
    int clicks = 0;
    TSystemMenuHandlers handlers;
    handlers.OnClick = TNotifyEvent([&](TObject*) { ++clicks; });
    std::unique_ptr<TPopupMenu> full(BuildSystemMenu(nullptr, nullptr, true, true, handlers));
    EXPECT_EQ(full->Tag(), SystemMenuTag);
    EXPECT_TRUE(full->OwnerDraw());
    EXPECT_EQ(Captions(*full),
              (std::vector<std::string>{" Restore ", " Maximize ", " Minimize ", "-", " Close "}));
    // Positions depend on the boxes: Close is item 4 here, after the separator at 3, but would be
    // item 2 in the menu without size boxes.
    TMenuItem* close = full->Items()->Items(4);
    EXPECT_EQ(close->Tag(), SystemMenuClose);
    EXPECT_EQ(close->ImageIndex(), SystemMenuClose);
    EXPECT_EQ(ShortCutToText(close->ShortCut()), "Shift+F4");
    close->Click();
    EXPECT_EQ(clicks, 1);

    std::unique_ptr<TPopupMenu> bare(BuildSystemMenu(nullptr, nullptr, false, false, handlers));
    // Without the boxes the size items are left out rather than disabled, so indexes 1 and 2 mean
    // Maximize and Minimize only in the full menu.
    EXPECT_EQ(Captions(*bare), (std::vector<std::string>{" Restore ", "-", " Close "}));

    struct Case {
        TSystemMenuWindowState state;
        bool restore, maximize, minimize;
    } cases[] = {
        {TSystemMenuWindowState::Normal, false, true, true},
        {TSystemMenuWindowState::Maximized, true, false, true},
        {TSystemMenuWindowState::Minimized, true, true, false},
    };
    // The same menu passes through all the states, so each call must enable as well as disable.
    // Going from Normal to Maximized, Restore turns from off to on and Maximize from on to off.
    for (const auto& c : cases) {
        EnableSystemMenuItems(*full, c.state);
        EXPECT_EQ(full->Items()->Items(0)->Enabled(), c.restore);
        EXPECT_EQ(full->Items()->Items(1)->Enabled(), c.maximize);
        EXPECT_EQ(full->Items()->Items(2)->Enabled(), c.minimize);
        EXPECT_TRUE(full->Items()->Items(4)->Enabled()) << "close is never disabled";
    }
}

} // namespace
} // namespace veneer
