// TDateTimePicker (SysDateTimePick32): a date or a time, chosen from a drop-down calendar
// (dmComboBox) or with spin arrows (dmUpDown), in the short or long date format.
#pragma once

#include "ui/controls/WinControl.h"

namespace veneer {

VENEER_ENUM(TDateTimeKind, dtkDate, dtkTime)
VENEER_ENUM(TDTDateMode, dmComboBox, dmUpDown)
VENEER_ENUM(TDTDateFormat, dfShort, dfLong)

class TDateTimePicker : public TWinControl {
    VENEER_CLASS(TDateTimePicker, TWinControl)
public:
    explicit TDateTimePicker(TComponent* owner);

    TDateTimeKind Kind() const { return FKind; }
    void SetKind(TDateTimeKind value);
    TDTDateMode DateMode() const { return FDateMode; }
    void SetDateMode(TDTDateMode value);
    TDTDateFormat DateFormat() const { return FDateFormat; }
    void SetDateFormat(TDTDateFormat value);
    // The value shown; read from the window, where the user may have changed it.
    SYSTEMTIME DateTime() const;
    void SetDateTime(const SYSTEMTIME& value);

    TNotifyEvent OnChange;

    void WndProc(TMessage& message) override;

protected:
    void CreateParams(TCreateParams& params) override;
    void CreateWnd() override;
    void DestroyWnd() override;

private:
    TDateTimeKind FKind = dtkDate;
    TDTDateMode FDateMode = dmComboBox;
    TDTDateFormat FDateFormat = dfShort;
    SYSTEMTIME FDateTime{};
};

} // namespace veneer
