// The system windows the gallery opens, once the skin engine is on: each opens (the dialog template is
// in the program's resources), is skinned as a window without a library form, and closes again.
#include "ControlTestSupport.h"

#include "app/gallery/GalleryDialogs.h"
#include "app/gallery/GalleryForm.h"
#include "skin/data/SkinData.h"
#include "skin/manager/SkinManager.h"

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

TEST_F(GalleryDialogs, EachOpensSkinnedAndCloses) {
    const struct {
        const char* What;
        const wchar_t* Title;
        std::function<void(HWND)> Open;
    } dialogs[] = {
        {"the message box", GalleryMessageBoxCaption, [](HWND owner) { ShowGalleryMessageBox(owner); }},
        {"the dialog from the template", L"A dialog from a template",
         [](HWND owner) { EXPECT_EQ(ShowTemplateDialog(owner), IDCANCEL); }}, // -1: no template
        {"the file-open dialog", L"Open", [](HWND owner) { EXPECT_FALSE(ShowOpenFileDialog(owner)); }},
    };
    for (const auto& dialog : dialogs) {
        SCOPED_TRACE(dialog.What);
        DialogWatch watch{dialog.Title};
        Watch = &watch;
        const UINT_PTR timer = SetTimer(nullptr, 0, 100, WatchTick);
        dialog.Open(form->Handle()); // returns once the timer has closed it
        KillTimer(nullptr, timer);
        Watch = nullptr;
        EXPECT_NE(watch.Seen, nullptr);
        EXPECT_TRUE(watch.Skinned);
        EXPECT_FALSE(IsWindow(watch.Seen));
    }
}

} // namespace
} // namespace veneer::test
