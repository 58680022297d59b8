/*
 * Reads and changes published properties by name, through one function for each kind of value. The
 * getters answer 0, an empty string or null when the object is null, the name is unknown or the
 * property is of another kind, and the enumeration setter then changes nothing. Every test starts
 * from the same gadget, filled by the fixture.
 */
#include "tests/ui/core/Fixtures.h"
#include "ui/core/PropertyAccess.h"

#include <gtest/gtest.h>

namespace veneer::test {
namespace {

class PropertyAccess : public ::testing::Test {
protected:
    // Runs before each test on newly made members, so changes made by one test don't reach the
    // next.
    PropertyAccess() {
        gadget.SetWidth(75);
        gadget.Flat = true;
        gadget.Layout = blGlyphTop;
        gadget.Caption = "Skin/UnSkin";
        gadget.Buddy = &other;
        gadget.Styles = {fsBold};
    }
    // Must be declared before the two gadgets: members are initialised in this order, and both
    // take the form as owner. The form also frees them, so there is no delete for the two
    // references.
    TComponent form{nullptr};
    TGadget& gadget = *new TGadget(&form);
    TGadget& other = *new TGadget(&form);
};

TEST_F(PropertyAccess, GetOrdAnswersOnlyIntegerProperties) {
    EXPECT_EQ(GetOrdPropByName(&gadget, "Width"), 75);
    // Names are matched without regard to case. As 0 also stands for no answer, a caller can't
    // tell a stored 0 from a missing property.
    EXPECT_EQ(GetOrdPropByName(&gadget, "width"), 75);
    // Everything else answers 0: enumerations, sets, objects, strings, missing names, nil.
    for (const char* name :
         {"Flat", "Layout", "Styles", "Buddy", "Font", "Caption", "Items", "OnClick", "NoSuch"})
        EXPECT_EQ(GetOrdPropByName(&gadget, name), 0) << name;
    EXPECT_EQ(GetOrdPropByName(nullptr, "Width"), 0);
}

TEST_F(PropertyAccess, GetEnumAnswersIdentifiers) {
    // A Boolean counts as an enumeration with the identifiers True and False.
    EXPECT_EQ(GetEnumPropByName(&gadget, "Flat"), "True");
    EXPECT_EQ(GetEnumPropByName(&gadget, "Layout"), "blGlyphTop");
    for (const char* name : {"Width", "Styles", "Caption", "Buddy", "NoSuch"})
        EXPECT_EQ(GetEnumPropByName(&gadget, name), "") << name;
    EXPECT_EQ(GetEnumPropByName(nullptr, "Flat"), "");
}

TEST_F(PropertyAccess, GetStrAnswersStringProperties) {
    EXPECT_EQ(GetStrPropByName(&gadget, "Caption"), "Skin/UnSkin");
    // Name is a string property too, but the fixture never sets it.
    EXPECT_EQ(GetStrPropByName(&gadget, "Name"), "");
    for (const char* name : {"Width", "Flat", "Items", "NoSuch"})
        EXPECT_EQ(GetStrPropByName(&gadget, name), "") << name;
    EXPECT_EQ(GetStrPropByName(nullptr, "Caption"), "");
}

TEST_F(PropertyAccess, GetObjectAnswersOnlyValuesOfTheAskedClass) {
    EXPECT_EQ(GetObjectPropByName(&gadget, "Buddy", TComponent::StaticClass()), &other);
    // The template form takes the wanted class from its type argument and returns a pointer of
    // that type.
    EXPECT_EQ(GetObjectPropByName<TGadget>(&gadget, "Buddy"), &other);
    EXPECT_EQ(GetObjectPropByName<TStrings>(&gadget, "Buddy"), nullptr); // not of that class
    EXPECT_EQ(GetObjectPropByName<TStrings>(&gadget, "Items"), gadget.Items());
    EXPECT_EQ(GetObjectPropByName<TFixtureFont>(&gadget, "Font"), gadget.Font());
    EXPECT_EQ(GetObjectPropByName<TObject>(&gadget, "Width"), nullptr);
    EXPECT_EQ(GetObjectPropByName<TObject>(&gadget, "NoSuch"), nullptr);
    EXPECT_EQ(GetObjectPropByName<TObject>(nullptr, "Buddy"), nullptr);
    // An object property that holds null gives the same answer as one of the wrong class.
    gadget.Buddy = nullptr;
    EXPECT_EQ(GetObjectPropByName<TObject>(&gadget, "Buddy"), nullptr);
}

TEST_F(PropertyAccess, SetEnumChangesOnlyEnumerationsFromKnownIdentifiers) {
    SetEnumPropByName(&gadget, "Flat", "false");
    EXPECT_FALSE(gadget.Flat);
    SetEnumPropByName(&gadget, "Layout", "BLGLYPHBOTTOM");
    EXPECT_EQ(gadget.Layout, blGlyphBottom);
    SetEnumPropByName(&gadget, "Layout", "blNowhere"); // no such member: unchanged
    EXPECT_EQ(gadget.Layout, blGlyphBottom);
    SetEnumPropByName(&gadget, "Width", "True"); // another kind: unchanged
    EXPECT_EQ(gadget.Width(), 75);
    SetEnumPropByName(&gadget, "Transparent", "True"); // missing: nothing
    // Nothing can be checked afterwards; the call only has to return without touching the null
    // object.
    SetEnumPropByName(nullptr, "Flat", "True");
    // A setter runs, as when the engine sets "Flat" on a tool bar.
    SetEnumPropByName(&gadget, "Active", "True");
    EXPECT_TRUE(gadget.ActiveValue);
    // Exactly one entry: the setter ran once, and nothing in the fixture's constructor logs.
    EXPECT_EQ(gadget.Log.size(), 1u);
}

} // namespace
} // namespace veneer::test
