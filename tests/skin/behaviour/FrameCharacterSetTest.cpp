// An ANSI window stays an ANSI window when it is skinned: the skin subclasses and calls on in the
// window's own character set, so a header made afterwards asks WM_NOTIFYFORMAT, is told ANSI and sends
// the ANSI notification codes the program handles.
#include "tests/skin/behaviour/FrameTwins.h"

#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace veneer::testing {
namespace {

// The header notifications each window received, as its ANSI program sees them.
std::map<HWND, std::vector<UINT>> notifications;

LRESULT CALLBACK AnsiProgram(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NOTIFY) {
        const auto* header = reinterpret_cast<const NMHDR*>(lParam);
        notifications[window].push_back(header->code);
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

class FrameCharacterSetTest : public FrameTwinTest {};

TEST_F(FrameCharacterSetTest, AnAnsiWindowStaysAnsiAndItsNewHeaderNotifiesInAnsi) {
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_LISTVIEW_CLASSES};
    ASSERT_TRUE(InitCommonControlsEx(&controls));
    const TwinClasses classes = RegisterAnsiTwinClasses("CharacterSet", AnsiProgram);
    auto make = [&](const std::wstring& className, int left) {
        const std::string name(className.begin(), className.end());
        HWND window = Keep(CreateWindowExA(0, name.c_str(), "ANSI twin", WS_OVERLAPPEDWINDOW | WS_VISIBLE, left,
                                           60, 260, 180, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr));
        EXPECT_FALSE(IsWindowUnicode(window));
        return window;
    };
    HWND plain = make(classes.Plain, 20);
    HWND skinned = make(classes.Skinned, 300);
    SkinningOn(skinned);
    EXPECT_EQ(IsWindowUnicode(skinned), IsWindowUnicode(plain));

    for (HWND parent : {plain, skinned}) {
        SCOPED_TRACE(parent == plain ? "unskinned" : "skinned");
        HWND header = CreateWindowExA(0, WC_HEADERA, "", WS_CHILD | WS_VISIBLE, 0, 0, 200, 24, parent, nullptr,
                                      GetModuleHandleW(nullptr), nullptr);
        ASSERT_NE(header, nullptr);
        EXPECT_EQ(SendMessageA(parent, WM_NOTIFYFORMAT, reinterpret_cast<WPARAM>(header), NF_QUERY), NFR_ANSI);
        char text[] = "Name";
        HDITEMA item{};
        item.mask = HDI_TEXT | HDI_WIDTH;
        item.pszText = text;
        item.cxy = 80;
        ASSERT_EQ(SendMessageA(header, HDM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item)), 0);
        notifications[parent].clear();
        item.mask = HDI_WIDTH;
        item.cxy = 120;
        SendMessageA(header, HDM_SETITEMA, 0, reinterpret_cast<LPARAM>(&item));
        EXPECT_EQ(notifications[parent], (std::vector<UINT>{HDN_ITEMCHANGINGA, HDN_ITEMCHANGEDA}));
    }
    EXPECT_EQ(notifications[skinned], notifications[plain]);
}

} // namespace
} // namespace veneer::testing
