/*
 * Publishes the edit's date-or-time choice as a property that defaults to the date.
 */
#include "app/controls/DateTimeEdit.h"

#include "ui/core/ClassBuilder.h"

namespace veneer {

VENEER_PUBLISH(TDateTimeEdit) {
    published.Property("EditType", &TDateTimeEdit::EditType, &TDateTimeEdit::SetEditType).Default(etDate);
}

} // namespace veneer
