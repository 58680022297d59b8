// Form skins on real windows under a real CBT hook: switching on and off through the manager's timer,
// the windows that are never skinned, the skinned frame's size, hit-testing, pixels and region, and
// what a window destroyed while skinned leaves behind.
#include "skin/forms/WinSkinForm.h"
#include "skin/frame/SkinMessages.h"
#include "skin/imaging/ScratchPicture.h"
#include "skin/manager/SkinManager.h"
#include "ui/controls/Application.h"
#include "ui/controls/Buttons.h"
#include "ui/controls/Form.h"
#include "ui/controls/ObjectInstance.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/graphics/GdiHandles.h"

#include "tests/skin/forms/FormTestSkin.h"
#include "tests/harness/LaterHooks.h"
#include "tests/harness/MessagePump.h"
#include "tests/harness/TestManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <initializer_list>
#include <string>
#include <vector>

namespace veneer {
namespace {

using namespace testing;

// A skin in place answers WM_SKINQUERY with 1. After a detach the tests get 0 for the same
// message, so this asks the window itself and not the manager's records.
bool Skinned(HWND window) {
    return SendMessageW(window, WM_SKINQUERY, 0, 0) == 1;
}

RECT WindowRectOf(HWND window) {
    RECT r{};
    GetWindowRect(window, &r);
    return r;
}

SIZE SizeOf(const RECT& r) {
    return {r.right - r.left, r.bottom - r.top};
}

SIZE ClientSizeOf(HWND window) {
    RECT r{};
    GetClientRect(window, &r);
    return SizeOf(r);
}

// GetWindowRgn copies into a region that must already exist, hence the empty one made first. It
// returns ERROR when the window has no region set, which is how an unskinned window is told from a
// skinned one.
bool HasRegion(HWND window) {
    ScopedRegion region(CreateRectRgn(0, 0, 0, 0));
    return GetWindowRgn(window, region.get()) != ERROR;
}

// A pixel of the window as it is on screen, in window coordinates.
// The width of a space in `font`, as the caption is measured.
int SpaceWidth(HFONT font) {
    // The selection is declared after the DC and so ends before it: the previous font goes back
    // while the DC still exists.
    ClientDC screen(nullptr);
    ScopedSelectObject selected(screen.get(), font);
    SIZE space{};
    GetTextExtentPoint32W(screen.get(), L" ", 1, &space);
    return space.cx;
}

// A window DC has its origin at the outer top-left corner, so frame and title can be read as well
// as the client area. GetPixel gives CLR_INVALID for a point outside the clipping region, which
// matches no skin colour.
COLORREF WindowPixel(HWND window, int x, int y) {
    WindowDC dc(window);
    return GetPixel(dc.get(), x, y);
}

LRESULT CALLBACK CountingProc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam);
// Shared by the windows that use CountingProc, so a test sets it to 0 just before its own
// DestroyWindow. Otherwise windows closed by earlier tests would be in the count.
int NcDestroyCount = 0;

// Where and what the window's own procedure samples right after the default handling of WM_SETTEXT and
// WM_SETICON: what the system painted there, before the skin repaints anything.
POINT SamplePoint{-1, -1};
// CLR_INVALID stands for "nothing sampled". The caption test puts it back between its two
// messages, so that the colour taken after the first cannot pass for the second.
COLORREF SampledAfterDefault = CLR_INVALID;

// This procedure sits beneath the skin's. When DefWindowProcW returns here, the skin has not yet
// got control back, so the sampled pixel shows what the default handling left on the title. A
// negative SamplePoint.x switches sampling off, which is how it starts and how the caption test
// leaves it.
LRESULT CALLBACK CountingProc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_NCDESTROY) ++NcDestroyCount;
    const LRESULT result = DefWindowProcW(window, msg, wParam, lParam);
    if ((msg == WM_SETTEXT || msg == WM_SETICON) && SamplePoint.x >= 0) {
        HDC dc = GetWindowDC(window);
        SampledAfterDefault = GetPixel(dc, SamplePoint.x, SamplePoint.y);
        ReleaseDC(window, dc);
    }
    return result;
}

// A top-level window of our own class (not a form), optionally of another class name.
HWND CreateRawWindow(const wchar_t* className, DWORD style, int width, int height, HWND owner = nullptr) {
    WNDCLASSW wc{};
    wc.lpfnWndProc = CountingProc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = className;
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    RegisterClassW(&wc); // a second registration fails harmlessly
    // The last handle argument has two meanings in Win32: for a WS_CHILD window `owner` becomes
    // the parent, for others the owner. The caller has to destroy the window, or its parent.
    return CreateWindowExW(0, className, L"Raw window", style, 40, 40, width, height, owner, nullptr,
                           GetModuleHandleW(nullptr), nullptr);
}

class FormSkinTest : public ::testing::Test {
protected:
    // One application object serves the whole suite. Forms are owned by its window, so it has to
    // exist before the first form is made and outlive the last.
    static void SetUpTestSuite() { App = new TApplication(nullptr); }
    // The exchange sets App to null before the delete runs, so the destructor does not leave a
    // dangling pointer in the fixture.
    static void TearDownTestSuite() { delete std::exchange(App, nullptr); }

    // FData is loaded but still switched off, so no test starts with a skinned window.
    // OnSkinChanged raises FChanges, which the tests use to learn that the manager's timer has
    // carried out a request.
    void SetUp() override {
        ASSERT_TRUE(LoadTestSkin(FData));
        FManager = &StartTestManager(FData);
        FData.OnSkinChanged = [this](TObject*) { ++FChanges; };
    }

    // Windows go first, while the manager still exists, so a skin still attached can unhook itself
    // as its window is destroyed. Some tests destroy their raw windows themselves, hence the
    // IsWindow check. FreeSkinManager also has to bear a second call, since the toggling test has
    // already freed the manager.
    void TearDown() override {
        for (HWND window : FRawWindows)
            if (IsWindow(window)) DestroyWindow(window);
        FForms.clear();
        FreeSkinManager();
        ReleaseScratchSurfaces();
    }

    // A shown form of `width` x `height`; it is activated, so the hook sees it.
    TForm& ShowForm(int width = 320, int height = 220, int tag = 0) {
        // The tag is set before the form is shown, because the manager judges the form by it and
        // showing can already lead to an activation. The returned reference stays good when more
        // forms are added: the vector moves its pointers, not the forms.
        auto form = std::make_unique<TForm>(nullptr);
        form->SetTag(tag);
        form->SetBounds(60, 60, width, height);
        form->SetCaption("Skinned form");
        form->Show();
        SetForegroundWindow(form->Handle());
        FForms.push_back(std::move(form));
        PumpQueued();
        return *FForms.back();
    }

    HWND RawWindow(const wchar_t* className, DWORD style, int width = 300, int height = 200,
                   HWND owner = nullptr) {
        // The handle is kept for TearDown even if the test destroys the window earlier.
        const HWND window = CreateRawWindow(className, style, width, height, owner);
        FRawWindows.push_back(window);
        return window;
    }

    // Skins `window` now (as a sweep would) and waits for the attach to finish.
    TWinSkinForm* SkinNow(HWND window) {
        FManager->SetEnabled(true);
        // A window shown while skinning is on may have been skinned by the hook already.
        if (!FManager->FindFormSkin(window) && !FManager->SkinWindow(window)) return nullptr;
        // Null from this method means the manager refused the window. Otherwise the skin is in its
        // list already, but it becomes Ready through a message handled later, so the queue has to
        // be pumped before the frame is looked at.
        TWinSkinForm* skin = FManager->FindFormSkin(window);
        PumpUntil([&] { return skin->State() == TFormSkinState::Ready; });
        return skin;
    }

    // The manager lists `datas`, in this order, instead of what it had.
    void RegisterOnly(std::initializer_list<TSkinData*> datas) {
        // Walks a copy, because unregistering takes entries out of the manager's own list during
        // the loop.
        for (TSkinData* data : std::vector<TSkinData*>(FManager->SkinDatas()))
            FManager->UnregisterSkinData(data);
        // The order is part of the input: ChooseSkinData gives different answers for the same
        // components registered in another order.
        for (TSkinData* data : datas)
            FManager->RegisterSkinData(data);
    }

    // Switches the skin on (or off) through the component and waits for the timer to carry it out.
    void Switch(bool on) {
        // The count is read before the request, so a change cannot slip by between the two. A
        // failed ASSERT here leaves just this helper, not the test, so callers that depend on the
        // switch check Skinned or FindFormSkin afterwards.
        const int changes = FChanges;
        FData.SetActive(on);
        ASSERT_TRUE(PumpUntil([&] { return FChanges > changes; }));
        PumpQueued(); // WM_SKINFINISH
    }

    static TApplication* App;
    TSkinData FData{nullptr};
    TSkinManage* FManager = nullptr;
    int FChanges = 0;
    std::vector<std::unique_ptr<TForm>> FForms;
    std::vector<HWND> FRawWindows;
};

TApplication* FormSkinTest::App = nullptr;

// SetActive merely hands in a request. Right after it the form is still unskinned and FChanges is
// 0; both change once messages are pumped and the timer fires. The Ready state is waited for
// separately, because the attach finishes later than the change is reported.
TEST_F(FormSkinTest, SwitchingOnSkinsTheFormFromTheTimerNotInsideTheSetter) {
    TForm& form = ShowForm();
    ASSERT_FALSE(Skinned(form.Handle())); // the component starts switched off
    FData.SetActive(true);
    EXPECT_FALSE(Skinned(form.Handle()));
    EXPECT_EQ(FChanges, 0);
    ASSERT_TRUE(PumpUntil([&] { return Skinned(form.Handle()); }));
    EXPECT_EQ(FChanges, 1);
    TWinSkinForm* skin = FManager->FindFormSkin(form.Handle());
    ASSERT_NE(skin, nullptr);
    EXPECT_EQ(skin->Owner(), &form);
    EXPECT_TRUE(PumpUntil([&] { return skin->State() == TFormSkinState::Ready; }));
}

TEST_F(FormSkinTest, TwoRequestsWithinTheDelayLeaveTheLast) {
    TForm& form = ShowForm();
    FData.SetActive(true);
    FData.SetActive(false);
    // Waits for a reported change and for an empty request slot, so that no second action can
    // follow the checks. One change for two calls shows that the later request replaced the
    // earlier one and did not queue behind it.
    ASSERT_TRUE(PumpUntil([&] { return FChanges > 0 && FManager->PendingAction() == TSkinAction::None; }));
    EXPECT_FALSE(Skinned(form.Handle()));
    EXPECT_EQ(FChanges, 1);
    EXPECT_TRUE(FManager->FormSkins().empty());
}

// The values are read before the skin goes on and compared again after it has gone. Procedure,
// WindowProc, style, colour, region, client size and outer size are checked separately, since each
// could be left behind on its own.
TEST_F(FormSkinTest, SwitchingOffGivesTheFormBackEverythingWithItsClientSize) {
    TForm& form = ShowForm(333, 211);
    const HWND window = form.Handle();
    const LONG_PTR procedure = GetWindowLongPtrW(window, GWLP_WNDPROC);
    const TWndMethod windowProc = form.WindowProc;
    const LONG_PTR style = GetWindowLongPtrW(window, GWL_STYLE);
    const TColor colour = form.Color();
    const SIZE client = ClientSizeOf(window);
    const SIZE size = SizeOf(WindowRectOf(window));
    ASSERT_FALSE(HasRegion(window));
    ASSERT_NE(GetWindow(window, GW_OWNER), nullptr); // forms are owned by the application window

    Switch(true);
    ASSERT_TRUE(Skinned(window));
    // The skin hooks in at two levels, the window's Win32 procedure and the form's WindowProc
    // member. Both must differ while it is on, and both must be the old values again after the
    // detach.
    EXPECT_NE(GetWindowLongPtrW(window, GWLP_WNDPROC), procedure);
    EXPECT_FALSE(form.WindowProc == windowProc);
    EXPECT_EQ(GetWindowLongPtrW(window, GWL_STYLE), style) << "the program reads the style it set";
    EXPECT_EQ(form.Color(), FData.ButtonFaceColor);
    EXPECT_TRUE(HasRegion(window));
    EXPECT_EQ(ClientSizeOf(window).cx, client.cx);
    EXPECT_EQ(ClientSizeOf(window).cy, client.cy);
    // The attach keeps the client area and fits the frame around it. The expected outer size is
    // therefore the old client size plus the skin's borders, whatever the system frame measured:
    // left and right for the width, title and bottom for the height.
    EXPECT_EQ(SizeOf(WindowRectOf(window)).cx, client.cx + TestBorderLeft + TestBorderRight);
    EXPECT_EQ(SizeOf(WindowRectOf(window)).cy, client.cy + TestTitleHeight + TestBorderBottom);

    Switch(false);
    EXPECT_FALSE(Skinned(window));
    EXPECT_TRUE(FManager->FormSkins().empty());
    EXPECT_EQ(GetWindowLongPtrW(window, GWLP_WNDPROC), procedure);
    EXPECT_TRUE(form.WindowProc == windowProc);
    EXPECT_EQ(GetWindowLongPtrW(window, GWL_STYLE), style);
    EXPECT_EQ(form.Color(), colour);
    EXPECT_FALSE(HasRegion(window));
    EXPECT_EQ(ClientSizeOf(window).cx, client.cx);
    EXPECT_EQ(ClientSizeOf(window).cy, client.cy);
    EXPECT_EQ(SizeOf(WindowRectOf(window)).cx, size.cx);
    EXPECT_EQ(SizeOf(WindowRectOf(window)).cy, size.cy);
}

// A raw window has no form object, so the skin has just the HWND to work with. This one has no
// owner either, and must still keep its style bits and client size both while skinned and after
// the detach.
TEST_F(FormSkinTest, AnUnownedWindowKeepsItsCaptionInTheStyleAndItsClientSize) {
    const HWND window = RawWindow(L"VeneerFormsUnowned", WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    const LONG_PTR style = GetWindowLongPtrW(window, GWL_STYLE);
    const SIZE client = ClientSizeOf(window);
    TWinSkinForm* skin = SkinNow(window);
    ASSERT_NE(skin, nullptr);
    EXPECT_EQ(GetWindowLongPtrW(window, GWL_STYLE), style);
    EXPECT_EQ(ClientSizeOf(window).cx, client.cx);
    EXPECT_EQ(ClientSizeOf(window).cy, client.cy);
    FManager->Request(TSkinAction::Deactivate, FData);
    // Carries the request out at once instead of waiting for the timer, so the checks can follow
    // without pumping.
    FManager->RunPendingAction();
    EXPECT_EQ(GetWindowLongPtrW(window, GWL_STYLE), style);
    EXPECT_EQ(ClientSizeOf(window).cx, client.cx);
    EXPECT_EQ(ClientSizeOf(window).cy, client.cy);
}

TEST_F(FormSkinTest, AWindowWithoutAFormShowsTheSkinsFaceBehindItsControls) {
    // A form paints its own background in its colour; a raw dialog's background and labels take the
    // skin's face from the form skin, and its buttons draw transparent on it.
    const HWND raw = RawWindow(L"VeneerFormsFace", WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    ASSERT_NE(SkinNow(raw), nullptr);
    TForm& form = ShowForm();
    ASSERT_NE(SkinNow(form.Handle()), nullptr);
    const COLORREF face = ColorToRGB(FData.ButtonFaceColor);
    const auto faceBrush = reinterpret_cast<LRESULT>(FData.FaceBrush.get());

    // The messages get an off-screen DC, so the results do not depend on what is visible on the
    // desktop. The pixel at 4,4 lies in the middle of the 8 by 8 surface.
    ScratchSurface surface(8, 8);
    const HDC dc = surface.Dc();
    // An answer of 1 tells the system that the background is done, so it does not erase again with
    // the class brush.
    EXPECT_EQ(SendMessageW(raw, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0), 1);
    EXPECT_EQ(GetPixel(dc, 4, 4), face);
    // The mode is set to OPAQUE before each message. TRANSPARENT afterwards must then come from
    // the handler and cannot be left over from the message before.
    SetBkMode(dc, OPAQUE);
    EXPECT_EQ(SendMessageW(raw, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc), 0), faceBrush);
    EXPECT_EQ(GetBkMode(dc), TRANSPARENT);
    SetBkMode(dc, OPAQUE);
    EXPECT_EQ(SendMessageW(raw, WM_CTLCOLORBTN, reinterpret_cast<WPARAM>(dc), 0),
              DefWindowProcW(raw, WM_CTLCOLORBTN, reinterpret_cast<WPARAM>(dc), 0))
        << "a button keeps the system's brush";
    EXPECT_EQ(GetBkMode(dc), TRANSPARENT);

    SetBkMode(dc, OPAQUE);
    EXPECT_NE(SendMessageW(form.Handle(), WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc), 0), faceBrush);
    EXPECT_EQ(GetBkMode(dc), OPAQUE) << "a form's labels are left to the form";
}

TEST_F(FormSkinTest, WindowsThatAreNeverSkinned) {
    // Shown while switched off, then asked directly: the answer cannot depend on whether an activation
    // reached the hook.
    TForm& tagged = ShowForm(300, 200, 99);
    // The counterpart to 99: a tag of 199 is still skinned, so the manager compares the whole
    // number and not its last digits or a lower limit.
    TForm& other = ShowForm(300, 200, 199);
    FManager->SetEnabled(true);
    EXPECT_FALSE(FManager->SkinWindow(tagged.Handle())) << "Tag 99";
    EXPECT_FALSE(Skinned(tagged.Handle())) << "Tag 99";
    EXPECT_TRUE(FManager->SkinWindow(other.Handle())) << "Tag 199 is skinned";

    // Style and size are the same as for raw windows that other tests do skin, so it is the class
    // name that makes the manager refuse.
    const HWND application = RawWindow(L"TApplication", WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    EXPECT_FALSE(FManager->SkinWindow(application));
    const HWND parent = RawWindow(L"VeneerFormsParent", WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    // Has a caption like a top-level window, yet is refused as a child. It is made without
    // RawWindow because destroying the parent destroys it too.
    const HWND child =
        CreateRawWindow(L"VeneerFormsChild", WS_CHILD | WS_VISIBLE | WS_CAPTION, 100, 80, parent);
    EXPECT_TRUE(FManager->IsPlainChildWindow(child));
    EXPECT_FALSE(FManager->SkinWindow(child));
    // A popup without a frame really stays 0 by 0, so there is nothing a frame could be fitted to.
    const HWND empty = RawWindow(L"VeneerFormsEmpty", WS_POPUP | WS_VISIBLE, 0, 0);
    EXPECT_FALSE(FManager->SkinWindow(empty));
    for (HWND window : {application, child, empty})
        EXPECT_FALSE(Skinned(window));
}

// Asks for the choice alone; nothing is skinned and the windows need not be shown. With just
// `first` registered, the three windows take it. Adding `main` moves them all there. Adding
// `dialogs` takes the message form and the #32770 window away from `main`, while the plain window
// stays.
TEST_F(FormSkinTest, DialogsTakeTheDialogComponentThenTheMainThenTheFirst) {
    TMessageForm box(nullptr);
    const HWND messageForm = box.Handle();
    const HWND dialog = RawWindow(L"#32770", WS_OVERLAPPEDWINDOW);
    const HWND plain = RawWindow(L"VeneerFormsPlain", WS_OVERLAPPEDWINDOW);
    TSkinData first(nullptr), dialogs(nullptr), main(nullptr);
    first.SetSkinFormtype(sfOnlyThisForm);
    dialogs.SetSkinFormtype(sfDialog);
    main.SetSkinFormtype(sfMainform);
    RegisterOnly({&first});
    for (HWND window : {messageForm, dialog, plain})
        EXPECT_EQ(FManager->ChooseSkinData(window), &first);
    RegisterOnly({&first, &main});
    for (HWND window : {messageForm, dialog, plain})
        EXPECT_EQ(FManager->ChooseSkinData(window), &main);
    RegisterOnly({&first, &dialogs, &main});
    EXPECT_EQ(FManager->ChooseSkinData(messageForm), &dialogs);
    EXPECT_EQ(FManager->ChooseSkinData(dialog), &dialogs);
    EXPECT_EQ(FManager->ChooseSkinData(plain), &main);
    // The three components are locals. They have to leave the manager's list before the test
    // returns, or it would hold pointers to destroyed objects.
    RegisterOnly({&FData});
}

// Registration order decides, not creation order. With {earlier, FData, later} the form gets
// `later`; with {later, earlier, FData} it gets `earlier`, although FData stands last, because
// those two belong to the form.
TEST_F(FormSkinTest, OfTwoComponentsForOneFormTheLastRegisteredWins) {
    TForm& form = ShowForm();
    auto* earlier = new TSkinData(&form);
    auto* later = new TSkinData(&form);
    earlier->SetSkinFormtype(sfOnlyThisForm);
    later->SetSkinFormtype(sfOnlyThisForm);
    RegisterOnly({earlier, &FData, later});
    EXPECT_EQ(FManager->ChooseSkinData(form.Handle()), later);
    RegisterOnly({later, earlier, &FData});
    EXPECT_EQ(FManager->ChooseSkinData(form.Handle()), earlier);
    // The form owns both components and frees them with itself, so they are taken off the list
    // while it is still alive.
    RegisterOnly({&FData});
}

// WM_SYSCOMMAND is sent, not posted, so the window has changed state when the call returns and can
// be checked at once. The skin's own WindowState has to agree with IsIconic and IsZoomed at each
// step.
TEST_F(FormSkinTest, SizeCommandsWorkWithTheProgramsStyle) {
    // Owned, as forms are.
    const HWND owner = RawWindow(L"VeneerFormsOwner", WS_OVERLAPPEDWINDOW);
    const HWND window = RawWindow(L"VeneerFormsCommands", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 300, 200, owner);
    SetForegroundWindow(window);
    TWinSkinForm* skin = SkinNow(window);
    ASSERT_NE(skin, nullptr);
    // Read with the skin already on and compared at the end, so minimizing, maximizing and
    // restoring must not leave a changed style behind.
    const LONG_PTR style = GetWindowLongPtrW(window, GWL_STYLE);
    ASSERT_EQ(style & (WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX), WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX);
    SendMessageW(window, WM_SYSCOMMAND, SC_MINIMIZE, 0);
    EXPECT_TRUE(IsIconic(window));
    EXPECT_EQ(skin->WindowState(), TSkinWindowState::Minimized);
    SendMessageW(window, WM_SYSCOMMAND, SC_RESTORE, 0);
    EXPECT_FALSE(IsIconic(window));
    SendMessageW(window, WM_SYSCOMMAND, SC_MAXIMIZE, 0);
    EXPECT_TRUE(IsZoomed(window));
    EXPECT_EQ(skin->WindowState(), TSkinWindowState::Maximized);
    RECT maximized{};
    GetWindowRect(window, &maximized);
    // At least the screen width, not exactly it, since a maximized window may reach past the
    // screen edges with its borders.
    EXPECT_GE(maximized.right - maximized.left, GetSystemMetrics(SM_CXSCREEN))
        << "the window manager maximizes";
    SendMessageW(window, WM_SYSCOMMAND, SC_RESTORE, 0);
    EXPECT_EQ(GetWindowLongPtrW(window, GWL_STYLE), style);
}

TEST_F(FormSkinTest, TheFrameHasTheSkinsBordersAndHitTestsByRows) {
    const HWND window = RawWindow(L"VeneerFormsFrame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 300, 200);
    SetForegroundWindow(window);
    TWinSkinForm* skin = SkinNow(window);
    ASSERT_NE(skin, nullptr);
    EXPECT_EQ(SendMessageW(window, WM_SKINQUERY, 0, 0), 1);

    // The client area sits inside the skin's borders.
    const RECT bounds = WindowRectOf(window);
    RECT client{};
    GetClientRect(window, &client);
    // The two points are the corners of the rectangle. Mapping to a null window turns them into
    // screen coordinates, the same system as `bounds`, so the differences are the widths of the
    // four borders.
    MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&client), 2);
    EXPECT_EQ(client.left - bounds.left, TestBorderLeft);
    EXPECT_EQ(client.top - bounds.top, TestTitleHeight);
    EXPECT_EQ(bounds.right - client.right, TestBorderRight);
    EXPECT_EQ(bounds.bottom - client.bottom, TestBorderBottom);

    // WM_NCHITTEST takes screen coordinates, so the offsets from the window's corner are added to
    // its position.
    auto hit = [&](int x, int y) {
        return SendMessageW(window, WM_NCHITTEST, 0, MAKELPARAM(bounds.left + x, bounds.top + y));
    };
    // Row 12 lies in the title below the sizing rows, row 2 within them. For row 2 the test just
    // rules out caption and client, because the exact code is left to the system.
    EXPECT_EQ(hit(100, 12), HTCAPTION);
    EXPECT_EQ(hit(100, TestTitleHeight + 30), HTCLIENT);
    EXPECT_NE(hit(100, 2), HTCAPTION) << "the top rows keep the system's answer (sizing edge)";
    EXPECT_NE(hit(100, 2), HTCLIENT);
}

TEST_F(FormSkinTest, BorderAndTitlePixelsAreTheSkinsInBothLooks) {
    const HWND window = RawWindow(L"VeneerFormsPixels", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 300, 200);
    SetForegroundWindow(window);
    TWinSkinForm* skin = SkinNow(window);
    ASSERT_NE(skin, nullptr);
    const SIZE size = SizeOf(WindowRectOf(window));
    struct Probe {
        const char* part;
        int x, y;
        COLORREF active, inactive;
    };
    // Points are counted from the outer edges after the skin is on: in a window 300 wide, `size.cx
    // - 2` is column 298 of 0 to 299. The title is probed near its right end, away from the short
    // caption, so that the text colour is not hit.
    const Probe probes[] = {
        {"left", 2, size.cy / 2, LeftActive, LeftInactive},
        {"right", size.cx - 2, size.cy / 2, RightActive, RightInactive},
        {"bottom", size.cx / 2, size.cy - 2, BottomActive, BottomInactive},
        {"title", size.cx - TestBorderRight - 3, TestTitleHeight / 2, TitleActive, TitleInactive},
    };
    // Sent by hand, so the look changes without a real activation and the test does not depend on
    // which window the desktop has in front. No pumping follows: the frame must be repainted
    // before the call returns.
    SendMessageW(window, WM_NCACTIVATE, TRUE, 0);
    for (const Probe& p : probes)
        EXPECT_EQ(WindowPixel(window, p.x, p.y), p.active) << p.part;
    SendMessageW(window, WM_NCACTIVATE, FALSE, 0);
    for (const Probe& p : probes)
        EXPECT_EQ(WindowPixel(window, p.x, p.y), p.inactive) << p.part;
}

TEST_F(FormSkinTest, TransparentCornersAreCutFromTheRegion) {
    for (const bool corners : {true, false}) {
        SCOPED_TRACE(corners ? "transparent corners" : "opaque skin");
        ASSERT_TRUE(LoadTestSkin(FData, {corners}));
        const HWND window =
            RawWindow(corners ? L"VeneerFormsCut" : L"VeneerFormsWhole", WS_OVERLAPPEDWINDOW | WS_VISIBLE);
        ASSERT_NE(SkinNow(window), nullptr);
        const SIZE size = SizeOf(WindowRectOf(window));
        ScopedRegion region(CreateRectRgn(0, 0, 0, 0));
        ASSERT_NE(GetWindowRgn(window, region.get()), ERROR);
        // PtInRegion gives 0 for a point outside, so `== 0` reads as "cut away" and must equal
        // `corners` in both rounds.
        EXPECT_EQ(PtInRegion(region.get(), 0, 0) == 0, corners);
        // The farthest pixel of the corner square is cut too. With a corner size of 4, pixels 0 to
        // 3 would go in both directions, while 4,0 and 0,4 stay, which the checks below require.
        // The bottom right corner stays whole in both rounds.
        EXPECT_EQ(PtInRegion(region.get(), TestCornerSize - 1, TestCornerSize - 1) == 0, corners);
        EXPECT_EQ(PtInRegion(region.get(), size.cx - 1, 0) == 0, corners);
        EXPECT_TRUE(PtInRegion(region.get(), TestCornerSize, 0));
        EXPECT_TRUE(PtInRegion(region.get(), 0, TestCornerSize));
        EXPECT_TRUE(PtInRegion(region.get(), size.cx / 2, size.cy / 2));
        EXPECT_TRUE(PtInRegion(region.get(), size.cx - 1, size.cy - 1));
    }
}

TEST_F(FormSkinTest, ANewSkinLoadedAtRunTimeReachesFrameAndRegion) {
    TForm& form = ShowForm();
    Switch(true);
    const HWND window = form.Handle();
    ASSERT_TRUE(Skinned(window));
    const SIZE client = ClientSizeOf(window);
    ScopedRegion region(CreateRectRgn(0, 0, 0, 0));
    // GetWindowRgn hands over a copy, not a live view. The region has to be fetched again after
    // the change, or the last check would look at the old shape.
    ASSERT_NE(GetWindowRgn(window, region.get()), ERROR);
    ASSERT_FALSE(PtInRegion(region.get(), 0, 0));

    ASSERT_TRUE(LoadTestSkin(FData, {false})); // the same frame sizes, no transparent corners
    const int changes = FChanges;
    // Loading the pictures alone does not touch windows already skinned. This call passes the
    // change to the manager, whose timer reports it through FChanges like a switch.
    FData.ApplySkinChange();
    ASSERT_TRUE(PumpUntil([&] { return FChanges > changes; }));
    ASSERT_NE(GetWindowRgn(window, region.get()), ERROR);
    EXPECT_TRUE(PtInRegion(region.get(), 0, 0)) << "the region follows the new skin";
    EXPECT_EQ(ClientSizeOf(window).cx, client.cx);
    EXPECT_EQ(ClientSizeOf(window).cy, client.cy);
    SendMessageW(window, WM_NCACTIVATE, TRUE, 0);
    // Under the first skin this pixel was outside the region and could not be painted. Now it
    // belongs to the left border and must have that colour.
    EXPECT_EQ(WindowPixel(window, 0, 0), LeftActive) << "the corner is painted, no longer cut";
}

// Counts the title pixels in the caption colour: text drawn there.
int CaptionPixels(HWND window, int width) {
    WindowDC dc(window);
    // Just exact matches count, so smoothed edges of letters are left out. The number grows with
    // the text but is no measure of its width, and is good for comparing two captions in the same
    // window.
    int count = 0;
    for (int y = 2; y < TestTitleHeight - 2; ++y)
        for (int x = TestBorderLeft; x < width - TestBorderRight; ++x)
            if (GetPixel(dc.get(), x, y) == TitleTextColour) ++count;
    return count;
}

TEST_F(FormSkinTest, ACaptionChangeRepaintsTheTitleAndNoSystemCaptionShows) {
    TForm& form = ShowForm(400, 200);
    form.SetCaption("I");
    Switch(true);
    const HWND window = form.Handle();
    ASSERT_TRUE(Skinned(window));
    const int width = SizeOf(WindowRectOf(window)).cx;
    // Puts the title in its active look first; the colours compared below are those of that look.
    SendMessageW(window, WM_NCACTIVATE, TRUE, 0);
    const int narrow = CaptionPixels(window, width);
    // Nothing is pumped between the setter and the count, so the title has to be repainted before
    // SetCaption returns. The margin of 20 pixels keeps small differences in drawing from passing
    // as longer text.
    form.SetCaption("A much longer caption WWWW");
    const int wide = CaptionPixels(window, width);
    EXPECT_GT(wide, narrow + 20);
    // Where no text is, the title is still the skin's: no system caption was painted over it.
    EXPECT_EQ(WindowPixel(window, width - TestBorderRight - 3, TestTitleHeight / 2), TitleActive);
    // A null icon takes the small icon away. This is a second message on which the system may draw
    // its own caption, so both ends of the title are probed after it.
    SendMessageW(window, WM_SETICON, ICON_SMALL, 0);
    EXPECT_EQ(WindowPixel(window, width - TestBorderRight - 3, TestTitleHeight / 2), TitleActive);
    EXPECT_EQ(WindowPixel(window, TestBorderLeft + 2, TestTitleHeight / 2), TitleActive);
}

TEST_F(FormSkinTest, TheSystemPaintsNoCaptionOverTheSkinOnTextAndIconChanges) {
    // Owned, so WS_CAPTION stays in the style: the case where the system would paint its caption.
    const HWND owner = RawWindow(L"VeneerFormsCaptionOwner", WS_OVERLAPPEDWINDOW);
    const HWND window = RawWindow(L"VeneerFormsCaption", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 300, 200, owner);
    SetForegroundWindow(window);
    ASSERT_NE(SkinNow(window), nullptr);
    ASSERT_EQ(GetWindowLongPtrW(window, GWL_STYLE) & WS_CAPTION, WS_CAPTION);
    SendMessageW(window, WM_NCACTIVATE, TRUE, 0);
    // Turns on sampling in CountingProc once the skin is in place. The point lies at the right end
    // of the title, clear of the caption text.
    SamplePoint = {SizeOf(WindowRectOf(window)).cx - TestBorderRight - 3, TestTitleHeight / 2};
    SetWindowTextW(window, L"Another caption");
    // Checks the pixel as it was beneath the skin, before any repaint. A skin that let the system
    // paint and then covered it up would pass the test above but fail here.
    EXPECT_EQ(SampledAfterDefault, TitleActive) << "after WM_SETTEXT";
    SampledAfterDefault = CLR_INVALID;
    SendMessageW(window, WM_SETICON, ICON_SMALL,
                 reinterpret_cast<LPARAM>(LoadIconW(nullptr, IDI_APPLICATION)));
    EXPECT_EQ(SampledAfterDefault, TitleActive) << "after WM_SETICON";
    // Sampling goes off again, since the point is global and other windows share the procedure.
    SamplePoint = {-1, -1};
}

TEST_F(FormSkinTest, AWindowDestroyedWhileSkinnedUnhooksItselfAndIsPurgedLater) {
    const HWND window = RawWindow(L"VeneerFormsDoomed", WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    TWinSkinForm* skin = SkinNow(window);
    ASSERT_NE(skin, nullptr);
    // Taken with the skin attached. The skin's window procedure accounts for one object instance,
    // so exactly one less is expected when the window has gone.
    const int instances = ObjectInstanceCount();
    // Destroying the active window activates another one, which an enabled manager would skin; this
    // test counts only what the destroyed window leaves (once, in a parallel run, a second skin came).
    FManager->SetEnabled(false);
    NcDestroyCount = 0;
    DestroyWindow(window);
    EXPECT_EQ(NcDestroyCount, 1) << "WM_NCDESTROY reaches the window's own procedure";
    EXPECT_EQ(ObjectInstanceCount(), instances - 1);
    ASSERT_EQ(FManager->FormSkins().size(), 1u);
    // The skin object outlives its window: it stays in the list as Dead, so `skin` may still be
    // read here. PurgeDeadFormSkins removes it, and the pointer must not be used after that.
    EXPECT_EQ(skin->State(), TFormSkinState::Dead);
    FManager->PurgeDeadFormSkins();
    EXPECT_TRUE(FManager->FormSkins().empty());
}

TEST_F(FormSkinTest, DetachUnderALaterSubclassKeepsForwarding) {
    const HWND window = RawWindow(L"VeneerFormsLayered", WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    ASSERT_NE(SkinNow(window), nullptr);
    // The later subclass has stored the skin's procedure as the one to call next. Putting the
    // original procedure back into the window would cut the later one off, so the skin's has to
    // stay callable after the detach.
    LaterSubclass::Install(window, WM_USER + 7);
    FManager->Request(TSkinAction::Deactivate, FData);
    FManager->RunPendingAction(); // the form skin is freed; its procedure stays as a forwarder
    // The forwarder no longer answers for the skin: the query falls through to the window's own
    // procedure, which gives 0.
    EXPECT_EQ(SendMessageW(window, WM_SKINQUERY, 0, 0), 0);
    SendMessageW(window, WM_USER + 7, 0, 0);
    EXPECT_EQ(LaterSubclass::Seen, 1);
    NcDestroyCount = 0;
    DestroyWindow(window);
    // The end of the chain still works: WM_NCDESTROY passes the later subclass and the forwarder
    // and arrives in CountingProc exactly once.
    EXPECT_EQ(NcDestroyCount, 1);
}

// The WindowProc twin: the skin's going leaves the later replacement in place and working, and what it
// calls of the skin's only forwards (the skin object itself is freed).
TEST_F(FormSkinTest, DetachUnderALaterWindowProcKeepsForwarding) {
    TForm& form = ShowForm();
    ASSERT_NE(SkinNow(form.Handle()), nullptr);
    LaterWindowProc later;
    // Keeps the WindowProc the skin put in, which is what the replacement calls for messages it
    // passes on. After the detach this saved value still has to lead to the form's own handling.
    later.Below = form.WindowProc;
    later.Counted = WM_USER + 7;
    const TWndMethod ours = TWndMethod::Of<&LaterWindowProc::Method>(&later);
    form.WindowProc = ours;
    FManager->Request(TSkinAction::Deactivate, FData);
    FManager->RunPendingAction();
    EXPECT_EQ(FManager->FindFormSkin(form.Handle()), nullptr);
    EXPECT_EQ(form.WindowProc, ours) << "the later WindowProc was cut off";
    SendMessageW(form.Handle(), WM_USER + 7, 0, 0);
    EXPECT_EQ(later.Seen, 1);
    // Runs down the whole chain: the window's procedure, `later`, the skin's forwarder, then the
    // form, whose Caption must show the new text.
    SetWindowTextW(form.Handle(), L"through");
    EXPECT_EQ(form.Caption(), "through") << "the form's own handling still answers";
    form.WindowProc = later.Below; // the replacement goes before the form does
}

TEST_F(FormSkinTest, AMessageBoxIsSkinnedAndWidenedToItsCaption) {
    FManager->SetEnabled(true);
    const String caption = "A caption far wider than the short message below it";
    int width = 0, needed = 0, buttonShift = 0;
    bool skinned = false;
    // ShowMessage does not return until the box closes, so the box has to be examined from this
    // hook. The results go into locals and are checked once the modal loop has ended.
    SetMessageFormHook([&](TMessageForm& box) {
        const HWND window = box.Handle();
        // Measured from the box's own left edge, so that moving the whole box does not count as a
        // shift of the button.
        const int buttonBefore = WindowRectOf(box.OkButton()->Handle()).left - WindowRectOf(window).left;
        box.SetCaption(caption);     // before the attach finishes, as a program's caption would be
        SetForegroundWindow(window); // the test program is not the foreground application of the session
        skinned = PumpUntil([&] {
            TWinSkinForm* skin = SkinManager->FindFormSkin(window);
            return skin && skin->State() == TFormSkinState::Ready;
        });
        // Looked up again because the wait may have run out without a skin. The measurements then
        // stay 0 and `skinned` reports the failure.
        if (TWinSkinForm* skin = SkinManager->FindFormSkin(window)) {
            width = SizeOf(WindowRectOf(window)).cx;
            // (characters + 7) spaces, the frame, TextShift 10 and TextRightClip 20 of the test skin.
            needed = (static_cast<int>(caption.size()) + 7) * SpaceWidth(skin->Title().CaptionFont()) +
                     TestBorderLeft + TestBorderRight + 10 + 20;
            buttonShift =
                WindowRectOf(box.OkButton()->Handle()).left - WindowRectOf(window).left - buttonBefore;
        }
        // Closes the box whether or not it was skinned, so a failed wait ends in a failed check
        // and not in a test that hangs.
        box.SetModalResult(mrOk);
    });
    ShowMessage("Short.");
    // The hook refers to locals of this test and must be gone before they are.
    SetMessageFormHook(nullptr);
    ASSERT_TRUE(skinned);
    EXPECT_EQ(width, needed);
    EXPECT_GT(buttonShift, 0) << "the contents move right to stay centred";
}

// Compares counts of object instances and GDI handles over 200 rounds, so that even a single
// handle lost per round shows up as a difference of 200. The raw window and the form go through
// every round together.
TEST_F(FormSkinTest, TogglingManyTimesLeavesNothingBehind) {
    const HWND window = RawWindow(L"VeneerFormsToggle", WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    TForm& form = ShowForm();
    const LONG_PTR procedure = GetWindowLongPtrW(window, GWLP_WNDPROC);
    const HHOOK hook = FManager->Hook();
    // One round first: the caption font and the thread's scratch pictures are made once.
    ASSERT_NE(SkinNow(window), nullptr);
    auto switchOff = [&] {
        FManager->Request(TSkinAction::Deactivate, FData);
        FManager->RunPendingAction();
    };
    switchOff();
    // The baseline is taken after one full round with the skin off again. Things made once and
    // kept are then in both counts and do not look like a leak.
    const int instances = ObjectInstanceCount();
    const long handles = GdiLiveHandles();
    for (int round = 0; round < 200; ++round) {
        // Activates through the manager, which must reach the form too: nothing else in the loop
        // skins it, and its check follows below.
        FManager->Request(TSkinAction::Activate, FData);
        FManager->RunPendingAction();
        ASSERT_NE(SkinNow(window), nullptr) << "round " << round;
        ASSERT_TRUE(Skinned(form.Handle())) << "round " << round;
        switchOff();
    }
    EXPECT_EQ(ObjectInstanceCount(), instances);
    EXPECT_EQ(GdiLiveHandles(), handles);
    EXPECT_EQ(GetWindowLongPtrW(window, GWLP_WNDPROC), procedure);
    EXPECT_FALSE(HasRegion(window));
    EXPECT_FALSE(HasRegion(form.Handle()));
    EXPECT_EQ(FManager->Hook(), hook);
    EXPECT_TRUE(FManager->FormSkins().empty());
    FreeSkinManager();
    // Unhooking fails for a handle that is no longer a hook, so FALSE proves that the manager had
    // already removed it.
    EXPECT_FALSE(UnhookWindowsHookEx(hook)) << "no hook stays after the manager";
}

TEST_F(FormSkinTest, ASkinLoadedThenRefreshedByMessageReachesFrameAndRegion) {
    TForm& form = ShowForm();
    Switch(true);
    const HWND window = form.Handle();
    ASSERT_TRUE(Skinned(window));
    ScopedRegion region(CreateRectRgn(0, 0, 0, 0));
    ASSERT_NE(GetWindowRgn(window, region.get()), ERROR);
    ASSERT_FALSE(PtInRegion(region.get(), 0, 0));
    ASSERT_TRUE(LoadTestSkin(FData, {false})); // the same frame sizes, no transparent corners
    // Unlike ApplySkinChange this acts inside the message: nothing is pumped or waited for, and
    // the region must be the new one when the call returns.
    SendMessageW(window, WM_SKINREFRESH, 0, 0);
    ASSERT_NE(GetWindowRgn(window, region.get()), ERROR);
    EXPECT_TRUE(PtInRegion(region.get(), 0, 0)) << "the region was cut from the old skin's strips";
    SendMessageW(window, WM_NCACTIVATE, TRUE, 0);
    EXPECT_EQ(WindowPixel(window, 0, 0), LeftActive);
}

// The outer size must come back whichever way the attach went: broken off before its finishing
// message, begun while the window had no normal size on screen, or run to its end.
TEST_F(FormSkinTest, DetachingGivesTheOuterSizeBackExactly) {
    struct Row {
        const char* what;
        bool minimizedAtAttach;
        bool waitForFinish;
    };
    const Row rows[] = {
        {"detached before WM_SKINFINISH", false, false},
        {"attached while minimized, restored, detached", true, true},
        {"attached and finished", false, true},
    };
    // Gives each row a window class of its own.
    int index = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        FManager->SetEnabled(false); // skinned below, not by the hook when the window is activated
        const std::wstring className = L"VeneerFormsOuter" + std::to_wstring(index++);
        const HWND window = RawWindow(className.c_str(), WS_OVERLAPPEDWINDOW | WS_VISIBLE, 310, 210);
        if (row.minimizedAtAttach) ShowWindow(window, SW_MINIMIZE);
        // The size the window was created with, not a measured one: GetWindowRect on a minimized
        // window does not give its normal size.
        const SIZE size = {310, 210};
        FManager->SetEnabled(true);
        ASSERT_TRUE(FManager->SkinWindow(window));
        // Without the wait, WM_SKINFINISH has not been handled yet when the detach comes, so the
        // skin has to undo an attach that is still unfinished.
        if (row.waitForFinish) {
            TWinSkinForm* skin = FManager->FindFormSkin(window);
            ASSERT_TRUE(PumpUntil([&] { return skin->State() == TFormSkinState::Ready; }));
        }
        // Restored while still skinned, so the normal size is worked out under the skin's frame
        // before the system frame comes back.
        if (row.minimizedAtAttach) SendMessageW(window, WM_SYSCOMMAND, SC_RESTORE, 0);
        ASSERT_FALSE(IsIconic(window));
        FManager->Request(TSkinAction::Deactivate, FData);
        FManager->RunPendingAction();
        EXPECT_EQ(SizeOf(WindowRectOf(window)).cx, size.cx);
        EXPECT_EQ(SizeOf(WindowRectOf(window)).cy, size.cy);
        DestroyWindow(window);
    }
}

// A window whose procedure asks for its own skin while the first attach is still under way (as an
// activation reaching the hook would).
HWND ReentrantWindow = nullptr;
// Lets the procedure ask just once. The inner attach may request the icon as well, and without
// this flag it would call SkinWindow again and again.
bool Reentered = false;

LRESULT CALLBACK ReentrantProc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
    // The attach sends WM_GETICON, which makes it a handy point to call in from the middle.
    // ReentrantWindow is still null while the window is being created, so messages from that time
    // do not set it off.
    if (msg == WM_GETICON && window == ReentrantWindow && !Reentered && SkinManager) {
        Reentered = true;
        SkinManager->SkinWindow(window);
    }
    return DefWindowProcW(window, msg, wParam, lParam);
}

TEST_F(FormSkinTest, AWindowIsSkinnedOnceWhenSkinningReentersDuringTheAttach) {
    WNDCLASSW wc{};
    wc.lpfnWndProc = ReentrantProc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = L"VeneerFormsReentrant";
    RegisterClassW(&wc);
    const HWND window = CreateWindowExW(0, wc.lpszClassName, L"Reentrant", WS_OVERLAPPEDWINDOW, 40, 40, 300,
                                        200, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    FRawWindows.push_back(window);
    ReentrantWindow = window;
    Reentered = false;
    FManager->SetEnabled(true);
    FManager->SkinWindow(window);
    ReentrantWindow = nullptr;
    ASSERT_TRUE(Reentered) << "the attach asked the window for its icon";
    // Counts the entries for this window in place of trusting the results of the two calls. A
    // second skin would hook the window twice and show up here as 2.
    EXPECT_EQ(std::count_if(FManager->FormSkins().begin(), FManager->FormSkins().end(),
                            [&](TWinSkinForm* skin) { return skin->Handle() == window; }),
              1);
}

TEST_F(FormSkinTest, TheManagerForgetsTheMdiFrameWhenItsSkinGoes) {
    // Once switched off and once destroyed while skinned: neither may leave the manager pointing at a
    // client window or a form that is gone.
    for (const bool destroy : {false, true}) {
        SCOPED_TRACE(destroy ? "frame destroyed while skinned" : "skin switched off");
        // Not added to FForms, because the second round must destroy the form in the middle of the
        // test.
        auto frame = std::make_unique<TForm>(nullptr);
        frame->SetFormStyle(fsMDIForm);
        frame->SetBounds(60, 60, 400, 300);
        frame->Show();
        SetForegroundWindow(frame->Handle());
        PumpQueued();
        Switch(true);
        ASSERT_TRUE(Skinned(frame->Handle()));
        // Checks that the manager had really taken note of client window and form. Without this,
        // the null checks at the end would also pass if it had never known them.
        EXPECT_EQ(FManager->MdiClient(), frame->ClientHandle());
        EXPECT_EQ(FManager->MdiMainForm(), frame.get());
        if (destroy) {
            FManager->SetEnabled(false); // another window activated now must not be skinned in between
            frame.reset();
        } else {
            Switch(false);
        }
        EXPECT_EQ(FManager->MdiClient(), nullptr);
        EXPECT_EQ(FManager->MdiMainForm(), nullptr);
        FManager->SetEnabled(true);
    }
}

// The failure comes from the program's own OnSkinControl handler, reached when the skin gets to
// the form's controls. By then the form is already hooked, so the attach has to undo its finished
// steps in the form and in the button.
TEST_F(FormSkinTest, AnAttachThatThrowsLeavesTheFormAsItWas) {
    TForm& form = ShowForm();
    auto* button = new TButton(&form);
    button->SetParent(&form);
    button->SetBounds(10, 10, 90, 26);
    const HWND window = form.Handle();
    const LONG_PTR procedure = GetWindowLongPtrW(window, GWLP_WNDPROC);
    const TWndMethod formProc = form.WindowProc;
    const TWndMethod buttonProc = button->WindowProc;
    const TColor color = form.Color();
    const SIZE size = SizeOf(WindowRectOf(window));
    const int components = form.ComponentCount();
    const int instances = ObjectInstanceCount();
    // The application's own handler fails half-way through the attach, after the frame is taken.
    FData.OnSkinControl = [&](TComponent*, TSkinData*, TComponent*, TComponent* control, const String&,
                              TComponent*&) {
        // Throws for this one button, so the attach runs normally until it gets there.
        if (control == button) throw std::runtime_error("the application's handler failed");
    };
    FManager->SetEnabled(true);
    // The exception does not leave SkinWindow: the caller gets false, as for a window that is
    // refused.
    EXPECT_FALSE(FManager->SkinWindow(window));
    EXPECT_EQ(FManager->FindFormSkin(window), nullptr);
    EXPECT_TRUE(FManager->FormSkins().empty());
    EXPECT_FALSE(Skinned(window));
    EXPECT_EQ(GetWindowLongPtrW(window, GWLP_WNDPROC), procedure);
    EXPECT_TRUE(form.WindowProc == formProc);
    EXPECT_TRUE(button->WindowProc == buttonProc);
    EXPECT_EQ(form.Color(), color);
    EXPECT_EQ(SizeOf(WindowRectOf(window)).cx, size.cx);
    EXPECT_EQ(SizeOf(WindowRectOf(window)).cy, size.cy);
    // The form is the skin's owner, so a skin that was not freed would still count among the
    // form's components.
    EXPECT_EQ(form.ComponentCount(), components) << "the half-made skin left its owner";
    EXPECT_EQ(ObjectInstanceCount(), instances);
    // The handler refers to locals of this test, while FData lives on into TearDown, so it is
    // taken out before they go.
    FData.OnSkinControl = nullptr;
}

} // namespace
} // namespace veneer
