#include "tests/ui/core/Fixtures.h"
#include "ui/core/ClassBuilder.h"

namespace veneer::test {

VENEER_PUBLISH(TFixtureFont) {
    published.Property("Name", &TFixtureFont::Name);
    published.Property("Height", &TFixtureFont::Height);
    published.Property("Style", &TFixtureFont::Style).Default(TFixtureStyles{});
}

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
    published.Property("Active", &TGadget::ActiveValue, &TGadget::SetActive).Default(false);
}

TGadget::TGadget(TComponent* owner) : TComponent(owner) {}

void TGadget::SetActive(bool value) {
    ActiveValue = value;
    Log.push_back(String("SetActive reading=") + (ComponentState().Contains(csReading) ? "1" : "0"));
}

void TGadget::Loaded() {
    TComponent::Loaded();
    Log.push_back("Loaded width=" + std::to_string(width_));
}

const TIdentMap& FixtureColorIdents() {
    static const TIdentMap idents{
        {{0xFF, "clRed"}, {static_cast<int64_t>(0x8000000F) - (int64_t{1} << 32), "clBtnFace"}}};
    return idents;
}

VENEER_PUBLISH(TProbe) {}

TProbe::~TProbe() {
    if (log_) log_->push_back("free " + Name());
}

void TProbe::Watch(TComponent* component) {
    Watched = component;
    FreeNotification(component);
}

void TProbe::Notification(TComponent* component, TOperation operation) {
    TComponent::Notification(component, operation);
    if (operation == opRemove && component == Watched) Watched = nullptr;
    if (log_ && operation == opRemove) log_->push_back(Name() + " heard removal");
}

} // namespace veneer::test
