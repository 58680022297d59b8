// The message recorder on a plain window: sent and posted messages told apart, parameters kept, optional
// rows allowed to be missing, and the first difference named.
#include "tests/harness/MessagePump.h"
#include "tests/harness/MessageSequence.h"

#include <gtest/gtest.h>

namespace veneer::testing {
namespace {

// SetUp names only kFirst and kSecond. kThird stays unnamed so that a report has to print it as a
// number: WM_APP is 0x8000, which makes it 0x8003.
constexpr UINT kFirst = WM_APP + 1, kSecond = WM_APP + 2, kThird = WM_APP + 3;

class MessageSequenceTest : public ::testing::Test {
protected:
    void SetUp() override {
        FWindow =
            CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 50, 50, nullptr, nullptr, nullptr, nullptr);
        ASSERT_NE(FWindow, nullptr);
        // Whatever creating the window queued is handled here, so that it cannot turn up as an
        // extra posted row in a test's recording.
        PumpQueued();
        NameMessage(kFirst, "FIRST");
        NameMessage(kSecond, "SECOND");
    }
    void TearDown() override { DestroyWindow(FWindow); }
    HWND FWindow = nullptr;
};

TEST_F(MessageSequenceTest, SentAndPostedAreToldApartAndParametersKept) {
    MessageRecorder recorder(FWindow);
    SendMessageW(FWindow, kFirst, 7, 8);
    PostMessageW(FWindow, kSecond, 9, 10);
    PostMessageW(FWindow, kFirst, 7, 8); // the same message again, from the queue this time
    // The posted messages reach the window only now, in the order they were posted, so both come
    // after the sent one.
    PumpQueued();
    // The kThird row never arrives: the comparison has to pass over it and match kSecond against
    // the next row. The last row asks only for the way of arrival, so its 7 and 8 are not
    // compared.
    const ExpectedMessage expected[] = {
        {kFirst, Sent | WParam | LParam, 7, 8},
        {kThird, Optional},
        {kSecond, Posted | WParam | LParam, 9, 10},
        {kFirst, Posted},
    };
    EXPECT_EQ(CompareMessages(recorder.Messages(), expected), "");
}

TEST_F(MessageSequenceTest, TheFirstDifferenceIsNamed) {
    MessageRecorder recorder(FWindow);
    SendMessageW(FWindow, kFirst, 1, 0);
    SendMessageW(FWindow, kSecond, 0, 0);
    // Rows without flags take the default, Sent. In the third case two rows match the two recorded
    // messages, and row 2 finds nothing left.
    struct Case {
        const char* what;
        std::vector<ExpectedMessage> rows;
        const char* report; // how the report begins
    } cases[] = {
        {"wrong wParam",
         {{kFirst, Sent | WParam, 2}},
         "row 0 expects FIRST sent wParam=0x2, got FIRST sent wParam=0x1"},
        {"posted asked, sent got", {{kFirst, Posted}}, "row 0 expects FIRST posted, got FIRST sent"},
        {"a missing row", {{kFirst}, {kSecond}, {kThird}}, "row 2 expects 0x8003 sent, the recording ended"},
        {"one too many", {{kFirst}}, "after the last row, got SECOND sent"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Searching backwards from position 0 can match only at position 0, so this asks whether
        // the report begins with the text; the rows printed after it do not count.
        EXPECT_EQ(CompareMessages(recorder.Messages(), c.rows).rfind(c.report, 0), 0u)
            << CompareMessages(recorder.Messages(), c.rows);
    }
}

TEST_F(MessageSequenceTest, TheWindowProcedureComesBackAndOneSubclassedLaterKeepsWorking) {
    const LONG_PTR original = GetWindowLongPtrW(FWindow, GWLP_WNDPROC);
    { MessageRecorder recorder(FWindow); }
    EXPECT_EQ(GetWindowLongPtrW(FWindow, GWLP_WNDPROC), original);

    // Static, because a lambda that captures cannot become a WNDPROC, and because TearDown
    // destroys the window through this lambda after the test body has returned.
    static WNDPROC beneath = nullptr;
    static int seen = 0;
    seen = 0;
    {
        MessageRecorder recorder(FWindow);
        // What comes back is the procedure the recorder installed, so the lambda calls down into
        // the recorder.
        beneath = reinterpret_cast<WNDPROC>(SetWindowLongPtrW(
            FWindow, GWLP_WNDPROC,
            reinterpret_cast<LONG_PTR>(+[](HWND w, UINT m, WPARAM wp, LPARAM lp) -> LRESULT {
                if (m == kFirst) ++seen;
                return CallWindowProcW(beneath, w, m, wp, lp);
            })));
    }
    // The recorder went while someone sat on top of it: its procedure stays and forwards.
    SendMessageW(FWindow, kFirst, 0, 0);
    EXPECT_EQ(seen, 1);
    EXPECT_EQ(SendMessageW(FWindow, WM_GETTEXTLENGTH, 0, 0), 0);
}

} // namespace
} // namespace veneer::testing
