// Which frame of a skin strip a control skin draws for the control's state: the five faces of the
// Buttons element, the glyph image a face shows, and the frame of a check or radio mark for each
// strip layout. Pure tables and rules, free of <windows.h>, so they are tested without GDI.
#pragma once

#include "skin/imaging/ButtonFaces.h"

namespace veneer {

// The frames of the ExtraImages element: 1 to 4 the drop-down arrow of a combo box (by ComboFace), 5 the
// size grip of status bars and dialog boxes.
inline constexpr int SizeGripFrame = 5;

// What a button skin knows of its button when it picks the face.
struct ButtonLook {
    bool Enabled = true;
    bool Focused = false;
    bool Default = false; // the default button of its dialog
    bool Pressed = false; // the pressed bit of the mouse state
    bool Hot = false;     // the hot bit of the mouse state
    bool Down = false;    // a speed button held down
};

// Push buttons: a focused default button shows the default face.
ButtonFace PushButtonFace(const ButtonLook& look);
// Glyph buttons: the focus wins over the default face.
ButtonFace BitButtonFace(const ButtonLook& look);
// Speed buttons: no focus and no default; a button that is down shows pressed even when disabled.
ButtonFace SpeedButtonFace(const ButtonLook& look);

// The glyph-strip image (1 up, 2 disabled, 3 clicked, 4 down) a face shows.
int GlyphNumberOfFace(ButtonFace face);
// The image actually cut from a strip of `numGlyphs` images: only a full strip of four switches by
// state; any other strip always shows its first image.
int GlyphImageOfStrip(int numGlyphs, int glyphNumber);

// Check boxes and radio buttons.
enum class MarkKind { Check, Radio };

// What the mark shows: checked or not, enabled or not, and the third state of a check box.
struct MarkLook {
    bool Checked = false;
    bool Enabled = true;
    bool Indeterminate = false; // check boxes only
};

// The frame (from 1) of a mark strip of `frameCount` frames.
int MarkFrame(MarkKind kind, const MarkLook& look, int frameCount);

} // namespace veneer
