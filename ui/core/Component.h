// TComponent: ownership (an owner frees what it owns, last first), names, Tag, the loading and
// destroying states, and the notifications that tell non-owners a component is going away.
#pragma once

#include "ui/core/Persistent.h"

#include <functional>
#include <vector>

namespace veneer {

VENEER_ENUM(TComponentStateFlag, csLoading, csReading, csWriting, csDestroying, csDesigning)
using TComponentState = TSet<TComponentStateFlag>;

VENEER_ENUM(TOperation, opInsert, opRemove)

class TComponent : public TPersistent {
    VENEER_CLASS(TComponent, TPersistent)
public:
    // An owned component must be allocated with new: the owner deletes it.
    explicit TComponent(TComponent* owner);
    ~TComponent() override;

    TComponent* Owner() const { return owner_; }
    int ComponentCount() const { return static_cast<int>(components_.size()); }
    TComponent* Components(int index) const;                // raises EListError out of bounds
    int ComponentIndex() const;                             // position in the owner's list, -1 without owner
    TComponent* FindComponent(std::string_view name) const; // owned, by name ignoring case; or nullptr
    // Move ownership: Insert raises EComponentError when the component's name is taken here.
    void InsertComponent(TComponent* component);
    void RemoveComponent(TComponent* component);
    void DestroyComponents(); // frees every owned component, last first

    const String& Name() const { return name_; }
    // Raises EComponentError for a name that is not an identifier or is taken by a sibling.
    virtual void SetName(const String& name);
    int Tag() const { return tag_; }
    void SetTag(int tag) { tag_ = tag; }

    TComponentState ComponentState() const { return state_; }
    void SetDesigning(bool designing); // this component and everything it owns
    void Destroying();                 // marks csDestroying here and in everything owned

    // Asks to be told (Notification opRemove) when component is destroyed; mutual, undone by
    // RemoveFreeNotification or by either side's destruction.
    void FreeNotification(TComponent* component);
    void RemoveFreeNotification(TComponent* component);

    // The nesting of a form description. A component that lives inside another (a control in its
    // parent) answers HasParent; the reader gives it the enclosing component, the writer nests it.
    virtual bool HasParent() const { return false; }
    virtual TComponent* GetParentComponent() const { return nullptr; }
    virtual void SetParentComponent(TComponent* parent);
    // The components the writer nests inside this one. The default: when this is the root, the owned
    // components without a parent component.
    virtual void GetChildren(const std::function<void(TComponent*)>& proc, const TComponent* root) const;

protected:
    friend class TFormReader;

    // Runs once after a form description has been read completely, on every component read; clears
    // csLoading. Overrides call it first.
    virtual void Loaded();
    // Something was inserted into or removed from the owner, or a component this one asked about is going
    // away. The default drops the link to a removed component and tells every owned component.
    virtual void Notification(TComponent* component, TOperation operation);

    void IncludeState(TComponentStateFlag flag) { state_.Include(flag); }
    void ExcludeState(TComponentStateFlag flag) { state_.Exclude(flag); }

private:
    void ClearPublishedField(TComponent* component);

    TComponent* owner_ = nullptr;
    std::vector<TComponent*> components_;
    std::vector<TComponent*> freeNotifies_;
    String name_;
    int tag_ = 0;
    TComponentState state_;
};

} // namespace veneer
