// Times one non-client paint of the demo form's window (754 x 458) skinned with the default skin: at an
// unchanged size (the kept pictures are copied), composed again as after a resize, with new pictures,
// a title-bar paint alone and one hot caption button; a resize drag of 100 steps; each next to the
// system's own non-client paint of the same window unskinned, in the same run. Then the demonstration
// form itself is switched on, off and from one of our skins to the other, timed from the manager's action
// to the last paint. Prints microseconds per paint and milliseconds per switch; asserts nothing.
#include "app/DemoProgram.h"
#include "app/Unit1.h"
#include "skin/data/SkinData.h"
#include "skin/forms/WinSkinForm.h"
#include "skin/frame/ElementFrames.h"
#include "skin/imaging/ScratchPicture.h"
#include "skin/imaging/ThreeSliceBar.h"
#include "skin/manager/SkinManager.h"
#include "ui/controls/Application.h"
#include "ui/controls/Form.h"
#include "ui/graphics/Canvas.h"
#include "ui/graphics/GdiHandles.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace veneer {
namespace {

constexpr int kPaints = 500;

void Pump() {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

double Seconds() {
    LARGE_INTEGER frequency, now;
    QueryPerformanceFrequency(&frequency);
    QueryPerformanceCounter(&now);
    return double(now.QuadPart) / double(frequency.QuadPart);
}

double Measure(const char* name, const auto& paint, int paints = kPaints) {
    for (int i = 0; i < 20; ++i)
        paint();
    GdiFlush();
    const double start = Seconds();
    for (int i = 0; i < paints; ++i)
        paint();
    GdiFlush();
    const double us = (Seconds() - start) * 1e6 / paints;
    std::printf("%-58s %9.1f us per paint\n", name, us);
    return us;
}

// Resizes the window by one pixel 100 times, as a drag does, each step painted before the next; the time
// per step, which includes the system's own work of moving a window.
constexpr int kDragSteps = 100;
double MeasureDrag(const char* name, HWND window, int width, int height) {
    const auto step = [&](int i) {
        SetWindowPos(window, nullptr, 0, 0, width + i % kDragSteps + 1, height,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        RedrawWindow(window, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
    };
    for (int i = 0; i < 10; ++i)
        step(i);
    const double start = Seconds();
    for (int i = 0; i < 5 * kDragSteps; ++i)
        step(i);
    GdiFlush();
    const double us = (Seconds() - start) * 1e6 / (5 * kDragSteps);
    SetWindowPos(window, nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    std::printf("%-58s %9.1f us per step\n", name, us);
    return us;
}

// Every form skin of the manager is ready to paint (and there is one).
bool AllFormsSkinned() {
    if (!SkinManager || SkinManager->FormSkins().empty()) return false;
    return std::all_of(SkinManager->FormSkins().begin(), SkinManager->FormSkins().end(),
                       [](const TWinSkinForm* form) { return form->State() == TFormSkinState::Ready; });
}

// From the manager's action on a request of `data` until the last paint it caused: messages are handled
// until none is posted and no window waits for a paint, and `done` holds. In milliseconds.
double actionAlone = 0; // of the last switch: until the manager's action returned, in milliseconds

double MeasureSwitch(const std::function<bool()>& done) {
    const double start = Seconds();
    SkinManager->RunPendingAction();
    actionAlone = (Seconds() - start) * 1e3;
    for (;;) {
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
        GdiFlush();
        if (done() && HIWORD(GetQueueStatus(QS_PAINT | QS_POSTMESSAGE | QS_SENDMESSAGE)) == 0) break;
        if (Seconds() - start > 10) break; // never settled: the figure shows it
        Sleep(0);
    }
    return (Seconds() - start) * 1e3;
}

// The demonstration form switched by its own skin component: on, to the other skin and back, off.
void MeasureSkinSwitches(TApplication& application) {
    RegisterDemoClasses();
    TForm1* form = CreateDemoForm(application);
    form->Show();
    SetForegroundWindow(form->Handle());
    while (!SkinManager || SkinManager->State() == TManagerState::NotReady)
        Pump();
    Pump();
    TSkinData& data = *form->SkinData1;
    const String daylight = VENEER_BENCH_SKIN;
    String graphite = daylight;
    graphite.replace(graphite.rfind("daylight"), 8, "graphite");

    constexpr int kRounds = 5;
    // The system's own work for the same form: everything in it repainted, frame and children, unskinned.
    // Switching off repaints as much, so no switch can take less than this.
    double repaint = 0;
    for (int round = 0; round < kRounds; ++round) {
        const double start = Seconds();
        RedrawWindow(form->Handle(), nullptr, nullptr,
                     RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
        GdiFlush();
        repaint += (Seconds() - start) * 1e3;
        Pump();
    }
    repaint /= kRounds;
    std::printf("%-58s %9.1f ms\n", "system repaint of the whole form, unskinned", repaint);

    const char* names[] = {"skin switched on (demo form)", "from one skin to the other", "and back",
                           "skin switched off"};
    double total[4] = {}, worst[4] = {}, action[4] = {};
    for (int round = 0; round < kRounds; ++round) {
        const std::function<void()> requests[4] = {
            [&] { data.SetActive(true); }, [&] { data.SetSkinFile(graphite); },
            [&] { data.SetSkinFile(daylight); }, [&] { data.SetActive(false); }};
        for (int i = 0; i < 4; ++i) {
            requests[i]();
            const double time = i == 3 ? MeasureSwitch([] { return true; }) : MeasureSwitch(AllFormsSkinned);
            total[i] += time;
            worst[i] = std::max(worst[i], time);
            action[i] += actionAlone;
        }
    }
    for (int i = 0; i < 4; ++i)
        std::printf("%-58s %9.1f ms (worst %.1f ms; the action alone %.1f ms)\n", names[i],
                    total[i] / kRounds, worst[i], action[i] / kRounds);
    std::printf(
        "ratios of a switch to the system's repaint of the form: on %.2f, to the other skin %.2f, back "
        "%.2f, off %.2f\n",
        total[0] / kRounds / repaint, total[1] / kRounds / repaint, total[2] / kRounds / repaint,
        total[3] / kRounds / repaint);
}

int Run() {
    TApplication application(nullptr);
    TSkinData skin(nullptr);
    skin.SetSkinFile(VENEER_BENCH_SKIN);
    if (skin.SkinEmpty()) {
        std::printf("forms_bench: cannot load %s\n", VENEER_BENCH_SKIN);
        return 1;
    }
    TSkinManage& manager = EnsureSkinManager();
    manager.RegisterSkinData(&skin);

    TForm form(nullptr);
    form.SetBounds(40, 40, 754, 458);
    form.SetCaption("Form1");
    form.Show();
    SetForegroundWindow(form.Handle());
    Pump();
    const HWND window = form.Handle();

    std::printf("forms_bench (%d-bit): %d paints each, window 754 x 458\n",
                static_cast<int>(sizeof(void*) * 8), kPaints);
    const double system =
        Measure("system non-client paint, unskinned", [&] { SendMessageW(window, WM_NCPAINT, 1, 0); });
    const double systemDrag = MeasureDrag("system resize drag, unskinned", window, 754, 458);

    manager.SetEnabled(true);
    if (!manager.SkinWindow(window)) {
        std::printf("forms_bench: the form was not skinned\n");
        return 1;
    }
    TWinSkinForm* formSkin = manager.FindFormSkin(window);
    while (formSkin->State() != TFormSkinState::Ready) {
        Pump();
        Sleep(1);
    }
    // The skinned frame keeps the client size: put the window back to the demo form's outer size.
    SetWindowPos(window, nullptr, 0, 0, 754, 458, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    Pump();

    const double same =
        Measure("skinned non-client paint, unchanged size", [&] { SendMessageW(window, WM_NCPAINT, 1, 0); });
    const double composed = Measure("skinned non-client paint, composed again (new size)", [&] {
        formSkin->Frame().InvalidateFrame();
        SendMessageW(window, WM_NCPAINT, 1, 0);
    });
    const double fresh = Measure("skinned non-client paint, new pictures (grown size)", [&] {
        formSkin->Frame().FreeFramePictures();
        SendMessageW(window, WM_NCPAINT, 1, 0);
    });
    const double title = Measure("skinned title-bar paint (caption or buttons changed)", [&] {
        formSkin->Frame().InvalidateTitle();
        WindowDC dc(window);
        formSkin->Frame().PaintTitleBar(dc.get());
    });
    TCaptionButtons& buttons = formSkin->Title().CaptionButtons();
    TWinSysButton* hotButton = nullptr; // the rightmost title button: the close button of our skins
    for (const auto& button : buttons.Buttons())
        if (button->Visible && button->SkinButton.Visibility != MenuBarAlign &&
            (!hotButton || button->BoundsRect.left > hotButton->BoundsRect.left))
            hotButton = button.get();
    const double hot = hotButton ? Measure("skinned caption button, one turning hot",
                                           [&] { formSkin->Title().PaintSysButton(*hotButton, NCStateHot); })
                                 : 0;
    const double drag = MeasureDrag("skinned resize drag", window, 754, 458);
    {
        // The parts of a title paint, into a picture of the title's size.
        const FrameMetrics metrics = formSkin->Frame().Metrics();
        ScratchSurface picture(754, metrics.TitleHeight);
        TCanvas canvas;
        ScopedCanvasDC onPicture(canvas, picture.Dc());
        const RECT titleRect{metrics.BorderLeft, 0, 754 - metrics.BorderRight, metrics.TitleHeight};
        Measure("  of which the title background",
                [&] { formSkin->Frame().PaintFramePart(TFrameBorder::Top, titleRect, picture.Dc()); });
        const std::vector<CaptionButtonSlot> slots = buttons.Slots();
        Measure("  of which the caption's layout", [&] { buttons.Plan(754, slots); });
        const TitlePlan plan = buttons.Plan(754, slots);
        Measure("  of which the caption buttons", [&] { buttons.PaintOnTitle(picture.Dc(), true); });
        Measure("  of which the copy of the title to the screen", [&] {
            WindowDC dc(window);
            BitBlt(dc.get(), 0, 0, 754, metrics.TitleHeight, picture.Dc(), 0, 0, SRCCOPY);
        });
        TFramePart captionBar;
        Measure("  of which the caption text and its background",
                [&] { formSkin->Title().PaintCaptionText(canvas, titleRect, plan.CaptionText, captionBar); });
        TDataSkinTitle* element = skin.Title();
        Measure("  (the shared bar drawn transparent into a picture)", [&] {
            DrawThreeSliceBar(picture.Dc(), {40, 0, 140, metrics.TitleHeight}, element->Image,
                              {element->TextBackLeft, 0, element->TextBackRight, 0}, 1, 2, true, true);
        });
        const HDC dc = picture.Dc();
        ScopedSelectObject font(dc, formSkin->Title().CaptionFont());
        Measure("  of which the caption's text", [&] {
            RECT r{60, 0, 400, metrics.TitleHeight};
            DrawTextW(dc, L"  Form1", 7, &r, DT_SINGLELINE | DT_END_ELLIPSIS);
        });
    }
    std::printf("ratios to the system's paint: unchanged %.2f, new size %.2f, new pictures %.2f, title %.2f, "
                "hot button %.2f; resize drag step %.2f\n",
                same / system, composed / system, fresh / system, title / system, hot / system,
                drag / systemDrag);

    manager.Request(TSkinAction::Deactivate, skin);
    manager.RunPendingAction();
    form.Hide();
    FreeSkinManager();

    MeasureSkinSwitches(application);
    FreeSkinManager();
    return 0;
}

} // namespace
} // namespace veneer

int main() {
    return veneer::Run();
}
