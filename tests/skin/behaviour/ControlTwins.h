// Skinned and unskinned copies of the same raw control side by side on one plain parent window: the
// skinned one gets the skin that control discovery gives its class and style, the other none. Tests
// drive both the same way and compare what each window received and answered.
#pragma once

#include "tests/harness/MessageSequence.h"
#include "tests/skin/controls/ControlTestSkin.h"

#include "skin/controls/SkinControl.h"
#include "skin/data/SkinData.h"

#include <windows.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace veneer::testing {

// A raw control as a program makes it.
struct RawControlKind {
    const char* What;
    const wchar_t* WindowClass;
    DWORD Style;
    bool IsButton = false; // answers the BM_ messages
};

inline void PrintTo(const RawControlKind& kind, std::ostream* out) {
    *out << kind.What;
}

// The kind's name as a test name ("push button": "pushbutton").
std::string KindTestName(const RawControlKind& kind);

// Every raw control kind that control discovery skins.
const std::vector<RawControlKind>& SkinnedRawKinds();

// The parent's answer to the custom-draw notifications of its children; nullptr: the default.
using CustomDrawAnswer = std::function<LRESULT(const NMCUSTOMDRAW&)>;

// A top-level plain window that notes the notifications its children send it.
class TwinParent {
public:
    TwinParent();
    ~TwinParent();
    TwinParent(const TwinParent&) = delete;
    TwinParent& operator=(const TwinParent&) = delete;

    HWND Handle() const { return FWindow; }
    // Custom-draw stages received, by the sending child.
    std::vector<DWORD> CustomDrawStages(HWND child) const;
    void ClearNotes() { FNotes.clear(); }
    CustomDrawAnswer OnCustomDraw;

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT msg, WPARAM wParam, LPARAM lParam);
    struct Note {
        HWND From;
        DWORD Stage;
    };
    HWND FWindow = nullptr;
    std::vector<Note> FNotes;
};

// The two copies of one kind on a TwinParent: Plain without a skin, Skinned with the discovery's skin.
// A recorder sits on top of each, where a program's own subclass would, and sees every message the
// window receives, the skin's own sends included.
class ControlTwins {
public:
    ControlTwins(const RawControlKind& kind, TwinParent& parent, TSkinData& skinData, TControlSkinHost& host);
    ~ControlTwins();

    HWND Plain() const { return FPlain; }
    HWND Skinned() const { return FSkinned; }
    MessageRecorder& PlainMessages() { return *FPlainRecorder; }
    MessageRecorder& SkinnedMessages() { return *FSkinnedRecorder; }
    void ClearMessages();

private:
    HWND FPlain = nullptr;
    HWND FSkinned = nullptr;
    TSkinControl* FSkin = nullptr;
    std::unique_ptr<MessageRecorder> FPlainRecorder;
    std::unique_ptr<MessageRecorder> FSkinnedRecorder;
};

// Runs the thread's messages until no window of `windows` waits for a paint and the queue is empty.
bool SettlePaints(std::initializer_list<HWND> windows);

// The recorded rows as rows another recording must match: the same messages, sent or posted alike.
std::vector<ExpectedMessage> AsExpected(const std::vector<RecordedMessage>& recorded);

// How often `message` was recorded.
int CountOf(const std::vector<RecordedMessage>& recorded, UINT message);

} // namespace veneer::testing
