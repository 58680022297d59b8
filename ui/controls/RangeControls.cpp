/*
 * Wraps four Windows controls that hold a position within a range. TRangeControl keeps the range
 * and a copy of the position, and reaches the window through ApplyRange, ApplyPosition and
 * ReadPosition, which each control implements with its own messages. While a window exists its
 * position is the one reported; the copy carries the value across window rebuilds. Scroll
 * notifications come back reflected as CN_HSCROLL or CN_VSCROLL and end in PositionChanged, which
 * refreshes the copy and raises OnChange. Options that are window styles call RecreateWnd, whereas
 * those with a message of their own are sent to the live window.
 */
#include "ui/controls/RangeControls.h"

#include "ui/controls/CommonControls.h"
#include "ui/core/ClassBuilder.h"

#include <commctrl.h>

#include <algorithm>

namespace veneer {

VENEER_PUBLISH(TRangeControl) {
    published.Property("Min", &TRangeControl::Min, &TRangeControl::SetMin).Default(0);
    published.Property("Max", &TRangeControl::Max, &TRangeControl::SetMax).Default(100);
    published.Property("Position", &TRangeControl::Position, &TRangeControl::SetPosition).Default(0);
    published.Property("OnChange", &TRangeControl::OnChange);
}

VENEER_PUBLISH(TScrollBar) {
    published.Property("Kind", &TScrollBar::Kind, &TScrollBar::SetKind).Default(sbHorizontal);
    published.Property("LargeChange", &TScrollBar::LargeChange, &TScrollBar::SetLargeChange).Default(1);
    published.Property("PageSize", &TScrollBar::PageSize, &TScrollBar::SetPageSize).Default(0);
    published.Property("SmallChange", &TScrollBar::SmallChange, &TScrollBar::SetSmallChange).Default(1);
}

VENEER_PUBLISH(TProgressBar) {
    published.Property("Orientation", &TProgressBar::Orientation, &TProgressBar::SetOrientation)
        .Default(pbHorizontal);
    published.Property("Smooth", &TProgressBar::Smooth, &TProgressBar::SetSmooth).Default(false);
    published.Property("Step", &TProgressBar::Step, &TProgressBar::SetStep).Default(10);
}

VENEER_PUBLISH(TTrackBar) {
    published.Property("Frequency", &TTrackBar::Frequency, &TTrackBar::SetFrequency).Default(1);
    published.Property("Orientation", &TTrackBar::Orientation, &TTrackBar::SetOrientation).Default(trHorizontal);
    published.Property("ThumbLength", &TTrackBar::ThumbLength, &TTrackBar::SetThumbLength).Default(20);
    published.Property("TickMarks", &TTrackBar::TickMarks, &TTrackBar::SetTickMarks).Default(tmBottomRight);
    published.Property("TickStyle", &TTrackBar::TickStyle, &TTrackBar::SetTickStyle).Default(tsAuto);
}

VENEER_PUBLISH(TUpDown) {
    published.Property("AlignButton", &TUpDown::AlignButton, &TUpDown::SetAlignButton).Default(udRight);
    published.Property("ArrowKeys", &TUpDown::ArrowKeys, &TUpDown::SetArrowKeys).Default(true);
    published.Property("Associate", &TUpDown::Associate, &TUpDown::SetAssociate);
    published.Property("Increment", &TUpDown::Increment, &TUpDown::SetIncrement).Default(1);
    published.Property("Orientation", &TUpDown::Orientation, &TUpDown::SetOrientation).Default(udVertical);
    published.Property("Thousands", &TUpDown::Thousands, &TUpDown::SetThousands).Default(true);
    published.Property("Wrap", &TUpDown::Wrap, &TUpDown::SetWrap).Default(false);
}

// --- TRangeControl

TRangeControl::TRangeControl(TComponent* owner) : TWinControl(owner) {}

// The window is asked first because the user may have moved it; without one the stored value
// answers.
int TRangeControl::Position() const {
    return FHandle ? ReadPosition() : FPosition;
}

// Clamping takes the smaller and the larger bound, so a range with Min above Max still works. In a
// range of 0 to 100, 150 becomes 100; during loading 150 is kept as it is and CreateWnd clamps it
// later. OnChange is not raised from here.
void TRangeControl::SetPosition(int value) {
    // While a description is read the range may still come after the position.
    FPosition = IsLoading() ? value : std::clamp(value, std::min(FMin, FMax), std::max(FMin, FMax));
    if (FHandle) ApplyPosition();
}

// The range goes to the window before the position, since a native control limits a position to
// the range it has at that moment. Going from 0..100 to 0..500 in the other order could cut a
// position short.
void TRangeControl::SetRange(int min, int max) {
    FMin = min, FMax = max;
    if (!IsLoading()) FPosition = std::clamp(FPosition, std::min(min, max), std::max(min, max));
    if (FHandle) {
        ApplyRange();
        ApplyPosition();
    }
}

void TRangeControl::CreateWnd() {
    TWinControl::CreateWnd();
    // A position stored unclamped during loading is brought into the final range here, before the
    // new window sees it.
    FPosition = std::clamp(FPosition, std::min(FMin, FMax), std::max(FMin, FMax));
    ApplyRange();
    ApplyPosition();
}

// The copy is refreshed before OnChange runs, so a handler that causes the window to be rebuilt
// does not lose the user's move.
void TRangeControl::PositionChanged() {
    FPosition = ReadPosition();
    if (OnChange) OnChange(this);
}

// --- TScrollBar

TScrollBar::TScrollBar(TComponent* owner) : TRangeControl(owner) {
    StoreBounds(0, 0, 121, GetSystemMetrics(SM_CYHSCROLL));
    SetTabStop(true);
}

void TScrollBar::CreateParams(TCreateParams& params) {
    TRangeControl::CreateParams(params);
    CreateSubClass(params, L"SCROLLBAR");
    params.Style |= FKind == sbHorizontal ? SBS_HORZ : SBS_VERT;
}

void TScrollBar::SetKind(TScrollBarKind value) {
    if (value == FKind) return;
    FKind = value;
    // Height and width trade places, so a bar 121 wide and 17 high becomes 17 wide and 121 high.
    // During loading the size is left alone.
    if (!IsLoading()) SetBounds(Left(), Top(), Height(), Width()); // a bar turned on its side
    RecreateWnd();
}

// The page size travels with the range in ApplyRange; a negative value becomes 0, which also
// switches off the page correction in CNScroll.
void TScrollBar::SetPageSize(int value) {
    FPageSize = std::max(0, value);
    if (FHandle) ApplyRange();
}

void TScrollBar::ApplyRange() {
    // The mask names only range and page, so the zero given for the position is ignored.
    SCROLLINFO info{sizeof info, SIF_RANGE | SIF_PAGE, FMin, FMax, static_cast<UINT>(FPageSize), 0, 0};
    SetScrollInfo(FHandle, SB_CTL, &info, TRUE);
}

void TScrollBar::ApplyPosition() {
    SetScrollPos(FHandle, SB_CTL, FPosition, TRUE);
}

int TScrollBar::ReadPosition() const {
    return GetScrollPos(FHandle, SB_CTL);
}

// Both reflected messages are accepted whatever the Kind, and they end here without reaching the
// base class.
void TScrollBar::WndProc(TMessage& message) {
    if (message.Msg == CN_HSCROLL || message.Msg == CN_VSCROLL) {
        CNScroll(message);
        return;
    }
    TRangeControl::WndProc(message);
}

void TScrollBar::CNScroll(TMessage& message) {
    // The bar moves only when told: the control turns the user's request into a position.
    SCROLLINFO info{sizeof info, SIF_ALL, 0, 0, 0, 0, 0};
    GetScrollInfo(FHandle, SB_CTL, &info);
    int pos = info.nPos;
    switch (LOWORD(message.WParam)) {
    case SB_LINEUP: pos -= FSmallChange; break;
    case SB_LINEDOWN: pos += FSmallChange; break;
    // Paging moves by LargeChange; PageSize affects only the last reachable position below.
    case SB_PAGEUP: pos -= FLargeChange; break;
    case SB_PAGEDOWN: pos += FLargeChange; break;
    // The thumb position comes from SCROLLINFO because the message itself carries only 16 bits of
    // it, which would garble positions above 65535.
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: pos = info.nTrackPos; break;
    case SB_TOP: pos = FMin; break;
    case SB_BOTTOM: pos = FMax; break;
    // SB_ENDSCROLL, sent when the user lets go, lands here and changes nothing.
    default: return;
    }
    // With a page the thumb covers several positions, so the last one is reached earlier: a range
    // of 0 to 100 with a page of 10 ends at 100 - 10 + 1 = 91. A page of 200 would give -99; the
    // max below then holds the position at FMin and keeps the clamp bounds in order.
    const int last = FPageSize > 0 ? FMax - FPageSize + 1 : FMax;
    pos = std::clamp(pos, FMin, std::max(FMin, last));
    // A request that leads nowhere, such as a line up at the top, raises no OnChange.
    if (pos == info.nPos) return;
    SetScrollPos(FHandle, SB_CTL, pos, TRUE);
    PositionChanged();
}

// --- TProgressBar

TProgressBar::TProgressBar(TComponent* owner) : TRangeControl(owner) {
    StoreBounds(0, 0, 150, GetSystemMetrics(SM_CYVSCROLL));
}

void TProgressBar::CreateParams(TCreateParams& params) {
    // The common control class has to be registered before a window can be based on it.
    InitCommonControlClasses(ICC_PROGRESS_CLASS);
    TRangeControl::CreateParams(params);
    CreateSubClass(params, PROGRESS_CLASSW);
    if (FOrientation == pbVertical) params.Style |= PBS_VERTICAL;
    if (FSmooth) params.Style |= PBS_SMOOTH;
}

void TProgressBar::SetOrientation(TProgressBarOrientation value) {
    if (value == FOrientation) return;
    FOrientation = value;
    // Orientation is a style bit set in CreateParams, so it takes a new window to show it.
    RecreateWnd();
}

void TProgressBar::SetSmooth(bool value) {
    if (value == FSmooth) return;
    FSmooth = value;
    RecreateWnd();
}

void TProgressBar::ApplyRange() {
    // The 32-bit message is used because PBM_SETRANGE packs both bounds into 16 bits each.
    SendMessageW(FHandle, PBM_SETRANGE32, static_cast<WPARAM>(FMin), FMax);
}

void TProgressBar::ApplyPosition() {
    SendMessageW(FHandle, PBM_SETPOS, static_cast<WPARAM>(FPosition), 0);
}

int TProgressBar::ReadPosition() const {
    return static_cast<int>(SendMessageW(FHandle, PBM_GETPOS, 0, 0));
}

// --- TTrackBar

TTrackBar::TTrackBar(TComponent* owner) : TRangeControl(owner) {
    StoreBounds(0, 0, 150, 45);
    SetTabStop(true);
    FMax = 10;
}

void TTrackBar::CreateParams(TCreateParams& params) {
    InitCommonControlClasses(ICC_BAR_CLASSES);
    TRangeControl::CreateParams(params);
    CreateSubClass(params, TRACKBAR_CLASSW);
    params.Style |= FOrientation == trVertical ? TBS_VERT : TBS_HORZ;
    // TBS_TOP and TBS_LEFT are the same bit, as are TBS_BOTTOM and TBS_RIGHT.
    static constexpr DWORD kMarks[] = {TBS_BOTTOM, TBS_TOP, TBS_BOTH};
    // FTickMarks indexes the table, so its entries must follow the order of TTickMark.
    // TBS_FIXEDLENGTH lets TBM_SETTHUMBLENGTH decide the thumb's size.
    params.Style |= kMarks[FTickMarks] | TBS_FIXEDLENGTH;
    // A style other than these two adds no bit. The tick frequency takes effect only with
    // TBS_AUTOTICKS.
    if (FTickStyle == tsNone)
        params.Style |= TBS_NOTICKS;
    else if (FTickStyle == tsAuto)
        params.Style |= TBS_AUTOTICKS;
}

// Thumb length and tick frequency are not styles, so a new window starts without them; sending
// them here restores them after each rebuild.
void TTrackBar::CreateWnd() {
    TRangeControl::CreateWnd();
    SendMessageW(FHandle, TBM_SETTHUMBLENGTH, static_cast<WPARAM>(FThumbLength), 0);
    SendMessageW(FHandle, TBM_SETTICFREQ, static_cast<WPARAM>(FFrequency), 0);
}

void TTrackBar::SetOrientation(TTrackBarOrientation value) {
    if (value == FOrientation) return;
    FOrientation = value;
    if (!IsLoading()) SetBounds(Left(), Top(), Height(), Width());
    RecreateWnd();
}

void TTrackBar::SetTickMarks(TTickMark value) {
    if (value == FTickMarks) return;
    FTickMarks = value;
    RecreateWnd();
}

void TTrackBar::SetTickStyle(TTickStyle value) {
    if (value == FTickStyle) return;
    FTickStyle = value;
    RecreateWnd();
}

void TTrackBar::SetThumbLength(int value) {
    FThumbLength = std::max(1, value);
    if (FHandle) SendMessageW(FHandle, TBM_SETTHUMBLENGTH, static_cast<WPARAM>(FThumbLength), 0);
}

void TTrackBar::SetFrequency(int value) {
    FFrequency = std::max(1, value);
    if (FHandle) SendMessageW(FHandle, TBM_SETTICFREQ, static_cast<WPARAM>(FFrequency), 0);
}

void TTrackBar::ApplyRange() {
    // Only the second message asks for a redraw, so the bar is not painted with half of a new
    // range.
    SendMessageW(FHandle, TBM_SETRANGEMIN, FALSE, FMin);
    SendMessageW(FHandle, TBM_SETRANGEMAX, TRUE, FMax);
}

void TTrackBar::ApplyPosition() {
    SendMessageW(FHandle, TBM_SETPOS, TRUE, FPosition);
}

int TTrackBar::ReadPosition() const {
    return static_cast<int>(SendMessageW(FHandle, TBM_GETPOS, 0, 0));
}

// A trackbar has already moved its thumb when it notifies, so unlike in TScrollBar there is
// nothing to compute, only a position to read back.
void TTrackBar::WndProc(TMessage& message) {
    if (message.Msg == CN_HSCROLL || message.Msg == CN_VSCROLL) {
        PositionChanged();
        return;
    }
    TRangeControl::WndProc(message);
}

// --- TUpDown

TUpDown::TUpDown(TComponent* owner) : TRangeControl(owner) {
    StoreBounds(0, 0, GetSystemMetrics(SM_CXVSCROLL), GetSystemMetrics(SM_CYVSCROLL) * 2);
}

TUpDown::~TUpDown() {
    // Withdraws the free notification, so the associate is not left with a pointer to this object.
    SetAssociate(nullptr);
}

void TUpDown::CreateParams(TCreateParams& params) {
    InitCommonControlClasses(ICC_UPDOWN_CLASS);
    TRangeControl::CreateParams(params);
    CreateSubClass(params, UPDOWN_CLASSW);
    // UDS_SETBUDDYINT makes the control write its position into the associate's text.
    params.Style |= UDS_SETBUDDYINT | (FAlignButton == udRight ? UDS_ALIGNRIGHT : UDS_ALIGNLEFT);
    if (FOrientation == udHorizontal) params.Style |= UDS_HORZ;
    if (FArrowKeys) params.Style |= UDS_ARROWKEYS;
    if (FWrap) params.Style |= UDS_WRAP;
    // Windows inserts thousands separators unless told not to, hence the reversed test.
    if (!FThousands) params.Style |= UDS_NOTHOUSANDS;
}

void TUpDown::CreateWnd() {
    TRangeControl::CreateWnd();
    // A single entry starting at 0 seconds applies from the first click, so holding an arrow down
    // never switches to a larger step.
    UDACCEL accel{0, static_cast<UINT>(FIncrement)};
    SendMessageW(FHandle, UDM_SETACCEL, 1, reinterpret_cast<LPARAM>(&accel));
    if (FAssociate) SendMessageW(FHandle, UDM_SETBUDDY, reinterpret_cast<WPARAM>(FAssociate->Handle()), 0);
}

// The old associate's notification is withdrawn before the pointer changes, and the new one is
// asked to report its end, which Notification relies on. A control being destroyed gets no new
// window.
void TUpDown::SetAssociate(TWinControl* value) {
    if (value == FAssociate) return;
    if (FAssociate) FAssociate->RemoveFreeNotification(this);
    FAssociate = value;
    if (value) value->FreeNotification(this);
    if (FHandle && !IsDestroying()) {
        // The buddy is set once; a new one needs a new window.
        RecreateWnd();
    }
}

// The associate is going away, so the pointer is dropped before CreateWnd could use it again, and
// the live window is detached from its buddy without a rebuild.
void TUpDown::Notification(TComponent* component, TOperation operation) {
    TRangeControl::Notification(component, operation);
    if (operation == opRemove && component == FAssociate) {
        FAssociate = nullptr;
        if (FHandle) SendMessageW(FHandle, UDM_SETBUDDY, 0, 0);
    }
}

void TUpDown::SetOrientation(TUDOrientation value) {
    if (value == FOrientation) return;
    FOrientation = value;
    RecreateWnd();
}

void TUpDown::SetAlignButton(TUDAlignButton value) {
    if (value == FAlignButton) return;
    FAlignButton = value;
    RecreateWnd();
}

void TUpDown::SetArrowKeys(bool value) {
    if (value == FArrowKeys) return;
    FArrowKeys = value;
    RecreateWnd();
}

void TUpDown::SetWrap(bool value) {
    if (value == FWrap) return;
    FWrap = value;
    RecreateWnd();
}

void TUpDown::SetThousands(bool value) {
    if (value == FThousands) return;
    FThousands = value;
    RecreateWnd();
}

void TUpDown::SetIncrement(int value) {
    // At least 1, since a step of 0 would leave the arrows without effect. Without a window the
    // value waits for CreateWnd.
    FIncrement = std::max(1, value);
    if (!FHandle) return;
    UDACCEL accel{0, static_cast<UINT>(FIncrement)};
    SendMessageW(FHandle, UDM_SETACCEL, 1, reinterpret_cast<LPARAM>(&accel));
}

void TUpDown::ApplyRange() {
    SendMessageW(FHandle, UDM_SETRANGE32, static_cast<WPARAM>(FMin), FMax);
}

void TUpDown::ApplyPosition() {
    // The 32-bit messages here and in ReadPosition keep positions beyond the 16-bit range, such as
    // 40000, intact.
    SendMessageW(FHandle, UDM_SETPOS32, 0, FPosition);
}

int TUpDown::ReadPosition() const {
    return static_cast<int>(SendMessageW(FHandle, UDM_GETPOS32, 0, 0));
}

// The position has already changed when this notification arrives, so it is only read back, as in
// TTrackBar.
void TUpDown::WndProc(TMessage& message) {
    if (message.Msg == CN_HSCROLL || message.Msg == CN_VSCROLL) {
        PositionChanged();
        return;
    }
    TRangeControl::WndProc(message);
}

} // namespace veneer
