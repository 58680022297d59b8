// Lists of text lines: TStrings (the operations every list offers, over a few primitives a descendant
// supplies, e.g. a list box's items) and TStringList (lines kept in memory).
#pragma once

#include "ui/core/Persistent.h"

#include <vector>

namespace veneer {

class TStream;

class TStrings : public TPersistent {
    VENEER_CLASS(TStrings, TPersistent)
public:
    // The primitives; index errors raise EListError.
    virtual int Count() const = 0;
    virtual String Get(int index) const = 0;
    virtual void Put(int index, const String& text);
    virtual void Insert(int index, const String& text) = 0;
    virtual void Delete(int index) = 0;
    virtual void Clear() = 0;

    String Strings(int index) const { return Get(index); }
    int Add(const String& text); // returns the new line's index
    void AddStrings(const TStrings& lines);
    void Assign(const TPersistent& source) override; // from another TStrings
    bool Equals(const TStrings& other) const;        // same lines, compared exactly

    // Lookups compare as CaseSensitive says (by default ignoring ASCII letter case); -1 when not found.
    bool CaseSensitive() const { return caseSensitive_; }
    void SetCaseSensitive(bool value) { caseSensitive_ = value; }
    int IndexOf(std::string_view text) const;
    // "Name=Value" lines.
    int IndexOfName(std::string_view name) const;
    String Names(int index) const;          // the part before the first '=', empty without one
    String ValueFromIndex(int index) const; // the part after the first '='
    String Values(std::string_view name) const;
    void SetValue(std::string_view name, const String& value); // empty value deletes the line

    // Each line followed by CR LF. Setting splits at CR LF, LF or CR.
    String Text() const;
    void SetText(std::string_view text);

    void LoadFromStream(TStream& stream); // the rest of the stream, as UTF-8 text
    void SaveToStream(TStream& stream) const;
    void LoadFromFile(const String& fileName);
    void SaveToFile(const String& fileName) const;

protected:
    bool Matches(std::string_view a, std::string_view b) const;
    void CheckIndex(int index, int limit) const; // raises EListError unless 0 <= index < limit

private:
    bool caseSensitive_ = false;
};

class TStringList : public TStrings {
    VENEER_CLASS(TStringList, TStrings)
public:
    TStringList() = default;

    int Count() const override { return static_cast<int>(lines_.size()); }
    String Get(int index) const override;
    void Put(int index, const String& text) override;
    void Insert(int index, const String& text) override;
    void Delete(int index) override;
    void Clear() override;

    TNotifyEvent OnChange; // after every change of the lines

private:
    void Changed();

    std::vector<String> lines_;
};

} // namespace veneer
