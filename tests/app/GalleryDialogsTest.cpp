// The system windows the gallery opens, once the skin engine is on: each opens (the dialog template is
// in the program's resources), is skinned as a window without a library form, and closes again.
#include "ControlTestSupport.h"

#include "app/gallery/GalleryDialogs.h"
#include "app/gallery/GalleryForm.h"
#include "skin/data/SkinData.h"
#include "skin/manager/SkinManager.h"

#include <cstdio>
#include <functional>

namespace veneer::test {
namespace {

// What a thread timer saw of the window it waited for, before it closed it with IDCANCEL.
struct DialogWatch {
    const wchar_t* Title;
    HWND Seen = nullptr;
    bool Skinned = false;
    int Ticks = 0;
};
DialogWatch* Watch = nullptr;

constexpr int TickCount = 200; // 100 ms each: the file dialog starts slowly under emulation

void CALLBACK WatchTick(HWND, UINT, UINT_PTR, DWORD) {
    if (!Watch || Watch->Seen) return;
    ++Watch->Ticks;
    HWND window = FindWindowW(nullptr, Watch->Title);
    // Seen once the skin manager has taken it, or at the last tick however it is.
    if (window && IsWindowVisible(window) &&
        ((SkinManager && SkinManager->FindFormSkin(window)) || Watch->Ticks >= TickCount)) {
        Watch->Seen = window;
        Watch->Skinned = SkinManager && SkinManager->FindFormSkin(window);
        PostMessageW(window, WM_COMMAND, IDCANCEL, 0);
        return;
    }
    // Something else opened (or nothing): close the active window so that the test ends.
    if (Watch->Ticks >= TickCount + 50) {
        if (HWND active = GetActiveWindow()) PostMessageW(active, WM_COMMAND, IDCANCEL, 0);
    }
}

class GalleryDialogs : public ControlTest {
protected:
    void SetUp() override {
        ControlTest::SetUp();
        FreeSkinManager();
        RegisterGalleryClasses();
        form = CreateForm<TGalleryForm>(FApp.get());
        form->Show();
        ASSERT_TRUE(PumpUntil([] { return SkinManager && SkinManager->State() != TManagerState::NotReady; }));
        form->SkinData1->SetActive(true);
        ASSERT_TRUE(PumpUntil([&] { return SkinManager->FindFormSkin(form->Handle()) != nullptr; }, 3000));
    }
    void TearDown() override {
        Watch = nullptr;
        ControlTest::TearDown();
        FreeSkinManager();
    }
    TGalleryForm* form = nullptr;
};

// Opens a dialog with the watch running; answers what the watch saw once the dialog has returned.
DialogWatch OpenWatched(const wchar_t* title, const std::function<void()>& open) {
    DialogWatch watch{title};
    Watch = &watch;
    const UINT_PTR timer = SetTimer(nullptr, 0, 100, WatchTick);
    open(); // returns once the timer has closed it
    KillTimer(nullptr, timer);
    Watch = nullptr;
    return watch;
}

void ExpectSeenSkinnedAndClosed(const DialogWatch& watch) {
    EXPECT_NE(watch.Seen, nullptr);
    EXPECT_TRUE(watch.Skinned);
    EXPECT_FALSE(IsWindow(watch.Seen));
}

TEST_F(GalleryDialogs, EachBoxOpensSkinnedAndCloses) {
    const struct {
        const char* What;
        const wchar_t* Title;
        std::function<void(HWND)> Open;
    } dialogs[] = {
        {"the message box", GalleryMessageBoxCaption, [](HWND owner) { ShowGalleryMessageBox(owner); }},
        {"the dialog from the template", L"A dialog from a template",
         [](HWND owner) { EXPECT_EQ(ShowTemplateDialog(owner), IDCANCEL); }}, // -1: no template
    };
    for (const auto& dialog : dialogs) {
        SCOPED_TRACE(dialog.What);
        ExpectSeenSkinnedAndClosed(OpenWatched(dialog.Title, [&] { dialog.Open(form->Handle()); }));
    }
}

// Not run in the 32-bit build when Wine's 32-bit loader runs through qemu-i386 (kernels that cannot run
// 32-bit programs; scripts/wine-env says so in VENEER_QEMU_I386): there a 32-bit process that starts a
// thread may block for ever or die inside Wine, and the dialog starts threads. It blocked, timers
// stopped, in 2 of 5 runs of this test beside two busy processes; the 64-bit build never did. Nor is it
// marked skipped there: GoogleTest starts a thread of its own to record a skip (docs/development.md).
TEST_F(GalleryDialogs, TheFileOpenDialogOpensSkinnedAndCloses) {
    if (sizeof(void*) == 4 && GetEnvironmentVariableW(L"VENEER_QEMU_I386", nullptr, 0) != 0) {
        std::printf("Not run: the 32-bit Wine under qemu-i386 cannot be trusted with the dialog's threads\n");
        return;
    }
    ExpectSeenSkinnedAndClosed(
        OpenWatched(L"Open", [&] { EXPECT_FALSE(ShowOpenFileDialog(form->Handle())); }));
}

} // namespace
} // namespace veneer::test
