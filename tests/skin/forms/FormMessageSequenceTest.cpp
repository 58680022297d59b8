// The messages a form receives beneath its skin while the skin attaches and detaches, recorded by a
// procedure installed before the skin and compared with tables.
#include "skin/forms/WinSkinForm.h"
#include "skin/frame/SkinMessages.h"
#include "skin/imaging/ScratchPicture.h"
#include "skin/manager/SkinManager.h"
#include "ui/controls/Application.h"
#include "ui/controls/Form.h"
#include "ui/menus/Menus.h"

#include "tests/harness/MessageSequence.h"
#include "tests/skin/forms/FormTestSkin.h"
#include "tests/harness/MessagePump.h"
#include "tests/harness/TestManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace veneer {
namespace {

using namespace testing;

class FormMessageSequenceTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        App = new TApplication(nullptr);
        NameMessage(WM_SKINFINISH, "WM_SKINFINISH");
        NameMessage(WM_SKINNCPAINT, "WM_SKINNCPAINT");
        NameMessage(WM_SKINQUERY, "WM_SKINQUERY");
    }
    static void TearDownTestSuite() { delete std::exchange(App, nullptr); }

    void SetUp() override {
        ASSERT_TRUE(LoadTestSkin(FData));
        FManager = &StartTestManager(FData);
        FData.OnSkinChanged = [this](TObject*) { ++FChanges; };
        FForm = std::make_unique<TForm>(nullptr);
        FForm->SetBounds(60, 60, 320, 220);
        FForm->SetCaption("Recorded form");
        FForm->Show();
        SetForegroundWindow(FForm->Handle());
        PumpQueued();
    }

    void TearDown() override {
        FRecorder.reset();
        FForm.reset();
        FreeSkinManager();
        ReleaseScratchSurfaces();
    }

    void Switch(bool on) {
        const int changes = FChanges;
        FData.SetActive(on);
        ASSERT_TRUE(PumpUntil([&] { return FChanges > changes; }));
        PumpQueued(); // WM_SKINFINISH and the paints it causes
    }

    static TApplication* App;
    TSkinData FData{nullptr};
    TSkinManage* FManager = nullptr;
    int FChanges = 0;
    std::unique_ptr<TForm> FForm;
    std::unique_ptr<MessageRecorder> FRecorder;
};

TApplication* FormMessageSequenceTest::App = nullptr;

// Switching on: the frame is resized to the skin's and the region set. The manager reads whether the
// window is skinned from its records and a window property, so no private message reaches the form. The
// style stays the program's (no style messages). The skin paints the frame itself, so no WM_NCPAINT, and
// its own WM_SKINFINISH, get through to the form.
const ExpectedMessage kAttach[] = {
    // ResizeToSkinFrame: the client size stays, so there is no WM_SIZE.
    {WM_WINDOWPOSCHANGING, Sent},
    {WM_GETMINMAXINFO, Sent | Optional},
    {WM_NCCALCSIZE, Sent | WParam, TRUE},
    {WM_ERASEBKGND, Sent | Optional}, // Wine erases inside SetWindowPos
    {WM_WINDOWPOSCHANGED, Sent},
    {WM_MOVE, Sent}, // the client area moved with the thinner title
    // SetWindowRgn.
    {WM_WINDOWPOSCHANGING, Sent},
    {WM_NCCALCSIZE, Sent | WParam, TRUE},
    {WM_ERASEBKGND, Sent | Optional},
    {WM_WINDOWPOSCHANGED, Sent},
    {WM_PAINT, Optional}, // posted, or sent by an UpdateWindow, or merged into a later one
    {WM_ERASEBKGND, Sent | Optional},
};

// Switching off: the system frame is restored around the same client area and the region dropped; the
// system paints its own frame from then on, so WM_NCPAINT reaches the form.
const ExpectedMessage kDetach[] = {
    {WM_WINDOWPOSCHANGING, Sent},
    {WM_GETMINMAXINFO, Sent | Optional},
    {WM_NCCALCSIZE, Sent | WParam, TRUE},
    {WM_NCPAINT, Sent},
    {WM_ERASEBKGND, Sent | Optional},
    {WM_WINDOWPOSCHANGED, Sent},
    {WM_MOVE, Sent},
    {WM_WINDOWPOSCHANGING, Sent},
    {WM_NCCALCSIZE, Sent | WParam, TRUE},
    {WM_NCPAINT, Sent | Optional}, // Windows may fold it into the previous frame paint
    {WM_ERASEBKGND, Sent | Optional},
    {WM_WINDOWPOSCHANGED, Sent},
    {WM_PAINT, Optional},
    {WM_ERASEBKGND, Sent | Optional},
};

// Activation and focus come from the desktop (the window manager hands the activation between the
// test programs on the display), not from switching the skin: they are left out of the comparison, and
// with them the caption reads of the activation's frame paint.
std::unique_ptr<MessageRecorder> RecordSkinSwitch(HWND window) {
    auto recorder = std::make_unique<MessageRecorder>(window);
    recorder->Ignore({WM_ACTIVATE, WM_ACTIVATEAPP, WM_NCACTIVATE, WM_SETFOCUS, WM_KILLFOCUS,
                      WM_IME_SETCONTEXT, WM_IME_NOTIFY, WM_QUERYNEWPALETTE, WM_GETTEXT});
    return recorder;
}

TEST_F(FormMessageSequenceTest, AttachPassesOnTheStyleAndFrameChangesButNoFramePainting) {
    FRecorder = RecordSkinSwitch(FForm->Handle());
    Switch(true);
    ASSERT_NE(FManager->FindFormSkin(FForm->Handle()), nullptr);
    EXPECT_EQ(CompareMessages(FRecorder->Messages(), kAttach), "");
}

TEST_F(FormMessageSequenceTest, DetachGivesTheFormItsSystemFrameBack) {
    FRecorder = RecordSkinSwitch(FForm->Handle());
    Switch(true);
    FRecorder->Clear();
    Switch(false);
    ASSERT_EQ(FManager->FindFormSkin(FForm->Handle()), nullptr);
    EXPECT_EQ(CompareMessages(FRecorder->Messages(), kDetach), "");
}

// A menu change reaches a form's skin both through the window and through the form's WindowProc (the
// library's window procedure passes it on there). The bar is built once either way: each build takes the
// window's menu away again, which shows beneath the skin as one frame change.
TEST_F(FormMessageSequenceTest, AMenuChangeRebuildsTheBarOnceWhicheverWayItArrives) {
    auto* menu = new TMainMenu(FForm.get());
    auto* file = new TMenuItem(FForm.get());
    file->SetCaption("&File");
    menu->Items()->Add(file);
    FForm->SetMenu(menu);
    PumpQueued();
    FRecorder = RecordSkinSwitch(FForm->Handle());
    Switch(true);
    ASSERT_NE(FManager->FindFormSkin(FForm->Handle()), nullptr);
    auto frameChanges = [&] {
        const auto& messages = FRecorder->Messages();
        return std::count_if(messages.begin(), messages.end(),
                             [](const RecordedMessage& m) { return m.Message == WM_WINDOWPOSCHANGED; });
    };
    FRecorder->Clear();
    FForm->Perform(CM_MENUCHANGED, 0, 0);
    const auto throughForm = frameChanges();
    FRecorder->Clear();
    SendMessageW(FForm->Handle(), CM_MENUCHANGED, 0, 0);
    const auto throughWindow = frameChanges();
    EXPECT_GE(throughForm, 1) << "a build takes the window's menu away";
    EXPECT_EQ(throughWindow, throughForm) << DescribeMessages(FRecorder->Messages());
}

} // namespace
} // namespace veneer
