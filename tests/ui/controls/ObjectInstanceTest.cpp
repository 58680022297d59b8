// Subclassing a real window through MakeObjectInstance, and the memory rules of the thunks.
#include "ui/controls/ObjectInstance.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace veneer {
namespace {

// A subclasser of the kind a skin is: records what it sees and forwards to the saved procedure.
struct Subclasser {
    HWND Handle = nullptr;
    WNDPROC Previous = nullptr;
    WNDPROC Instance = nullptr;
    std::vector<unsigned> Seen;

    void Attach(HWND hwnd) {
        Handle = hwnd;
        Instance = MakeObjectInstance(TWndMethod::Of<&Subclasser::WindowMethod>(this));
        Previous = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(Instance)));
    }
    void Detach() {
        SetWindowLongPtrW(Handle, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(Previous));
        FreeObjectInstance(Instance);
        Instance = nullptr;
    }
    void WindowMethod(TMessage& message) {
        Seen.push_back(message.Msg);
        if (message.Msg == WM_USER + 1) {
            message.Result = static_cast<std::intptr_t>(message.WParam + message.LParam);
            return;
        }
        message.Result = CallWindowProcW(Previous, Handle, message.Msg, message.WParam, message.LParam);
    }
};

HWND CreateStatic() {
    return CreateWindowExW(0, L"STATIC", L"x", WS_POPUP, 0, 0, 50, 20, nullptr, nullptr,
                           GetModuleHandleW(nullptr), nullptr);
}

TEST(ObjectInstance, SubclassesAWindowAndRestoresIt) {
    HWND hwnd = CreateStatic();
    ASSERT_NE(hwnd, nullptr);
    const LONG_PTR original = GetWindowLongPtrW(hwnd, GWLP_WNDPROC);
    const int liveBefore = ObjectInstanceCount();

    Subclasser subclasser;
    subclasser.Attach(hwnd);
    EXPECT_EQ(ObjectInstanceCount(), liveBefore + 1);
    // Arguments of full pointer width arrive intact and the result comes back.
    const WPARAM big = static_cast<WPARAM>(~0u) - 5;
    EXPECT_EQ(SendMessageW(hwnd, WM_USER + 1, big, 3), static_cast<LRESULT>(big + 3));
    // Forwarded messages reach the original procedure: the static keeps its text.
    SetWindowTextW(hwnd, L"hello");
    wchar_t text[16]{};
    GetWindowTextW(hwnd, text, 16);
    EXPECT_STREQ(text, L"hello");
    EXPECT_NE(std::find(subclasser.Seen.begin(), subclasser.Seen.end(), WM_SETTEXT), subclasser.Seen.end());

    subclasser.Detach();
    EXPECT_EQ(GetWindowLongPtrW(hwnd, GWLP_WNDPROC), original);
    EXPECT_EQ(ObjectInstanceCount(), liveBefore);
    const auto seen = subclasser.Seen.size();
    SendMessageW(hwnd, WM_USER + 1, 1, 2);
    EXPECT_EQ(subclasser.Seen.size(), seen) << "a restored window no longer reaches the object";
    DestroyWindow(hwnd);
}

TEST(ObjectInstance, CodeIsNeverWritableAndFreedSlotsAnswerZero) {
    struct Answer {
        int Value;
        void Method(TMessage& m) { m.Result = Value; }
    } answers[300];
    std::vector<WNDPROC> procs;
    for (int i = 0; i < 300; ++i) { // more than one block's worth
        answers[i].Value = i + 1;
        procs.push_back(MakeObjectInstance(TWndMethod::Of<&Answer::Method>(&answers[i])));
    }
    for (int i = 0; i < 300; ++i) {
        MEMORY_BASIC_INFORMATION info{};
        ASSERT_NE(VirtualQuery(reinterpret_cast<void*>(procs[i]), &info, sizeof info), 0u);
        EXPECT_EQ(info.Protect, static_cast<DWORD>(PAGE_EXECUTE_READ)) << i;
        EXPECT_EQ(CallWindowProcW(procs[i], nullptr, WM_NULL, 0, 0), i + 1) << i;
    }
    WNDPROC freed = procs[7];
    FreeObjectInstance(freed);
    EXPECT_EQ(CallWindowProcW(freed, nullptr, WM_NULL, 0, 0), 0);
    // The freed slot is handed out again, now calling its new method.
    Answer reused{777};
    WNDPROC again = MakeObjectInstance(TWndMethod::Of<&Answer::Method>(&reused));
    EXPECT_EQ(again, freed);
    EXPECT_EQ(CallWindowProcW(again, nullptr, WM_NULL, 0, 0), 777);
    FreeObjectInstance(again);
    for (int i = 0; i < 300; ++i)
        if (i != 7) FreeObjectInstance(procs[i]);
    FreeObjectInstance(nullptr);                                                           // ignored
    FreeObjectInstance(reinterpret_cast<WNDPROC>(reinterpret_cast<void*>(&CreateStatic))); // not ours
}

} // namespace
} // namespace veneer
