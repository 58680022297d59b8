// The skin manager's side of switching: registration, the CBT hook that notices the first window
// activation, and requests carried out from the 250 ms timer on a later pass of the message loop.
#include "skin/manager/SkinManager.h"

#include "skin/data/SkinData.h"

#include "tests/harness/MessagePump.h"

#include <gtest/gtest.h>

namespace veneer {
namespace {

using testing::PumpQueued;
using testing::PumpUntil;
using testing::PumpWhileATimerTicks;

// A plain top-level window, shown and so activated.
class TTopWindow {
public:
    TTopWindow() {
        static const ATOM cls = [] {
            WNDCLASSW wc{};
            wc.lpfnWndProc = DefWindowProcW;
            wc.hInstance = GetModuleHandleW(nullptr);
            wc.lpszClassName = L"VeneerManagerTestWindow";
            return RegisterClassW(&wc);
        }();
        FWindow = CreateWindowExW(0, MAKEINTATOM(cls), L"test", WS_OVERLAPPEDWINDOW, 10, 10, 200, 120,
                                  nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
        ShowWindow(FWindow, SW_SHOW);
        SetForegroundWindow(FWindow);
        SetActiveWindow(FWindow);
    }
    ~TTopWindow() { DestroyWindow(FWindow); }
    HWND Handle() const { return FWindow; }

private:
    HWND FWindow;
};

class SkinManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        FData.OnSkinChanged = [this](TObject* sender) {
            EXPECT_EQ(sender, &FData);
            ++FChanges;
        };
    }
    void TearDown() override { FreeSkinManager(); }

    // The manager with FData registered and the hook installed, after a real first activation.
    TSkinManage& ReadyManager() {
        TSkinManage& manager = EnsureSkinManager();
        manager.RegisterSkinData(&FData);
        manager.InstallHook();
        TTopWindow window;
        EXPECT_TRUE(PumpUntil([&] { return manager.State() != TManagerState::NotReady; }))
            << "no activation seen by the hook";
        return manager;
    }

    TSkinData FData{nullptr};
    int FChanges = 0;
};

TEST_F(SkinManagerTest, RegistersOnceInOrderAndForgetsTheDestroyed) {
    TSkinManage& manager = EnsureSkinManager();
    auto second = std::make_unique<TSkinData>(nullptr);
    manager.RegisterSkinData(&FData);
    manager.RegisterSkinData(second.get());
    manager.RegisterSkinData(&FData);
    EXPECT_EQ(manager.SkinDatas(), (std::vector<TSkinData*>{&FData, second.get()}));
    manager.Request(TSkinAction::Reskin, *second);
    second.reset(); // its destructor unregisters it and takes its request along
    EXPECT_EQ(manager.SkinDatas(), std::vector<TSkinData*>{&FData});
    EXPECT_EQ(manager.PendingRequester(), nullptr);
    EXPECT_EQ(manager.PendingAction(), TSkinAction::None);
}

TEST_F(SkinManagerTest, ComponentsForOneFormMakeTheManagerReadyOnce) {
    TSkinData first{nullptr};
    TSkinData second{nullptr};
    first.SetSkinFormtype(sfOnlyThisForm);
    second.SetSkinFormtype(sfOnlyThisForm);
    first.Loaded();
    ASSERT_NE(SkinManager, nullptr);
    EXPECT_EQ(SkinManager->State(), TManagerState::Ready);
    second.Loaded();
    EXPECT_EQ(SkinManager->State(), TManagerState::Ready) << "a second component is no second state";
}

TEST_F(SkinManagerTest, TheHookSeesTheFirstActivationAndGoesAwayWithTheManager) {
    TSkinManage& manager = ReadyManager();
    EXPECT_EQ(manager.State(), TManagerState::Ready);
    const HHOOK hook = manager.Hook();
    ASSERT_NE(hook, nullptr);
    manager.InstallHook(); // a second call keeps the hook
    EXPECT_EQ(manager.Hook(), hook);

    FreeSkinManager();
    EXPECT_FALSE(UnhookWindowsHookEx(hook)); // already removed
    TTopWindow after;                        // activations after the manager is gone pass untouched
    PumpQueued();
}

TEST_F(SkinManagerTest, BeforeAnyActivationRequestsOnlySwitchEnabled) {
    TSkinManage& manager = EnsureSkinManager();
    manager.Request(TSkinAction::Activate, FData);
    EXPECT_TRUE(manager.Enabled());
    manager.Request(TSkinAction::Reskin, FData); // dropped
    EXPECT_TRUE(manager.Enabled());
    manager.Request(TSkinAction::Deactivate, FData);
    EXPECT_FALSE(manager.Enabled());
    PumpWhileATimerTicks(1, SkinActionDelay); // a request would have run by now
    EXPECT_FALSE(manager.TimerRunning());
    EXPECT_EQ(FChanges, 0);
}

TEST_F(SkinManagerTest, RequestsRunFromTheTimerAndTheLastOneWins) {
    TSkinManage& manager = ReadyManager();
    manager.Request(TSkinAction::Activate, FData);
    manager.Request(TSkinAction::Deactivate, FData);
    EXPECT_EQ(FChanges, 0); // never inside the call that asked
    EXPECT_FALSE(manager.Enabled());
    ASSERT_TRUE(PumpUntil([&] { return FChanges > 0; }));
    PumpWhileATimerTicks(1, SkinActionDelay); // a second request would have run by now
    EXPECT_EQ(FChanges, 1);
    EXPECT_FALSE(manager.Enabled());
    EXPECT_EQ(manager.PendingRequester(), nullptr);
    EXPECT_FALSE(manager.TimerRunning());

    manager.Request(TSkinAction::Activate, FData);
    ASSERT_TRUE(PumpUntil([&] { return FChanges == 2; }));
    EXPECT_TRUE(manager.Enabled());
}

TEST_F(SkinManagerTest, ARequestMadeFromOnSkinChangedIsCarriedOutToo) {
    TSkinManage& manager = ReadyManager();
    FData.OnSkinChanged = [&](TObject*) {
        if (++FChanges == 1) manager.Request(TSkinAction::Activate, FData);
    };
    manager.Request(TSkinAction::Deactivate, FData);
    ASSERT_TRUE(PumpUntil([&] { return FChanges == 2; }));
    EXPECT_TRUE(manager.Enabled());
}

// The component's setters reach the manager and their effect arrives a timer tick later.
TEST_F(SkinManagerTest, SwitchingAComponentOnGoesThroughTheTimer) {
    TSkinManage& manager = ReadyManager();
    FData.SetActive(true); // no skin: the property holds, nothing is asked
    EXPECT_TRUE(FData.Active());
    EXPECT_FALSE(manager.TimerRunning());
    FData.SetActive(false);
    EXPECT_TRUE(manager.TimerRunning());
    EXPECT_EQ(manager.PendingRequester(), &FData);
    ASSERT_TRUE(PumpUntil([&] { return FChanges == 1; }));
    EXPECT_FALSE(manager.Enabled());
}

} // namespace
} // namespace veneer
