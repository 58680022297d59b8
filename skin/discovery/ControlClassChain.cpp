/*
 * Flattens the library-class rules of the control kinds into one table, sorted once by rank, and
 * searches it for a component. A row is taken when its gates and its class test both hold. A row
 * whose gates are shut is passed over rather than ending the search, so a component can fall
 * through to a later, broader row.
 */
#include "skin/discovery/ControlClassChain.h"

#include "ui/controls/Edits.h"
#include "ui/controls/ListBoxes.h"
#include "ui/controls/ListViews.h"
#include "ui/controls/ScrollBoxes.h"

#include <algorithm>
#include <vector>

namespace veneer {

namespace {

bool DescendsFromClassNamed(const TComponent& component, std::string_view name) {
    for (const TClass* cls = &component.ClassType(); cls; cls = cls->Parent())
        if (SameText(cls->Name(), name)) return true;
    return false;
}

// Expects className in upper case, since Named compares exactly; empty slots of Names are null and
// are skipped. DescendsFrom ignores case and reads only the first name.
bool TestHolds(const TLibraryClassRule& rule, TComponent& component, const String& className) {
    switch (rule.Test) {
    case TClassTest::Is: return component.InheritsFrom(rule.Class());
    case TClassTest::Named:
        return std::any_of(rule.Names.begin(), rule.Names.end(),
                           [&](const char* name) { return name && className == name; });
    case TClassTest::DescendsFrom: return DescendsFromClassNamed(component, rule.Names[0]);
    case TClassTest::Scrolling: return IsScrollingControl(component);
    }
    return false;
}

constexpr const char* NeverSkinned[] = {"TDBCOMBOBOXEH", "TQRPREVIEW", "TFRDESIGNERPAGE", "TFRPBOX"};

} // namespace

bool GatesHold(const TMappingAction& action, const TSkinData& skinData) {
    const TSkinControlTypes controls = skinData.SkinControls();
    // The product is a set intersection: every member of Gate must be switched on in the skin, and
    // an empty Gate passes.
    if ((controls * action.Gate) != action.Gate) return false;
    return !action.NeedsTabs || skinData.Tabs() != nullptr;
}

std::span<const TClassChainRow> ClassChain() {
    static const std::vector<TClassChainRow> chain = [] {
        std::vector<TClassChainRow> rows;
        for (const TControlKind* kind : ControlKinds())
            for (const TLibraryClassRule& rule : kind->LibraryClasses)
                rows.push_back({kind, &rule});
        // The sort is not stable, so rules that can match the same class need different ranks for
        // a predictable winner.
        std::sort(rows.begin(), rows.end(), [](const TClassChainRow& a, const TClassChainRow& b) {
            return a.Rule->Rank < b.Rule->Rank;
        });
        return rows;
    }();
    return chain;
}

const TClassChainRow* MatchClassChain(TComponent& component, const String& className,
                                      const TSkinData& skinData) {
    for (const TClassChainRow& row : ClassChain())
        if (GatesHold(row.Rule->Action, skinData) && TestHolds(*row.Rule, component, className)) return &row;
    return nullptr;
}

bool IsNeverSkinnedClass(const String& className) {
    return std::any_of(std::begin(NeverSkinned), std::end(NeverSkinned),
                       [&](const char* name) { return className == name; });
}

bool IsScrollingControl(TComponent& component) {
    auto* control = dynamic_cast<TWinControl*>(&component);
    if (!control) return false;
    // Styles are read only from an existing window, so the test never creates one; without a
    // window the class and Tag decide.
    if (control->HandleAllocated()) {
        const LONG_PTR style = GetWindowLongPtrW(control->Handle(), GWL_STYLE);
        if (style & (WS_HSCROLL | WS_VSCROLL)) return true;
    }
    return control->Is<TListBox>() || control->Is<TMemo>() || control->Is<TCustomListBox>() ||
           control->Is<TCustomTreeView>() || control->Is<TScrollBox>() || control->Tag() == 55;
}

} // namespace veneer
