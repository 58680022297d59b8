// TCustomPanel / TPanel: a container of the library's own window class that paints raised or
// lowered bevels and a caption aligned left, right or centred. Frame3D draws such bevels.
#pragma once

#include "ui/controls/CustomControl.h"
#include "ui/controls/StdControlTypes.h"
#include "ui/graphics/Color.h"

namespace veneer {

// Draws a bevel width pixels wide just inside rect (top and left in topLeft, bottom and right in
// bottomRight, system colours resolved) and shrinks rect by it.
void Frame3D(HDC dc, RECT& rect, TColor topLeft, TColor bottomRight, int width);

class TCustomPanel : public TCustomControl {
    VENEER_CLASS(TCustomPanel, TCustomControl)
public:
    explicit TCustomPanel(TComponent* owner);

    TBevelCut BevelOuter() const { return FBevelOuter; }
    void SetBevelOuter(TBevelCut value);
    TBevelCut BevelInner() const { return FBevelInner; }
    void SetBevelInner(TBevelCut value);
    int BevelWidth() const { return FBevelWidth; }
    void SetBevelWidth(int value);
    int BorderWidth() const { return FBorderWidth; }
    void SetBorderWidth(int value);
    TFormBorderStyle BorderStyle() const { return FBorderStyle; } // bsNone or bsSingle
    void SetBorderStyle(TFormBorderStyle value);
    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment value);

    void WndProc(TMessage& message) override;

protected:
    void CreateParams(TCreateParams& params) override;
    void Paint() override;
    void AdjustClientRect(RECT& rect) const override;

private:
    void Changed();

    TBevelCut FBevelOuter = bvRaised;
    TBevelCut FBevelInner = bvNone;
    int FBevelWidth = 1;
    int FBorderWidth = 0;
    TFormBorderStyle FBorderStyle = bsNone;
    TAlignment FAlignment = taCenter;
};

class TPanel : public TCustomPanel {
    VENEER_CLASS(TPanel, TCustomPanel)
public:
    explicit TPanel(TComponent* owner) : TCustomPanel(owner) {}
};

} // namespace veneer
