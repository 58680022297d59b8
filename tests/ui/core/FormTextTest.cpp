/*
 * Reads component trees from form text, writes them back, and checks both directions. The sample
 * kForm serves the assignment, loading-order, round-trip and truncation tests, while short inline
 * texts each break one rule. A read either fills a root that the test made or creates one from the
 * class named in the text; references may point forward, and Loaded runs once the whole text has
 * been taken in. Errors in the text surface as EParserError with a line number, but an exception
 * from a component's own setter passes through as it is.
 */
#include "tests/ui/core/Fixtures.h"
#include "ui/core/Exceptions.h"
#include "ui/core/FormReader.h"
#include "ui/core/FormWriter.h"
#include "ui/core/PropertyAccess.h"

#include "ui/core/ClassBuilder.h"

#include <gtest/gtest.h>

namespace veneer::test {
namespace {

// Every kind of value, a reference to a component that comes later, an event, nesting and binary data.
const char* const kForm = R"(object Form1: TFixtureForm
  Width = 754
  Caption = 'Form1'
  Font.Name = 'MS Sans Serif'
  Font.Height = -11
  object Button1: TGadget
    Width = $40
    Flat = True
    Layout = blGlyphTop
    Styles = [fsBold, fsUnderline]
    Caption = 'It''s '#13#10'two lines, '#233't'#$E9 +
      ' and more'
    Items = (
      'first'
      ''
      'third')
    Font.Style = [fsItalic]
    Buddy = Panel1
    OnClick = Button1Click
    Small = -32768
    Color = clBtnFace
    Active = True
  end
  object Panel1: TNestable
    Width = 201
    object Inner: TNestable
      Tag = 99
      Buddy = Form1
    end
  end
  object Blob1: TBlobHolder
    Data = {
      03000000 0A0b0C}
  end
end
)";

TEST(FormReader, AssignsEveryKindOfValue) {
    TFixtureForm form(nullptr);
    ReadFormText(kForm, form);
    EXPECT_EQ(form.Name(), "Form1");
    EXPECT_EQ(form.Width(), 754);
    ASSERT_NE(form.Button1, nullptr); // published fields point at the components of their names
    TGadget& button = *form.Button1;
    EXPECT_EQ(button.Owner(), &form);
    // The text says $40, which is hexadecimal: 4 * 16 = 64.
    EXPECT_EQ(button.Width(), 64);
    EXPECT_TRUE(button.Flat);
    EXPECT_EQ(button.Layout, blGlyphTop);
    EXPECT_EQ(button.Styles, (TFixtureStyles{fsBold, fsUnderline}));
    // Quoted pieces, # codes and the piece after '+' join into one string. A doubled quote gives
    // one quote, #13#10 gives CR LF, and #233 and #$E9 are the same code point, U+00E9, stored as
    // the UTF-8 bytes C3 A9.
    EXPECT_EQ(button.Caption, "It's \r\ntwo lines, \xC3\xA9t\xC3\xA9 and more");
    // The empty second item must survive as a line of its own. Text ends every line with CR LF,
    // the last one included.
    EXPECT_EQ(button.Items()->Text(), "first\r\n\r\nthird\r\n");
    EXPECT_EQ(button.Font()->Style, TFixtureStyles{fsItalic});
    EXPECT_EQ(button.Font()->Name, "MS Sans Serif"); // untouched sub-properties keep their defaults
    // Panel1 stands after Button1 in the text, so the name can be resolved only once Panel1 has
    // been created.
    EXPECT_EQ(button.Buddy, form.Panel1);
    // The lowest value an int16_t can hold, so the range check must let the bound itself through.
    EXPECT_EQ(button.Small, -32768);
    // The literal is larger than the biggest int and therefore unsigned; the cast gives the
    // negative int that Color holds for clBtnFace.
    EXPECT_EQ(button.Color, static_cast<int>(0x8000000F));
    EXPECT_TRUE(button.ActiveValue);
    ASSERT_TRUE(button.OnClick);
    button.OnClick(&button);
    EXPECT_EQ(form.Clicks, 1);

    // The cast is unchecked and relies on the text declaring Inner as a TNestable. A null result
    // stays null through it, so the assertion below still catches a missing component.
    auto* inner = static_cast<TNestable*>(form.FindComponent("Inner"));
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(inner->Owner(), &form);      // everything is owned by the root...
    EXPECT_EQ(inner->Parent, form.Panel1); // ...and nesting gives the parent
    EXPECT_EQ(form.Panel1->Parent, &form);
    EXPECT_EQ(inner->Tag(), 99);
    EXPECT_EQ(inner->Buddy, &form);
    // The block starts with a 32-bit length, low byte first: 03000000 means 3, and 0A 0B 0C
    // follow. Line breaks and spaces between the digits and the case of the letters make no
    // difference.
    EXPECT_EQ(form.Blob1->Blob, (std::vector<uint8_t>{0x0A, 0x0B, 0x0C}));
    for (int i = 0; i < form.ComponentCount(); ++i)
        EXPECT_TRUE(form.Components(i)->ComponentState().Empty()) << form.Components(i)->Name();
    EXPECT_TRUE(form.ComponentState().Empty());
}

TEST(FormReader, ReadingStateIsVisibleToSettersAndLoadedRunsAfterEverything) {
    TFixtureForm form(nullptr);
    ReadFormText(kForm, form);
    TGadget& button = *form.Button1;
    // Active is set while Button1 and its owner are read. Loaded runs on the root first, then in
    // creation order: Button1's sees Panel1's width (Panel1 comes later in the text) while Panel1 is still
    // loading; Inner's sees the form already loaded.
    std::vector<String> expected{"SetActive reading=1 loading=1 ownerReading=1",
                                 "Loaded loading=1 width=64 buddyWidth=201 buddyLoading=1"};
    EXPECT_EQ(button.Log, expected);
    auto* inner = static_cast<TNestable*>(form.FindComponent("Inner"));
    // Inner has no Width in the text, hence width=0, and its Buddy is the form, hence 754. The
    // parent is set before Loaded runs, so Loaded may rely on it.
    EXPECT_EQ(inner->Log, (std::vector<String>{"SetParentComponent Panel1",
                                               "Loaded loading=1 width=0 buddyWidth=754 buddyLoading=0"}));
    EXPECT_EQ(form.Log, (std::vector<String>{"Loaded loading=1 width=754 buddyWidth=- buddyLoading=-"}));

    // With the log emptied, the next entry can come only from a setter call made after loading,
    // when all three flags must be 0.
    button.Log.clear();
    SetEnumPropByName(&button, "Active", "False");
    EXPECT_EQ(button.Log, (std::vector<String>{"SetActive reading=0 loading=0 ownerReading=0"}));
}

TEST(FormReader, CreatesTheRootByClassName) {
    std::unique_ptr<TComponent> root = CreateFromFormText(kForm);
    // The result is typed as a plain TComponent, so the checked cast is what proves that the named
    // class was created.
    auto* form = dynamic_cast<TFixtureForm*>(root.get());
    ASSERT_NE(form, nullptr);
    // Button1, Panel1, Inner and Blob1: the nested Inner counts too, because the root owns
    // components at every depth.
    EXPECT_EQ(form->ComponentCount(), 4);
    EXPECT_EQ(form->Blob1->Reads, 1);
}

// TFixtureForm descends from TGadget, so a text that names the base class fits. A root that is not
// of the named class is refused, as the TBlobHolder case among the malformed texts shows.
TEST(FormReader, ReadsIntoARootWhoseClassDescendsFromTheNamedOne) {
    TFixtureForm form(nullptr);
    ReadFormText("object Form2: TGadget\n  Width = 3\nend\n", form);
    EXPECT_EQ(form.Width(), 3);
    EXPECT_EQ(form.Name(), "Form2");
}

// The written text can't be compared with kForm, since the writer joins the split Caption and puts
// é in directly instead of as a # code. The test writes the copy again and expects the same text;
// the property checks after it catch a value lost in both passes.
TEST(FormWriter, WrittenTextReadsBackToTheSameProperties) {
    TFixtureForm form(nullptr);
    ReadFormText(kForm, form);
    String text = WriteFormText(form);

    TFixtureForm copy(nullptr);
    ReadFormText(text, copy);
    EXPECT_EQ(WriteFormText(copy), text);
    EXPECT_EQ(copy.Button1->Caption, form.Button1->Caption);
    EXPECT_EQ(copy.Button1->Items()->Text(), form.Button1->Items()->Text());
    EXPECT_EQ(copy.Button1->Buddy, copy.Panel1);
    EXPECT_EQ(copy.Button1->OnClick.MethodName(), "Button1Click");
    EXPECT_EQ(static_cast<TNestable*>(copy.FindComponent("Inner"))->Parent, copy.Panel1);
    EXPECT_EQ(copy.Blob1->Blob, form.Blob1->Blob);

    // Defaults and empty values are left out; identifiers are written for enumerations and known integers.
    EXPECT_EQ(text.find("Tag = 0"), String::npos);
    EXPECT_EQ(text.find("Hint"), String::npos);
    EXPECT_NE(text.find("    Color = clBtnFace\n"), String::npos);
    EXPECT_NE(text.find("    Styles = [fsBold, fsUnderline]\n"), String::npos);
    EXPECT_NE(text.find("    Caption = 'It''s '#13#10'two lines, \xC3\xA9t\xC3\xA9 and more'\n"),
              String::npos);
    // Four spaces are two levels of indentation: Inner lies inside Panel1, which lies inside the
    // form.
    EXPECT_NE(text.find("    object Inner: TNestable\n"), String::npos) << text; // nested in its parent
}

TEST(FormWriter, BinaryPropertiesRoundTripAtAnySize) {
    for (size_t size : {size_t{0}, size_t{1}, size_t{31}, size_t{32}, size_t{1000}}) {
        TFixtureForm form(nullptr);
        // Both names matter: the copy's published field Blob1 is filled by matching the
        // component's name in the text.
        form.SetName("Form1");
        auto* holder = new TBlobHolder(&form);
        holder->SetName("Blob1");
        // The cast keeps the low byte, so i = 7 gives 7 * 37 + 5 = 264, stored as 8. Neighbouring
        // bytes differ, which makes a dropped or swapped byte show up in the comparison.
        for (size_t i = 0; i < size; ++i)
            holder->Blob.push_back(static_cast<uint8_t>(i * 37 + 5));
        String text = WriteFormText(form);
        TFixtureForm copy(nullptr);
        ReadFormText(text, copy);
        ASSERT_NE(copy.Blob1, nullptr);
        EXPECT_EQ(copy.Blob1->Blob, holder->Blob) << size;
        // With no bytes, the 32-bit length is still written as eight zero digits.
        if (size == 0) { // the length alone
            EXPECT_NE(text.find("Data = {\n      00000000}"), String::npos) << text;
        }
    }
}

TEST(FormWriter, QuotesControlCharactersAndQuotes) {
    // An empty string still needs its pair of quotes, or the property would have no value to read.
    EXPECT_EQ(QuoteFormString(""), "''");
    EXPECT_EQ(QuoteFormString("a'b"), "'a''b'");
    // Control characters stand outside the quotes as decimal codes: CR and LF become #13#10, x is
    // quoted, and the tab becomes #9.
    EXPECT_EQ(QuoteFormString("\r\nx\t"), "#13#10'x'#9");
    // The bytes of a UTF-8 character are not control characters and stay inside the quotes
    // unchanged.
    EXPECT_EQ(QuoteFormString("\xC3\xA9"), "'\xC3\xA9'");
}

// One bad text with the line its error must name, counted from 1.
struct MalformedCase {
    const char* text;
    int line;
    const char* message; // a part of the error message
};

TEST(FormReader, MalformedTextRaisesAnErrorNamingItsLine) {
    // Some cases depend on a limit or a rule. 40000 is above 32767, the top of int16_t; 55296 is
    // 0xD800, the first surrogate; {01} has one byte where the length needs four; A and a clash
    // because names ignore case. An unknown Buddy must be reported with the line of the reference,
    // although forward references are allowed.
    const MalformedCase cases[] = {
        {"object Form1: TFixtureForm\n  object B: TNoSuchClass\n  end\nend", 2, "TNoSuchClass not found"},
        {"object Form1: TFixtureForm\n  Width = 1\n  Heigth = 2\nend", 3, "no property Heigth"},
        {"object Form1: TFixtureForm\n  Flat = Maybe\nend", 2, "not a value of Boolean"},
        {"object Form1: TFixtureForm\n  Width = 'wide'\nend", 2, "wants an integer"},
        {"object Form1: TFixtureForm\n  Small = 40000\nend", 2, "out of range"},
        {"object Form1: TFixtureForm\n  Width = 99999999999999999999\nend", 2, "too large"},
        {"object Form1: TFixtureForm\n  Width = 1.5\nend", 2, "only integers"},
        {"object Form1: TFixtureForm\n  Styles = [fsBold fsItalic]\nend", 2, "expected ','"},
        {"object Form1: TFixtureForm\n  Styles = [, fsBold]\nend", 2, "not a member"},
        {"object Form1: TFixtureForm\n  Caption = 'open\nend", 2, "unterminated string"},
        {"object Form1: TFixtureForm\n  Caption = #55296\nend", 2, "surrogate"},
        {"object Form1: TFixtureForm\n  Caption = 'a' +\nend", 3, "expected a string after '+'"},
        {"object Form1: TFixtureForm\n  Width = 1\n", 3, "ends before the 'end' of Form1"},
        {"object Form1: TFixtureForm\n  object B: TGadget\n", 3, "ends before the 'end' of B"},
        {"object Form1: TFixtureForm\nend\nend", 3, "after the final 'end'"},
        {"object Form1: TFixtureForm\n  object Blob1: TBlobHolder\n    Data = {0A0\n}\n  end\nend", 4,
         "odd number"},
        {"object Form1: TFixtureForm\n  object Blob1: TBlobHolder\n    Data = {0A0G}\n  end\nend", 3,
         "not a hex digit"},
        {"object Form1: TFixtureForm\n  object Blob1: TBlobHolder\n    Data = {0A0B\n", 3, "closing '}'"},
        {"object Form1: TFixtureForm\n  object Blob1: TBlobHolder\n    Data = {01}\n  end\nend", 3,
         "stream read error"},
        {"object Form1: TFixtureForm\n  Other = {01}\nend", 2, "no property Other"},
        {"object Form1: TFixtureForm\n  Width = {01}\nend", 2, "wants an integer"},
        {"object Form1: TFixtureForm\n  OnClick = Button2Click\nend", 2, "no published method Button2Click"},
        {"object Form1: TFixtureForm\n  OnClick = WrongShape\nend", 2, "does not match event OnClick"},
        {"object Form1: TFixtureForm\n\n  Buddy = Nobody\nend", 3, "no component named Nobody"},
        {"object Form1: TFixtureForm\n  Font = nil\nend", 2, "read-only"},
        {"object Form1: TFixtureForm\n  Caption.Text = 'x'\nend", 2, "no object property Caption"},
        {"object Form1: TFixtureForm\n  object Panel1: TGadget\n  end\nend", 2,
         "holds a TNestable, not a TGadget"},
        {"object Form1: TFixtureForm\n  object A: TGadget\n  end\n  object a: TGadget\n  end\nend", 4,
         "already exists"},
        {"object Form1: TFixtureForm\n  object 1A: TGadget\n  end\nend", 2, "malformed number"},
        {"object Form1: TFixtureForm\n  object A: TStrings\n  end\nend", 2, "cannot be created"},
        {"object Form1: TBlobHolder\nend", 1, "of class TBlobHolder, not TFixtureForm"},
        {"objekt Form1: TFixtureForm\nend", 1, "expected 'object'"},
        {"object Form1: TFixtureForm\n  Width = 1 ~\nend", 2, "unexpected character '~'"},
        {"", 1, "expected 'object'"},
    };
    for (const MalformedCase& c : cases) {
        // Each case needs a new form, since a failed read leaves the components it had already
        // created in the root.
        TFixtureForm form(nullptr);
        try {
            ReadFormText(c.text, form);
            // ADD_FAILURE records the failure and goes on, so the remaining cases still run; FAIL
            // would leave the test here.
            ADD_FAILURE() << "no error for: " << c.text;
        } catch (const EParserError& error) {
            EXPECT_EQ(error.Line(), c.line) << c.text << "\n" << error.what();
            EXPECT_NE(String(error.what()).find(c.message), String::npos) << c.text << "\n" << error.what();
            // Searching backwards from position 0 can match only at the very start, so this checks
            // that the message begins with its line number.
            EXPECT_EQ(String(error.what()).rfind("line " + std::to_string(c.line) + ": ", 0), 0u);
        }
        EXPECT_TRUE(form.ComponentState().Empty()) << c.text; // no component is left marked as loading
    }
}

// A component whose own code fails while it is read, as a skin decoder may.
struct EDecoderFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};
class TFailingGadget : public TGadget {
    VENEER_CLASS(TFailingGadget, TGadget)
public:
    using TGadget::TGadget;
    // Raises for whatever value it is given, so a read fails as soon as it assigns Payload.
    void SetPayload(const String&) { throw EDecoderFailure("bad package"); }
    String Payload() const { return {}; }
};
// Registers Payload under its name with getter and setter, which is how the reader gets from the
// text to the raising setter.
VENEER_PUBLISH(TFailingGadget) {
    published.Property("Payload", &TFailingGadget::Payload, &TFailingGadget::SetPayload);
}

TEST(FormReader, AComponentsOwnExceptionPassesThroughUnchanged) {
    TFixtureForm form(nullptr);
    // Button1 is complete before F fails, so the test can see what a failure does to a component
    // that was already read.
    const char* text = "object Form1: TFixtureForm\n  object Button1: TGadget\n  end\n"
                       "  object F: TFailingGadget\n    Payload = 'x'\n  end\nend\n";
    // EDecoderFailure derives straight from std::runtime_error, so turning it into an EParserError
    // would fail this check.
    EXPECT_THROW(ReadFormText(text, form), EDecoderFailure);
    EXPECT_EQ(form.ComponentCount(), 2); // what was created stays owned by the root and is freed with it
    EXPECT_TRUE(form.Button1->ComponentState().Empty());
    EXPECT_TRUE(form.Button1->Log.empty()); // no Loaded after a failed read
}

TEST(FormReader, NestingTooDeepIsRefused) {
    String text = "object Form1: TFixtureForm\n";
    for (int i = 0; i < 100; ++i)
        text += "object N" + std::to_string(i) + ": TNestable\n";
    TFixtureForm form(nullptr);
    EXPECT_THROW(ReadFormText(text, form), EParserError);
}

TEST(FormReader, EveryTruncationOfAValidTextIsAnErrorNotACrash) {
    String text = kForm;
    // The position of the last 'end' plus its three letters: the text up to there is already whole
    // without its final newline, so the loop stops one character short of it.
    size_t complete = text.rfind("end") + 3;
    for (size_t length = 0; length < complete; ++length) {
        TFixtureForm form(nullptr);
        // A view cut from the middle of the text has no zero at its end, so the reader has to go
        // by the length. Length 0 tests the empty text.
        EXPECT_THROW(ReadFormText(std::string_view(text).substr(0, length), form), EParserError) << length;
    }
}

} // namespace
} // namespace veneer::test
