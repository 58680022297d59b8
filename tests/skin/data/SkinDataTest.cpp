// TSkinData as an application meets it: its defaults and published properties, the stored
// "SkinStream" through the form writer and reader, our two packages loaded from files and from the
// stored property, switching requests handed to the skin manager, DoFormSkin and DrawTextWide.
#include "skin/data/DrawTextWide.h"
#include "skin/data/SkinData.h"
#include "skin/manager/SkinManager.h"
#include "skin/package/SkinNotice.h"
#include "ui/core/FormReader.h"
#include "ui/core/FormWriter.h"

#include "tests/skin/data/SkinFixtures.h"

#include <gtest/gtest.h>

namespace veneer {
namespace {

using testing::Bytes;

class SkinDataTest : public ::testing::Test {
protected:
    // The manager hangs on a global pointer and is made on demand, so it must go after each test;
    // others expect to start with a null SkinManager. Components local to a test body are already
    // destroyed when this runs.
    void TearDown() override { FreeSkinManager(); }

    // Replaces the stored bytes directly, without calling LoadSkin, so a component can carry a
    // package, even an unusable one, that it has not loaded here.
    static void Store(TSkinData& data, const Bytes& package) {
        data.SkinStream().Clear();
        data.SkinStream().WriteBuffer(package.data(), package.size());
    }

    // A form holding one skin data component with `package` stored, written as form text.
    static String FormWith(const Bytes& package, const std::function<void(TSkinData&)>& setup = {}) {
        TComponent root(nullptr);
        root.SetName("Form1");
        // The component is given to root as its owner and is not deleted here.
        auto* data = new TSkinData(&root);
        data->SetName("SkinData1");
        Store(*data, package);
        // Runs after the package is stored and before the form is written, so the properties it
        // sets end up in the text.
        if (setup) setup(*data);
        return WriteFormText(root);
    }

    static TSkinData& SkinDataOf(TComponent& root) {
        auto* data = dynamic_cast<TSkinData*>(root.FindComponent("SkinData1"));
        // Throwing makes a form that was read wrongly fail the test with a message instead of a
        // null dereference.
        if (!data) throw std::runtime_error("no SkinData1");
        return *data;
    }
};

TEST_F(SkinDataTest, StartsWithItsDefaults) {
    TSkinData data(nullptr);
    EXPECT_FALSE(data.Active());
    EXPECT_EQ(data.DisableTag(), 99);
    // The lowest 18 bits are set; xcFastReport is not among them and has to be switched on
    // explicitly.
    EXPECT_EQ(data.SkinControls().Bits(), 0x3FFFFu);
    EXPECT_FALSE(data.SkinControls().Contains(xcFastReport));
    // Fatal on purpose: the lines below index up to 94, the last of the 95 strings.
    ASSERT_EQ(data.Skin3rd()->Count(), 95);
    EXPECT_EQ(data.Skin3rd()->Strings(0), "TTBDock=Panel");
    EXPECT_EQ(data.Skin3rd()->Strings(25), "TDBCheckboxEh=Checkbox"); // duplicates stay
    EXPECT_EQ(data.Skin3rd()->Strings(94), "TOVCDBNUMERICFIELD=Edit");
    EXPECT_EQ(data.SkinFile(), "");
    EXPECT_EQ(data.SkinFormtype(), sfMainform);
    EXPECT_EQ(data.Version(), "2.69.9.27");
    EXPECT_TRUE(data.MenuUpdate());
    EXPECT_TRUE(data.NCPaintEnabled);
    EXPECT_TRUE(data.SkinEmpty());
    EXPECT_TRUE(data.FallbackIcon.Empty());
    EXPECT_EQ(data.SkinStream().Size(), 0);
    EXPECT_EQ(data.MenuGlyphs().Count(), 4); // restore, maximize, minimize, close
    EXPECT_EQ(data.MenuGlyphs().Width(), 16);
    EXPECT_EQ(data.MenuGlyphs().Height(), 16);
    EXPECT_EQ(SkinManager, nullptr); // nothing asked of the manager yet

    std::vector<String> names;
    for (const TPropInfo* prop : TSkinData::StaticClass().Properties())
        names.push_back(prop->Name);
    const std::vector<String> published{"Active",     "DisableTag", "SkinControls",  "Skin3rd",
                                        "SkinFile",   "SkinStore",  "SkinFormtype",  "Version",
                                        "MenuUpdate", "OnFormSkin", "OnSkinChanged", "OnSkinControl"};
    // Searching for the whole run checks that the twelve names stand together in exactly this
    // order, whatever other properties come before or after them.
    EXPECT_TRUE(std::search(names.begin(), names.end(), published.begin(), published.end()) != names.end());
}

TEST_F(SkinDataTest, VersionAndSkinStoreIgnoreWrites) {
    TSkinData data(nullptr);
    const TClass& cls = TSkinData::StaticClass();
    // Writing goes through the published property, as a form reader would do it; the write is
    // accepted and has no effect.
    cls.FindProperty("Version")->WriteString(data, "9.9");
    cls.FindProperty("SkinStore")->WriteString(data, "(Good)");
    EXPECT_EQ(data.Version(), "2.69.9.27");
    Store(data, testing::ReadFileBytes(testing::SkinPackagePath("daylight")));
    EXPECT_EQ(data.SkinStore(), "(none)"); // at run time, whatever is stored
    // The same stored bytes now give another answer: the design flag alone changes what SkinStore
    // reports.
    data.SetDesigning(true);
    EXPECT_EQ(data.SkinStore(), "(Good)");
    EXPECT_FALSE(data.LoadSkin()); // nothing is parsed in the designer
}

TEST_F(SkinDataTest, AnEmptyStoredStreamIsFourZeroBytes) {
    const String text = FormWith({});
    EXPECT_NE(text.find("SkinStream = {"), String::npos) << text;
    EXPECT_NE(text.find("00000000}"), String::npos) << text;

    const auto root = CreateFromFormText(text);
    EXPECT_TRUE(SkinDataOf(*root).SkinEmpty());
    // The four zero bytes belong to the stored form only; reading them back gives an empty stream,
    // not one of four bytes.
    EXPECT_EQ(SkinDataOf(*root).SkinStream().Size(), 0);
}

TEST_F(SkinDataTest, ReadingTheStoredStreamLoadsTheSkinBeforeLoaded) {
    for (const char* skin : {"daylight", "graphite"}) {
        SCOPED_TRACE(skin);
        const Bytes package = testing::ReadFileBytes(testing::SkinPackagePath(skin));
        // DisableTag is set to 7, away from its default of 99, to show that ordinary properties
        // survive the trip next to the package.
        const auto root = CreateFromFormText(FormWith(package, [](TSkinData& d) { d.SetDisableTag(7); }));
        TSkinData& data = SkinDataOf(*root);
        EXPECT_FALSE(data.SkinEmpty());
        EXPECT_EQ(data.DisableTag(), 7);
        EXPECT_EQ(Bytes(data.SkinStream().Bytes().begin(), data.SkinStream().Bytes().end()), package);
        EXPECT_EQ(data.SkinName, String(skin) == "daylight" ? "Daylight" : "Graphite");
        // Loaded made the manager and registered the component; the main form's data installs the hook.
        ASSERT_NE(SkinManager, nullptr);
        EXPECT_EQ(SkinManager->SkinDatas(), std::vector<TSkinData*>{&data});
        EXPECT_NE(SkinManager->Hook(), nullptr);
        // The second skin must get a manager made by its own form. The root still lives here, so
        // its component is destroyed after the manager is gone.
        FreeSkinManager();
    }
}

// Every element our skins have, with the frame counts the engine fixes.
TEST_F(SkinDataTest, OurPackagesYieldEveryElement) {
    for (const char* skin : {"daylight", "graphite"}) {
        SCOPED_TRACE(skin);
        TSkinData data(nullptr);
        data.SetSkinFile(testing::SkinPackagePath(skin));
        ASSERT_FALSE(data.SkinEmpty());
        for (const TElementRow& row : SkinElementRows()) {
            SCOPED_TRACE(String(row.Member));
            const TDataSkinObject* element = data.Element(row.Id);
            ASSERT_NE(element, nullptr);
            EXPECT_FALSE(element->Image.Empty());
            // A fixed count from the table wins; otherwise the two scroll thumbs have 3 frames and
            // what remains has 2.
            const int expected =
                row.Frames.Fixed > 0 ? row.Frames.Fixed
                : row.Id == TSkinElementId::HorzScrollThumb || row.Id == TSkinElementId::VertScrollThumb
                    ? 3
                    : 2; // both skins give their borders an inactive frame
            EXPECT_EQ(element->FrameCount, expected);
            // Stacked elements have their frames one below the other, so the height is divided,
            // otherwise the width. The image must split without a remainder.
            const int length = row.Stacked ? element->Image.Height() : element->Image.Width();
            EXPECT_EQ(length % element->FrameCount, 0);
        }
        EXPECT_EQ(data.Tabs()->Image2.Width(), 13);
        EXPECT_EQ(data.UpDownVert()->Image2.Width() % 8, 0);
        EXPECT_EQ(data.ComboButton()->Image2.Width(), data.ComboButton()->Image.Width());
        EXPECT_EQ(data.Buttons()->CheckFrameCount, 12);
        EXPECT_EQ(data.Buttons()->RadioFrameCount, 8);
        EXPECT_EQ(data.ColourTable.size(), 4u);
        EXPECT_FALSE(IsSystemColor(data.ButtonFaceColor));

        // Six standard buttons come first, in the order listed below, followed by three more. The
        // system button at index 5 is the exception, with one frame and no image.
        ASSERT_EQ(data.CaptionButtons.size(), 6u + 3u);
        const std::vector<String> names{"BUTTONCLOSE",    "BUTTONMAXIMIZE", "BUTTONRESTORE",
                                        "BUTTONMINIMIZE", "BUTTONHELP",     "BUTTONSYSTEM"};
        for (std::size_t i = 0; i < names.size(); ++i) {
            EXPECT_EQ(data.CaptionButtons[i]->Name, names[i]);
            EXPECT_EQ(data.CaptionButtons[i]->FrameCount, i == 5 ? 1 : 4);
        }
        EXPECT_TRUE(data.CaptionButtons[5]->Image.Empty()); // the window icon is drawn there
        EXPECT_EQ(data.CaptionButtons[6]->Image.Width(), 64);
    }
    EXPECT_EQ(TSkinData(nullptr).SkinName, ""); // a new component has loaded nothing
}

TEST_F(SkinDataTest, SkinFileLoadsAndAsksForAReskin) {
    TSkinData data(nullptr);
    data.SetSkinFile(testing::SkinPackagePath("nowhere"));
    EXPECT_TRUE(data.SkinEmpty());
    // A file that cannot be loaded does not even create the manager, so there is no request
    // either.
    EXPECT_EQ(SkinManager, nullptr);

    data.SetSkinFile(testing::SkinPackagePath("graphite"));
    EXPECT_FALSE(data.SkinEmpty());
    // The main form's data asks the manager (made on the way) to re-skin its forms.
    ASSERT_NE(SkinManager, nullptr);
    EXPECT_EQ(SkinManager->PendingAction(), TSkinAction::Reskin);
    EXPECT_EQ(SkinManager->PendingRequester(), &data);

    // Naming a missing file afterwards leaves the component without a skin.
    data.SetSkinFile(testing::SkinPackagePath("nowhere"));
    // SkinEmpty() and the model in memory are separate: after the failed load the component counts
    // as having no skin, although the old caption buttons are still there.
    EXPECT_TRUE(data.SkinEmpty());
    EXPECT_FALSE(data.CaptionButtons.empty()); // the previous model stays in memory
}

TEST_F(SkinDataTest, ActiveBeforeTheFirstActivationOnlyFlipsEnabled) {
    TSkinData data(nullptr);
    data.SetSkinFile(testing::SkinPackagePath("daylight"));
    // The reference is valid because loading the skin file above has already created the manager.
    TSkinManage& manager = *SkinManager;
    ASSERT_EQ(manager.State(), TManagerState::NotReady);

    data.SetActive(true);
    EXPECT_TRUE(manager.Enabled());
    EXPECT_FALSE(manager.TimerRunning());
    data.SetActive(false);
    EXPECT_FALSE(manager.Enabled());
    EXPECT_EQ(manager.PendingAction(), TSkinAction::Deactivate);

    // Plants a different request as a marker. Had the repeated SetActive(false) reached the
    // manager, Deactivate would have replaced it.
    manager.Request(TSkinAction::Reskin, data);
    data.SetActive(false); // the same value: not even a request
    EXPECT_EQ(manager.PendingAction(), TSkinAction::Reskin);
}

TEST_F(SkinDataTest, ActiveWithoutASkinStaysTrueButSkinsNothing) {
    const auto root = CreateFromFormText(FormWith({}));
    TSkinData& data = SkinDataOf(*root);
    // Reading the form has created the manager but left nothing pending, so what follows comes
    // from the SetActive calls alone.
    ASSERT_EQ(SkinManager->PendingAction(), TSkinAction::None);
    data.SetActive(true);
    EXPECT_TRUE(data.Active());
    // The property keeps the value it was given, yet no request goes out while there is no skin to
    // show. Switching off is not held back in this way and files its request even here.
    EXPECT_FALSE(SkinManager->Enabled());
    EXPECT_EQ(SkinManager->PendingAction(), TSkinAction::None);
    data.SetActive(false);
    EXPECT_EQ(SkinManager->PendingAction(), TSkinAction::Deactivate);
    EXPECT_EQ(SkinManager->PendingRequester(), &data);
}

TEST_F(SkinDataTest, StoredActiveNeedsALoadedSkin) {
    // Set in the designer, where the value only takes effect when the form is read.
    const auto setActive = [](TSkinData& d) {
        d.SetDesigning(true);
        d.SetActive(true);
    };
    {
        // A package of an older format: Loaded turns Active off again.
        TSkinNoticeCapture notices;
        // The notice capture is declared first so that it is in place while the form is read. The
        // stored Active is true, and the older package cannot be loaded.
        const auto root = CreateFromFormText(FormWith(testing::OlderPackage(), setActive));
        EXPECT_FALSE(SkinDataOf(*root).Active());
        EXPECT_FALSE(SkinManager->Enabled());
        EXPECT_NE(SkinDataOf(*root).RefusalReason().find("magic"), String::npos) << "the component says why";
    }
    // The block above has already destroyed its form, so the second half starts with a new manager
    // and a manager state it made itself.
    FreeSkinManager();
    const auto root =
        CreateFromFormText(FormWith(testing::ReadFileBytes(testing::SkinPackagePath("daylight")), setActive));
    EXPECT_TRUE(SkinDataOf(*root).Active());
    EXPECT_TRUE(SkinDataOf(*root).RefusalReason().empty());
    EXPECT_TRUE(SkinManager->Enabled()); // no window activated yet: the request only enables
}

TEST_F(SkinDataTest, ComponentsOfOtherScopesEnableAtOnce) {
    const auto root =
        CreateFromFormText(FormWith({}, [](TSkinData& d) { d.SetSkinFormtype(sfOnlyThisForm); }));
    ASSERT_NE(SkinManager, nullptr);
    // Nothing is stored in this form, and still the manager is enabled and ready as soon as the
    // form is read, with no activation in between.
    EXPECT_TRUE(SkinManager->Enabled());
    EXPECT_EQ(SkinManager->State(), TManagerState::Ready);
    EXPECT_EQ(SkinManager->Hook(), nullptr); // only the main form's data hooks
}

TEST_F(SkinDataTest, DoFormSkin) {
    TSkinData data(nullptr);
    // The flag goes in as true and the call may clear it, so a true result means that nothing
    // objected to the class name.
    const auto ask = [&](const String& name) {
        bool doSkin = true;
        data.DoFormSkin(name, doSkin);
        return doSkin;
    };
    // With no controls selected, "SysMonthCal32" is still refused, while "TfrPreview" is refused
    // only once xcFastReport is in the set. Both comparisons respect case, so other spellings
    // pass.
    data.SetSkinControls({});
    EXPECT_FALSE(ask("SysMonthCal32"));
    EXPECT_TRUE(ask("sysmonthcal32"));
    EXPECT_TRUE(ask("TfrPreview"));
    data.SetSkinControls({xcFastReport});
    EXPECT_FALSE(ask("TfrPreview"));
    EXPECT_TRUE(ask("TFRPreview"));
    EXPECT_TRUE(ask("TForm1"));

    String asked;
    // With a handler set, the built-in exclusions no longer count: the calendar class now gets
    // true, and TForm1, accepted before, gets false.
    data.OnFormSkin = [&](TObject* sender, const String& name, bool& doSkin) {
        EXPECT_EQ(sender, &data);
        asked = name;
        doSkin = name == "SysMonthCal32"; // the handler alone decides
    };
    EXPECT_TRUE(ask("SysMonthCal32"));
    EXPECT_FALSE(ask("TForm1"));
    EXPECT_EQ(asked, "TForm1");
}

TEST_F(SkinDataTest, DrawTextWideWorksOnACopyOfTheRectangle) {
    // A memory device context is enough, since DT_CALCRECT measures without drawing. The checks
    // below are non-fatal, so a failing one still reaches DeleteDC.
    const HDC dc = CreateCompatibleDC(nullptr);
    RECT rect{0, 0, 10, 10};
    const std::wstring text = L"Skinned \u00e9t\u00e9";
    RECT expected = rect;
    // DrawTextW writes the measured size back into the rectangle it is given, here a copy, so that
    // rect keeps its width of 10 for the comparison.
    const int height = DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &expected, DT_CALCRECT);
    EXPECT_EQ(DrawTextWide(dc, text, rect, DT_CALCRECT), height);
    EXPECT_EQ(rect.right, 10); // not handed back
    // Shows that the text really is wider than 10; otherwise an unchanged rect would prove
    // nothing.
    EXPECT_GT(expected.right, 10);
    RECT empty = rect;
    // Empty text must give the same result as DrawTextW called with a length of 0.
    EXPECT_EQ(DrawTextWide(dc, L"", rect, DT_CALCRECT), DrawTextW(dc, L"", 0, &empty, DT_CALCRECT));
    EXPECT_TRUE(IsWinNT());
    DeleteDC(dc);
}

} // namespace
} // namespace veneer
