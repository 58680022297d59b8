// The control-skin dispatcher: every message is cracked here, once, into the typed handler for its
// phase; the derived skins never read a WPARAM or LPARAM of the messages listed here.
#include "skin/controls/SkinControl.h"

#include "ui/controls/MessageCracking.h"
#include "ui/controls/Messages.h"

namespace veneer {

namespace {

HDC DcOf(std::uintptr_t wParam) {
    return reinterpret_cast<HDC>(wParam);
}

// Anything but the two horizontal messages counts as vertical, so the answer means something only
// once IsOwnScroll has accepted the message.
BarOrientation BarOf(unsigned msg) {
    return msg == WM_HSCROLL || msg == CN_HSCROLL ? BarOrientation::Horizontal : BarOrientation::Vertical;
}

// A scroll message about the window's own bar (the control's window) or the bar that the control is;
// WM_HSCROLL and WM_VSCROLL from a scroll-bar control carry that control's window and are not.
bool IsOwnScroll(const TMessage& message) {
    switch (message.Msg) {
    case WM_HSCROLL:
    case WM_VSCROLL: return message.LParam == 0;
    case CN_HSCROLL:
    case CN_VSCROLL: return true;
    default: return false;
    }
}

// HasPoint says whether LParam packs a client point. WM_CAPTURECHANGED, for one, carries a window
// handle there, which would otherwise be read as coordinates.
struct TMouseMessage {
    TMouseAction Event;
    bool HasPoint;
};

std::optional<TMouseMessage> ClientMouse(unsigned msg) {
    switch (msg) {
    case WM_MOUSEMOVE: return TMouseMessage{TMouseAction::Move, true};
    case WM_LBUTTONDOWN: return TMouseMessage{TMouseAction::LeftDown, true};
    case WM_LBUTTONDBLCLK: return TMouseMessage{TMouseAction::LeftDoubleClick, true};
    case WM_LBUTTONUP: return TMouseMessage{TMouseAction::LeftUp, true};
    case WM_MOUSELEAVE: return TMouseMessage{TMouseAction::LeaveReported, false};
    case WM_CAPTURECHANGED: return TMouseMessage{TMouseAction::CaptureLost, false};
    case CM_MOUSEENTER: return TMouseMessage{TMouseAction::Entered, false};
    case CM_MOUSELEAVE: return TMouseMessage{TMouseAction::Left, false};
    default: return std::nullopt;
    }
}

// WM_NCLBUTTONUP is not in this list, so a release over the frame reaches the skin through
// OtherMessage and OtherMessageDone.
std::optional<TMouseAction> NonClientMouse(unsigned msg) {
    switch (msg) {
    case WM_NCMOUSEMOVE: return TMouseAction::Move;
    case WM_NCLBUTTONDOWN: return TMouseAction::LeftDown;
    case WM_NCLBUTTONDBLCLK: return TMouseAction::LeftDoubleClick;
    default: return std::nullopt;
    }
}

POINT ClientPoint(const TMessage& message, const TMouseMessage& mouse) {
    return mouse.HasPoint ? PointOf(message) : POINT{0, 0};
}

} // namespace

// Picks one handler per message and returns its answer. Messages with a typed handler only in
// After, such as WM_SIZE or WM_KEYDOWN, still pass through OtherMessage here, so a skin can take
// them before the control does.
TSkinControl::THandled TSkinControl::Before(const TMessage& message) {
    const auto msg = static_cast<UINT>(message.Msg);
    const auto wParam = static_cast<WPARAM>(message.WParam);
    const auto lParam = static_cast<LPARAM>(message.LParam);
    switch (msg) {
    case WM_NCDESTROY: return std::nullopt; // the skin follows the window's end (After)
    case WM_PAINT: return WMPaint(DcOf(wParam));
    case WM_ERASEBKGND: return WMEraseBkgnd(DcOf(wParam));
    case WM_PRINT: return WMPrint(DcOf(wParam), lParam);
    case WM_NOTIFY:
    case CN_NOTIFY:
        // WMNotify takes a reference, so a notification without a header goes on to the control
        // unseen by the skin.
        if (!lParam) return std::nullopt;
        return WMNotify(*reinterpret_cast<const NMHDR*>(lParam));
    default: break;
    }
    // The high word can hold a thumb position: WParam 0x00280005 is code 5 (SB_THUMBTRACK) at
    // position 40, and only the 5 is passed. A scroll sent by a child scroll bar fails the test
    // and ends in OtherMessage.
    if (IsOwnScroll(message)) return WMScroll(BarOf(msg), LOWORD(wParam));
    if (const auto mouse = ClientMouse(msg)) return WMMouse(mouse->Event, ClientPoint(message, *mouse));
    if (const auto mouse = NonClientMouse(msg)) return WMNCMouse(*mouse, wParam, PointOf(message));
    return OtherMessage(msg, wParam, lParam);
}

void TSkinControl::After(const TMessage& message) {
    const auto msg = static_cast<UINT>(message.Msg);
    const auto wParam = static_cast<WPARAM>(message.WParam);
    const auto lParam = static_cast<LPARAM>(message.LParam);
    switch (msg) {
    case WM_NCDESTROY: WindowDestroyed(); return;
    case WM_CREATE:
        // FHandle is empty here only between two windows of a library control. A raw window has no
        // FControl, so its WM_CREATE does nothing.
        if (FControl && !FHandle) WindowMadeAgain();
        return;
    case WM_PAINT: Painted(DcOf(wParam)); return;
    case WM_PRINT: Printed(DcOf(wParam), lParam); return;
    case WM_SETFOCUS: WindowChanged(TWindowChange::FocusGained); return;
    case WM_KILLFOCUS: WindowChanged(TWindowChange::FocusLost); return;
    case WM_ENABLE:
    case CM_ENABLEDCHANGED: WindowChanged(TWindowChange::Enabled); return;
    case WM_SETTEXT: WindowChanged(TWindowChange::Text); return;
    // Breaks instead of returning: the handle is remembered for WindowFont, then OtherMessageDone
    // still hears of the new font.
    case WM_SETFONT: FWindowFont = reinterpret_cast<HFONT>(wParam); break;
    case WM_NCPAINT: WindowChanged(TWindowChange::FramePainted); return;
    case WM_SIZE: WindowChanged(TWindowChange::Resized); return;
    case WM_KEYDOWN:
    case WM_KEYUP: KeyDone(wParam, msg == WM_KEYDOWN); return;
    // The high word is the notification code: 0x03000005 gives 0x0300 (EN_CHANGE), and the control
    // id 5 is dropped.
    case WM_COMMAND: Commanded(HIWORD(wParam)); return;
    case WM_NOTIFY:
    // Notifications are told to the skin only beforehand, in WMNotify.
    case CN_NOTIFY: return;
    default: break;
    }
    if (IsOwnScroll(message)) {
        Scrolled(BarOf(msg), LOWORD(wParam));
        return;
    }
    if (const auto mouse = ClientMouse(msg)) {
        MouseDone(mouse->Event, ClientPoint(message, *mouse));
        return;
    }
    if (const auto mouse = NonClientMouse(msg)) {
        NCMouseDone(*mouse, wParam);
        return;
    }
    // WM_ERASEBKGND has its typed handler in Before and none here, so it is kept out of the
    // catch-all.
    if (msg != WM_ERASEBKGND) OtherMessageDone(msg, wParam, lParam);
}

} // namespace veneer
