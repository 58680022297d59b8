// The caption buttons of one skinned window: made from the skin's records, shown by the window's state,
// laid out with the caption text (CaptionButtonLayout), painted, hit by the mouse and clicked. The window
// is reached only through TCaptionButtonsHost.
#pragma once

#include "skin/captions/CaptionButtonLayout.h"
#include "skin/captions/CaptionButtonRules.h"
#include "skin/frame/NCObject.h"

#include <windows.h>

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace veneer {

class TBitmap;
class TSkinData;

// What the caption buttons need of the window they sit on.
class TCaptionButtonsHost {
public:
    virtual ~TCaptionButtonsHost() = default;
    virtual HWND CaptionWindow() const = 0;
    // The window's state for the visibility rules; `askMdi`: also whether an MDI child is maximized under a
    // menu bar (that asks the MDI client, so only the MDI buttons ask it).
    virtual TCaptionWindowFacts CaptionWindowFacts(bool askMdi) const = 0;
    virtual FrameMetrics CaptionFrameMetrics() const = 0;
    virtual CaptionPlacement CaptionTextPlacement() const = 0;
    // The caption as the title paints it and the font it is painted in, for measuring.
    virtual HFONT CaptionFont() const = 0;
    virtual std::wstring MeasuredCaption() const = 0;
    virtual bool CaptionRightToLeft() const = 0;
    virtual void DrawWindowIcon(HDC dc, int x, int y) = 0;
    // A click on a button whose record has `action`, at `screen`.
    virtual void CaptionButtonClicked(TCaptionCommand command, int action, POINT screen) = 0;
};

class TCaptionButtons {
public:
    // `area` shares the hot object with the window's other non-client objects.
    TCaptionButtons(TNonClientArea& area, TCaptionButtonsHost& host) : FArea(area), FHost(host) {}
    TCaptionButtons(const TCaptionButtons&) = delete;
    TCaptionButtons& operator=(const TCaptionButtons&) = delete;

    // One button per record of `skinData`; the icon buttons take `windowIcon` when their record has none.
    void Build(TSkinData& skinData, const TBitmap& windowIcon);
    void Free();
    const std::vector<std::unique_ptr<TWinSysButton>>& Buttons() const { return FButtons; }

    // The buttons as the title layout sees them, for the window as it is now; nothing is changed.
    std::vector<CaptionButtonSlot> Slots() const;
    // Where the caption text and `slots` lie on the title of a window `width` wide.
    TitlePlan Plan(int width, std::span<const CaptionButtonSlot> slots) const;
    // The slots and the plan for the window as it is now; nothing is changed.
    std::pair<std::vector<CaptionButtonSlot>, TitlePlan> PlanNow() const;
    // Gives every button its visibility for the window as it is now and its rectangle from `plan`.
    void Place(const TitlePlan& plan);
    // Lays the buttons out for the window's current size.
    void LayOut();

    // The title buttons onto the title picture `dc` (the menu-bar ones are the menu bar's).
    void PaintOnTitle(HDC dc, bool active);
    // One button in `state` onto `dc` at `rect` (its bounds on the window, or on a picture of them), as
    // the mouse changes it.
    void PaintButton(HDC dc, const RECT& rect, TWinSysButton& button, int state);
    // The buttons that sit on the menu bar onto the bar picture `dc`, whose origin is (originX, originY)
    // in window coordinates.
    void PaintOnMenuBar(HDC dc, int originX, int originY);

    // The first visible, reacting button at `point` (window coordinates) by the layout of the window as it
    // is now, or nullptr. A hit test: the buttons are not changed (their rectangles stay where they were
    // last placed).
    TWinSysButton* At(POINT point) const;
    // What a click on the hot button does; `screen`: where the click was.
    void ClickHot(POINT screen);

private:
    // Whether `button` shows for the window as it is now, by the rules.
    bool VisibleNow(const TWinSysButton& button) const;
    int CurrentWindowWidth() const;
    // The size of `caption` in the caption font laid out on `title` (cut with an ellipsis where it does not
    // fit), kept from the last measure: making a DC and laying the text out costs more under Wine than the
    // rest of a title's layout, and hit tests lay the title out on every mouse move.
    SIZE CaptionExtent(const std::wstring& caption, const RECT& title) const;
    struct TMeasuredCaption {
        std::wstring Text;
        HFONT Font;
        int TitleWidth;
        bool RightToLeft;
        SIZE Extent;
    };
    mutable std::optional<TMeasuredCaption> FMeasured;

    TNonClientArea& FArea;
    TCaptionButtonsHost& FHost;
    TSkinData* FSkinData = nullptr;
    std::vector<std::unique_ptr<TWinSysButton>> FButtons;
};

} // namespace veneer
