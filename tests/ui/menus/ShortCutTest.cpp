// Shortcut values and their text, both ways.
#include "ui/menus/ShortCuts.h"

#include <gtest/gtest.h>

namespace veneer {
namespace {

// Checks that shortcut values and their text convert both ways. A table of exact pairs is run in
// both directions, then loosely typed or senseless text shows which input is forgiven and which
// becomes 0, the value for no shortcut.
TEST(ShortCut, TextBothWays) {
    const struct {
        TShortCut Value;
        const char* Text;
    } cases[] = {{MakeShortCut('S', false, true), "Ctrl+S"},      {MakeShortCut(0x73, true), "Shift+F4"},
                 {MakeShortCut(0x2E), "Del"},                      {MakeShortCut('1', true, true, true), "Shift+Ctrl+Alt+1"},
                 {MakeShortCut(0x7B, false, false, true), "Alt+F12"}, {MakeShortCut(0x0D, false, true), "Ctrl+Enter"}};
    // Each pair runs both ways, so the text must be spelled exactly as ShortCutToText writes it,
    // with modifiers in the order Shift, Ctrl, Alt.
    for (const auto& c : cases) {
        EXPECT_EQ(ShortCutToText(c.Value), c.Text);
        EXPECT_EQ(TextToShortCut(c.Text), c.Value) << c.Text;
    }
}

TEST(ShortCut, LooseTextAndNonsense) {
    EXPECT_EQ(TextToShortCut(" ctrl + s "), MakeShortCut('S', false, true));
    EXPECT_EQ(TextToShortCut("shift+f4"), MakeShortCut(0x73, true));
    EXPECT_EQ(TextToShortCut(""), 0);
    EXPECT_EQ(TextToShortCut("Ctrl+"), 0);
    EXPECT_EQ(TextToShortCut("Hyper+S"), 0);
    EXPECT_EQ(TextToShortCut("F99"), 0);
    // A modifier cannot stand in for the key.
    EXPECT_EQ(TextToShortCut("Ctrl+Ctrl"), 0);
    EXPECT_EQ(ShortCutToText(0), "");
    EXPECT_EQ(ShortCutToText(0x07), "") << "a key without a name has no text";
}

} // namespace
} // namespace veneer
