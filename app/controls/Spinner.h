// A whole number between a left (down) and a right (up) button: clicking a button, or the arrow keys,
// steps the value by Increment within Min..Max.
#pragma once

#include "ui/controls/CustomControl.h"

namespace veneer {

class TSpinner : public TCustomControl {
    VENEER_CLASS(TSpinner, TCustomControl)
public:
    explicit TSpinner(TComponent* owner);

    int Value() const { return FValue; }
    void SetValue(int value);
    int Min() const { return FMin; }
    void SetMin(int value);
    int Max() const { return FMax; }
    void SetMax(int value);
    int Increment() const { return FIncrement; }
    void SetIncrement(int value) { FIncrement = value; }

    // The two buttons, in client coordinates; painting and clicking both use them.
    RECT DownButtonRect() const;
    RECT UpButtonRect() const;

    TNotifyEvent OnChange;

    void WndProc(TMessage& message) override;

protected:
    void CreateParams(TCreateParams& params) override;
    void Paint() override;
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;

private:
    int FValue = 0;
    int FMin = 0;
    int FMax = 100;
    int FIncrement = 1;
};

} // namespace veneer
