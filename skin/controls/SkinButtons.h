// The button skins: push buttons, glyph buttons and speed buttons (a graphic control, no window), all
// drawn as one frame of the skin's Buttons element with the caption in that state's text colour.
#pragma once

#include "skin/controls/ControlFrames.h"
#include "skin/controls/SkinControl.h"

#include <string>

namespace veneer {

class OffscreenPicture;
class TDataSkinButton;
class TFont;

class TSkinButton : public TSkinControl {
    VENEER_CLASS(TSkinButton, TSkinControl)
public:
    explicit TSkinButton(TComponent* owner);
    ~TSkinButton() override;

protected:
    THandled WMPaint(HDC dc) override;
    THandled WMEraseBkgnd(HDC dc) override;
    THandled WMMouse(TMouseAction event, POINT client) override;
    void MouseDone(TMouseAction event, POINT client) override;
    void KeyDone(WPARAM key, bool down) override;
    void OtherMessageDone(UINT msg, WPARAM wParam, LPARAM lParam) override;
    void DrawSkin(HDC dc, const RECT& rect) override;
    void WindowAttached() override;
    std::optional<UINT> CustomDrawState() const override;

    // The caption as the button skins show it: the window text, else the control's Caption property.
    std::wstring Caption() const;
    // The face the button shows now (RefreshWindowState first).
    virtual ButtonFace CurrentFace() const;
    // The Buttons element when it has a picture to draw; nullptr otherwise.
    TDataSkinButton* DrawableButtons() const;
    // What a push or glyph button's paint starts with: the drawable Buttons element (nullptr: nothing to
    // draw) and the face it shows, with the window's state read again.
    TDataSkinButton* PrepareButtonPaint(ButtonFace& face);
    // The whole picture in the face colour with frame `face` of the Buttons element over it.
    void DrawFace(const OffscreenPicture& picture, TDataSkinButton& buttons, ButtonFace face,
                  int frameCount) const;
    // The caption colour of a library control in `face`: the skin's colour for that face when the skin gives
    // one, else the font's; the system's button shadow when disabled. Ready for GDI.
    static COLORREF ControlCaptionColour(const TDataSkinButton& buttons, ButtonFace face, bool enabled,
                                         const TFont* font);
    // The font the caption is written in: `font`'s, else the one the window was given (WM_GETFONT).
    HFONT CaptionFont(TFont* font) const;

    // Makes this skin the form's hot button, sending the mouse-leave to the one before. False when that
    // call freed this skin.
    bool BecomeHot();

private:
    void LeftDown();
    void MouseMove();
    void LeftUp();
    void MouseEntered();
    void MouseLeft();
    // What releasing the mouse over the button does: the library control's click, or BN_CLICKED to
    // the parent of a raw button.
    void Click();

    bool FSendsCustomDraw = false; // a button of the common controls' own classes (version 6)
};

class TSkinBitButton : public TSkinButton {
    VENEER_CLASS(TSkinBitButton, TSkinButton)
public:
    explicit TSkinBitButton(TComponent* owner);

protected:
    void DrawSkin(HDC dc, const RECT& rect) override;
    ButtonFace CurrentFace() const override;
};

class TSkinSpeedButton : public TSkinBitButton {
    VENEER_CLASS(TSkinSpeedButton, TSkinBitButton)
public:
    explicit TSkinSpeedButton(TComponent* owner);
    ~TSkinSpeedButton() override;
    // Paints the speed button now on its parent's window.
    void PaintControl(HDC dc) override;

protected:
    THandled WMPaint(HDC dc) override;
    THandled WMMouse(TMouseAction event, POINT client) override;
    void MouseDone(TMouseAction event, POINT client) override;
    void KeyDone(WPARAM key, bool down) override;
    void OtherMessageDone(UINT msg, WPARAM wParam, LPARAM lParam) override;
    ButtonFace CurrentFace() const override;

private:
    // The whole button into `dc` at `rect` (the button's place in that DC), composed off screen.
    void PaintSpeedButton(HDC dc, const RECT& rect);
};

} // namespace veneer
