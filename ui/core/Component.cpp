/*
 * Keeps the ownership tree of components and tells its members when one comes or goes. An owner
 * holds its components in a list, passes Notification down through it and deletes what is left
 * there when it is destroyed itself. Components with different owners can be linked through
 * freeNotifies_, which is always changed on both sides, so whichever is freed first can inform the
 * other. Names are checked against the owner's other components on insertion and on renaming,
 * because they also lead to the owner's published field for a component.
 */
#include "ui/core/Component.h"
#include "ui/core/ClassBuilder.h"
#include "ui/core/Exceptions.h"

#include <algorithm>

namespace veneer {

VENEER_PUBLISH(TComponent) {
    published.Property("Name", &TComponent::Name, &TComponent::SetName).NotStored(); // the object's header
    published.Property("Tag", &TComponent::Tag, &TComponent::SetTag).Default(0);
}

// The name is still empty here, so insertion cannot clash. The owner's opInsert handlers run
// before any derived constructor body, so they must not treat the new component as its final class
// yet.
TComponent::TComponent(TComponent* owner) {
    if (owner) owner->InsertComponent(this);
}

// The order matters: the whole subtree is marked as being destroyed, linked components are told,
// owned ones are deleted, and only then does this one leave its owner.
TComponent::~TComponent() {
    Destroying();
    while (!freeNotifies_.empty()) {
        TComponent* other = freeNotifies_.back();
        freeNotifies_.pop_back();
        // Both halves of the link are gone before the handler runs, so it may change either list.
        // The loop looks at the back afresh each time.
        std::erase(other->freeNotifies_, this);
        other->Notification(this, opRemove);
    }
    DestroyComponents();
    if (owner_) owner_->RemoveComponent(this);
}

TComponent* TComponent::Components(int index) const {
    if (index < 0 || index >= ComponentCount())
        throw EListError("component index out of bounds (" + std::to_string(index) + ")");
    return components_[static_cast<size_t>(index)];
}

int TComponent::ComponentIndex() const {
    if (!owner_) return -1;
    auto& siblings = owner_->components_;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

// Looks at directly owned components only. An empty name finds nothing, since several components
// may be unnamed.
TComponent* TComponent::FindComponent(std::string_view name) const {
    if (name.empty()) return nullptr;
    for (TComponent* component : components_)
        if (SameText(component->name_, name)) return component;
    return nullptr;
}

void TComponent::InsertComponent(TComponent* component) {
    // Checked before anything changes, so a clash leaves the component with its present owner.
    if (!component->name_.empty() && FindComponent(component->name_))
        throw EComponentError("a component named " + component->name_ + " already exists");
    if (component->owner_) component->owner_->RemoveComponent(component);
    components_.push_back(component);
    component->owner_ = this;
    Notification(component, opInsert);
}

// Does nothing, and notifies nobody, for a component that is not on the list. The component is off
// the list before the notification, so it is not among the receivers.
void TComponent::RemoveComponent(TComponent* component) {
    auto it = std::find(components_.begin(), components_.end(), component);
    if (it == components_.end()) return;
    components_.erase(it);
    component->owner_ = nullptr;
    ClearPublishedField(component);
    Notification(component, opRemove);
}

void TComponent::ClearPublishedField(TComponent* component) {
    if (component->name_.empty()) return;
    const TFieldInfo* field = ClassType().FindField(component->name_);
    // A field of that name which holds another object is left alone.
    if (field && field->Read(*this) == component) field->Write(*this, nullptr);
}

void TComponent::DestroyComponents() {
    while (!components_.empty()) {
        TComponent* last = components_.back();
        // Marks the component while it is still whole; ~TComponent would do so only after the
        // derived destructors had run.
        last->Destroying();
        delete last; // its destructor takes it off this list
    }
}

void TComponent::SetName(const String& name) {
    if (name == name_) return;
    if (!name.empty() && !IsValidIdent(name))
        throw EComponentError("\"" + name + "\" is not a valid component name");
    if (owner_ && !name.empty()) {
        TComponent* other = owner_->FindComponent(name);
        // The search can return this component itself when SameText equates the new name with the
        // old one; that is no clash.
        if (other && other != this) throw EComponentError("a component named " + name + " already exists");
    }
    // Must come before the assignment, because the field is looked up by the old name.
    if (owner_) owner_->ClearPublishedField(this);
    name_ = name;
}

void TComponent::SetDesigning(bool designing) {
    if (designing)
        state_.Include(csDesigning);
    else
        state_.Exclude(csDesigning);
    for (TComponent* component : components_)
        component->SetDesigning(designing);
}

void TComponent::Destroying() {
    // Stops a second walk through a subtree that is already marked, as when DestroyComponents
    // calls this again for each component.
    if (state_.Contains(csDestroying)) return;
    state_.Include(csDestroying);
    for (TComponent* component : components_)
        component->Destroying();
}

void TComponent::FreeNotification(TComponent* component) {
    if (!component || component == this) return;
    // RemoveComponent makes the owner notify every component it still holds, so a link between
    // siblings would report the same removal twice.
    if (owner_ && component->owner_ == owner_) return; // siblings hear of each other through their owner
    if (std::find(freeNotifies_.begin(), freeNotifies_.end(), component) == freeNotifies_.end())
        freeNotifies_.push_back(component);
    if (std::find(component->freeNotifies_.begin(), component->freeNotifies_.end(), this) ==
        component->freeNotifies_.end())
        component->freeNotifies_.push_back(this);
}

void TComponent::RemoveFreeNotification(TComponent* component) {
    if (!component) return;
    std::erase(freeNotifies_, component);
    std::erase(component->freeNotifies_, this);
}

void TComponent::SetParentComponent(TComponent*) {}

// Only the root reports components, and only those without a parent component; any other object
// yields nothing here.
void TComponent::GetChildren(const std::function<void(TComponent*)>& proc, const TComponent* root) const {
    if (root != this) return;
    for (TComponent* component : components_)
        if (!component->GetParentComponent()) proc(component);
}

void TComponent::Loaded() {
    state_.Exclude(csLoading);
}

void TComponent::Notification(TComponent* component, TOperation operation) {
    // Ends the link on both sides, so neither component keeps a pointer to the other after the
    // removal.
    if (operation == opRemove && component) RemoveFreeNotification(component);
    // By index from the end: a handler may free components of this owner.
    for (size_t i = components_.size(); i-- > 0;)
        if (i < components_.size()) components_[i]->Notification(component, operation);
}

} // namespace veneer
