/*
 * Builds or fills a component tree from a form description. ReadHeader, ReadBody and ReadChild
 * descend recursively through the nested objects, creating components, while ReadProperty finds
 * the target of each assignment and ReadValue converts its tokens by the property's kind.
 * References to components are collected in fixups_ and resolved by Finish once the text is read,
 * after which Loaded runs on the components in creation order. If anything throws while the root
 * is being read, Abandon clears the loading flags and the exception goes on to the caller. A
 * reader serves a single description, as its parser and lists are not reset.
 */
#include "ui/core/FormReader.h"
#include "ui/core/Exceptions.h"
#include "ui/core/Filer.h"
#include "ui/core/FormParser.h"
#include "ui/core/Stream.h"
#include "ui/core/Strings.h"

namespace veneer {

namespace {

// The root is at depth 0, so 64 levels below it are accepted and the 65th is refused.
constexpr int kMaxNesting = 64; // deeper nesting is refused rather than risking the stack

struct THeader {
    String Name;
    String ClassName;
    int Line = 1;
};

// A reference to a component by name, resolved once every component exists.
struct TFixup {
    // The object that has the property, which for a dotted path is a sub-object and not the
    // component itself.
    TObject* Instance;
    const TPropInfo* Property;
    String ComponentName;
    int Line;
};

} // namespace

// Is itself the TFiler passed to DefineProperties, which is how an object's own binary data gets
// back to it.
class TFormReader final : public TFiler {
public:
    explicit TFormReader(std::string_view text) : parser_(text) {}

    void ReadInto(TComponent& root);
    std::unique_ptr<TComponent> CreateAndRead();

    void DefineBinaryProperty(const String& name, const TStreamProc& readData, const TStreamProc& writeData,
                              bool hasData) override;

private:
    THeader ReadHeader();
    void ReadRoot(TComponent& root, const THeader& header);
    void ReadBody(TComponent& component, int depth);
    void ReadChild(TComponent& enclosing, int depth);
    void ReadProperty(TComponent& component);
    void ReadValue(TObject& instance, const TPropInfo& prop, int line);
    void ReadBinaryValue(TObject& instance, const String& name, int line);
    String ReadStringValue();
    void Finish();
    void Abandon();

    [[noreturn]] void Fail(int line, const String& message) const { throw EParserError(line, message); }
    template <class Action> void AtLine(int line, Action action);

    TFormParser parser_;
    // Owner of the components created here, and the scope in which fields, methods and referenced
    // components are looked up.
    TComponent* root_ = nullptr;
    std::vector<TComponent*> loaded_;
    std::vector<TFixup> fixups_;
    // The binary property being read, offered to DefineProperties.
    const String* binaryName_ = nullptr;
    const std::vector<uint8_t>* binaryData_ = nullptr;
    bool binaryTaken_ = false;
};

// Runs action; the library's own errors from a component's accessors are reported at line.
template <class Action> void TFormReader::AtLine(int line, Action action) {
    try {
        action();
    } catch (const EParserError&) {
        // Already carries a line. It derives from EStreamError, so this handler must come before
        // that one or the line prefix would be added twice.
        throw;
    } catch (const EPropertyError& error) {
        Fail(line, error.what());
    } catch (const EComponentError& error) {
        Fail(line, error.what());
    } catch (const EStreamError& error) {
        Fail(line, error.what());
    } catch (const EListError& error) {
        Fail(line, error.what());
    }
}

THeader TFormReader::ReadHeader() {
    THeader header;
    header.Line = parser_.Current().Line;
    if (!parser_.IsKeyword("object"))
        parser_.Error("expected 'object' but found " + DescribeToken(parser_.Current()));
    parser_.Next();
    String first = parser_.ExpectIdentifier();
    if (parser_.IsSymbol(':')) {
        parser_.Next();
        header.Name = first;
        header.ClassName = parser_.ExpectIdentifier();
    } else {
        header.ClassName = first;
    }
    if (header.Name.find('.') != String::npos || header.ClassName.find('.') != String::npos)
        Fail(header.Line, "a dotted name cannot name a component or class");
    return header;
}

// Walks up from the root's class, so a description written for an ancestor class is accepted too,
// while one for a descendant is refused.
void TFormReader::ReadInto(TComponent& root) {
    THeader header = ReadHeader();
    bool matches = false;
    for (const TClass* cls = &root.ClassType(); cls && !matches; cls = cls->Parent())
        matches = SameText(cls->Name(), header.ClassName);
    if (!matches)
        Fail(header.Line, "the description is of class " + header.ClassName + ", not " + root.ClassName());
    ReadRoot(root, header);
}

std::unique_ptr<TComponent> TFormReader::CreateAndRead() {
    THeader header = ReadHeader();
    const TClass* cls = FindComponentClass(header.ClassName);
    if (!cls) Fail(header.Line, "class " + header.ClassName + " not found");
    if (!cls->CanCreate()) Fail(header.Line, "class " + header.ClassName + " cannot be created");
    // Created without an owner, so the unique_ptr is what frees it, and the children it owns, when
    // reading fails.
    std::unique_ptr<TComponent> root(cls->CreateComponent(nullptr));
    ReadRoot(*root, header);
    return root;
}

void TFormReader::ReadRoot(TComponent& root, const THeader& header) {
    root_ = &root;
    root.IncludeState(csLoading);
    root.IncludeState(csReading);
    loaded_.push_back(&root);
    try {
        if (!header.Name.empty()) AtLine(header.Line, [&] { root.SetName(header.Name); });
        ReadBody(root, 0);
        if (parser_.Current().Kind != TTokenKind::EndOfText)
            parser_.Error("unexpected " + DescribeToken(parser_.Current()) + " after the final 'end'");
        Finish();
    } catch (...) {
        Abandon();
        throw;
    }
}

// Properties and nested objects may come in any order. 'end' and 'object' are tested first because
// they are identifiers as well and would otherwise be read as property names.
void TFormReader::ReadBody(TComponent& component, int depth) {
    while (true) {
        if (parser_.Current().Kind == TTokenKind::EndOfText)
            parser_.Error("the text ends before the 'end' of " +
                          (component.Name().empty() ? component.ClassName() : component.Name()));
        if (parser_.IsKeyword("end")) {
            parser_.Next();
            return;
        }
        if (parser_.IsKeyword("object"))
            ReadChild(component, depth + 1);
        else if (parser_.Current().Kind == TTokenKind::Identifier)
            ReadProperty(component);
        else
            parser_.Error("expected a property, 'object' or 'end' but found " +
                          DescribeToken(parser_.Current()));
    }
}

void TFormReader::ReadChild(TComponent& enclosing, int depth) {
    THeader header = ReadHeader();
    if (depth > kMaxNesting) Fail(header.Line, "components nested too deeply");
    const TClass* cls = FindComponentClass(header.ClassName);
    if (!cls) Fail(header.Line, "class " + header.ClassName + " not found");
    if (!cls->CanCreate()) Fail(header.Line, "class " + header.ClassName + " cannot be created");

    // Owned by the root whatever the nesting, which lets Finish find it by name through the root;
    // a name taken by another component there is refused.
    TComponent* child = cls->CreateComponent(root_);
    child->IncludeState(csLoading);
    child->IncludeState(csReading);
    loaded_.push_back(child);
    if (!header.Name.empty()) {
        AtLine(header.Line, [&] { child->SetName(header.Name); });
        // A field of the root's class with this name receives the child, but only after the
        // child's class is checked against the one the field holds.
        if (const TFieldInfo* field = root_->ClassType().FindField(header.Name)) {
            if (!child->InheritsFrom(*field->FieldClass))
                Fail(header.Line, "field " + field->Name + " of " + root_->ClassName() + " holds a " +
                                      field->FieldClass->Name() + ", not a " + child->ClassName());
            field->Write(*root_, child);
        }
    }
    // The parent is set before the body is read, so the child's properties are assigned when it is
    // already in place.
    if (child->HasParent()) AtLine(header.Line, [&] { child->SetParentComponent(&enclosing); });
    ReadBody(*child, depth);
    // csLoading stays on until Finish, because references to other components are still open.
    child->ExcludeState(csReading);
}

// For "Font.Style" the loop takes the part "Font" up to the dot at 4, moves instance to that
// object and start to 5, leaving "Style" as the name to set. A property found by name wins over
// binary data of the same name; DefineProperties is asked only when no property matches and the
// value is in braces.
void TFormReader::ReadProperty(TComponent& component) {
    int line = parser_.Current().Line;
    String path = parser_.ExpectIdentifier();
    parser_.ExpectSymbol('=');

    // "Font.Style": every part but the last is an object property whose object has the next one.
    TObject* instance = &component;
    size_t start = 0;
    size_t dot;
    while ((dot = path.find('.', start)) != String::npos) {
        String part = path.substr(start, dot - start);
        const TPropInfo* prop = instance->ClassType().FindProperty(part);
        if (!prop || prop->Kind != TTypeKind::Object)
            Fail(line, instance->ClassName() + " has no object property " + part);
        TObject* sub = prop->ReadObject(*instance);
        if (!sub) Fail(line, "property " + part + " of " + instance->ClassName() + " holds no object");
        instance = sub;
        start = dot + 1;
    }
    String name = path.substr(start);
    if (const TPropInfo* prop = instance->ClassType().FindProperty(name))
        ReadValue(*instance, *prop, line);
    else if (parser_.Current().Kind == TTokenKind::Binary)
        ReadBinaryValue(*instance, name, line);
    else
        Fail(line, instance->ClassName() + " has no property " + name);
}

// Pieces are joined with nothing between them: 'ab' + 'cd' gives abcd. A line break in the value
// has to be written as #13#10.
String TFormReader::ReadStringValue() {
    if (parser_.Current().Kind != TTokenKind::String)
        parser_.Error("expected a string but found " + DescribeToken(parser_.Current()));
    String text = parser_.Current().Text;
    parser_.Next();
    // Long strings continue on the next line after a '+'.
    while (parser_.IsSymbol('+')) {
        parser_.Next();
        if (parser_.Current().Kind != TTokenKind::String)
            parser_.Error("expected a string after '+' but found " + DescribeToken(parser_.Current()));
        text += parser_.Current().Text;
        parser_.Next();
    }
    return text;
}

void TFormReader::ReadValue(TObject& instance, const TPropInfo& prop, int line) {
    if (!prop.IsWritable())
        Fail(line, "property " + prop.Name + " of " + instance.ClassName() + " is read-only");
    // A reference to the parser's live token: what is needed from it is copied before Next
    // replaces it.
    const TToken& token = parser_.Current();
    switch (prop.Kind) {
    case TTypeKind::Integer: {
        int64_t value = 0;
        if (token.Kind == TTokenKind::Integer) {
            value = token.Integer;
        } else if (token.Kind == TTokenKind::Identifier && prop.Idents && prop.Idents->ToValue(token.Text)) {
            value = *prop.Idents->ToValue(token.Text);
        } else {
            parser_.Error("property " + prop.Name + " wants an integer, not " + DescribeToken(token));
        }
        parser_.Next();
        AtLine(line, [&] { prop.WriteOrdinal(instance, value); });
        return;
    }
    case TTypeKind::Enumeration: {
        std::optional<int> value;
        if (token.Kind == TTokenKind::Identifier) value = prop.Enum->Value(token.Text);
        if (!value)
            parser_.Error(DescribeToken(token) + " is not a value of " + prop.Enum->TypeName() +
                          " (property " + prop.Name + ")");
        parser_.Next();
        AtLine(line, [&] { prop.WriteOrdinal(instance, *value); });
        return;
    }
    // Each member sets the bit of its ordinal: members 0 and 2 give 1 | 4 = 5, and [] gives 0. A
    // repeated member changes nothing, and a comma before ']' is an error because a name must
    // follow it.
    case TTypeKind::Set: {
        parser_.ExpectSymbol('[');
        uint64_t bits = 0;
        for (bool first = true; !parser_.IsSymbol(']'); first = false) {
            if (!first) parser_.ExpectSymbol(',');
            std::optional<int> member;
            if (parser_.Current().Kind == TTokenKind::Identifier)
                member = prop.Enum->Value(parser_.Current().Text);
            if (!member)
                parser_.Error(DescribeToken(parser_.Current()) + " is not a member of " +
                              prop.Enum->TypeName());
            bits |= uint64_t{1} << *member;
            parser_.Next();
        }
        parser_.Next();
        AtLine(line, [&] { prop.WriteOrdinal(instance, static_cast<int64_t>(bits)); });
        return;
    }
    case TTypeKind::String: {
        String value = ReadStringValue();
        AtLine(line, [&] { prop.WriteString(instance, value); });
        return;
    }
    // Each string starts a new line unless '+' joins it to the one before: ('a' 'b' + 'c') gives
    // the lines a and bc. If ')' is missing, ReadStringValue raises the error that ends the loop.
    case TTypeKind::StringList: {
        parser_.ExpectSymbol('(');
        TStringList lines;
        while (!parser_.IsSymbol(')'))
            lines.Add(ReadStringValue());
        parser_.Next();
        AtLine(line, [&] { prop.WriteStrings(instance, lines); });
        return;
    }
    // The named component may appear later in the text, so the assignment waits for Finish; only
    // nil is written at once.
    case TTypeKind::Object: {
        if (token.Kind != TTokenKind::Identifier || token.Text.find('.') != String::npos)
            parser_.Error("property " + prop.Name + " wants a component name, not " + DescribeToken(token));
        String name = token.Text;
        parser_.Next();
        if (SameText(name, "nil"))
            AtLine(line, [&] { prop.WriteObject(instance, nullptr); });
        else
            fixups_.push_back({&instance, &prop, name, line});
        return;
    }
    // Looked up at once, since methods belong to the root's class and not to components still to
    // be read. The root is passed along with the method; for nil the method is a null pointer.
    case TTypeKind::Method: {
        if (token.Kind != TTokenKind::Identifier || token.Text.find('.') != String::npos)
            parser_.Error("event " + prop.Name + " wants a method name, not " + DescribeToken(token));
        String name = token.Text;
        parser_.Next();
        const TMethodInfo* method = nullptr;
        if (!SameText(name, "nil")) {
            method = root_->ClassType().FindMethod(name);
            if (!method) Fail(line, root_->ClassName() + " has no published method " + name);
        }
        AtLine(line, [&] { prop.WriteMethod(instance, root_, method); });
        return;
    }
    }
}

void TFormReader::ReadBinaryValue(TObject& instance, const String& name, int line) {
    std::vector<uint8_t> data = parser_.Current().Data;
    parser_.Next();
    auto* persistent = dynamic_cast<TPersistent*>(&instance);
    binaryName_ = &name;
    binaryData_ = &data;
    binaryTaken_ = false;
    // The object names its binary properties by calling DefineBinaryProperty below, which takes
    // the one that matches. If none does, or the object is no TPersistent, binaryTaken_ stays
    // false and the property counts as unknown.
    if (persistent) AtLine(line, [&] { persistent->DefineProperties(*this); });
    binaryName_ = nullptr;
    binaryData_ = nullptr;
    if (!binaryTaken_) Fail(line, instance.ClassName() + " has no property " + name);
}

void TFormReader::DefineBinaryProperty(const String& name, const TStreamProc& readData, const TStreamProc&,
                                       bool) {
    // An object may define several properties; those with other names pass by, and after a match
    // further ones are ignored.
    if (!binaryName_ || binaryTaken_ || !SameText(name, *binaryName_)) return;
    binaryTaken_ = true;
    TMemoryStream stream;
    if (!binaryData_->empty()) stream.WriteBuffer(binaryData_->data(), binaryData_->size());
    // Back to the start, so readData begins with the first stored byte.
    stream.SetPosition(0);
    readData(stream);
}

void TFormReader::Finish() {
    for (const TFixup& fixup : fixups_) {
        // The root is compared separately because FindComponent searches only what it owns.
        TComponent* target =
            SameText(fixup.ComponentName, root_->Name()) ? root_ : root_->FindComponent(fixup.ComponentName);
        if (!target) Fail(fixup.Line, "no component named " + fixup.ComponentName);
        AtLine(fixup.Line, [&] { fixup.Property->WriteObject(*fixup.Instance, target); });
    }
    root_->ExcludeState(csReading);
    // Every component has all its properties now; each may look at the others in Loaded.
    for (size_t i = 0; i < loaded_.size(); ++i) {
        loaded_[i]->Loaded();
        loaded_[i]->ExcludeState(csLoading); // also when an override forgot to call the inherited Loaded
    }
    loaded_.clear();
}

// Resets flags only. Components already created stay with the root, which after ReadInto is the
// caller's and keeps whatever was read before the error.
void TFormReader::Abandon() {
    for (TComponent* component : loaded_) {
        component->ExcludeState(csReading);
        component->ExcludeState(csLoading);
    }
}

void ReadFormText(std::string_view text, TComponent& root) {
    TFormReader(text).ReadInto(root);
}

std::unique_ptr<TComponent> CreateFromFormText(std::string_view text) {
    return TFormReader(text).CreateAndRead();
}

} // namespace veneer
