// Every hostile family against the real loader and real windows: LoadSkin refuses a skin with a clear
// reason or loads it, and a form with every control kind skinned by a loaded one is shown, painted,
// resized, hovered and clicked without a crash, without drawing outside its windows, without memory
// beyond a fixed bound, and gives every handle back when switched off.
#include "ControlTestSupport.h"
#include "tests/hostile/EveryControlForm.h"
#include "tests/hostile/HostileSkins.h"
#include "tests/harness/TestManager.h"

#include "skin/data/SkinData.h"
#include "skin/imaging/ScratchPicture.h"
#include "skin/manager/SkinManager.h"
#include "skin/package/Lzh.h"
#include "skin/package/SkinArchive.h"
#include "skin/package/SkinNotice.h"
#include "ui/controls/ComboBoxes.h"
#include "ui/controls/ObjectInstance.h"
#include "ui/graphics/GdiHandles.h"
#include "ui/graphics/GraphicErrors.h"

#include <windows.h>
#include <psapi.h>

#include <cstdio>
#include <functional>

namespace veneer::hostile {
namespace {

using veneer::test::PumpQueued;
using veneer::test::PumpUntil;
using veneer::testing::StartTestManager;

constexpr COLORREF kSentinelColour = RGB(255, 0, 255);
constexpr wchar_t kSentinelClassWide[] = L"VeneerHostileSentinel";
const String kSentinelClass = "VeneerHostileSentinel";
// What one hostile skin may make the process take beyond what it had: the decoder's own bound on one
// picture (2^26 pixels of 32 bits) with room for the copies the loader keeps.
constexpr SIZE_T kMemoryBound = SIZE_T{512} << 20;

// Closes any menu or system menu that a click opened: a thread timer runs inside its modal loop.
void CALLBACK EndMenus(HWND, UINT, UINT_PTR, DWORD) {
    EndMenu();
}

SIZE_T PrivateBytes() {
    PROCESS_MEMORY_COUNTERS counters{};
    counters.cb = sizeof counters;
    GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters);
    return counters.PagefileUsage;
}

// A plain window behind the form, of one colour, that the engine has no business drawing into.
class Sentinel {
public:
    Sentinel() {
        WNDCLASSW cls{};
        cls.lpfnWndProc = DefWindowProcW;
        cls.hInstance = GetModuleHandleW(nullptr);
        cls.hbrBackground = FBrush;
        cls.lpszClassName = kSentinelClassWide;
        RegisterClassW(&cls);
        FWindow =
            CreateWindowExW(WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE, cls.lpszClassName, L"",
                            WS_POPUP | WS_VISIBLE, 0, 0, 760, 620, nullptr, nullptr, cls.hInstance, nullptr);
        SetWindowPos(FWindow, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        UpdateWindow(FWindow);
    }
    ~Sentinel() {
        DestroyWindow(FWindow);
        UnregisterClassW(kSentinelClassWide, GetModuleHandleW(nullptr));
        DeleteObject(FBrush);
    }

    // The pixels of the sentinel on screen that lie outside `keep` (window rectangles) and are not its
    // colour.
    // A window of the program that covers the sentinel outside `keep` (sampled every 16 pixels), by class
    // name; empty when the sentinel shows everywhere outside it. What lies under such a window cannot be
    // read.
    std::string CoveredBy(const std::vector<RECT>& keep) const {
        RECT area;
        GetWindowRect(FWindow, &area);
        if (!IsWindowVisible(FWindow)) return "(the sentinel was hidden)";
        for (int y = area.top; y < area.bottom; y += 16)
            for (int x = area.left; x < area.right; x += 16) {
                const POINT p{x, y};
                bool kept = false;
                for (const RECT& r : keep)
                    kept = kept || PtInRect(&r, p);
                HWND top = WindowFromPoint(p);
                if (kept || top == FWindow) continue;
                wchar_t name[128] = L"?";
                GetClassNameW(top, name, 128);
                std::string ascii;
                for (const wchar_t* c = name; *c; ++c)
                    ascii += static_cast<char>(*c < 128 ? *c : '?');
                return ascii;
            }
        return {};
    }

    int StrayPixels(const std::vector<RECT>& keep) const {
        UpdateWindow(FWindow); // what was uncovered is painted again before it is read
        RECT area;
        GetWindowRect(FWindow, &area);
        const int w = area.right - area.left, h = area.bottom - area.top;
        HDC screen = GetDC(nullptr);
        HDC memory = CreateCompatibleDC(screen);
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
        info.bmiHeader.biWidth = w;
        info.bmiHeader.biHeight = -h;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        void* bits = nullptr;
        HBITMAP picture = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        HGDIOBJ old = SelectObject(memory, picture);
        BitBlt(memory, 0, 0, w, h, screen, area.left, area.top, SRCCOPY);
        GdiFlush();
        int stray = 0;
        const auto* pixels = static_cast<const std::uint32_t*>(bits);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const POINT p{area.left + x, area.top + y};
                bool kept = false;
                for (const RECT& r : keep)
                    kept = kept || PtInRect(&r, p);
                const std::uint32_t rgb = pixels[y * w + x] & 0xFFFFFF;
                if (!kept && rgb != 0xFF00FF) ++stray;
            }
        if (stray > 0) Keep(info, pixels, static_cast<std::size_t>(w) * h * 4);
        SelectObject(memory, old);
        DeleteObject(picture);
        DeleteDC(memory);
        ReleaseDC(nullptr, screen);
        return stray;
    }

private:
    // The screen as read, for a person to look at: hostile-stray.bmp in the test's working folder.
    static void Keep(BITMAPINFO info, const std::uint32_t* pixels, std::size_t bytes) {
        BITMAPFILEHEADER file{};
        file.bfType = 0x4D42;
        file.bfOffBits = sizeof file + sizeof info.bmiHeader;
        file.bfSize = static_cast<DWORD>(file.bfOffBits + bytes);
        if (FILE* out = std::fopen("hostile-stray.bmp", "wb")) {
            std::fwrite(&file, sizeof file, 1, out);
            std::fwrite(&info.bmiHeader, sizeof info.bmiHeader, 1, out);
            std::fwrite(pixels, 1, bytes, out);
            std::fclose(out);
        }
    }

    HBRUSH FBrush = CreateSolidBrush(kSentinelColour);
    HWND FWindow = nullptr;
};

struct TLiveCounts {
    long Gdi = GdiLiveHandles();
    int Thunks = ObjectInstanceCount();
    bool operator==(const TLiveCounts&) const = default;
};

class HostileSkinTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        App = new TApplication(nullptr);
        Source = new TSourceSkin(ReadSkinFolder(VENEER_SKIN_FOLDERS "/daylight"));
    }
    static void TearDownTestSuite() {
        delete std::exchange(Source, nullptr);
        delete std::exchange(App, nullptr);
    }

    // A fresh component, manager and form for each skin, so that whatever one skin leaves behind is its own.
    void Begin() {
        FBefore = TLiveCounts{};
        FData = std::make_unique<TSkinData>(nullptr);
        FManager = &StartTestManager(*FData);
        FData->OnSkinChanged = [this](TObject*) { ++FChanges; };
        // The sentinel is a top-level window of this program too: activated when a hostile close button
        // hides the form, it would be skinned like any other window and painted in the skin's colours.
        FData->OnFormSkin = [](TObject*, const String& name, bool& doSkin) {
            if (name == kSentinelClass) doSkin = false;
        };
        FForm = std::make_unique<TEveryControlForm>(nullptr, 120, 100);
        FForm->Show();
        PumpQueued();
        SetForegroundWindow(FForm->Handle());
        FMemoryAtStart = PrivateBytes();
    }

    void End(const std::string& what) {
        if (FData->Active()) Switch(false);
        // Switched off, the engine holds no form skin; with the form and the component gone, no handle is
        // left.
        EXPECT_TRUE(FManager->FormSkins().empty()) << what;
        FForm.reset();
        FData.reset();
        FreeSkinManager();
        ReleaseScratchSurfaces();
        PumpQueued();
        EXPECT_EQ(TLiveCounts{}.Gdi, FBefore.Gdi) << what << ": GDI objects left";
        EXPECT_EQ(TLiveCounts{}.Thunks, FBefore.Thunks) << what << ": window-procedure thunks left";
    }

    void Switch(bool on) {
        const int changes = FChanges;
        FData->SetActive(on);
        ASSERT_TRUE(PumpUntil([&] { return FChanges > changes; }));
        PumpQueued();
    }

    // Loads `skin`: answers whether it loaded; a refusal must come with a reason a person can read.
    bool Load(const THostileSkin& skin) {
        FData->SkinStream().Clear();
        FData->SkinStream().WriteBuffer(skin.Package.data(), skin.Package.size());
        TSkinNoticeCapture notices; // an older format would be told in a message box
        String reason;
        try {
            if (FData->LoadSkin()) return true;
            TSkinReader reader;
            reader.Open(skin.Package);
            reason = reader.RefusalReason();
        } catch (const EInvalidGraphic& error) {
            reason = error.what();
        } catch (const ElzhException& error) {
            reason = error.what();
        }
        EXPECT_GE(reason.size(), 10u)
            << skin.What << ": refused without a clear reason: \"" << reason << "\"";
        std::printf("  refused: %s\n", reason.substr(0, 120).c_str());
        return false;
    }

    void RedrawAll() {
        RedrawWindow(FForm->Handle(), nullptr, nullptr,
                     RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW | RDW_ERASENOW);
    }

    // Back to where the form started, shown, when a click closed, minimized, maximized or moved it.
    void Restore() {
        HWND window = FForm->Handle();
        if (IsIconic(window) || IsZoomed(window)) ShowWindow(window, SW_RESTORE);
        if (!IsWindowVisible(window)) FForm->Show();
        RECT now;
        GetWindowRect(window, &now);
        if (now.left != 120 || now.top != 100 || now.right - now.left != 460 || now.bottom - now.top != 360)
            SetWindowPos(window, nullptr, 120, 100, 460, 360, SWP_NOZORDER | SWP_NOACTIVATE);
    }

    void ExpectNothingOutside(const std::string& what, const char* step) {
        RedrawAll();
        RECT form;
        GetWindowRect(FForm->Handle(), &form);
        const std::string cover = FSentinel.CoveredBy({form});
        EXPECT_EQ(cover, "") << what << ": a window covers the screen beside the form after " << step;
        if (cover.empty()) {
            EXPECT_EQ(FSentinel.StrayPixels({form}), 0) << what << ": drawn outside the form after " << step;
        }
    }

    // A click of the left button at `at` (client or screen coordinates as the messages want them).
    static void Press(HWND window, UINT down, UINT up, WPARAM hit, POINT at) {
        // A default tracking loop (scroll arrows, the system's caption buttons) ends at the first button-up
        // in the queue; one is waiting before the press.
        PostMessageW(window, WM_LBUTTONUP, 0, MAKELPARAM(at.x, at.y));
        SendMessageW(window, down, hit, MAKELPARAM(at.x, at.y));
        SendMessageW(window, up, hit, MAKELPARAM(at.x, at.y));
    }

    // Shows, paints, resizes, hovers and clicks the skinned form.
    void Exercise(const std::string& what) {
        HWND window = FForm->Handle();
        const UINT_PTR timer = SetTimer(nullptr, 0, 30, EndMenus);
        RedrawAll();
        ExpectNothingOutside(what, "painting");

        for (SIZE size : {SIZE{1, 1}, SIZE{0, 0}, SIZE{40, 30}, SIZE{1400, 1000}, SIZE{300, 200}}) {
            SetWindowPos(window, nullptr, 120, 100, size.cx, size.cy, SWP_NOZORDER | SWP_NOACTIVATE);
            RedrawAll();
        }
        for (int show : {SW_MAXIMIZE, SW_MINIMIZE, SW_RESTORE}) {
            ShowWindow(window, show);
            RedrawAll();
        }
        Restore();
        ExpectNothingOutside(what, "resizing");

        // Hover over the whole frame and title, then click whatever the skin says lies there, except the
        // caption and the borders (their system loops move and size the window with the real mouse).
        RECT frame;
        GetWindowRect(window, &frame);
        std::vector<std::pair<POINT, LRESULT>> targets;
        for (int y = frame.top; y < frame.top + 48; y += 4)
            for (int x = frame.left; x < frame.right; x += 6) {
                const LRESULT hit = SendMessageW(window, WM_NCHITTEST, 0, MAKELPARAM(x, y));
                SendMessageW(window, WM_NCMOUSEMOVE, hit, MAKELPARAM(x, y));
                const bool clickable = hit != HTCLIENT && hit != HTCAPTION && hit != HTNOWHERE &&
                                       hit != HTERROR && hit != HTTRANSPARENT &&
                                       !(hit >= HTLEFT && hit <= HTBORDER);
                if (clickable && (targets.empty() || targets.back().second != hit))
                    targets.push_back({{x, y}, hit});
            }
        ExpectNothingOutside(what, "hovering the frame");
        for (const auto& [at, hit] : targets) {
            Press(window, WM_NCLBUTTONDOWN, WM_NCLBUTTONUP, static_cast<WPARAM>(hit), at);
            PumpQueued();
            Restore();
        }
        // Every control: hovered, left, pressed and released at its centre.
        for (TControl* control : FForm->Controls()) {
            auto* windowed = dynamic_cast<TWinControl*>(control);
            HWND target = windowed ? windowed->Handle() : FForm->Handle();
            const POINT at = windowed ? POINT{control->Width() / 2, control->Height() / 2}
                                      : POINT{control->Left() + control->Width() / 2,
                                              control->Top() + control->Height() / 2};
            SendMessageW(target, WM_MOUSEMOVE, 0, MAKELPARAM(at.x, at.y));
            Press(target, WM_LBUTTONDOWN, WM_LBUTTONUP, MK_LBUTTON, at);
            SendMessageW(target, WM_MOUSELEAVE, 0, 0);
            if (auto* combo = dynamic_cast<TComboBox*>(control))
                SendMessageW(combo->Handle(), CB_SHOWDROPDOWN, FALSE, 0);
            ReleaseCapture();
            Restore();
        }
        KillTimer(nullptr, timer);
        ExpectNothingOutside(what, "clicking");
        EXPECT_LT(PrivateBytes() - std::min(PrivateBytes(), FMemoryAtStart), kMemoryBound) << what;
    }

    // Each skin of the family loaded and, when it loads, put on the form and used.
    void Run(const std::vector<THostileSkin>& family) {
        ASSERT_FALSE(family.empty());
        int refused = 0;
        for (const THostileSkin& skin : family) {
            SCOPED_TRACE(skin.What);
            const DWORD started = GetTickCount();
            Begin();
            RECT form;
            GetWindowRect(FForm->Handle(), &form);
            ASSERT_EQ(FSentinel.StrayPixels({form}), 0) << "the sentinel cannot be read back from the screen";
            const bool loaded = Load(skin);
            if (loaded) {
                Switch(true);
                EXPECT_FALSE(FManager->FormSkins().empty()) << skin.What << ": the form was not skinned";
                Exercise(skin.What);
            }
            refused += !loaded;
            End(skin.What);
            // For a person reading the log; nothing is asserted on it.
            std::printf("  %-60s %s, %lu ms\n", skin.What.substr(0, 60).c_str(), loaded ? "used" : "refused",
                        static_cast<unsigned long>(GetTickCount() - started));
            if (HasFatalFailure()) return;
        }
        std::printf("  %zu skins: %d loaded and used, %d refused\n", family.size(),
                    static_cast<int>(family.size()) - refused, refused);
    }

    static TApplication* App;
    static TSourceSkin* Source;
    Sentinel FSentinel;
    std::unique_ptr<TSkinData> FData;
    TSkinManage* FManager = nullptr;
    int FChanges = 0;
    TLiveCounts FBefore;
    SIZE_T FMemoryAtStart = 0;
    std::unique_ptr<TEveryControlForm> FForm;
};

TApplication* HostileSkinTest::App = nullptr;
TSourceSkin* HostileSkinTest::Source = nullptr;

// One family of hostile skins: its name in the test's name, and how it is made from the source skin.
struct THostileFamily {
    const char* Name;
    std::vector<THostileSkin> (*Make)(const TSourceSkin& source);
};

const THostileFamily Families[] = {
    {"AbsurdNumbersInEveryNumericKey", &AbsurdNumberSkins},
    {"EveryPictureOnePixelWithTheMarginsKept", &OnePixelPictureSkins},
    {"BitmapsWhoseHeadersLie", &LyingBitmapSkins},
    {"EveryNamedBitmapMissing", &MissingBitmapSkins},
    {"HostileIniText", &HostileIniSkins},
    {"CaptionButtonsOutOfRangeAndHundredsOfThem", &CaptionButtonSkins},
};

class HostileFamilyTest : public HostileSkinTest, public ::testing::WithParamInterface<THostileFamily> {};

TEST_P(HostileFamilyTest, RefusedWithAReasonOrDrawnWithinItsWindows) {
    Run(GetParam().Make(*Source));
}

INSTANTIATE_TEST_SUITE_P(Families, HostileFamilyTest, ::testing::ValuesIn(Families),
                         [](const ::testing::TestParamInfo<THostileFamily>& info) { return info.param.Name; });

// The generator itself: every number of the INI is replaced, colour triples included, and nothing else.
TEST(HostileSkinGenerator, ReplacesEveryNumberAndOnlyNumbers) {
    const std::string ini = "[A]\r\nx=12\r\ncolour=1 2 3\r\nname=left.bmp\r\n; 7 stays\r\ny=-4\r\n";
    EXPECT_EQ(WithEveryNumber(ini, -2147483648LL),
              "[A]\r\nx=-2147483648\r\ncolour=-2147483648 -2147483648 -2147483648\r\nname=left.bmp\r\n; 7 "
              "stays\r\ny=-2147483648\r\n");
    const Bytes bmp = SolidBmp(3, 2);
    EXPECT_EQ(bmp.size(), 54u + 12u * 2u); // rows padded to 4 bytes
}

} // namespace
} // namespace veneer::hostile
