// ShowMessage: a modal "TMessageForm" window that returns when closed.
#include "ControlTestSupport.h"

#include "ui/controls/Buttons.h"
#include "ui/controls/Label.h"
#include "ui/dialogs/Dialogs.h"

namespace veneer::test {
namespace {

class MessageFormTest : public ControlTest {
protected:
    void TearDown() override {
        SetMessageFormHook(nullptr);
        ControlTest::TearDown();
    }
};

TEST_F(MessageFormTest, OpensAMessageFormAndReturnsOnClose) {
    bool seen = false;
    SetMessageFormHook([&](TMessageForm& form) {
        seen = true;
        wchar_t name[32] = {};
        GetClassNameW(form.Handle(), name, 32);
        EXPECT_EQ(Narrow(name), "TMessageForm");
        EXPECT_EQ(form.Message()->Caption(), "Hello there");
        // The OK button sits inside the client area, below the text.
        EXPECT_GT(form.OkButton()->Top(), form.Message()->Top() + form.Message()->Height() - 1);
        EXPECT_LE(form.OkButton()->Top() + form.OkButton()->Height(), form.ClientHeight());
        PostMessageW(form.Handle(), WM_CLOSE, 0, 0);
    });
    ShowMessage("Hello there");
    EXPECT_TRUE(seen);
    EXPECT_EQ(FindWindowW(L"TMessageForm", nullptr), nullptr) << "the form is gone";
}

bool gSafetyFired = false;

// Closes a message form that ignored what the test did, so that a fault fails instead of hanging.
void CALLBACK CloseMessageForm(HWND, UINT, UINT_PTR id, DWORD) {
    KillTimer(nullptr, id);
    gSafetyFired = true;
    if (HWND form = FindWindowW(L"TMessageForm", nullptr)) PostMessageW(form, WM_CLOSE, 0, 0);
}

// A message long enough to be wrapped on a narrow screen.
TEST_F(MessageFormTest, TheOkButtonAnswers) {
    // The notification a click on the button sends its parent.
    SetMessageFormHook([](TMessageForm& form) {
        HWND ok = form.OkButton()->Handle();
        PostMessageW(form.Handle(), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(ok), BN_CLICKED), reinterpret_cast<LPARAM>(ok));
    });
    gSafetyFired = false;
    const UINT_PTR safety = SetTimer(nullptr, 0, 5000, &CloseMessageForm);
    ShowMessage("A longer message that is wrapped if the screen is narrow enough to need it.");
    KillTimer(nullptr, safety);
    EXPECT_FALSE(gSafetyFired) << "the OK button closed the form";
}

} // namespace
} // namespace veneer::test
