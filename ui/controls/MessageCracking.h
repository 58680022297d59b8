// Typed arguments out of a message's WPARAM and LPARAM, so that a handler is written against a POINT
// or a SIZE and the bit-twiddling lives in one place.
#pragma once

#include <windows.h>

#include "ui/controls/Messages.h"

namespace veneer {

// The signed 16-bit x and y packed in an LPARAM (mouse messages, WM_NCHITTEST, WM_MOVE, WM_CONTEXTMENU).
// Sign matters: on a second monitor left of or above the first, screen points are negative.
constexpr POINT PointFromLParam(std::intptr_t lParam) {
    return POINT{static_cast<short>(lParam & 0xFFFF), static_cast<short>((lParam >> 16) & 0xFFFF)};
}
inline POINT PointOf(const TMessage& message) {
    return PointFromLParam(message.LParam);
}

// The unsigned width and height of WM_SIZE.
constexpr SIZE SizeFromLParam(std::intptr_t lParam) {
    return SIZE{static_cast<LONG>(lParam & 0xFFFF), static_cast<LONG>((lParam >> 16) & 0xFFFF)};
}

// A POINT back into an LPARAM, for forwarding a mouse message with moved coordinates.
inline std::intptr_t LParamFromPoint(POINT point) {
    return static_cast<std::intptr_t>(MAKELPARAM(static_cast<WORD>(point.x), static_cast<WORD>(point.y)));
}

// The structure a message's LPARAM points to (NCCALCSIZE_PARAMS, WINDOWPOS, DRAWITEMSTRUCT, ...).
template <class Struct> Struct* LParamAs(const TMessage& message) {
    return reinterpret_cast<Struct*>(message.LParam);
}

} // namespace veneer
