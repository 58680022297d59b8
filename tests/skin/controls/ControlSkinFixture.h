// The fixture of the control-skin window tests: an application, a shown form, the test skin and a host.
#pragma once

#include "ControlTestSupport.h"
#include "tests/skin/controls/ControlTestSkin.h"

#include "skin/data/SkinData.h"
#include "ui/controls/Form.h"

namespace veneer::testing {

class ControlSkinTest : public veneer::test::ControlTest {
protected:
    void SetUp() override {
        ControlTest::SetUp();
        FSkinData = std::make_unique<TSkinData>(nullptr);
        ASSERT_TRUE(LoadControlTestSkin(*FSkinData));
        FForm = ShowForm(300, 200);
    }
    void TearDown() override {
        delete FForm; // frees the controls, and with them their skins
        FSkinData.reset();
        ControlTest::TearDown();
    }

    // A control of class T on the form at (x, y), w x h, its window made.
    template <class T> T* Place(int x, int y, int w, int h) {
        auto* control = new T(FForm);
        control->SetBounds(x, y, w, h);
        control->SetParent(FForm);
        control->HandleNeeded();
        return control;
    }

    TestSkinHost FHost; // outlives every skin: a skin takes itself off its host's list when freed
    std::unique_ptr<TSkinData> FSkinData;
    TForm* FForm = nullptr;
};

} // namespace veneer::testing
