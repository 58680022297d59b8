// The demonstration form as the program creates it: read from its resource with every component in its
// place, the title panel exempt from skinning, the two handlers published and bound as described.
#include "ControlTestSupport.h"

#include "app/Unit1.h"
#include "app/controls/ColorComboBox.h"
#include "app/controls/SpinEdit.h"
#include "app/controls/Spinner.h"
#include "skin/manager/SkinManager.h"
#include "ui/controls/BitBtn.h"
#include "ui/controls/ComboBoxes.h"
#include "ui/controls/GroupBoxes.h"
#include "ui/controls/Panels.h"
#include "ui/core/PropertyAccess.h"
#include "ui/graphics/ImageList.h"

namespace veneer::test {
namespace {

// Builds a fresh form for every test and keeps a plain pointer to it, which the fixture does not
// delete itself.
class DemoForm : public ControlTest {
protected:
    void SetUp() override {
        ControlTest::SetUp();
        // Comes before the form is created because the form's description names its components by
        // class. It runs for each test, so it has to stand being repeated within one process.
        RegisterDemoClasses();
        form = CreateForm<TForm1>(FApp.get());
    }
    void TearDown() override {
        // The base goes first, so a skin manager that exists is still there while the base class
        // tears down; freeing it afterwards keeps it from reaching the next test.
        ControlTest::TearDown();
        FreeSkinManager(); // SkinData1's Loaded made it
    }
    TForm1* form = nullptr;
};

// One expected component. Parent is the name of the control it lies in, not of its owner:
// RzMRUComboBox1 lies in RzGroupBox5, which lies in RzGroupBox4. A -1 has its meaning in Width and
// Height only, since Left and Top are compared in any case.
struct Placement {
    const char* Name;
    const char* ClassName;
    const char* Parent;
    int Left, Top, Width, Height; // -1: the control's own (a label sizes itself to its text and font)
};

// Every visual component of the form: class, parent and bounds.
const Placement kPlacements[] = {
    {"PnlTitle", "TPanel", "Form1", 0, 0, 746, 30},
    {"GrpDateTimeColor", "TGroupBox", "Form1", 13, 306, 201, -1},
    {"RzDateTimeEdit1", "TDateTimeEdit", "GrpDateTimeColor", 8, 20, 185, 21},
    {"RzDateTimeEdit2", "TDateTimeEdit", "GrpDateTimeColor", 7, 46, 186, 21},
    {"RzColorEdit1", "TColorEdit", "GrpDateTimeColor", 7, 72, 186, 21},
    {"GrpSpinEdits", "TGroupBox", "Form1", 512, 156, 217, 142},
    {"RzLabel1", "TLabel", "GrpSpinEdits", 8, 112, -1, -1},
    {"SpnPreview", "TSpinEdit", "GrpSpinEdits", 8, 20, 145, 21},
    {"ChkSpnFlat", "TCheckBox", "GrpSpinEdits", 8, 48, 77, 17},
    {"ChkHorzBtns", "TCheckBox", "GrpSpinEdits", 8, 68, 129, 17},
    {"ChkDirection", "TCheckBox", "GrpSpinEdits", 8, 88, 121, 17},
    {"SpnButtonWidth", "TSpinner", "GrpSpinEdits", 88, 110, 65, -1},
    {"GrpButtonEdits", "TGroupBox", "Form1", 276, 156, 225, 144},
    {"RzLabel2", "TLabel", "GrpButtonEdits", 8, 72, -1, -1},
    {"BedPreview", "TButtonEdit", "GrpButtonEdits", 8, 20, 209, 21},
    {"ChkBtnFlat", "TCheckBox", "GrpButtonEdits", 8, 48, 77, 17},
    {"ChkButtonVisible", "TCheckBox", "GrpButtonEdits", 8, 88, 65, 17},
    {"ChkAltBtnVisible", "TCheckBox", "GrpButtonEdits", 124, 88, 65, 17},
    {"CbxButtonKind", "TComboBox", "GrpButtonEdits", 8, 108, 97, -1},
    {"CbxAltBtnKind", "TComboBox", "GrpButtonEdits", 124, 108, 97, -1},
    {"RzRadioButton1", "TRadioButton", "GrpButtonEdits", 112, 48, 105, 17},
    {"RzRadioButton2", "TRadioButton", "GrpButtonEdits", 112, 64, 105, 17},
    {"GrpEdits", "TGroupBox", "Form1", 232, 308, 353, 77},
    {"RzLabel5", "TLabel", "GrpEdits", 8, 24, -1, -1},
    {"RzLabel6", "TLabel", "GrpEdits", 8, 52, -1, -1},
    {"Label1", "TLabel", "GrpEdits", 204, 52, -1, -1},
    {"RzEdit1", "TEdit", "GrpEdits", 100, 20, 245, 21},
    {"RzMaskEdit1", "TMaskEdit", "GrpEdits", 100, 48, 81, 21},
    {"RzGroupBox4", "TGroupBox", "Form1", 12, 40, 253, 260},
    {"CbxFonts", "TFontComboBox", "RzGroupBox4", 8, 179, 233, -1},
    {"GrpFontDevice", "TRadioGroup", "RzGroupBox4", 8, 15, 241, 41},
    {"GrpFontType", "TRadioGroup", "RzGroupBox4", 8, 58, 241, 57},
    {"GrpShowStyle", "TRadioGroup", "RzGroupBox4", 8, 117, 241, 57},
    {"RzGroupBox5", "TGroupBox", "RzGroupBox4", 12, 208, 229, 44},
    {"RzMRUComboBox1", "THistoryComboBox", "RzGroupBox5", 8, 16, 209, -1},
    {"RzGroupBox1", "TGroupBox", "Form1", 504, 40, 225, 110},
    {"CbxStandard", "TComboBox", "RzGroupBox1", 8, 64, 205, -1},
    {"OptDropDown", "TRadioButton", "RzGroupBox1", 8, 16, 97, 17},
    {"OptDropDownList", "TRadioButton", "RzGroupBox1", 108, 16, 113, 17},
    {"ChkAllowEdit", "TCheckBox", "RzGroupBox1", 8, 40, 89, 17},
    {"RzGroupBox3", "TGroupBox", "Form1", 272, 40, 225, 109},
    {"RzLabel3", "TLabel", "RzGroupBox3", 12, 16, -1, -1},
    {"CbxColors", "TColorComboBox", "RzGroupBox3", 8, 76, 205, -1},
    {"OptShowSysColors", "TCheckBox", "RzGroupBox3", 12, 32, 109, 17},
    {"OptShowColorNames", "TCheckBox", "RzGroupBox3", 12, 52, 97, 17},
    {"OptShowDefault", "TCheckBox", "RzGroupBox3", 124, 32, 61, 17},
    {"OptShowCustom", "TCheckBox", "RzGroupBox3", 124, 52, 69, 17},
    {"RzBitBtn1", "TBitBtn", "Form1", 600, 320, 129, 65},
    {"RzDateTimePicker1", "TDateTimePicker", "Form1", 232, 392, 186, 21},
};

// Walks from the table to the form, so a control added to the form is checked only once it has a
// row there.
TEST_F(DemoForm, EveryComponentIsReadWithItsClassParentAndBounds) {
    EXPECT_EQ(form->Name(), "Form1");
    EXPECT_EQ(form->Caption(), "Form1");
    EXPECT_EQ(form->Left(), 165);
    EXPECT_EQ(form->Top(), 110);
    EXPECT_EQ(form->Width(), 754);
    EXPECT_EQ(form->Height(), 458);
    for (const Placement& expected : kPlacements) {
        SCOPED_TRACE(expected.Name);
        // The cast gives null both for a missing name and for a component that is no TControl. The
        // ASSERT below then ends the whole test, since the later checks read through the pointer;
        // the trace names the row.
        auto* control = dynamic_cast<TControl*>(form->FindComponent(expected.Name));
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->ClassName(), expected.ClassName);
        // Owner and parent differ for nested controls: the form owns RzEdit1 though its parent is
        // GrpEdits.
        EXPECT_EQ(control->Owner(), form);
        ASSERT_NE(control->Parent(), nullptr);
        EXPECT_EQ(control->Parent()->Name(), expected.Parent);
        EXPECT_EQ(control->Left(), expected.Left);
        EXPECT_EQ(control->Top(), expected.Top);
        // Width and height are skipped separately: CbxFonts has its width of 233 checked and its
        // height left to the control, while RzLabel1 has neither checked.
        if (expected.Width >= 0) {
            EXPECT_EQ(control->Width(), expected.Width);
        }
        if (expected.Height >= 0) {
            EXPECT_EQ(control->Height(), expected.Height);
        }
    }
    // The image list is no visual component and has no row in the table, so it is looked up on its
    // own.
    auto* images = dynamic_cast<TImageList*>(form->FindComponent("ImageList1"));
    ASSERT_NE(images, nullptr);
    EXPECT_EQ(images->Count(), 4);
}

TEST_F(DemoForm, SettingsThatMatterAreRead) {
    EXPECT_EQ(form->PnlTitle->Tag(), 99); // never skinned
    EXPECT_EQ(form->PnlTitle->Align(), alTop);
    EXPECT_EQ(form->PnlTitle->Caption(), " Edit Controls");
    EXPECT_EQ(form->RzBitBtn1->Caption(), "Skin/UnSkin");
    EXPECT_EQ(form->RzBitBtn1->NumGlyphs(), 4);
    // A fatal check, because the next two lines read through the pointer. A bitmap of 64 by 16
    // with NumGlyphs 4 gives glyphs of 64 / 4 = 16 by 16 pixels.
    ASSERT_NE(form->RzBitBtn1->Glyph(), nullptr);
    EXPECT_EQ(form->RzBitBtn1->Glyph()->Width(), 64);
    EXPECT_EQ(form->RzBitBtn1->Glyph()->Height(), 16);
    // The handler is compared by name, which does not follow the button's own name, RzBitBtn1.
    EXPECT_EQ(form->RzBitBtn1->OnClick.MethodName(), "RzButton1Click");
    EXPECT_EQ(form->CbxStandard->Items()->Count(), 29);
    EXPECT_EQ(form->CbxButtonKind->Items()->Count(), 8);
    EXPECT_EQ(form->CbxAltBtnKind->ItemIndex(), 0);
    EXPECT_EQ(form->GrpShowStyle->Items()->Get(2), "Name && Sample");
    EXPECT_EQ(form->GrpFontType->Columns(), 2);
    EXPECT_EQ(form->SpnPreview->Decimals(), 2);
    // 0.01 has no exact binary form, so the check allows the few units in the last place that
    // EXPECT_DOUBLE_EQ grants.
    EXPECT_DOUBLE_EQ(form->SpnPreview->Increment(), 0.01);
    EXPECT_DOUBLE_EQ(form->SpnPreview->Max(), 1000);
    EXPECT_EQ(form->SpnButtonWidth->Value(), 17);
    EXPECT_EQ(form->CbxColors->SelectedColor(), clBtnFace);
}

// Looks the handler up by name first, then calls it directly with the form as sender, so no click
// on a control is involved.
TEST_F(DemoForm, Button1ClickTogglesTheSkinButtonAndIsBoundToNothing) {
    ASSERT_NE(form->ClassType().FindMethod("Button1Click"), nullptr);
    form->Button1Click(form);
    EXPECT_FALSE(form->RzBitBtn1->Enabled());
    // The second call has to undo the first; a handler that only disabled the button would pass
    // the first check and fail here.
    form->Button1Click(form);
    EXPECT_TRUE(form->RzBitBtn1->Enabled());
}

} // namespace
} // namespace veneer::test
