// skinpack and skinunpack on real files: a skin folder round trip, the raw layer, and every way
// bad input must fail (message, exit status, no output left behind).
#include "tools/SkinPack.h"
#include "tools/SkinUnpack.h"
#include "tools/ToolFiles.h"

#include "skin/package/SkinArchive.h"
#include "skin/package/SkinArchiveWriter.h"
#include "tests/skin/data/SampleSkin.h"

#include <gtest/gtest.h>

#include <random>
#include <sstream>

namespace veneer {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

Bytes Text(std::string_view text) {
    // The bytes of the text without a terminating zero, since the view made from a literal ends
    // before it.
    return Bytes(text.begin(), text.end());
}

Bytes SmallBmp() {
    // The pixel values run from 0 (x = 0, y = 0) to 121 (x = 3, y = 1) and no two of the eight are
    // equal, so a moved or swapped pixel changes the file.
    return testkit::MakeBitmap(4, 2, 24, [](int x, int y) { return static_cast<std::uint32_t>(x * 40 + y); });
}

// Gives each test a scratch folder of its own. Names are relative to that folder and use "/".
// Write and Read reach files directly, while Pack and Unpack call the tools' entry functions in
// this process and need full names, which Path makes.
class SkinToolsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The random suffix keeps runs at the same time, or the remains of an aborted one, out of
        // each other's folder.
        FRoot = fs::temp_directory_path() / ("veneer-tools-" + std::to_string(std::random_device()()));
        fs::create_directories(FRoot);
    }
    void TearDown() override { fs::remove_all(FRoot); }

    String Path(const String& name) const { return Utf8FromPath(FRoot / PathFromUtf8(name)); }

    void Write(const String& name, const Bytes& bytes) const {
        // Making the parent first lets a test write "skin/top.bmp" without creating the skin
        // folder itself.
        fs::create_directories((FRoot / PathFromUtf8(name)).parent_path());
        WriteFileAtomically(FRoot / PathFromUtf8(name), bytes);
    }

    Bytes Read(const String& name) const { return ReadWholeFile(FRoot / PathFromUtf8(name)); }
    bool Exists(const String& name) const { return fs::exists(FRoot / PathFromUtf8(name)); }

    // Runs a tool with these arguments; its output lands in FOut and FErr.
    int Run(int (*tool)(std::span<const String>, std::ostream&, std::ostream&), std::vector<String> args) {
        // Both streams are new for every run and replace FOut and FErr, so a test must check the
        // messages of one run before it starts the next.
        std::ostringstream out, err;
        const int status = tool(args, out, err);
        FOut = out.str();
        FErr = err.str();
        return status;
    }
    int Pack(std::vector<String> args) { return Run(RunSkinPack, std::move(args)); }
    int Unpack(std::vector<String> args) { return Run(RunSkinUnpack, std::move(args)); }

    // A package file holding `entries` exactly as given.
    String PackageOf(const std::vector<TSkinArchiveEntry>& entries) {
        // Goes past skinpack and its checks, so a package can hold names that skinunpack has to
        // refuse. A second call overwrites the first package.
        Write("given.pkg", WriteSkinPackage(entries));
        return Path("given.pkg");
    }

    fs::path FRoot;
    String FOut, FErr;
};

TEST_F(SkinToolsTest, PacksAndUnpacksASkinFolder) {
    const auto files = testkit::MakeSampleSkin();
    for (const auto& file : files)
        Write("skin/" + file.Name, file.Data);
    Write("skin/unused.bmp", SmallBmp()); // not named by the INI: not packed

    ASSERT_EQ(Pack({Path("skin"), "-o", Path("sample.pkg")}), 0) << FErr;
    // Reading the package with the reader itself keeps the check of skinpack apart from
    // skinunpack, which comes after. The equal count also shows that unused.bmp was left out.
    TSkinReader reader;
    ASSERT_TRUE(reader.Open(Read("sample.pkg")));
    ASSERT_EQ(reader.Count(), static_cast<int>(files.size()));
    for (int i = 0; i < reader.Count(); ++i)
        EXPECT_EQ(reader.Name(i), files[i].Name) << "bitmaps in INI order, INI last";

    ASSERT_EQ(Unpack({Path("sample.pkg"), "-o", Path("out")}), 0) << FErr;
    for (const auto& file : files)
        EXPECT_EQ(Read("out/" + file.Name), file.Data) << file.Name;
    EXPECT_FALSE(Exists("out/unused.bmp"));
    // Counts what lies directly in the folder: an extra file of any name would make the numbers
    // differ.
    EXPECT_EQ(std::distance(fs::directory_iterator(FRoot / "out"), fs::directory_iterator()), files.size());

    ASSERT_EQ(Unpack({"--list", Path("sample.pkg")}), 0) << FErr;
    for (const auto& file : files) {
        // A listed line is the size in bytes, two spaces and the name. The line end is part of the
        // search, so a name with something after it does not match.
        EXPECT_NE(FOut.find(std::to_string(file.Data.size()) + "  " + file.Name + "\n"), String::npos)
            << file.Name;
    }
}

TEST_F(SkinToolsTest, FindsBitmapsWhateverTheCaseOfTheirFileNames) {
    // The folder holds only BUTTON.BMP. "skins\Button.bmp" and "button.bmp" both lead to it, the
    // first after losing its directory, and together they give one entry. CHECK.BMP has no file,
    // which here brings a message but still status 0.
    Write("skin/skin.ini",
          Text("[Buttons]\r\nBitmap=skins\\Button.bmp\r\nCheck=CHECK.BMP\r\n[Tabs]\r\nImage=button.bmp\r\n"));
    Write("skin/BUTTON.BMP", SmallBmp());
    ASSERT_EQ(Pack({Path("skin"), "-o", Path("skin.pkg")}), 0) << FErr;
    EXPECT_NE(FErr.find("[Buttons] Check=CHECK.BMP: not packed"), String::npos) << FErr;
    TSkinReader reader;
    ASSERT_TRUE(reader.Open(Read("skin.pkg")));
    ASSERT_EQ(reader.Count(), 2);
    EXPECT_EQ(reader.Name(0), "button.bmp");
    EXPECT_EQ(reader.Name(1), "skin.ini");
}

TEST_F(SkinToolsTest, RefusesFoldersThatCannotBecomeAPackage) {
    struct Case {
        const char* name;
        const char* ini;
        const char* message;
    };
    // In the first three cases top.bmp exists or the fault lies in a name or a later bitmap, so
    // finding one good file is not enough. A null ini means that no skin.ini is written.
    const Case cases[] = {
        {"missing bitmap", "[Personality]\r\nTop=top.bmp\r\n[Buttons]\r\nBitmap=button.bmp\r\n",
         "skin.ini [Buttons] Bitmap=button.bmp: no file button.bmp in"},
        {"not a BMP", "[Personality]\r\nTop=top.bmp\r\nLeft=left.bmp\r\n", "left.bmp is not a BMP file"},
        {"slash in a name", "[Personality]\r\nTop=sub/top.bmp\r\n", "a bitmap name holds \"/\""},
        {"no INI", nullptr, "no skin.ini"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the last case would find the skin.ini of the case before it and fail for
        // the wrong reason.
        fs::remove_all(FRoot / "skin");
        Write("skin/top.bmp", SmallBmp());
        Write("skin/left.bmp", Text("not a bitmap at all, just text"));
        if (c.ini) Write("skin/skin.ini", Text(c.ini));
        Write("old.pkg", Text("previous package"));
        EXPECT_EQ(Pack({Path("skin"), "-o", Path("old.pkg")}), 1);
        EXPECT_NE(FErr.find(c.message), String::npos) << FErr;
        EXPECT_EQ(Read("old.pkg"), Text("previous package")) << "the output is left alone";
        // The same failure again with an output that does not exist yet: the first run must not
        // change a file, this one must not create one.
        EXPECT_EQ(Pack({Path("skin"), "-o", Path("new.pkg")}), 1);
        EXPECT_FALSE(Exists("new.pkg"));
    }
    // The two are the skin folder and old.pkg. A temporary file left by any of the eight failed
    // runs would raise the count.
    EXPECT_EQ(std::distance(fs::directory_iterator(FRoot), fs::directory_iterator()), 2) << "no stray files";
}

TEST_F(SkinToolsTest, RawLayerRoundTripsAndRefusesDamage) {
    Bytes data = Text("bare LZHUF layer, bare LZHUF layer, bare LZHUF layer");
    Write("data.bin", data);
    ASSERT_EQ(Pack({"--raw", Path("data.bin"), "-o", Path("data.lzh")}), 0) << FErr;
    ASSERT_EQ(Unpack({"--raw", Path("data.lzh"), "-o", Path("back.bin")}), 0) << FErr;
    EXPECT_EQ(Read("back.bin"), data);

    // The length is stored low byte first: 00 00 00 40 is 0x40000000, or 1073741824, the number in
    // the message. Only one byte of data follows, so the claim has to be refused, not believed.
    Write("damaged.lzh", Bytes{0x00, 0x00, 0x00, 0x40, 0x12}); // asks for 1 GiB
    EXPECT_EQ(Unpack({"--raw", Path("damaged.lzh"), "-o", Path("damaged.bin")}), 1);
    EXPECT_NE(FErr.find("damaged.lzh: LZH : Unpacked length 1073741824"), String::npos) << FErr;
    EXPECT_FALSE(Exists("damaged.bin"));
}

TEST_F(SkinToolsTest, RefusedPackagesLeaveNoOutput) {
    Bytes older = WriteSkinArchive(std::vector<TSkinArchiveEntry>{{"a.bmp", SmallBmp()}});
    older[0] = 0x10; // another magic
    Write("older.arc", older);
    // The raw layer packs any bytes unseen, so the changed archive arrives inside a sound
    // compressed layer and the failure comes from the archive check, not from the decompression.
    ASSERT_EQ(Pack({"--raw", Path("older.arc"), "-o", Path("older.pkg")}), 0);
    EXPECT_EQ(Unpack({Path("older.pkg"), "-o", Path("out")}), 1);
    EXPECT_NE(FErr.find("This is Older Skin File\nPlease update to new version !"), String::npos) << FErr;
    EXPECT_FALSE(Exists("out"));

    Bytes broken = WriteSkinArchive(std::vector<TSkinArchiveEntry>{{"a.bmp", SmallBmp()}});
    broken.resize(broken.size() - 1); // the entry's data runs past the end
    Write("broken.arc", broken);
    ASSERT_EQ(Pack({"--raw", Path("broken.arc"), "-o", Path("broken.pkg")}), 0);
    // Listing writes no files, yet it has to refuse a damaged archive just as unpacking does.
    EXPECT_EQ(Unpack({"--list", Path("broken.pkg")}), 1);
    EXPECT_NE(FErr.find("not a valid skin package: the entries need"), String::npos) << FErr;

    Write("short.pkg", Text("BM"));
    EXPECT_EQ(Unpack({Path("short.pkg"), "-o", Path("out")}), 1);
    EXPECT_NE(FErr.find("short.pkg: LZH : Package too short"), String::npos) << FErr;
    EXPECT_EQ(Unpack({Path("missing.pkg"), "-o", Path("out")}), 1);
    EXPECT_NE(FErr.find("missing.pkg: cannot open"), String::npos) << FErr;
    EXPECT_FALSE(Exists("out"));
}

TEST_F(SkinToolsTest, EntryNamesThatAreNoPlainFileNamesAreRefused) {
    // Besides paths up, down and to a drive, these are the empty name, a Windows device name,
    // which stays reserved with an extension, and a name whose final dot Windows would drop.
    for (const char* name :
         {"../evil.bmp", "sub/evil.bmp", "sub\\evil.bmp", "c:evil.bmp", "..", "", "CON.bmp", "evil.bmp."}) {
        SCOPED_TRACE(name);
        // The good entry comes first: a tool that checked each name only when writing it would
        // already have left good.bmp behind.
        const String package = PackageOf({{"good.bmp", SmallBmp()}, {name, SmallBmp()}});
        // The output lies two levels deep so that an escape stays inside the test's folder:
        // "../evil.bmp" from out/inner would land in out/evil.bmp, which is looked for below.
        EXPECT_EQ(Unpack({package, "-o", Path("out/inner")}), 1);
        EXPECT_NE(FErr.find("nothing written"), String::npos) << FErr;
        EXPECT_FALSE(Exists("out/inner"));
        EXPECT_FALSE(Exists("evil.bmp"));
        EXPECT_FALSE(Exists("out/evil.bmp"));
    }
}

TEST_F(SkinToolsTest, UnpacksOnlyTheFirstOfTwoEqualNames) {
    // The names differ only in case and would be one file on Windows, where the second would
    // overwrite the first.
    const String package = PackageOf({{"a.bmp", Text("first")}, {"A.BMP", Text("second")}});
    Write("out/a.bmp", Text("older content"));
    // A repeated name is only reported and the status stays 0. A file already in the output folder
    // is replaced.
    ASSERT_EQ(Unpack({package, "-o", Path("out")}), 0) << FErr;
    EXPECT_EQ(Read("out/a.bmp"), Text("first"));
    EXPECT_NE(FErr.find("a second entry \"a.bmp\" is skipped"), String::npos) << FErr;
}

TEST_F(SkinToolsTest, WrongUsageShowsTheUsage) {
    // No argument at all, two inputs, no output, "-o" without a value, and an unknown option.
    // Status 2 sets wrong usage apart from the 1 of a failed run, and none of the named files
    // needs to exist.
    const std::vector<std::vector<String>> packUsages = {
        {}, {"a", "b", "-o", "c"}, {"dir"}, {"dir", "-o"}, {"-x", "d", "-o", "p"}};
    for (const auto& args : packUsages) {
        EXPECT_EQ(Pack(args), 2);
        EXPECT_NE(FErr.find("usage: skinpack"), String::npos) << FErr;
    }
    // A package alone says neither where to unpack nor to list, and "--list" does not go together
    // with "--raw".
    const std::vector<std::vector<String>> unpackUsages = {{}, {"p.pkg"}, {"--list", "--raw", "p.pkg"}};
    for (const auto& args : unpackUsages) {
        EXPECT_EQ(Unpack(args), 2);
        EXPECT_NE(FErr.find("usage: skinunpack"), String::npos) << FErr;
    }
}

} // namespace
} // namespace veneer
