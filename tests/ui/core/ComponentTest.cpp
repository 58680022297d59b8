/*
 * Checks how components own, name and notify each other. Ownership is by raw pointer: a component
 * made with an owner is freed by that owner, so the tests delete by hand only to exercise an early
 * or explicit free. TProbe records destruction and removal notices in a log or clears its Watched
 * pointer, which lets a test see the effect after the objects are gone.
 */
#include "tests/ui/core/Fixtures.h"
#include "ui/core/ClassBuilder.h"

#include <gtest/gtest.h>

namespace veneer::test {
namespace {

TEST(Component, OwnerFreesItsComponentsLastFirst) {
    // Declared outside the block so that it outlives the probes, whose destructors write to it.
    std::vector<String> log;
    {
        TProbe form(nullptr, &log);
        form.SetName("Form");
        auto* a = new TProbe(&form, &log);
        a->SetName("A");
        auto* a1 = new TProbe(a, &log);
        a1->SetName("A1");
        auto* b = new TProbe(&form, &log);
        b->SetName("B");
        EXPECT_EQ(form.ComponentCount(), 2);
        EXPECT_EQ(b->ComponentIndex(), 1);
        log.clear();
    }
    // Logged as each destructor starts: an owner's own destructor body runs first, then it frees its
    // components from the last; each removal is announced to the remaining ones before the next goes.
    std::vector<String> expected{"free Form", "free B", "A heard removal", "free A", "free A1"};
    // Drops the notices heard by the owner and by the nested component, so that the comparison
    // covers only the order of freeing and the notice between siblings.
    std::erase_if(
        log, [](const String& line) { return line == "Form heard removal" || line == "A1 heard removal"; });
    EXPECT_EQ(log, expected);
}

TEST(Component, DestroyingIsMarkedOnEverythingOwnedBeforeAnyIsFreed) {
    // The destructor reports through a pointer to the test's own variable, because the object
    // cannot be asked afterwards. The pointer must be set before the form is deleted.
    struct TStateProbe : TComponent {
        using TComponent::TComponent;
        bool* sawDestroying = nullptr;
        ~TStateProbe() override { *sawDestroying = ComponentState().Contains(csDestroying); }
    };
    bool sawDestroying = false;
    auto* form = new TComponent(nullptr);
    auto* probe = new TStateProbe(form);
    probe->sawDestroying = &sawDestroying;
    delete form;
    EXPECT_TRUE(sawDestroying);
}

TEST(Component, FreeingAnOwnedComponentTakesItOffTheListAndTellsTheSiblings) {
    TComponent form(nullptr);
    auto* watcher = new TProbe(&form);
    auto* target = new TGadget(&form);
    watcher->Watched = target; // siblings hear of each other through the owner
    delete target;
    EXPECT_EQ(form.ComponentCount(), 1);
    EXPECT_EQ(watcher->Watched, nullptr);
}

TEST(Component, FreeNotificationReachesAcrossOwnersInBothDirections) {
    auto formA = std::make_unique<TComponent>(nullptr);
    auto formB = std::make_unique<TComponent>(nullptr);
    auto* watcher = new TProbe(formA.get());
    auto* target = new TGadget(formB.get());
    watcher->Watch(target);
    formB.reset(); // frees target
    EXPECT_EQ(watcher->Watched, nullptr);

    // The watcher going first leaves no dangling link in the target.
    auto formC = std::make_unique<TComponent>(nullptr);
    // Here the watcher's owner goes first, the reverse of the case above, so the target is the one
    // left holding a possible link.
    auto* target2 = new TGadget(formC.get());
    watcher->Watch(target2);
    formA.reset();
    formC.reset(); // would touch the freed watcher if the link had stayed
}

TEST(Component, NamesAreIdentifiersUniqueAmongSiblingsIgnoringCase) {
    TComponent form(nullptr);
    auto* a = new TGadget(&form);
    a->SetName("Button1");
    auto* b = new TGadget(&form);
    EXPECT_THROW(b->SetName("BUTTON1"), EComponentError);
    // In turn: a leading digit, a space, a dot and a letter outside ASCII.
    for (const char* bad : {"1abc", "a b", "a.b", "é"})
        EXPECT_THROW(b->SetName(bad), EComponentError) << bad;
    b->SetName("_Button2");
    EXPECT_EQ(form.FindComponent("button1"), a);
    EXPECT_EQ(form.FindComponent("_BUTTON2"), b);
    EXPECT_EQ(form.FindComponent(""), nullptr);
    EXPECT_EQ(form.FindComponent("Button3"), nullptr);
    b->SetName(""); // unnamed components are fine
    EXPECT_EQ(form.FindComponent("_Button2"), nullptr);
}

TEST(Component, InsertMovesOwnershipAndRefusesATakenName) {
    TComponent formA(nullptr), formB(nullptr);
    auto* a = new TGadget(&formA);
    a->SetName("Same");
    auto* b = new TGadget(&formB);
    b->SetName("Same");
    // The refusal must come before any change of owner, so b still belongs to formB and can be
    // renamed and inserted again.
    EXPECT_THROW(formA.InsertComponent(b), EComponentError);
    EXPECT_EQ(b->Owner(), &formB);
    b->SetName("Other");
    // No removal from formB is needed first; the insertion takes b off its old owner's list.
    formA.InsertComponent(b);
    EXPECT_EQ(b->Owner(), &formA);
    EXPECT_EQ(formB.ComponentCount(), 0);
    EXPECT_EQ(formA.ComponentCount(), 2);
}

TEST(Component, DesigningSpreadsToOwnedComponents) {
    TComponent form(nullptr);
    auto* child = new TGadget(&form);
    // The child was already owned when the flag changed, so the change has to travel down to
    // existing components, both on and off.
    form.SetDesigning(true);
    EXPECT_TRUE(child->ComponentState().Contains(csDesigning));
    form.SetDesigning(false);
    EXPECT_FALSE(child->ComponentState().Contains(csDesigning));
}

TEST(Component, ComponentsIndexOutOfBoundsRaises) {
    TComponent form(nullptr);
    // With no components there is no valid index, so even 0 is out of bounds.
    EXPECT_THROW(form.Components(0), EListError);
    EXPECT_THROW(form.Components(-1), EListError);
}

} // namespace
} // namespace veneer::test
