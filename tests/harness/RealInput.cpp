/*
 * Turns mouse and keyboard steps into INPUT records and gives them to SendInput. The public
 * methods build the records and end in Send, which injects them and then pumps the queue, so the
 * calling thread's windows have handled a step when it returns. Buttons act where the cursor is,
 * so a position has to be set by MoveTo first, as ClickAt does.
 */
#include "tests/harness/RealInput.h"
#include "tests/harness/MessagePump.h"

namespace veneer::testing {

namespace {

INPUT MouseInput(DWORD flags) {
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = flags;
    return input;
}

} // namespace

POINT NormalisedScreenPoint(POINT screen) {
    // The centre of pixel x is (x + 1/2) * 65536 / width. On a screen 1920 wide, pixel 1 gives
    // 98304 / 1920 = 51, and 51 * 1920 / 65536 falls back to 1. The LL keeps the product from
    // overflowing 32 bits.
    return {static_cast<LONG>((screen.x * 65536LL + 32768) / GetSystemMetrics(SM_CXSCREEN)),
            static_cast<LONG>((screen.y * 65536LL + 32768) / GetSystemMetrics(SM_CYSCREEN))};
}

// SendInput puts the events in the queue of the window they are for before it returns.
void RealInput::Send(INPUT* inputs, UINT count) const {
    SendInput(count, inputs, sizeof(INPUT));
    PumpQueued();
}

void RealInput::MoveTo(POINT screen) const {
    INPUT move = MouseInput(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE);
    const POINT at = NormalisedScreenPoint(screen);
    move.mi.dx = at.x;
    move.mi.dy = at.y;
    Send(&move, 1);
}

void RealInput::MoveTo(HWND window, POINT client) const {
    // Overwrites the by-value copy; the caller's point stays as it was.
    ClientToScreen(window, &client);
    MoveTo(client);
}

void RealInput::Press() const {
    INPUT press = MouseInput(MOUSEEVENTF_LEFTDOWN);
    Send(&press, 1);
}

void RealInput::Release() const {
    INPUT release = MouseInput(MOUSEEVENTF_LEFTUP);
    Send(&release, 1);
}

void RealInput::Click() const {
    // Both events go in with one call, so no other input falls between them, and the release is
    // already queued when the window handles the press.
    INPUT clicks[2] = {MouseInput(MOUSEEVENTF_LEFTDOWN), MouseInput(MOUSEEVENTF_LEFTUP)};
    Send(clicks, 2);
}

void RealInput::ClickAt(HWND window, POINT client) const {
    MoveTo(window, client);
    Click();
}

void RealInput::Key(WORD key) const {
    INPUT keys[2] = {};
    keys[0].type = keys[1].type = INPUT_KEYBOARD;
    keys[0].ki.wVk = keys[1].ki.wVk = key;
    keys[1].ki.dwFlags = KEYEVENTF_KEYUP;
    Send(keys, 2);
}

} // namespace veneer::testing
