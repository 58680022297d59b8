// The small value types of the window layer: alignment, mouse buttons and shift state, the form's
// border, style, position and window state, close actions and modal results.
#pragma once

#include "ui/core/TypeInfo.h"

namespace veneer {

// With alNone a control that moves or resizes asks for no new layout; with the other values
// TControl::RequestAlign makes the parent realign.
VENEER_ENUM(TAlign, alNone, alTop, alBottom, alLeft, alRight, alClient)

VENEER_ENUM(TMouseButton, mbLeft, mbRight, mbMiddle)
VENEER_ENUM(TShiftStateFlag, ssShift, ssAlt, ssCtrl, ssLeft, ssRight, ssMiddle, ssDouble)
using TShiftState = TSet<TShiftStateFlag>;

VENEER_ENUM(TFormBorderStyle, bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin)
VENEER_ENUM(TBorderIcon, biSystemMenu, biMinimize, biMaximize, biHelp)
using TBorderIcons = TSet<TBorderIcon>;
VENEER_ENUM(TFormStyle, fsNormal, fsMDIChild, fsMDIForm, fsStayOnTop)
VENEER_ENUM(TPosition, poDesigned, poDefault, poDefaultPosOnly, poDefaultSizeOnly, poScreenCenter,
            poDesktopCenter, poMainFormCenter, poOwnerFormCenter)
VENEER_ENUM(TWindowState, wsNormal, wsMinimized, wsMaximized)
VENEER_ENUM(TCloseAction, caNone, caHide, caFree, caMinimize)

using TModalResult = int;
// Zero is kept apart from the results below, which all differ from it.
constexpr TModalResult mrNone = 0;
constexpr TModalResult mrOk = 1;     // IDOK
constexpr TModalResult mrCancel = 2; // IDCANCEL
// From here to mrNo the values equal the Win32 identifiers IDABORT, IDRETRY, IDIGNORE, IDYES and
// IDNO, so changing or renumbering one would break that match with standard dialog buttons.
constexpr TModalResult mrAbort = 3;
constexpr TModalResult mrRetry = 4;
constexpr TModalResult mrIgnore = 5;
constexpr TModalResult mrYes = 6;
constexpr TModalResult mrNo = 7;

// A forward declaration is enough because the events below only take TObject by pointer.
class TObject;
using TMouseEvent = TEvent<void(TObject* sender, TMouseButton button, TShiftState shift, int x, int y)>;
using TMouseMoveEvent = TEvent<void(TObject* sender, TShiftState shift, int x, int y)>;
using TCloseEvent = TEvent<void(TObject* sender, TCloseAction& action)>;
using TCloseQueryEvent = TEvent<void(TObject* sender, bool& canClose)>;

} // namespace veneer
