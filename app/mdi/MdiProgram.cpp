// A small MDI program: a frame whose menu has File (new child, skin on or off, exit) and Window (tile,
// cascade, next, previous, and the list of children), and children of three different sizes.
//   veneer_mdi [--shots FILE]
// With --shots the program walks through what scripts/mdi-shots photographs, one step for each "next"
// appended to FILE, naming each in the frame's caption: "unskinned" (cascaded), the skin switched on,
// "skinned cascade", "skinned maximized" (the last child maximized), then it ends. Each request is
// answered on standard error once the step is painted (app/SettleSignal.h).
#include "app/ProgramRun.h"
#include "app/SettleSignal.h"
#include "skin/data/SkinData.h"
#include "ui/controls/Application.h"
#include "ui/controls/Form.h"
#include "ui/menus/Menus.h"

#include <windows.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace veneer {
namespace {

struct ChildKind {
    const char* Caption;
    int Width;
    int Height;
    TColor Color;
};

constexpr ChildKind ChildKinds[] = {
    {"Notes", 320, 200, TColor(0x00E8F4FF)},
    {"Wide report", 440, 170, TColor(0x00FFF0E0)},
    {"Tall list", 230, 300, TColor(0x00E8FFE8)},
};

// The file named after --shots, or empty.
String ShotsRequestFile() {
    const std::vector<String> args = CommandLineArguments();
    const auto found = std::ranges::find(args, String("--shots"));
    return found != args.end() && found + 1 != args.end() ? *(found + 1) : String();
}

class TMdiProgram {
public:
    explicit TMdiProgram(TApplication& application) : FApplication(application) {
        application.CreateForm(FFrame);
        FFrame->SetFormStyle(fsMDIForm);
        FFrame->SetBounds(40, 40, 760, 540);
        FFrame->SetCaption("Veneer MDI");
        BuildMenu();
        LoadSkin();
    }

    TMenuItem* AddItem(TMenuItem* parent, const char* caption, std::function<void()> click = {}) {
        auto* item = new TMenuItem(FFrame);
        item->SetCaption(caption);
        item->SetGroupIndex(parent == FMenu->Items() ? FGroup : parent->GroupIndex());
        if (click) item->OnClick = [click](TObject*) { click(); };
        parent->Add(item);
        return item;
    }

    void NewChild() {
        const ChildKind& kind = ChildKinds[FMade++ % std::size(ChildKinds)];
        auto* child = new TForm(&FApplication);
        child->SetFormStyle(fsMDIChild);
        child->SetCaption(kind.Caption);
        child->SetColor(kind.Color);
        child->SetBounds(0, 0, kind.Width, kind.Height);
        child->OnClose = [](TObject*, TCloseAction& action) { action = caFree; };
        child->Show();
    }

    void ShowAll() {
        FFrame->Show();
        for (std::size_t i = 0; i < std::size(ChildKinds); ++i)
            NewChild();
    }

    // The steps scripts/mdi-shots photographs, one for each "next" it writes; it takes the picture once
    // the step is answered as painted.
    void RunShots(const String& requestFile) {
        FSteps = {
            [this] {
                FFrame->Cascade();
                FFrame->SetCaption("Veneer MDI - unskinned");
            },
            [this] { FSkin->SetActive(true); },
            [this] {
                FFrame->Cascade();
                FFrame->SetCaption("Veneer MDI - skinned cascade");
            },
            [this] {
                FFrame->SetCaption("Veneer MDI - skinned maximized");
                if (TCustomForm* child = FFrame->ActiveMDIChild())
                    SendMessageW(FFrame->ClientHandle(), WM_MDIMAXIMIZE,
                                 reinterpret_cast<WPARAM>(child->Handle()), 0);
            },
            [this] { FApplication.Terminate(); },
        };
        FSettleSignal = std::make_unique<TSettleSignal>("veneer_mdi", requestFile, WriteStandardErrorLine,
                                                        [this](const String& word) {
                                                            if (word == "next" && FStep < FSteps.size())
                                                                FSteps[FStep++]();
                                                        });
    }

private:
    void BuildMenu() {
        FMenu = new TMainMenu(FFrame);
        FGroup = 0;
        TMenuItem* file = AddItem(FMenu->Items(), "&File");
        AddItem(file, "&New window", [this] { NewChild(); });
        AddItem(file, "&Skin on/off", [this] { FSkin->SetActive(!FSkin->Active()); });
        AddItem(file, "-");
        AddItem(file, "E&xit", [this] { FFrame->Close(); });
        FGroup = 9;
        TMenuItem* window = AddItem(FMenu->Items(), "&Window");
        AddItem(window, "&Tile", [this] { FFrame->Tile(); });
        AddItem(window, "&Cascade", [this] { FFrame->Cascade(); });
        AddItem(window, "&Next", [this] { FFrame->Next(); });
        AddItem(window, "&Previous", [this] { FFrame->Previous(); });
        FFrame->SetMenu(FMenu);
        FFrame->SetMDIWindowMenu(window);
    }

    void LoadSkin() {
        FSkin = new TSkinData(FFrame);
        const HRSRC found = FindResourceW(nullptr, L"DAYLIGHT", MAKEINTRESOURCEW(10)); // RT_RCDATA
        if (!found) return;
        const HGLOBAL loaded = LoadResource(nullptr, found);
        FSkin->SkinStream().WriteBuffer(LockResource(loaded), SizeofResource(nullptr, found));
        FSkin->LoadSkin();
        FSkin->Loaded(); // made in code, not read: registers with the skin manager as reading would
    }

    TApplication& FApplication;
    TForm* FFrame = nullptr;
    TMainMenu* FMenu = nullptr;
    TSkinData* FSkin = nullptr;
    int FGroup = 0;
    std::size_t FMade = 0;
    std::vector<std::function<void()>> FSteps;
    std::size_t FStep = 0;
    std::unique_ptr<TSettleSignal> FSettleSignal;
};

} // namespace
} // namespace veneer

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    veneer::TApplication application;
    application.Initialize();
    veneer::TMdiProgram program(application);
    program.ShowAll();
    if (const veneer::String requests = veneer::ShotsRequestFile(); !requests.empty())
        program.RunShots(requests);
    application.Run();
    return 0;
}
