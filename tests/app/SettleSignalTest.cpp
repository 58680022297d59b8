// The signal the screenshot scripts wait for, on the gallery form: a request appended to the file is
// answered only once the skin manager has carried out what it was asked (250 ms later, from its timer)
// and every window has painted what followed; answers are numbered in order, a word is a step the answer
// waits for, and a line is taken only once it is whole.
#include "ControlTestSupport.h"

#include "app/SettleSignal.h"
#include "app/gallery/GalleryForm.h"
#include "skin/data/SkinData.h"
#include "skin/manager/SkinManager.h"

#include <fstream>

namespace veneer::test {
namespace {

// What the form looked like when an answer was given.
struct Answer {
    String Line;
    bool Skinned;
    int WindowsWithUpdates; // the form and its controls that still had something to paint
};

String TemporaryFile(const char* name) {
    wchar_t folder[MAX_PATH];
    GetTempPathW(MAX_PATH, folder);
    return Narrow(folder) + name;
}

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
        DeleteFileW(Widen(requests).c_str()); // left by a run that did not end
    }
    void ShowGallery() {
        form->Show();
        ASSERT_TRUE(PumpUntil([] { return SkinManager && SkinManager->State() != TManagerState::NotReady; }));
    }
    void TearDown() override {
        ControlTest::TearDown();
        FreeSkinManager();
        DeleteFileW(Widen(requests).c_str());
    }

    // Appends text to the request file, as a script's echo does.
    void Append(const String& text) { std::ofstream(requests, std::ios::app | std::ios::binary) << text; }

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
    const String requests = TemporaryFile("veneer-settle-signal-test.requests");
};

// As a program starts with --active: the switch comes before any window was activated, and the hook
// skins the form as it is first activated.
TEST_F(SettleSignal, AnswersAtStartOnceTheFormIsShownSkinned) {
    TSettleSignal signal("gallery", requests, [&](const String& line) { Record(line); });
    form->SkinData1->SetActive(true);
    Append("settle\n");
    form->Show();
    ASSERT_TRUE(AnsweredCount(1));
    EXPECT_TRUE(answers[0].Skinned);
    EXPECT_EQ(answers[0].WindowsWithUpdates, 0);
}

TEST_F(SettleSignal, AnswersOnceTheSkinSwitchIsCarriedOutAndPainted) {
    ShowGallery();
    TSettleSignal signal("gallery", requests, [&](const String& line) { Record(line); });
    form->SkinData1->SetActive(true);
    Append("settle\n");
    ASSERT_TRUE(AnsweredCount(1));
    EXPECT_EQ(answers[0].Line, "gallery: settled 1"); // no main form here: no client origin
    EXPECT_TRUE(answers[0].Skinned) << "answered before the manager switched the skin on";
    EXPECT_EQ(answers[0].WindowsWithUpdates, 0);

    form->SkinData1->SetActive(false);
    Append("settle\n");
    ASSERT_TRUE(AnsweredCount(2));
    EXPECT_EQ(answers[1].Line, "gallery: settled 2");
    EXPECT_FALSE(answers[1].Skinned) << "answered before the manager switched the skin off";
    EXPECT_EQ(answers[1].WindowsWithUpdates, 0);
}

// The MDI program's way: each word makes a step. A line is taken once it is whole.
TEST_F(SettleSignal, AWordIsAStepTheAnswerWaitsFor) {
    ShowGallery();
    std::vector<String> words;
    TSettleSignal signal(
        "gallery", requests, [&](const String& line) { Record(line); },
        [&](const String& word) {
            words.push_back(word);
            if (word != "settle") form->SkinData1->SetActive(word == "on");
        });
    Append("settle\no"); // a whole request and the start of the next, read together
    ASSERT_TRUE(AnsweredCount(1));
    Append("n\n");
    ASSERT_TRUE(AnsweredCount(2));
    EXPECT_TRUE(answers[1].Skinned);
    Append("off\r\n");
    ASSERT_TRUE(AnsweredCount(3));
    EXPECT_FALSE(answers[2].Skinned);
    EXPECT_EQ(words, (std::vector<String>{"settle", "on", "off"}));
    EXPECT_EQ(signal.Answered(), 3);
}

} // namespace
} // namespace veneer::test
