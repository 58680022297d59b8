// Message-order checks for window tests: a recorder that subclasses a window and notes every message
// that reaches it (sent or posted, with its parameters), and a comparison against a table of expected
// rows that names the first difference. Installed before a skin attaches, the recorder sits beneath
// the skin's procedure and sees exactly what the skin passes on.
#pragma once

#include <windows.h>

#include <initializer_list>
#include <set>
#include <span>
#include <string>
#include <vector>

namespace veneer::testing {

// How an expected row matches. Sent and Posted say how the message must have arrived (neither: either
// way); Optional rows may be missing (what Wine and Windows do differently); WParam and LParam make the
// row's parameters count.
enum MessageRowFlags : unsigned {
    Sent = 1,
    Posted = 2,
    Optional = 4,
    WParam = 8,
    LParam = 16,
};

struct ExpectedMessage {
    UINT Message;
    unsigned Flags = Sent;
    WPARAM WParamValue = 0;
    LPARAM LParamValue = 0;
};

struct RecordedMessage {
    UINT Message;
    bool Posted; // taken from the queue (PostMessage, WM_PAINT, WM_TIMER), not sent or forwarded
    WPARAM WParamValue;
    LPARAM LParamValue;
};

// Records the messages one window receives from the moment it is made. One recorder per window; the
// window's procedure goes back when the recorder goes, if nothing subclassed the window after it (if
// something did, the recorder stops recording and keeps forwarding until the window is destroyed).
class MessageRecorder {
public:
    explicit MessageRecorder(HWND window);
    ~MessageRecorder();
    MessageRecorder(const MessageRecorder&) = delete;
    MessageRecorder& operator=(const MessageRecorder&) = delete;

    // Messages not worth recording: by default the ones the pointer and the screen send whenever they
    // like (hit tests, cursor, mouse moves, icons and accessibility queries).
    void Ignore(std::initializer_list<UINT> messages) { ignored_.insert(messages); }
    void Clear() { messages_.clear(); }
    const std::vector<RecordedMessage>& Messages() const { return messages_; }

private:
    struct Hook;
    friend struct Hook;
    void Record(UINT message, WPARAM wParam, LPARAM lParam);

    HWND window_;
    Hook* hook_;
    std::set<UINT> ignored_;
    std::vector<RecordedMessage> messages_;
};

// "" when `recorded` follows `expected`; otherwise the first difference, with the rows around it.
std::string CompareMessages(std::span<const RecordedMessage> recorded,
                            std::span<const ExpectedMessage> expected);

// A readable name for a message ("WM_NCCALCSIZE"), "0x%04X" for one it does not know. A test names its
// private messages with NameMessage.
std::string MessageName(UINT message);
void NameMessage(UINT message, const char* name);

// The recorded sequence as text, one message a line, for a failure report.
std::string DescribeMessages(std::span<const RecordedMessage> recorded);

} // namespace veneer::testing
