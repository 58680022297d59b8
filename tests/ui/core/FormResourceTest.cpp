/*
 * Loads components from form resources looked up by class name: a present one fills the root, its
 * children and their events, and an absent one raises.
 */
#include "tests/ui/core/Fixtures.h"
#include "ui/core/Exceptions.h"
#include "ui/core/FormResource.h"

#include <gtest/gtest.h>

namespace veneer::test {
namespace {

TEST(FormResource, AFormReadsItselfFromTheResourceNamedAfterItsClass) {
    TFixtureForm form(nullptr);
    ASSERT_TRUE(HasFormResource("TFixtureForm"));
    ReadFormResource(form);
    EXPECT_EQ(form.Caption, "From the resource");
    ASSERT_NE(form.Button1, nullptr);
    EXPECT_EQ(form.Button1->Width(), 75);
    // Counts as a click only if the reader bound the event to this form's own method.
    form.Button1->OnClick(form.Button1);
    EXPECT_EQ(form.Clicks, 1);
}

TEST(FormResource, AMissingResourceRaises) {
    TGadget gadget(nullptr);
    EXPECT_FALSE(HasFormResource("TGadget"));
    EXPECT_THROW(ReadFormResource(gadget), EResNotFound);
}

} // namespace
} // namespace veneer::test
