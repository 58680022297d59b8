/*
 * Provides what the menu tests share: a skin made in memory, a bitmap whose pixels can be
 * searched, and a menu window that carries a popup skin. LoadMenuSkin gathers ini text and
 * pictures according to the options, packs them and loads the package through SkinStream.
 * TSkinnedPopupWindow then registers that data with the skin manager, which owns the popup skin it
 * creates.
 */
#include "tests/skin/menus/MenuSkinFixture.h"

#include "skin/manager/SkinManager.h"
#include "skin/package/SkinArchiveWriter.h"
#include "tests/skin/data/SampleSkin.h"

#include <algorithm>

namespace veneer::testing {

namespace {

// The key colour of the item picture. It reads the same in either byte order, so it needs no
// conversion by Rgb.
constexpr std::uint32_t Magenta = 0xFF00FF;

// COLORREF ($00BBGGRR) as MakeBitmap wants it ($00RRGGBB).
std::uint32_t Rgb(COLORREF colour) {
    return static_cast<std::uint32_t>(GetRValue(colour)) << 16 | GetGValue(colour) << 8 | GetBValue(colour);
}

std::string ColourLine(const char* key, COLORREF colour) {
    return std::string(key) + "=" + std::to_string(GetRValue(colour)) + " " + std::to_string(GetGValue(colour)) +
           " " + std::to_string(GetBValue(colour)) + "\n";
}

// Five 40 x 20 frames: 1 transparent, 2 a separator in its bottom half, 4 the selected colour.
std::vector<std::uint8_t> MenuItemStrip() {
    return testkit::MakeBitmap(200, 20, 24, [](int x, int y) -> std::uint32_t {
        // Pixel x = 85 gives frame 3, column 5.
        const int frame = x / 40 + 1, column = x % 40;
        switch (frame) {
        case 1: return Magenta;
        case 2:
            if (y < 10) return Magenta;
            // The two end columns on either side match the RightWidth of 2 in the ini text.
            return column < 2 || column >= 38 ? Rgb(SeparatorEndColour) : Rgb(SeparatorColour);
        case 4: return Rgb(ItemSelectedColour);
        default: return 0x808080;
        }
    });
}

std::vector<std::uint8_t> MenuBackgroundPicture() {
    return testkit::MakeBitmap(30, 30, 24, [](int x, int y) {
        const bool band = x < 3 || y < 3 || x >= 27 || y >= 27;
        // Inside the band x and y run from 3 to 26, so green and blue range from 115 to 230
        // without overflow and no two inner pixels share a colour.
        return band ? Rgb(PopupFrameColour) : Rgb(RGB(0, 100 + 5 * x, 100 + 5 * y));
    });
}

} // namespace

bool LoadMenuSkin(TSkinData& data, const MenuSkinOptions& options) {
    std::string ini = "[TitlebarSkin]\nSkinName=Menus\n[Colours]\n";
    ini += ColourLine("Menu", SkinMenuColour);
    ini += ColourLine("MenuText", SkinMenuTextColour);
    ini += ColourLine("Hilight", SkinHilightColour);
    ini += ColourLine("HilightText", SkinHilightTextColour);
    // With the option set, the shadow and the menu text become the same colour.
    ini += ColourLine("ButtonShadow", options.ShadowIsMenuText ? SkinMenuTextColour : SkinShadowColour);
    std::vector<TSkinArchiveEntry> entries;
    if (options.MenuItem) {
        ini += "[MenuItem]\nImage=item.bmp\nLeftWidth=" + std::to_string(options.ItemLeftWidth) +
               "\nRightWidth=2\nTopHeight=2\nBottomHeight=2\nTrans=1\n";
        entries.push_back({"item.bmp", MenuItemStrip()});
    }
    if (options.MenuBackground) {
        ini += "[MenuBackground]\nImage=back.bmp\nLeftWidth=3\nRightWidth=3\nTopHeight=3\nBottomHeight=3\n";
        entries.push_back({"back.bmp", MenuBackgroundPicture()});
    }
    // Added after the sections above, because the bytes are copied from the finished text.
    entries.push_back({"skin.ini", std::vector<std::uint8_t>(ini.begin(), ini.end())});
    const std::vector<std::uint8_t> package = WriteSkinPackage(entries);
    // Tests load several skins into the same data, so the previous package has to go first.
    data.SkinStream().Clear();
    data.SkinStream().WriteBuffer(package.data(), package.size());
    return data.LoadSkin();
}

PaintTarget::PaintTarget(int width, int height) {
    // At 32 bits a pixel, a colour reads back exactly as it was painted.
    Bitmap.SetPixelFormat(pf32bit);
    Bitmap.SetSize(width, height);
}

bool PaintTarget::Holds(COLORREF colour, const RECT& rect) {
    return Holds([colour](COLORREF pixel) { return pixel == colour; }, rect);
}

bool PaintTarget::Holds(const std::function<bool(COLORREF)>& wanted, const RECT& rect) {
    // Right and bottom are exclusive, as usual for a RECT; an empty rectangle holds nothing.
    for (int y = rect.top; y < rect.bottom; ++y)
        for (int x = rect.left; x < rect.right; ++x)
            if (wanted(At(x, y))) return true;
    return false;
}

TSkinnedPopupWindow::TSkinnedPopupWindow(TSkinData& data) {
    // 32768 is the system's window class for menus. The window is never shown.
    Window = CreateWindowExW(WS_EX_TOOLWINDOW, MAKEINTATOM(32768), L"", WS_POPUP, 0, 0, 200, 60, nullptr,
                             nullptr, GetModuleHandleW(nullptr), nullptr);
    TSkinManage& manager = EnsureSkinManager();
    manager.SetEnabled(true);
    manager.RegisterSkinData(&data);
    if (!manager.CreatePopupSkin(Window)) return;
    // The new skin is the last in the manager's list; this pointer is borrowed.
    Skin = manager.PopupSkins().back().get();
    SendMessageW(Window, WM_NCPAINT, 1, 0);
}

TSkinnedPopupWindow::~TSkinnedPopupWindow() {
    // The manager may already be gone. The skin is released while its window still exists.
    if (SkinManager) SkinManager->DestroyPopupSkin(Window);
    DestroyWindow(Window);
}

} // namespace veneer::testing
