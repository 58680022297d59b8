// The style a program reads is the style it set: a skinned window keeps WS_CAPTION and its caption
// boxes (the skin hides the system's caption only inside the calls that would paint it), and the
// program's procedure sees no style change of the skin's.
#include "tests/harness/MessageSequence.h"
#include "tests/skin/behaviour/FrameTwins.h"
#include "veneer/veneer.h"

#include <gtest/gtest.h>

namespace veneer::testing {
namespace {

class CaptionStyleTest : public FrameTwinTest {};

TEST_F(CaptionStyleTest, TheProgramReadsTheStyleItSetWhileSkinned) {
    const TwinClasses classes = RegisterTwinClasses(L"CaptionStyle", DefWindowProcW);
    HWND owner = Keep(CreateWindowExW(0, classes.Plain.c_str(), L"Owner", WS_OVERLAPPEDWINDOW, 500, 300, 200,
                                      150, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr));
    struct Row {
        const char* what;
        DWORD style;
        HWND owner;
    } rows[] = {
        {"application window", WS_OVERLAPPEDWINDOW, nullptr},
        {"owned dialog-like popup", WS_POPUP | WS_CAPTION | WS_SYSMENU, owner},
        {"fixed frame with a minimize box", WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        auto make = [&](const std::wstring& className, int left) {
            HWND window = Keep(CreateWindowExW(0, className.c_str(), L"Style twin", row.style, left, 60, 260,
                                               180, row.owner, nullptr, GetModuleHandleW(nullptr), nullptr));
            ShowWindow(window, SW_SHOW);
            return window;
        };
        HWND plain = make(classes.Plain, 20);
        HWND skinned = make(classes.Skinned, 300);
        MessageRecorder recordedPlain(plain);
        MessageRecorder recordedSkinned(skinned);
        // The system's caption painting reads the title with WM_GETTEXT; the skin's reads the stored text.
        for (MessageRecorder* recorder : {&recordedPlain, &recordedSkinned})
            recorder->Ignore({WM_GETTEXT, WM_GETTEXTLENGTH});
        SkinningOn(skinned);
        EXPECT_EQ(GetWindowLongPtrW(skinned, GWL_STYLE), GetWindowLongPtrW(plain, GWL_STYLE));
        for (const RecordedMessage& message : recordedSkinned.Messages())
            EXPECT_TRUE(message.Message != WM_STYLECHANGING && message.Message != WM_STYLECHANGED)
                << "the program saw a style change of the skin's:\n"
                << DescribeMessages(recordedSkinned.Messages());

        // A new title is painted by the skin, with the caption hidden from the system meanwhile: the
        // program sees the same messages as its unskinned twin, and the same style afterwards.
        recordedPlain.Clear();
        recordedSkinned.Clear();
        SetWindowTextW(plain, L"A new title");
        SetWindowTextW(skinned, L"A new title");
        EXPECT_EQ(DescribeMessages(recordedSkinned.Messages()), DescribeMessages(recordedPlain.Messages()));
        EXPECT_EQ(GetWindowLongPtrW(skinned, GWL_STYLE), GetWindowLongPtrW(plain, GWL_STYLE));
        SetSkinning(false);
        Settle();
    }
}

} // namespace
} // namespace veneer::testing
