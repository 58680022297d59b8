// Containers that scroll their children: TScrollingWinControl (the scroll bars follow the extent
// of the children), TScrollBox (with a border) and TCustomFrame / TFrame (a reusable group of
// controls placed on a form).
#pragma once

#include "ui/controls/WinControl.h"

namespace veneer {

class TScrollingWinControl : public TWinControl {
    VENEER_CLASS(TScrollingWinControl, TWinControl)
public:
    explicit TScrollingWinControl(TComponent* owner);

    // Show scroll bars when the children reach past the client area.
    bool AutoScroll() const { return FAutoScroll; }
    void SetAutoScroll(bool value);
    // How far the content is scrolled, in pixels.
    POINT ScrollPosition() const { return FPosition; }
    void ScrollTo(int x, int y);

    void WndProc(TMessage& message) override;

protected:
    void CreateWnd() override;
    void AlignControls(RECT& rect) override;
    // Recomputes the ranges from the children and updates the window's scroll bars.
    void UpdateScrollBars();

private:
    void Scroll(int bar, unsigned code);

    bool FAutoScroll = true;
    POINT FPosition{};
    SIZE FRange{};
    bool FUpdatingBars = false;
};

class TScrollBox : public TScrollingWinControl {
    VENEER_CLASS(TScrollBox, TScrollingWinControl)
public:
    explicit TScrollBox(TComponent* owner);

    TFormBorderStyle BorderStyle() const { return FBorderStyle; } // bsNone or bsSingle
    void SetBorderStyle(TFormBorderStyle value);

protected:
    void CreateParams(TCreateParams& params) override;

private:
    TFormBorderStyle FBorderStyle = bsSingle;
};

class TCustomFrame : public TScrollingWinControl {
    VENEER_CLASS(TCustomFrame, TScrollingWinControl)
public:
    explicit TCustomFrame(TComponent* owner);
};

class TFrame : public TCustomFrame {
    VENEER_CLASS(TFrame, TCustomFrame)
public:
    explicit TFrame(TComponent* owner) : TCustomFrame(owner) {}
};

} // namespace veneer
