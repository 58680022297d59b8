// The skin's INI reader: line rules, sections and keys (first wins), values, integers.
#include "skin/package/SkinIni.h"

#include "skin/package/RtlInteger.h"
#include "skin/package/SkinImageName.h"

#include <gtest/gtest.h>

namespace veneer {
namespace {

// Gives each test its own reader, so no section from another text can affect a lookup.
TQuickIni Load(std::string_view text) {
    TQuickIni ini;
    ini.LoadFromText(text);
    return ini;
}

TEST(SkinIni, ReadsStringsByTheFirstSectionAndTheFirstKey) {
    const TQuickIni ini = Load("Orphan=before any section\r\n"
                               "[MENUITEM]\r\n"
                               "IMAGE=menu.bmp\r\n"
                               "  Key = a = b  \r\n"
                               "Colour=232 232 232\r\n"
                               "Empty=\r\n"
                               "Empty=later\r\n"
                               "NoEquals\r\n"
                               "=no key\r\n"
                               "\t; a comment=not a key\r\n"
                               "#hash=ordinary\r\n"
                               "[menuitem]\r\n"
                               "Second=only in the second section\r\n"
                               "[ Spaced ]\r\n"
                               "Inside=x\r\n"
                               "[]\r\n"
                               "Bare=y\r\n");
    struct Case {
        const char* section;
        const char* key;
        const char* expected;
    };
    const Case cases[] = {
        {"MenuItem", "Image", "menu.bmp"}, // section and key compared without regard to case
        {"menuitem", "key", "a = b"},      // the key ends at the first "=", both sides trimmed
        {"MenuItem", "Colour", "232 232 232"},
        {"MenuItem", "Empty", "default"}, // the first occurrence decides, even when empty
        {"MenuItem", "NoEquals", "default"},
        {"MenuItem", "", "default"}, // the empty key is never found
        {"MenuItem", "; a comment", "default"},
        {"MenuItem", "#hash", "ordinary"},
        {"MenuItem", "Second", "default"}, // only the first of two equal sections is searched
        {"MenuItem", "Orphan", "default"},
        {"", "Orphan", "default"},
        {"Spaced", "Inside", "default"}, // spaces inside the brackets belong to the name
        {" Spaced ", "Inside", "x"},
        {"", "Bare", "y"},
        {"Missing", "Image", "default"},
    };
    // "default" occurs nowhere in the text, so getting it back means the key was not found or its
    // value was empty. Empty= shows the second case: the search ends there and the later line is
    // not tried.
    for (const Case& c : cases) {
        EXPECT_EQ(ini.ReadString(c.section, c.key, "default"), c.expected) << c.section << "/" << c.key;
    }
}

TEST(SkinIni, SplitsLinesAtCrLfCrOrLfAndStopsAtNul) {
    constexpr char text[] = "[A]\rone=1\n\n\r\ntwo=2\r\r\nthree=3\r\n[B]\nx=\0[C]\r\ny=1\r\n";
    // The length is passed because a view made from the bare pointer would end at the NUL, and [C]
    // would be absent for the wrong reason. The - 1 leaves out only the closing NUL of the
    // literal.
    const TQuickIni ini = Load(std::string_view(text, sizeof text - 1));
    EXPECT_EQ(ini.ReadString("A", "one", ""), "1");
    EXPECT_EQ(ini.ReadString("A", "two", ""), "2");
    EXPECT_EQ(ini.ReadString("A", "three", ""), "3");
    // The index counts lines that are not blank, not sections: [A] 0, one 1, two 2, three 3, [B]
    // 4. The two blank lines after one=1 and the one after two=2 take no number.
    EXPECT_EQ(ini.SectionIndex("B"), 4);
    EXPECT_EQ(ini.SectionIndex("C"), -1) << "text after a NUL is ignored";
    EXPECT_EQ(ini.SectionIndex("a"), 0);
}

TEST(SkinIni, SectionNamesWithoutBracketsInFileOrder) {
    const TQuickIni ini = Load("[Colour0]\r\n[ Colours ]\r\n[]\r\n[Colour0]\r\n[NotAHeader\r\n");
    // The old entry shows that the list is replaced, not added to.
    std::vector<String> names{"stale"};
    ini.GetSectionNames(names);
    // Names come out trimmed here, while a lookup keeps the spaces: [ Spaced ] above answers only
    // to " Spaced ". A name from this list may thus fail to find its section. Equal names are both
    // listed, and a line without the closing bracket is no header.
    EXPECT_EQ(names, (std::vector<String>{"Colour0", "Colours", "", "Colour0"}));
}

TEST(SkinIni, ReadsIntegersByTheRtlRules) {
    const TQuickIni ini =
        Load("[N]\r\nhex0x=0x1F\r\nhexX=0X1f\r\ndollar=$1f\r\nnegative=-5\r\nplus=+7\r\nletters=12abc\r\n"
             "real=1.5\r\nempty=\r\nonlyprefix=0x\r\nbig=2147483648\r\nsmallest=-2147483648\r\n"
             "allbits=$FFFFFFFF\r\ntoolong=$100000000\r\nneghex=-$10\r\nspace=1 2\r\n");
    struct Case {
        const char* key;
        std::int32_t expected;
    };
    // 99 comes back when the whole value is not an integer that fits. Hex may fill all 32 bits, so
    // $FFFFFFFF is -1, but decimal 2147483648 is one past the largest value and is refused.
    const Case cases[] = {
        {"hex0x", 31},           {"hexX", 31},    {"dollar", 31},  {"negative", -5},   {"plus", 7},
        {"letters", 99},         {"real", 99},    {"empty", 99},   {"onlyprefix", 99}, {"big", 99},
        {"smallest", INT32_MIN}, {"allbits", -1}, {"toolong", 99}, {"neghex", -16},    {"space", 99},
        {"missing", 99},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ini.ReadInteger("N", c.key, 99), c.expected) << c.key;
}

TEST(SkinIni, RtlIntegerRejectsIncompleteText) {
    // The parser alone neither trims nor knows 0x, though ReadInteger above turns 0x1F into 31;
    // that prefix has to be handled outside ParseRtlInteger.
    for (std::string_view text : {"", "-", "+", "$", "-$", "$G", "0x10", " 1", "1 ", "--1"}) {
        EXPECT_FALSE(ParseRtlInteger(text).has_value()) << text;
    }
    EXPECT_EQ(ParseRtlInteger("2147483647"), 2147483647);
    EXPECT_EQ(ParseRtlInteger("000000000012"), 12);
}

TEST(SkinIni, KeyLinesListEveryAssignmentInsideSections) {
    const TQuickIni ini = Load("top=skipped\r\n[A]\r\nImage = a.bmp\r\nflag\r\n[B]\r\nImage=b.bmp\r\n");
    const auto lines = ini.KeyLines();
    // top= stands before any section and flag has no "=", so two of the four lines that are not
    // headers remain.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].Section, "A");
    EXPECT_EQ(lines[0].Key, "Image");
    EXPECT_EQ(lines[0].Value, "a.bmp");
    EXPECT_EQ(lines[1].Section, "B");
}

TEST(SkinIni, LoadingReplacesTheContent) {
    TQuickIni ini = Load("[A]\r\nk=1\r\n");
    // The last line has no line end and must still count.
    const std::uint8_t bytes[] = {'[', 'B', ']', '\n', 'k', '=', '2'};
    ini.LoadFromStream(bytes);
    EXPECT_EQ(ini.SectionIndex("A"), -1);
    EXPECT_EQ(ini.ReadInteger("B", "k", 0), 2);
}

TEST(SkinIni, BitmapValuesNameTheirEntryWithoutFolders) {
    struct Case {
        const char* value;
        const char* entry;
    };
    // The part after the last backslash or colon is the name, and it must end in .bmp in lower
    // case. Anything else gives an empty name; a.bmp.txt fails because .bmp is not at its end.
    const Case cases[] = {
        {"top.bmp", "top.bmp"},
        {"skins\\blue\\top.bmp", "top.bmp"},
        {"C:top.bmp", "top.bmp"},
        {"top.BMP", ""},
        {"top", ""},
        {"skins\\", ""},
        {"a.bmp.txt", ""},
        {"dir.x\\top.bmp", "top.bmp"},
        {".bmp", ".bmp"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SkinImageEntryName(c.value), c.entry) << c.value;
}

} // namespace
} // namespace veneer
