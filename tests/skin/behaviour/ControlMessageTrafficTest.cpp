// A skinned control receives what the same control receives unskinned: a change of focus, enabled state,
// text or button state is answered by invalidating, so no paint arrives inside the caller's call, and a
// paint that follows asks the control nothing it already said (its font, its button state).
#include "tests/harness/MessagePump.h"
#include "tests/skin/behaviour/ControlTwins.h"

#include <gtest/gtest.h>

#include <commctrl.h>

namespace veneer::testing {
namespace {

struct StateChange {
    const char* What;
    bool ButtonsOnly;
    void (*Apply)(HWND control, HWND parent);
};

const StateChange StateChanges[] = {
    {"focus gained", false, [](HWND control, HWND) { SetFocus(control); }},
    {"focus lost", false, [](HWND, HWND parent) { SetFocus(parent); }},
    {"disabled", false, [](HWND control, HWND) { EnableWindow(control, FALSE); }},
    {"enabled", false, [](HWND control, HWND) { EnableWindow(control, TRUE); }},
    {"text", false, [](HWND control, HWND) { SetWindowTextW(control, L"Changed"); }},
    {"font", false,
     [](HWND control, HWND) {
         SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(ANSI_VAR_FONT)), TRUE);
     }},
    {"pushed", true, [](HWND control, HWND) { SendMessageW(control, BM_SETSTATE, TRUE, 0); }},
    {"released", true, [](HWND control, HWND) { SendMessageW(control, BM_SETSTATE, FALSE, 0); }},
    {"checked", true, [](HWND control, HWND) { SendMessageW(control, BM_SETCHECK, BST_CHECKED, 0); }},
    {"unchecked", true, [](HWND control, HWND) { SendMessageW(control, BM_SETCHECK, BST_UNCHECKED, 0); }},
    {"style", true,
     [](HWND control, HWND) {
         const auto style = static_cast<WPARAM>(GetWindowLongPtrW(control, GWL_STYLE) & BS_TYPEMASK);
         SendMessageW(control, BM_SETSTYLE, style, TRUE);
     }},
};

// What the control asks of itself that a skin could remember instead.
constexpr UINT RememberedAnswers[] = {WM_GETFONT, BM_GETSTATE, BM_GETCHECK};

class ControlMessageTrafficTest : public ::testing::TestWithParam<RawControlKind> {
protected:
    static void SetUpTestSuite() {
        const INITCOMMONCONTROLSEX classes{sizeof classes, ICC_STANDARD_CLASSES | ICC_TAB_CLASSES};
        InitCommonControlsEx(&classes);
        NameMessage(BM_GETSTATE, "BM_GETSTATE");
        NameMessage(BM_SETSTATE, "BM_SETSTATE");
        NameMessage(BM_GETCHECK, "BM_GETCHECK");
        NameMessage(BM_SETCHECK, "BM_SETCHECK");
        NameMessage(BM_SETSTYLE, "BM_SETSTYLE");
        NameMessage(WM_GETFONT, "WM_GETFONT");
        NameMessage(WM_SETFONT, "WM_SETFONT");
    }
    void SetUp() override { ASSERT_TRUE(LoadControlTestSkin(FSkinData)); }

    TSkinData FSkinData{nullptr};
    TestSkinHost FHost;
    TwinParent FParent;
};

TEST_P(ControlMessageTrafficTest, StateChangesReachTheSkinnedTwinAsTheyReachThePlainOne) {
    const RawControlKind& kind = GetParam();
    ControlTwins twins(kind, FParent, FSkinData, FHost);
    for (const StateChange& change : StateChanges) {
        if (change.ButtonsOnly && !kind.IsButton) continue;
        SCOPED_TRACE(change.What);
        // The same change on each twin in turn, from the same starting point (the focus on the parent).
        std::vector<RecordedMessage> during[2], after[2];
        const HWND windows[2] = {twins.Plain(), twins.Skinned()};
        MessageRecorder* recorders[2] = {&twins.PlainMessages(), &twins.SkinnedMessages()};
        for (int twin = 0; twin < 2; ++twin) {
            // The focus is where the change starts from (a combo box hands it to its edit) before recording:
            // the window manager may hand the activation around meanwhile, which takes the focus with it.
            const HWND focus = std::string_view(change.What) != "focus lost" ? FParent.Handle() : windows[twin];
            const auto focused = [&] { return GetFocus() == focus || IsChild(focus, GetFocus()); };
            ASSERT_TRUE(PumpUntil([&] {
                if (!focused()) {
                    SetForegroundWindow(FParent.Handle());
                    SetFocus(focus);
                }
                return focused();
            }, 10000));
            ASSERT_TRUE(SettlePaints({twins.Plain(), twins.Skinned()}));
            recorders[twin]->Clear();
            change.Apply(windows[twin], FParent.Handle());
            during[twin] = recorders[twin]->Messages();
            recorders[twin]->Clear();
            ASSERT_TRUE(SettlePaints({twins.Plain(), twins.Skinned()}));
            after[twin] = recorders[twin]->Messages();
        }
        const std::string difference = CompareMessages(during[1], AsExpected(during[0]));
        EXPECT_TRUE(difference.empty())
            << difference << "inside the call; plain twin:\n" << DescribeMessages(during[0]) << "skinned twin:\n"
            << DescribeMessages(during[1]);
        for (UINT asked : RememberedAnswers)
            EXPECT_EQ(CountOf(after[1], asked), CountOf(after[0], asked))
                << MessageName(asked) << " in the paint that follows; skinned twin:\n" << DescribeMessages(after[1]);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryRawKind, ControlMessageTrafficTest, ::testing::ValuesIn(SkinnedRawKinds()),
                         [](const ::testing::TestParamInfo<RawControlKind>& info) { return KindTestName(info.param); });

} // namespace
} // namespace veneer::testing
