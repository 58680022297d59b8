/*
 * Paints a status bar in one pass from a list of panels that has the same form whatever its
 * source. DrawSkin takes the list from the library control when there is one, and otherwise asks
 * the window by message. It then fills the face, frames each panel and writes its text, and puts
 * the size grip on last. The panels are read again at each paint, so nothing about them is kept
 * between paints.
 */
#include "skin/controls/SkinStatusBar.h"

#include "skin/controls/ControlDrawing.h"
#include "skin/data/SkinData.h"
#include "skin/imaging/FrameBlit.h"
#include "skin/imaging/OffscreenPicture.h"
#include "ui/controls/StatusBars.h"
#include "ui/core/ClassBuilder.h"
#include "ui/core/Text.h"
#include "ui/graphics/Font.h"
#include "ui/graphics/GdiHandles.h"

#include <commctrl.h>

#include <string>
#include <vector>

namespace veneer {

VENEER_PUBLISH(TSkinStatusBar) {}

namespace {

// The frames of the StatusBarEdges strip.
enum class PanelBevel : int { Lowered = 1, Raised = 2, Flat = 3 };

struct StatusPanel {
    std::wstring Text;
    UINT Alignment = DT_LEFT;
    PanelBevel Bevel = PanelBevel::Lowered;
};

// Simple: one lowered panel over the whole bar.
struct StatusPanels {
    // When set, DrawSkin uses the whole bar as the panel's box and does not ask the window for a
    // part's rectangle.
    bool Simple = false;
    std::vector<StatusPanel> Items;
};

// An element without a picture or without frames counts as missing, so callers need a single null
// test before drawing from it.
TDataSkinObject* WithPicture(TDataSkinObject* element) {
    return element && !element->Image.Empty() && element->FrameCount > 0 ? element : nullptr;
}

PanelBevel BevelOf(TStatusPanelBevel bevel) {
    switch (bevel) {
    case pbRaised: return PanelBevel::Raised;
    case pbNone: return PanelBevel::Flat;
    default: return PanelBevel::Lowered;
    }
}

// A right-to-left panel swaps left and right justification.
UINT PanelAlignment(const TStatusPanel& panel) {
    TAlignment alignment = panel.Alignment();
    if (panel.BiDiMode() == bdRightToLeft) {
        if (alignment == taLeftJustify)
            alignment = taRightJustify;
        else if (alignment == taRightJustify)
            alignment = taLeftJustify;
    }
    return AlignmentToDrawText(alignment);
}

StatusPanels LibraryPanels(const TStatusBar& bar) {
    // A bar with no panels is treated like a simple one. Its single item keeps the defaults of
    // StatusPanel: left aligned and lowered.
    if (bar.SimplePanel() || bar.Panels()->Count() == 0) return {true, {{Widen(bar.SimpleText())}}};
    StatusPanels panels;
    for (int i = 0; i < bar.Panels()->Count(); ++i) {
        const TStatusPanel& panel = *bar.Panels()->Items(i);
        panels.Items.push_back({Widen(panel.Text()), PanelAlignment(panel), BevelOf(panel.Bevel())});
    }
    return panels;
}

// A raw status bar's parts as the window holds them: leading tabs centre (one) or right-justify (two)
// the text, and the drawing flags give the bevel.
StatusPanels WindowPanels(HWND bar) {
    const bool simple = SendMessageW(bar, SB_ISSIMPLE, 0, 0) != 0;
    const int count = simple ? 1 : static_cast<int>(SendMessageW(bar, SB_GETPARTS, 0, 0));
    StatusPanels panels{simple, {}};
    for (int i = 0; i < count; ++i) {
        const WPARAM part = simple ? SB_SIMPLEID : static_cast<WPARAM>(i);
        // The answer packs two values: the text length in the low word and the drawing flags in
        // the high word.
        const LRESULT lengthAndType = SendMessageW(bar, SB_GETTEXTLENGTHW, part, 0);
        // SB_GETTEXTW also writes a terminating null, so the buffer has one character more than
        // the text, and the resize below cuts it off again. A text of 5 characters is read into 6.
        std::wstring text(LOWORD(lengthAndType) + 1, L'\0');
        SendMessageW(bar, SB_GETTEXTW, part, reinterpret_cast<LPARAM>(text.data()));
        text.resize(LOWORD(lengthAndType));
        StatusPanel panel;
        const std::size_t tabs = text.find_first_not_of(L'\t');
        // An empty text, or one of tabs alone, has no other character to find, so its whole length
        // counts as leading tabs.
        const std::size_t leading = tabs == std::wstring::npos ? text.size() : tabs;
        panel.Alignment = leading >= 2 ? DT_RIGHT : leading == 1 ? DT_CENTER : DT_LEFT;
        // At most two tabs are taken off. Two tabs before "Ready" give right alignment and
        // "Ready"; with three, the third stays in the text.
        panel.Text = text.substr(leading < 2 ? leading : 2);
        const UINT type = HIWORD(lengthAndType);
        // The order matters when both flags are set: a part without borders is flat even if it is
        // also marked as popped out.
        panel.Bevel = (type & SBT_NOBORDERS) ? PanelBevel::Flat
                      : (type & SBT_POPOUT)  ? PanelBevel::Raised
                                             : PanelBevel::Lowered;
        // The simple part is lowered whatever its flags say, as it is for a library bar.
        if (simple) panel.Bevel = PanelBevel::Lowered;
        panels.Items.push_back(std::move(panel));
    }
    return panels;
}

// Top and left lines in `topLeft`, bottom and right in `bottomRight`; `rect` ends one pixel smaller.
void Frame3D(HDC dc, RECT& rect, TColor topLeft, TColor bottomRight) {
    const ScopedBrush light(CreateSolidBrush(SkinColorRef(topLeft)));
    const ScopedBrush dark(CreateSolidBrush(SkinColorRef(bottomRight)));
    // The light lines stop one pixel short, so the top right and bottom left corners belong to the
    // dark lines. In a 10 by 10 box the top line covers x 0 to 8, and the right line takes x 9
    // over the full height.
    const RECT top{rect.left, rect.top, rect.right - 1, rect.top + 1};
    const RECT left{rect.left, rect.top, rect.left + 1, rect.bottom - 1};
    const RECT bottom{rect.left, rect.bottom - 1, rect.right, rect.bottom};
    const RECT right{rect.right - 1, rect.top, rect.right, rect.bottom};
    FillRect(dc, &top, light.get());
    FillRect(dc, &left, light.get());
    FillRect(dc, &bottom, dark.get());
    FillRect(dc, &right, dark.get());
    // The caller's rectangle shrinks with the frame, which keeps the text that follows clear of
    // the lines.
    InflateRect(&rect, -1, -1);
}

} // namespace

TSkinStatusBar::TSkinStatusBar(TComponent* owner) : TSkinControl(owner) {}

TSkinControl::THandled TSkinStatusBar::WMPaint(HDC dc) {
    return PaintWholeWindow(dc);
}

TSkinControl::THandled TSkinStatusBar::WMEraseBkgnd(HDC) {
    return 1;
}

void TSkinStatusBar::DrawSkin(HDC dc, const RECT& rect) {
    if (rect.right <= rect.left || rect.bottom <= rect.top) return;
    // Null for a raw window; the panels, the text colour and the font then come from the
    // fallbacks.
    auto* library = dynamic_cast<TStatusBar*>(Control());
    const StatusPanels panels = library ? LibraryPanels(*library) : WindowPanels(Handle());
    TDataSkinObject* edges = WithPicture(SkinData() ? SkinData()->StatusBarEdges() : nullptr);
    // The skin's colour applies only together with its edges picture. Without that, the library
    // font's colour is used, then the system's button text colour.
    const TColor textColour = edges                        ? edges->NormalColour2
                              : library && library->Font() ? library->Font()->Color()
                                                           : clBtnText;
    const HFONT font = library && library->Font()
                           ? library->Font()->Handle()
                           : WindowFont();

    OffscreenPicture picture(dc, rect);
    const HDC target = picture.Dc();
    FillFace(target, rect);
    const ScopedSelectObject selectedFont(target, font ? static_cast<HGDIOBJ>(font)
                                                       : GetStockObject(DEFAULT_GUI_FONT));
    const ScopedTextColor colour(target, SkinColorRef(textColour));
    for (std::size_t i = 0; i < panels.Items.size(); ++i) {
        RECT box = rect;
        if (!panels.Simple) {
            // A panel the window gives no place is left out.
            if (!SendMessageW(Handle(), SB_GETRECT, i, reinterpret_cast<LPARAM>(&box))) continue;
            // The last panel reaches the bar's right edge, whatever its width.
            if (i + 1 == panels.Items.size()) box.right = rect.right;
        }
        const StatusPanel& panel = panels.Items[i];
        if (edges) {
            // The bevel's value is passed as the frame number, so the values of PanelBevel must
            // keep to the order of the strip's frames, counted from 1.
            DrawElementOnFace(picture.Picture(), box, *edges, static_cast<int>(panel.Bevel),
                              edges->FrameCount, FaceColor());
        } else if (panel.Bevel == PanelBevel::Lowered) {
            Frame3D(target, box, clBtnShadow, clBtnHighlight);
        } else if (panel.Bevel == PanelBevel::Raised) {
            Frame3D(target, box, clBtnHighlight, clBtnShadow);
        }
        // The margin is taken from the box as it now stands. For a panel from x 0 to 100, the text
        // runs from 2 to 98 with the skin's edges, but from 3 to 97 after Frame3D has shrunk the
        // box.
        RECT textBox{box.left + 2, box.top, box.right - 2, box.bottom};
        DrawCaption(target, textBox, panel.Alignment, panel.Text.empty() ? L" " : panel.Text);
    }

    TDataSkinObject* grip = WithPicture(SkinData() ? SkinData()->ExtraImages() : nullptr);
    if (grip && (GetWindowLongPtrW(Handle(), GWL_STYLE) & SBARS_SIZEGRIP))
        DrawSizeGrip(picture.Picture(), rect, *grip);
}

} // namespace veneer
