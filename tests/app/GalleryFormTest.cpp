// The gallery form as its program creates it: every component read from the description with its class,
// and once the skin engine is switched on, every control with the control skin the class mapping gives
// it (nothing while that kind's skin is still to be built), plus the menus, tool bar and status bar
// that the form's Loaded completes.
#include "ControlTestSupport.h"

#include "app/SettleSignal.h"
#include "app/gallery/GalleryForm.h"
#include "skin/controls/SkinControl.h"
#include "skin/data/SkinData.h"
#include "skin/discovery/ControlKind.h"
#include "skin/forms/WinSkinForm.h"
#include "skin/manager/SkinManager.h"
#include "ui/controls/GraphicControl.h"
#include "ui/graphics/GdiHandles.h"
#include "ui/controls/StatusBars.h"
#include "ui/menus/Menus.h"
#include "ui/menus/ToolBars.h"

#include <commctrl.h>

#include <set>

namespace veneer::test {
namespace {

class GalleryForm : public ControlTest {
protected:
    void SetUp() override {
        ControlTest::SetUp();
        FreeSkinManager(); // a manager of an earlier test would already have seen a window activated
        RegisterGalleryClasses();
        form = CreateForm<TGalleryForm>(FApp.get());
    }
    void TearDown() override {
        ControlTest::TearDown();
        FreeSkinManager(); // SkinData1's Loaded made it
    }

    // The class name of the skin the form skin holds for `control`; empty when it has none.
    static String SkinOf(const TWinSkinForm& formSkin, TControl& control) {
        for (const TSkinControl* skin : formSkin.ControlSkins().Skins()) {
            if (static_cast<const TControl*>(skin->GraphicControl()) == &control) return skin->ClassName();
            if (static_cast<const TControl*>(skin->Control()) == &control) return skin->ClassName();
        }
        auto* windowed = dynamic_cast<TWinControl*>(&control);
        const TSkinControl* skin = windowed && windowed->HandleAllocated()
                                       ? formSkin.ControlSkins().FindControlSkin(windowed->Handle())
                                       : nullptr;
        return skin ? skin->ClassName() : String();
    }

    TGalleryForm* form = nullptr;
};

struct GalleryEntry {
    const char* Name;
    const char* ClassName;
    TControlSkinKind Skin; // what the mapping gives it
};

using K = TControlSkinKind;

// Every control of the form. The grid and the tab set join when the component library has them.
const GalleryEntry kEntries[] = {
    {"PnlTitle", "TPanel", K::None}, // Tag 99: never skinned
    {"ToolBar1", "TToolBar", K::Box},
    {"TbOpen", "TToolButton", K::None}, // the tool bar's own window draws its buttons
    {"TbRecent", "TToolButton", K::None},
    {"StatusBar1", "TStatusBar", K::StatusBar},
    {"GrpButtons", "TGroupBox", K::GroupBox},
    {"BtnMessage", "TButton", K::Button},
    {"BtnDisabled", "TButton", K::Button},
    {"BitBtnSkin", "TBitBtn", K::BitButton},
    {"BitBtnCancel", "TBitBtn", K::BitButton},
    {"SpeedButton1", "TSpeedButton", K::SpeedButton},
    {"SpeedButton2", "TSpeedButton", K::SpeedButton},
    {"SpeedButton3", "TSpeedButton", K::SpeedButton},
    {"GrpChecks", "TGroupBox", K::GroupBox},
    {"ChkUnchecked", "TCheckBox", K::CheckBox},
    {"ChkGrayed", "TCheckBox", K::CheckBox},
    {"ChkDisabledChecked", "TCheckBox", K::CheckBox},
    {"OptChecked", "TRadioButton", K::RadioButton},
    {"OptDisabled", "TRadioButton", K::RadioButton},
    {"RadioGroup1", "TRadioGroup", K::GroupBox},
    {"Panel1", "TPanel", K::Box},
    {"Panel2", "TPanel", K::Box},
    {"GrpEdits", "TGroupBox", K::GroupBox},
    {"EdtText", "TEdit", K::Edit},
    {"EdtDisabled", "TEdit", K::Edit},
    {"EdtReadOnly", "TEdit", K::Edit},
    {"MemoNotes", "TMemo", K::Scrollbar},
    {"GrpCombos", "TGroupBox", K::GroupBox},
    {"CbxDropDown", "TComboBox", K::ComBox},
    {"CbxDropDownList", "TComboBox", K::ComBox},
    {"CbxDisabled", "TComboBox", K::ComBox},
    {"CbxSimple", "TComboBox", K::ComBox},
    {"EdtSpin", "TEdit", K::Edit},
    {"UpDownSpin", "TUpDown", K::UpDown},
    {"UpDownHorizontal", "TUpDown", K::UpDown},
    {"DateTimePicker1", "TDateTimePicker", K::ComBox},
    {"ListBox1", "TListBox", K::Scrollbar},
    {"TreeView1", "TTreeView", K::Scrollbar},
    {"ListView1", "TListView", K::ListView},
    {"HeaderControl1", "THeaderControl", K::None},
    {"TabControl1", "TTabControl", K::Tab},
    {"PageControl1", "TPageControl", K::Tab},
    {"TabSheet1", "TTabSheet", K::None},
    {"LblPage", "TLabel", K::None},
    {"ChkOnPage", "TCheckBox", K::CheckBox},
    {"ScrollBox1", "TScrollBox", K::Scrollbar},
    {"BtnInScrollBox", "TButton", K::Button},
    {"PnlInScrollBox", "TPanel", K::Box},
    {"ProgressBar1", "TProgressBar", K::Progress},
    {"ProgressBar3", "TProgressBar", K::Progress},
    {"TrackBar1", "TTrackBar", K::TrackBar},
    {"TrackBar2", "TTrackBar", K::TrackBar},
    {"ScrollBar1", "TScrollBar", K::ScControl},
    {"ScrollBar2", "TScrollBar", K::ScControl},
    {"LblLabel", "TLabel", K::None},
    {"StringGrid1", "TStringGrid", K::Scrollbar},
    {"TabSet1", "TTabSet", K::Tab31},
};

TEST_F(GalleryForm, EveryControlIsReadAndOnceSkinnedHasTheSkinTheMappingGivesIt) {
    for (const GalleryEntry& entry : kEntries) {
        SCOPED_TRACE(entry.Name);
        auto* control = dynamic_cast<TControl*>(form->FindComponent(entry.Name));
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->ClassName(), entry.ClassName);
    }

    form->Show();
    ASSERT_TRUE(PumpUntil([] { return SkinManager && SkinManager->State() != TManagerState::NotReady; }));
    form->SkinData1->SetActive(true);
    ASSERT_TRUE(PumpUntil([&] { return SkinManager->FindFormSkin(form->Handle()) != nullptr; }, 3000));
    const TWinSkinForm& formSkin = *SkinManager->FindFormSkin(form->Handle());
    ASSERT_TRUE(PumpUntil(&WindowsAtRest));
    for (const GalleryEntry& entry : kEntries) {
        SCOPED_TRACE(entry.Name);
        auto& control = dynamic_cast<TControl&>(*form->FindComponent(entry.Name));
        // A kind without a skin of its own leaves the control as it is; the same row expects the skin
        // once the kind has one.
        const String expected = ControlSkinExists(entry.Skin) ? ControlSkinClassName(entry.Skin) : "";
        EXPECT_EQ(SkinOf(formSkin, control), expected);
    }
}

TEST_F(GalleryForm, MenusToolBarAndStatusBarAreComplete) {
    form->Show();
    PumpQueued();
    // The tool bar's window holds every button, the drop-down one among them with its menu.
    const HWND toolBar = form->ToolBar1->Handle();
    ASSERT_EQ(SendMessageW(toolBar, TB_BUTTONCOUNT, 0, 0), form->ToolBar1->ButtonCount());
    EXPECT_EQ(form->ToolBar1->ButtonCount(), 6);
    EXPECT_EQ(reinterpret_cast<HIMAGELIST>(SendMessageW(toolBar, TB_GETIMAGELIST, 0, 0)),
              form->ToolBar1->Images());
    EXPECT_NE(form->ToolBar1->Images(), nullptr);
    bool dropDownWithMenu = false;
    for (int i = 0; i < form->ToolBar1->ButtonCount(); ++i) {
        const TToolButton* button = form->ToolBar1->Buttons(i);
        if (button->Style() == tbsDropDown && button->MenuItem() && button->MenuItem()->Count() > 0)
            dropDownWithMenu = true;
    }
    EXPECT_TRUE(dropDownWithMenu);

    EXPECT_EQ(SendMessageW(form->StatusBar1->Handle(), SB_GETPARTS, 0, 0), 3);

    // The menu bar: sub-menus, a checked, a disabled and a default item, shortcuts and images.
    const HMENU bar = GetMenu(form->Handle());
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(GetMenuItemCount(bar), 4);
    EXPECT_NE(form->MainMenu1->Images(), nullptr);
    EXPECT_NE(form->PopupMenu1->Images(), nullptr);
    const struct {
        const char* Name;
        bool Checked, Enabled, Default, HasShortCut, HasImage, HasItems;
    } items[] = {
        {"MnuOpen", false, true, false, true, true, false},
        {"MnuRecent", false, true, false, false, false, true},
        {"MnuUndo", false, false, false, true, false, false},
        {"MnuToolBar", true, true, false, false, false, false},
        {"MnuAbout", false, true, true, false, false, false},
        {"PopOpen", false, true, true, false, true, false},
        {"PopDisabled", false, false, false, false, false, false},
        {"PopChecked", true, true, false, false, false, false},
        {"PopMore", false, true, false, false, false, true},
    };
    for (const auto& row : items) {
        SCOPED_TRACE(row.Name);
        auto* item = dynamic_cast<TMenuItem*>(form->FindComponent(row.Name));
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->Checked(), row.Checked);
        EXPECT_EQ(item->Enabled(), row.Enabled);
        EXPECT_EQ(item->Default(), row.Default);
        EXPECT_EQ(item->ShortCut() != 0, row.HasShortCut);
        EXPECT_EQ(item->ImageIndex() >= 0, row.HasImage);
        EXPECT_EQ(item->Count() > 0, row.HasItems);
    }
}

// The distinct colours of the tool bar's first button as its window painted it.
std::set<COLORREF> ColoursOfFirstToolButton(TToolBar& bar) {
    RECT button{};
    SendMessageW(bar.Handle(), TB_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&button));
    RedrawWindow(bar.Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    ClientDC dc(bar.Handle());
    std::set<COLORREF> colours;
    for (int y = button.top; y < button.bottom; ++y)
        for (int x = button.left; x < button.right; ++x)
            colours.insert(GetPixel(dc.get(), x, y));
    return colours;
}

// The distinct colours of one picture of an image list, drawn through its mask onto fuchsia (the list's
// transparent colour, so never one of the picture's own).
std::set<COLORREF> ColoursOfImage(HIMAGELIST images, int index) {
    int width = 0, height = 0;
    ImageList_GetIconSize(images, &width, &height);
    ClientDC screen(nullptr);
    MemoryDC dc(CreateCompatibleDC(screen.get()));
    ScopedBitmap bitmap(CreateCompatibleBitmap(screen.get(), width, height));
    ScopedSelectObject selected(dc.get(), bitmap.get());
    const RECT all{0, 0, width, height};
    const ScopedBrush fuchsia(CreateSolidBrush(RGB(255, 0, 255)));
    FillRect(dc.get(), &all, fuchsia.get());
    ImageList_Draw(images, index, dc.get(), 0, 0, ILD_TRANSPARENT);
    std::set<COLORREF> colours;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            colours.insert(GetPixel(dc.get(), x, y));
    colours.erase(RGB(255, 0, 255));
    return colours;
}

// The first button has a picture and a caption on a face: every colour of its picture must be on the
// screen, and at least two more (the face and the caption's ink), skinned as unskinned. A button the
// skin painted over, or one the mapping's remade window left blank, shows one colour or the face only.
TEST_F(GalleryForm, TheToolBarShowsItsButtonsSkinnedAsUnskinned) {
    form->Show();
    ASSERT_TRUE(PumpUntil(&WindowsAtRest));
    const std::set<COLORREF> picture = ColoursOfImage(form->ImageList1->Handle(), 0);
    ASSERT_FALSE(picture.empty());
    const auto expectShown = [&](const std::set<COLORREF>& shown, const char* how) {
        for (COLORREF colour : picture)
            EXPECT_EQ(shown.count(colour), 1u) << how << ": picture colour " << colour;
        EXPECT_GE(shown.size(), picture.size() + 2) << how;
    };
    const std::set<COLORREF> unskinned = ColoursOfFirstToolButton(*form->ToolBar1);
    expectShown(unskinned, "unskinned");
    ASSERT_TRUE(PumpUntil([] { return SkinManager && SkinManager->State() != TManagerState::NotReady; }));
    form->SkinData1->SetActive(true);
    ASSERT_TRUE(PumpUntil([&] { return SkinManager->FindFormSkin(form->Handle()) != nullptr; }, 3000));
    ASSERT_TRUE(PumpUntil(&WindowsAtRest));
    const std::set<COLORREF> skinned = ColoursOfFirstToolButton(*form->ToolBar1);
    expectShown(skinned, "skinned");
    EXPECT_NE(skinned, unskinned) << "the skinned tool bar keeps the system's face";
}

} // namespace
} // namespace veneer::test
