/*
 * Paints a header control from the skin's strip, section by section, in an offscreen picture. The
 * window is asked for its font, image list, rectangles and texts at each paint, so the only state
 * kept between paints is which sections are hot and pressed. Mouse actions arrive in MouseDone,
 * which works out a new HeaderMouse and passes it to SetMouse; a difference there leads to a
 * redraw, and DrawSkin hands the stored state to DrawSkinnedHeader. Where the skin has no usable
 * picture, erase and paint go back to the control.
 */
#include "skin/controls/SkinHeader.h"

#include "skin/controls/ControlDrawing.h"
#include "skin/controls/HeaderLayout.h"
#include "skin/data/SkinData.h"
#include "skin/imaging/FrameBlit.h"
#include "skin/imaging/OffscreenPicture.h"
#include "ui/core/ClassBuilder.h"
#include "ui/graphics/GdiHandles.h"

#include <commctrl.h>

#include <algorithm>
#include <string_view>

namespace veneer {

VENEER_PUBLISH(TSkinHeader) {}

namespace {

constexpr int SectionTextLength = 201; // the longest section text read, with its terminator

// A missing skin, a missing element, an empty image and a frame count of 0 all come out as
// nullptr, so callers test one pointer.
TDataSkinObject* HeaderPicture(const TSkinData* skinData) {
    TDataSkinObject* bar = skinData ? skinData->Headerbar() : nullptr;
    return bar && !bar->Image.Empty() && bar->FrameCount > 0 ? bar : nullptr;
}

// DrawIconText's alignment (0 left, 1 centre, 2 right) of a section's format.
int SectionAlignment(int format) {
    // The two numberings differ: HDF_RIGHT is 1 but becomes 2, and HDF_CENTER is 2 but becomes 1,
    // so the masked value can't be passed on as it is.
    switch (format & HDF_JUSTIFYMASK) {
    case HDF_RIGHT: return 2;
    case HDF_CENTER: return 1;
    default: return 0;
    }
}

TColor SectionTextColour(const TDataSkinObject& bar, HeaderFace face) {
    switch (face) {
    case HeaderFace::Pressed: return bar.PressedColour2;
    case HeaderFace::Hot: return bar.MouseOverColour2;
    default: return bar.NormalColour2;
    }
}

} // namespace

bool HasHeaderPicture(const TSkinData* skinData) {
    return HeaderPicture(skinData) != nullptr;
}

void DrawSkinnedHeader(HWND header, HDC dc, const RECT& rect, const TSkinData& skinData,
                       const HeaderMouse& mouse) {
    TDataSkinObject* bar = HeaderPicture(&skinData);
    if (!bar || rect.right <= rect.left || rect.bottom <= rect.top) return;
    const TColor face = skinData.ButtonFaceColor;
    OffscreenPicture picture(dc, rect);
    const HDC target = picture.Dc();
    auto font = reinterpret_cast<HFONT>(SendMessageW(header, WM_GETFONT, 0, 0));
    // WM_GETFONT answers null when the control uses the system font, so the stock font stands in
    // for it.
    const ScopedSelectObject selectedFont(target,
                                          font ? static_cast<HGDIOBJ>(font) : GetStockObject(SYSTEM_FONT));
    const auto images = reinterpret_cast<HIMAGELIST>(SendMessageW(header, HDM_GETIMAGELIST, 0, 0));
    const bool enabled = IsWindowEnabled(header) != FALSE;

    // The furthest right edge, not that of the last index: sections can be shown in another order
    // than their indexes. With section 1 at 0 to 80 and section 0 at 80 to 200, the covered part
    // ends at 200.
    int sectionsRight = 0;
    const int count = static_cast<int>(SendMessageW(header, HDM_GETITEMCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
        RECT section;
        if (!SendMessageW(header, HDM_GETITEMRECT, i, reinterpret_cast<LPARAM>(&section))) continue;
        sectionsRight = std::max<int>(sectionsRight, section.right);
        wchar_t text[SectionTextLength] = {};
        HDITEMW item{};
        item.mask = HDI_TEXT | HDI_FORMAT | HDI_IMAGE;
        item.pszText = text;
        item.cchTextMax = SectionTextLength;
        // The control may point pszText at its own string instead of filling the buffer, so the
        // caption is read through the item afterwards. If the call fails, format 0 means
        // left-aligned, unsorted and without an image, and the section's face is still drawn.
        if (!SendMessageW(header, HDM_GETITEMW, i, reinterpret_cast<LPARAM>(&item))) item.fmt = 0;
        const HeaderFace look = HeaderSectionFace(
            {enabled, mouse.Hot == i, mouse.Pressed == i, (item.fmt & (HDF_SORTUP | HDF_SORTDOWN)) != 0});
        // The face's numeric value is the frame number in the strip, so the HeaderFace values must
        // keep to the strip's order.
        DrawElementOnFace(picture.Picture(), section, *bar, static_cast<int>(look), bar->FrameCount, face);
        // A section without text shows no image either.
        const std::wstring_view caption(item.pszText ? item.pszText : L"");
        if (caption.empty()) continue;
        const int image = (item.fmt & (HDF_IMAGE | HDF_OWNERDRAW)) ? item.iImage : -1;
        const ScopedTextColor colour(target, SkinColorRef(SectionTextColour(*bar, look)));
        DrawIconText(target, section, SectionAlignment(item.fmt), caption, image, images, enabled);
    }
    // With no sections sectionsRight is still 0, and the whole header counts as rest.
    const PixelRect rest = HeaderRest(ToPixelRect(rect), sectionsRight);
    if (rest.HasArea())
        DrawElementOnFace(picture.Picture(), ToRECT(rest), *bar, static_cast<int>(HeaderFace::Normal),
                          bar->FrameCount, face);
}

TSkinHeader::TSkinHeader(TComponent* owner) : TSkinControl(owner) {}

// Answering 1 reports the background as erased, so nothing flashes up between erase and paint.
TSkinControl::THandled TSkinHeader::WMEraseBkgnd(HDC) {
    if (!HasHeaderPicture(SkinData())) return std::nullopt;
    return 1;
}

TSkinControl::THandled TSkinHeader::WMPaint(HDC dc) {
    // The skin covers every pixel: the header's own paint would only be painted over.
    if (!HasHeaderPicture(SkinData())) return std::nullopt;
    return PaintWholeWindow(dc);
}

void TSkinHeader::MouseDone(TMouseAction event, POINT client) {
    HeaderMouse mouse = FMouse;
    switch (event) {
    case TMouseAction::Move:
        // TrackMouseEvent reports one leave per request, so it is asked for once and again after
        // LeaveReported clears the flag. If the request fails the flag stays false and the next
        // move tries again.
        if (!FTrackingLeave) {
            TRACKMOUSEEVENT track{sizeof track, TME_LEAVE, Handle(), 0};
            FTrackingLeave = TrackMouseEvent(&track) != FALSE;
        }
        mouse.Hot = SectionAt(client);
        break;
    case TMouseAction::LeaveReported:
        FTrackingLeave = false;
        mouse.Hot = -1;
        break;
    case TMouseAction::LeftDown:
    case TMouseAction::LeftDoubleClick:
        // Only a header with buttons is pressed by a click.
        if (GetWindowLongPtrW(Handle(), GWL_STYLE) & HDS_BUTTONS) mouse.Pressed = SectionAt(client);
        break;
    case TMouseAction::LeftUp:
    // Losing the capture ends a press as well, since the button may then be released where the
    // header doesn't hear of it.
    case TMouseAction::CaptureLost: mouse.Pressed = -1; break;
    default: return;
    }
    SetMouse(mouse);
}

int TSkinHeader::SectionAt(POINT point) const {
    HDHITTESTINFO hit{};
    hit.pt = point;
    const auto index =
        static_cast<int>(SendMessageW(Handle(), HDM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit)));
    // The hit test gives an index for a divider too, so the flags decide, not the index.
    return (hit.flags & HHT_ONHEADER) ? index : -1;
}

// Moves within one section end at the comparison and cost no redraw. The state is stored before
// Redraw because DrawSkin reads it from FMouse, and it is stored without a picture too, so Mouse()
// stays current.
void TSkinHeader::SetMouse(const HeaderMouse& mouse) {
    if (mouse == FMouse) return;
    FMouse = mouse;
    if (HasHeaderPicture(SkinData())) Redraw();
}

void TSkinHeader::DrawSkin(HDC dc, const RECT& rect) {
    if (SkinData()) DrawSkinnedHeader(Handle(), dc, rect, *SkinData(), FMouse);
}

} // namespace veneer
