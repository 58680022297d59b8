// The soak program: every control kind the engine skins on a form, switched on and off, switched between
// our two skins, a skinned window destroyed while its menu is open, forms created and destroyed while
// skinned, message boxes opened and closed while skinned. It counts what the engine holds (GDI objects,
// replaced window procedures, thunks, hooks, form and control skins) before and after, and ends with
//   soak: N switches, N skins changed, 0 leaked, 0 crashed
// Not a timed test: run it under Wine, e.g. scripts/wine-exec build/win64/bin/soak.exe [cycles].
#include "tests/hostile/EveryControlForm.h"

#include "skin/data/SkinData.h"
#include "skin/forms/WinSkinForm.h"
#include "skin/imaging/ScratchPicture.h"
#include "skin/manager/SkinManager.h"
#include "ui/controls/Application.h"
#include "ui/controls/ObjectInstance.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/graphics/GdiHandles.h"
#include "ui/menus/Menus.h"

#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace veneer {
namespace {

using hostile::TEveryControlForm;

void Pump(int milliseconds = 0) {
    const DWORD until = GetTickCount() + static_cast<DWORD>(milliseconds);
    do {
        Application->ProcessMessages();
        if (milliseconds > 0) Sleep(1);
    } while (static_cast<int>(until - GetTickCount()) > 0);
}

// What the manager's timer would run, run now: the soak switches far more often than a person.
void RunRequests() {
    if (!SkinManager) return;
    for (int i = 0; i < 3 && (SkinManager->PendingRequester() || SkinManager->ReleasePending()); ++i)
        SkinManager->RunPendingAction();
    Pump();
}

// The time of each cycle of a repeated step, to tell whether a step grows slower with use: it prints the mean
// of every block of 100 cycles, wall-clock and the process's CPU time (the wall clock alone says little on a
// shared machine), and the first block against the last. On a shared machine even CPU time stretches with
// the load, so each block also times a fixed piece of work: a step that grows slower with use grows against
// that yardstick too, one that only suffers the load does not.
class CycleTimes {
public:
    explicit CycleTimes(const char* what) : FWhat(what) {}
    void Start() {
        FWall = Clock::now();
        FCpu = ProcessCpuSeconds();
    }
    // Ends a cycle; a block of 100 that is complete is printed at once, so that a long run shows its pace.
    void Stop() {
        FWallMs.push_back(std::chrono::duration<double, std::milli>(Clock::now() - FWall).count());
        FCpuMs.push_back((ProcessCpuSeconds() - FCpu) * 1000);
        const std::size_t n = FWallMs.size();
        if (n % kBlock != 0) return;
        std::printf("soak: %s cycles %zu-%zu: %.2f ms per cycle (CPU %.2f ms; the fixed work took %.0f ms)\n",
                    FWhat, n - kBlock + 1, n, Mean(FWallMs, n - kBlock), Mean(FCpuMs, n - kBlock),
                    FixedWorkCpuMs());
        std::fflush(stdout);
    }
    void PrintFirstAndLast() const {
        const std::size_t n = FWallMs.size();
        if (n < 2) return;
        const std::size_t last = n > kBlock ? n - kBlock : 0;
        std::printf(
            "soak: %s, first %zu cycles %.2f ms, last %zu cycles %.2f ms per cycle (CPU %.2f / %.2f ms)\n",
            FWhat, std::min(n, kBlock), Mean(FWallMs, 0), n - last, Mean(FWallMs, last), Mean(FCpuMs, 0),
            Mean(FCpuMs, last));
        std::fflush(stdout);
    }

private:
    using Clock = std::chrono::steady_clock;
    static constexpr std::size_t kBlock = 100;
    // The mean of the block of (at most) 100 that begins at first.
    static double Mean(const std::vector<double>& values, std::size_t first) {
        const std::size_t end = std::min(values.size(), first + kBlock);
        double sum = 0;
        for (std::size_t i = first; i < end; ++i)
            sum += values[i];
        return end > first ? sum / double(end - first) : 0;
    }
    // CPU time of a fixed piece of work (hashing 512 MiB of a small buffer; the system counts CPU time in
    // ticks of 10 ms): a yardstick for the machine's pace.
    static double FixedWorkCpuMs() {
        static std::vector<std::uint32_t> buffer(1 << 16, 1);
        const double start = ProcessCpuSeconds();
        std::uint32_t hash = 2166136261u;
        for (int round = 0; round < 2048; ++round)
            for (std::uint32_t& word : buffer)
                hash = (hash ^ (word += hash)) * 16777619u;
        buffer[0] = hash; // kept for the next call, so that the work is not optimized away
        return (ProcessCpuSeconds() - start) * 1000;
    }
    static double ProcessCpuSeconds() {
        FILETIME created, exited, kernel, user;
        if (!GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user)) return 0;
        const auto seconds = [](const FILETIME& time) {
            return double(ULARGE_INTEGER{{time.dwLowDateTime, time.dwHighDateTime}}.QuadPart) / 1e7;
        };
        return seconds(kernel) + seconds(user);
    }
    const char* FWhat;
    Clock::time_point FWall;
    double FCpu = 0;
    std::vector<double> FWallMs, FCpuMs;
};

// Window procedures of the thread's windows as they were before any skin: a window whose procedure
// differs later has it replaced.
class WindowProcs {
public:
    void Record() {
        FProcs.clear();
        ForEachWindow([this](HWND window) { FProcs[window] = GetWindowLongPtrW(window, GWLP_WNDPROC); });
    }
    int Replaced() const {
        int replaced = 0;
        for (const auto& [window, proc] : FProcs)
            if (IsWindow(window) && GetWindowLongPtrW(window, GWLP_WNDPROC) != proc) ++replaced;
        return replaced;
    }

private:
    using Visitor = std::function<void(HWND)>;
    // Enumeration callbacks are stdcall on 32-bit Windows: plain functions, not lambdas.
    static BOOL CALLBACK VisitChild(HWND child, LPARAM visitor) {
        (*reinterpret_cast<const Visitor*>(visitor))(child);
        return TRUE;
    }
    static BOOL CALLBACK VisitTopLevel(HWND window, LPARAM visitor) {
        (*reinterpret_cast<const Visitor*>(visitor))(window);
        EnumChildWindows(window, VisitChild, visitor);
        return TRUE;
    }
    static void ForEachWindow(const Visitor& visit) {
        EnumThreadWindows(GetCurrentThreadId(), VisitTopLevel, reinterpret_cast<LPARAM>(&visit));
    }
    std::map<HWND, LONG_PTR> FProcs;
};

struct Counts {
    long GdiObjects = 0;   // our owners' live handles
    DWORD SystemGdi = 0;   // the system's count for the process (0 where it does not count)
    DWORD SystemUser = 0;  // windows, menus, hooks... as the system counts them
    int ReplacedProcs = 0; // window procedures still replaced
    int ControlProcs = 0;  // controls whose WindowProc is not their own
    int Thunks = 0;        // window-procedure thunks
    int Hooks = 0;         // the manager's hooks
    int FormSkins = 0;
    int ControlSkins = 0;
    int PopupSkins = 0;

    void Print(const char* when) const {
        std::printf(
            "soak: %-5s GDI objects %ld (system %lu, USER %lu), replaced window procedures %d, replaced "
            "control procedures %d, thunks %d, hooks %d, form skins %d, control skins %d, popup skins %d\n",
            when, GdiObjects, static_cast<unsigned long>(SystemGdi), static_cast<unsigned long>(SystemUser),
            ReplacedProcs, ControlProcs, Thunks, Hooks, FormSkins, ControlSkins, PopupSkins);
    }
    // How many of the counts grew.
    int Leaked(const Counts& start) const {
        return (GdiObjects > start.GdiObjects) + (SystemGdi > start.SystemGdi) +
               (SystemUser > start.SystemUser) + (ReplacedProcs > start.ReplacedProcs) +
               (ControlProcs > start.ControlProcs) + (Thunks > start.Thunks) + (Hooks > start.Hooks) +
               (FormSkins > start.FormSkins) + (ControlSkins > start.ControlSkins) +
               (PopupSkins > start.PopupSkins);
    }
};

class Soak {
public:
    Soak(int cycles, String daylight, String graphite)
        : FCycles(cycles), FDaylight(std::move(daylight)), FGraphite(std::move(graphite)) {}

    int Run() {
        FData.SetSkinFile(FDaylight);
        if (FData.SkinEmpty()) {
            std::printf("soak: cannot load %s\n", FDaylight.c_str());
            return 2;
        }
        TSkinManage& manager = EnsureSkinManager();
        manager.RegisterSkinData(&FData);
        manager.InstallHook();
        manager.MarkReady();
        FForm = new TEveryControlForm(&FApp, 80, 60);
        FForm->Show();
        Pump(50);
        RunRequests();
        for (TControl* control : FForm->Controls())
            FControlProcs[control] = control->WindowProc;
        FProcs.Record();
        // One round of every step first: what the engine makes once and keeps for the life of the program
        // (fonts, menu pictures, the popup-menu window procedure) is then in the counts at the start.
        const Counts cold = Count();
        RunSteps(1);
        FSwitches = FSkinChanges = 0;
        const Counts start = Count();
        std::printf("soak: kept after the first round: GDI objects %ld, thunks %d\n",
                    start.GdiObjects - cold.GdiObjects, start.Thunks - cold.Thunks);
        start.Print("start");
        RunSteps(FCycles);
        Switch(false);
        Pump(3 * SkinActionDelay); // form skins of destroyed windows are freed on a later tick
        RunRequests();

        const Counts end = Count();
        end.Print("end");
        const int leaked = end.Leaked(start);
        std::printf("soak: %d switches, %d skins changed, %d leaked, %d crashed\n", FSwitches, FSkinChanges,
                    leaked, FCrashed);
        delete FForm;
        return leaked == 0 && FCrashed == 0 ? 0 : 1;
    }

private:
    void RunSteps(int cycles) {
        Step("switching on and off", [&] { SwitchOnAndOff(cycles); });
        Step("changing skins", [&] { ChangeSkins(cycles); });
        Step("destroying windows with a menu open", [&] { DestroyWithMenuOpen(std::max(2, cycles / 20)); });
        Step("creating and destroying forms", [&] { CreateAndDestroyForms(std::max(1, cycles / 5)); });
        Step("opening and closing message boxes", [&] { MessageBoxes(std::max(2, cycles / 10)); });
    }

    Counts Count() {
        ReleaseScratchSurfaces(); // the off-screen pictures painters keep between paints
        Counts c;
        c.GdiObjects = GdiLiveHandles();
        c.SystemGdi = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS);
        c.SystemUser = GetGuiResources(GetCurrentProcess(), GR_USEROBJECTS);
        c.ReplacedProcs = FProcs.Replaced();
        for (const auto& [control, proc] : FControlProcs)
            c.ControlProcs += !(control->WindowProc == proc);
        c.Thunks = ObjectInstanceCount();
        c.Hooks = SkinManager && SkinManager->Hook() ? 1 : 0;
        c.FormSkins = SkinManager ? static_cast<int>(SkinManager->FormSkins().size()) : 0;
        c.PopupSkins = SkinManager ? static_cast<int>(SkinManager->PopupSkins().size()) : 0;
        if (SkinManager)
            for (TWinSkinForm* skin : SkinManager->FormSkins())
                c.ControlSkins += skin->ControlSkins().Count();
        return c;
    }

    void Step(const char* what, const std::function<void()>& step) {
        try {
            step();
        } catch (const std::exception& error) {
            ++FCrashed;
            std::printf("soak: %s raised: %s\n", what, error.what());
        }
        // Switched off between steps, so that each step's growth shows on its own line.
        Switch(false);
        Pump(2 * SkinActionDelay);
        RunRequests();
        const Counts after = Count();
        std::printf("soak: %s done: GDI objects %ld, thunks %d, form skins %d, control skins %d\n", what,
                    after.GdiObjects, after.Thunks, after.FormSkins, after.ControlSkins);
        std::fflush(stdout);
    }

    void Switch(bool on) {
        if (FData.Active() == on) return;
        FData.SetActive(on);
        RunRequests();
    }

    void Repaint(HWND window) {
        RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    }

    void SwitchOnAndOff(int cycles) {
        CycleTimes times("switching on and off");
        for (int i = 0; i < cycles; ++i) {
            times.Start();
            Switch(true);
            if (i % 50 == 0) Repaint(FForm->Handle());
            Switch(false);
            times.Stop();
            ++FSwitches;
        }
        times.PrintFirstAndLast();
    }

    void ChangeSkins(int cycles) {
        Switch(true);
        CycleTimes times("changing skins");
        for (int i = 0; i < cycles; ++i) {
            times.Start();
            FData.SetSkinFile(i % 2 == 0 ? FGraphite : FDaylight); // ends on daylight, as it started
            RunRequests();
            if (i % 50 == 0) Repaint(FForm->Handle());
            times.Stop();
            ++FSkinChanges;
        }
        times.PrintFirstAndLast();
        if (FData.SkinFile() != FDaylight) FData.SetSkinFile(FDaylight), RunRequests();
    }

    // A thread timer that runs inside the menu's loop: destroys the window, then ends the menu.
    static inline HWND DoomedWindow = nullptr;
    static void CALLBACK DestroyDoomed(HWND, UINT, UINT_PTR timer, DWORD) {
        KillTimer(nullptr, timer);
        if (DoomedWindow) DestroyWindow(DoomedWindow);
        EndMenu();
    }

    void DestroyWithMenuOpen(int rounds) {
        Switch(true);
        for (int i = 0; i < rounds; ++i) {
            auto* form = new TEveryControlForm(&FApp, 140, 120);
            auto* popup = new TPopupMenu(form);
            for (const char* caption : {"One", "Two"}) {
                auto* item = new TMenuItem(form);
                item->SetCaption(caption);
                popup->Items()->Add(item);
            }
            form->Show();
            Pump();
            DoomedWindow = form->Handle();
            SetTimer(nullptr, 0, 20, DestroyDoomed);
            if (i % 2 == 0) {
                popup->Popup(200, 200); // the popup menu
            } else {
                // The menu bar's first item, where the skin lays it out.
                RECT frame;
                GetWindowRect(form->Handle(), &frame);
                for (int x = frame.left; x < frame.right; x += 4) {
                    const int y = frame.top + GetSystemMetrics(SM_CYCAPTION) + 12;
                    if (SendMessageW(form->Handle(), WM_NCHITTEST, 0, MAKELPARAM(x, y)) == HTMENU) {
                        SendMessageW(form->Handle(), WM_NCLBUTTONDOWN, HTMENU, MAKELPARAM(x, y));
                        break;
                    }
                }
            }
            Pump(30);
            DoomedWindow = nullptr;
            delete form;
            RunRequests();
        }
    }

    void CreateAndDestroyForms(int count) {
        Switch(true);
        for (int i = 0; i < count; ++i) {
            auto* form = new TEveryControlForm(&FApp, 160 + i % 50, 140);
            form->Show();
            Pump();
            if (i % 10 == 0) Repaint(form->Handle());
            delete form;
        }
        RunRequests();
    }

    // Closes whatever modal box is up, from inside its loop.
    static void CALLBACK CloseBox(HWND, UINT, UINT_PTR timer, DWORD) {
        KillTimer(nullptr, timer);
        if (HWND box = GetActiveWindow()) PostMessageW(box, WM_CLOSE, 0, 0);
    }

    void MessageBoxes(int count) {
        Switch(true);
        for (int i = 0; i < count; ++i) {
            SetTimer(nullptr, 0, 30, CloseBox);
            if (i % 2 == 0)
                ShowMessage("Soak: the library's own message box");
            else
                MessageBoxW(FForm->Handle(), L"Soak: the system's message box", L"Soak", MB_OK);
            RunRequests();
        }
    }

    TApplication FApp{nullptr};
    TSkinData FData{nullptr};
    TEveryControlForm* FForm = nullptr;
    WindowProcs FProcs;
    std::map<TControl*, TWndMethod> FControlProcs;
    int FCycles;
    String FDaylight, FGraphite;
    int FSwitches = 0;
    int FSkinChanges = 0;
    int FCrashed = 0;
};

} // namespace
} // namespace veneer

int main(int argc, char** argv) {
    const int cycles = argc > 1 ? std::atoi(argv[1]) : 1000;
    return veneer::Soak(cycles > 0 ? cycles : 1000, VENEER_SOAK_SKINS "/daylight.skn",
                        VENEER_SOAK_SKINS "/graphite.skn")
        .Run();
}
