// Small component classes with a published property of every kind, shared by the core tests.
#pragma once

#include "ui/core/Component.h"
#include "ui/core/Strings.h"

#include <memory>
#include <vector>

namespace veneer::test {

VENEER_ENUM(TGlyphLayout, blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom)
VENEER_ENUM(TFixtureStyle, fsBold, fsItalic, fsUnderline, fsStrikeOut)
using TFixtureStyles = TSet<TFixtureStyle>;

// A sub-object written as "Font.Name", "Font.Style" ...
class TFixtureFont : public TPersistent {
    VENEER_CLASS(TFixtureFont, TPersistent)
public:
    String Name = "MS Sans Serif";
    int Height = -11;
    TFixtureStyles Style;
    void Assign(const TPersistent& source) override;
};

// Every property kind, through fields, getters and setters.
class TGadget : public TComponent {
    VENEER_CLASS(TGadget, TComponent)
public:
    explicit TGadget(TComponent* owner);

    int Width() const { return width_; }
    void SetWidth(int width) { width_ = width; }
    bool Flat = false;
    TGlyphLayout Layout = blGlyphLeft;
    TFixtureStyles Styles;
    String Caption;
    TStringList* Items() const { return items_.get(); }
    TFixtureFont* Font() const { return font_.get(); }
    TComponent* Buddy = nullptr;
    TNotifyEvent OnClick;
    int16_t Small = 0; // range-checked integer
    int Color = 0;     // an integer with identifiers

    // What the setters and Loaded saw, for tests of the reading order.
    std::vector<String> Log;
    bool ActiveValue = false;
    void SetActive(bool value);

protected:
    void Loaded() override;

private:
    int width_ = 0;
    std::unique_ptr<TStringList> items_ = std::make_unique<TStringList>();
    std::unique_ptr<TFixtureFont> font_ = std::make_unique<TFixtureFont>();
};

const TIdentMap& FixtureColorIdents();

// A control-like component: nested in the form text inside its parent.
class TNestable : public TGadget {
    VENEER_CLASS(TNestable, TGadget)
public:
    using TGadget::TGadget;
    TComponent* Parent = nullptr;
    bool HasParent() const override { return true; }
    TComponent* GetParentComponent() const override { return Parent; }
    void SetParentComponent(TComponent* parent) override;
    void GetChildren(const std::function<void(TComponent*)>& proc, const TComponent* root) const override;
};

// Keeps a byte block in the description the way a skin package is kept: a 32-bit length, then the bytes.
class TBlobHolder : public TComponent {
    VENEER_CLASS(TBlobHolder, TComponent)
public:
    using TComponent::TComponent;
    std::vector<uint8_t> Blob;
    int Reads = 0;
    void DefineProperties(TFiler& filer) override;
};

// A form: the root of a description, with published fields and methods.
class TFixtureForm : public TGadget {
    VENEER_CLASS(TFixtureForm, TGadget)
public:
    using TGadget::TGadget;
    TGadget* Button1 = nullptr;
    TNestable* Panel1 = nullptr;
    TBlobHolder* Blob1 = nullptr;
    int Clicks = 0;
    void Button1Click(TObject*) { ++Clicks; }
    void WrongShape(int) {}
    void GetChildren(const std::function<void(TComponent*)>& proc, const TComponent* root) const override;
};

// Records the order of destruction and of notifications.
class TProbe : public TComponent {
    VENEER_CLASS(TProbe, TComponent)
public:
    TProbe(TComponent* owner, std::vector<String>* log = nullptr) : TComponent(owner), log_(log) {}
    ~TProbe() override;
    TComponent* Watched = nullptr; // cleared when it goes away
    void Watch(TComponent* component);

protected:
    void Notification(TComponent* component, TOperation operation) override;

private:
    std::vector<String>* log_;
};

} // namespace veneer::test
