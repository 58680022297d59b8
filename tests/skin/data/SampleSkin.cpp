/*
 * Builds a complete sample skin in memory, with the same bytes on each run. The Elements table
 * drives both halves: one pass paints a bitmap per row, and SampleIni makes another pass to write
 * the INI keys that name those files. FrameStrip supplies the colours through a callback that
 * MakeBitmap calls pixel by pixel, and that callback draws from a random generator, so the order
 * of the calls is part of the result. Seeds count up from 1 in table order, so inserting or moving
 * a row also changes the art of the rows after it.
 */
#include "tests/skin/data/SampleSkin.h"

#include <algorithm>
#include <string>

namespace veneer::testkit {

namespace {

// Low byte first, as BMP headers need it; bits above the sixteenth are dropped. 0x1234 becomes 34
// 12.
void Put16(std::vector<std::uint8_t>& out, unsigned value) {
    out.push_back(static_cast<std::uint8_t>(value));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
}

void Put32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    Put16(out, value & 0xFFFF);
    Put16(out, value >> 16);
}

// A small deterministic generator, so that every run sees the same skin.
class TRandom {
public:
    // The shifts in Next() can never leave a state of zero. The + 1 lets seed 0 work, which starts
    // at state 1.
    explicit TRandom(std::uint32_t seed) : FState(seed * 2654435761u + 1) {}
    std::uint32_t Next() {
        FState ^= FState << 13;
        FState ^= FState >> 17;
        FState ^= FState << 5;
        return FState;
    }

private:
    std::uint32_t FState;
};

// Clamping comes before packing, because a channel above 255 would spill into its neighbour and a
// negative one would set the bits above it. Rgb(270, -5, 16) gives 0xFF0010.
std::uint32_t Rgb(int r, int g, int b) {
    auto clamp = [](int v) { return static_cast<std::uint32_t>(std::clamp(v, 0, 255)); };
    return clamp(r) << 16 | clamp(g) << 8 | clamp(b);
}

constexpr std::uint32_t KeyColour = 0xFF00FF;

// One element's frame strip: frames side by side, each a vertical gradient with a bevelled edge,
// key-colour corners and a dither on part of the rows, like hand-made skin art.
std::vector<std::uint8_t> FrameStrip(int frameWidth, int height, int frames, int bitsPerPixel,
                                     std::uint32_t seed) {
    // The draws below are separate statements so that their order is fixed. Each base channel
    // lands between 60 and 219, which leaves room for the shading.
    TRandom random(seed);
    const int baseR = 60 + static_cast<int>(random.Next() % 160);
    const int baseG = 60 + static_cast<int>(random.Next() % 160);
    const int baseB = 60 + static_cast<int>(random.Next() % 160);
    // The row step used below is ditherRows + 2, so the values 1 to 3 dither each third, fourth or
    // fifth row.
    const int ditherRows = static_cast<int>(random.Next() % 4); // every n-th row dithered (0: none)
    // The callback holds the generator by reference and advances it while painting. It relies on
    // MakeBitmap finishing before this function returns and visiting the pixels in a fixed order.
    return MakeBitmap(frameWidth * frames, height, bitsPerPixel, [&](int x, int y) {
        const int frame = x / frameWidth, fx = x % frameWidth;
        // Measured within the frame, not the strip, so each frame gets its own four 2 x 2 corners.
        // They return early and use up no random number.
        const bool corner = (fx < 2 || fx >= frameWidth - 2) && (y < 2 || y >= height - 2);
        if (corner) return KeyColour;
        // Runs from +40 in the top row to -40 in the bottom row, plus 12 for each further frame,
        // so that frames can be told apart. At height 30, row 14 gets 40 - 38 = 2. The max avoids
        // a division by zero for a strip one row high.
        const int shade = 40 - 80 * y / std::max(1, height - 1) + frame * 12;
        int r = baseR + shade, g = baseG + shade, b = baseB + shade;
        if (fx == 0 || y == 0) r += 50, g += 50, b += 50;                       // light edge
        if (fx == frameWidth - 1 || y == height - 1) r -= 60, g -= 60, b -= 60; // dark edge
        if (ditherRows && y % (ditherRows + 2) == 0 && fx % 2 == 0 && fx > 2 && fx < frameWidth - 3) {
            // From -4 to 4, added equally to the three channels, so the dither changes brightness
            // and not the balance between channels. Only dithered pixels draw a number.
            const int noise = static_cast<int>(random.Next() % 9) - 4;
            r += noise, g += noise, b += noise;
        }
        return Rgb(r, g, b);
    });
}

// FrameWidth is the width of one frame; the bitmap is FrameWidth * Frames wide, so "top.bmp"
// measures 840 x 30. Rows of one section must stand next to each other, since SampleIni opens a
// new header whenever the section changes.
struct TElement {
    const char* Section;
    const char* Key;
    const char* File;
    int FrameWidth, Height, Frames, BitsPerPixel;
};

// 44 bitmaps, sized like a full skin (one of them 32-bit).
constexpr TElement Elements[] = {
    {"Personality", "Top", "top.bmp", 420, 30, 2, 24},
    {"Personality", "Left", "left.bmp", 6, 420, 2, 24},
    {"Personality", "Right", "right.bmp", 6, 420, 2, 24},
    {"Personality", "Bottom", "bottom.bmp", 420, 6, 2, 24},
    {"Personality", "TextBack", "textback.bmp", 160, 24, 2, 24},
    {"Personality", "menuBar", "menubar.bmp", 300, 22, 2, 24},
    {"Buttons", "Bitmap", "button.bmp", 72, 24, 5, 24},
    {"Buttons", "CheckButton", "check.bmp", 16, 16, 8, 24},
    {"Buttons", "RadioButton", "radio.bmp", 16, 16, 8, 24},
    {"Progress", "Bitmap", "progress.bmp", 120, 18, 2, 24},
    {"Progress", "Chunk", "chunk.bmp", 10, 14, 1, 24},
    {"GroupBoxEdge", "Image", "groupedge.bmp", 60, 60, 2, 24},
    {"GroupBox", "Image", "groupbox.bmp", 120, 20, 1, 24},
    {"Toolbars", "Image", "toolbar.bmp", 40, 28, 5, 24},
    {"Tabs", "Image", "tabs.bmp", 64, 24, 5, 24},
    {"Tabs", "Border", "tabborder.bmp", 150, 150, 1, 24},
    {"StatusBarEdges", "Image", "statusbar.bmp", 60, 22, 3, 24},
    {"ComboButton", "Image", "combo.bmp", 18, 20, 4, 24},
    {"SunkEdge", "Image", "sunkedge.bmp", 40, 40, 4, 24},
    {"ExtraImages", "Image", "extra.bmp", 20, 20, 5, 24},
    {"Headerbar", "Image", "header.bmp", 80, 22, 5, 24},
    {"MenuItem", "Image", "menuitem.bmp", 160, 22, 5, 24},
    {"MenuBackground", "Image", "menuback.bmp", 120, 120, 1, 24},
    {"Scrollbar", "Image", "scrollbar.bmp", 17, 17, 23, 24},
    {"HorzScroll", "Image", "hscroll.bmp", 60, 17, 4, 24},
    {"VertScroll", "Image", "vscroll.bmp", 17, 60, 4, 24},
    {"HorzScrollThumb", "Image", "hthumb.bmp", 40, 17, 3, 24},
    {"VertScrollThumb", "Image", "vthumb.bmp", 17, 40, 3, 24},
    {"Trackbar.ThumbHorz", "Image", "trackh.bmp", 12, 22, 5, 24},
    {"Trackbar.ThumbVert", "Image", "trackv.bmp", 22, 12, 5, 24},
    {"Trackbar.ThumbLeft", "Image", "trackl.bmp", 22, 12, 5, 24},
    {"Trackbar.ThumbRight", "Image", "trackr.bmp", 22, 12, 5, 24},
    {"Trackbar.ThumbUp", "Image", "tracku.bmp", 12, 22, 5, 24},
    {"Trackbar.ThumbDown", "Image", "trackd.bmp", 12, 22, 5, 24},
    {"UpDown.Horz", "Image", "updownh.bmp", 16, 16, 8, 24},
    {"UpDown.Horz", "GlyphImage", "glyphh.bmp", 8, 8, 8, 24},
    {"UpDown.Vert", "Image", "updownv.bmp", 16, 16, 8, 24},
    {"UpDown.Vert", "GlyphImage", "glyphv.bmp", 8, 8, 8, 24},
    {"MDICONTROLS", "Image", "mdicontrols.bmp", 16, 14, 12, 24},
    {"Button0", "ButtonImage", "close.bmp", 22, 20, 3, 24},
    {"Button1", "ButtonImage", "maximize.bmp", 22, 20, 3, 24},
    {"Button2", "ButtonImage", "minimize.bmp", 22, 20, 3, 24},
    {"Button3", "ButtonImage", "sysmenu.bmp", 22, 20, 3, 24},
    {"Background", "Image", "background.bmp", 128, 128, 1, 32},
};

String SampleIni() {
    String ini = "; Generated sample skin\r\n[TitlebarSkin]\r\nSkinName=Sample\r\nAuthor=Veneer tests\r\n";
    String section;
    int index = 0;
    // index counts elements, not sections, which varies the margins from one section to the next.
    // [Buttons] opens at index 6 and gets LeftWidth=4, RightWidth=9, TopHeight=4, BottomHeight=2,
    // Tile=0 and NormalColour2=42,78,174.
    for (const TElement& element : Elements) {
        if (section != element.Section) {
            section = element.Section;
            ini += "\r\n[" + section + "]\r\n";
            ini += "LeftWidth=" + std::to_string(3 + index % 5) +
                   "\r\nRightWidth=" + std::to_string(3 + index % 7) +
                   "\r\nTopHeight=" + std::to_string(2 + index % 4) +
                   "\r\nBottomHeight=" + std::to_string(2 + index % 3) +
                   "\r\nTrans=1\r\nTile=" + std::to_string(index % 2) + "\r\n";
            ini += "NormalColour2=" + std::to_string(index * 7 % 256) + "," +
                   std::to_string(index * 13 % 256) + "," + std::to_string(index * 29 % 256) + "\r\n";
        }
        ini += String(element.Key) + "=skins\\sample\\" + element.File + "\r\n";
        ++index;
    }
    ini += "\r\n[Colours]\r\nWindowText=0,0,0\r\nButtonFace=212,208,200\r\nHilight=10,36,106\r\n"
           "Menu=255,255,255\r\nMenuText=0,0,0\r\nButtonText=0,0,0\r\n";
    // The factors keep each channel within 0 to 255 up to the last section, which reads 240 15
    // 120. These colours are separated by spaces, those above by commas.
    for (int i = 0; i < 16; ++i) {
        ini += "\r\n[Colour" + std::to_string(i) + "]\r\ncolor=" + std::to_string(i * 16) + " " +
               std::to_string(255 - i * 16) + " " + std::to_string(i * 8) + "\r\n";
    }
    return ini;
}

} // namespace

// Calls pixel exactly once per pixel, bottom row first and left to right within a row. A callback
// with state, such as the one in FrameStrip, depends on that order.
std::vector<std::uint8_t> MakeBitmap(int width, int height, int bitsPerPixel,
                                     const std::function<std::uint32_t(int x, int y)>& pixel) {
    const int bytesPerPixel = bitsPerPixel / 8;
    // BMP rows are padded to a multiple of four bytes: ten 24-bit pixels take 30 bytes and a
    // stride of 32. Rows of 32-bit pixels need no padding.
    const int stride = (width * bytesPerPixel + 3) & ~3;
    const std::uint32_t imageSize = static_cast<std::uint32_t>(stride * height);
    std::vector<std::uint8_t> bmp;
    bmp.reserve(54 + imageSize);
    bmp.push_back('B');
    bmp.push_back('M');
    // The pixels start at offset 54, after a 14-byte file header and the 40-byte info header.
    Put32(bmp, 54 + imageSize);
    Put32(bmp, 0);
    Put32(bmp, 54);
    Put32(bmp, 40); // BITMAPINFOHEADER
    Put32(bmp, static_cast<std::uint32_t>(width));
    // A positive height declares the rows bottom-up, so the loop below has to start at the last
    // row.
    Put32(bmp, static_cast<std::uint32_t>(height));
    Put16(bmp, 1);
    Put16(bmp, static_cast<unsigned>(bitsPerPixel));
    Put32(bmp, 0); // BI_RGB
    Put32(bmp, imageSize);
    Put32(bmp, 2835);
    Put32(bmp, 2835);
    Put32(bmp, 0);
    Put32(bmp, 0);
    for (int row = height - 1; row >= 0; --row) {
        for (int x = 0; x < width; ++x) {
            const std::uint32_t colour = pixel(x, row);
            // BMP stores blue, green, red. The top byte of the callback's colour is ignored;
            // 32-bit pixels get a fixed 0xFF as their fourth byte.
            bmp.push_back(static_cast<std::uint8_t>(colour));
            bmp.push_back(static_cast<std::uint8_t>(colour >> 8));
            bmp.push_back(static_cast<std::uint8_t>(colour >> 16));
            if (bytesPerPixel == 4) bmp.push_back(0xFF);
        }
        for (int pad = width * bytesPerPixel; pad < stride; ++pad)
            bmp.push_back(0);
    }
    return bmp;
}

std::vector<TSampleFile> MakeSampleSkin() {
    std::vector<TSampleFile> files;
    std::uint32_t seed = 1;
    for (const TElement& element : Elements) {
        files.push_back({element.File, FrameStrip(element.FrameWidth, element.Height, element.Frames,
                                                  element.BitsPerPixel, seed++)});
    }
    // Added last, outside the table, as the INI is no element and uses up no seed.
    const String ini = SampleIni();
    files.push_back({"skin.ini", std::vector<std::uint8_t>(ini.begin(), ini.end())});
    return files;
}

} // namespace veneer::testkit
