#include "skin/controls/ControlFrames.h"

#include <array>

namespace veneer {

namespace {

// The mouse overrides the focus and default faces, and a disabled button shows disabled whatever else.
ButtonFace WithMouseAndEnabled(ButtonFace face, const ButtonLook& look) {
    if (look.Pressed)
        face = ButtonFace::Pressed;
    else if (look.Hot)
        face = ButtonFace::Hot;
    if (!look.Enabled) face = ButtonFace::Disabled;
    return face;
}

// The logical state of a mark, in the order the columns of the tables below list them.
enum MarkColumn {
    Unchecked,
    Checked,
    UncheckedDisabled,
    CheckedDisabled,
    Indeterminate,
    IndeterminateDisabled
};

struct MarkStripLayout {
    MarkKind Kind;
    int FrameCount;
    std::array<int, 6> Frames; // by MarkColumn
};

// Strips of four frames per check state (normal, hot, pressed, disabled): only the normal and disabled
// frame of each group is drawn. A radio button has no third state, so its row never reads those columns.
constexpr std::array<MarkStripLayout, 2> GroupedStrips{{
    {MarkKind::Check, 12, {1, 5, 4, 8, 9, 12}},
    {MarkKind::Radio, 8, {1, 5, 4, 8, 8, 8}},
}};
// Any other strip: one frame per state, the third state drawn as checked and disabled.
constexpr std::array<int, 6> PlainStrip{1, 2, 3, 4, 4, 4};

MarkColumn ColumnOf(MarkKind kind, const MarkLook& look) {
    if (kind == MarkKind::Check && look.Indeterminate)
        return look.Enabled ? Indeterminate : IndeterminateDisabled;
    if (look.Enabled) return look.Checked ? Checked : Unchecked;
    return look.Checked ? CheckedDisabled : UncheckedDisabled;
}

} // namespace

ButtonFace PushButtonFace(const ButtonLook& look) {
    ButtonFace face = ButtonFace::Normal;
    if (look.Focused) face = ButtonFace::Hot;
    if (look.Default) face = ButtonFace::Default;
    return WithMouseAndEnabled(face, look);
}

ButtonFace BitButtonFace(const ButtonLook& look) {
    ButtonFace face = ButtonFace::Normal;
    if (look.Default) face = ButtonFace::Default;
    if (look.Focused) face = ButtonFace::Hot;
    return WithMouseAndEnabled(face, look);
}

ButtonFace SpeedButtonFace(const ButtonLook& look) {
    ButtonFace face = WithMouseAndEnabled(ButtonFace::Normal, look);
    if (look.Down) face = ButtonFace::Pressed;
    return face;
}

int GlyphNumberOfFace(ButtonFace face) {
    switch (face) {
    case ButtonFace::Pressed: return 3;
    case ButtonFace::Disabled: return 2;
    default: return 1;
    }
}

int GlyphImageOfStrip(int numGlyphs, int glyphNumber) {
    return numGlyphs == 4 ? glyphNumber : 1;
}

int MarkFrame(MarkKind kind, const MarkLook& look, int frameCount) {
    const MarkColumn column = ColumnOf(kind, look);
    for (const MarkStripLayout& layout : GroupedStrips)
        if (layout.Kind == kind && layout.FrameCount == frameCount) return layout.Frames[column];
    return PlainStrip[column];
}

} // namespace veneer
