#include "skin/controls/SkinGroupBox.h"

#include "skin/controls/ControlDrawing.h"
#include "skin/controls/GroupBoxLayout.h"
#include "skin/data/DrawTextWide.h"
#include "skin/data/SkinData.h"
#include "skin/imaging/FrameBlit.h"
#include "ui/controls/WinControl.h"
#include "ui/core/ClassBuilder.h"
#include "ui/core/PropertyAccess.h"
#include "ui/core/Text.h"
#include "ui/graphics/Font.h"
#include "ui/graphics/GdiHandles.h"

#include <algorithm>

namespace veneer {

VENEER_PUBLISH(TSkinGroupBox) {}

namespace {

TDataSkinObject* WithPicture(TDataSkinObject* element) {
    return element && !element->Image.Empty() && element->FrameCount > 0 ? element : nullptr;
}

} // namespace

TSkinGroupBox::TSkinGroupBox(TComponent* owner) : TSkinControl(owner) {}

void TSkinGroupBox::SkinChanged() {
    // Made from the last skin's pictures.
    FEdge.Clear();
    FLabel.Clear();
    TSkinControl::SkinChanged();
}

std::wstring TSkinGroupBox::CaptionText() const {
    String caption = WindowText();
    if (caption.empty() && Control() && GetPropInfo(Control(), "Caption"))
        caption = GetStrPropByName(Control(), "Caption");
    return Widen(caption);
}

HFONT TSkinGroupBox::CaptionFont() const {
    if (Control() && Control()->Font()) return Control()->Font()->Handle();
    return WindowFont();
}

void TSkinGroupBox::DrawSkin(HDC dc, const RECT& rect) {
    if (rect.right <= rect.left || rect.bottom <= rect.top) return;
    TSkinData* skinData = SkinData();
    const TColor shadow = skinData ? skinData->ButtonShadowColor : clBtnShadow;
    // The text colour the control drew its caption in, before anything below changes the DC.
    const COLORREF textColour =
        Control() && Control()->Font() ? SkinColorRef(Control()->Font()->Color()) : GetTextColor(dc);
    const std::wstring caption = CaptionText();
    const HFONT font = CaptionFont();

    // Drawn straight over what the control painted: only lines and the caption change, so there is no
    // layer to hide, and copying the control off screen and back costs a third of its own paint.
    const ScopedSelectObject selectedFont(dc, font ? static_cast<HGDIOBJ>(font)
                                                   : GetStockObject(DEFAULT_GUI_FONT));
    SIZE zero{0, 0};
    GetTextExtentPoint32W(dc, L"0", 1, &zero);
    const GroupBoxPlacement place = PlaceGroupBox(ToPixelRect(rect), zero.cy);

    // The skin's face brush, or one made for this paint when there is no skin data.
    const bool ownBrush = !skinData || !skinData->FaceBrush;
    const ScopedBrush madeBrush(ownBrush ? CreateSolidBrush(SkinColorRef(FaceColor())) : nullptr);
    const HBRUSH face = ownBrush ? madeBrush.get() : skinData->FaceBrush.get();
    RECT erase = ToRECT(place.Erase);
    for (int ring = 0; ring < 2; ++ring) {
        FrameRect(dc, &erase, face);
        InflateRect(&erase, -1, -1);
    }
    TDataSkinObject* edge = WithPicture(skinData ? skinData->GroupBoxEdge() : nullptr);
    if (edge) {
        // The skin's edge picture in place of the line: frame 1 enabled, 2 disabled.
        const bool enabled = (GetWindowLongPtrW(Handle(), GWL_STYLE) & WS_DISABLED) == 0;
        FEdge.Draw(dc, ToRECT(place.Erase), *edge, enabled ? 1 : 2, edge->FrameCount);
    } else {
        const ScopedPen pen(CreatePen(PS_SOLID, 1, SkinColorRef(shadow)));
        const ScopedSelectObject selectedPen(dc, pen.get());
        const ScopedSelectObject selectedBrush(dc, GetStockObject(NULL_BRUSH));
        RoundRect(dc, place.Line.Left, place.Line.Top, place.Line.Right, place.Line.Bottom,
                  GroupBoxCornerSize, GroupBoxCornerSize);
    }
    const ScopedTextColor text(dc, textColour);
    auto* label = static_cast<TDataSkinBoxLabel*>(WithPicture(skinData ? skinData->GroupBox() : nullptr));
    if (label && !caption.empty()) {
        // The skin's label picture behind the caption, wider by its shifts, instead of the face band.
        RECT box = ToRECT(place.Caption);
        DrawTextW(dc, caption.data(), static_cast<int>(caption.size()), &box, DT_EXPANDTABS | DT_CALCRECT);
        // Shifts wider than the box itself are a skin's absurd numbers: bounded, so the picture composed for
        // the plate stays the size of the box.
        const int reach = rect.right - rect.left;
        const int leftShift = std::clamp(label->BackgroundLeftShift, -reach, reach);
        const int rightShift = std::clamp(label->BackgroundRightShift, -reach, reach);
        const RECT plate{box.left - leftShift, box.top, box.right + rightShift, box.bottom};
        FLabel.Draw(dc, plate, *label, 1, label->FrameCount);
        const ScopedBkMode transparent(dc, TRANSPARENT);
        DrawTextWide(dc, caption, ToRECT(place.Caption), DT_EXPANDTABS);
        return;
    }
    // Opaque on purpose: the face-coloured band behind the caption cuts the line.
    const ScopedBkMode opaque(dc, OPAQUE);
    const ScopedBkColor band(dc, SkinColorRef(FaceColor()));
    DrawTextWide(dc, caption, ToRECT(place.Caption), DT_EXPANDTABS);
}

} // namespace veneer
