// Value types shared by several standard control families: text alignment, bevels, scroll bars of
// text controls, and the shared text-control settings.
#pragma once

#include "ui/core/TypeInfo.h"

#include <windows.h>

namespace veneer {

VENEER_ENUM(TAlignment, taLeftJustify, taRightJustify, taCenter)
VENEER_ENUM(TVerticalAlignment, taAlignTop, taAlignBottom, taVerticalCenter)
VENEER_ENUM(TBevelCut, bvNone, bvLowered, bvRaised, bvSpace)
VENEER_ENUM(TScrollStyle, ssNone, ssHorizontal, ssVertical, ssBoth)
VENEER_ENUM(TEditCharCase, ecNormal, ecUpperCase, ecLowerCase)
VENEER_ENUM(TBiDiMode, bdLeftToRight, bdRightToLeft, bdRightToLeftNoAlign, bdRightToLeftReadingOnly)

// The DrawText flag of a horizontal alignment.
constexpr UINT AlignmentToDrawText(TAlignment alignment) {
    return alignment == taRightJustify ? DT_RIGHT : alignment == taCenter ? DT_CENTER : DT_LEFT;
}

// The window styles of scroll bars asked for by a TScrollStyle.
constexpr DWORD ScrollStyleBits(TScrollStyle style) {
    return (style == ssHorizontal || style == ssBoth ? WS_HSCROLL : 0) |
           (style == ssVertical || style == ssBoth ? WS_VSCROLL : 0);
}

} // namespace veneer
