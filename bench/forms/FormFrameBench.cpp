// Times one non-client paint of the demo form's window (754 x 458) skinned with the default skin: at an
// unchanged size (the kept pictures are copied), composed again as after a resize, with new pictures,
// and a title-bar paint alone; next to the system's own non-client paint of the same window unskinned,
// in the same run. Prints microseconds per paint; asserts nothing.
#include "skin/data/SkinData.h"
#include "skin/forms/WinSkinForm.h"
#include "skin/manager/SkinManager.h"
#include "ui/controls/Application.h"
#include "skin/imaging/ScratchPicture.h"
#include "skin/imaging/ThreeSliceBar.h"
#include "ui/controls/Form.h"
#include "ui/graphics/Canvas.h"
#include "ui/graphics/GdiHandles.h"

#include <windows.h>

#include <cstdio>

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

double Measure(const char* name, const auto& paint) {
    LARGE_INTEGER frequency, start, stop;
    QueryPerformanceFrequency(&frequency);
    for (int i = 0; i < 20; ++i)
        paint();
    GdiFlush();
    QueryPerformanceCounter(&start);
    for (int i = 0; i < kPaints; ++i)
        paint();
    GdiFlush();
    QueryPerformanceCounter(&stop);
    const double us = double(stop.QuadPart - start.QuadPart) * 1e6 / double(frequency.QuadPart) / kPaints;
    std::printf("%-58s %9.1f us per paint\n", name, us);
    return us;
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

    manager.FEnabled = true;
    if (!manager.SkinWindow(window)) {
        std::printf("forms_bench: the form was not skinned\n");
        return 1;
    }
    TWinSkinForm* formSkin = manager.FindFormSkin(window);
    while (formSkin->State != TFormSkinState::Ready) {
        Pump();
        Sleep(1);
    }
    // The skinned frame keeps the client size: put the window back to the demo form's outer size.
    SetWindowPos(window, nullptr, 0, 0, 754, 458, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    Pump();

    const double same =
        Measure("skinned non-client paint, unchanged size", [&] { SendMessageW(window, WM_NCPAINT, 1, 0); });
    const double composed = Measure("skinned non-client paint, composed again (new size)", [&] {
        formSkin->FFramePicture.Invalidate();
        SendMessageW(window, WM_NCPAINT, 1, 0);
    });
    const double fresh = Measure("skinned non-client paint, new pictures (grown size)", [&] {
        formSkin->FFramePicture.Clear();
        SendMessageW(window, WM_NCPAINT, 1, 0);
    });
    const double title = Measure("skinned title-bar paint (caption or buttons changed)", [&] {
        formSkin->InvalidateTitle();
        WindowDC dc(window);
        formSkin->PaintTitleBar(dc.get());
    });
    {
        // The parts of a title paint, into a picture of the title's size.
        ScratchSurface picture(754, formSkin->FTitleHeight);
        TCanvas canvas;
        ScopedCanvasDC onPicture(canvas, picture.Dc());
        const RECT titleRect{formSkin->FBorderLeft, 0, 754 - formSkin->FBorderRight, formSkin->FTitleHeight};
        Measure("  of which the title background",
                [&] { formSkin->PaintFramePart(TFrameBorder::Top, titleRect, picture.Dc()); });
        const TitlePlan plan = formSkin->PlanTitle(754, formSkin->CaptionButtonSlots());
        Measure("  of which the caption text and its background",
                [&] { formSkin->PaintCaptionText(canvas, titleRect, plan.CaptionText); });
        TDataSkinTitle* element = skin.Title();
        Measure("  (the shared bar drawn transparent with MaskBlt)", [&] {
            DrawThreeSliceBar(picture.Dc(), {40, 0, 140, formSkin->FTitleHeight}, element->Image,
                              {element->TextBackLeft, 0, element->TextBackRight, 0}, 1, 2, true, true);
        });
        const HDC dc = picture.Dc();
        ScopedSelectObject font(dc, formSkin->FCaptionFont->Handle());
        Measure("  of which the caption's text", [&] {
            RECT r{60, 0, 400, formSkin->FTitleHeight};
            DrawTextW(dc, L"  Form1", 7, &r, DT_SINGLELINE | DT_END_ELLIPSIS);
        });
    }
    std::printf(
        "ratios to the system's paint: unchanged %.2f, new size %.2f, new pictures %.2f, title %.2f\n",
        same / system, composed / system, fresh / system, title / system);

    manager.FPendingSkinData = &skin;
    manager.RequestAction(SkinActionDeactivate, SkinActionDelay);
    manager.RunPendingAction();
    FreeSkinManager();
    return 0;
}

} // namespace
} // namespace veneer

int main() {
    return veneer::Run();
}
