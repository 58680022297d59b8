/*
 * Implements the fixture components shared by the core tests and publishes their members under the
 * names the tests look up. TGadget, TNestable and TProbe note what happens to them in logs, so
 * tests can check the order and state of calls. TNestable and TFixtureForm report children by
 * parent instead of by owner, and TBlobHolder adds a binary property of its own.
 */
#include "tests/ui/core/Fixtures.h"
#include "ui/core/ClassBuilder.h"
#include "ui/core/Filer.h"
#include "ui/core/Stream.h"

namespace veneer::test {

VENEER_PUBLISH(TFixtureFont) {
    published.Property("Name", &TFixtureFont::Name);
    published.Property("Height", &TFixtureFont::Height);
    published.Property("Style", &TFixtureFont::Style).Default(TFixtureStyles{});
}

// Copies all three fields from another TFixtureFont or a descendant of it; any other source is
// left to the inherited method.
void TFixtureFont::Assign(const TPersistent& source) {
    if (auto* font = dynamic_cast<const TFixtureFont*>(&source)) {
        Name = font->Name;
        Height = font->Height;
        Style = font->Style;
        return;
    }
    TPersistent::Assign(source);
}

VENEER_PUBLISH(TGadget) {
    published.Property("Width", &TGadget::Width, &TGadget::SetWidth);
    published.Property("Flat", &TGadget::Flat).Default(false);
    published.Property("Layout", &TGadget::Layout);
    published.Property("Styles", &TGadget::Styles);
    published.Property("Caption", &TGadget::Caption);
    published.Property("Items", &TGadget::Items);
    published.Property("Font", &TGadget::Font);
    published.Property("Buddy", &TGadget::Buddy);
    published.Property("OnClick", &TGadget::OnClick);
    published.Property("Small", &TGadget::Small).Default(0);
    published.Property("Color", &TGadget::Color).Idents(FixtureColorIdents());
    // Reads take the field directly while writes go through SetActive, so every write by way of
    // the property adds a log line.
    published.Property("Active", &TGadget::ActiveValue, &TGadget::SetActive).Default(false);
}

TGadget::TGadget(TComponent* owner) : TComponent(owner) {}

// Logs the component's state at the moment of the call, not the value written. Without an owner
// the last flag is 0, as in "SetActive reading=1 loading=1 ownerReading=0".
void TGadget::SetActive(bool value) {
    ActiveValue = value;
    bool ownerReading = Owner() && Owner()->ComponentState().Contains(csReading);
    Log.push_back(String("SetActive reading=") + (ComponentState().Contains(csReading) ? "1" : "0") +
                  " loading=" + (ComponentState().Contains(csLoading) ? "1" : "0") +
                  " ownerReading=" + (ownerReading ? "1" : "0"));
}

void TGadget::Loaded() {
    // Taken before the inherited call, which may change the flag.
    bool wasLoading = ComponentState().Contains(csLoading);
    TComponent::Loaded();
    // A Buddy that is null or not a TGadget gives null here, and the log then shows "-" for both
    // of its entries.
    auto* buddy = dynamic_cast<TGadget*>(Buddy);
    Log.push_back("Loaded loading=" + std::to_string(wasLoading) + " width=" + std::to_string(width_) +
                  " buddyWidth=" + (buddy ? std::to_string(buddy->Width()) : "-") + " buddyLoading=" +
                  (buddy ? std::to_string(buddy->ComponentState().Contains(csLoading)) : "-"));
}

const TIdentMap& FixtureColorIdents() {
    // Built on the first call and shared afterwards. The second key is 0x8000000F read as a signed
    // 32-bit number: 2147483663 - 4294967296 = -2147483633.
    static const TIdentMap idents{
        {{0xFF, "clRed"}, {static_cast<int64_t>(0x8000000F) - (int64_t{1} << 32), "clBtnFace"}}};
    return idents;
}

VENEER_PUBLISH(TNestable) {}

// The parent must not be null, because its name goes into the log.
void TNestable::SetParentComponent(TComponent* parent) {
    Parent = parent;
    Log.push_back("SetParentComponent " + parent->Name());
}

void TNestable::GetChildren(const std::function<void(TComponent*)>& proc, const TComponent* root) const {
    TGadget::GetChildren(proc, root);
    // Walks the root's components and not its own, since a nested control can be owned by the root
    // while this one is merely its parent.
    for (int i = 0; i < root->ComponentCount(); ++i)
        if (root->Components(i)->GetParentComponent() == this) proc(root->Components(i));
}

VENEER_PUBLISH(TBlobHolder) {}

void TBlobHolder::DefineProperties(TFiler& filer) {
    TComponent::DefineProperties(filer);
    // The data is a 32-bit length followed by that many bytes, so a blob of 3 bytes takes 7.
    // Reader and writer must keep the same layout.
    filer.DefineBinaryProperty(
        "Data",
        [this](TStream& stream) {
            ++Reads;
            auto length = stream.ReadInteger<int32_t>();
            // A negative length counts as 0 and leaves the blob empty. The buffer gets its full
            // size first because ReadBuffer fills it in place.
            Blob.assign(static_cast<size_t>(std::max(length, 0)), 0);
            if (length > 0) stream.ReadBuffer(Blob.data(), Blob.size());
        },
        [this](TStream& stream) {
            stream.WriteInteger(static_cast<int32_t>(Blob.size()));
            if (!Blob.empty()) stream.WriteBuffer(Blob.data(), Blob.size());
        },
        true);
}

VENEER_PUBLISH(TFixtureForm) {
    published.Field("Button1", &TFixtureForm::Button1);
    published.Field("Panel1", &TFixtureForm::Panel1);
    published.Field("Blob1", &TFixtureForm::Blob1);
    published.Method("Button1Click", &TFixtureForm::Button1Click);
    published.Method("WrongShape", &TFixtureForm::WrongShape);
}

void TFixtureForm::GetChildren(const std::function<void(TComponent*)>& proc, const TComponent* root) const {
    TGadget::GetChildren(proc, root); // the components without a parent
    // Unlike TNestable, the form searches its own components and uses root only for the inherited
    // call.
    for (int i = 0; i < ComponentCount(); ++i)
        if (Components(i)->GetParentComponent() == this) proc(Components(i));
}

VENEER_PUBLISH(TProbe) {}

// Runs before the TComponent destructor, so an owner's line is logged ahead of those of the
// components it then frees.
TProbe::~TProbe() {
    if (log_) log_->push_back("free " + Name());
}

void TProbe::Watch(TComponent* component) {
    Watched = component;
    // Asks to be told when the component goes, which is needed when the two have different owners.
    FreeNotification(component);
}

void TProbe::Notification(TComponent* component, TOperation operation) {
    TComponent::Notification(component, operation);
    // Clears the pointer only for the watched component, while the log line below is written for
    // any removal heard.
    if (operation == opRemove && component == Watched) Watched = nullptr;
    if (log_ && operation == opRemove) log_->push_back(Name() + " heard removal");
}

} // namespace veneer::test
