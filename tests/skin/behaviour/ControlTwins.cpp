/*
 * Builds the paired windows the control tests compare, and the helpers that bring their messages
 * to rest and reduce them to comparable rows. A test makes a TwinParent first, since ControlTwins
 * creates its controls as children of that window, then acts on each twin and reads what the
 * recorders and the parent's notes hold. Notes gather until the test clears them. SettlePaints
 * separates one step from the next, so that a late paint is not counted with the following action.
 */
#include "tests/skin/behaviour/ControlTwins.h"

#include "skin/discovery/ControlDiscovery.h"
#include "skin/discovery/ControlKind.h"

#include <commctrl.h>

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace veneer::testing {

namespace {

constexpr wchar_t TwinParentClass[] = L"VeneerTwinParent";
constexpr int TwinWidth = 120;
constexpr int TwinHeight = 24;

HWND MakeControl(const RawControlKind& kind, HWND parent, int x, int id) {
    // For a combo box the height given at creation takes in the dropped list, so 24 would leave
    // the list almost no room; the closed field sizes itself.
    const int height = std::wstring_view(kind.WindowClass) == L"COMBOBOX" ? 120 : TwinHeight;
    return CreateWindowExW(0, kind.WindowClass, L"Twin", WS_CHILD | WS_VISIBLE | WS_TABSTOP | kind.Style, x, 10,
                           TwinWidth, height, parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr,
                           nullptr);
}

} // namespace

std::string KindTestName(const RawControlKind& kind) {
    std::string name;
    // Spaces and hyphens are dropped because a test name may not hold them: "three-state check
    // box" becomes "threestatecheckbox". The cast keeps isalnum defined for a negative char.
    for (const char* c = kind.What; *c; ++c)
        if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
    return name;
}

const std::vector<RawControlKind>& SkinnedRawKinds() {
    static const std::vector<RawControlKind> kinds = {
        {"push button", L"BUTTON", BS_PUSHBUTTON, true},
        {"default push button", L"BUTTON", BS_DEFPUSHBUTTON, true},
        {"check box", L"BUTTON", BS_AUTOCHECKBOX, true},
        {"three-state check box", L"BUTTON", BS_AUTO3STATE, true},
        {"radio button", L"BUTTON", BS_AUTORADIOBUTTON, true},
        {"edit", L"EDIT", WS_BORDER | ES_AUTOHSCROLL},
        {"drop-down combo box", L"COMBOBOX", CBS_DROPDOWN},
        {"drop-down list", L"COMBOBOX", CBS_DROPDOWNLIST},
        {"tab control", WC_TABCONTROLW, 0},
    };
    return kinds;
}

TwinParent::TwinParent() {
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = &TwinParent::Procedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    // The system takes a colour index plus one as a class brush, which keeps index 0 apart from
    // "no brush".
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = TwinParentClass;
    RegisterClassW(&windowClass); // a second registration fails harmlessly
    FWindow = CreateWindowExW(0, TwinParentClass, L"Twins", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 400, 240,
                              nullptr, nullptr, GetModuleHandleW(nullptr), this);
    if (!FWindow) throw std::runtime_error("no twin parent window");
    // Until this is set, Procedure finds a null pointer and leaves every message to
    // DefWindowProcW, creation messages included.
    SetWindowLongPtrW(FWindow, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    SetForegroundWindow(FWindow);
}

TwinParent::~TwinParent() {
    // Cleared first, so that messages sent during DestroyWindow no longer reach this object.
    SetWindowLongPtrW(FWindow, GWLP_USERDATA, 0);
    DestroyWindow(FWindow);
}

std::vector<DWORD> TwinParent::CustomDrawStages(HWND child) const {
    std::vector<DWORD> stages;
    for (const Note& note : FNotes)
        if (note.From == child) stages.push_back(note.Stage);
    return stages;
}

LRESULT CALLBACK TwinParent::Procedure(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
    auto* self = reinterpret_cast<TwinParent*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (self && msg == WM_NOTIFY && lParam) {
        const auto& header = *reinterpret_cast<const NMHDR*>(lParam);
        if (header.code == static_cast<UINT>(NM_CUSTOMDRAW)) {
            const auto& draw = *reinterpret_cast<const NMCUSTOMDRAW*>(lParam);
            // Noted before the answer is asked for, so a stage counts even when the answer is
            // CDRF_SKIPDEFAULT. The stage is copied because the notification's data belongs to the
            // sender.
            self->FNotes.push_back({header.hwndFrom, draw.dwDrawStage});
            return self->OnCustomDraw ? self->OnCustomDraw(draw) : CDRF_DODEFAULT;
        }
    }
    return DefWindowProcW(window, msg, wParam, lParam);
}

ControlTwins::ControlTwins(const RawControlKind& kind, TwinParent& parent, TSkinData& skinData,
                           TControlSkinHost& host) {
    FPlain = MakeControl(kind, parent.Handle(), 10, 101);
    FSkinned = MakeControl(kind, parent.Handle(), 10 + TwinWidth + 20, 102);
    if (!FPlain || !FSkinned) throw std::runtime_error(std::string("no window for a ") + kind.What);
    // Read back from the window, so the skin is chosen by the style the control really has.
    const LONG_PTR style = GetWindowLongPtrW(FSkinned, GWL_STYLE);
    const TControlKind& skinKind = ControlKindOf(RawWindowSkinKind(kind.WindowClass, style));
    if (!skinKind.Create) throw std::runtime_error(std::string("discovery gives no skin to a ") + kind.What);
    FSkin = skinKind.Create(nullptr);
    FSkin->AttachHandle(FSkinned, {&host, &skinData, nullptr});
    // The recorders come after the skin is attached, which puts them above it.
    FPlainRecorder = std::make_unique<MessageRecorder>(FPlain);
    FSkinnedRecorder = std::make_unique<MessageRecorder>(FSkinned);
    // The first paints are run off and then forgotten, so a test starts with both recordings
    // empty.
    SettlePaints({FPlain, FSkinned});
    ClearMessages();
}

ControlTwins::~ControlTwins() {
    // Taken down in the reverse order of construction: recorders, then the skin beneath them, then
    // the windows, which must still exist while the others let go.
    FSkinnedRecorder.reset();
    FPlainRecorder.reset();
    delete FSkin;
    DestroyWindow(FSkinned);
    DestroyWindow(FPlain);
}

void ControlTwins::ClearMessages() {
    FPlainRecorder->Clear();
    FSkinnedRecorder->Clear();
}

bool SettlePaints(std::initializer_list<HWND> windows) {
    // Looks without changing anything: the message stays queued and the update region stays as it
    // is.
    const auto settled = [&] {
        MSG msg;
        if (PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE)) return false;
        return std::none_of(windows.begin(), windows.end(),
                            [](HWND window) { return GetUpdateRect(window, nullptr, FALSE) != FALSE; });
    };
    // Gives up after 400 rounds of 5 ms, about two seconds of sleeping, so a window that keeps
    // invalidating itself yields false instead of hanging the test.
    for (int round = 0; round < 400; ++round) {
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
        if (settled()) return true;
        Sleep(5);
    }
    return settled();
}

// Order and repeats are kept, while the parameters are left out, as handles in them would differ
// between twins.
std::vector<ExpectedMessage> AsExpected(const std::vector<RecordedMessage>& recorded) {
    std::vector<ExpectedMessage> rows;
    for (const RecordedMessage& message : recorded)
        rows.push_back({message.Message, message.Posted ? Posted : Sent});
    return rows;
}

int CountOf(const std::vector<RecordedMessage>& recorded, UINT message) {
    return static_cast<int>(std::count_if(recorded.begin(), recorded.end(),
                                          [&](const RecordedMessage& row) { return row.Message == message; }));
}

} // namespace veneer::testing
