// Forms: window class named after the C++ class, bounds and client size, the application's window
// and the screen's list of forms, closing, modal loops, MDI, and handles given back.
#include "ControlTestSupport.h"

#include "ui/controls/Form.h"
#include "ui/controls/ObjectInstance.h"
#include "ui/controls/Screen.h"
#include "ui/core/Timer.h"
#include "ui/core/ClassBuilder.h"
#include "ui/graphics/Font.h"
#include "ui/graphics/GdiHandles.h"

namespace veneer {

// Adds nothing to TForm but a class name of its own, which the window class must then carry.
class TPlainForm : public TForm {
    VENEER_CLASS(TPlainForm, TForm)
public:
    explicit TPlainForm(TComponent* owner) : TForm(owner) {}
};

VENEER_PUBLISH(TPlainForm) {}

namespace {

using test::ControlTest;
using test::PumpQueued;
using test::PumpUntil;

std::wstring WindowClassName(HWND window) {
    // The zeroed buffer makes the result an empty string if the call fails. Names over 63
    // characters would be cut.
    wchar_t name[64]{};
    GetClassNameW(window, name, 64);
    return name;
}

TEST_F(ControlTest, FormWindowClassIsItsClassNameAndOwnerIsTheApplication) {
    EXPECT_EQ(WindowClassName(FApp->Handle()), L"TApplication");
    EXPECT_FALSE(IsWindowVisible(FApp->Handle()));

    auto* form = new TPlainForm(FApp.get()); // made in code: no description to read
    form->SetBounds(40, 50, 300, 200);
    // The client size replaces the 300 x 200 given just before, while the position stays. The
    // window made later must have a client area of exactly 250 x 120, and Width and Height must
    // then report the outer size it really got.
    form->SetClientWidth(250); // before the window exists
    form->SetClientHeight(120);
    EXPECT_FALSE(form->HandleAllocated());
    // Handle makes the window on first use, so everything that has to happen before the window
    // exists stands above this line.
    HWND window = form->Handle();
    EXPECT_EQ(WindowClassName(window), L"TPlainForm");
    EXPECT_EQ(GetWindow(window, GW_OWNER), FApp->Handle());
    RECT client, bounds;
    GetClientRect(window, &client);
    GetWindowRect(window, &bounds);
    EXPECT_EQ(client.right, 250);
    EXPECT_EQ(client.bottom, 120);
    EXPECT_EQ(form->ClientWidth(), 250);
    EXPECT_EQ(form->Left(), 40);
    EXPECT_EQ(form->Top(), 50);
    EXPECT_EQ(form->Width(), bounds.right - bounds.left);
    EXPECT_EQ(form->Height(), bounds.bottom - bounds.top);
    EXPECT_FALSE(IsWindowVisible(window)); // a form is hidden until shown
}

TEST_F(ControlTest, BorderStyleAndIconsGiveTheWindowItsStyles) {
    // Present and ExPresent list bits that must all be set, Absent bits that must all be clear.
    // Some borders overrule the icons: bsDialog is given biMinimize but shows no minimize box, and
    // bsNone is given biSystemMenu but has no system menu.
    struct Case {
        TFormBorderStyle Border;
        TBorderIcons Icons;
        DWORD Present, Absent, ExPresent;
    } cases[] = {
        {bsSizeable,
         {biSystemMenu, biMinimize, biMaximize},
         WS_THICKFRAME | WS_CAPTION | WS_SYSMENU | WS_MAXIMIZEBOX,
         0,
         0},
        {bsSingle, {biSystemMenu}, WS_CAPTION | WS_SYSMENU, WS_THICKFRAME | WS_MINIMIZEBOX, 0},
        {bsDialog,
         {biSystemMenu, biMinimize},
         WS_CAPTION | WS_SYSMENU,
         WS_THICKFRAME | WS_MINIMIZEBOX,
         WS_EX_DLGMODALFRAME},
        {bsNone, {biSystemMenu}, WS_POPUP, WS_CAPTION | WS_SYSMENU, 0},
        {bsToolWindow, {biSystemMenu}, WS_CAPTION, WS_THICKFRAME, WS_EX_TOOLWINDOW},
    };
    // One form goes through all the cases, so from the second on a border is changed on a form
    // that already has a window.
    auto* form = new TForm(FApp.get());
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.Border));
        form->SetBorderStyle(c.Border);
        form->SetBorderIcons(c.Icons);
        // The handle is asked for anew each time, because a change of style can replace the window
        // and leave an older handle dead.
        const auto style = static_cast<DWORD>(GetWindowLongPtrW(form->Handle(), GWL_STYLE));
        const auto exStyle = static_cast<DWORD>(GetWindowLongPtrW(form->Handle(), GWL_EXSTYLE));
        // WS_CAPTION is made of two bits, so the result is compared with the whole mask; a test
        // for non-zero would pass with a border alone.
        EXPECT_EQ(style & c.Present, c.Present);
        EXPECT_EQ(style & c.Absent, 0u);
        EXPECT_EQ(exStyle & c.ExPresent, c.ExPresent);
    }
    HWND before = form->Handle();
    form->SetFormStyle(fsStayOnTop); // a change of style makes the window again
    EXPECT_NE(form->Handle(), before);
    EXPECT_TRUE(GetWindowLongPtrW(form->Handle(), GWL_EXSTYLE) & WS_EX_TOPMOST);
    EXPECT_FALSE(IsWindow(before));
}

TEST_F(ControlTest, ScreenListsFormsInCreationOrderAndForgetsFreedOnes) {
    // Counting from what is already there keeps the test independent of other forms. Freeing the
    // first form moves the second down to its index.
    const int before = Screen->FormCount();
    auto* first = new TForm(FApp.get());
    auto* second = new TForm(FApp.get());
    ASSERT_EQ(Screen->FormCount(), before + 2);
    EXPECT_EQ(Screen->Forms(before), first);
    EXPECT_EQ(Screen->Forms(before + 1), second);
    EXPECT_THROW(Screen->Forms(before + 2), EListError);
    delete first;
    ASSERT_EQ(Screen->FormCount(), before + 1);
    EXPECT_EQ(Screen->Forms(before), second);

    second->Show();
    SetForegroundWindow(second->Handle());
    // Activation reaches the form through window messages, so the test pumps until it shows
    // instead of looking once.
    EXPECT_TRUE(PumpUntil([&] { return Screen->ActiveForm() == second; }));
    // The menu font is the system's, and holds no handle of its own: one made on first use would outlive
    // every form and skin.
    const long fontsBefore = GdiLiveHandles(GdiKind::Font);
    ASSERT_NE(Screen->MenuFont(), nullptr);
    EXPECT_EQ(GdiLiveHandles(GdiKind::Font), fontsBefore);
    NONCLIENTMETRICSW metrics{};
    // The call needs the size of the structure beforehand and fails without it.
    metrics.cbSize = sizeof metrics;
    ASSERT_TRUE(SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0));
    EXPECT_EQ(Screen->MenuFont()->Height(), metrics.lfMenuFont.lfHeight);
}

TEST_F(ControlTest, ClosingHidesFreesOrEndsTheApplication) {
    TForm* main = nullptr;
    FApp->CreateForm(main); // the first form the application creates is its main form
    auto* other = new TForm(FApp.get());
    EXPECT_EQ(FApp->MainForm(), main);
    other->Show();
    other->Close(); // default: hide
    EXPECT_FALSE(other->Visible());
    EXPECT_FALSE(IsWindowVisible(other->Handle()));

    // The handler can overrule the default action. WM_CLOSE, as the system menu sends it, has to
    // pass through the same handler as Close.
    other->OnClose = TCloseEvent([](TObject*, TCloseAction& action) { action = caNone; });
    other->Show();
    SendMessageW(other->Handle(), WM_CLOSE, 0, 0);
    EXPECT_TRUE(other->Visible());

    bool destroyed = false;
    other->OnDestroy = TNotifyEvent([&](TObject*) { destroyed = true; });
    other->OnClose = TCloseEvent([](TObject*, TCloseAction& action) { action = caFree; });
    const int forms = Screen->FormCount();
    // The form is still alive when Close returns, so a handler of the form may safely be running.
    // Once the queue has been pumped, other points to a freed object and must not be used.
    other->Close();
    EXPECT_EQ(Screen->FormCount(), forms); // freed later, from the queue
    EXPECT_TRUE(PumpUntil([&] { return Screen->FormCount() == forms - 1; }));
    EXPECT_TRUE(destroyed);

    // Closing the main form only marks the application as terminated; the object stays until it is
    // deleted here, and the application then drops its pointer to it.
    main->Close();
    EXPECT_TRUE(FApp->Terminated());
    delete main;
    EXPECT_EQ(FApp->MainForm(), nullptr);
}

TEST_F(ControlTest, ShowModalRunsUntilModalResultAndEnablesTheOthersAgain) {
    TForm* owner = ShowForm();
    auto* dialog = new TForm(FApp.get());
    // Ticks come only while messages are handled, so the handler runs inside ShowModal's loop.
    // That is the one place to see the owner disabled and to end the dialog, whose result becomes
    // the return value.
    auto* timer = new TTimer(dialog);
    timer->SetInterval(20);
    bool ownerDisabledMeanwhile = false;
    timer->SetOnTimer(TNotifyEvent([&](TObject*) {
        ownerDisabledMeanwhile = !IsWindowEnabled(owner->Handle());
        dialog->SetModalResult(mrOk);
    }));
    EXPECT_EQ(dialog->ShowModal(), mrOk);
    EXPECT_TRUE(ownerDisabledMeanwhile);
    EXPECT_TRUE(IsWindowEnabled(owner->Handle()));
    EXPECT_FALSE(dialog->Visible());

    // Closing without a result counts as cancel. The mrOk of the first run must not survive into
    // this one.
    timer->SetOnTimer(TNotifyEvent([&](TObject*) { dialog->Close(); }));
    EXPECT_EQ(dialog->ShowModal(), mrCancel);

    // The active control of a form forgets a control that is freed.
    auto* child = new TWinControl(owner);
    child->SetParent(owner);
    child->SetFocus();
    EXPECT_EQ(owner->ActiveControl(), child);
    delete child;
    EXPECT_EQ(owner->ActiveControl(), nullptr);
    EXPECT_THROW(owner->ShowModal(), EInvalidOperation); // already visible
}

TEST_F(ControlTest, MdiChildLivesInTheFramesClientWindow) {
    TForm* frame = nullptr;
    FApp->CreateForm(frame);
    // The style makes the form a frame with an MDIClient window inside. The child's parent is that
    // inner window, not the frame itself.
    frame->SetFormStyle(fsMDIForm);
    frame->Show();
    ASSERT_NE(frame->ClientHandle(), nullptr);
    EXPECT_EQ(WindowClassName(frame->ClientHandle()), L"MDIClient");

    auto* child = new TForm(FApp.get());
    child->SetFormStyle(fsMDIChild);
    child->SetBounds(10, 10, 200, 120);
    child->Show();
    HWND window = child->Handle();
    EXPECT_EQ(GetParent(window), frame->ClientHandle());
    EXPECT_TRUE(GetWindowLongPtrW(window, GWL_EXSTYLE) & WS_EX_MDICHILD);
    EXPECT_EQ(reinterpret_cast<HWND>(SendMessageW(frame->ClientHandle(), WM_MDIGETACTIVE, 0, 0)), window);

    auto* orphan = new TForm(FApp.get());
    // With the main form back to normal there is no frame left. Setting the child style on the
    // orphan is still allowed; the error comes only when its window has to be made.
    FApp->MainForm()->SetFormStyle(fsNormal);
    orphan->SetFormStyle(fsMDIChild);
    EXPECT_THROW(orphan->Handle(), EInvalidOperation); // no MDI frame to live in
}

TEST_F(ControlTest, FormsGiveBackEveryHandleAndThunk) {
    // Messages left in the queue could free or make handles later, so they are handled before the
    // counts are taken.
    PumpQueued();
    const long gdiBefore = GdiLiveHandles();
    const int thunksBefore = ObjectInstanceCount();
    {
        auto* form = new TForm(FApp.get());
        // Buffered painting, a coloured child window and a forced repaint make the form go through
        // more of the code that takes handles.
        form->SetDoubleBuffered(true);
        form->SetBounds(10, 10, 200, 150);
        auto* child = new TWinControl(form);
        child->SetBounds(5, 5, 50, 50);
        child->SetColor(clRed);
        child->SetParent(form);
        form->Show();
        form->Repaint();
        PumpQueued();
        // The form owns the child, so this one delete has to return the handles and window
        // procedures of both.
        delete form;
    }
    EXPECT_EQ(GdiLiveHandles(), gdiBefore);
    EXPECT_EQ(ObjectInstanceCount(), thunksBefore);
}

} // namespace
} // namespace veneer
