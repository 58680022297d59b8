/*
 * Decides which skin a component or a raw child window gets, then creates and attaches it.
 * SkinComponents hands the components of a container to SkinComponent, which asks the
 * application's OnSkinControl handler first, then the skin's Skin3rd list, then the class chain. A
 * matching table row ends in Apply, which may walk deeper into owned components. Windows without a
 * component take a separate path through SkinChildWindows, where window class and style choose the
 * kind. Both paths consult the shared FSkins list to pass over what is skinned already.
 */
#include "skin/forms/ControlDiscovery.h"

#include "skin/controls/PropertyChanges.h"
#include "skin/controls/SkinButtons.h"
#include "ui/controls/GraphicControl.h"
#include "skin/data/SkinData.h"
#include "skin/forms/ControlClassChain.h"
#include "skin/forms/ControlHandlers.h"
#include "skin/forms/ControlSkin3rd.h"
#include "skin/forms/ControlSkinList.h"
#include "skin/frame/WindowClass.h"
#include "ui/controls/Form.h"
#include "ui/controls/Panels.h"
#include "ui/core/PropertyAccess.h"
#include "ui/menus/ToolBars.h"

#include <exception>

namespace veneer {

namespace {

bool IsPrintPreviewForm(const TCustomForm* form) {
    // Print-preview forms of report libraries ("TQRStandardPreview", "TppPrintPreview", ...): their
    // controls' windows are not forced into existence.
    return form && LowerCase(form->Name()).find("preview") != String::npos;
}

} // namespace

// Expects the class name in lower case. K::None leaves the window as it is, because
// CreateControlSkin makes nothing for that kind.
TControlSkinKind RawWindowSkinKind(const String& className, LONG_PTR style) {
    using K = TControlSkinKind;
    if (className == "button") {
        if ((style & 7) == 7) return K::None;                      // group box
        // BS_OWNERDRAW is 11, whose low bits would also pass the check-box test below, so it has
        // to be sorted out first.
        if ((style & BS_TYPEMASK) == BS_OWNERDRAW) return K::None; // the program paints it
        // The button type is a number rather than a set of flags, so the order of these tests
        // matters. BS_AUTOCHECKBOX (3) and BS_AUTO3STATE (6) contain the value 2 and BS_3STATE (5)
        // matches the last test, so they stop here. BS_RADIOBUTTON (4) and BS_AUTORADIOBUTTON (9)
        // fall through to the next line, and BS_DEFPUSHBUTTON (1) passes both and becomes a plain
        // button.
        if ((style & 3) == 3 || (style & 2) == 2 || (style & 5) == 5) return K::CheckBox;
        if ((style & 9) == 9 || (style & 4) == 4) return K::RadioButton;
        return K::Button;
    }
    // CBS_SIMPLE is 1 and CBS_DROPDOWNLIST is 3, so both low bits are compared; testing the
    // CBS_SIMPLE bit alone would leave drop-down lists out too.
    if (className == "combobox") return (style & 3) == CBS_SIMPLE ? K::None : K::ComBox;
    if (className == "comboboxex32") return K::ComBox; // on its first child
    if (className == "scrollbar") return K::Sizer;
    if (className == "systabcontrol32") return (style & TCS_OWNERDRAWFIXED) ? K::None : K::Tab;
    if (className == "edit") return K::Edit;
    return K::None;
}

TControlDiscovery::TControlDiscovery(TComponent* formSkin, TCustomForm* form, TSkinData* skinData,
                                     TControlSkinList& skins, TControlHandlers& handlers, TCanvas* canvas)
    : FFormSkin(formSkin), FForm(form), FSkinData(skinData), FSkins(skins), FHandlers(handlers),
      FCanvas(canvas) {}

void TControlDiscovery::SkinComponents(TComponent* container) {
    FSkins.PurgeDeadControlSkins();
    // Components an application's handler adds meanwhile are not visited.
    const int count = container->ComponentCount();
    // The live count is checked as well, since a handler that frees components makes the list
    // shorter than the count taken before the loop.
    for (int i = 0; i < count && i < container->ComponentCount(); ++i)
        SkinComponent(container->Components(i), container);
}

bool TControlDiscovery::IsDisabledByTag(const TComponent& component) const {
    // C++ keeps the dividend's sign, as the rule wants: -1 % 100 is -1, 199 % 100 is 99.
    return component.Tag() % 100 == FSkinData->DisableTag();
}

void TControlDiscovery::SkinComponent(TComponent* component, TComponent* container) {
    const String className = UpperCase(component->ClassName());
    // Checked before the window is forced below, so that a disabled component does not get a
    // window made for nothing.
    if (IsDisabledByTag(*component) || IsControlSkinned(component)) return;
    if (auto* control = dynamic_cast<TWinControl*>(component); control && !control->HandleAllocated()) {
        try {
            control->HandleNeeded();
        } catch (const std::exception&) {
            return; // a control whose window cannot be made stays as it is
        }
    }
    // A handler that leaves no TSkinControl in `chosen` passes the decision on to the tables; one
    // that does ends the search here.
    if (FSkinData->OnSkinControl) {
        TComponent* chosen = nullptr;
        FSkinData->OnSkinControl(FFormSkin, FSkinData, container, component, className, chosen);
        if (auto* skin = dynamic_cast<TSkinControl*>(chosen)) {
            // The skin is attached here only when AddControlSkin returns false.
            if (!FSkins.AddControlSkin(skin))
                skin->AttachControl(&FSkins, FSkinData, skin->ReplaceColor(), FCanvas);
            // This path returns before the tables and their WalkOwned step, so a panel's own
            // components have to be walked here.
            if (component->Is<TCustomPanel>()) SkinComponents(component);
            return;
        }
    }
    if (SkinBySkin3rd(className, component) || IsNeverSkinnedClass(className)) return;
    if (const TClassChainRow* row = MatchClassChain(*component, className, *FSkinData))
        Apply(row->Action, component);
}

// Returns true as soon as a line names the class, even when the kind is unknown or its gates fail.
// The caller then skips the class chain, which is how a line such as "TSomeEdit=nil" keeps a class
// unskinned.
bool TControlDiscovery::SkinBySkin3rd(const String& className, TComponent* component) {
    const std::optional<String> kind = FindSkin3rdKind(*FSkinData->Skin3rd(), className);
    if (!kind) return false;
    const TSkin3rdKind* entry = Skin3rdKindNamed(*kind);
    if (entry && GatesHold(entry->Action, *FSkinData)) Apply(entry->Action, component);
    return true;
}

// Works in three stages: steps that do not depend on the control's own skin, then the skin with
// its property changes, then the walk into owned components. An empty SkinGate lets the second
// stage through. For the "checkgroup" kind without xcGroupBox, the children can still get
// check-box skins while the box itself gets none.
void TControlDiscovery::Apply(const TMappingAction& action, TComponent* component) {
    const TSkinControlTypes controls = FSkinData->SkinControls();
    TControlSkinKind kind = action.Skin;
    switch (action.Step) {
    case TMappingStep::ByDateMode:
        if (SameText(GetEnumPropByName(component, "DateMode"), "dmUpDown")) kind = TControlSkinKind::Edit;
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

    // What changes the control itself comes with its skin: a kind not built yet leaves it as it was.
    if (kind != TControlSkinKind::None && ControlSkinExists(kind) &&
        (controls * action.SkinGate) == action.SkinGate) {
        // Kept by the skin and given back when it lets go.
        TPropertyChanges changes(component);
        // The properties change before the skin attaches. If AttachSkin then returns nullptr, the
        // recorded changes are undone, so the control does not keep a look meant for a skin it
        // lacks.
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
        // The Control ways attach a skin to its owner, so a row with OwnedByFormSkin has to use
        // another attach way.
        if (TSkinControl* skin =
                AttachSkin(kind, action.Attach, component, action.OwnedByFormSkin ? FFormSkin : component))
            skin->KeepPropertyChanges(std::move(changes));
        else
            changes.Undo();
        if (action.Step == TMappingStep::ToolBar)
            if (auto* toolBar = dynamic_cast<TToolBar*>(component); toolBar && toolBar->Menu()) {
                TMenuItem* items = toolBar->Menu()->Items();
                for (int i = 0; i < items->Count(); ++i)
                    FHandlers.SetMenuItemOwnerDraw(items->Items(i), true);
            }
    }
    // Stands outside the gate above, so the owned components are mapped even when the container
    // itself got no skin.
    if (action.Step == TMappingStep::WalkOwned) SkinComponents(component);
}

// Creates the skin under `owner` and attaches it in the given way. Returns the attached skin, or
// nullptr when the kind has no skin or the target does not suit the way; a skin created in vain is
// deleted rather than left with its owner.
TSkinControl* TControlDiscovery::AttachSkin(TControlSkinKind kind, TAttachWay way, TComponent* target,
                                            TComponent* owner) {
    auto* control = dynamic_cast<TWinControl*>(target);
    TSkinControl* skin = CreateControlSkin(kind, owner);
    if (!skin) return nullptr;
    switch (way) {
    case TAttachWay::Control:
    case TAttachWay::ControlReplaceColor:
        // The skin attaches to its owner, which is the control on this path.
        skin->AttachControl(&FSkins, FSkinData, way == TAttachWay::ControlReplaceColor, FCanvas);
        return skin;
    case TAttachWay::Handle:
        if (control) {
            skin->AttachHandle(control->Handle(), FSkinData, &FSkins, FCanvas);
            return skin;
        }
        break;
    case TAttachWay::Graphic:
        if (auto* speedButton = dynamic_cast<TSkinSpeedButton*>(skin)) {
            speedButton->AttachGraphic(&FSkins, FSkinData, FCanvas);
            return skin;
        }
        break;
    case TAttachWay::Scroll:
    case TAttachWay::ScrollThumbTracking:
        // AttachScrollSkin returns false for a kind without a scroll attach of its own, and the
        // skin is then deleted below.
        if (control && AttachScrollSkin(kind, *skin, *control, FSkinData,
                                        way == TAttachWay::ScrollThumbTracking, &FSkins, FCanvas))
            return skin;
        break;
    }
    delete skin; // a row that names a way its target cannot take
    return nullptr;
}

// Covers direct children that have windows. Each child is passed as its own skin's owner, which is
// what the Control way attaches to.
void TControlDiscovery::SkinChildControls(TComponent* parent, TControlSkinKind kind) {
    auto* container = dynamic_cast<TWinControl*>(parent);
    if (!container) return;
    for (int i = 0; i < container->ControlCount(); ++i)
        if (auto* child = dynamic_cast<TWinControl*>(container->Controls(i)))
            AttachSkin(kind, TAttachWay::Control, child, child);
}

// Visits the direct children in z-order, from the top one down.
void TControlDiscovery::SkinChildWindows(HWND window) {
    for (HWND child = GetTopWindow(window); child; child = GetWindow(child, GW_HWNDNEXT))
        if (GetWindowLongPtrW(child, GWL_STYLE) & WS_CHILD) SkinChildWindow(child);
}

// A raw window has no component to own its skin, so the form skin becomes the owner.
void TControlDiscovery::SkinChildWindow(HWND child) {
    if (!child || FSkins.FindControlSkin(child)) return;
    const String className = LowerCase(WindowClassName(child).substr(0, 100));
    const TControlSkinKind kind = RawWindowSkinKind(className, GetWindowLongPtrW(child, GWL_STYLE));
    HWND target = child;
    if (className == "comboboxex32" && !(target = GetWindow(child, GW_CHILD))) return;
    if (TSkinControl* skin = CreateControlSkin(kind, FFormSkin))
        skin->AttachHandle(target, FSkinData, &FSkins, FCanvas);
}

// Graphic controls have no window and are matched by object, windowed ones by their window handle.
bool TControlDiscovery::IsControlSkinned(TComponent* component) const {
    auto* control = dynamic_cast<TWinControl*>(component);
    for (const TSkinControl* skin : FSkins.Skins()) {
        if (skin->GraphicControl()) {
            if (static_cast<const TComponent*>(skin->GraphicControl()) == component) return true;
            continue;
        }
        if (!control) continue;
        // Without a window there is no handle to compare, so the search ends. On a print-preview
        // form the answer is true, which makes SkinComponent leave before it calls HandleNeeded.
        if (!control->HandleAllocated()) return IsPrintPreviewForm(FForm);
        if (control->Handle() == skin->Handle()) return true;
    }
    return false;
}

} // namespace veneer
