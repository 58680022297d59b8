// SkinData1 as the demonstration program meets it: read from the form resource with the packed skin,
// registered with the skin manager, switched by real clicks on "Skin/UnSkin", and a stored package of an
// older format that leaves the switch without effect.
#include "ControlTestSupport.h"
#include "DemoFormText.h"

#include "app/StartOptions.h"
#include "app/Unit1.h"
#include "skin/data/SkinData.h"
#include "skin/manager/SkinManager.h"
#include "skin/package/LzhEncoder.h"
#include "skin/package/SkinNotice.h"
#include "ui/controls/BitBtn.h"
#include "ui/core/FormReader.h"
#include "ui/core/FormResource.h"

#include <cstdio>
#include <fstream>
#include <iterator>

namespace veneer::test {
namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes ReadFileBytes(const String& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("cannot read " + path);
    return Bytes(std::istreambuf_iterator<char>(file), {});
}

class DemoSkinData : public ControlTest {
protected:
    void SetUp() override {
        ControlTest::SetUp();
        FreeSkinManager(); // a manager of an earlier test would already have seen a window activated
        RegisterDemoClasses();
    }
    void TearDown() override {
        ControlTest::TearDown();
        FreeSkinManager();
    }

    // The demo form as the program creates it, shown and activated.
    void ShowDemo() {
        form = CreateForm<TForm1>(FApp.get());
        data = form->SkinData1;
        data->OnSkinChanged = [this](TObject*) { ++changes; };
        form->Show();
        ASSERT_TRUE(PumpUntil([] { return SkinManager && SkinManager->State() != TManagerState::NotReady; }));
    }

    void Click() { SendMessageW(form->RzBitBtn1->Handle(), BM_CLICK, 0, 0); }

    // Waits until the manager's timer has carried out `expected` requests in all and holds none.
    void WaitForRequests(int expected) {
        ASSERT_TRUE(PumpUntil(
            [&] { return changes >= expected && SkinManager->PendingAction() == TSkinAction::None; }));
    }

    TForm1* form = nullptr;
    TSkinData* data = nullptr;
    int changes = 0; // requests the manager carried out for SkinData1
};

TEST_F(DemoSkinData, IsReadWithTheDaylightSkinAndRegisteredWithTheManager) {
    form = CreateForm<TForm1>(FApp.get());
    data = form->SkinData1;
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(form->FindComponent("SkinData1"), data);
    EXPECT_FALSE(data->SkinEmpty());
    EXPECT_EQ(data->SkinName, "Daylight");
    EXPECT_FALSE(data->Active());
    const Bytes package = ReadFileBytes(VENEER_DEMO_SKIN_PACKAGE);
    EXPECT_EQ(Bytes(data->SkinStream().Bytes().begin(), data->SkinStream().Bytes().end()), package);

    EXPECT_EQ(data->DisableTag(), 99);
    EXPECT_EQ(data->SkinControls().Bits(), 0x3FFFFu);
    EXPECT_EQ(data->SkinFormtype(), sfMainform);
    EXPECT_TRUE(data->MenuUpdate());
    EXPECT_EQ(data->Version(), "2.69.9.27");
    const TStrings& lines = *data->Skin3rd();
    // A fresh component holds exactly the default lines.
    const TSkinData fresh(nullptr);
    std::vector<String> defaults;
    for (int i = 0; i < fresh.Skin3rd()->Count(); ++i)
        defaults.push_back(fresh.Skin3rd()->Get(i));
    ASSERT_EQ(defaults.size(), 95u);
    const std::vector<String> ours{
        "TDateTimeEdit=combobox",  "TColorEdit=combobox",    "TButtonEdit=edit",         "TSpinEdit=edit",
        "TColorComboBox=combobox", "TFontComboBox=combobox", "THistoryComboBox=combobox"};
    ASSERT_EQ(lines.Count(), static_cast<int>(defaults.size() + ours.size()));
    for (std::size_t i = 0; i < defaults.size(); ++i)
        EXPECT_EQ(lines.Get(static_cast<int>(i)), defaults[i]) << i;
    for (std::size_t i = 0; i < ours.size(); ++i)
        EXPECT_EQ(lines.Get(static_cast<int>(defaults.size() + i)), ours[i]);
    // Every replacement class of the form is mapped.
    for (const String& line : ours) {
        const String cls = line.substr(0, line.find('='));
        EXPECT_NE(FindComponentClass(cls), nullptr) << cls;
    }

    ASSERT_NE(SkinManager, nullptr);
    EXPECT_EQ(SkinManager->SkinDatas(), std::vector<TSkinData*>{data});
    EXPECT_NE(SkinManager->Hook(), nullptr);
    EXPECT_FALSE(SkinManager->Enabled());
    // The engine's menu glyphs came along with the component.
    EXPECT_EQ(data->MenuGlyphs().Count(), 4);
}

TEST_F(DemoSkinData, EachClickTogglesActiveAndIssuesOneRequest) {
    ShowDemo();
    Click();
    EXPECT_TRUE(data->Active());
    EXPECT_EQ(SkinManager->PendingAction(), TSkinAction::Activate);
    EXPECT_EQ(SkinManager->PendingRequester(), data);
    EXPECT_EQ(changes, 0); // carried out from the timer, not inside the click
    WaitForRequests(1);
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(SkinManager->Enabled());

    Click();
    EXPECT_FALSE(data->Active());
    EXPECT_EQ(SkinManager->PendingAction(), TSkinAction::Deactivate);
    WaitForRequests(2);
    EXPECT_EQ(changes, 2);
    EXPECT_FALSE(SkinManager->Enabled());
}

TEST_F(DemoSkinData, TwoQuickClicksLeaveOnlyTheLastRequest) {
    ShowDemo();
    Click();
    WaitForRequests(1);
    ASSERT_TRUE(SkinManager->Enabled());

    Click(); // off
    Click(); // and on again, well within the delay
    EXPECT_TRUE(data->Active());
    EXPECT_EQ(SkinManager->PendingAction(), TSkinAction::Activate);
    WaitForRequests(2);
    PumpWhileATimerTicks(1, SkinActionDelay); // a second request would have run by now
    EXPECT_EQ(changes, 2);
    EXPECT_TRUE(SkinManager->Enabled());
}

TEST_F(DemoSkinData, AStoredPackageOfAnOlderFormatLeavesTheSwitchWithoutEffect) {
    // The demo's own description with the stored package replaced.
    const String text = DemoFormTextWithPackage(TLzhEncoder().Encode(Bytes(16, 0)));

    TSkinNoticeCapture notices;
    form = new TForm1(FApp.get());
    ReadFormText(text, *form);
    data = form->SkinData1;
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(data->SkinEmpty());
    EXPECT_EQ(notices.Texts.size(), 1u); // the user is told once, while the form is read
    ASSERT_NE(SkinManager, nullptr);
    EXPECT_EQ(SkinManager->SkinDatas(), std::vector<TSkinData*>{data});

    data->OnSkinChanged = [this](TObject*) { ++changes; };
    form->Show();
    ASSERT_TRUE(PumpUntil([] { return SkinManager->State() != TManagerState::NotReady; }));
    Click();
    EXPECT_TRUE(data->Active()); // the value is kept, nothing is asked of the manager
    EXPECT_EQ(SkinManager->PendingAction(), TSkinAction::None);
    PumpWhileATimerTicks(1, SkinActionDelay); // a request would have run by now
    EXPECT_EQ(changes, 0);
    EXPECT_FALSE(SkinManager->Enabled());
}

TEST_F(DemoSkinData, StartOptions) {
    EXPECT_EQ(ParseStartOptions({}).SkinFile, "");
    EXPECT_EQ(ParseStartOptions({"--skin", "a.skn"}).SkinFile, "a.skn");
    EXPECT_EQ(ParseStartOptions({"--skin", "a.skn", "--skin", "b.skn"}).SkinFile, "b.skn"); // the last wins
    for (const std::vector<String>& wrong :
         std::vector<std::vector<String>>{{"--skin"}, {"--skin", ""}, {"--colour", "red"}, {"a.skn"}}) {
        SCOPED_TRACE(wrong.front());
        EXPECT_THROW(ParseStartOptions(wrong), std::invalid_argument);
    }
}

TEST_F(DemoSkinData, TheSkinOptionLoadsTheFileAndRefusesMissingOnes) {
    form = CreateForm<TForm1>(FApp.get());
    data = form->SkinData1;
    EXPECT_THROW(ApplyStartOptions({"Z:/nowhere/missing.skn"}, *form->SkinData1), std::runtime_error);
    EXPECT_FALSE(data->SkinEmpty()); // the stored skin is still there
    EXPECT_EQ(data->SkinName, "Daylight");

    String graphite = VENEER_DEMO_SKIN_PACKAGE;
    graphite.replace(graphite.rfind("daylight"), 8, "graphite");
    ApplyStartOptions({graphite}, *form->SkinData1);
    EXPECT_FALSE(data->SkinEmpty());
    EXPECT_EQ(data->SkinName, "Graphite");
    EXPECT_EQ(data->SkinFile(), graphite);
}

} // namespace
} // namespace veneer::test
