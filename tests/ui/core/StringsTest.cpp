/*
 * Edits string lists by index and by name, turns them into text and back, and checks the
 * case-folding helpers. A list is an ordered set of lines in which a line such as "a=1" can also
 * be looked up by its name. Indexes start at 0 and raise EListError outside the range, whereas
 * failed lookups answer -1 or an empty string.
 */
#include "ui/core/Exceptions.h"
#include "ui/core/Stream.h"
#include "ui/core/Strings.h"

#include <gtest/gtest.h>

namespace veneer {
namespace {

TEST(Strings, AddInsertDeleteAndIndexErrors) {
    TStringList list;
    EXPECT_EQ(list.Add("b"), 0);
    EXPECT_EQ(list.Add("c"), 1);
    list.Insert(0, "a");
    // An index equal to the count is valid for Insert and appends; with three lines left further
    // down, 5 is too far.
    list.Insert(3, "d"); // at the end
    EXPECT_EQ(list.Text(), "a\r\nb\r\nc\r\nd\r\n");
    list.Delete(1);
    list.Put(0, "A");
    EXPECT_EQ(list.Count(), 3);
    EXPECT_EQ(list.Strings(0), "A");
    EXPECT_THROW(list.Get(3), EListError);
    EXPECT_THROW(list.Insert(5, "x"), EListError);
    EXPECT_THROW(list.Delete(-1), EListError);
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
}

TEST(Strings, LookupsIgnoreCaseUnlessAskedNot) {
    TStringList list;
    list.SetText("TRzButton=button\nTRzCheckBox=Checkbox\nplain");
    EXPECT_EQ(list.IndexOf("PLAIN"), 2);
    EXPECT_EQ(list.IndexOfName("trzcheckbox"), 1);
    EXPECT_EQ(list.Values("TRZBUTTON"), "button");
    // A line without '=' has no name, so the answer is empty.
    EXPECT_EQ(list.Names(2), "");
    EXPECT_EQ(list.ValueFromIndex(1), "Checkbox");
    list.SetCaseSensitive(true);
    EXPECT_EQ(list.IndexOf("PLAIN"), -1);
    EXPECT_EQ(list.IndexOfName("trzcheckbox"), -1);
    EXPECT_EQ(list.IndexOf("plain"), 2);
}

TEST(Strings, ValuesAreSetAddedAndDeleted) {
    TStringList list;
    list.SetValue("a", "1");
    list.SetValue("b", "2");
    // The name matches "a" without regard to case, and the whole line is rewritten, so the new
    // spelling A replaces the old.
    list.SetValue("A", "3"); // replaces, keeping the line's place
    EXPECT_EQ(list.Text(), "A=3\r\nb=2\r\n");
    // Setting an empty value deletes the line instead of leaving "b=".
    list.SetValue("b", "");
    EXPECT_EQ(list.Text(), "A=3\r\n");
}

TEST(Strings, TextSplitsEveryLineBreakKindAndKeepsEmptyLines) {
    TStringList list;
    // CR LF is one break, not two, so only the doubled pair before "six" gives an empty line.
    list.SetText("one\r\ntwo\nthree\rfour\r\n\r\nsix");
    std::vector<String> lines;
    for (int i = 0; i < list.Count(); ++i)
        lines.push_back(list.Strings(i));
    EXPECT_EQ(lines, (std::vector<String>{"one", "two", "three", "four", "", "six"}));
    // Empty text means no lines at all, not one empty line.
    list.SetText("");
    EXPECT_EQ(list.Count(), 0);
}

TEST(Strings, AssignCopiesLinesAndRefusesOtherClasses) {
    TStringList source, target;
    source.SetText("x\ny\nx"); // duplicates are kept
    target.Add("old");
    target.Assign(source);
    EXPECT_TRUE(target.Equals(source));
    // Clearing the target before copying would lose the lines here, since source and target are
    // the same list.
    target.Assign(target); // itself: unchanged
    EXPECT_EQ(target.Count(), 3);
    TPersistent unrelated;
    EXPECT_THROW(target.Assign(unrelated), EConvertError);
}

TEST(Strings, OnChangeFiresAfterEveryChange) {
    TStringList list;
    int changes = 0;
    list.OnChange = [&](TObject* sender) {
        EXPECT_EQ(sender, &list);
        ++changes;
    };
    list.Add("a");
    list.Put(0, "b");
    list.Delete(0);
    list.Clear(); // already empty: no change
    // Four calls but three events, as the last one had nothing to clear.
    EXPECT_EQ(changes, 3);
}

TEST(Strings, StreamRoundTrip) {
    TStringList list;
    list.SetText("ä\nb");
    TMemoryStream stream;
    list.SaveToStream(stream);
    // Writing leaves the position at the end, where there would be nothing to load.
    stream.SetPosition(0);
    TStringList back;
    back.LoadFromStream(stream);
    EXPECT_TRUE(back.Equals(list));
}

TEST(Text, CaseFoldingTouchesOnlyAsciiLetters) {
    // The bytes of é lie outside the ASCII letters and must come through unchanged.
    EXPECT_EQ(UpperCase("tRzButton_1é"), "TRZBUTTON_1é");
    EXPECT_EQ(LowerCase("TRzButton=Button"), "trzbutton=button");
    EXPECT_TRUE(SameText("Checkbox", "CHECKBOX"));
    // Only case is ignored: a trailing space still makes the texts differ.
    EXPECT_FALSE(SameText("Checkbox", "Checkbox "));
}

} // namespace
} // namespace veneer
