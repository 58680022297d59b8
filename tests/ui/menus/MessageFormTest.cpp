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

TEST_F(MessageFormTest, TheOkButtonAnswers) {
    SetMessageFormHook([](TMessageForm& form) { PostMessageW(form.OkButton()->Handle(), BM_CLICK, 0, 0); });
    ShowMessage("A longer message that is wrapped if the screen is narrow enough to need it.");
    SUCCEED();
}

} // namespace
} // namespace veneer::test
