// The skin archive: lookups by name and by fragment, the name list's rules, the refusal of older
// packages with their message, and of packages that break the layout.
#include "skin/package/SkinArchive.h"

#include "skin/package/Lzh.h"
#include "skin/package/LzhEncoder.h"
#include "skin/package/SkinArchiveWriter.h"
#include "skin/package/SkinNotice.h"

#include <gtest/gtest.h>

#include <optional>

namespace veneer {
namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes Text(std::string_view text) {
    return Bytes(text.begin(), text.end());
}

String AsText(const Bytes& bytes) {
    return String(bytes.begin(), bytes.end());
}

// Lowest byte first; the detour through unsigned keeps the bits of negative values, which the
// tests use for sizes and magics.
void AppendInt32(Bytes& out, std::int32_t value) {
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(value) >> (8 * i)));
}

// An archive laid out by hand, so that a test can break any of its rules.
Bytes RawArchive(std::int32_t magic, std::string_view names, const std::vector<std::int32_t>& sizes,
                 std::string_view data, std::optional<std::int32_t> namesLength = std::nullopt) {
    // The order is a 16-byte header, the names, one size per entry, then the data. The header
    // holds the magic, the byte length of the name list and two fields left at zero; tests below
    // expect such archives to open, so a reader must not insist on those two.
    Bytes archive;
    AppendInt32(archive, magic);
    // Without an override the field matches the names really written; passing namesLength makes it
    // lie about them.
    AppendInt32(archive, namesLength.value_or(static_cast<std::int32_t>(names.size())));
    AppendInt32(archive, 0);
    AppendInt32(archive, 0);
    archive.insert(archive.end(), names.begin(), names.end());
    for (std::int32_t size : sizes)
        AppendInt32(archive, size);
    archive.insert(archive.end(), data.begin(), data.end());
    return archive;
}

// Compresses any archive, even a broken one, so that a refusal comes from the layout checks and
// not from the decoder.
Bytes Pack(const Bytes& archive) {
    return TLzhEncoder().Encode(archive);
}

class SkinArchiveTest : public ::testing::Test {
protected:
    String Entry(const TSkinReader& reader, std::string_view name) {
        // The buffer is filled beforehand, so a lookup that left it alone on a miss would return
        // "stale" and fail the comparison with "".
        Bytes dest{'s', 't', 'a', 'l', 'e'};
        reader.FindEntry(name, dest);
        return AsText(dest);
    }

    // Each test gets its own fixture and so starts without recorded notices.
    TSkinNoticeCapture FNotices; // what the reader would show the user
};

TEST_F(SkinArchiveTest, ServesEntriesByNameIgnoringAsciiCase) {
    const std::vector<TSkinArchiveEntry> entries = {{"Top.BMP", Text("BM top")},
                                                    {"empty.bmp", {}},
                                                    {"top.bmp", Text("BM second top")},
                                                    {"Skin.INI", Text("[x]")}};
    TSkinReader reader;
    ASSERT_TRUE(reader.Open(WriteSkinPackage(entries)));
    ASSERT_EQ(reader.Count(), 4);
    // The entry was written as "Top.BMP": names come back in lower case, and the name asked for is
    // folded as well, since "TOP.bmp" finds it. An empty entry and a missing one both yield "", so
    // only the count shows that "empty.bmp" exists.
    EXPECT_EQ(reader.Name(0), "top.bmp");
    EXPECT_EQ(reader.Name(3), "skin.ini");
    EXPECT_EQ(Entry(reader, "TOP.bmp"), "BM top") << "the first of two equal names wins";
    EXPECT_EQ(Entry(reader, "skin.ini"), "[x]");
    EXPECT_EQ(Entry(reader, "empty.bmp"), "");
    EXPECT_EQ(Entry(reader, "missing.bmp"), "");
    EXPECT_EQ(Entry(reader, "top"), "") << "names are compared whole";
    EXPECT_TRUE(FNotices.Texts.empty());
}

TEST_F(SkinArchiveTest, FindsTheFirstNameContainingAFragment) {
    const std::vector<TSkinArchiveEntry> entries = {
        {"a.bmp", Text("BM a")}, {"old.ini.bak", Text("old")}, {"skin.ini", Text("new")}};
    TSkinReader reader;
    ASSERT_TRUE(reader.Open(WriteSkinPackage(entries)));
    Bytes dest;
    String found = "unchanged";
    // The list order decides and the fragment may stand anywhere in the name, so "old.ini.bak"
    // wins although "skin.ini" ends with it.
    reader.FindEntryContaining(".ini", dest, found);
    EXPECT_EQ(found, "old.ini.bak");
    EXPECT_EQ(AsText(dest), "old");

    // Unlike a whole name, a fragment is not folded: ".INI" cannot match the lower-case names. An
    // empty fragment matches nothing either. On a miss the data is cleared but the found name
    // keeps its old value.
    for (std::string_view fragment : {".INI", "", "none"}) {
        found = "unchanged";
        dest = Text("stale");
        reader.FindEntryContaining(fragment, dest, found);
        EXPECT_TRUE(dest.empty()) << fragment;
        EXPECT_EQ(found, "unchanged") << fragment;
    }
}

TEST_F(SkinArchiveTest, NameListRules) {
    struct Case {
        const char* name;
        std::string_view names;
        std::vector<String> expected;
    };
    // CR LF counts as one line end, while a lone CR or LF also ends a line. The NUL case passes
    // its length, 20, because a view made from the bare literal would stop at the NUL and lose the
    // part that must be ignored.
    const Case cases[] = {
        {"CR LF", "a.bmp\r\nb.bmp\r\n", {"a.bmp", "b.bmp"}},
        {"no final line end", "a.bmp\r\nb.bmp", {"a.bmp", "b.bmp"}},
        {"lone CR and lone LF", "a.bmp\rb.bmp\nc.ini\r", {"a.bmp", "b.bmp", "c.ini"}},
        {"empty line in the middle", "a.bmp\r\n\r\nc.ini\r\n", {"a.bmp", "", "c.ini"}},
        {"NUL ends the list", std::string_view("a.bmp\r\nb\0mp\r\nc.ini\r\n", 20), {"a.bmp", "b"}},
        {"letters folded, other bytes kept", "\xC3\x84Z.BMP\r\n", {"\xC3\x84z.bmp"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One size per listed name, read right after the whole name list; the data follows.
        std::vector<std::int32_t> sizes;
        String data;
        // Each entry gets two bytes of its own, "D0", "D1" and so on, so an offset that is wrong
        // by any amount shows up as wrong text. This works for up to ten names; the cases have at
        // most three.
        for (std::size_t i = 0; i < c.expected.size(); ++i) {
            sizes.push_back(2);
            data += "D" + std::to_string(i);
        }
        TSkinReader reader;
        ASSERT_TRUE(reader.Open(Pack(RawArchive(SkinArchiveMagic, c.names, sizes, data))));
        ASSERT_EQ(reader.Count(), static_cast<int>(c.expected.size()));
        for (int i = 0; i < reader.Count(); ++i) {
            EXPECT_EQ(reader.Name(i), c.expected[i]);
            EXPECT_EQ(AsText(Bytes(reader.Entry(i).begin(), reader.Entry(i).end())), "D" + std::to_string(i));
        }
    }
}

TEST_F(SkinArchiveTest, RefusesOlderPackagesWithTheMessage) {
    TSkinReader reader;
    // A good package is opened first so that the loop can show a refusal also drops what was
    // served before.
    ASSERT_TRUE(reader.Open(WriteSkinPackage(std::vector<TSkinArchiveEntry>{{"a.bmp", Text("BM")}})));
    // The value 19999 lies just below 20000, the 0x4E20 that opens the cut-short header in the
    // next test. Zero and a negative number count as older too.
    for (std::int32_t magic : {0, 19999, 10000, -20000}) {
        FNotices.Texts.clear();
        EXPECT_FALSE(reader.Open(Pack(RawArchive(magic, "a.bmp\r\n", {2}, "BM")))) << magic;
        ASSERT_EQ(FNotices.Texts.size(), 1u);
        EXPECT_EQ(FNotices.Texts[0], "This is Older Skin File\rPlease update to new version !");
        EXPECT_EQ(reader.Count(), 0) << "nothing of the previous package is served";
        EXPECT_EQ(Entry(reader, "a.bmp"), "");
    }
    FNotices.Texts.clear();
    // An archive of no bytes at all takes the route with the notice. One of six bytes that begins
    // with the current magic is refused quietly, as the next test shows.
    EXPECT_FALSE(reader.Open(Pack({}))); // no header at all: no magic either
    EXPECT_EQ(FNotices.Texts.size(), 1u);
}

TEST_F(SkinArchiveTest, RefusesPackagesThatBreakTheLayoutQuietly) {
    String tooMany;
    // Names e0 to e1001, one more than allowed. The matching case supplies a full table of zero
    // sizes, so the count is the only rule it breaks.
    for (int i = 0; i < 1002; ++i)
        tooMany += "e" + std::to_string(i) + "\r\n";
    struct Case {
        const char* name;
        Bytes archive;
        const char* reason;
    };
    // Each case breaks one rule in a way a looser check could miss. The sizes 1 and -1 add up to
    // 0, which would fit the data, so signs are checked entry by entry. Twice INT32_MAX is
    // 4294967294, which would turn into -2 in a signed 32-bit sum and seem to fit. Two names need
    // a size table of eight bytes where one case has only four.
    const Case cases[] = {
        {"1002 entries", RawArchive(SkinArchiveMagic, tooMany, std::vector<std::int32_t>(1002, 0), ""),
         "1002 entries; an archive holds at most 1001"},
        {"negative size", RawArchive(SkinArchiveMagic, "a\r\nb\r\n", {1, -1}, "xy"),
         "entry \"b\" has a negative size"},
        {"sizes beyond the data", RawArchive(SkinArchiveMagic, "a\r\nb\r\n", {2, 3}, "xyz"),
         "the entries need 5 bytes of data, the archive holds 3"},
        {"sizes that wrap in 32 bits",
         RawArchive(SkinArchiveMagic, "a\r\nb\r\n", {INT32_MAX, INT32_MAX}, "xy"),
         "the entries need 4294967294 bytes of data, the archive holds 2"},
        {"size table beyond the end", RawArchive(SkinArchiveMagic, "a\r\nb\r\n", {1}, ""),
         "the size table runs past the end"},
        {"name list beyond the end", RawArchive(SkinArchiveMagic, "a\r\n", {1}, "x", 100),
         "the name list (100 bytes) runs past the end"},
        {"negative name list length", RawArchive(SkinArchiveMagic, "a\r\n", {1}, "x", INT32_MIN),
         "the name list (-2147483648 bytes) runs past the end"},
        {"header cut short", Bytes({0x20, 0x4E, 0, 0, 3, 0}), "the archive is shorter than its header"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TSkinReader reader;
        EXPECT_FALSE(reader.Open(Pack(c.archive)));
        EXPECT_EQ(reader.RefusalReason(), c.reason);
        EXPECT_EQ(reader.Count(), 0);
        EXPECT_EQ(Entry(reader, "a"), "");
    }
    // These refusals are reported only through RefusalReason(); the user is shown nothing.
    EXPECT_TRUE(FNotices.Texts.empty());
}

TEST_F(SkinArchiveTest, HoldsUpTo1001EntriesAndExtraDataAfterThem) {
    std::vector<TSkinArchiveEntry> entries;
    // Names run from e0 to e1000, exactly at the limit, and each entry's text is its own number.
    for (int i = 0; i < SkinArchiveMaxEntries; ++i)
        entries.push_back({"e" + std::to_string(i), Text(std::to_string(i))});
    TSkinReader reader;
    ASSERT_TRUE(reader.Open(WriteSkinPackage(entries)));
    EXPECT_EQ(reader.Count(), 1001);
    EXPECT_EQ(Entry(reader, "e1000"), "1000");

    // The same reader is opened again, which replaces the 1001 entries. The entry takes one byte
    // of "xyz"; the two left over are no reason to refuse.
    ASSERT_TRUE(reader.Open(Pack(RawArchive(SkinArchiveMagic, "a\r\n", {1}, "xyz"))));
    EXPECT_EQ(Entry(reader, "a"), "x");
}

TEST_F(SkinArchiveTest, DecodingFailuresPropagate) {
    Bytes package = WriteSkinPackage(std::vector<TSkinArchiveEntry>{{"a.bmp", Text("BM")}});
    package[3] = 0x7F; // an unpacked length of about 2 GiB
    TSkinReader reader;
    // A decoding failure is not turned into a false result like a broken layout: the exception
    // leaves Open, and the reader has no entries afterwards.
    EXPECT_THROW(reader.Open(package), ElzhException);
    EXPECT_EQ(reader.Count(), 0);
}

TEST(SkinArchiveWriter, LaysOutHeaderNamesSizesAndData) {
    const std::vector<TSkinArchiveEntry> entries = {{"a.bmp", Text("BM1")}, {"skin.ini", Text("[s]")}};
    Bytes expected = RawArchive(SkinArchiveMagic, "a.bmp\r\nskin.ini\r\n", {3, 3}, "BM1[s]");
    // What the writer keeps at offsets 8 and 12: the entry count and the data size.
    expected[8] = 2;
    // Setting the lowest byte is enough, since 3 + 3 = 6 fits in it and the rest of the
    // little-endian field is already zero.
    expected[12] = 6;
    EXPECT_EQ(WriteSkinArchive(entries), expected);
}

TEST(SkinArchiveWriter, RefusesWhatAReaderCouldNotTakeBack) {
    // Line ends separate the names in the list, so this name would be read back as two entries and
    // shift the sizes of those after it.
    EXPECT_THROW(WriteSkinArchive(std::vector<TSkinArchiveEntry>{{"a\r\nb", {}}}), std::invalid_argument);
    // A NUL ends the list for the reader, so the name would come back as "a". The length 3 is
    // given because the literal alone would stop at the NUL.
    EXPECT_THROW(WriteSkinArchive(std::vector<TSkinArchiveEntry>{{String("a\0b", 3), {}}}),
                 std::invalid_argument);
    // One entry more than the 1001 a reader accepts.
    EXPECT_THROW(WriteSkinArchive(std::vector<TSkinArchiveEntry>(1002, {"x", {}})), std::invalid_argument);
}

} // namespace
} // namespace veneer
