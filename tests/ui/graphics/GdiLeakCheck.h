// A test fixture that fails a test which ends holding more or fewer GDI handles than it started with
// (counted by the handle owners; GetGuiResources answers 0 under Wine).
#pragma once

#include "ui/graphics/GdiHandles.h"

#include <gtest/gtest.h>

namespace veneer::test {

class GdiLeakCheck : public ::testing::Test {
protected:
    void SetUp() override { before_ = GdiLiveHandles(); }
    void TearDown() override { EXPECT_EQ(GdiLiveHandles(), before_) << "GDI handles left behind"; }

private:
    long before_ = 0;
};

} // namespace veneer::test
