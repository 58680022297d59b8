/*
 * Keeps one application object for the suite and gives each test a loaded skin, an empty skin list
 * and forms to fill. NewForm returns a reference to a form that FForms owns, Discover maps its
 * components into FSkins, and SkinOf reads the result back by window handle.
 */
#include "tests/skin/discovery/DiscoveryFixture.h"

#include "skin/controls/SkinControl.h"
#include "skin/imaging/ScratchPicture.h"

#include "tests/skin/forms/FormTestSkin.h"

#include <utility>

namespace veneer::testing {

TApplication* DiscoveryTest::App = nullptr;

TSkinControlTypes AllSkinControls() {
    TSkinControlTypes all;
    // Relies on the enumerators from xcMainMenu to xcSystemMenu having consecutive values.
    for (int member = xcMainMenu; member <= xcSystemMenu; ++member)
        all.Include(static_cast<TSkinControlType>(member));
    return all;
}

void DiscoveryTest::SetUpTestSuite() {
    App = new TApplication(nullptr);
}

void DiscoveryTest::TearDownTestSuite() {
    delete std::exchange(App, nullptr);
}

void DiscoveryTest::SetUp() {
    ASSERT_TRUE(LoadTestSkin(FData));
    FData.SetSkinControls(AllSkinControls());
    FData.SetDisableTag(99);
}

void DiscoveryTest::TearDown() {
    // Skins are freed while their controls still exist, because freeing gives colours and window
    // procedures back to them; the forms go afterwards.
    FSkins.FreeControlSkins(FHandlers.ToolBarFaceObject());
    FHandlers.Restore();
    FForms.clear();
    ReleaseScratchSurfaces();
}

TForm& DiscoveryTest::NewForm() {
    auto form = std::make_unique<TForm>(nullptr);
    form->SetBounds(40, 40, 320, 260);
    FForms.push_back(std::move(form));
    return *FForms.back();
}

void DiscoveryTest::Discover(TForm& form) {
    // Bound before the walk, which is handed FHandlers.
    FHandlers.Bind(&FData, form.Handle(), [] { return true; });
    TControlDiscovery(&FFormSkin, &form, &FData, FSkins, FHandlers, &FCanvas).SkinComponents(&form);
}

String DiscoveryTest::SkinOf(HWND window) const {
    const TSkinControl* skin = FSkins.FindControlSkin(window);
    return skin ? skin->ClassName() : String();
}

} // namespace veneer::testing
