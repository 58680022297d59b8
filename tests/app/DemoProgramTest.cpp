// The demonstration program from its arguments to its exit code, for the ways it cannot start: each
// ends with one clear message and a non-zero code, never with the program torn down by an exception.
#include "DemoFormText.h"

#include "app/DemoProgram.h"
#include "app/Unit1.h"
#include "skin/manager/SkinManager.h"
#include "ui/controls/Application.h"
#include "ui/core/FormReader.h"

#include <gtest/gtest.h>

#include <memory>

namespace veneer::test {
namespace {

// A package whose length header asks for far more than its few bytes can hold: the decoder refuses it.
const std::vector<std::uint8_t> DamagedPackage{0xFF, 0xFF, 0xFF, 0x0F, 0x12, 0x34, 0x56};

TForm1* CreateFormWithDamagedPackage(TApplication& application) {
    auto form = std::make_unique<TForm1>(&application);
    ReadFormText(DemoFormTextWithPackage(DamagedPackage), *form);
    return form.release();
}

struct StartCase {
    const char* what;
    std::vector<String> arguments;
    TDemoFormMaker makeForm;
    int exitCode;
    const char* messageStart; // the message begins with this
    const char* reason;       // and names this cause
};

TEST(DemoProgram, AStartThatCannotGoOnShowsOneMessageAndExitsWithACode) {
    const StartCase cases[] = {
        {"an unknown option",
         {"--colour", "red"},
         CreateDemoForm,
         DemoExitBadArguments,
         "Unknown option",
         "--colour"},
        {"a skin file that is not there",
         {"--skin", "Z:/nowhere/missing.skn"},
         CreateDemoForm,
         DemoExitCannotStart,
         "Cannot read the skin file",
         "missing.skn"},
        {"a damaged stored package",
         {},
         CreateFormWithDamagedPackage,
         DemoExitCannotStart,
         "The demonstration form could not be read",
         "LZH"},
    };
    RegisterDemoClasses();
    for (const StartCase& row : cases) {
        SCOPED_TRACE(row.what);
        std::vector<String> messages;
        const int code =
            RunDemo({row.arguments, [&](const String& text) { messages.push_back(text); }, row.makeForm});
        FreeSkinManager(); // SkinData1's Loaded may have made it
        EXPECT_EQ(code, row.exitCode);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_TRUE(messages[0].starts_with(row.messageStart)) << messages[0];
        EXPECT_NE(messages[0].find(row.reason), String::npos) << messages[0];
        EXPECT_EQ(Application, nullptr); // the program's application object is gone with it
    }
}

} // namespace
} // namespace veneer::test
