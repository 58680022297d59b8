/*
 * Checks the run-time class information built from published declarations: ancestry, lookup by
 * name, property order and kinds, range checks and event binding. The fixture TGadget supplies a
 * broad published surface, and TFancyGadget sits on top of it to show how a descendant's entries
 * merge with inherited ones. The property tests take a TPropInfo from a class, and several then
 * read or write an instance through it. A change to the order or types in TGadget's publish block
 * therefore shows up here.
 */
#include "tests/ui/core/Fixtures.h"
#include "ui/core/ClassBuilder.h"
#include "ui/core/Stream.h"

#include <gtest/gtest.h>

namespace veneer::test {
namespace {

// A descendant that redeclares an inherited property and adds a method and a field.
class TFancyGadget : public TGadget {
    VENEER_CLASS(TFancyGadget, TGadget)
public:
    using TGadget::TGadget;
    String Hint;
    // The getter adds a prefix that the setter does not strip, so a read proves which accessors
    // ran: a stored "x" reads as "fancy:x".
    String Caption2() const { return "fancy:" + Caption; }
    void SetCaption2(const String& value) { Caption = value; }
    void Clicked(TObject*) {}
    TGadget* Partner = nullptr;
};

VENEER_PUBLISH(TFancyGadget) {
    published.Property("Hint", &TFancyGadget::Hint);
    // Reuses the name of a property TGadget already publishes, so these accessors replace the
    // inherited ones for this class.
    published.Property("Caption", &TFancyGadget::Caption2, &TFancyGadget::SetCaption2);
    published.Method("Clicked", &TFancyGadget::Clicked);
    published.Field("Partner", &TFancyGadget::Partner);
}

// Two classes whose published object properties name each other.
class TBranch;
class TTrunk : public TComponent {
    VENEER_CLASS(TTrunk, TComponent)
public:
    using TComponent::TComponent;
    TBranch* Branch = nullptr;
};
class TBranch : public TComponent {
    VENEER_CLASS(TBranch, TComponent)
public:
    using TComponent::TComponent;
    TTrunk* Trunk = nullptr;
};
// Both classes are complete by this point, whereas TTrunk's declaration saw TBranch only as a
// forward declaration.
VENEER_PUBLISH(TTrunk) {
    published.Property("Branch", &TTrunk::Branch);
}
VENEER_PUBLISH(TBranch) {
    published.Property("Trunk", &TBranch::Trunk);
}

// Building either class's information does not wait on the other's (start-up hung here when the
// property's class was looked up while the information was being built), and the property stays typed.
TEST(ClassInfo, ObjectPropertiesMayNameEachOthersClass) {
    const TPropInfo* branch = TTrunk::StaticClass().FindProperty("Branch");
    const TPropInfo* trunk = TBranch::StaticClass().FindProperty("Trunk");
    ASSERT_TRUE(branch && trunk);
    EXPECT_EQ(branch->ObjectClass.get(), &TBranch::StaticClass());
    EXPECT_EQ(trunk->ObjectClass.get(), &TTrunk::StaticClass());

    TTrunk oak(nullptr), elm(nullptr);
    TBranch twig(nullptr);
    branch->WriteObject(oak, &twig);
    trunk->WriteObject(twig, &oak);
    EXPECT_EQ(oak.Branch, &twig);
    EXPECT_EQ(twig.Trunk, &oak);
    // elm is a TTrunk, so a property typed as TBranch must refuse it even though both are
    // components.
    EXPECT_THROW(branch->WriteObject(oak, &elm), EPropertyError);
}

TEST(ClassInfo, NamesAndAncestryFollowTheCppHierarchy) {
    TFancyGadget gadget(nullptr);
    EXPECT_EQ(gadget.ClassName(), "TFancyGadget");
    EXPECT_EQ(gadget.ClassType().Parent(), &TGadget::StaticClass());
    EXPECT_TRUE(gadget.InheritsFrom(TComponent::StaticClass()));
    EXPECT_TRUE(gadget.Is<TPersistent>());
    EXPECT_TRUE(gadget.Is<TObject>());
    EXPECT_FALSE(gadget.Is<TStrings>());
    TGadget plain(nullptr);
    // The test goes by the object's real class and its ancestors, so an ancestor instance is not
    // one of its descendants.
    EXPECT_FALSE(plain.Is<TFancyGadget>());

    TMemoryStream stream;
    EXPECT_EQ(stream.ClassName(), "TMemoryStream");
    EXPECT_TRUE(stream.Is<TStream>());
}

TEST(ClassInfo, RegistryFindsClassesByNameAndCreatesComponents) {
    EXPECT_EQ(FindComponentClass("TGadget"), &TGadget::StaticClass());
    EXPECT_EQ(FindComponentClass("tgadget"), &TGadget::StaticClass());
    EXPECT_EQ(FindComponentClass("TNoSuchClass"), nullptr);
    // The result is dereferenced at once, so TStrings has to be registered although no instance
    // can be made of it.
    EXPECT_FALSE(FindComponentClass("TStrings")->CanCreate()); // abstract

    TComponent owner(nullptr);
    // The new component belongs to owner and is freed with it, which is why the test has no
    // delete.
    TComponent* made = FindComponentClass("TFancyGadget")->CreateComponent(&owner);
    EXPECT_EQ(made->ClassName(), "TFancyGadget");
    EXPECT_EQ(made->Owner(), &owner);

    // Another class under a taken name is refused; the same class again is accepted.
    static const TClass impostor("TGadget", &TComponent::StaticClass());
    // The impostor is static so that its address stays valid after the test, whatever the registry
    // does with it.
    EXPECT_FALSE(RegisterComponentClass(impostor));
    EXPECT_TRUE(RegisterComponentClass(TGadget::StaticClass()));
    EXPECT_EQ(FindComponentClass("TGadget"), &TGadget::StaticClass());
}

TEST(ClassInfo, PropertiesAreInheritedAncestorsFirstAndRedeclaredInPlace) {
    std::vector<String> names;
    for (const TPropInfo* prop : TFancyGadget::StaticClass().Properties())
        names.push_back(prop->Name);
    // Two names come from above TGadget, twelve from TGadget in the order it publishes them, then
    // Hint. Caption keeps its seventh place although TFancyGadget publishes it again after Hint.
    std::vector<String> expected{"Name", "Tag",   "Width",   "Flat",  "Layout", "Styles", "Caption", "Items",
                                 "Font", "Buddy", "OnClick", "Small", "Color",  "Active", "Hint"};
    EXPECT_EQ(names, expected);

    TFancyGadget gadget(nullptr);
    gadget.Caption = "x";
    const TPropInfo* caption = TFancyGadget::StaticClass().FindProperty("caption");
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->ReadString(gadget), "fancy:x"); // the descendant's accessors win
    // Lookup climbs to ancestors but does not look down: a descendant's property is unknown to the
    // parent class.
    EXPECT_EQ(TGadget::StaticClass().FindProperty("Hint"), nullptr);
    EXPECT_NE(TFancyGadget::StaticClass().FindMethod("CLICKED"), nullptr);
    EXPECT_NE(TFancyGadget::StaticClass().FindField("partner"), nullptr);
}

TEST(ClassInfo, KindsFollowTheCppTypes) {
    const TClass& cls = TGadget::StaticClass();
    struct Case {
        const char* name;
        TTypeKind kind;
    } cases[] = {{"Width", TTypeKind::Integer},      {"Flat", TTypeKind::Enumeration},
                 {"Layout", TTypeKind::Enumeration}, {"Styles", TTypeKind::Set},
                 {"Caption", TTypeKind::String},     {"Items", TTypeKind::StringList},
                 {"Font", TTypeKind::Object},        {"Buddy", TTypeKind::Object},
                 {"OnClick", TTypeKind::Method},     {"Small", TTypeKind::Integer}};
    for (const Case& c : cases) {
        const TPropInfo* prop = cls.FindProperty(c.name);
        // This has to be an ASSERT, because the next check dereferences prop.
        ASSERT_NE(prop, nullptr) << c.name;
        EXPECT_EQ(prop->Kind, c.kind) << c.name;
    }
    // A bool counts as an enumeration and shares one description of its two values.
    EXPECT_EQ(cls.FindProperty("Flat")->Enum, &BooleanEnumInfo());
    EXPECT_EQ(cls.FindProperty("Layout")->Enum->Name(2), "blGlyphTop");
    EXPECT_EQ(cls.FindProperty("Font")->ObjectClass.get(), &TFixtureFont::StaticClass());
    EXPECT_FALSE(cls.FindProperty("Font")->IsWritable()); // read-only: only its sub-properties are
    EXPECT_TRUE(cls.FindProperty("Items")->IsWritable()); // copied into the owned list
}

TEST(ClassInfo, WritesOutOfTheTypesRangeAreRefused) {
    TGadget gadget(nullptr);
    const TClass& cls = gadget.ClassType();
    // 40000 is past 32767, the top of a signed 16-bit range; -32768, the bottom of it, is accepted
    // further down.
    EXPECT_THROW(cls.FindProperty("Small")->WriteOrdinal(gadget, 40000), EPropertyError);
    EXPECT_THROW(cls.FindProperty("Layout")->WriteOrdinal(gadget, 4), EPropertyError);
    EXPECT_THROW(cls.FindProperty("Flat")->WriteOrdinal(gadget, -1), EPropertyError);
    // Bit 4 lies just above the set's highest element. The accepted value 0b1010 below has bits 1
    // and 3, which are fsItalic and fsStrikeOut.
    EXPECT_THROW(cls.FindProperty("Styles")->WriteOrdinal(gadget, 1 << 4), EPropertyError);
    TStringList notAComponent;
    // A string list is a valid object but not a component, so the refusal is about class and not
    // about null.
    EXPECT_THROW(cls.FindProperty("Buddy")->WriteObject(gadget, &notAComponent), EPropertyError);
    cls.FindProperty("Small")->WriteOrdinal(gadget, -32768);
    EXPECT_EQ(gadget.Small, -32768);
    cls.FindProperty("Styles")->WriteOrdinal(gadget, 0b1010);
    EXPECT_EQ(gadget.Styles, (TFixtureStyles{fsItalic, fsStrikeOut}));
}

TEST(ClassInfo, EventsBindToPublishedMethodsOfMatchingSignature) {
    TFancyGadget form(nullptr);
    TGadget button(nullptr);
    const TPropInfo* onClick = button.ClassType().FindProperty("OnClick");
    // The arguments are the object holding the event, the object that will receive the call, and
    // the published method to bind.
    onClick->WriteMethod(button, &form, form.ClassType().FindMethod("Clicked"));
    ASSERT_TRUE(button.OnClick);
    EXPECT_EQ(button.OnClick.Object(), &form);
    EXPECT_EQ(onClick->ReadMethodName(button), "Clicked");
    button.OnClick(&button);

    // A hand-made method entry whose type takes an int instead of a TObject*. Its binder does
    // nothing, since the write has to fail on the signature alone.
    TMethodInfo wrongSignature{"Other", typeid(void(int)), [](TObject&, void*) {}};
    EXPECT_THROW(onClick->WriteMethod(button, &form, &wrongSignature), EPropertyError);
    // A null method clears the event, even with a receiver given.
    onClick->WriteMethod(button, &form, nullptr);
    EXPECT_FALSE(button.OnClick);
}

} // namespace
} // namespace veneer::test
