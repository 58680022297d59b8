// The scroll-bar skin on real windows under Wine: bars, thumbs and the size box read back from the
// screen after SetScrollInfo, arrow and page clicks, thumbs dragged with real mouse input in memos, grids
// and list views side by side with unskinned twins (and far from the bar), and the keyboard's scrolling
// repainted over.
#include "ControlTestSupport.h"
#include "tests/skin/controls/ControlTestSkin.h"
#include "tests/skin/controls/ScrollTestSkin.h"
#include "tests/harness/RealInput.h"

#include "skin/controls/SkinListView.h"
#include "skin/controls/SkinScControl.h"
#include "skin/controls/SkinScrollbar.h"
#include "ui/controls/ListViews.h"
#include "ui/controls/RangeControls.h"
#include "ui/core/Strings.h"
#include "ui/controls/Edits.h"
#include "ui/controls/Form.h"
#include "ui/controls/Grids.h"

#include <climits>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace veneer::testing {
namespace {

using veneer::testing::PumpQueued;
using veneer::testing::PumpUntil;

LRESULT CALLBACK PlainWindowProc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
    return DefWindowProcW(window, msg, wParam, lParam);
}

const wchar_t* PlainWindowClass() {
    static const ATOM atom = [] {
        WNDCLASSW cls{};
        cls.lpfnWndProc = &PlainWindowProc;
        cls.hInstance = GetModuleHandleW(nullptr);
        cls.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
        cls.lpszClassName = L"VeneerScrolledTestWindow";
        return RegisterClassW(&cls);
    }();
    return atom ? L"VeneerScrolledTestWindow" : nullptr;
}

// What the screen shows of `window`, its whole window rectangle, read through its window DC.
std::unique_ptr<PaintedPixels> ScreenOf(HWND window) {
    RECT r{};
    GetWindowRect(window, &r);
    auto pixels = std::make_unique<PaintedPixels>(r.right - r.left, r.bottom - r.top);
    const HDC dc = GetWindowDC(window);
    BitBlt(pixels->Dc(), 0, 0, pixels->Width(), pixels->Height(), dc, 0, 0, SRCCOPY);
    ReleaseDC(window, dc);
    return pixels;
}

int Arrow() {
    return GetSystemMetrics(SM_CXHSCROLL);
}

void SetRange(HWND window, int bar, int min, int max, unsigned page, int pos) {
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_ALL | SIF_DISABLENOSCROLL; // the bar stays, even for an empty range
    info.nMin = min;
    info.nMax = max;
    info.nPage = page;
    info.nPos = pos;
    SetScrollInfo(window, bar, &info, TRUE);
}

INPUT MouseInput(DWORD flags, POINT at = {}) {
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = flags;
    if (flags & MOUSEEVENTF_ABSOLUTE) {
        const POINT normalised = veneer::testing::NormalisedScreenPoint(at);
        input.mi.dx = normalised.x;
        input.mi.dy = normalised.y;
    }
    return input;
}

// What a test reads while a drag goes on: the content's first line and, where the skin paints, the top
// of its pressed thumb in window pixels (0 where there is none).
struct DragState {
    int Line = 0;
    int ThumbTop = 0;
};

// Real mouse input, as a person gives it: the left button pressed where the cursor is, the mouse moved
// through a path one event at a time and released at its last point. A press on a thumb starts a modal
// loop on this thread, which dispatches timers, so the input is given by this thread's timer: each event
// once the one before has been handled. A timer message comes only when no sent, posted or input message
// and no paint waits, so after each move the window has scrolled and painted before `Observe` reads it.
class MouseScript {
public:
    MouseScript(const std::vector<POINT>& path, std::function<DragState()> observe)
        : FObserve(std::move(observe)) {
        FSteps.push_back(MouseInput(MOUSEEVENTF_LEFTDOWN));
        for (const POINT& to : path)
            FSteps.push_back(MouseInput(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, to));
        FSteps.push_back(MouseInput(MOUSEEVENTF_LEFTUP));
    }

    // Gives the input and answers what was observed after each move. A drag loop still holding the
    // capture after the release fails the test and is ended, so that the test goes on.
    std::vector<DragState> Run() {
        Running = this;
        const UINT_PTR timer = SetTimer(nullptr, 0, USER_TIMER_MINIMUM, &Tick);
        EXPECT_TRUE(PumpUntil([&] { return FDone; }, 20000 + 1000 * static_cast<int>(FSteps.size())));
        KillTimer(nullptr, timer);
        Running = nullptr;
        EXPECT_FALSE(FCaptureKeptAfterRelease) << "the drag did not end with the release";
        return FSeen;
    }

private:
    static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) {
        if (Running) Running->Step();
    }
    void Step() {
        if (FDone || HIWORD(GetQueueStatus(QS_INPUT)) != 0) return; // the last event is still on its way
        if (FNext > 1 && FNext < FSteps.size() && FObserve) FSeen.push_back(FObserve()); // after a move
        if (FNext == FSteps.size()) {
            if (GetCapture()) {
                FCaptureKeptAfterRelease = true;
                ReleaseCapture();
            }
            FDone = true;
            return;
        }
        SendInput(1, &FSteps[FNext++], sizeof(INPUT));
    }

    static inline MouseScript* Running = nullptr;
    std::vector<INPUT> FSteps;
    std::function<DragState()> FObserve;
    std::vector<DragState> FSeen;
    size_t FNext = 0;
    bool FDone = false;
    bool FCaptureKeptAfterRelease = false;
};

// A press at `from` moved along `path`; `observe`, when given, runs after each move. The values it
// read are returned one per move.
std::vector<DragState> DragAlong(POINT from, const std::vector<POINT>& path,
                                 const std::function<DragState()>& observe = {}) {
    SetCursorPos(from.x, from.y);
    // The press lands where the cursor is: it must have reached `from` first.
    EXPECT_TRUE(PumpUntil([&] {
        POINT at{};
        return GetCursorPos(&at) && at.x == from.x && at.y == from.y;
    }));
    return MouseScript(path, observe).Run();
}

// A press at `from`, moved by `by` in `steps` even steps and released there.
void DragWithMouse(POINT from, POINT by, int steps) {
    std::vector<POINT> path;
    for (int i = 1; i <= steps; ++i)
        path.push_back({from.x + by.x * i / steps, from.y + by.y * i / steps});
    DragAlong(from, path);
}

void ClickWithMouse(POINT at) {
    DragWithMouse(at, POINT{0, 0}, 0);
}

class ScrollbarSkinTest : public veneer::test::ControlTest {
protected:
    void SetUp() override {
        ControlTest::SetUp();
        FSkinData = std::make_unique<TSkinData>(nullptr);
        ASSERT_TRUE(LoadScrollTestSkin(*FSkinData));
        FForm = ShowForm(420, 320);
    }
    void TearDown() override {
        for (HWND window : FWindows)
            DestroyWindow(window);
        FSkins.clear();
        delete FForm;
        FSkinData.reset();
        ControlTest::TearDown();
    }

    // A plain child window with a one-pixel border and the given bars, skinned through its procedure.
    HWND SkinnedWindow(int width, int height, DWORD bars, DWORD exStyle = 0, int x = 10) {
        const HWND window =
            CreateWindowExW(exStyle, PlainWindowClass(), L"", WS_CHILD | WS_VISIBLE | WS_BORDER | bars, x, 10,
                            width, height, FForm->Handle(), nullptr, GetModuleHandleW(nullptr), nullptr);
        FWindows.push_back(window);
        auto skin = std::make_unique<TSkinScrollbar>(nullptr);
        skin->AttachHandle(window, {&FHost, FSkinData.get(), nullptr});
        FSkins.push_back(std::move(skin));
        return window;
    }

    // A memo of `lines` numbered lines with a vertical bar at (x, 10), 150 x 120; skinned with thumb
    // tracking unless `skinned` is false.
    TMemo* Memo(int x, int lines, bool skinned) {
        auto* memo = new TMemo(FForm);
        memo->SetBounds(x, 10, 150, 120);
        memo->SetScrollBars(ssVertical);
        memo->SetParent(FForm);
        memo->HandleNeeded();
        std::wstring text;
        for (int i = 0; i < lines; ++i)
            text += L"line " + std::to_wstring(i) + L"\r\n";
        SetWindowTextW(memo->Handle(), text.c_str());
        if (skinned) {
            auto skin = std::make_unique<TSkinScrollbar>(nullptr);
            skin->AttachControl(*memo, {&FHost, FSkinData.get(), nullptr, false, true});
            FSkins.push_back(std::move(skin));
        }
        PumpQueued();
        return memo;
    }

    TSkinScrollbar& LastSkin() { return *FSkins.back(); }

    TestSkinHost FHost;
    std::unique_ptr<TSkinData> FSkinData;
    TForm* FForm = nullptr;
    std::vector<HWND> FWindows;
    std::vector<std::unique_ptr<TSkinScrollbar>> FSkins;
};

int FirstLine(TMemo* memo) {
    return static_cast<int>(SendMessageW(memo->Handle(), EM_GETFIRSTVISIBLELINE, 0, 0));
}

// Where a memo's vertical bar is on the screen.
RECT VerticalBarOnScreen(HWND window) {
    SCROLLBARINFO info{};
    info.cbSize = sizeof info;
    GetScrollBarInfo(window, OBJID_VSCROLL, &info);
    return info.rcScrollBar;
}

TEST_F(ScrollbarSkinTest, TheThumbStandsWhereTheRangeSaysAtStartMiddleAndEnd) {
    // A track of exactly 100 pixels between the arrows of a vertical bar, and the same for a horizontal one.
    const int b = Arrow();
    const int noPage = GetSystemMetrics(SM_CXHTHUMB); // the thumb of a range without a page
    const struct {
        const char* what;
        int min, max;
        unsigned page;
        int pos;
        int thumbPos, thumbSize; // along the track; size 0: no thumb
    } cases[] = {
        {"long range, start", 0, 9999, 100, 0, 0, 8},
        {"long range, middle", 0, 9999, 100, 4950, 46, 8},
        {"long range, end", 0, 9999, 100, 9900, 92, 8},
        {"short range, start", 0, 9, 5, 0, 0, 56},
        {"short range, middle", 0, 9, 5, 2, 22, 56},
        {"short range, end", 0, 9, 5, 5, 44, 56},
        {"range 1", 0, 1, 1, 0, 0, 99},
        // Wine's page check overflows at a range of 2^31-1 and widens any page to 2^31: the page spans
        // the range, so the thumb fills the track. One position less is counted right.
        {"range 2^31-1 under Wine", 0, INT_MAX, 0, INT_MAX / 2, 0, 100},
        {"range 2^31-2, middle", 0, INT_MAX - 1, 0, INT_MAX / 2, (100 - noPage + 1) / 2, noPage},
        {"range 2^31-2, end", 0, INT_MAX - 1, 0, INT_MAX - 1, 100 - noPage, noPage},
        {"range 0: arrows and track only", 0, 0, 0, 0, 0, 0},
    };
    const HWND vertical = SkinnedWindow(60, 2 + 2 * b + 100, WS_VSCROLL);
    const HWND horizontal = SkinnedWindow(2 + 2 * b + 100, 60, WS_HSCROLL, 0, 100);
    for (const auto& c : cases) {
        SetRange(vertical, SB_VERT, c.min, c.max, c.page, c.pos);
        SetRange(horizontal, SB_HORZ, c.min, c.max, c.page, c.pos);
        PumpQueued();
        InvalidateRect(vertical, nullptr, TRUE); // the skin paints after the window's paint
        InvalidateRect(horizontal, nullptr, TRUE);
        PumpQueued();
        const auto down = ScreenOf(vertical);
        const auto across = ScreenOf(horizontal);
        const RECT vThumb = down->BoundsOf(VertThumbColour(1));
        const RECT hThumb = across->BoundsOf(HorzThumbColour(1));
        if (c.thumbSize == 0) {
            EXPECT_EQ(vThumb, RECT{}) << c.what;
            EXPECT_EQ(hThumb, RECT{}) << c.what;
        } else {
            EXPECT_EQ(vThumb,
                      (RECT{60 - 1 - b, 1 + b + c.thumbPos, 60 - 1, 1 + b + c.thumbPos + c.thumbSize}))
                << c.what;
            EXPECT_EQ(hThumb,
                      (RECT{1 + b + c.thumbPos, 60 - 1 - b, 1 + b + c.thumbPos + c.thumbSize, 60 - 1}))
                << c.what;
        }
        // The arrows stand at both ends, the track between them, whatever the range.
        EXPECT_EQ(down->BoundsOf(ScrollArrowColour(9)), (RECT{60 - 1 - b, 1, 60 - 1, 1 + b})) << c.what;
        EXPECT_EQ(down->BoundsOf(ScrollArrowColour(13)),
                  (RECT{60 - 1 - b, 1 + b + 100, 60 - 1, 1 + 2 * b + 100}))
            << c.what;
        EXPECT_EQ(across->BoundsOf(ScrollArrowColour(1)), (RECT{1, 60 - 1 - b, 1 + b, 60 - 1})) << c.what;
        EXPECT_EQ(across->BoundsOf(ScrollArrowColour(5)),
                  (RECT{1 + b + 100, 60 - 1 - b, 1 + 2 * b + 100, 60 - 1}))
            << c.what;
        if (c.thumbSize == 0) {
            EXPECT_EQ(down->At(60 - 1 - b / 2, 1 + b + 50), VertTrackColour(1)) << c.what;
        }
    }
}

TEST_F(ScrollbarSkinTest, TheSizeBoxSitsWhereBothBarsMeetOnEitherSide) {
    const int b = Arrow();
    const struct {
        const char* what;
        DWORD exStyle;
        RECT sizeBox, firstHorizontalArrow;
    } cases[] = {
        {"bar on the right",
         0,
         {200 - 1 - b, 120 - 1 - b, 200 - 1, 120 - 1},
         {1, 120 - 1 - b, 1 + b, 120 - 1}},
        {"bar on the left",
         WS_EX_LEFTSCROLLBAR,
         {1, 120 - 1 - b, 1 + b, 120 - 1},
         {1 + b, 120 - 1 - b, 1 + 2 * b, 120 - 1}},
    };
    for (const auto& c : cases) {
        const HWND window = SkinnedWindow(200, 120, WS_HSCROLL | WS_VSCROLL, c.exStyle);
        SetRange(window, SB_VERT, 0, 50, 10, 0);
        SetRange(window, SB_HORZ, 0, 50, 10, 0);
        InvalidateRect(window, nullptr, TRUE);
        PumpQueued();
        const auto screen = ScreenOf(window);
        EXPECT_EQ(screen->BoundsOf(ScrollSizeBox), c.sizeBox) << c.what;
        EXPECT_EQ(screen->BoundsOf(ScrollArrowColour(1)), c.firstHorizontalArrow) << c.what;
        ShowWindow(window, SW_HIDE);
    }
}

TEST_F(ScrollbarSkinTest, ASkinWithoutArrowsPaintsNoBar) {
    ASSERT_TRUE(LoadScrollTestSkin(*FSkinData, false));
    const HWND window = SkinnedWindow(60, 140, WS_VSCROLL);
    SetRange(window, SB_VERT, 0, 99, 10, 0);
    InvalidateRect(window, nullptr, TRUE);
    PumpQueued();
    const auto screen = ScreenOf(window);
    EXPECT_EQ(screen->BoundsOf(VertTrackColour(1)), RECT{});
    EXPECT_EQ(screen->BoundsOf(ScrollBarBackground), RECT{});
}

TEST_F(ScrollbarSkinTest, ArrowAndTrackClicksScrollALineAndAPage) {
    TMemo* memo = Memo(10, 100, true);
    const HWND window = memo->Handle();
    const RECT bar = VerticalBarOnScreen(window);
    const int b = Arrow();
    const int x = (bar.left + bar.right) / 2;
    const int page = static_cast<int>([&] {
        SCROLLINFO info{};
        info.cbSize = sizeof info;
        info.fMask = SIF_PAGE;
        GetScrollInfo(window, SB_VERT, &info);
        return info.nPage;
    }());
    ASSERT_GT(page, 1);

    ClickWithMouse({x, bar.bottom - b / 2});
    EXPECT_EQ(FirstLine(memo), 1) << "the down arrow";
    ClickWithMouse({x, bar.bottom - b - 3});
    EXPECT_EQ(FirstLine(memo), 1 + page) << "the track below the thumb";
    ClickWithMouse({x, bar.top + b / 2});
    EXPECT_EQ(FirstLine(memo), page) << "the up arrow";
    // Released: no part shows pressed, and the bar shows the normal arrows over the system's.
    EXPECT_EQ(LastSkin().PressedPart(), ScrollPart::None);
    const auto screen = ScreenOf(window);
    RECT window_{};
    GetWindowRect(window, &window_);
    EXPECT_EQ(screen->At(x - window_.left, bar.bottom - b / 2 - window_.top), ScrollArrowColour(13));
    EXPECT_EQ(screen->At(x - window_.left, bar.top + b / 2 - window_.top), ScrollArrowColour(9));
}

TEST_F(ScrollbarSkinTest, KeyboardScrollingRepaintsTheBarOverTheSystems) {
    TMemo* memo = Memo(10, 100, true);
    const HWND window = memo->Handle();
    SetFocus(window);
    // Focus may select the whole text and scroll to its end: the caret goes back to the top.
    SendMessageW(window, EM_SETSEL, 0, 0);
    SendMessageW(window, EM_SCROLLCARET, 0, 0);
    PumpQueued();
    ASSERT_EQ(FirstLine(memo), 0);
    const auto before = ScreenOf(window);
    const RECT thumbBefore = before->BoundsOf(VertThumbColour(1));
    ASSERT_NE(thumbBefore, RECT{});
    for (int i = 0; i < 3; ++i) {
        SendMessageW(window, WM_KEYDOWN, VK_NEXT, 0);
        SendMessageW(window, WM_KEYUP, VK_NEXT, 0);
    }
    PumpQueued();
    ASSERT_GT(FirstLine(memo), 0);
    const auto after = ScreenOf(window);
    const RECT thumbAfter = after->BoundsOf(VertThumbColour(1));
    EXPECT_GT(thumbAfter.top, thumbBefore.top);
    // Every pixel of the bar is the skin's: nothing of the system's bar is left showing.
    RECT windowRect{};
    GetWindowRect(window, &windowRect);
    const RECT bar = VerticalBarOnScreen(window);
    const std::set<COLORREF> skin{ScrollArrowColour(9), ScrollArrowColour(13), VertTrackColour(1),
                                  VertThumbColour(1), ScrollBarBackground};
    int foreign = 0;
    for (int y = bar.top; y < bar.bottom; ++y)
        for (int x = bar.left; x < bar.right; ++x)
            if (!skin.count(after->At(x - windowRect.left, y - windowRect.top))) ++foreign;
    EXPECT_EQ(foreign, 0);
}

// Where the system's own thumb of a window's vertical (or horizontal) bar stands on the screen, and the
// bar.
struct SystemThumb {
    RECT Bar;
    POINT Middle;
};
SystemThumb SystemThumbOf(HWND window, bool horizontal = false) {
    SCROLLBARINFO info{};
    info.cbSize = sizeof info;
    GetScrollBarInfo(window, horizontal ? OBJID_HSCROLL : OBJID_VSCROLL, &info);
    const RECT& bar = info.rcScrollBar;
    const int thumbMiddle = (info.xyThumbTop + info.xyThumbBottom) / 2;
    return {bar, horizontal ? POINT{bar.left + thumbMiddle, (bar.top + bar.bottom) / 2}
                            : POINT{(bar.left + bar.right) / 2, bar.top + thumbMiddle}};
}

// The middle of the skin's vertical (or horizontal) thumb of a window on the screen, found by its colour.
POINT SkinThumbMiddle(HWND window, bool horizontal = false) {
    RECT windowRect{};
    GetWindowRect(window, &windowRect);
    const RECT thumb = ScreenOf(window)->BoundsOf(horizontal ? HorzThumbColour(1) : VertThumbColour(1));
    EXPECT_NE(thumb, RECT{});
    return {windowRect.left + (thumb.left + thumb.right) / 2,
            windowRect.top + (thumb.top + thumb.bottom) / 2};
}

void ScrollToTop(TMemo* memo) {
    SendMessageW(memo->Handle(), WM_VSCROLL, SB_TOP, 0);
    PumpQueued();
    ASSERT_EQ(FirstLine(memo), 0);
}

TEST_F(ScrollbarSkinTest, ADraggedThumbMovesAMemoExactlyAsTheSystemsDoesAndStaysWhereReleased) {
    TMemo* skinned = Memo(10, 200, true);
    TMemo* plain = Memo(200, 200, false);
    const int b = Arrow();
    RECT windowRect{};
    GetWindowRect(skinned->Handle(), &windowRect);

    // Each thumb grabbed in its middle and dragged the same distance down from the top. The skin's
    // range counts one position less than the system's, so its own scale would land a line short at
    // some distances; the window must scroll to the very line its unskinned self does.
    for (const int travel : {20, 37, 58}) {
        ScrollToTop(skinned);
        ScrollToTop(plain);
        const POINT grip = SkinThumbMiddle(skinned->Handle());
        const int thumbTop = ScreenOf(skinned->Handle())->BoundsOf(VertThumbColour(1)).top;
        DragWithMouse(grip, {0, travel}, 4);
        EXPECT_FALSE(LastSkin().Dragging());
        EXPECT_EQ(GetCapture(), nullptr);
        const int skinnedLine = FirstLine(skinned);
        EXPECT_EQ(skinnedLine, GetScrollPos(skinned->Handle(), SB_VERT)) << "the content follows the bar";
        // Released `travel` pixels down: the thumb is drawn there (the range has more lines than the track
        // pixels, so the line it stands for puts it back on the same pixel, give or take one).
        EXPECT_NEAR(ScreenOf(skinned->Handle())->BoundsOf(VertThumbColour(1)).top, thumbTop + travel, 1)
            << travel;

        DragWithMouse(SystemThumbOf(plain->Handle()).Middle, {0, travel}, 4);
        EXPECT_EQ(skinnedLine, FirstLine(plain)) << travel;
    }

    // Past the end of the track (10 pixels below the bar: further away the system puts its thumb
    // back) both show the last page exactly.
    const POINT skinnedFrom = SkinThumbMiddle(skinned->Handle());
    DragWithMouse(skinnedFrom, {0, VerticalBarOnScreen(skinned->Handle()).bottom + 10 - skinnedFrom.y}, 6);
    const SystemThumb plainThumb = SystemThumbOf(plain->Handle());
    DragWithMouse(plainThumb.Middle, {0, plainThumb.Bar.bottom + 10 - plainThumb.Middle.y}, 6);
    EXPECT_EQ(FirstLine(skinned), FirstLine(plain));
    EXPECT_GT(FirstLine(skinned), 150);
    const RECT atEnd = ScreenOf(skinned->Handle())->BoundsOf(VertThumbColour(1));
    EXPECT_EQ(atEnd.bottom, (VerticalBarOnScreen(skinned->Handle()).bottom - windowRect.top) - b);
}

TEST_F(ScrollbarSkinTest, AThumbDraggedFarFromTheBarGoesBackAndComesForwardAsTheSystemsDoes) {
    TMemo* skinned = Memo(10, 200, true);
    TMemo* plain = Memo(200, 200, false);
    // The path of one drag that starts on a thumb, for either memo: the mouse strays from the bar up to
    // where Wine's own bars stop following it (8 thicknesses across the bar and 2 along it, measured with
    // real input on the unskinned memo) and one pixel further, on every side that shows it.
    const auto path = [](RECT bar, POINT grip) -> std::vector<POINT> {
        const int w = bar.right - bar.left;
        const int y = grip.y + 30;
        return {
            {grip.x, y},                      // dragging
            {bar.right + 8 * w - 1, y},       // still dragging, far to the right
            {bar.right + 8 * w, y},           // too far: back where the drag began
            {bar.left - 8 * w, y},            // dragging again, far to the left
            {bar.left - 8 * w - 1, y},        // too far
            {grip.x, bar.bottom + 2 * w - 1}, // below the bar: the last page
            {grip.x, bar.bottom + 2 * w},     // too far
            {grip.x, y},                      // back, and released there
        };
    };
    const auto observe = [](HWND window, COLORREF pressedThumb) {
        return [=] {
            const LRESULT line = SendMessageW(window, EM_GETFIRSTVISIBLELINE, 0, 0);
            const int top = pressedThumb ? ScreenOf(window)->BoundsOf(pressedThumb).top : 0;
            return DragState{static_cast<int>(line), top};
        };
    };
    const POINT grip = SkinThumbMiddle(skinned->Handle());
    const int thumbTop = ScreenOf(skinned->Handle())->BoundsOf(VertThumbColour(1)).top;
    const std::vector<DragState> skinnedSeen =
        DragAlong(grip, path(VerticalBarOnScreen(skinned->Handle()), grip),
                  observe(skinned->Handle(), VertThumbColour(2)));
    const SystemThumb plainThumb = SystemThumbOf(plain->Handle());
    const std::vector<DragState> plainSeen =
        DragAlong(plainThumb.Middle, path(plainThumb.Bar, plainThumb.Middle), observe(plain->Handle(), 0));
    ASSERT_EQ(skinnedSeen.size(), 8u);
    ASSERT_EQ(plainSeen.size(), 8u);

    const int dragged = plainSeen[0].Line;
    ASSERT_GT(dragged, 0);
    const struct {
        const char* what;
        bool holds; // the thumb follows the mouse
        bool atEnd; // to the end of the track
    } steps[] = {
        {"dragging", true, false},
        {"still dragging to the right", true, false},
        {"too far to the right", false, false},
        {"dragging again to the left", true, false},
        {"too far to the left", false, false},
        {"below the bar", true, true},
        {"too far below", false, false},
        {"back on the bar", true, false},
    };
    for (size_t i = 0; i < 8; ++i) {
        const auto& step = steps[i];
        EXPECT_EQ(skinnedSeen[i].Line, plainSeen[i].Line) << step.what;
        if (!step.holds) {
            EXPECT_EQ(skinnedSeen[i].Line, 0) << step.what;
            EXPECT_EQ(skinnedSeen[i].ThumbTop, thumbTop) << step.what << ": the pressed thumb at the start";
        } else if (step.atEnd) {
            EXPECT_GT(skinnedSeen[i].Line, 150) << step.what;
        } else {
            EXPECT_EQ(skinnedSeen[i].Line, dragged) << step.what;
            EXPECT_EQ(skinnedSeen[i].ThumbTop, thumbTop + 30)
                << step.what << ": the pressed thumb under the mouse";
        }
    }
    // Released on the bar: both stay on the line of the last move, and the thumb is no longer pressed.
    EXPECT_EQ(FirstLine(skinned), dragged);
    EXPECT_EQ(FirstLine(plain), dragged);
    EXPECT_EQ(LastSkin().PressedPart(), ScrollPart::None);
    EXPECT_EQ(ScreenOf(skinned->Handle())->BoundsOf(VertThumbColour(2)), RECT{});
}

TEST_F(ScrollbarSkinTest, TheScrollBarControlPaintsItsWholeWindowInEitherOrientation) {
    const int b = Arrow();
    const struct {
        const char* what;
        TScrollBarKind kind;
        COLORREF thumb, firstArrow;
    } cases[] = {
        {"horizontal", sbHorizontal, HorzThumbColour(1), ScrollArrowColour(1)},
        {"vertical", sbVertical, VertThumbColour(1), ScrollArrowColour(9)},
    };
    int x = 10;
    for (const auto& c : cases) {
        auto* bar = new TScrollBar(FForm);
        bar->SetKind(c.kind);
        // A track of 100 pixels; 0..99 with a page of 10 counts 100 positions: a thumb of 10.
        if (c.kind == sbHorizontal)
            bar->SetBounds(x, 200, 2 * b + 100, b);
        else
            bar->SetBounds(x, 10, b, 2 * b + 100);
        bar->SetParent(FForm);
        bar->HandleNeeded();
        bar->SetMax(99);
        bar->SetPageSize(10);
        auto* skin = new TSkinScControl(bar);
        skin->AttachControl(*bar, {&FHost, FSkinData.get(), nullptr});
        bar->SetPosition(45);
        PumpQueued();
        const auto screen = ScreenOf(bar->Handle());
        const RECT thumb = screen->BoundsOf(c.thumb);
        const RECT expected =
            c.kind == sbHorizontal ? RECT{b + 45, 0, b + 55, b} : RECT{0, b + 45, b, b + 55};
        EXPECT_EQ(thumb, expected) << c.what;
        EXPECT_EQ(screen->BoundsOf(c.firstArrow), (RECT{0, 0, b, b})) << c.what;
        x += 60;
    }
}

TEST_F(ScrollbarSkinTest, AListViewDragsItsOwnThumbAndTheSkinPaintsOverEveryStep) {
    // A report list of `Items` items at (x, 10), skinned (the system drags its thumb) or left plain. Few
    // items: under Wine each insert into a shown list view costs tens of milliseconds.
    constexpr int Items = 80;
    const auto listView = [this](int x, bool skinned) {
        auto* list = new TListView(FForm);
        list->SetBounds(x, 10, 180, 140);
        list->SetViewStyle(vsReport);
        auto columns = std::make_unique<TStringList>();
        columns->Add("Name");
        list->SetColumns(columns.get());
        auto items = std::make_unique<TStringList>();
        for (int i = 0; i < Items; ++i)
            items->Add("item " + std::to_string(i));
        list->SetItems(items.get());
        list->SetParent(FForm);
        list->HandleNeeded();
        if (skinned) {
            auto* skin = new TSkinListView(list);
            skin->AttachControl(*list, {&FHost, FSkinData.get(), nullptr, false, false});
            EXPECT_FALSE(skin->TracksThumb());
        }
        PumpQueued();
        return list;
    };
    const auto topIndex = [](TListView* list) {
        return static_cast<int>(SendMessageW(list->Handle(), LVM_GETTOPINDEX, 0, 0));
    };
    TListView* list = listView(10, true);
    TListView* plain = listView(200, false);

    // The same travel from the top scrolls both to the same item.
    DragWithMouse(SkinThumbMiddle(list->Handle()), {0, 37}, 4);
    DragWithMouse(SystemThumbOf(plain->Handle()).Middle, {0, 37}, 4);
    EXPECT_GT(topIndex(list), 0);
    EXPECT_EQ(topIndex(list), topIndex(plain));

    RECT windowRect{};
    GetWindowRect(list->Handle(), &windowRect);
    const RECT thumb = ScreenOf(list->Handle())->BoundsOf(VertThumbColour(1));
    ASSERT_NE(thumb, RECT{});
    const RECT bar = VerticalBarOnScreen(list->Handle());
    const POINT grip{windowRect.left + (thumb.left + thumb.right) / 2, windowRect.top + thumb.top + 2};
    DragWithMouse(grip, {0, bar.bottom + 10 - grip.y}, 6);
    const int perPage = static_cast<int>(SendMessageW(list->Handle(), LVM_GETCOUNTPERPAGE, 0, 0));
    EXPECT_EQ(topIndex(list) + perPage, Items) << "dragged to the end, the last item shows at the bottom";
    // The bar the system moved its thumb in shows the skin's thumb at the end of the track.
    const auto screen = ScreenOf(list->Handle());
    EXPECT_EQ(screen->BoundsOf(VertThumbColour(1)).bottom, bar.bottom - windowRect.top - Arrow());
    EXPECT_EQ(screen->BoundsOf(VertThumbColour(2)), RECT{}) << "released, the thumb is no longer pressed";
}

TEST_F(ScrollbarSkinTest, ADraggedThumbScrollsAGridToTheRowItsUnskinnedSelfShows) {
    // A grid of 300 rows and 60 columns at (x, 10), skinned with thumb tracking or left plain.
    const auto stringGrid = [this](int x, bool skinned) {
        auto* grid = new TStringGrid(FForm);
        grid->SetRowCount(300);
        grid->SetColCount(60);
        grid->SetDefaultRowHeight(18);
        grid->SetBounds(x, 10, 200, 150);
        grid->SetParent(FForm);
        grid->HandleNeeded();
        if (skinned) {
            auto* skin = new TSkinScrollbar(grid);
            skin->AttachControl(*grid, {&FHost, FSkinData.get(), nullptr, false, true});
        }
        PumpQueued();
        return grid;
    };
    TStringGrid* grid = stringGrid(10, true);
    TStringGrid* plain = stringGrid(215, false);

    RECT windowRect{};
    GetWindowRect(grid->Handle(), &windowRect);
    for (const int travel : {30, 47}) {
        grid->SetTopRow(1);
        plain->SetTopRow(1);
        PumpQueued();
        const int thumbTop = ScreenOf(grid->Handle())->BoundsOf(VertThumbColour(1)).top;
        DragWithMouse(SkinThumbMiddle(grid->Handle()), {0, travel}, 5);
        DragWithMouse(SystemThumbOf(plain->Handle()).Middle, {0, travel}, 5);
        EXPECT_GT(grid->TopRow(), 1) << travel;
        EXPECT_EQ(grid->TopRow(), plain->TopRow()) << travel;
        EXPECT_EQ(grid->TopRow(), GetScrollPos(grid->Handle(), SB_VERT)) << "the rows follow the bar";
        EXPECT_NEAR(ScreenOf(grid->Handle())->BoundsOf(VertThumbColour(1)).top, thumbTop + travel, 1)
            << travel;
    }

    const RECT bar = VerticalBarOnScreen(grid->Handle());
    const POINT again{SkinThumbMiddle(grid->Handle()).x,
                      windowRect.top + ScreenOf(grid->Handle())->BoundsOf(VertThumbColour(1)).top + 2};
    DragWithMouse(again, {0, bar.bottom + 10 - again.y}, 5);
    EXPECT_EQ(grid->TopRow(), grid->RowCount() - grid->VisibleRowCount()) << "the last page";

    // The horizontal bar the same way, across the columns.
    DragWithMouse(SkinThumbMiddle(grid->Handle(), true), {33, 0}, 5);
    DragWithMouse(SystemThumbOf(plain->Handle(), true).Middle, {33, 0}, 5);
    EXPECT_GT(grid->LeftCol(), 1);
    EXPECT_EQ(grid->LeftCol(), plain->LeftCol());
}
} // namespace
} // namespace veneer::testing
