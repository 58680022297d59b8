// The message record that travels through every control's WindowProc, and the library's own
// component (CM_*) and reflected notification (CN_*) message numbers.
#pragma once

#include <cstdint>

namespace veneer {

// One window message as the library passes it along: the procedure chain reads the arguments and
// writes Result. Pointer-sized fields, so the same record serves 32- and 64-bit builds.
struct TMessage {
    unsigned Msg = 0;
    std::uintptr_t WParam = 0;
    std::intptr_t LParam = 0;
    std::intptr_t Result = 0;
};

// Component messages: sent by the library itself where the platform would, never by Windows.
constexpr unsigned CM_BASE = 0xB000;
constexpr unsigned CM_ACTIVATE = CM_BASE + 0;
constexpr unsigned CM_DEACTIVATE = CM_BASE + 1;
constexpr unsigned CM_DIALOGKEY = CM_BASE + 5;
constexpr unsigned CM_DIALOGCHAR = CM_BASE + 6;
constexpr unsigned CM_FOCUSCHANGED = CM_BASE + 7;
constexpr unsigned CM_PARENTFONTCHANGED = CM_BASE + 8;
constexpr unsigned CM_PARENTCOLORCHANGED = CM_BASE + 9;
constexpr unsigned CM_VISIBLECHANGED = CM_BASE + 11;
constexpr unsigned CM_ENABLEDCHANGED = CM_BASE + 12;
constexpr unsigned CM_COLORCHANGED = CM_BASE + 13;
constexpr unsigned CM_FONTCHANGED = CM_BASE + 14;
constexpr unsigned CM_TEXTCHANGED = CM_BASE + 18;
constexpr unsigned CM_MOUSEENTER = CM_BASE + 19;
constexpr unsigned CM_MOUSELEAVE = CM_BASE + 20;
constexpr unsigned CM_MENUCHANGED = CM_BASE + 21;
constexpr unsigned CM_SHOWINGCHANGED = CM_BASE + 25;
constexpr unsigned CM_ENTER = CM_BASE + 26;
constexpr unsigned CM_EXIT = CM_BASE + 27;
constexpr unsigned CM_ICONCHANGED = CM_BASE + 29;
constexpr unsigned CM_RELEASE = CM_BASE + 33;
constexpr unsigned CM_SHOWHINTCHANGED = CM_BASE + 34;
constexpr unsigned CM_RECREATEWND = CM_BASE + 51;

// Notifications a parent window receives about a child control are reflected back to that control
// as CN_BASE + the original message, so a control (or its skin) handles its own notifications.
constexpr unsigned CN_BASE = 0xBC00;
constexpr unsigned CN_CHARTOITEM = CN_BASE + 0x002F;   // WM_CHARTOITEM
constexpr unsigned CN_COMMAND = CN_BASE + 0x0111;      // WM_COMMAND
constexpr unsigned CN_COMPAREITEM = CN_BASE + 0x0039;  // WM_COMPAREITEM
constexpr unsigned CN_CTLCOLORBTN = CN_BASE + 0x0135;  // WM_CTLCOLORBTN
constexpr unsigned CN_CTLCOLORDLG = CN_BASE + 0x0136;  // WM_CTLCOLORDLG
constexpr unsigned CN_CTLCOLOREDIT = CN_BASE + 0x0133; // WM_CTLCOLOREDIT
constexpr unsigned CN_CTLCOLORLISTBOX = CN_BASE + 0x0134;
constexpr unsigned CN_CTLCOLORMSGBOX = CN_BASE + 0x0132;
constexpr unsigned CN_CTLCOLORSCROLLBAR = CN_BASE + 0x0137;
constexpr unsigned CN_CTLCOLORSTATIC = CN_BASE + 0x0138;
constexpr unsigned CN_DELETEITEM = CN_BASE + 0x002D;
constexpr unsigned CN_DRAWITEM = CN_BASE + 0x002B;
constexpr unsigned CN_KEYDOWN = CN_BASE + 0x0100; // WM_KEYDOWN, sent by the message loop
constexpr unsigned CN_KEYUP = CN_BASE + 0x0101;
constexpr unsigned CN_CHAR = CN_BASE + 0x0102;
constexpr unsigned CN_SYSKEYDOWN = CN_BASE + 0x0104;
constexpr unsigned CN_SYSCHAR = CN_BASE + 0x0106;
constexpr unsigned CN_HSCROLL = CN_BASE + 0x0114;
constexpr unsigned CN_MEASUREITEM = CN_BASE + 0x002C;
constexpr unsigned CN_NOTIFY = CN_BASE + 0x004E;
constexpr unsigned CN_VKEYTOITEM = CN_BASE + 0x002E;
constexpr unsigned CN_VSCROLL = CN_BASE + 0x0115;

} // namespace veneer
