/*
 * Walks a form's components or a window's child windows and attaches skins where a rule selects
 * one. A component is first checked for its tag and for an existing skin and its window is made;
 * then the application's handler, the Skin3rd list and the class chain are asked in turn, and
 * Apply carries out the chosen rule. Raw windows are matched by window class and style alone, with
 * no tag, handler or gate involved. Both walks consult the shared skin list, so a control already
 * found there is passed over on a later run.
 */
#include "skin/discovery/ControlDiscovery.h"

#include "skin/controls/PropertyChanges.h"
#include "skin/controls/SkinControl.h"
#include "skin/data/SkinData.h"
#include "skin/discovery/ControlClassChain.h"
#include "skin/discovery/ControlSkin3rd.h"
#include "skin/discovery/ControlSkinList.h"
#include "skin/discovery/MappingHandlers.h"
#include "skin/frame/WindowClass.h"
#include "ui/controls/Form.h"
#include "ui/controls/GraphicControl.h"
#include "ui/controls/Panels.h"
#include "ui/core/PropertyAccess.h"
#include "ui/menus/ToolBars.h"

#include <exception>
#include <optional>

namespace veneer {

namespace {

bool IsPrintPreviewForm(const TCustomForm* form) {
    // Print-preview forms of report libraries ("TQRStandardPreview", "TppPrintPreview", ...): their
    // controls' windows are not forced into existence.
    return form && LowerCase(form->Name()).find("preview") != String::npos;
}

// Lengths are passed explicitly because a view need not end in a null character. The comparison is
// ordinal and ignores case, so the user's locale has no effect on it.
bool SameWindowClass(std::wstring_view a, const wchar_t* b) {
    const std::wstring_view other(b);
    return CompareStringOrdinal(a.data(), static_cast<int>(a.size()), other.data(),
                                static_cast<int>(other.size()), TRUE) == CSTR_EQUAL;
}

struct TRawWindowMatch {
    const TControlKind* Kind;
    const TWindowClassRule* Rule;
};

// The first window-class rule of any kind that takes a window of that class and style.
std::optional<TRawWindowMatch> MatchRawWindow(std::wstring_view windowClass, LONG_PTR style) {
    // There are no ranks here: kinds are tried in descriptor order and rules in the order each
    // kind lists them, so an earlier rule hides a later one for the same class and style.
    for (const TControlKind* kind : ControlKinds())
        for (const TWindowClassRule& rule : kind->WindowClasses)
            if (SameWindowClass(windowClass, rule.WindowClass) && (!rule.Takes || rule.Takes(style)))
                return TRawWindowMatch{kind, &rule};
    return std::nullopt;
}

std::wstring WindowClassOf(HWND window) {
    wchar_t name[101] = {};
    // The buffer holds 100 characters and the terminator; a longer class name is cut. A failed
    // call returns 0 and gives an empty string.
    const int length = GetClassNameW(window, name, 101);
    return std::wstring(name, static_cast<std::size_t>(length > 0 ? length : 0));
}

} // namespace

TControlSkinKind RawWindowSkinKind(std::wstring_view windowClass, LONG_PTR style) {
    const auto match = MatchRawWindow(windowClass, style);
    return match ? match->Kind->Kind : TControlSkinKind::None;
}

// Keeps only pointers and references and frees none of them, so everything passed in must outlive
// this object.
TControlDiscovery::TControlDiscovery(TComponent* formSkin, TCustomForm* form, TSkinData* skinData,
                                     TControlSkinList& skins, TMappingHandlers& handlers, TCanvas* canvas)
    : FFormSkin(formSkin), FForm(form), FSkinData(skinData), FSkins(skins), FHandlers(handlers),
      FCanvas(canvas) {}

void TControlDiscovery::SkinComponents(TComponent* container) {
    FSkins.PurgeDeadControlSkins();
    // Components an application's handler adds meanwhile are not visited.
    const int count = container->ComponentCount();
    // The live count is tested as well, because a handler may remove components: with 5 at the
    // start and 3 left, the walk stops after index 2 instead of reading past the end.
    for (int i = 0; i < count && i < container->ComponentCount(); ++i)
        SkinComponent(container->Components(i), container);
}

bool TControlDiscovery::IsDisabledByTag(const TComponent& component) const {
    // C++ keeps the dividend's sign, as the rule wants: -1 % 100 is -1, 199 % 100 is 99.
    return component.Tag() % 100 == FSkinData->DisableTag();
}

void TControlDiscovery::SkinComponent(TComponent* component, TComponent* container) {
    // Upper case is required further on: the Named rules and the never-skinned list compare
    // exactly.
    const String className = UpperCase(component->ClassName());
    if (IsDisabledByTag(*component) || IsControlSkinned(component)) return;
    if (auto* control = dynamic_cast<TWinControl*>(component); control && !control->HandleAllocated()) {
        try {
            // The window is made before a rule is chosen, so that the class chain's scrolling test
            // can read real window styles.
            control->HandleNeeded();
        } catch (const std::exception&) {
            return; // a control whose window cannot be made stays as it is
        }
    }
    if (FSkinData->OnSkinControl) {
        TComponent* chosen = nullptr;
        FSkinData->OnSkinControl(FFormSkin, FSkinData, container, component, className, chosen);
        // Only a TSkinControl put in `chosen` settles the matter; when the handler leaves it null
        // or gives another type, the search goes on with the Skin3rd list.
        if (auto* skin = dynamic_cast<TSkinControl*>(chosen)) {
            if (auto* control = dynamic_cast<TControl*>(component); control && !FSkins.AddControlSkin(skin))
                skin->AttachControl(*control, {&FSkins, FSkinData, FCanvas, skin->ReplaceColor()});
            // This branch returns before any rule is applied, so the components a panel owns have
            // to be walked here or they would be missed.
            if (component->Is<TCustomPanel>()) SkinComponents(component);
            return;
        }
    }
    // Skin3rd is asked before the never-skinned list, so a line naming one of those classes takes
    // precedence over that list.
    if (SkinBySkin3rd(className, component) || IsNeverSkinnedClass(className)) return;
    if (const TClassChainRow* row = MatchClassChain(*component, className, *FSkinData))
        Apply(*row->Kind, row->Rule->Action, component);
}

bool TControlDiscovery::SkinBySkin3rd(const String& className, TComponent* component) {
    const std::optional<String> name = FindSkin3rdKind(*FSkinData->Skin3rd(), className);
    if (!name) return false;
    // An unknown kind name or a shut gate applies nothing, yet the result is still true: the class
    // counts as decided, and the class chain is not tried for it.
    if (const auto choice = Skin3rdKindNamed(*name); choice && GatesHold(choice->Name->Action, *FSkinData))
        Apply(*choice->Kind, choice->Name->Action, component);
    return true;
}

// Works in two stages. The first switch may change the kind or act on menu items and children,
// whether or not the control itself gets a skin. The second changes the control's own properties
// and runs only when the kind has a skin and SkinGate holds.
void TControlDiscovery::Apply(const TControlKind& rowKind, const TMappingAction& action,
                              TComponent* component) {
    const TSkinControlTypes controls = FSkinData->SkinControls();
    const TControlKind* kind = &rowKind;
    switch (action.Step) {
    case TMappingStep::ByDateMode:
        // A date control in up-down mode is given the Edit skin in place of the row's own kind; in
        // any other mode the row's kind stands.
        if (SameText(GetEnumPropByName(component, "DateMode"), "dmUpDown"))
            kind = &ControlKindOf(TControlSkinKind::Edit);
        break;
    case TMappingStep::ToolButtonMenu:
        if (auto* button = dynamic_cast<TToolButton*>(component); button && button->MenuItem())
            FHandlers.SetMenuItemOwnerDraw(button->MenuItem(), true);
        break;
    case TMappingStep::RadioChildren:
        if (controls.Contains(xcRadioButton)) SkinChildControls(component, TControlSkinKind::RadioButton);
        break;
    case TMappingStep::CheckChildren:
        if (controls.Contains(xcRadioButton)) SkinChildControls(component, TControlSkinKind::CheckBox);
        break;
    default: break;
    }

    // What changes the control itself comes with its skin.
    if (kind->Create && (controls * action.SkinGate) == action.SkinGate) {
        // Kept by the skin and given back when it lets go.
        TPropertyChanges changes(component);
        switch (action.Step) {
        case TMappingStep::FlatNavigator: changes.SetEnum("Flat", "True"); break;
        case TMappingStep::Transparent: changes.SetEnum("Transparent", "True"); break;
        case TMappingStep::NoSizeGrip: changes.SetEnum("SizeGrip", "False"); break;
        case TMappingStep::GridFixedColor: changes.SetOrd("FixedColor", FSkinData->ButtonFaceColor); break;
        case TMappingStep::ToolBar:
            changes.SetEnum("Flat", "True");
            changes.SetEnum("Transparent", "True");
            if (auto* toolBar = dynamic_cast<TToolBar*>(component)) FHandlers.InstallToolBarFace(*toolBar);
            break;
        default: break;
        }
        // The properties are already changed at this point. An attached skin takes over the record
        // of them; without one they are undone at once, so a control that could not be skinned
        // does not keep the altered look.
        if (TSkinControl* skin = AttachSkin(*kind, action, component))
            skin->KeepPropertyChanges(std::move(changes));
        else
            changes.Undo();
        if (action.Step == TMappingStep::ToolBar)
            if (auto* toolBar = dynamic_cast<TToolBar*>(component); toolBar && toolBar->Menu()) {
                // Only the top level of the menu is visited here, not the items of its submenus.
                TMenuItem* items = toolBar->Menu()->Items();
                for (int i = 0; i < items->Count(); ++i)
                    FHandlers.SetMenuItemOwnerDraw(items->Items(i), true);
            }
    }
    // Stands outside the gate above, so the components a container owns are still visited when the
    // container gets no skin of its own.
    if (action.Step == TMappingStep::WalkOwned) SkinComponents(component);
}

TSkinControl* TControlDiscovery::AttachSkin(const TControlKind& kind, const TMappingAction& action,
                                            TComponent* target) {
    auto* control = dynamic_cast<TControl*>(target);
    if (!control || !kind.Create) return nullptr;
    // The owner decides the skin's lifetime: owned by the target it is freed along with that
    // control, otherwise it lives as long as the form skin unless freed sooner.
    TSkinControl* skin = kind.Create(action.OwnedByFormSkin ? FFormSkin : target);
    skin->AttachControl(*control, {&FSkins, FSkinData, FCanvas, kind.ReplaceColor, action.TrackThumb});
    // AttachControl reports through the skin's state, not a return value; anything but Attached
    // means the skin is discarded and the caller gets nullptr.
    if (skin->SkinState() == TControlSkinState::Attached) return skin;
    delete skin; // a control the skin cannot take
    return nullptr;
}

// Covers direct children that are windowed controls; graphic controls and deeper levels are left
// out. A child that cannot take the skin is passed over and the loop goes on.
void TControlDiscovery::SkinChildControls(TComponent* parent, TControlSkinKind kind) {
    auto* container = dynamic_cast<TWinControl*>(parent);
    if (!container) return;
    for (int i = 0; i < container->ControlCount(); ++i)
        if (auto* child = dynamic_cast<TWinControl*>(container->Controls(i)))
            AttachSkin(ControlKindOf(kind), {}, child);
}

void TControlDiscovery::SkinChildWindows(HWND window) {
    // GetTopWindow starts at the first child in z-order. Given a null window it would start among
    // the top-level windows, where the WS_CHILD test turns away those without that style.
    for (HWND child = GetTopWindow(window); child; child = GetWindow(child, GW_HWNDNEXT))
        if (GetWindowLongPtrW(child, GWL_STYLE) & WS_CHILD) SkinChildWindow(child);
}

void TControlDiscovery::SkinChildWindow(HWND child) {
    if (!child || FSkins.FindControlSkin(child)) return;
    const auto match = MatchRawWindow(WindowClassOf(child), GetWindowLongPtrW(child, GWL_STYLE));
    if (!match || !match->Kind->Create) return;
    // With OnFirstChild the skin belongs to the inner window, so the outer one never shows up in
    // the skin list. That is why the target is looked up again: on a second run the first check
    // passes and this one stops a duplicate. A window with no child gives a null target and is
    // left alone.
    const HWND target = match->Rule->OnFirstChild ? GetWindow(child, GW_CHILD) : child;
    if (!target || FSkins.FindControlSkin(target)) return;
    // No library control stands behind a raw window, so the form skin owns the new skin.
    match->Kind->Create(FFormSkin)->AttachHandle(target, {&FSkins, FSkinData, FCanvas});
}

bool TControlDiscovery::IsControlSkinned(TComponent* component) const {
    auto* control = dynamic_cast<TWinControl*>(component);
    for (const TSkinControl* skin : FSkins.Skins()) {
        // Both sides are compared as TComponent pointers, which covers graphic controls that have
        // no window to compare.
        if (static_cast<const TComponent*>(skin->GraphicControl()) == component ||
            static_cast<const TComponent*>(skin->Control()) == component)
            return true;
        if (!control) continue;
        if (!control->HandleAllocated()) return IsPrintPreviewForm(FForm);
        // Catches a skin attached by window handle, which has no matching control pointer. A skin
        // without a handle is excluded first, so a null handle never counts as a match.
        if (skin->Handle() && control->Handle() == skin->Handle()) return true;
    }
    return false;
}

} // namespace veneer
