/*
 * Builds the operations of a line list on a few virtual primitives, then supplies a list that
 * keeps its lines in a vector. Lookups, name and value access and text conversion in the base
 * class reach the lines through those primitives. Loading a file goes through a stream into
 * SetText, which clears the list and adds line by line; saving goes through Text. The in-memory
 * list notifies after its changes, so one load can raise many notifications.
 */
#include "ui/core/Strings.h"
#include "ui/core/ClassBuilder.h"
#include "ui/core/Exceptions.h"
#include "ui/core/Stream.h"

namespace veneer {

VENEER_PUBLISH(TStrings) {}
VENEER_PUBLISH(TStringList) {}

// Replacing the last line deletes it and then inserts at an index equal to the new Count(), so a
// descendant's Insert must accept that index.
void TStrings::Put(int index, const String& text) {
    CheckIndex(index, Count());
    Delete(index);
    Insert(index, text);
}

int TStrings::Add(const String& text) {
    int index = Count();
    Insert(index, text);
    return index;
}

// The count is taken before adding: a list [a, b] added to itself becomes [a, b, a, b], where
// rereading Count() would never end.
void TStrings::AddStrings(const TStrings& lines) {
    int count = lines.Count(); // lines may be this list
    for (int i = 0; i < count; ++i)
        Add(lines.Get(i));
}

void TStrings::Assign(const TPersistent& source) {
    if (auto* lines = dynamic_cast<const TStrings*>(&source)) {
        // Without this test Clear would empty the source before it is copied. The CaseSensitive
        // setting is not copied.
        if (lines == this) return;
        Clear();
        AddStrings(*lines);
        return;
    }
    TPersistent::Assign(source);
}

bool TStrings::Equals(const TStrings& other) const {
    if (Count() != other.Count()) return false;
    for (int i = 0; i < Count(); ++i)
        if (Get(i) != other.Get(i)) return false;
    return true;
}

bool TStrings::Matches(std::string_view a, std::string_view b) const {
    return caseSensitive_ ? a == b : SameText(a, b);
}

void TStrings::CheckIndex(int index, int limit) const {
    if (index < 0 || index >= limit)
        throw EListError("list index out of bounds (" + std::to_string(index) + ")");
}

int TStrings::IndexOf(std::string_view text) const {
    for (int i = 0; i < Count(); ++i)
        if (Matches(Get(i), text)) return i;
    return -1;
}

int TStrings::IndexOfName(std::string_view name) const {
    for (int i = 0; i < Count(); ++i) {
        String line = Get(i);
        size_t equals = line.find('=');
        // A line without '=' has no name and cannot match, even if its whole text equals the name.
        if (equals != String::npos && Matches(std::string_view(line).substr(0, equals), name)) return i;
    }
    return -1;
}

String TStrings::Names(int index) const {
    String line = Get(index);
    size_t equals = line.find('=');
    return equals == String::npos ? String() : line.substr(0, equals);
}

String TStrings::ValueFromIndex(int index) const {
    String line = Get(index);
    size_t equals = line.find('=');
    // Later '=' signs belong to the value: "a=b=c" gives "b=c".
    return equals == String::npos ? String() : line.substr(equals + 1);
}

String TStrings::Values(std::string_view name) const {
    int index = IndexOfName(name);
    return index < 0 ? String() : ValueFromIndex(index);
}

// Changes the first matching line and leaves later duplicates. The line is rebuilt with the name
// as passed, so setting "Width" over "width=1" also changes the spelling.
void TStrings::SetValue(std::string_view name, const String& value) {
    int index = IndexOfName(name);
    if (value.empty()) {
        if (index >= 0) Delete(index);
        return;
    }
    String line = String(name) + "=" + value;
    if (index < 0)
        Add(line);
    else
        Put(index, line);
}

String TStrings::Text() const {
    String text;
    for (int i = 0; i < Count(); ++i) {
        text += Get(i);
        text += "\r\n";
    }
    return text;
}

void TStrings::SetText(std::string_view text) {
    Clear();
    size_t start = 0;
    // A line end at the very end of the text adds no empty line, so the output of Text() reads
    // back to the same count; "a\r\n\r\nb" gives "a", "" and "b".
    while (start < text.size()) {
        size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            Add(String(text.substr(start)));
            break;
        }
        Add(String(text.substr(start, end - start)));
        start = end + (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? 2 : 1);
    }
}

void TStrings::LoadFromStream(TStream& stream) {
    // The position may lie past the end, which makes the difference negative; it then counts as no
    // text.
    int64_t left = stream.Size() - stream.Position();
    String text(static_cast<size_t>(std::max<int64_t>(left, 0)), '\0');
    // Reading comes before SetText, so a read that raises leaves the list as it was.
    if (!text.empty()) stream.ReadBuffer(text.data(), text.size());
    SetText(text);
}

void TStrings::SaveToStream(TStream& stream) const {
    String text = Text();
    stream.WriteBuffer(text.data(), text.size());
}

void TStrings::LoadFromFile(const String& fileName) {
    TFileStream file(fileName, TFileMode::OpenRead);
    LoadFromStream(file);
}

void TStrings::SaveToFile(const String& fileName) const {
    TFileStream file(fileName, TFileMode::Create);
    SaveToStream(file);
}

// ---- TStringList

String TStringList::Get(int index) const {
    CheckIndex(index, Count());
    return lines_[static_cast<size_t>(index)];
}

// Overwrites in place, so a replacement notifies once rather than for a delete and an insert.
void TStringList::Put(int index, const String& text) {
    CheckIndex(index, Count());
    lines_[static_cast<size_t>(index)] = text;
    Changed();
}

void TStringList::Insert(int index, const String& text) {
    // The limit is one higher than elsewhere because index == Count() appends.
    CheckIndex(index, Count() + 1);
    lines_.insert(lines_.begin() + index, text);
    Changed();
}

void TStringList::Delete(int index) {
    CheckIndex(index, Count());
    lines_.erase(lines_.begin() + index);
    Changed();
}

void TStringList::Clear() {
    if (lines_.empty()) return;
    lines_.clear();
    Changed();
}

void TStringList::Changed() {
    if (OnChange) OnChange(this);
}

} // namespace veneer
