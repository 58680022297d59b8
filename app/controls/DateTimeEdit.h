// A date or time edit with a drop-down calendar: the system date-time picker, chosen by EditType.
#pragma once

#include "ui/controls/DateTimePickers.h"

namespace veneer {

VENEER_ENUM(TDateTimeEditType, etDate, etTime)

class TDateTimeEdit : public TDateTimePicker {
    VENEER_CLASS(TDateTimeEdit, TDateTimePicker)
public:
    explicit TDateTimeEdit(TComponent* owner) : TDateTimePicker(owner) {}

    TDateTimeEditType EditType() const { return Kind() == dtkTime ? etTime : etDate; }
    void SetEditType(TDateTimeEditType value) { SetKind(value == etTime ? dtkTime : dtkDate); }
};

} // namespace veneer
