// Small controls the window-layer tests place on forms, also by name from a form description.
#pragma once

#include "ui/controls/GraphicControl.h"
#include "ui/controls/WinControl.h"
#include "ui/graphics/Canvas.h"
#include "ui/graphics/GdiHandles.h"

#include <vector>

namespace veneer {

// The short subclass a control over a system class is.
class TTestButton : public TWinControl {
    VENEER_CLASS(TTestButton, TWinControl)
public:
    explicit TTestButton(TComponent* owner) : TWinControl(owner) {
        FClickEvents = false; // the button reports its own clicks
        SetTabStop(true);
    }

protected:
    void CreateParams(TCreateParams& params) override {
        TWinControl::CreateParams(params);
        CreateSubClass(params, L"BUTTON");
        params.Style |= BS_PUSHBUTTON;
    }
    void WndProc(TMessage& message) override {
        if (message.Msg == CN_COMMAND && HIWORD(message.WParam) == BN_CLICKED) {
            Click();
            return;
        }
        TWinControl::WndProc(message);
    }
};

// Fills itself with one colour and records the mouse as it sees it.
class TSwatch : public TGraphicControl {
    VENEER_CLASS(TSwatch, TGraphicControl)
public:
    explicit TSwatch(TComponent* owner) : TGraphicControl(owner) {}
    COLORREF Fill = RGB(255, 0, 0);
    std::vector<POINT> Downs;
    int Clicks = 0;

protected:
    void Paint() override {
        ScopedBrush brush(CreateSolidBrush(Fill));
        RECT r = ClientRect();
        FillRect(Canvas()->Handle(), &r, brush.get());
    }
    void MouseDown(TMouseButton, TShiftState, int x, int y) override { Downs.push_back({x, y}); }
    void Click() override { ++Clicks; }
};

} // namespace veneer
