// The window procedure chain of a windowed control: WindowProc replaced and put back, a GWLP_WNDPROC
// subclass on top of the library's procedure, notifications reflected to the child's control.
#include "ControlTestSupport.h"
#include "TestControls.h"

#include "ui/controls/Form.h"
#include "ui/controls/ObjectInstance.h"
#include "ui/controls/WindowProcHook.h"
#include "ui/controls/WindowSubclass.h"
#include "ui/core/ClassBuilder.h"

#include <algorithm>

namespace veneer {

namespace {

using test::ControlTest;
using test::PumpQueued;
using test::WindowProcRecorder;

std::wstring WindowText(HWND window) {
    wchar_t text[64]{};
    GetWindowTextW(window, text, 64);
    return text;
}

std::wstring WindowClassName(HWND window) {
    wchar_t name[64]{};
    GetClassNameW(window, name, 64);
    return name;
}

TEST_F(ControlTest, ReplacedWindowProcSeesEveryMessageUntilPutBack) {
    TForm* form = ShowForm();
    auto* child = new TWinControl(form);
    child->SetBounds(10, 10, 60, 20);
    child->SetParent(form);
    HWND window = child->Handle();
    const TWndMethod original = child->WindowProc;
    EXPECT_EQ(original, TWndMethod::Of<&TControl::WndProc>(static_cast<TControl*>(child)));

    WindowProcRecorder recorder(*child);
    SendMessageW(window, WM_USER + 7, 0, 0); // from the system, through the window's thunk
    child->SetEnabled(false);                // the library's own notification, then the system's
    EXPECT_EQ(recorder.Count(WM_USER + 7), 1);
    ASSERT_EQ(recorder.Count(CM_ENABLEDCHANGED), 1);
    ASSERT_EQ(recorder.Count(WM_ENABLE), 1);
    const auto position = [&](unsigned msg) {
        return std::find(recorder.Seen.begin(), recorder.Seen.end(), msg);
    };
    EXPECT_LT(position(CM_ENABLEDCHANGED), position(WM_ENABLE));
    EXPECT_FALSE(IsWindowEnabled(window));

    // A message the replacement keeps never reaches the control or the class's procedure.
    SetWindowTextW(window, L"before");
    recorder.Consume = [](TMessage& message) { return message.Msg == WM_SETTEXT; };
    SetWindowTextW(window, L"after");
    EXPECT_EQ(WindowText(window), L"before");

    recorder.Restore();
    EXPECT_EQ(child->WindowProc, original);
    const size_t seen = recorder.Seen.size();
    SendMessageW(window, WM_USER + 7, 0, 0);
    SetWindowTextW(window, L"after");
    EXPECT_EQ(recorder.Seen.size(), seen);
    EXPECT_EQ(WindowText(window), L"after");
}

// A subclass of the window by GWLP_WNDPROC (as a form skin installs) runs before WindowProc, and
// taking it off leaves the library's chain as it was.
TEST_F(ControlTest, WindowSubclassRunsBeforeWindowProc) {
    TForm* form = ShowForm();
    std::vector<std::string> order;
    struct Outer {
        HWND Window;
        WNDPROC Previous;
        std::vector<std::string>* Order;
        void Method(TMessage& message) {
            if (message.Msg == WM_USER + 9) Order->push_back("subclass");
            message.Result = CallWindowProcW(Previous, Window, message.Msg, message.WParam, message.LParam);
        }
    } outer{form->Handle(), nullptr, &order};
    WindowProcRecorder recorder(*form);
    recorder.Consume = [&](TMessage& message) {
        if (message.Msg == WM_USER + 9) order.push_back("WindowProc");
        return false;
    };
    const int thunks = ObjectInstanceCount();
    WNDPROC instance = MakeObjectInstance(TWndMethod::Of<&Outer::Method>(&outer));
    outer.Previous = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(form->Handle(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(instance)));
    SendMessageW(form->Handle(), WM_USER + 9, 0, 0);
    EXPECT_EQ(order, (std::vector<std::string>{"subclass", "WindowProc"}));

    SetWindowLongPtrW(form->Handle(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(outer.Previous));
    FreeObjectInstance(instance);
    EXPECT_EQ(ObjectInstanceCount(), thunks);
    order.clear();
    SendMessageW(form->Handle(), WM_USER + 9, 0, 0);
    EXPECT_EQ(order, (std::vector<std::string>{"WindowProc"}));
}

TEST_F(ControlTest, SystemClassWrapperGetsItsNameTextAndReflectedClicks) {
    TForm* form = ShowForm();
    auto* button = new TTestButton(form);
    button->SetCaption("Press");
    button->SetBounds(5, 5, 80, 24);
    button->SetParent(form);
    int clicks = 0;
    button->OnClick = TNotifyEvent([&](TObject*) { ++clicks; });
    HWND window = button->Handle();
    EXPECT_EQ(WindowClassName(window), L"TTestButton");
    EXPECT_EQ(WindowText(window), L"Press");
    EXPECT_EQ(button->Caption(), "Press");
    EXPECT_EQ(TWinControl::FindControl(window), button);

    SendMessageW(window, BM_CLICK, 0, 0); // BN_CLICKED goes to the form, which reflects it
    EXPECT_EQ(clicks, 1);

    // Text and visibility survive the window being made again (DestroyWindow hides the old one first).
    button->RecreateWnd();
    EXPECT_NE(button->Handle(), nullptr);
    EXPECT_EQ(WindowText(button->Handle()), L"Press");
    EXPECT_TRUE(button->Visible());
    EXPECT_TRUE(IsWindowVisible(button->Handle()));
}

TEST_F(ControlTest, ExceptionInAHandlerReachesTheApplicationNotTheSystem) {
    TForm* form = ShowForm();
    auto* button = new TTestButton(form);
    button->SetBounds(5, 5, 80, 24);
    button->SetParent(form);
    button->OnClick = TNotifyEvent([](TObject*) { throw std::runtime_error("handler failed"); });
    std::string reported;
    FApp->OnException = [&](TObject*, std::exception_ptr error) {
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            reported = e.what();
        }
    };
    SendMessageW(button->Handle(), BM_CLICK, 0, 0);
    EXPECT_EQ(reported, "handler failed");
}

TEST_F(ControlTest, AlignedChildrenFillTheClientAreaInOrder) {
    TForm* form = ShowForm(200, 150);
    auto* top = new TWinControl(form);
    top->SetHeight(30);
    top->SetAlign(alTop);
    top->SetParent(form);
    auto* left = new TWinControl(form);
    left->SetWidth(40);
    left->SetAlign(alLeft);
    left->SetParent(form);
    auto* client = new TWinControl(form);
    client->SetAlign(alClient);
    client->SetParent(form);
    auto bounds = [](TControl* c) { return std::vector<int>{c->Left(), c->Top(), c->Width(), c->Height()}; };
    EXPECT_EQ(bounds(top), (std::vector<int>{0, 0, 200, 30}));
    EXPECT_EQ(bounds(left), (std::vector<int>{0, 30, 40, 120}));
    EXPECT_EQ(bounds(client), (std::vector<int>{40, 30, 160, 120}));

    form->SetClientWidth(300);
    form->SetClientHeight(100);
    EXPECT_EQ(bounds(top), (std::vector<int>{0, 0, 300, 30}));
    EXPECT_EQ(bounds(client), (std::vector<int>{40, 30, 260, 70}));
    RECT r;
    GetWindowRect(client->Handle(), &r);
    EXPECT_EQ(r.right - r.left, 260); // the windows moved, not just the fields
}

TEST_F(ControlTest, TabKeyMovesFocusInTabOrder) {
    TForm* form = ShowForm();
    std::vector<TTestButton*> buttons;
    for (int i = 0; i < 3; ++i) {
        auto* button = new TTestButton(form);
        button->SetBounds(5, 5 + 30 * i, 80, 24);
        button->SetParent(form);
        buttons.push_back(button);
    }
    buttons[2]->SetTabOrder(0); // order now 2, 0, 1
    SetForegroundWindow(form->Handle());
    buttons[2]->SetFocus();
    ASSERT_TRUE(test::PumpUntil([&] { return buttons[2]->Focused(); }));
    PostMessageW(buttons[2]->Handle(), WM_KEYDOWN, VK_TAB, 0);
    EXPECT_TRUE(test::PumpUntil([&] { return buttons[0]->Focused(); }));
    EXPECT_EQ(form->ActiveControl(), buttons[0]);
}

TEST_F(ControlTest, AltKeyOffersTheFormADialogChar) {
    TForm* form = ShowForm();
    WindowProcRecorder recorder(*form);
    std::uintptr_t key = 0;
    recorder.Consume = [&](TMessage& message) {
        if (message.Msg != CM_DIALOGCHAR) return false;
        key = message.WParam;
        message.Result = 1; // taken: the system's keyboard menu does not start
        return true;
    };
    SendMessageW(form->Handle(), WM_SYSCOMMAND, SC_KEYMENU, 'F');
    EXPECT_EQ(recorder.Count(CM_DIALOGCHAR), 1);
    EXPECT_EQ(key, static_cast<std::uintptr_t>('F'));
}

// A handler behind a TWindowProcHook that counts one private message and passes everything on.
struct CountingHook {
    TWindowProcHook* Hook = nullptr;
    int Seen = 0;
    void Method(TMessage& message) {
        if (message.Msg == WM_USER + 4) ++Seen;
        Hook->CallPrevious(message);
    }
};

// A second library that replaces the WindowProc after ours and keeps calling what it found there.
struct LaterWindowProc {
    TWndMethod Below;
    int Seen = 0;
    void Method(TMessage& message) {
        if (message.Msg == WM_USER + 4) ++Seen;
        Below(message);
    }
};

// The WindowProc twin of the subclass contract: removed while on top, the hook puts the saved method
// back and is gone; removed under a later replacement it keeps forwarding for it (which would otherwise
// call freed memory) and calls its handler no more.
TEST_F(ControlTest, WindowProcHookComesOffCleanlyOnTopAndForwardsUnderALaterOne) {
    TForm* form = ShowForm();
    for (const bool later : {false, true}) {
        SCOPED_TRACE(later ? "under a later replacement" : "on top");
        auto* child = new TWinControl(form);
        child->SetParent(form);
        const TWndMethod original = child->WindowProc;
        CountingHook counting;
        counting.Hook = TWindowProcHook::Install(*child, TWndMethod::Of<&CountingHook::Method>(&counting));
        EXPECT_EQ(counting.Hook->Previous(), original);
        child->Perform(WM_USER + 4);
        SendMessageW(child->Handle(), WM_USER + 4, 0, 0);
        EXPECT_EQ(counting.Seen, 2);

        LaterWindowProc second;
        if (later) {
            second.Below = child->WindowProc;
            child->WindowProc = TWndMethod::Of<&LaterWindowProc::Method>(&second);
        }
        counting.Hook->Remove();
        child->Perform(WM_USER + 4);
        EXPECT_EQ(counting.Seen, 2) << "the handler is called no more";
        EXPECT_EQ(second.Seen, later ? 1 : 0);
        if (!later) {
            EXPECT_EQ(child->WindowProc, original);
        }
        // The control's own handling still answers through whatever is left in the chain.
        SetWindowTextW(child->Handle(), L"through");
        EXPECT_EQ(WindowText(child->Handle()), L"through");
        delete child;
    }
}

// A handler behind a TWindowSubclass that counts one private message and passes everything on.
struct CountingSubclass {
    TWindowSubclass* Subclass = nullptr;
    int Seen = 0;
    void Method(TMessage& message) {
        if (message.Msg == WM_USER + 3) ++Seen;
        message.Result = Subclass->CallPrevious(message.Msg, message.WParam, message.LParam);
    }
};

// A plain subclass put on top after ours, also counting the private message.
WNDPROC LaterBelow = nullptr;
int LaterSeen = 0;
LRESULT CALLBACK LaterProcedure(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_USER + 3) ++LaterSeen;
    return CallWindowProcW(LaterBelow, window, msg, wParam, lParam);
}

// Removed while on top, the subclass puts the saved procedure back and frees its thunk at once. Removed
// under a later subclass it cannot leave the chain: the later one keeps working through it, it no longer
// calls its handler, and it goes with the window.
TEST_F(ControlTest, WindowSubclassComesOffCleanlyOnTopAndForwardsUnderALaterOne) {
    for (const bool later : {false, true}) {
        SCOPED_TRACE(later ? "under a later subclass" : "on top");
        const HWND window = CreateWindowExW(0, L"STATIC", L"", WS_OVERLAPPED, 0, 0, 50, 50, nullptr, nullptr,
                                            nullptr, nullptr);
        ASSERT_NE(window, nullptr);
        const LONG_PTR original = GetWindowLongPtrW(window, GWLP_WNDPROC);
        const int thunks = ObjectInstanceCount();
        CountingSubclass counting;
        counting.Subclass =
            TWindowSubclass::Install(window, TWndMethod::Of<&CountingSubclass::Method>(&counting));
        EXPECT_EQ(GetWindowLongPtrW(window, GWLP_WNDPROC),
                  reinterpret_cast<LONG_PTR>(counting.Subclass->Procedure()));
        EXPECT_EQ(counting.Subclass->Previous(), reinterpret_cast<WNDPROC>(original));
        SendMessageW(window, WM_USER + 3, 0, 0);
        EXPECT_EQ(counting.Seen, 1);

        LaterSeen = 0;
        if (later)
            LaterBelow = reinterpret_cast<WNDPROC>(
                SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&LaterProcedure)));
        counting.Subclass->Remove();
        SendMessageW(window, WM_USER + 3, 0, 0);
        EXPECT_EQ(counting.Seen, 1) << "the handler is called no more";
        EXPECT_EQ(LaterSeen, later ? 1 : 0);
        EXPECT_EQ(GetWindowLongPtrW(window, GWLP_WNDPROC),
                  later ? reinterpret_cast<LONG_PTR>(&LaterProcedure) : original);
        EXPECT_EQ(ObjectInstanceCount(), later ? thunks + 1 : thunks);
        DestroyWindow(window);
        EXPECT_EQ(ObjectInstanceCount(), thunks) << "the forwarder goes with its window";
    }
}

} // namespace
} // namespace veneer
