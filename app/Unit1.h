// The demonstration form: edit-type controls and one button that switches the skin engine on and off.
#pragma once

#include "ui/controls/Form.h"

namespace veneer {

// Forward declarations are enough here because the form holds only pointers. Code that uses a
// component through its pointer has to include that control's own header, as Unit1.cpp does.
class TBitBtn;
class TButtonEdit;
class TCheckBox;
class TColorComboBox;
class TColorEdit;
class TComboBox;
class TDateTimeEdit;
class TDateTimePicker;
class TEdit;
class TFontComboBox;
class TGroupBox;
class THistoryComboBox;
class TImageList;
class TLabel;
class TMaskEdit;
class TPanel;
class TRadioButton;
class TRadioGroup;
class TSkinData;
class TSpinEdit;
class TSpinner;

// The form's components are public pointers that start out null and are filled in by name while
// the description is read. Code that runs earlier, such as the constructor, cannot use them;
// Loaded is the first place in this class that does.
class TForm1 : public TForm {
    VENEER_CLASS(TForm1, TForm)
public:
    explicit TForm1(TComponent* owner);

    // From here to SkinData1, each member has a line of the same name in the VENEER_PUBLISH table
    // of Unit1.cpp. Add, rename or remove them together.
    TPanel* PnlTitle = nullptr;
    TGroupBox* GrpDateTimeColor = nullptr;
    TDateTimeEdit* RzDateTimeEdit1 = nullptr;
    TDateTimeEdit* RzDateTimeEdit2 = nullptr;
    TColorEdit* RzColorEdit1 = nullptr;
    TGroupBox* GrpSpinEdits = nullptr;
    TLabel* RzLabel1 = nullptr;
    TSpinEdit* SpnPreview = nullptr;
    TCheckBox* ChkSpnFlat = nullptr;
    TCheckBox* ChkHorzBtns = nullptr;
    TCheckBox* ChkDirection = nullptr;
    TSpinner* SpnButtonWidth = nullptr;
    TGroupBox* GrpButtonEdits = nullptr;
    TLabel* RzLabel2 = nullptr;
    TButtonEdit* BedPreview = nullptr;
    TCheckBox* ChkBtnFlat = nullptr;
    TCheckBox* ChkButtonVisible = nullptr;
    TCheckBox* ChkAltBtnVisible = nullptr;
    TComboBox* CbxButtonKind = nullptr;
    TComboBox* CbxAltBtnKind = nullptr;
    TRadioButton* RzRadioButton1 = nullptr;
    TRadioButton* RzRadioButton2 = nullptr;
    TGroupBox* GrpEdits = nullptr;
    TLabel* RzLabel5 = nullptr;
    TLabel* RzLabel6 = nullptr;
    TLabel* Label1 = nullptr;
    TEdit* RzEdit1 = nullptr;
    TMaskEdit* RzMaskEdit1 = nullptr;
    TGroupBox* RzGroupBox4 = nullptr;
    TFontComboBox* CbxFonts = nullptr;
    TRadioGroup* GrpFontDevice = nullptr;
    TRadioGroup* GrpFontType = nullptr;
    TRadioGroup* GrpShowStyle = nullptr;
    TGroupBox* RzGroupBox5 = nullptr;
    THistoryComboBox* RzMRUComboBox1 = nullptr;
    TGroupBox* RzGroupBox1 = nullptr;
    TComboBox* CbxStandard = nullptr;
    TRadioButton* OptDropDown = nullptr;
    TRadioButton* OptDropDownList = nullptr;
    TCheckBox* ChkAllowEdit = nullptr;
    TGroupBox* RzGroupBox3 = nullptr;
    TLabel* RzLabel3 = nullptr;
    TColorComboBox* CbxColors = nullptr;
    TCheckBox* OptShowSysColors = nullptr;
    TCheckBox* OptShowColorNames = nullptr;
    TCheckBox* OptShowDefault = nullptr;
    TCheckBox* OptShowCustom = nullptr;
    TBitBtn* RzBitBtn1 = nullptr;
    TDateTimePicker* RzDateTimePicker1 = nullptr;
    // Arrives without images from the description; Loaded fills it from a bitmap resource.
    TImageList* ImageList1 = nullptr;
    // The component that RunDemo passes on as the program's skin data, and so the one that --skin
    // and --active act upon.
    TSkinData* SkinData1 = nullptr;

    void RzButton1Click(TObject* sender); // switches the skin engine on or off
    void Button1Click(TObject* sender);   // enables or disables RzBitBtn1; bound to nothing

protected:
    // Runs once the description has been read, so the pointers above can be used.
    void Loaded() override;
};

// Makes every class the form description names known to the reader (their object files are kept).
void RegisterDemoClasses();

} // namespace veneer
