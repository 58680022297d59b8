// A form read from its description resource: window class, bounds and client size, the nesting of
// its controls, bound events, a timer in the loop and painting of the controls it holds.
#include "ControlTestSupport.h"
#include "TestControls.h"

#include "ui/controls/Form.h"
#include "ui/core/Timer.h"
#include "ui/core/ClassBuilder.h"
#include "ui/graphics/GdiHandles.h"

namespace veneer {

class TDescribedForm : public TForm {
    VENEER_CLASS(TDescribedForm, TForm)
public:
    explicit TDescribedForm(TComponent* owner) : TForm(owner) {}
    TWinControl* Panel1 = nullptr;
    TSwatch* Swatch1 = nullptr;
    TTestButton* Button1 = nullptr;
    TTimer* Timer1 = nullptr;
    bool Created = false;
    int Clicks = 0;
    int Ticks = 0;

    void FormCreate(TObject*) { Created = Panel1 != nullptr && Button1 != nullptr; }
    void Button1Click(TObject*) { ++Clicks; }
    void Timer1Timer(TObject*) {
        if (++Ticks == 2) Application->Terminate();
    }
};

VENEER_PUBLISH(TDescribedForm) {
    published.Field("Panel1", &TDescribedForm::Panel1);
    published.Field("Swatch1", &TDescribedForm::Swatch1);
    published.Field("Button1", &TDescribedForm::Button1);
    published.Field("Timer1", &TDescribedForm::Timer1);
    published.Method("FormCreate", &TDescribedForm::FormCreate);
    published.Method("Button1Click", &TDescribedForm::Button1Click);
    published.Method("Timer1Timer", &TDescribedForm::Timer1Timer);
}

class TUndescribedForm : public TForm {
    VENEER_CLASS(TUndescribedForm, TForm)
public:
    explicit TUndescribedForm(TComponent* owner) : TForm(owner) {}
};

VENEER_PUBLISH(TUndescribedForm) {}

namespace {

using test::ControlTest;
using test::PumpQueued;

TEST_F(ControlTest, FormIsCreatedFromItsDescriptionAndRuns) {
    TDescribedForm* form = nullptr;
    FApp->CreateForm(form);
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->Created); // OnCreate ran with the fields already pointing at the controls
    EXPECT_EQ(FApp->MainForm(), form);
    ASSERT_NE(form->Panel1, nullptr);
    EXPECT_EQ(form->Panel1->Parent(), form);
    EXPECT_EQ(form->Swatch1->Parent(), form->Panel1);
    EXPECT_EQ(form->Button1->Caption(), "Go");

    HWND window = form->Handle();
    wchar_t className[32]{};
    GetClassNameW(window, className, 32);
    EXPECT_STREQ(className, L"TDescribedForm");
    RECT client, bounds;
    GetClientRect(window, &client);
    GetWindowRect(window, &bounds);
    EXPECT_EQ(client.right, 360);
    EXPECT_EQ(client.bottom, 240);
    EXPECT_EQ(bounds.left, 165);
    EXPECT_EQ(bounds.top, 110);
    EXPECT_EQ(form->Caption(), "Described");
    EXPECT_EQ(form->Panel1->Width(), 360); // aligned to the top of the client area

    // The loop shows the main form, paints it and runs its timer; Timer1Timer ends it.
    const UINT_PTR guard = SetTimer(nullptr, 0, 5000, &test::StopRunning);
    FApp->Run();
    KillTimer(nullptr, guard);
    EXPECT_EQ(form->Ticks, 2);
    EXPECT_TRUE(IsWindowVisible(window));
    form->Repaint();
    ClientDC dc(form->Panel1->Handle());
    EXPECT_EQ(GetPixel(dc.get(), 8, 8), RGB(255, 0, 0));         // the swatch, painted by the panel
    EXPECT_EQ(GetPixel(dc.get(), 50, 20), ColorToRGB(clYellow)); // the panel's own colour

    SendMessageW(form->Button1->Handle(), BM_CLICK, 0, 0);
    EXPECT_EQ(form->Clicks, 1);
}

TEST_F(ControlTest, FormWithoutDescriptionIsRefusedAndLeavesNothing) {
    const int forms = FApp->ComponentCount();
    TUndescribedForm* form = nullptr;
    EXPECT_THROW(FApp->CreateForm(form), EResNotFound);
    EXPECT_EQ(form, nullptr);
    EXPECT_EQ(FApp->ComponentCount(), forms);
    EXPECT_EQ(FApp->MainForm(), nullptr);
}

} // namespace
} // namespace veneer
