// Times one WM_PAINT of each control kind the button and check-mark skins serve, unskinned (the system's
// or the library's own paint) and skinned, into the same memory DC at the same size, in the same run.
// Prints microseconds per paint and the ratios; asserts nothing.
#include "skin/controls/ControlSkinHost.h"
#include "skin/controls/SkinButtons.h"
#include "skin/controls/SkinCheckMarks.h"
#include "skin/controls/SkinComboBox.h"
#include "skin/controls/SkinEdit.h"
#include "skin/controls/SkinGroupBox.h"
#include "skin/controls/SkinHeader.h"
#include "skin/controls/SkinProgress.h"
#include "skin/controls/SkinScrollbar.h"
#include "skin/controls/SkinSizer.h"
#include "skin/controls/SkinStatusBar.h"
#include "skin/controls/SkinTab.h"
#include "skin/controls/SkinTab31.h"
#include "skin/controls/SkinTrackBar.h"
#include "skin/controls/SkinUpDown.h"
#include "skin/data/SkinData.h"
#include "ui/controls/Application.h"
#include "ui/controls/BitBtn.h"
#include "ui/controls/Buttons.h"
#include "ui/controls/Edits.h"
#include "ui/controls/Form.h"
#include "ui/controls/GroupBoxes.h"
#include "ui/controls/RangeControls.h"
#include "ui/controls/SpeedButton.h"
#include "ui/controls/StatusBars.h"
#include "ui/controls/TabControls.h"
#include "ui/controls/TabSet.h"
#include "ui/graphics/Bitmap.h"
#include "ui/graphics/Canvas.h"
#include "ui/graphics/GdiHandles.h"

#include <windows.h>

#include <commctrl.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace veneer {
namespace {

// Batches alternate between the unskinned and the skinned control and the fastest batch of each counts:
// the machine is shared, and a busy moment must not land on one side only.
constexpr int kBatch = 50;
// Rounds for each control kind; with batches of 50 that is 500 timed paints on each side.
constexpr int kRounds = 10;
// Steps in one pass of the progress bar, and also the top of its range, so a pass ends exactly at
// full.
constexpr int kSteps = 1000;
constexpr int kStepRounds = 5;

// A host with nothing to keep: the bench never leaves a skin listed.
class BenchHost : public TControlSkinHost {
public:
    bool AddControlSkin(TSkinControl*) override { return false; }
    void RemoveControlSkin(TSkinControl*) override {}
    TSkinControl* HotControl() const override { return nullptr; }
    void SetHotControl(TSkinControl*) override {}
};

// Handles what is waiting in the thread's queue and returns once it is empty, without waiting for
// more. Called after controls or skins are made or removed, so that their pending paints do not
// fall into the next timing.
void Pump() {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

// Microseconds per paint over one batch.
double Batch(const std::function<void()>& paint) {
    LARGE_INTEGER frequency, start, stop;
    QueryPerformanceFrequency(&frequency);
    // GDI may hold drawing calls back in a batch. Flushing here keeps earlier drawing out of the
    // time, and the flush before the second reading puts this batch's own drawing in.
    GdiFlush();
    QueryPerformanceCounter(&start);
    for (int i = 0; i < kBatch; ++i)
        paint();
    GdiFlush();
    QueryPerformanceCounter(&stop);
    // Ticks to microseconds, then divided by the batch: 25,000 ticks at 10,000,000 per second are
    // 2,500 us, or 50 us for each of 50 paints.
    return double(stop.QuadPart - start.QuadPart) * 1e6 / double(frequency.QuadPart) / kBatch;
}

// One control kind: how to paint it into a DC, and how to skin it.
struct Kind {
    const char* Name;
    // Null for the kinds made directly as system windows, which are reached by the handle their
    // functions capture.
    TControl* Control;
    std::function<void(HDC)> Paint;
    // Makes a new skin object and attaches it. The caller owns the result and deletes it before
    // the next unskinned batch.
    std::function<TSkinControl*()> Skin;
};

// A memo of 10,000 lines scrolled from top to bottom as a thumb drag does it, one step per pixel of the
// track: the position set, SB_THUMBTRACK sent, the window painted. The same steps for the unskinned memo
// (the system's own drag sends the same message) and the skinned one, whose bar repaints after each.
// Microseconds per step.
double MemoDragStep(TMemo& memo) {
    const HWND window = memo.Handle();
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_ALL;
    GetScrollInfo(window, SB_VERT, &info);
    // The highest position the thumb can reach, which leaves the last page in view: a maximum of
    // 9,999 with a page of 12 gives 9,988.
    const int last = info.nMax - static_cast<int>(info.nPage) + 1;
    // The track is the height without the two arrow buttons: 160 high with 17-pixel buttons gives
    // 126 steps. The lower bound of 1 keeps the divisions by steps valid for a very small memo.
    const int steps = std::max(1, memo.Height() - 2 * GetSystemMetrics(SM_CXHSCROLL));
    const auto scrollTo = [window](int pos, WORD code) {
        SCROLLINFO at{};
        at.cbSize = sizeof at;
        // Only the position is changed, so the range and page that the memo computed stay as they
        // are.
        at.fMask = SIF_POS;
        at.nPos = pos;
        SetScrollInfo(window, SB_VERT, &at, FALSE);
        // The message carries the position in 16 bits, up to 65,535, which is enough for the
        // 10,000 lines used here.
        SendMessageW(window, WM_VSCROLL, MAKEWPARAM(code, static_cast<WORD>(pos)), 0);
        // Paints at once. Without it the invalid areas of many steps would merge, and the time
        // would not hold one paint per step.
        UpdateWindow(window);
    };
    // Back to the top before the clock starts, so each drag covers the same distance whatever the
    // last one left.
    scrollTo(0, SB_THUMBPOSITION);
    LARGE_INTEGER frequency, start, stop;
    QueryPerformanceFrequency(&frequency);
    GdiFlush();
    QueryPerformanceCounter(&start);
    // Multiplying before dividing spreads the rounding and lands exactly on the end: for last
    // 9,988 and 126 steps, step 1 goes to 79 and step 126 to 9,988. The wide type keeps the
    // product from overflowing.
    for (int step = 1; step <= steps; ++step)
        scrollTo(static_cast<int>(static_cast<long long>(last) * step / steps), SB_THUMBTRACK);
    GdiFlush();
    QueryPerformanceCounter(&stop);
    // Ends the drag as releasing the thumb would, after the clock has stopped.
    scrollTo(last, SB_THUMBPOSITION);
    return double(stop.QuadPart - start.QuadPart) * 1e6 / double(frequency.QuadPart) / steps;
}

// The memo row: fastest drag of each side over alternating rounds. Answers the ratio.
double BenchMemoDrag(TForm& form, TSkinData& skin, TControlSkinHost& host) {
    auto* memo = new TMemo(&form);
    memo->SetBounds(200, 100, 180, 160);
    memo->SetScrollBars(ssVertical);
    memo->SetParent(&form);
    std::wstring text;
    for (int i = 0; i < 10000; ++i)
        text += L"line " + std::to_wstring(i) + L" of the memo\r\n";
    // The whole text goes in with one call, ahead of all timing, rather than line by line.
    SetWindowTextW(memo->Handle(), text.c_str());
    Pump();
    double system = 1e9, skinned = 1e9;
    for (int round = 0; round < 5; ++round) {
        system = std::min(system, MemoDragStep(*memo));
        // The skin lives for half a round. Deleting it gives the next round a plain memo again,
        // and the Pump after each change clears the repaints that the change caused.
        auto* scrollSkin = new TSkinScrollbar(memo);
        scrollSkin->AttachControl(*memo, {&host, &skin, nullptr, false, true});
        Pump();
        skinned = std::min(skinned, MemoDragStep(*memo));
        delete scrollSkin;
        Pump();
    }
    std::printf("%-24s unskinned %8.1f us, skinned %8.1f us per drag step\n", "memo 10,000 lines", system,
                skinned);
    delete memo;
    // Above 1 the skinned drag is the slower one; 1.50 means half as much time again.
    return skinned / system;
}

// An edit on screen typed into as a person types: a character, then the paint the system asks for, and
// every 20 characters the whole text set again (what a program's own update does). The same steps for the
// unskinned edit and the skinned one. Microseconds per character.
double EditTypingStep(HWND edit) {
    constexpr int characters = 200;
    // Each run starts from an empty edit that is already painted, so neither the old text nor its
    // removal is timed.
    SetWindowTextW(edit, L"");
    UpdateWindow(edit);
    LARGE_INTEGER frequency, start, stop;
    QueryPerformanceFrequency(&frequency);
    GdiFlush();
    QueryPerformanceCounter(&start);
    for (int i = 1; i <= characters; ++i) {
        // Runs through the alphabet beginning at b: i = 1 sends b, 25 sends z and 26 sends a. The
        // last argument is the repeat count.
        SendMessageW(edit, WM_CHAR, L'a' + i % 26, 1);
        // Happens ten times in 200 characters and also keeps the text short: the 24 characters set
        // here grow to 44 at most before the next reset.
        if (i % 20 == 0) SetWindowTextW(edit, L"set again by the program");
        // No messages are fetched inside this loop, so the paint has to be forced for each
        // character to be drawn within the time.
        UpdateWindow(edit);
    }
    GdiFlush();
    QueryPerformanceCounter(&stop);
    return double(stop.QuadPart - start.QuadPart) * 1e6 / double(frequency.QuadPart) / characters;
}

// The typing row: fastest of each side over alternating rounds. Answers the ratio.
double BenchEditTyping(TForm& form, TSkinData& skin, TControlSkinHost& host) {
    // A plain system edit rather than a TEdit, so the unskinned side is the system's own code with
    // nothing of the library around it.
    HWND edit = CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", L"", WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, 200, 270,
                                180, 24, form.Handle(), nullptr, nullptr, nullptr);
    // An edit shows its caret only while it has the focus, as it does when a person types.
    SetFocus(edit);
    Pump();
    double system = 1e9, skinned = 1e9;
    for (int round = 0; round < 5; ++round) {
        system = std::min(system, EditTypingStep(edit));
        // There is no component behind this window, so the skin gets a null owner and is attached
        // by handle; the delete below is what frees it.
        auto* editSkin = new TSkinEdit(nullptr);
        editSkin->AttachHandle(edit, {&host, &skin, nullptr});
        Pump();
        skinned = std::min(skinned, EditTypingStep(edit));
        delete editSkin;
        Pump();
    }
    std::printf("%-24s unskinned %8.1f us, skinned %8.1f us per character\n", "edit typed into", system,
                skinned);
    DestroyWindow(edit);
    return skinned / system;
}

// Builds one form with a sample of each kind, times the paints of all kinds into memory, then the
// memo drag, the typing and the progress bar on screen. It answers 1 only when the skin cannot be
// loaded; the measured times never change the result.
int Run() {
    TApplication application(nullptr);
    TSkinData skin(nullptr);
    skin.SetSkinFile(VENEER_BENCH_SKIN);
    if (skin.SkinEmpty()) {
        std::printf("controls_bench: cannot load %s\n", VENEER_BENCH_SKIN);
        return 1;
    }
    // Declared before the form, as the skin is, so both outlive the form and the controls it owns.
    BenchHost host;
    TForm form(nullptr);
    form.SetBounds(40, 40, 400, 300);
    form.Show();
    Pump();

    auto* button = new TButton(&form);
    button->SetBounds(10, 10, 75, 25);
    button->SetCaption("OK");
    auto* bitButton = new TBitBtn(&form);
    bitButton->SetBounds(10, 45, 75, 25);
    bitButton->SetCaption("Close");
    TBitmap glyph;
    glyph.SetPixelFormat(pf24bit);
    // Two 16 x 16 images side by side, which is why the number of glyphs is set to 2 below.
    glyph.SetSize(32, 16);
    glyph.Canvas().Brush().SetColor(clRed);
    glyph.Canvas().FillRect(RECT{0, 0, 32, 16});
    bitButton->SetGlyph(&glyph);
    bitButton->SetNumGlyphs(2);
    auto* speedButton = new TSpeedButton(&form);
    speedButton->SetBounds(10, 80, 75, 25);
    speedButton->SetCaption("Speed");
    auto* checkBox = new TCheckBox(&form);
    checkBox->SetBounds(10, 115, 120, 21);
    checkBox->SetCaption("Check box");
    checkBox->SetChecked(true);
    auto* radioButton = new TRadioButton(&form);
    radioButton->SetBounds(10, 145, 120, 21);
    radioButton->SetCaption("Radio button");
    radioButton->SetChecked(true);
    auto* groupBox = new TGroupBox(&form);
    groupBox->SetBounds(140, 10, 160, 80);
    groupBox->SetCaption("Group box");
    // The constructor argument made the form their owner, which governs lifetime; the parent set
    // here is what places them on the form.
    for (TControl* control :
         std::initializer_list<TControl*>{button, bitButton, speedButton, checkBox, radioButton, groupBox})
        control->SetParent(&form);
    auto* edit = new TEdit(&form);
    edit->SetBounds(10, 175, 100, 24);
    edit->SetText("Edit");
    edit->SetParent(&form);
    // For a combo box the height given includes the dropped list, so the closed box is much lower
    // than 100. The windows made this way are children of the form's window and are destroyed with
    // it.
    HWND combo = CreateWindowExW(0, L"COMBOBOX", L"", WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST, 10, 205, 120,
                                 100, form.Handle(), nullptr, nullptr, nullptr);
    SendMessageW(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(L"Combo box"));
    SendMessageW(combo, CB_SETCURSEL, 0, 0);
    HWND upDown = CreateWindowExW(0, UPDOWN_CLASSW, nullptr, WS_CHILD | WS_VISIBLE, 320, 10, 16, 30,
                                  form.Handle(), nullptr, nullptr, nullptr);
    HWND header = CreateWindowExW(0, WC_HEADERW, nullptr, WS_CHILD | WS_VISIBLE | HDS_BUTTONS | HDS_HORZ, 140,
                                  100, 200, 20, form.Handle(), nullptr, nullptr, nullptr);
    for (const wchar_t* text : {L"Name", L"Size"}) {
        HDITEMW item{};
        item.mask = HDI_TEXT | HDI_WIDTH | HDI_FORMAT;
        item.cxy = 70;
        item.fmt = HDF_LEFT | HDF_STRING;
        // The structure's text pointer is not const because it also serves for reading items back;
        // inserting only reads the text.
        item.pszText = const_cast<wchar_t*>(text);
        // An index past the last item appends, so the columns keep the order of the list.
        SendMessageW(header, HDM_INSERTITEMW, 99, reinterpret_cast<LPARAM>(&item));
    }
    auto* statusBar = new TStatusBar(&form);
    statusBar->SetParent(&form);
    for (const char* text : {"Ready", "Line 1", "Insert"}) {
        TStatusPanel* panel = statusBar->Panels()->Add();
        panel->SetWidth(80);
        panel->SetText(text);
    }
    statusBar->UpdatePanels();
    HWND sizeGrip = CreateWindowExW(0, L"SCROLLBAR", nullptr, WS_CHILD | WS_VISIBLE | SBS_SIZEGRIP, 340, 10,
                                    16, 16, form.Handle(), nullptr, nullptr, nullptr);
    // Tabs, progress bars and track bars.
    auto* progress = new TProgressBar(&form);
    progress->SetBounds(140, 100, 160, 20);
    progress->SetParent(&form);
    progress->SetPosition(60);
    auto* trackBar = new TTrackBar(&form);
    trackBar->SetBounds(140, 125, 150, 45);
    trackBar->SetParent(&form);
    trackBar->SetPosition(4);
    auto* tabControl = new TTabControl(&form);
    tabControl->SetBounds(140, 175, 160, 80);
    // One list serves both the tab control and the tab set, so they show the same three captions.
    TStringList tabLines;
    for (const char* line : {"One", "Two", "Three"})
        tabLines.Add(line);
    tabControl->SetTabs(&tabLines);
    tabControl->SetParent(&form);
    tabControl->SetTabIndex(1);
    auto* tabSet = new TTabSet(&form);
    tabSet->SetBounds(10, 260, 160, 21);
    tabSet->SetTabs(&tabLines);
    tabSet->SetParent(&form);
    tabSet->SetTabIndex(0);
    // Lets all the new controls finish their first on-screen paint before anything is timed.
    Pump();

    // Makes a paint function that passes the DC in wParam, which these controls take as the target
    // instead of the screen. The handle is asked for at each paint, not stored, so it stays right
    // if the window is made again.
    const auto windowPaint = [](TWinControl* control) {
        return
            [control](HDC dc) { SendMessageW(control->Handle(), WM_PAINT, reinterpret_cast<WPARAM>(dc), 0); };
    };
    // The first argument only carries a type: callers pass a null pointer cast to the skin class,
    // and it is never followed. The function returned makes a fresh skin at each call, which the
    // round loop needs because it deletes one every round.
    const auto attached = [&](auto* skinControl, TWinControl* control) -> std::function<TSkinControl*()> {
        return [&host, &skin, control, skinControl]() -> TSkinControl* {
            using Skin = std::remove_pointer_t<decltype(skinControl)>;
            auto* s = new Skin(control);
            s->AttachControl(*control, {&host, &skin, nullptr});
            return s;
        };
    };
    // The functions in these rows refer to the host, the skin and the controls of this call, so
    // the table must not be used after Run returns.
    std::vector<Kind> kinds{
        {"push button 75 x 25", button, windowPaint(button),
         attached(static_cast<TSkinButton*>(nullptr), button)},
        {"glyph button 75 x 25", bitButton, windowPaint(bitButton),
         attached(static_cast<TSkinBitButton*>(nullptr), bitButton)},
        {"speed button 75 x 25", speedButton,
         [speedButton](HDC dc) { speedButton->Perform(WM_PAINT, reinterpret_cast<WPARAM>(dc)); },
         [&]() -> TSkinControl* {
             // Written out because the helper above takes a windowed control, while this button is
             // painted through Perform and not through a window handle.
             auto* s = new TSkinSpeedButton(speedButton);
             s->AttachControl(*speedButton, {&host, &skin, nullptr});
             return s;
         }},
        {"check box 120 x 21", checkBox, windowPaint(checkBox),
         attached(static_cast<TSkinCheckBox*>(nullptr), checkBox)},
        {"radio button 120 x 21", radioButton, windowPaint(radioButton),
         attached(static_cast<TSkinRadioButton*>(nullptr), radioButton)},
        // The edit's frame is in its border: a print with the border shows it, a paint into a DC does not.
        {"edit 100 x 24", edit,
         [edit](HDC dc) {
             SendMessageW(edit->Handle(), WM_PRINT, reinterpret_cast<WPARAM>(dc), PRF_NONCLIENT | PRF_CLIENT);
         },
         [&]() -> TSkinControl* {
             auto* s = new TSkinEdit(edit);
             s->AttachHandle(edit->Handle(), {&host, &skin, nullptr});
             return s;
         }},
        {"combo box 120 wide", nullptr,
         [combo](HDC dc) { SendMessageW(combo, WM_PAINT, reinterpret_cast<WPARAM>(dc), 0); },
         [&]() -> TSkinControl* {
             // A bare system window has no component to own the skin, so the owner is null and the
             // handle is attached. The up-down, header and size grip rows do the same.
             auto* s = new TSkinComBox(nullptr);
             s->AttachHandle(combo, {&host, &skin, nullptr});
             return s;
         }},
        {"group box 160 x 80", groupBox, windowPaint(groupBox),
         attached(static_cast<TSkinGroupBox*>(nullptr), groupBox)},
        {"up-down 16 x 30", nullptr,
         [upDown](HDC dc) { SendMessageW(upDown, WM_PAINT, reinterpret_cast<WPARAM>(dc), 0); },
         [&]() -> TSkinControl* {
             auto* s = new TSkinUpDown(nullptr);
             s->AttachHandle(upDown, {&host, &skin, nullptr});
             return s;
         }},
        {"header 200 x 20", nullptr,
         [header](HDC dc) { SendMessageW(header, WM_PAINT, reinterpret_cast<WPARAM>(dc), 0); },
         [&]() -> TSkinControl* {
             auto* s = new TSkinHeader(nullptr);
             s->AttachHandle(header, {&host, &skin, nullptr});
             return s;
         }},
        {"status bar, 3 panels", statusBar, windowPaint(statusBar),
         attached(static_cast<TSkinStatusBar*>(nullptr), statusBar)},
        {"size grip 16 x 16", nullptr,
         [sizeGrip](HDC dc) { SendMessageW(sizeGrip, WM_PAINT, reinterpret_cast<WPARAM>(dc), 0); },
         [&]() -> TSkinControl* {
             auto* s = new TSkinSizer(nullptr);
             s->AttachHandle(sizeGrip, {&host, &skin, nullptr});
             return s;
         }},
        {"progress bar 160 x 20", progress, windowPaint(progress),
         attached(static_cast<TSkinProgress*>(nullptr), progress)},
        {"track bar 150 x 45", trackBar, windowPaint(trackBar),
         attached(static_cast<TSkinTrackBar*>(nullptr), trackBar)},
        {"tab control 160 x 80", tabControl, windowPaint(tabControl),
         [&]() -> TSkinControl* {
             auto* s = new TSkinTab(tabControl);
             // Attached by handle although a component exists, unlike most rows with a component;
             // the edit row does this too.
             s->AttachHandle(tabControl->Handle(), {&host, &skin, nullptr});
             return s;
         }},
        {"tab set 160 x 21", tabSet, windowPaint(tabSet),
         attached(static_cast<TSkinTab31*>(nullptr), tabSet)},
    };

    std::printf("controls_bench (%d-bit): fastest of %d batches of %d paints, skin %s\n",
                static_cast<int>(sizeof(void*) * 8), kRounds, kBatch, VENEER_BENCH_SKIN);
    // A new memory DC holds a single monochrome pixel, so nothing useful could be painted until
    // the bitmap below is selected into it.
    const MemoryDC memory = CreateMemoryDC();
    const ClientDC screen(nullptr);
    // Made from the screen's DC to get its colour format; one made from the fresh memory DC would
    // be monochrome. 400 x 80 holds the widest sample, the status bar across the form, and the
    // tallest ones, which are 80 high.
    const ScopedBitmap picture(CreateCompatibleBitmap(screen.get(), 400, 80));
    // Declared last so that it is undone first: a bitmap cannot be deleted while it is selected
    // into a DC.
    const ScopedSelectObject selected(memory.get(), picture.get());
    std::vector<double> ratios;
    for (const Kind& kind : kinds) {
        const auto paint = [&] { kind.Paint(memory.get()); };
        double system = 1e9, skinned = 1e9;
        for (int round = 0; round < kRounds; ++round) {
            // Ten untimed paints on each side keep the cost of first use, such as filling caches,
            // out of the batches.
            for (int i = 0; i < 10; ++i)
                paint(); // warm up
            system = std::min(system, Batch(paint));
            // Made anew in each round, after the unskinned batch, so that batch never runs with a
            // skin attached.
            TSkinControl* skinControl = kind.Skin();
            for (int i = 0; i < 10; ++i)
                paint();
            skinned = std::min(skinned, Batch(paint));
            // Takes the skin off again; the next round's unskinned batch relies on it.
            delete skinControl;
        }
        std::printf("%-24s unskinned %8.1f us, skinned %8.1f us per paint\n", kind.Name, system, skinned);
        // Kept in the order of the table, because the summary below pairs names and ratios by
        // index.
        ratios.push_back(skinned / system);
    }
    // These two add their own window to the form and remove it before they return, so they run
    // after the table and leave the form as it was.
    const double memoDrag = BenchMemoDrag(form, skin, host);
    const double editTyping = BenchEditTyping(form, skin, host);
    std::printf("ratios skinned / unskinned:");
    for (std::size_t i = 0; i < kinds.size(); ++i)
        std::printf(" %s %.2f,", kinds[i].Name, ratios[i]);
    std::printf(" memo thumb drag %.2f, edit typing %.2f\n", memoDrag, editTyping);

    // A progress bar on screen stepped 1,000 times: each step repaints at once (the bar's own UpdateWindow).
    const HWND bar = progress->Handle();
    // With the range 0 to 1,000 and a step of 1, the 1,000 steps of a pass fill the bar exactly
    // once; one more would wrap it back to the start.
    SendMessageW(bar, PBM_SETRANGE32, 0, kSteps);
    SendMessageW(bar, PBM_SETSTEP, 1, 0);
    // Answers milliseconds for the whole pass, not microseconds for one step: 250,000 ticks at
    // 10,000,000 per second are 25 ms.
    const auto stepThrough = [bar] {
        // Empties the bar before the clock starts. Otherwise the second pass would begin at a full
        // bar and wrap on its first step.
        SendMessageW(bar, PBM_SETPOS, 0, 0);
        GdiFlush();
        LARGE_INTEGER frequency, start, stop;
        QueryPerformanceFrequency(&frequency);
        QueryPerformanceCounter(&start);
        for (int i = 0; i < kSteps; ++i)
            SendMessageW(bar, PBM_STEPIT, 0, 0);
        GdiFlush();
        QueryPerformanceCounter(&stop);
        return double(stop.QuadPart - start.QuadPart) * 1e3 / double(frequency.QuadPart);
    };
    double system = 1e9, skinned = 1e9;
    for (int round = 0; round < kStepRounds; ++round) {
        system = std::min(system, stepThrough());
        TSkinControl* skinControl = new TSkinProgress(progress);
        skinControl->AttachControl(*progress, {&host, &skin, nullptr});
        // Clears the repaints caused by attaching, so the skinned pass times only its own steps.
        Pump();
        skinned = std::min(skinned, stepThrough());
        delete skinControl;
        Pump();
    }
    std::printf("progress bar stepped %d times: unskinned %.1f ms, skinned %.1f ms, ratio %.2f\n", kSteps,
                system, skinned, skinned / system);
    return 0;
}

} // namespace
} // namespace veneer

// The exit code tells whether the bench could run, not how fast the skins were.
int main() {
    return veneer::Run();
}
