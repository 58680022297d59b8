#include "skin/controls/SkinCheckMarks.h"

#include "skin/controls/ButtonContent.h"
#include "skin/controls/CheckMarkLayout.h"
#include "skin/controls/ControlDrawing.h"
#include "skin/data/SkinData.h"
#include "skin/imaging/FrameBlit.h"
#include "skin/imaging/OffscreenPicture.h"
#include "ui/controls/WinControl.h"
#include "ui/core/ClassBuilder.h"
#include "ui/core/PropertyAccess.h"

namespace veneer {

namespace {
// A component message some control libraries send when a check control's state changes.
constexpr unsigned CM_CHECKSTATECHANGED = 0xB0D0;

// The state BM_SETCHECK leaves: the control caps what it is told at the most its type can show.
WPARAM CheckStateSet(WPARAM requested, LONG_PTR style) {
    const LONG_PTR type = style & BS_TYPEMASK;
    const WPARAM most = type == BS_3STATE || type == BS_AUTO3STATE ? BST_INDETERMINATE : BST_CHECKED;
    return requested > most ? most : requested;
}
} // namespace

VENEER_PUBLISH(TSkinCheckMark) {}
VENEER_PUBLISH(TSkinCheckBox) {}
VENEER_PUBLISH(TSkinRadioButton) {}

TSkinCheckMark::TSkinCheckMark(TComponent* owner, MarkKind kind) : TSkinControl(owner), FKind(kind) {}

TSkinCheckBox::TSkinCheckBox(TComponent* owner) : TSkinCheckMark(owner, MarkKind::Check) {}

TSkinRadioButton::TSkinRadioButton(TComponent* owner) : TSkinCheckMark(owner, MarkKind::Radio) {}

void TSkinCheckMark::MouseDone(TMouseAction event, POINT) {
    // The control draws its own mark when pressed and released.
    if (event == TMouseAction::LeftDown || event == TMouseAction::LeftUp ||
        event == TMouseAction::LeftDoubleClick)
        Redraw();
}

void TSkinCheckMark::OtherMessageDone(UINT msg, WPARAM wParam, LPARAM) {
    if (msg == BM_SETCHECK) FCheckState = CheckStateSet(wParam, GetWindowLongPtrW(Handle(), GWL_STYLE));
    if (msg == BM_SETCHECK || msg == CM_EXIT || msg == CM_CHECKSTATECHANGED) Redraw();
}

void TSkinCheckMark::WindowAttached() {
    FCheckState = static_cast<WPARAM>(SendMessageW(Handle(), BM_GETCHECK, 0, 0));
}

void TSkinCheckMark::SkinChanged() {
    FSystemMarkWidth = 0; // a new skin often comes with new system settings: read it again
    TSkinControl::SkinChanged();
}

MarkLook TSkinCheckMark::CurrentLook() const {
    MarkLook look;
    look.Checked = FCheckState == BST_CHECKED;
    if (Control() && GetPropInfo(Control(), "Checked"))
        look.Checked = IsTrueIdentifier(GetEnumPropByName(Control(), "Checked"));
    look.Enabled = (GetWindowLongPtrW(Handle(), GWL_STYLE) & WS_DISABLED) == 0;
    look.Indeterminate = FKind == MarkKind::Check && FCheckState == BST_INDETERMINATE;
    return look;
}

void TSkinCheckMark::DrawSkin(HDC dc, const RECT& rect) {
    TDataSkinButton* buttons = SkinData() ? SkinData()->Buttons() : nullptr;
    if (!buttons) return;
    TBitmap& strip = FKind == MarkKind::Check ? buttons->CheckImage : buttons->RadioImage;
    const int frameCount = FKind == MarkKind::Check ? buttons->CheckFrameCount : buttons->RadioFrameCount;
    if (strip.Empty() || frameCount < 1) return;

    if (!FSystemMarkWidth) FSystemMarkWidth = GetSystemMetrics(SM_CXMENUCHECK);
    const FrameCell frame = LocateFrame(strip.Width(), strip.Height(), 1, frameCount, false);
    const bool markOnRight = (GetWindowLongPtrW(Handle(), GWL_STYLE) & BS_LEFTTEXT) != 0;
    const CheckMarkPlacement place =
        PlaceCheckMark(FKind, ToPixelRect(rect), frame.Width, frame.Height, FSystemMarkWidth, markOnRight);
    if (!place.Fill.HasArea()) return;

    // The strip and its mark composed off screen, then copied over the control's own mark at once.
    OffscreenPicture picture(dc, ToRECT(place.Fill));
    const RECT local{0, 0, picture.Width(), picture.Height()};
    FillFace(picture.Dc(), local);
    const PixelRect mark = Offset(place.Mark, -place.Fill.Left, -place.Fill.Top);
    DrawGlyphFrameOnFace(picture.Picture(), ToRECT(mark), strip, MarkFrame(FKind, CurrentLook(), frameCount),
                         frameCount, FaceColor());
}

} // namespace veneer
