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

void TSkinCheckMark::OtherMessageDone(UINT msg, WPARAM, LPARAM) {
    if (msg == BM_SETCHECK || msg == CM_EXIT || msg == CM_CHECKSTATECHANGED) Redraw();
}

void TSkinCheckMark::SkinChanged() {
    FSystemMarkWidth = 0; // a new skin often comes with new system settings: read it again
    TSkinControl::SkinChanged();
}

MarkLook TSkinCheckMark::CurrentLook() const {
    MarkLook look;
    const UINT query = FKind == MarkKind::Check ? BM_GETSTATE : BM_GETCHECK;
    const LRESULT state = SendMessageW(Handle(), query, 0, 0);
    look.Checked = (state & BST_CHECKED) != 0;
    if (Control() && GetPropInfo(Control(), "Checked"))
        look.Checked = IsTrueIdentifier(GetEnumPropByName(Control(), "Checked"));
    look.Enabled = (GetWindowLongPtrW(Handle(), GWL_STYLE) & WS_DISABLED) == 0;
    look.Indeterminate = FKind == MarkKind::Check && (state & BST_INDETERMINATE) != 0;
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
