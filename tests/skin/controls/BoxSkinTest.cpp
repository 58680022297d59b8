// Panels skinned by colour alone: the face colour while skinned, a new skin's face followed, and the
// panel's own colour given back exactly, however attaching was asked for.
#include "tests/skin/controls/ControlSkinFixture.h"

#include "skin/controls/SkinBox.h"
#include "ui/controls/Panels.h"

#include <algorithm>

namespace veneer::testing {
namespace {

constexpr TColor PanelColour = RGB(1, 100, 1);

TEST_F(ControlSkinTest, APanelShowsTheFaceWhileSkinnedAndGetsItsColourBack) {
    auto* panel = Place<TPanel>(10, 10, 100, 60);
    panel->SetColor(PanelColour);
    auto* skin = new TSkinBox(panel);
    skin->AttachControl(*panel, {&FHost, FSkinData.get(), nullptr, true});
    skin->AttachControl(*panel,
                        {&FHost, FSkinData.get(), nullptr, true}); // must not keep the face as "its own"

    EXPECT_EQ(panel->Color(), FSkinData->ButtonFaceColor);
    EXPECT_EQ(std::count(FHost.Skins.begin(), FHost.Skins.end(), skin), 1);
    EXPECT_EQ(skin->Handle(), panel->Handle());

    FSkinData->ButtonFaceColor = RGB(90, 80, 70); // as a newly loaded skin would have it
    skin->SkinChanged();
    EXPECT_EQ(panel->Color(), TColor(RGB(90, 80, 70)));

    skin->RestoreControl();
    EXPECT_EQ(panel->Color(), PanelColour);
    EXPECT_EQ(skin->SkinState(), TControlSkinState::Detached);
}

TEST_F(ControlSkinTest, APanelKeepsItsColourWhenNoneIsReplaced) {
    const struct {
        const char* what;
        bool replaceColor;
        bool withSkinData;
    } cases[] = {
        {"colour not replaced", false, true},
        {"no skin data to take a colour from", true, false},
    };
    for (const auto& c : cases) {
        auto* panel = Place<TPanel>(10, 10, 100, 60);
        panel->SetColor(PanelColour);
        auto* skin = new TSkinBox(panel);
        skin->AttachControl(*panel,
                            {&FHost, c.withSkinData ? FSkinData.get() : nullptr, nullptr, c.replaceColor});
        EXPECT_EQ(panel->Color(), PanelColour) << c.what;
        skin->SkinChanged();
        skin->RestoreControl();
        EXPECT_EQ(panel->Color(), PanelColour) << c.what << ", after switching off";
        delete panel;
    }
}

} // namespace
} // namespace veneer::testing
