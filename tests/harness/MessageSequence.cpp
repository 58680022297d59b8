/*
 * Records the messages a window receives and compares them with a table of expected rows. A
 * recorder puts its procedure on the window and a WH_GETMESSAGE hook on the thread: the hook notes
 * what the queue gives out, then the procedure hands each message to Record, which marks it posted
 * or sent, and forwards it to the previous procedure. CompareMessages walks the recording against
 * the rows and answers with an empty string or a report. Window and recorder may end in either
 * order, so the Hook object can outlive the recorder.
 */
#include "tests/harness/MessageSequence.h"

#include <cstdio>
#include <map>
#include <utility>

namespace veneer::testing {

namespace {

// A window holds one property of this name, so it can carry one recorder at a time, counting one
// left behind beneath a later procedure.
constexpr wchar_t kRecorderProperty[] = L"VeneerMessageRecorder";

// Not const, because NameMessage adds to the same map.
std::map<UINT, std::string>& MessageNames() {
    static std::map<UINT, std::string> names = {
#define NAME(message) {message, #message}
        NAME(WM_CREATE),
        NAME(WM_DESTROY),
        NAME(WM_MOVE),
        NAME(WM_SIZE),
        NAME(WM_ACTIVATE),
        NAME(WM_SETFOCUS),
        NAME(WM_KILLFOCUS),
        NAME(WM_ENABLE),
        NAME(WM_SETREDRAW),
        NAME(WM_SETTEXT),
        NAME(WM_GETTEXT),
        NAME(WM_GETTEXTLENGTH),
        NAME(WM_PAINT),
        NAME(WM_CLOSE),
        NAME(WM_ERASEBKGND),
        NAME(WM_SHOWWINDOW),
        NAME(WM_SETTINGCHANGE),
        NAME(WM_ACTIVATEAPP),
        NAME(WM_SETCURSOR),
        NAME(WM_MOUSEACTIVATE),
        NAME(WM_GETMINMAXINFO),
        NAME(WM_WINDOWPOSCHANGING),
        NAME(WM_WINDOWPOSCHANGED),
        NAME(WM_NOTIFYFORMAT),
        NAME(WM_CONTEXTMENU),
        NAME(WM_STYLECHANGING),
        NAME(WM_STYLECHANGED),
        NAME(WM_GETICON),
        NAME(WM_SETICON),
        NAME(WM_NCCREATE),
        NAME(WM_NCDESTROY),
        NAME(WM_NCCALCSIZE),
        NAME(WM_NCHITTEST),
        NAME(WM_NCPAINT),
        NAME(WM_NCACTIVATE),
        NAME(WM_GETDLGCODE),
        NAME(WM_NCMOUSEMOVE),
        NAME(WM_NCLBUTTONDOWN),
        NAME(WM_KEYDOWN),
        NAME(WM_KEYUP),
        NAME(WM_CHAR),
        NAME(WM_INITDIALOG),
        NAME(WM_COMMAND),
        NAME(WM_SYSCOMMAND),
        NAME(WM_TIMER),
        NAME(WM_INITMENU),
        NAME(WM_INITMENUPOPUP),
        NAME(WM_MENUSELECT),
        NAME(WM_ENTERIDLE),
        NAME(WM_CTLCOLORBTN),
        NAME(WM_CTLCOLORDLG),
        NAME(WM_CTLCOLORSTATIC),
        NAME(WM_MOUSEMOVE),
        NAME(WM_LBUTTONDOWN),
        NAME(WM_LBUTTONUP),
        NAME(WM_PARENTNOTIFY),
        NAME(WM_ENTERMENULOOP),
        NAME(WM_EXITMENULOOP),
        NAME(WM_CAPTURECHANGED),
        NAME(WM_MOUSELEAVE),
        NAME(WM_NCMOUSELEAVE),
        NAME(WM_SYNCPAINT),
        NAME(WM_PRINTCLIENT),
        NAME(WM_GETOBJECT),
        NAME(WM_CHILDACTIVATE),
        NAME(WM_QUERYNEWPALETTE),
        NAME(WM_IME_SETCONTEXT),
        NAME(WM_IME_NOTIFY),
        NAME(WM_USER),
        NAME(WM_APP),
#undef NAME
    };
    return names;
}

std::string Hex(std::uintptr_t value) {
    char text[24];
    std::snprintf(text, sizeof text, "0x%llX", static_cast<unsigned long long>(value));
    return text;
}

std::string Describe(const RecordedMessage& message) {
    return MessageName(message.Message) + (message.Posted ? " posted" : " sent") +
           " wParam=" + Hex(message.WParamValue) +
           " lParam=" + Hex(static_cast<std::uintptr_t>(message.LParamValue));
}

std::string Describe(const ExpectedMessage& row) {
    std::string text = MessageName(row.Message);
    if (row.Flags & Sent) text += " sent";
    if (row.Flags & Posted) text += " posted";
    if (row.Flags & Optional) text += " (optional)";
    if (row.Flags & WParam) text += " wParam=" + Hex(row.WParamValue);
    if (row.Flags & LParam) text += " lParam=" + Hex(static_cast<std::uintptr_t>(row.LParamValue));
    return text;
}

// The flags choose what is compared; a row with none matches on the message number alone. A row
// with both Sent and Posted can match nothing.
bool Matches(const RecordedMessage& got, const ExpectedMessage& row) {
    if (got.Message != row.Message) return false;
    if ((row.Flags & Sent) && got.Posted) return false;
    if ((row.Flags & Posted) && !got.Posted) return false;
    if ((row.Flags & WParam) && got.WParamValue != row.WParamValue) return false;
    if ((row.Flags & LParam) && got.LParamValue != row.LParamValue) return false;
    return true;
}

} // namespace

// The window procedure beneath whatever comes later, and the thread's WH_GETMESSAGE hook that tells
// posted messages from sent ones: a message the queue just gave out for this window is the next one
// dispatched to it, and only that one counts as posted.
struct MessageRecorder::Hook {
    HWND Window;
    WNDPROC Previous = nullptr;
    MessageRecorder* Owner = nullptr;
    // True from the moment the queue gives out a message for this window until that message
    // reaches the procedure, or until the queue gives out one for another window.
    bool QueuedPending = false;
    MSG Queued{};

    static Hook* Of(HWND window) { return static_cast<Hook*>(GetPropW(window, kRecorderProperty)); }

    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        Hook* hook = Of(window);
        if (!hook) return DefWindowProcW(window, message, wParam, lParam);
        // Copied because the hook may be deleted below, before the message is forwarded.
        const WNDPROC previous = hook->Previous;
        // Recorded before forwarding, so messages that the handler sends in turn come after the
        // one that caused them.
        if (hook->Owner) hook->Owner->Record(message, wParam, lParam);
        if (message == WM_NCDESTROY) {
            // Restored only while this procedure is still on top; otherwise the later procedure
            // would be cut out of the chain.
            if (GetWindowLongPtrW(window, GWLP_WNDPROC) == reinterpret_cast<LONG_PTR>(&Procedure))
                SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(previous));
            RemovePropW(window, kRecorderProperty);
            if (hook->Owner) {
                // Tells the recorder's destructor that nothing is left to undo. Without an owner,
                // the destructor has already stopped the queue watch.
                hook->Owner->hook_ = nullptr;
                hook->StopWatchingQueue();
            }
            delete hook;
        }
        return CallWindowProcW(previous, window, message, wParam, lParam);
    }

    // WH_GETMESSAGE is thread-wide: the recorders of one thread share one hook.
    struct ThreadQueue {
        HHOOK Handle = nullptr;
        std::vector<Hook*> Hooks;
    };
    static ThreadQueue& Queue() {
        // The list belongs to one thread, so a recorder must be created and ended on the thread of
        // its window.
        thread_local ThreadQueue queue;
        return queue;
    }
    // The first recorder of a thread installs the hook, and StopWatchingQueue removes it with the
    // last.
    void WatchQueue() {
        ThreadQueue& queue = Queue();
        if (queue.Hooks.empty())
            queue.Handle = SetWindowsHookExW(WH_GETMESSAGE, &QueueProcedure, nullptr, GetCurrentThreadId());
        queue.Hooks.push_back(this);
    }
    void StopWatchingQueue() {
        ThreadQueue& queue = Queue();
        std::erase(queue.Hooks, this);
        if (queue.Hooks.empty() && queue.Handle) UnhookWindowsHookEx(std::exchange(queue.Handle, nullptr));
    }
    static LRESULT CALLBACK QueueProcedure(int code, WPARAM removal, LPARAM lParam) {
        // A look with PM_NOREMOVE leaves the message in the queue; it will be seen again when it
        // is really taken out.
        if (code == HC_ACTION && removal == PM_REMOVE) {
            const MSG& msg = *reinterpret_cast<const MSG*>(lParam);
            for (Hook* hook : Queue().Hooks) {
                hook->QueuedPending = msg.hwnd == hook->Window;
                hook->Queued = msg;
            }
        }
        return CallNextHookEx(nullptr, code, removal, lParam);
    }
    // All three values must agree, since other messages can be sent before the noted one is
    // dispatched. If WM_APP with wParam 1 is pending and a WM_SIZE is sent first, WM_SIZE counts
    // as sent and the mark waits for WM_APP. Once taken, an identical message sent by the handler
    // counts as sent too.
    bool TakeQueued(UINT message, WPARAM wParam, LPARAM lParam) {
        if (!QueuedPending || Queued.message != message || Queued.wParam != wParam || Queued.lParam != lParam)
            return false;
        QueuedPending = false;
        return true;
    }
};

// The messages ignored from the start depend on where the mouse happens to be, or can come from
// other programs at any time, and would make recordings differ between runs.
MessageRecorder::MessageRecorder(HWND window)
    : window_(window),
      hook_(new Hook{window}), ignored_{WM_NCHITTEST,  WM_SETCURSOR,    WM_MOUSEMOVE, WM_NCMOUSEMOVE,
                                        WM_MOUSELEAVE, WM_NCMOUSELEAVE, WM_GETICON,   WM_GETOBJECT} {
    hook_->Owner = this;
    // Set before the procedure goes in, because the procedure finds its Hook through this
    // property.
    SetPropW(window, kRecorderProperty, hook_);
    hook_->Previous = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Hook::Procedure)));
    hook_->WatchQueue();
}

MessageRecorder::~MessageRecorder() {
    if (!hook_) return; // the window is gone and took the recorder's procedure with it
    hook_->StopWatchingQueue();
    // The old procedure can be put back only while nothing lies above this one.
    if (GetWindowLongPtrW(window_, GWLP_WNDPROC) == reinterpret_cast<LONG_PTR>(&Hook::Procedure)) {
        SetWindowLongPtrW(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(hook_->Previous));
        RemovePropW(window_, kRecorderProperty);
        delete hook_;
    } else {
        hook_->Owner = nullptr; // beneath someone else's procedure: it forwards until WM_NCDESTROY
    }
}

void MessageRecorder::Record(UINT message, WPARAM wParam, LPARAM lParam) {
    // Done even for an ignored message: a posted WM_MOUSEMOVE would otherwise leave its mark
    // pending, and an identical one sent later would count as posted.
    const bool posted = hook_->TakeQueued(message, wParam, lParam);
    if (ignored_.count(message)) return;
    messages_.push_back({message, posted, wParam, lParam});
}

// Walks both lists once and never goes back. An optional row takes a message whenever it fits:
// with the rows "WM_SIZE optional, WM_SIZE" and a single WM_SIZE recorded, the first row takes it
// and the second reports that the recording ended.
std::string CompareMessages(std::span<const RecordedMessage> recorded,
                            std::span<const ExpectedMessage> expected) {
    size_t got = 0;
    for (size_t row = 0; row < expected.size(); ++row) {
        if (got < recorded.size() && Matches(recorded[got], expected[row])) {
            ++got;
            continue;
        }
        // The message stays where it is and is tried against the next row.
        if (expected[row].Flags & Optional) continue;
        std::string report = "row " + std::to_string(row) + " expects " + Describe(expected[row]) + ", ";
        report += got < recorded.size()
                      ? "got " + Describe(recorded[got]) + " (message " + std::to_string(got) + ")"
                      : "the recording ended";
        return report + "\nrecorded:\n" + DescribeMessages(recorded);
    }
    // Messages left over after the last row are a difference too.
    if (got < recorded.size())
        return "after the last row, got " + Describe(recorded[got]) + " (message " + std::to_string(got) +
               ")\nrecorded:\n" + DescribeMessages(recorded);
    return "";
}

std::string MessageName(UINT message) {
    // Uses find, since operator[] would add an empty name for each unknown number.
    const auto& names = MessageNames();
    if (auto found = names.find(message); found != names.end()) return found->second;
    char text[16];
    // Unnamed numbers are padded to four hex digits, so WM_USER + 1 reads 0x0401.
    std::snprintf(text, sizeof text, "0x%04X", message);
    return text;
}

// The name holds for the rest of the process and replaces one already there.
void NameMessage(UINT message, const char* name) {
    MessageNames()[message] = name;
}

std::string DescribeMessages(std::span<const RecordedMessage> recorded) {
    std::string text;
    for (size_t i = 0; i < recorded.size(); ++i)
        text += "  " + std::to_string(i) + ": " + Describe(recorded[i]) + "\n";
    return text;
}

} // namespace veneer::testing
