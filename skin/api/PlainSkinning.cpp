// The public API (include/veneer/veneer.h) over one skin data component that belongs to no form: the
// skin manager's rules for windows without a form then apply to every top-level window of the thread.
#include "veneer/veneer.h"

#include "skin/api/ApplicationWindows.h"
#include "skin/data/SkinData.h"
#include "skin/data/SkinParser.h"
#include "skin/forms/WinSkinForm.h"
#include "skin/manager/SkinManager.h"
#include "skin/package/SkinNotice.h"
#include "ui/graphics/Color.h"

#include <exception>
#include <span>

namespace veneer {

namespace {

class TPlainSkin {
public:
    TPlainSkin() : FData(nullptr) {
        // The manager sweeps only the forms of the component library when it switches on; the windows of
        // a plain program were activated before, or while skinning was off, so they are swept here.
        FData.OnSkinChanged = [this](TObject*) {
            if (FData.Active()) SkinApplicationWindows();
            TellSwitched();
        };
        FData.Loaded(); // registers with the manager, which hooks this thread
    }
    TSkinData& Data() { return FData; }
    SkinSwitchedHandler OnSwitched;

    void TellSwitched() {
        if (OnSwitched) OnSwitched(FData.Active());
    }
    // Whether a request of this skin waits for the manager's timer (before the first activation the
    // manager keeps the request but has already carried it out).
    bool SwitchPending() const {
        return SkinManager && SkinManager->PendingRequester() == &FData && SkinManager->TimerRunning();
    }

    static void SkinApplicationWindows() {
        for (HWND window : ApplicationWindows(GetCurrentThreadId()))
            SkinManager->SkinWindow(window);
    }

private:
    TSkinData FData;
};

// Made on first use, from the GUI thread; being made after the engine's own objects, it goes before
// them when the program ends.
TPlainSkin& PlainSkin() {
    static TPlainSkin skin;
    return skin;
}

SkinLoadResult Refused(String reason) {
    return {false, std::move(reason)};
}

} // namespace

SkinLoadResult LoadSkinMemory(const void* data, std::size_t size) {
    const std::span package(static_cast<const std::uint8_t*>(data), data ? size : 0);
    // Checked aside first: a refused package must leave the skin in use, and the windows, untouched.
    try {
        TSkinNoticeCapture notices; // the reason goes back to the caller, not into a message box
        TSkinModel model;
        String refusal;
        if (!ParseSkinPackage(package, model, refusal)) return Refused(refusal);
    } catch (const std::exception& error) {
        return Refused(error.what());
    }
    TSkinData& skin = PlainSkin().Data();
    TMemoryStream& stream = skin.SkinStream();
    stream.Clear();
    stream.WriteBuffer(package.data(), package.size());
    stream.Seek(0, TSeekOrigin::Beginning);
    try {
        if (!skin.LoadSkin()) return Refused(skin.RefusalReason());
    } catch (const std::exception& error) {
        return Refused(error.what());
    }
    if (skin.Active()) skin.ApplySkinChange();
    return {true, {}};
}

SkinLoadResult LoadSkinFile(const std::wstring& path) {
    TMemoryStream file;
    try {
        file.LoadFromFile(Narrow(path));
    } catch (const std::exception& error) {
        return Refused(error.what());
    }
    return LoadSkinMemory(file.Memory(), file.Bytes().size());
}

bool SetSkinning(bool on) {
    TSkinData& skin = PlainSkin().Data();
    if (on && skin.SkinEmpty()) return false;
    // Before the hook has seen an activation a switch only takes effect for windows activated later;
    // windows already on the screen need the manager's timer, whose sweep reaches them.
    if (on && !ApplicationWindows(GetCurrentThreadId()).empty()) SkinManager->MarkReady();
    const bool changed = skin.Active() != on;
    skin.SetActive(on);
    // Before the first activation the manager switches at once and has nothing to carry out later.
    if (changed && !PlainSkin().SwitchPending()) PlainSkin().TellSwitched();
    return on;
}

bool SkinningOn() {
    return PlainSkin().Data().Active();
}

void SetWindowFilter(WindowFilter filter) {
    TSkinData& skin = PlainSkin().Data();
    if (!filter) {
        skin.OnFormSkin = nullptr;
        return;
    }
    skin.OnFormSkin = [filter = std::move(filter)](TObject*, const String& name, bool& doSkin) {
        doSkin = filter(Widen(name));
    };
}

bool IsWindowSkinned(HWND window) {
    // The manager's own records: a window the engine does not skin is never sent a private message.
    if (!SkinManager || !IsWindow(window)) return false;
    if (const TWinSkinForm* skin = SkinManager->FindFormSkin(window)) return !skin->Dead();
    return SkinManager->IsPopupSkinned(window);
}

void SetSkinSwitchedHandler(SkinSwitchedHandler handler) {
    PlainSkin().OnSwitched = std::move(handler);
}

bool ApplyPendingSwitch() {
    if (!PlainSkin().SwitchPending()) return false;
    SkinManager->RunPendingAction();
    return true;
}

std::optional<COLORREF> GetSkinColor(SkinColor which) {
    const TSkinData& skin = PlainSkin().Data();
    if (skin.SkinEmpty()) return std::nullopt;
    const TColor colors[] = {skin.WindowTextColor,     skin.ButtonFaceColor,       skin.ButtonTextColor,
                             skin.ButtonHilightColor,  skin.ButtonlightColor,      skin.ButtonShadowColor,
                             skin.ButtonDkShadowColor, skin.HilightColor,          skin.HilightTextColor,
                             skin.MenubarColor,        skin.MenuBarTextColor,      skin.MenuColor,
                             skin.MenuTextColor,       skin.ScrollbarColor,        skin.TitleTextActiveColor,
                             skin.TitleTextNoActiveColor};
    const auto index = static_cast<std::size_t>(which);
    if (index >= std::size(colors)) return std::nullopt;
    return static_cast<COLORREF>(ColorToRGB(colors[index]));
}

} // namespace veneer
