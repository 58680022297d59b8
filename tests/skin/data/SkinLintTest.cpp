// skinlint on our two skins (folders and built packages) and on a skin made to break every rule once.
#include "tools/ToolFiles.h"
#include "tools/skinlint/SkinLint.h"

#include "tests/skin/data/SkinFixtures.h"

#include <gtest/gtest.h>

#include <random>
#include <sstream>

namespace veneer {
namespace {

namespace fs = std::filesystem;
using testing::Bytes;

// Runs the tool in process with one path and returns its exit status. Both strings are overwritten
// on each call, so a test can reuse them without finding text from an earlier run.
int Lint(const String& path, String& out, String& err) {
    std::ostringstream o, e;
    const std::vector<String> args{path};
    const int status = RunSkinLint(args, o, e);
    out = o.str();
    err = e.str();
    return status;
}

TEST(SkinLint, OurSkinsAreClean) {
    for (const char* skin : {"daylight", "graphite"}) {
        // Each skin is checked as its source folder and as its built package, so the packages must
        // be built before this runs.
        for (const String& path : {testing::SkinFolderPath(skin), testing::SkinPackagePath(skin)}) {
            String out, err;
            EXPECT_EQ(Lint(path, out, err), 0) << out << err;
            EXPECT_NE(out.find("clean"), String::npos);
        }
    }
}

// Gives each test an empty skin folder of its own, to be filled with Write and WriteIni before
// Findings or Lint reads it.
class SkinLintFolder : public ::testing::Test {
protected:
    void SetUp() override {
        // The random number keeps test processes that run side by side out of each other's folder.
        FFolder = fs::temp_directory_path() / ("veneer-lint-" + std::to_string(std::random_device()()));
        fs::create_directories(FFolder);
    }
    void TearDown() override { fs::remove_all(FFolder); }

    void Write(const String& name, const Bytes& bytes) { WriteFileAtomically(FFolder / name, bytes); }
    void WriteIni(std::string_view text) { Write("skin.ini", Bytes(text.begin(), text.end())); }

    // Opens the folder anew on each call, so files written since the last call are seen.
    std::vector<String> Findings() { return LintSkin(TLintSource::Open(FFolder)); }

    fs::path FFolder;
};

// The start picks the section and key; the part can stand anywhere in the same finding. An empty
// part is found in any text, so it asks whether there is any finding with that start.
bool Has(const std::vector<String>& findings, std::string_view start, std::string_view part) {
    for (const String& finding : findings) {
        if (finding.starts_with(start) && finding.find(part) != String::npos) return true;
    }
    return false;
}

TEST_F(SkinLintFolder, ReportsEachKindOfFault) {
    Write("tabs.bmp", testing::StripBmp(99, 20)); // five frames do not divide 99
    Write("sunk.bmp", testing::StripBmp(40, 10)); // frames of 10: margins 6 + 6 do not fit
    Write("top.bmp", testing::StripBmp(20, 57));  // stacked frames: 57 rows in 2
    Write("left.bmp", testing::StripBmp(10, 40));
    Write("close.bmp", testing::StripBmp(84, 19)); // no frame key: the rule gives 6, 84 / 6 = 14
    Write("help.bmp", testing::StripBmp(85, 19));  // frame=4 does not divide 85
    Write("mdi.bmp", testing::StripBmp(100, 14));  // twelve frames do not divide 100
    // Starts like a BMP but ends after five bytes, so the file is found and only its content can
    // be at fault.
    Write("broken.bmp", Bytes{'B', 'M', 1, 2, 3});
    WriteIni("[Personality]\nTop=top.bmp\nTopFrame=2\nLeft=left.bmp\nLeftFrame=0\nRight=\n"
             "[Tabs]\nImage=tabs.bmp\nBorder=gone.bmp\nStyle=1\nFrameCount=5\n"
             "[SunkEdge]\nImage=sunk.bmp\nLeftWidth=6\nRightWidth=6\nNormalColour2=10 20\n"
             "[Toolbars]\nStyle=0\n"
             "[Headerbar]\nImage=HEADER.BMP\n"
             "[MenuItem]\nImage=broken.bmp\nTile=yes\n"
             "[ButtonClose]\nAction=0\nButtonImage=close.bmp\n"
             "[ButtonHelp]\nAction=40\nframe=4\nButtonImage=help.bmp\n"
             "[ButtonDead]\nAction=-1\n"
             "[MDICONTROLS]\nImage=mdi.bmp\n"
             "[Colours]\nMenu=1,2,3\nMenu=4 5 6\nButtonFace=300 0 0\n"
             "[Colour0]\ncolor=red\n"
             "[Tabz]\nImage=tabs.bmp\n");
    const std::vector<String> f = Findings();
    std::ostringstream all;
    for (const String& line : f)
        all << line << "\n";
    // When an expectation fails, the whole list of findings is printed with it.
    SCOPED_TRACE(all.str());

    // 99 = 5 * 19 + 4, so four columns are left over.
    EXPECT_TRUE(Has(f, "[Tabs] Image", "width 99 does not divide into 5 frames"));
    EXPECT_TRUE(Has(f, "[Tabs] Border", "gone.bmp is missing"));
    EXPECT_TRUE(Has(f, "[Tabs] Style", "not read in this section; it belongs to"));
    EXPECT_TRUE(Has(f, "[Tabs] FrameCount", "[HorzScrollThumb]"));
    EXPECT_TRUE(Has(f, "[SunkEdge] Image", "left and right margins (6 + 6) are wider than a frame (10)"));
    EXPECT_TRUE(Has(f, "[SunkEdge] NormalColour2", "not a colour of three numbers"));
    EXPECT_TRUE(Has(f, "[Personality] Top", "height 57 does not divide into 2 frames"));
    // A count below 1 is reported together with the value the engine uses in its place.
    EXPECT_TRUE(Has(f, "[Personality] Left", "LeftFrame gives 0 frames; the engine takes 1"));
    EXPECT_TRUE(Has(f, "[Personality] Right", "missing: BorderRight has no picture"));
    EXPECT_TRUE(Has(f, "[Toolbars] Image", "missing"));
    EXPECT_TRUE(Has(f, "[Headerbar] Image", "names no bitmap"));
    EXPECT_TRUE(Has(f, "[MenuItem] Image", "broken.bmp is not a BMP file"));
    EXPECT_TRUE(Has(f, "[MenuItem] Tile", "not an integer"));
    // The empty part makes this a check for no finding at all on the one button whose width fits
    // its frames.
    EXPECT_FALSE(Has(f, "[ButtonClose]", ""));
    EXPECT_TRUE(Has(f, "[ButtonHelp] ButtonImage", "width 85 does not divide into 4 frames"));
    EXPECT_TRUE(Has(f, "[ButtonDead]", "not a caption button"));
    EXPECT_TRUE(Has(f, "[MDICONTROLS] Image", "width 100 does not divide into 12 frames"));
    // Commas and spaces both separate the three numbers; the fault is only that the key occurs
    // twice.
    EXPECT_TRUE(Has(f, "[Colours] Menu", "repeated"));
    EXPECT_TRUE(Has(f, "[Colours] ButtonFace", "not a colour of three numbers"));
    EXPECT_TRUE(Has(f, "[Colour0] color", "not a colour"));
    EXPECT_TRUE(Has(f, "[Tabz]", "not a section the engine reads"));
}

// Status 0 means clean, 1 findings, 2 that the skin could not be read. The steps share one folder
// and depend on their order: the first needs it without skin.ini.
TEST_F(SkinLintFolder, ExitStatusSaysCleanFindingsOrUnreadable) {
    String out, err;
    EXPECT_EQ(Lint(Utf8FromPath(FFolder), out, err), 2); // no skin.ini
    EXPECT_NE(err.find("no skin.ini"), String::npos);
    EXPECT_EQ(Lint(Utf8FromPath(FFolder / "none.skn"), out, err), 2);

    Write("junk.skn", Bytes{1, 0, 0, 0, 0x55, 0x66});
    EXPECT_EQ(Lint(Utf8FromPath(FFolder / "junk.skn"), out, err), 2);
    EXPECT_NE(err.find("not a skin package"), String::npos) << err;

    // junk.skn is still in the folder, and status 0 shows that a stray file is no finding.
    WriteIni("[Colours]\nMenu=1 2 3\n");
    EXPECT_EQ(Lint(Utf8FromPath(FFolder), out, err), 0) << out;
    // Replaces the skin.ini above; two numbers where a colour needs three give one finding.
    WriteIni("[Colours]\nMenu=1 2\n");
    EXPECT_EQ(Lint(Utf8FromPath(FFolder), out, err), 1);
    EXPECT_NE(out.find("1 finding"), String::npos) << out;

    // The same rules for a package: an entry the INI names but the package lacks.
    Write("skin.skn", testing::PackageOf("[Tabs]\nImage=tabs.bmp\n"));
    EXPECT_EQ(Lint(Utf8FromPath(FFolder / "skin.skn"), out, err), 1);
    EXPECT_NE(out.find("tabs.bmp is missing from the package"), String::npos) << out;
}

} // namespace
} // namespace veneer
