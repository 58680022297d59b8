/*
 * Turns a component tree into form text by walking the published type information and appending
 * lines to one string. WriteComponent emits a header, the properties and then the children,
 * calling itself for each child. WriteProperties recurses into sub-objects as well, but extends a
 * dotted prefix instead of nesting. Binary data arrives through DefineBinaryProperty, which the
 * object's own DefineProperties calls back, so the prefix and indent it needs travel in members
 * rather than arguments.
 */
#include "ui/core/FormWriter.h"
#include "ui/core/Filer.h"
#include "ui/core/Stream.h"
#include "ui/core/Strings.h"

namespace veneer {

namespace {

constexpr int kMaxSubObjectDepth = 8; // "A.B.C..." deeper than this is not written (guards cycles)
// 32 bytes make 64 hex digits on a full line.
constexpr size_t kBytesPerLine = 32;

} // namespace

class TFormWriter final : public TFiler {
public:
    explicit TFormWriter(const TComponent& root) : root_(root) {}

    // Moves the text out, so a writer serves for one call.
    String Write() {
        WriteComponent(root_, 0);
        return std::move(out_);
    }

    void DefineBinaryProperty(const String& name, const TStreamProc&, const TStreamProc& writeData,
                              bool hasData) override;

private:
    void WriteComponent(const TComponent& component, int indent);
    void WriteProperties(const TObject& instance, const String& prefix, int indent, int depth);
    void WriteProperty(const TObject& instance, const TPropInfo& prop, const String& prefix, int indent,
                       int depth);
    void Line(int indent, const String& text);
    String ReferenceName(const TComponent& component) const;

    const TComponent& root_;
    String out_;
    // Where DefineProperties' binary properties go.
    String binaryPrefix_;
    int binaryIndent_ = 0;
};

void TFormWriter::Line(int indent, const String& text) {
    out_.append(static_cast<size_t>(indent) * 2, ' ');
    out_ += text;
    out_ += '\n';
}

void TFormWriter::WriteComponent(const TComponent& component, int indent) {
    // An unnamed component is written with its class alone, as "object TButton".
    String header =
        component.Name().empty() ? component.ClassName() : component.Name() + ": " + component.ClassName();
    Line(indent, "object " + header);
    WriteProperties(component, "", indent + 1, 0);
    // The same root_ goes to GetChildren at every level, not the component being written.
    component.GetChildren([&](TComponent* child) { WriteComponent(*child, indent + 1); }, &root_);
    Line(indent, "end");
}

void TFormWriter::WriteProperties(const TObject& instance, const String& prefix, int indent, int depth) {
    for (const TPropInfo* prop : instance.ClassType().Properties())
        if (prop->Stored) WriteProperty(instance, *prop, prefix, indent, depth);
    if (auto* persistent = dynamic_cast<const TPersistent*>(&instance)) {
        // Set only after the loop: nested WriteProperties calls in it overwrite both members for
        // their own sub-objects, and binary data of this object would otherwise come out under a
        // prefix such as "Font.".
        binaryPrefix_ = prefix;
        binaryIndent_ = indent;
        // DefineProperties only declares; writing does not change the object.
        const_cast<TPersistent*>(persistent)->DefineProperties(*this);
    }
}

// An empty result, which an unnamed component also gives, makes WriteProperty leave the reference
// out.
String TFormWriter::ReferenceName(const TComponent& component) const {
    if (&component == &root_) return root_.Name();
    if (component.Owner() == &root_) return component.Name();
    return {}; // outside this description: cannot be named in it
}

void TFormWriter::WriteProperty(const TObject& instance, const TPropInfo& prop, const String& prefix,
                                int indent, int depth) {
    String name = prefix + prop.Name + " = ";
    switch (prop.Kind) {
    case TTypeKind::Integer:
    case TTypeKind::Enumeration:
    case TTypeKind::Set: {
        if (!prop.IsWritable()) return;
        int64_t value = prop.ReadOrdinal(instance);
        // Compared as the raw ordinal, before any identifier is looked up. Without a declared
        // Default even 0 is written.
        if (prop.Default && *prop.Default == value) return;
        String text;
        if (prop.Kind == TTypeKind::Enumeration) {
            text = prop.Enum->Name(static_cast<int>(value));
        } else if (prop.Kind == TTypeKind::Set) {
            text = "[";
            // Bit n stands for member n, so value 5 (bits 0 and 2) lists the first and third
            // identifiers. The limit of 64 keeps the shift within the width of the integer.
            for (int member = 0; member < prop.Enum->Count() && member < 64; ++member)
                if ((static_cast<uint64_t>(value) >> member) & 1)
                    text += (text.size() > 1 ? ", " : "") + prop.Enum->Name(member);
            text += "]";
        } else {
            std::optional<String> ident = prop.Idents ? prop.Idents->ToIdent(value) : std::nullopt;
            text = ident ? *ident : std::to_string(value);
        }
        Line(indent, name + text);
        return;
    }
    case TTypeKind::String: {
        String value = prop.IsWritable() ? prop.ReadString(instance) : String();
        if (!value.empty()) Line(indent, name + QuoteFormString(value));
        return;
    }
    case TTypeKind::StringList: {
        const TStrings* lines = prop.ReadStrings(instance);
        if (!lines || lines->Count() == 0) return;
        Line(indent, name + "(");
        // The closing parenthesis shares the last string's line, so a list of two strings takes
        // three lines of output.
        for (int i = 0; i < lines->Count(); ++i)
            Line(indent + 1, QuoteFormString(lines->Get(i)) + (i + 1 == lines->Count() ? ")" : ""));
        return;
    }
    case TTypeKind::Object: {
        const TObject* value = prop.ReadObject(instance);
        if (!value) return;
        // A component is written as a reference by name, never expanded here; its own properties
        // belong to its "object" block. Other objects are expanded in place, one depth further
        // down.
        if (auto* component = dynamic_cast<const TComponent*>(value)) {
            String reference = ReferenceName(*component);
            if (prop.IsWritable() && !reference.empty()) Line(indent, name + reference);
        } else if (depth < kMaxSubObjectDepth) {
            WriteProperties(*value, prefix + prop.Name + ".", indent, depth + 1);
        }
        return;
    }
    case TTypeKind::Method: {
        String method = prop.IsWritable() ? prop.ReadMethodName(instance) : String();
        if (!method.empty()) Line(indent, name + method);
        return;
    }
    }
}

void TFormWriter::DefineBinaryProperty(const String& name, const TStreamProc&, const TStreamProc& writeData,
                                       bool hasData) {
    // Without data writeData is not called and no line appears; with data of zero bytes the
    // property is still written, as "{}".
    if (!hasData) return;
    TMemoryStream stream;
    writeData(stream);
    std::span<const uint8_t> bytes = stream.Bytes();
    static const char kHex[] = "0123456789ABCDEF";
    String line = binaryPrefix_ + name + " = {";
    if (bytes.empty()) {
        Line(binaryIndent_, line + "}");
        return;
    }
    Line(binaryIndent_, line);
    for (size_t start = 0; start < bytes.size(); start += kBytesPerLine) {
        String hex;
        for (size_t i = start; i < bytes.size() && i < start + kBytesPerLine; ++i) {
            hex += kHex[bytes[i] >> 4];
            hex += kHex[bytes[i] & 15];
        }
        // The brace closes on the last data line: 33 bytes give one line of 64 digits, then one of
        // two digits followed by "}".
        if (start + kBytesPerLine >= bytes.size()) hex += "}";
        Line(binaryIndent_ + 1, hex);
    }
}

// Alternates between quoted runs and #nn codes, closing the quote before a code and reopening it
// after: a, tab, b becomes 'a'#9'b'.
String QuoteFormString(std::string_view text) {
    if (text.empty()) return "''";
    String out;
    bool quoted = false;
    for (char c : text) {
        // Where char is signed, bytes from 0x80 up would be negative and pass for control
        // characters; as unsigned they are copied unchanged.
        auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) {
            if (quoted) out += '\'';
            quoted = false;
            out += "#" + std::to_string(byte);
            continue;
        }
        if (!quoted) out += '\'';
        quoted = true;
        out += c;
        if (c == '\'') out += '\'';
    }
    if (quoted) out += '\'';
    return out;
}

String WriteFormText(const TComponent& root) {
    return TFormWriter(root).Write();
}

} // namespace veneer
