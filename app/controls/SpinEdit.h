// An edit holding a number, with up and down buttons inside its right edge; the arrow keys and the
// buttons step the value by Increment, Page Up and Page Down by PageSize, always within Min..Max.
#pragma once

#include "ui/controls/Edits.h"

namespace veneer {

class TSpinEdit : public TCustomEdit {
    VENEER_CLASS(TSpinEdit, TCustomEdit)
public:
    explicit TSpinEdit(TComponent* owner);
    ~TSpinEdit() override;

    double Value() const;
    void SetValue(double value);
    int Decimals() const { return FDecimals; }
    void SetDecimals(int value);
    // Stored as decimal text: the form description has no floating-point values.
    String IncrementText() const;
    void SetIncrementText(const String& value);
    String MinText() const;
    void SetMinText(const String& value);
    String MaxText() const;
    void SetMaxText(const String& value);
    String PageSizeText() const;
    void SetPageSizeText(const String& value);
    String ValueText() const { return Text(); }
    void SetValueText(const String& value);

    double Increment() const { return FIncrement; }
    double Min() const { return FMin; }
    double Max() const { return FMax; }
    double PageSize() const { return FPageSize; }
    HWND ButtonsHandle() const { return FButtons; }

    void Step(double delta);

    void WndProc(TMessage& message) override;

protected:
    void CreateParams(TCreateParams& params) override;
    void CreateWnd() override;
    void DestroyWnd() override;

private:
    void PlaceButtons();
    double FValue = 0;
    int FDecimals = 0;
    double FIncrement = 1;
    double FMin = 0;
    double FMax = 100;
    double FPageSize = 10;
    HWND FButtons = nullptr; // the up-down inside the edit
};

} // namespace veneer
