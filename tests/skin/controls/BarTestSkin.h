// A small skin made in memory for the up-down, header, status-bar, size-grip and group-box tests: every
// frame of their strips is one known colour, so a pixel read back tells which frame was drawn. Glyph
// frames have a one-pixel key-colour ring, which must show what lies under them.
#pragma once

#include "skin/data/SkinData.h"
#include "skin/package/SkinArchiveWriter.h"

#include <windows.h>

#include <string>
#include <vector>

namespace veneer::testing {

inline constexpr COLORREF BarFace = RGB(200, 210, 220);
inline constexpr COLORREF BarShadow = RGB(90, 91, 92);
inline constexpr COLORREF BarDarkShadow = RGB(20, 21, 22);
inline constexpr COLORREF StatusTextColour = RGB(250, 0, 5); // StatusBarEdges' NormalColour2
inline constexpr COLORREF HeaderTextColour = RGB(0, 0, 250); // Headerbar's NormalColour2

// The colour of frame `frame` (from 1) of each strip.
COLORREF UpDownFaceColour(int frame);  // UpDown.Vert and UpDown.Horz faces (8 frames, no key colour)
COLORREF UpDownGlyphColour(int frame); // their arrow glyphs (8 frames of UpDownGlyphSize, ringed)
COLORREF HeaderFrameColour(int frame); // Headerbar (5 frames)
COLORREF StatusEdgeColour(int frame);  // StatusBarEdges (3 frames)
COLORREF GripColour(int frame);        // ExtraImages (5 frames of GripSize, ringed)
COLORREF GroupEdgeColour(int frame);   // GroupBoxEdge (2 frames, key colour inside a 2-pixel edge)
COLORREF GroupLabelColour(int frame);  // GroupBox (1 frame)

inline constexpr int UpDownGlyphWidth = 5;
inline constexpr int UpDownGlyphHeight = 5;
inline constexpr int GripSize = 8;

struct BarSkinOptions {
    bool WithUpDown = true;    // false: no UpDown sections, the plain buttons are drawn
    bool WithHeader = true;    // false: no Headerbar, the header paints itself
    bool WithEdges = true;     // false: no StatusBarEdges, plain 3D lines
    bool WithGroupBox = false; // GroupBoxEdge and GroupBox pictures
};

// Its UpDown.Vert and UpDown.Horz sections and their pictures, for another test skin with up-downs in it.
std::string UpDownSections();
std::vector<TSkinArchiveEntry> UpDownPictures();

// Loads the bar test skin into `data`; true on success.
bool LoadBarTestSkin(TSkinData& data, BarSkinOptions options = {});

} // namespace veneer::testing
