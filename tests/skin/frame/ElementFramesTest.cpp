// The frames each element kind shows for each look, including the short strips of damaged or minimal
// skins.
#include "skin/frame/ElementFrames.h"

#include <gtest/gtest.h>

namespace veneer {
namespace {

// Frames count from 1. The inactive look takes frame 2 only when the strip has at least two; with
// a count of 1 or 0 it falls back to frame 1, never to 0.
TEST(ElementFramesTest, WindowElementsByActivation) {
    struct Case {
        const char* what;
        bool active;
        int frameCount, expected;
    } cases[] = {
        {"active", true, 2, 1},
        {"inactive", false, 2, 2},
        {"inactive, one frame only", false, 1, 1},
        {"inactive, no frame count (damaged skin)", false, 0, 1},
    };
    // EXPECT_EQ records a failure and carries on, so every row runs and the label tells which one
    // failed.
    for (const Case& c : cases)
        EXPECT_EQ(WindowElementFrame(c.active, c.frameCount), c.expected) << c.what;
}

TEST(ElementFramesTest, CaptionButtonsByLookAndPlace) {
    struct Case {
        const char* what;
        // A plain int, so a row can pass 9, which falls back to frame 1.
        int look;
        // Changes two looks in a four-frame strip: hot moves from frame 3 to 4, and window
        // inactive from 4 to 1.
        bool onMenuBar;
        int frameCount, expected;
    } cases[] = {
        {"title, normal", NCStateNormal, false, 4, 1},
        {"title, pressed", NCStatePressed, false, 4, 2},
        {"title, hot", NCStateHot, false, 4, 3},
        {"title, window inactive", NCFrameInactive, false, 4, 4},
        {"title, window inactive, three frames", NCFrameInactive, false, 3, 1},
        {"title, hot, one frame: drawn as numbered", NCStateHot, false, 1, 3},
        {"menu bar, hot uses the fourth frame", NCStateHot, true, 4, 4},
        {"menu bar, pressed", NCStatePressed, true, 4, 2},
        {"menu bar, window inactive", NCFrameInactive, true, 4, 1},
        {"a look out of range", 9, false, 4, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CaptionButtonFrame(c.look, c.onMenuBar, c.frameCount), c.expected) << c.what;
}

} // namespace
} // namespace veneer
