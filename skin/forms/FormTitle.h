// The title of a form skin's window: the caption text and its font, the caption buttons and what their
// clicks do, the window icon, the skinned system menu, and the size commands they lead to. It is the
// non-client area whose one hot object its buttons share with the menu bar's items.
#pragma once

#include "skin/captions/CaptionButtons.h"
#include "skin/captions/SkinSystemMenu.h"
#include "skin/forms/FormSkinTypes.h"
#include "skin/frame/NCObject.h"
#include "ui/graphics/Bitmap.h"
#include "ui/graphics/Canvas.h"
#include "ui/graphics/Font.h"
#include "ui/graphics/GdiHandles.h"

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

namespace veneer {

class TFramePart;
class TPopupMenu;
class TWinSkinForm;

class TFormTitle final : public TNonClientArea, private TCaptionButtonsHost {
public:
    explicit TFormTitle(TWinSkinForm& skin);
    TFormTitle(const TFormTitle&) = delete;
    TFormTitle& operator=(const TFormTitle&) = delete;

    // What the title keeps of the window when the skin is attached: its icon and its system menu.
    void Attach();
    bool HasSystemMenu() const { return FSystemMenu != nullptr; }
    // The window's icon (or the skin's fallback) at the small size, again.
    void LoadIcon();

    // The caption buttons, made from the skin data's records (again) or freed.
    void BuildButtons();
    void FreeButtons() { FCaptionButtons.Free(); }
    TCaptionButtons& CaptionButtons() { return FCaptionButtons; }
    const TCaptionButtons& CaptionButtons() const { return FCaptionButtons; }
    // The first visible, reacting button at `point` (window coordinates) by the layout of the window as it
    // is now, or nullptr; the buttons are not changed.
    TWinSysButton* ButtonAt(POINT point) const { return FCaptionButtons.At(point); }

    // The font the caption is drawn with (nullptr when the system gave none).
    HFONT CaptionFont() const override;
    // How the skin's title element places the caption text.
    CaptionPlacement Placement() const;
    // Caption text and buttons onto the title picture `dc` of a window `width` wide; `title` is the band
    // between the side borders; `captionBar` is where the caption's background bar is composed.
    void PaintOnTitle(HDC dc, const RECT& title, int width, TFramePart& captionBar);
    // The caption text at `placed` (from the title plan) on the title rectangle `title`.
    void PaintCaptionText(TCanvas& canvas, const RECT& title, const PixelRect& placed,
                          TFramePart& captionBar);
    // One button in `state` on the window, over the title as last composed when it still fits.
    void PaintSysButton(TWinSysButton& button, int state) override;
    // The buttons of a maximized MDI child onto the bar picture `dc` of an MDI frame, and where they lie
    // (window coordinates; none while no maximized child shows them).
    void PaintMdiButtonsOnMenuBar(HDC dc);
    std::vector<PixelRect> MdiButtonsOnMenuBar() const;

    // The mouse on a button: a press, a release (a click on the button that was pressed), a double click
    // (true when the button took it: the icon closes the window).
    THandled Press(TWinSysButton& button);
    THandled Release(TWinSysButton& button, POINT screen);
    bool DoubleClick(TWinSysButton& button);
    // A double click on the bare title: restores, or maximizes a window with a maximize box.
    void DoubleClickTitle();
    THandled WMNCRButtonDown(WPARAM hitCode, POINT screen);
    // The window's own system menu sends its commands as WM_COMMAND.
    THandled WMCommand(UINT id);

    // The skinned system menu (or the window's own) at `screen`; a second call within the double-click
    // time closes the window instead.
    void ShowSystemMenu(POINT screen);
    void BuildSystemMenu();
    void FreeSystemMenu() { FSystemMenuSkin.Free(); }
    // The skinned system menu's popup, or nullptr while there is none.
    TPopupMenu* SkinnedSystemMenu() const { return FSystemMenuSkin.Popup(); }

    // The size commands of the buttons and the system menu, posted to the window.
    void ToggleMaximize();
    void ToggleMinimize();
    void RestoreWindow();

private:
    // What the caption buttons see of the window, and what their clicks do.
    HWND CaptionWindow() const override;
    TCaptionWindowFacts CaptionWindowFacts(bool askMdi) const override;
    FrameMetrics CaptionFrameMetrics() const override;
    CaptionPlacement CaptionTextPlacement() const override { return Placement(); }
    std::wstring MeasuredCaption() const override;
    bool CaptionRightToLeft() const override;
    void DrawWindowIcon(HDC dc, int x, int y) override;
    void CaptionButtonClicked(TCaptionCommand command, int action, POINT screen) override;
    // What an item of the skinned system menu does, by its tag.
    void SystemMenuCommand(int tag);

    TWinSkinForm& FSkin;
    std::unique_ptr<TFont> FCaptionFont;
    TCanvas FCanvas; // lent the title picture's DC for the caption text
    TCaptionButtons FCaptionButtons{*this, *this};
    TSkinSystemMenu FSystemMenuSkin;
    HMENU FSystemMenu = nullptr; // the window's own
    HICON FIcon = nullptr;
    ScopedIcon FIconCopy; // FIcon at FIconSize, as the title draws it
    int FIconSize = 0;
    TBitmap FIconBitmap; // the icon (or the skin's fallback) for the icon buttons without a picture
};

} // namespace veneer
