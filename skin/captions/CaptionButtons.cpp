/*
 * Keeps one button object per caption-button record of the skin and connects the pure layout and
 * visibility rules to a real window, reached through FHost. Build creates the buttons; after that
 * Slots describes them, Plan measures the caption and computes the rectangles, and LayOut stores
 * the result in the buttons. PaintOnTitle and PaintOnMenuBar draw from those stored rectangles, so
 * LayOut has to run before them, whereas At computes a new plan for each query. Slots, plan
 * rectangles and FButtons share one index order throughout.
 */
#include "skin/captions/CaptionButtons.h"

#include "skin/data/SkinData.h"
#include "skin/imaging/FrameBlit.h"
#include "skin/imaging/StretchedFrame.h"
#include "ui/graphics/GdiHandles.h"

#include <algorithm>

namespace veneer {

namespace {

// At least 1, because Slots divides the picture width by this count.
int FrameCountOf(const TDataSkinSysButton& record) {
    return std::max(1, record.FrameCount);
}

} // namespace

void TCaptionButtons::Build(TSkinData& skinData, const TBitmap& windowIcon) {
    Free();
    FSkinData = &skinData;
    for (auto& record : skinData.CaptionButtons) {
        if (ShowsWindowIcon(record->Action)) {
            // The records belong to the skin data: the first window that gets here gives them its icon.
            if (record->Image.Empty()) record->Image.Assign(windowIcon);
            if (skinData.FallbackIcon.Empty()) skinData.FallbackIcon.Assign(windowIcon);
            // The icon is one whole picture; with a larger count Slots would take only a part of
            // its width.
            record->FrameCount = 1;
        }
        FButtons.push_back(std::make_unique<TWinSysButton>(FArea, *record));
    }
}

void TCaptionButtons::Free() {
    // The hot object may be one of these buttons, so it is let go before they are destroyed;
    // otherwise ClickHot could reach a deleted one.
    FArea.ClearHotObject();
    FButtons.clear();
    FMeasured.reset(); // a new skin may bring a new caption font at the old font's handle
}

bool TCaptionButtons::VisibleNow(const TWinSysButton& button) const {
    return IsCaptionButtonVisible(button.SkinButton,
                                  FHost.CaptionWindowFacts(button.SkinButton.Visibility == MenuBarAlign));
}

std::vector<CaptionButtonSlot> TCaptionButtons::Slots() const {
    std::vector<CaptionButtonSlot> slots;
    slots.reserve(FButtons.size());
    // Hidden buttons get a slot too, so that slot i stays the description of FButtons[i].
    for (const auto& button : FButtons) {
        const TDataSkinSysButton& record = button->SkinButton;
        CaptionButtonSlot slot;
        slot.Align = record.Align;
        slot.XCoord = record.XCoord;
        slot.YCoord = record.YCoord;
        // The picture holds its frames side by side: 90 pixels with 5 frames make a button 18
        // wide.
        slot.Width = record.Image.Width() / FrameCountOf(record);
        slot.Height = record.Image.Height();
        slot.Shown = VisibleNow(*button) && !record.Image.Empty();
        slot.Reacts = record.Action >= 0;
        slots.push_back(slot);
    }
    return slots;
}

TitlePlan TCaptionButtons::Plan(int width, std::span<const CaptionButtonSlot> slots) const {
    TitleLayoutInput input;
    input.WindowWidth = width;
    input.Metrics = FHost.CaptionFrameMetrics();
    // Without skin data (before the first Build) or without a menu bar element the margin stays 0.
    if (FSkinData)
        if (const TDataSkinObject* menuBar = FSkinData->MenuBar()) input.MenuBarMargin = menuBar->LeftWidth;
    input.Caption = FHost.CaptionTextPlacement();
    const RECT title = ToRECT(LayOutFrame(input.Metrics, width, input.Metrics.TitleHeight).TitleBar);
    const SIZE extent = CaptionExtent(FHost.MeasuredCaption(), title);
    input.TextWidth = extent.cx;
    input.TextHeight = extent.cy;
    return LayOutTitle(input, slots);
}

// Remembers the last measurement, as every layout and every hit test asks for it. All inputs that
// can differ between calls under one skin are compared: text, font handle, title width and reading
// direction. A new input that affects the measurement must join both the comparison and the stored
// record.
SIZE TCaptionButtons::CaptionExtent(const std::wstring& caption, const RECT& title) const {
    const HFONT font = FHost.CaptionFont();
    const bool rightToLeft = FHost.CaptionRightToLeft();
    const int titleWidth = title.right - title.left;
    if (FMeasured && FMeasured->Text == caption && FMeasured->Font == font &&
        FMeasured->TitleWidth == titleWidth && FMeasured->RightToLeft == rightToLeft)
        return FMeasured->Extent;
    MemoryDC dc(CreateCompatibleDC(nullptr));
    // A failed measurement counts as size zero and is not remembered, so the next call tries
    // again.
    if (!dc) return {};
    ScopedSelectObject selected(dc.get(), font);
    RECT extent = title;
    UINT flags = DT_SINGLELINE | DT_END_ELLIPSIS | DT_CALCRECT | DT_NOCLIP;
    if (rightToLeft) flags |= DT_RIGHT;
    // DT_CALCRECT makes this call only adjust the rectangle; nothing is drawn.
    DrawTextW(dc.get(), caption.c_str(), static_cast<int>(caption.size()), &extent, flags);
    FMeasured = TMeasuredCaption{
        caption, font, titleWidth, rightToLeft, {extent.right - extent.left, extent.bottom - extent.top}};
    return FMeasured->Extent;
}

void TCaptionButtons::Place(const TitlePlan& plan) {
    for (std::size_t i = 0; i < FButtons.size(); ++i) {
        TWinSysButton& button = *FButtons[i];
        // Unlike a slot's Shown, Visible does not consider whether there is a picture, which is
        // why PaintOnTitle tests for an empty image itself.
        button.Visible = VisibleNow(button);
        if (i < plan.Buttons.size()) button.BoundsRect = ToRECT(plan.Buttons[i]);
    }
}

int TCaptionButtons::CurrentWindowWidth() const {
    RECT window{};
    GetWindowRect(FHost.CaptionWindow(), &window);
    return window.right - window.left;
}

// Returns the slots together with the plan made from them, since CaptionButtonAt needs both with
// matching indices.
std::pair<std::vector<CaptionButtonSlot>, TitlePlan> TCaptionButtons::PlanNow() const {
    std::vector<CaptionButtonSlot> slots = Slots();
    TitlePlan plan = Plan(CurrentWindowWidth(), slots);
    return {std::move(slots), std::move(plan)};
}

void TCaptionButtons::LayOut() {
    Place(PlanNow().second);
}

void TCaptionButtons::PaintOnTitle(HDC dc, bool active) {
    for (const auto& button : FButtons) {
        TDataSkinSysButton& record = button->SkinButton;
        if (!button->Visible || record.Image.Empty() || record.Visibility == MenuBarAlign) continue;
        if (ShowsWindowIcon(record.Action)) {
            FHost.DrawWindowIcon(dc, button->BoundsRect.left, button->BoundsRect.top);
            continue;
        }
        const int frame =
            CaptionButtonFrame(active ? NCStateNormal : NCFrameInactive, false, FrameCountOf(record));
        button->Faces.Draw(dc, button->BoundsRect, record.Image, frame, FrameCountOf(record));
    }
}

// Draws a single button in the given state at the caller's rectangle; neither BoundsRect nor
// Visible is consulted, so the caller decides both place and visibility.
void TCaptionButtons::PaintButton(HDC dc, const RECT& rect, TWinSysButton& button, int state) {
    TDataSkinSysButton& record = button.SkinButton;
    if (record.Image.Empty()) return;
    if (ShowsWindowIcon(record.Action)) {
        FHost.DrawWindowIcon(dc, rect.left, rect.top);
        return;
    }
    const int frame = CaptionButtonFrame(state, record.Visibility == MenuBarAlign, FrameCountOf(record));
    button.Faces.Draw(dc, rect, record.Image, frame, FrameCountOf(record));
}

void TCaptionButtons::PaintOnMenuBar(HDC dc, int originX, int originY) {
    for (const auto& button : FButtons) {
        TDataSkinSysButton& record = button->SkinButton;
        if (record.Visibility != MenuBarAlign || record.Image.Empty()) continue;
        RECT target = button->BoundsRect;
        // BoundsRect is in window coordinates, while this dc starts at (originX, originY): a left
        // edge of 360 with originX 4 is drawn at 356.
        OffsetRect(&target, -originX, -originY);
        button->Faces.Draw(dc, target, record.Image,
                           CaptionButtonFrame(NCStateNormal, true, FrameCountOf(record)),
                           FrameCountOf(record));
    }
}

// Takes a point relative to the window's top left corner, not the screen. The result belongs to
// FButtons and is valid only until the next Build or Free.
TWinSysButton* TCaptionButtons::At(POINT point) const {
    // Laid out for the window as it is now: a resize need not have been painted yet.
    const auto [slots, plan] = PlanNow();
    const int index = CaptionButtonAt(plan, slots, point.x, point.y);
    return index < 0 ? nullptr : FButtons[static_cast<std::size_t>(index)].get();
}

void TCaptionButtons::ClickHot(POINT screen) {
    // The cast gives null both when nothing is hot and when the hot object is of another type, and
    // the click is then ignored.
    auto* button = dynamic_cast<TWinSysButton*>(FArea.HotObject());
    if (!button) return;
    const int action = button->SkinButton.Action;
    // The raw action goes along with the command because many numbers map to Application and only
    // the number tells them apart.
    FHost.CaptionButtonClicked(CaptionCommandOf(action), action, screen);
}

} // namespace veneer
