// ScopedWindowStyle on a real window: the bits come back however the scope is left, and only the bits
// it changed, so a change the call in between made to the rest of the style survives.
#include "ui/controls/ScopedWindowStyle.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace veneer {
namespace {

class ScopedWindowStyleTest : public testing::Test {
protected:
    void SetUp() override {
        FWindow = CreateWindowExW(0, L"STATIC", L"", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, nullptr, nullptr,
                                  nullptr, nullptr);
        ASSERT_NE(FWindow, nullptr);
    }
    void TearDown() override {
        if (IsWindow(FWindow)) DestroyWindow(FWindow);
    }
    LONG_PTR Style() const { return GetWindowLongPtrW(FWindow, GWL_STYLE); }

    HWND FWindow = nullptr;
};

TEST_F(ScopedWindowStyleTest, TheChangedBitsComeBackEvenWhenTheScopeIsLeftByAnException) {
    const LONG_PTR before = Style();
    ASSERT_EQ(before & WS_CAPTION, WS_CAPTION);
    try {
        ScopedWindowStyle noFrame(FWindow, 0, WS_DLGFRAME);
        EXPECT_TRUE(noFrame.Changed());
        EXPECT_EQ(Style() & WS_CAPTION, WS_BORDER);
        throw std::runtime_error("handler failed");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(Style(), before);
}

TEST_F(ScopedWindowStyleTest, WhatTheCallInBetweenChangedOutsideOurBitsStands) {
    const LONG_PTR before = Style();
    {
        ScopedWindowStyle boxes(FWindow, WS_MAXIMIZEBOX, WS_MINIMIZEBOX);
        SetWindowLongPtrW(FWindow, GWL_STYLE, Style() | WS_VSCROLL);
    }
    EXPECT_EQ(Style(), before | WS_VSCROLL);
}

// A style that has the bits already is not written, so the window sees no WM_STYLECHANGING for nothing.
TEST_F(ScopedWindowStyleTest, NothingIsWrittenWhenTheStyleHasTheBitsAlready) {
    static int changes = 0;
    changes = 0;
    static WNDPROC previous = nullptr;
    previous = reinterpret_cast<WNDPROC>(SetWindowLongPtrW(
        FWindow, GWLP_WNDPROC,
        reinterpret_cast<LONG_PTR>(+[](HWND window, UINT msg, WPARAM w, LPARAM l) -> LRESULT {
            if (msg == WM_STYLECHANGING) ++changes;
            return CallWindowProcW(previous, window, msg, w, l);
        })));
    {
        ScopedWindowStyle same(FWindow, WS_SYSMENU, WS_VSCROLL);
        EXPECT_FALSE(same.Changed());
    }
    EXPECT_EQ(changes, 0);
    { ScopedWindowStyle other(FWindow, WS_VSCROLL, 0); }
    EXPECT_EQ(changes, 2);
}

// A destroyed window is not written to at the end of the scope.
TEST_F(ScopedWindowStyleTest, AWindowDestroyedInsideTheScopeIsLeftAlone) {
    {
        ScopedWindowStyle noFrame(FWindow, 0, WS_DLGFRAME);
        DestroyWindow(FWindow);
    }
    EXPECT_FALSE(IsWindow(FWindow));
}

} // namespace
} // namespace veneer
