// The common controls that show a position in a range: TScrollBar (SCROLLBAR), TProgressBar
// (msctls_progress32), TTrackBar (msctls_trackbar32) and TUpDown (msctls_updown32), which can drive
// the number in an associated edit.
#pragma once

#include "ui/controls/WinControl.h"

namespace veneer {

VENEER_ENUM(TScrollBarKind, sbHorizontal, sbVertical)
VENEER_ENUM(TProgressBarOrientation, pbHorizontal, pbVertical)
VENEER_ENUM(TTrackBarOrientation, trHorizontal, trVertical)
VENEER_ENUM(TTickMark, tmBottomRight, tmTopLeft, tmBoth)
VENEER_ENUM(TTickStyle, tsNone, tsAuto, tsManual)
VENEER_ENUM(TUDOrientation, udHorizontal, udVertical)
VENEER_ENUM(TUDAlignButton, udLeft, udRight)

// What the four share: Min, Max and Position kept while there is no window and sent to it after.
class TRangeControl : public TWinControl {
    VENEER_CLASS(TRangeControl, TWinControl)
public:
    explicit TRangeControl(TComponent* owner);

    int Min() const { return FMin; }
    void SetMin(int value) { SetRange(value, FMax); }
    int Max() const { return FMax; }
    void SetMax(int value) { SetRange(FMin, value); }
    // The position, clamped into [Min, Max]; read from the window, which the user may have moved.
    int Position() const;
    void SetPosition(int value);
    void SetRange(int min, int max);

    TNotifyEvent OnChange;

protected:
    void CreateWnd() override;
    // Send the range and the position to the window.
    virtual void ApplyRange() = 0;
    virtual void ApplyPosition() = 0;
    virtual int ReadPosition() const = 0;
    // The user moved the position: store it and fire OnChange.
    void PositionChanged();

    int FMin = 0;
    int FMax = 100;
    int FPosition = 0;
};

class TScrollBar : public TRangeControl {
    VENEER_CLASS(TScrollBar, TRangeControl)
public:
    explicit TScrollBar(TComponent* owner);

    TScrollBarKind Kind() const { return FKind; }
    void SetKind(TScrollBarKind value);
    int PageSize() const { return FPageSize; }
    void SetPageSize(int value);
    int SmallChange() const { return FSmallChange; }
    void SetSmallChange(int value) { FSmallChange = value; }
    int LargeChange() const { return FLargeChange; }
    void SetLargeChange(int value) { FLargeChange = value; }

    void WndProc(TMessage& message) override;

protected:
    void CreateParams(TCreateParams& params) override;
    void ApplyRange() override;
    void ApplyPosition() override;
    int ReadPosition() const override;

private:
    void CNScroll(TMessage& message);

    TScrollBarKind FKind = sbHorizontal;
    int FPageSize = 0;
    int FSmallChange = 1;
    int FLargeChange = 1;
};

class TProgressBar : public TRangeControl {
    VENEER_CLASS(TProgressBar, TRangeControl)
public:
    explicit TProgressBar(TComponent* owner);

    TProgressBarOrientation Orientation() const { return FOrientation; }
    void SetOrientation(TProgressBarOrientation value);
    bool Smooth() const { return FSmooth; }
    void SetSmooth(bool value);
    int Step() const { return FStep; }
    void SetStep(int value) { FStep = value; }
    void StepIt() { SetPosition(Position() + FStep); }

protected:
    void CreateParams(TCreateParams& params) override;
    void ApplyRange() override;
    void ApplyPosition() override;
    int ReadPosition() const override;

private:
    TProgressBarOrientation FOrientation = pbHorizontal;
    bool FSmooth = false;
    int FStep = 10;
};

class TTrackBar : public TRangeControl {
    VENEER_CLASS(TTrackBar, TRangeControl)
public:
    explicit TTrackBar(TComponent* owner);

    TTrackBarOrientation Orientation() const { return FOrientation; }
    void SetOrientation(TTrackBarOrientation value);
    TTickMark TickMarks() const { return FTickMarks; }
    void SetTickMarks(TTickMark value);
    TTickStyle TickStyle() const { return FTickStyle; }
    void SetTickStyle(TTickStyle value);
    // The thumb's length across the channel; the system's own length until set.
    int ThumbLength() const { return FThumbLength; }
    void SetThumbLength(int value);
    int Frequency() const { return FFrequency; }
    void SetFrequency(int value);

    void WndProc(TMessage& message) override;

protected:
    void CreateParams(TCreateParams& params) override;
    void CreateWnd() override;
    void ApplyRange() override;
    void ApplyPosition() override;
    int ReadPosition() const override;

private:
    TTrackBarOrientation FOrientation = trHorizontal;
    TTickMark FTickMarks = tmBottomRight;
    TTickStyle FTickStyle = tsAuto;
    int FThumbLength = 20;
    int FFrequency = 1;
};

class TUpDown : public TRangeControl {
    VENEER_CLASS(TUpDown, TRangeControl)
public:
    explicit TUpDown(TComponent* owner);
    ~TUpDown() override;

    // The edit (or other control) whose text shows the position; the up-down sits at its side.
    TWinControl* Associate() const { return FAssociate; }
    void SetAssociate(TWinControl* value);
    TUDOrientation Orientation() const { return FOrientation; }
    void SetOrientation(TUDOrientation value);
    TUDAlignButton AlignButton() const { return FAlignButton; }
    void SetAlignButton(TUDAlignButton value);
    bool ArrowKeys() const { return FArrowKeys; }
    void SetArrowKeys(bool value);
    bool Wrap() const { return FWrap; }
    void SetWrap(bool value);
    int Increment() const { return FIncrement; }
    void SetIncrement(int value);
    bool Thousands() const { return FThousands; }
    void SetThousands(bool value);

    void WndProc(TMessage& message) override;

protected:
    void CreateParams(TCreateParams& params) override;
    void CreateWnd() override;
    void ApplyRange() override;
    void ApplyPosition() override;
    int ReadPosition() const override;
    void Notification(TComponent* component, TOperation operation) override;

private:
    TWinControl* FAssociate = nullptr;
    TUDOrientation FOrientation = udVertical;
    TUDAlignButton FAlignButton = udRight;
    bool FArrowKeys = true;
    bool FWrap = false;
    int FIncrement = 1;
    bool FThousands = true;
};

} // namespace veneer
