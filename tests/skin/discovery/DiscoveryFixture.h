// What the discovery tests share: the application, a skin data component with the form test skin, and
// forms that the test fills with real controls. Discovery itself runs either directly on a form (the
// mapping tables) or through the skin manager's real attach (the lifecycle).
#pragma once

#include "skin/data/SkinData.h"
#include "skin/discovery/ControlDiscovery.h"
#include "skin/forms/ControlHandlers.h"
#include "skin/discovery/ControlSkinList.h"
#include "ui/controls/Application.h"
#include "ui/controls/Form.h"
#include "ui/graphics/Canvas.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace veneer::testing {

// Every family of controls on; tests take out what they check.
TSkinControlTypes AllSkinControls();

class DiscoveryTest : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;
    void TearDown() override;

    // A form of its own (not shown) whose controls the test places.
    TForm& NewForm();
    // `T` owned and parented by `form` (or by `parent`), at a place of its own.
    template <class T> T& Place(TForm& form, TWinControl* parent = nullptr) {
        auto* control = new T(parent ? static_cast<TComponent*>(parent) : &form);
        control->SetParent(parent ? parent : &form);
        control->SetBounds(10, 10 + 26 * (FPlaced++ % 8), 90, 22);
        return *control;
    }

    // Runs the mapping over `form`'s components as the form skin's attach does, into FSkins.
    void Discover(TForm& form);
    // The class name of the skin listed for `window`; empty when it has none.
    String SkinOf(HWND window) const;

    TSkinData FData{nullptr};
    TComponent FFormSkin{nullptr}; // stands for the form skin: the sender, and the owner of raw-window skins
    TControlSkinList FSkins;
    TControlHandlers FHandlers;
    TCanvas FCanvas;
    std::vector<std::unique_ptr<TForm>> FForms;

private:
    static TApplication* App;
    int FPlaced = 0;
};

} // namespace veneer::testing
