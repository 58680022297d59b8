// The graphics objects as a form description sets them: Font.Style = [fsBold], colour identifiers,
// a bitmap's binary Data; and written back by the form writer.
#include "ui/core/ClassBuilder.h"
#include "ui/core/FormReader.h"
#include "ui/core/FormWriter.h"
#include "ui/graphics/Bitmap.h"
#include "ui/graphics/Font.h"

#include "tests/ui/graphics/BmpBuilder.h"
#include "tests/ui/graphics/GdiLeakCheck.h"

#include <gtest/gtest.h>

namespace veneer {

// A component with a font, a brush and a glyph, as controls publish them.
class TGraphicsHolder : public TComponent {
    VENEER_CLASS(TGraphicsHolder, TComponent)
public:
    explicit TGraphicsHolder(TComponent* owner) : TComponent(owner) {}
    // The getters are const but hand out pointers through which the caller changes the object. The
    // holder keeps ownership, so the pointers are valid only as long as it lives.
    TFont* Font() const { return &FFont; }
    TBrush* Brush() const { return &FBrush; }
    TBitmap* Glyph() const { return &FGlyph; }

private:
    // Declared mutable because the const getters return non-const pointers to these members.
    mutable TFont FFont;
    mutable TBrush FBrush;
    mutable TBitmap FGlyph;
};

// Publishing the getters by name is what lets a dotted path such as Font.Color in the form text
// reach a property of the inner object.
VENEER_PUBLISH(TGraphicsHolder) {
    published.Property("Font", &TGraphicsHolder::Font);
    published.Property("Brush", &TGraphicsHolder::Brush);
    published.Property("Glyph", &TGraphicsHolder::Glyph);
}

namespace {

using FormProperties = test::GdiLeakCheck;

TEST_F(FormProperties, ReadAndWrittenThroughTheFormDescription) {
    test::BmpSpec spec;
    // The builder takes its pixels with red in the high byte, the reverse of TColor: 0xFF0000 at x
    // = 0 is read back as clRed, and 0x0000FF at x = 1 as clBlue.
    spec.width = 2, spec.height = 1, spec.pixel = [](int x, int) { return x ? 0x0000FFu : 0xFF0000u; };
    const std::vector<std::uint8_t> file = test::BuildBmp(spec);
    String data;
    // Appends one byte as two digits, the high half first: 0x4D becomes "4D".
    auto hex = [&data](std::uint8_t byte) {
        static const char digits[] = "0123456789ABCDEF";
        data += digits[byte >> 4];
        data += digits[byte & 15];
    };
    // Four bytes, lowest first, with the cast keeping the low eight bits of each shift. A size of
    // 300, which is 0x012C, would be written as 2C010000.
    for (int i = 0; i < 4; ++i)
        hex(static_cast<std::uint8_t>(file.size() >> (8 * i))); // the length first
    for (std::uint8_t byte : file)
        hex(byte);

    const String text = "object Holder: TGraphicsHolder\n"
                        "  Font.Charset = ANSI_CHARSET\n"
                        "  Font.Color = clBtnText\n"
                        "  Font.Height = -13\n"
                        "  Font.Name = 'Tahoma'\n"
                        "  Font.Style = [fsBold, fsItalic]\n"
                        "  Brush.Color = clFuchsia\n"
                        "  Brush.Style = bsDiagCross\n"
                        "  Glyph.Data = {" +
                        data +
                        "}\n"
                        "end\n";
    TGraphicsHolder holder(nullptr);
    ReadFormText(text, holder);
    EXPECT_EQ(holder.Font()->Charset(), ANSI_CHARSET);
    EXPECT_EQ(holder.Font()->Color(), clBtnText);
    EXPECT_EQ(holder.Font()->Height(), -13);
    EXPECT_EQ(holder.Font()->Name(), "Tahoma");
    EXPECT_EQ(holder.Font()->Style(), (TFontStyles{fsBold, fsItalic}));
    EXPECT_EQ(holder.Brush()->Color(), clFuchsia);
    EXPECT_EQ(holder.Brush()->Style(), bsDiagCross);
    // An assertion that ends the test, because the pixel reads that follow make sense only if the
    // bitmap was loaded.
    ASSERT_EQ(holder.Glyph()->Width(), 2);
    EXPECT_EQ(holder.Glyph()->Canvas().Pixel(0, 0), clRed);
    EXPECT_EQ(holder.Glyph()->Canvas().Pixel(1, 0), clBlue);

    const String written = WriteFormText(holder);
    // Single fragments are searched for rather than comparing the whole text, so the order and the
    // presence of other properties do not matter here.
    EXPECT_NE(written.find("Font.Style = [fsBold, fsItalic]"), String::npos) << written;
    EXPECT_NE(written.find("Font.Color = clBtnText"), String::npos) << written;
    EXPECT_NE(written.find("Brush.Color = clFuchsia"), String::npos) << written;
    EXPECT_EQ(written.find("Font.Size"), String::npos) << "Size repeats Height and is not stored";
    // Reading the output into a fresh holder checks that the writer produces what the reader
    // accepts. The bitmap data is covered only this way, as no fragment above looks for it.
    TGraphicsHolder again(nullptr);
    ReadFormText(written, again);
    EXPECT_EQ(again.Font()->Style(), holder.Font()->Style());
    EXPECT_EQ(again.Glyph()->Canvas().Pixel(1, 0), clBlue);
}

} // namespace
} // namespace veneer
