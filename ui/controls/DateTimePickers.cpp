/*
 * Wraps the system date and time picker window and keeps a copy of its value in FDateTime for the
 * times when there is no window to ask. Kind, mode and format become creation styles in
 * CreateParams, so their setters recreate the window. DestroyWnd saves the value and CreateWnd
 * puts it back, which carries it from one window to the next. A change by the user comes in
 * through WndProc, which refreshes the copy before it calls OnChange.
 */
#include "ui/controls/DateTimePickers.h"

#include "ui/controls/CommonControls.h"
#include "ui/core/ClassBuilder.h"

#include <commctrl.h>

namespace veneer {

VENEER_PUBLISH(TDateTimePicker) {
    published.Property("DateFormat", &TDateTimePicker::DateFormat, &TDateTimePicker::SetDateFormat).Default(dfShort);
    published.Property("DateMode", &TDateTimePicker::DateMode, &TDateTimePicker::SetDateMode).Default(dmComboBox);
    published.Property("Kind", &TDateTimePicker::Kind, &TDateTimePicker::SetKind).Default(dtkDate);
    published.Property("OnChange", &TDateTimePicker::OnChange);
}

TDateTimePicker::TDateTimePicker(TComponent* owner) : TWinControl(owner) {
    StoreBounds(0, 0, 186, 21);
    SetTabStop(true);
    GetLocalTime(&FDateTime);
}

void TDateTimePicker::CreateParams(TCreateParams& params) {
    // The date classes have to be registered before a window of DATETIMEPICK_CLASSW can be
    // created.
    InitCommonControlClasses(ICC_DATE_CLASSES);
    TWinControl::CreateParams(params);
    CreateSubClass(params, DATETIMEPICK_CLASSW);
    // For a time the date format is ignored: dtkTime with dmComboBox and dfLong gives
    // DTS_TIMEFORMAT and DTS_UPDOWN.
    if (FKind == dtkTime)
        params.Style |= DTS_TIMEFORMAT;
    else
        params.Style |= FDateFormat == dfLong ? DTS_LONGDATEFORMAT : DTS_SHORTDATEFORMAT;
    // A time is always spun; a date only in dmUpDown.
    if (FDateMode == dmUpDown || FKind == dtkTime) params.Style |= DTS_UPDOWN;
    params.ExStyle |= WS_EX_CLIENTEDGE;
}

void TDateTimePicker::CreateWnd() {
    TWinControl::CreateWnd();
    SendMessageW(FHandle, DTM_SETSYSTEMTIME, GDT_VALID, reinterpret_cast<LPARAM>(&FDateTime));
}

void TDateTimePicker::DestroyWnd() {
    // Must come before the base call, because without a window DateTime can return just the stored
    // copy.
    FDateTime = DateTime();
    TWinControl::DestroyWnd();
}

SYSTEMTIME TDateTimePicker::DateTime() const {
    if (!FHandle) return FDateTime;
    SYSTEMTIME value{};
    // Any answer other than GDT_VALID means value was not filled with a date, so the last known
    // one stands in.
    if (SendMessageW(FHandle, DTM_GETSYSTEMTIME, 0, reinterpret_cast<LPARAM>(&value)) != GDT_VALID) return FDateTime;
    return value;
}

void TDateTimePicker::SetDateTime(const SYSTEMTIME& value) {
    FDateTime = value;
    if (FHandle) SendMessageW(FHandle, DTM_SETSYSTEMTIME, GDT_VALID, reinterpret_cast<LPARAM>(&FDateTime));
}

void TDateTimePicker::SetKind(TDateTimeKind value) {
    if (value == FKind) return;
    FKind = value;
    RecreateWnd();
}

void TDateTimePicker::SetDateMode(TDTDateMode value) {
    if (value == FDateMode) return;
    FDateMode = value;
    RecreateWnd();
}

void TDateTimePicker::SetDateFormat(TDTDateFormat value) {
    if (value == FDateFormat) return;
    FDateFormat = value;
    RecreateWnd();
}

void TDateTimePicker::WndProc(TMessage& message) {
    if (message.Msg == CN_NOTIFY &&
        reinterpret_cast<const NMHDR*>(message.LParam)->code == static_cast<UINT>(DTN_DATETIMECHANGE)) {
        FDateTime = DateTime();
        if (OnChange) OnChange(this);
        return;
    }
    TWinControl::WndProc(message);
}

} // namespace veneer
