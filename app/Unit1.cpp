/*
 * Ties the names used in the TFORM1 description to the members of TForm1 and gives the form its
 * few actions. RunProgram calls RegisterDemoClasses before it asks for the form, since the reader
 * can only create components whose classes it knows. While the form is read, the published table
 * leads from each component's name to the pointer that receives it. Loaded then completes what the
 * description leaves out, and the two click handlers work on the components through those same
 * pointers.
 */
#include "app/Unit1.h"

#include "app/controls/ButtonEdit.h"
#include "app/controls/ColorComboBox.h"
#include "app/controls/DateTimeEdit.h"
#include "app/controls/FontComboBox.h"
#include "app/controls/HistoryComboBox.h"
#include "app/controls/SpinEdit.h"
#include "app/controls/Spinner.h"
#include "skin/data/SkinData.h"
#include "ui/controls/BitBtn.h"
#include "ui/controls/Buttons.h"
#include "ui/controls/ComboBoxes.h"
#include "ui/controls/DateTimePickers.h"
#include "ui/controls/Edits.h"
#include "ui/controls/GroupBoxes.h"
#include "ui/controls/Label.h"
#include "ui/controls/MaskEdit.h"
#include "ui/controls/Panels.h"
#include "ui/core/ClassBuilder.h"
#include "ui/graphics/ImageList.h"

namespace veneer {

// Each string is matched against a name in the form description, so it has to be spelled as it is
// there; the compiler checks the member but not the string. A component added to the form needs a
// pointer in the class and a line here, or the pointer stays null. SkinData1 matters most:
// RunProgram refuses to start when it is null.
VENEER_PUBLISH(TForm1) {
    published.Field("PnlTitle", &TForm1::PnlTitle);
    published.Field("GrpDateTimeColor", &TForm1::GrpDateTimeColor);
    published.Field("RzDateTimeEdit1", &TForm1::RzDateTimeEdit1);
    published.Field("RzDateTimeEdit2", &TForm1::RzDateTimeEdit2);
    published.Field("RzColorEdit1", &TForm1::RzColorEdit1);
    published.Field("GrpSpinEdits", &TForm1::GrpSpinEdits);
    published.Field("RzLabel1", &TForm1::RzLabel1);
    published.Field("SpnPreview", &TForm1::SpnPreview);
    published.Field("ChkSpnFlat", &TForm1::ChkSpnFlat);
    published.Field("ChkHorzBtns", &TForm1::ChkHorzBtns);
    published.Field("ChkDirection", &TForm1::ChkDirection);
    published.Field("SpnButtonWidth", &TForm1::SpnButtonWidth);
    published.Field("GrpButtonEdits", &TForm1::GrpButtonEdits);
    published.Field("RzLabel2", &TForm1::RzLabel2);
    published.Field("BedPreview", &TForm1::BedPreview);
    published.Field("ChkBtnFlat", &TForm1::ChkBtnFlat);
    published.Field("ChkButtonVisible", &TForm1::ChkButtonVisible);
    published.Field("ChkAltBtnVisible", &TForm1::ChkAltBtnVisible);
    published.Field("CbxButtonKind", &TForm1::CbxButtonKind);
    published.Field("CbxAltBtnKind", &TForm1::CbxAltBtnKind);
    published.Field("RzRadioButton1", &TForm1::RzRadioButton1);
    published.Field("RzRadioButton2", &TForm1::RzRadioButton2);
    published.Field("GrpEdits", &TForm1::GrpEdits);
    published.Field("RzLabel5", &TForm1::RzLabel5);
    published.Field("RzLabel6", &TForm1::RzLabel6);
    published.Field("Label1", &TForm1::Label1);
    published.Field("RzEdit1", &TForm1::RzEdit1);
    published.Field("RzMaskEdit1", &TForm1::RzMaskEdit1);
    published.Field("RzGroupBox4", &TForm1::RzGroupBox4);
    published.Field("CbxFonts", &TForm1::CbxFonts);
    published.Field("GrpFontDevice", &TForm1::GrpFontDevice);
    published.Field("GrpFontType", &TForm1::GrpFontType);
    published.Field("GrpShowStyle", &TForm1::GrpShowStyle);
    published.Field("RzGroupBox5", &TForm1::RzGroupBox5);
    published.Field("RzMRUComboBox1", &TForm1::RzMRUComboBox1);
    published.Field("RzGroupBox1", &TForm1::RzGroupBox1);
    published.Field("CbxStandard", &TForm1::CbxStandard);
    published.Field("OptDropDown", &TForm1::OptDropDown);
    published.Field("OptDropDownList", &TForm1::OptDropDownList);
    published.Field("ChkAllowEdit", &TForm1::ChkAllowEdit);
    published.Field("RzGroupBox3", &TForm1::RzGroupBox3);
    published.Field("RzLabel3", &TForm1::RzLabel3);
    published.Field("CbxColors", &TForm1::CbxColors);
    published.Field("OptShowSysColors", &TForm1::OptShowSysColors);
    published.Field("OptShowColorNames", &TForm1::OptShowColorNames);
    published.Field("OptShowDefault", &TForm1::OptShowDefault);
    published.Field("OptShowCustom", &TForm1::OptShowCustom);
    published.Field("RzBitBtn1", &TForm1::RzBitBtn1);
    published.Field("RzDateTimePicker1", &TForm1::RzDateTimePicker1);
    published.Field("ImageList1", &TForm1::ImageList1);
    published.Field("SkinData1", &TForm1::SkinData1);
    // Handlers are published by name as well, because the description refers to an event's handler
    // by its name. Renaming one here without changing the description breaks that link.
    published.Method("RzButton1Click", &TForm1::RzButton1Click);
    published.Method("Button1Click", &TForm1::Button1Click);
}

TForm1::TForm1(TComponent* owner) : TForm(owner) {}

// The inherited step runs first, then the images are added. ImageList1 may be null if the
// description has no such component, and the Count test keeps the bitmap from being added to a
// list that already holds images.
void TForm1::Loaded() {
    TForm::Loaded();
    // The form description has no image-list data: the four images come from a bitmap resource.
    if (ImageList1 && ImageList1->Count() == 0)
        ImageList1->LoadFromResourceName(GetModuleHandleW(nullptr), "IMAGELIST1", 16, clFuchsia);
}

// Asks the component for its present state instead of keeping a flag, so the button stays right
// when --active has already switched the skin on. SkinData1 must be set; RunProgram makes sure of
// that before the message loop starts.
void TForm1::RzButton1Click(TObject*) {
    SkinData1->SetActive(!SkinData1->Active());
}

// The state is read back from the button itself, so a change made elsewhere is respected.
void TForm1::Button1Click(TObject*) {
    RzBitBtn1->SetEnabled(!RzBitBtn1->Enabled());
}

// Lists the form's own class and the class of every component pointer it declares. A control of a
// new type on the form needs an entry here too. Naming StaticClass also makes the program refer to
// each class's code, which the linker could otherwise drop from a library, as the description
// mentions classes only as text.
void RegisterDemoClasses() {
    for (const TClass* cls :
         {&TForm1::StaticClass(),      &TPanel::StaticClass(),        &TGroupBox::StaticClass(),
          &TRadioGroup::StaticClass(), &TLabel::StaticClass(),        &TEdit::StaticClass(),
          &TMaskEdit::StaticClass(),   &TCheckBox::StaticClass(),     &TRadioButton::StaticClass(),
          &TComboBox::StaticClass(),   &TBitBtn::StaticClass(),       &TDateTimePicker::StaticClass(),
          &TImageList::StaticClass(),  &TDateTimeEdit::StaticClass(), &TColorComboBox::StaticClass(),
          &TColorEdit::StaticClass(),  &TFontComboBox::StaticClass(), &THistoryComboBox::StaticClass(),
          &TSpinEdit::StaticClass(),   &TSpinner::StaticClass(),      &TButtonEdit::StaticClass(),
          &TSkinData::StaticClass()})
        RegisterComponentClass(*cls);
}

} // namespace veneer
