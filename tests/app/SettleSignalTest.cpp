// The signal the screenshot scripts wait for, on the gallery form: a request is answered only once the
// skin manager has carried out what it was asked (250 ms later, from its timer) and every window has
// painted what followed; answers are numbered in order, and a word is a step the answer waits for.
#include "ControlTestSupport.h"

#include "app/SettleSignal.h"
#include "app/gallery/GalleryForm.h"
#include "skin/data/SkinData.h"
#include "skin/manager/SkinManager.h"

#include <thread>

namespace veneer::test {
namespace {

// What the form looked like when an answer was given.
struct Answer {
    String Line;
    bool Skinned;
    int WindowsWithUpdates; // the form and its controls that still had something to paint
};

BOOL CALLBACK CountUpdate(HWND window, LPARAM count) {
    if (GetUpdateRect(window, nullptr, FALSE)) ++*reinterpret_cast<int*>(count);
    return TRUE;
}

class SettleSignal : public ControlTest {
protected:
    void SetUp() override {
        ControlTest::SetUp();
        FreeSkinManager();
        RegisterGalleryClasses();
        form = CreateForm<TGalleryForm>(FApp.get());
    }
    void ShowGallery() {
        form->Show();
        ASSERT_TRUE(PumpUntil([] { return SkinManager && SkinManager->State() != TManagerState::NotReady; }));
    }
    void TearDown() override {
        ControlTest::TearDown();
        FreeSkinManager();
    }

    void Record(const String& line) {
        int updates = 0;
        CountUpdate(form->Handle(), reinterpret_cast<LPARAM>(&updates));
        EnumChildWindows(form->Handle(), CountUpdate, reinterpret_cast<LPARAM>(&updates));
        answers.push_back({line, SkinManager->FindFormSkin(form->Handle()) != nullptr, updates});
    }
    bool AnsweredCount(std::size_t count) {
        return PumpUntil([&] { return answers.size() >= count; }, 20000);
    }

    TGalleryForm* form = nullptr;
    std::vector<Answer> answers;
};

// As a program starts with --active: the switch comes before any window was activated, and the hook
// skins the form as it is first activated.
TEST_F(SettleSignal, AnswersAtStartOnceTheFormIsShownSkinned) {
    TSettleSignal signal("gallery", [&](const String& line) { Record(line); });
    form->SkinData1->SetActive(true);
    signal.Request("settle");
    form->Show();
    ASSERT_TRUE(AnsweredCount(1));
    EXPECT_TRUE(answers[0].Skinned);
    EXPECT_EQ(answers[0].WindowsWithUpdates, 0);
}

TEST_F(SettleSignal, AnswersOnceTheSkinSwitchIsCarriedOutAndPainted) {
    ShowGallery();
    TSettleSignal signal("gallery", [&](const String& line) { Record(line); });
    form->SkinData1->SetActive(true);
    signal.Request("settle");
    ASSERT_TRUE(AnsweredCount(1));
    EXPECT_EQ(answers[0].Line, "gallery: settled 1");
    EXPECT_TRUE(answers[0].Skinned) << "answered before the manager switched the skin on";
    EXPECT_EQ(answers[0].WindowsWithUpdates, 0);

    form->SkinData1->SetActive(false);
    signal.Request("settle");
    ASSERT_TRUE(AnsweredCount(2));
    EXPECT_EQ(answers[1].Line, "gallery: settled 2");
    EXPECT_FALSE(answers[1].Skinned) << "answered before the manager switched the skin off";
    EXPECT_EQ(answers[1].WindowsWithUpdates, 0);
}

// The MDI program's way: each word makes a step, here sent from another thread as standard input's
// reader does.
TEST_F(SettleSignal, AWordIsAStepTheAnswerWaitsFor) {
    ShowGallery();
    std::vector<String> words;
    TSettleSignal signal(
        "gallery", [&](const String& line) { Record(line); },
        [&](const String& word) {
            words.push_back(word);
            form->SkinData1->SetActive(word == "on");
        });
    std::thread([&] { signal.Request("on"); }).join();
    ASSERT_TRUE(AnsweredCount(1));
    EXPECT_TRUE(answers[0].Skinned);
    std::thread([&] { signal.Request("off"); }).join();
    ASSERT_TRUE(AnsweredCount(2));
    EXPECT_FALSE(answers[1].Skinned);
    EXPECT_EQ(words, (std::vector<String>{"on", "off"}));
    EXPECT_EQ(signal.Answered(), 2);
}

} // namespace
} // namespace veneer::test
