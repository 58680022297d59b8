/*
 * Wraps the system edit classes as single-line, multi-line and rich edit controls. Settings are
 * kept in fields; CreateParams turns most of them into window styles and CreateWnd sends the ones
 * that need a message. Setters for settings fixed at creation therefore recreate the window, while
 * the length limit and the read-only state are sent to the live one. A text change returns as
 * CN_COMMAND and goes through CNCommand and Change to OnChange. A memo's Lines keeps no text of
 * its own: it splits the control's text on each access and writes it back whole.
 */
#include "ui/controls/Edits.h"

#include "ui/controls/CommonControls.h"
#include "ui/core/ClassBuilder.h"

#include <richedit.h>

namespace veneer {

VENEER_PUBLISH(TCustomEdit) {
    published.Property("Alignment", &TCustomEdit::Alignment, &TCustomEdit::SetAlignment).Default(taLeftJustify);
    published.Property("AutoSelect", &TCustomEdit::AutoSelect, &TCustomEdit::SetAutoSelect).Default(true);
    published.Property("BorderStyle", &TCustomEdit::BorderStyle, &TCustomEdit::SetBorderStyle).Default(bsSingle);
    published.Property("CharCase", &TCustomEdit::CharCase, &TCustomEdit::SetCharCase).Default(ecNormal);
    published.Property("HideSelection", &TCustomEdit::HideSelection, &TCustomEdit::SetHideSelection)
        .Default(true);
    published.Property("MaxLength", &TCustomEdit::MaxLength, &TCustomEdit::SetMaxLength).Default(0);
    published.Property("ReadOnly", &TCustomEdit::ReadOnly, &TCustomEdit::SetReadOnly).Default(false);
    published.Property("Text", &TCustomEdit::Text, &TCustomEdit::SetText);
    published.Property("OnChange", &TCustomEdit::OnChange);
}

VENEER_PUBLISH(TEdit) {}

VENEER_PUBLISH(TCustomMemo) {
    published.Property("Lines", &TCustomMemo::Lines, &TCustomMemo::SetLines);
    published.Property("ScrollBars", &TCustomMemo::ScrollBars, &TCustomMemo::SetScrollBars).Default(ssNone);
    published.Property("WantReturns", &TCustomMemo::WantReturns, &TCustomMemo::SetWantReturns).Default(true);
    published.Property("WantTabs", &TCustomMemo::WantTabs, &TCustomMemo::SetWantTabs).Default(false);
    published.Property("WordWrap", &TCustomMemo::WordWrap, &TCustomMemo::SetWordWrap).Default(true);
}

VENEER_PUBLISH(TMemo) {}

VENEER_PUBLISH(TRichEdit) {}

// --- TCustomEdit

TCustomEdit::TCustomEdit(TComponent* owner) : TWinControl(owner) {
    StoreBounds(0, 0, 121, 21);
    SetTabStop(true);
    FClickEvents = false; // an edit takes the mouse for the caret, not for clicks
}

void TCustomEdit::CreateParams(TCreateParams& params) {
    TWinControl::CreateParams(params);
    CreateSubClass(params, EditClassName());
    // Both tables are indexed by the enum's value, so their order must match the declarations of
    // TAlignment and TEditCharCase, and a new enum value needs an entry here.
    static constexpr DWORD kAlignments[] = {ES_LEFT, ES_RIGHT, ES_CENTER};
    static constexpr DWORD kCases[] = {0, ES_UPPERCASE, ES_LOWERCASE};
    params.Style |= ES_AUTOHSCROLL | ES_AUTOVSCROLL | kAlignments[FAlignment] | kCases[FCharCase];
    if (FReadOnly) params.Style |= ES_READONLY;
    if (!FHideSelection) params.Style |= ES_NOHIDESEL;
    if (FPasswordChar) params.Style |= ES_PASSWORD;
    if (FBorderStyle != bsNone) params.ExStyle |= WS_EX_CLIENTEDGE;
}

// The limit, the password character and the modified flag are window state rather than styles, so
// each new window has to be told them again.
void TCustomEdit::CreateWnd() {
    TWinControl::CreateWnd();
    SendMessageW(FHandle, EM_LIMITTEXT, static_cast<WPARAM>(FMaxLength), 0);
    if (FPasswordChar) SendMessageW(FHandle, EM_SETPASSWORDCHAR, FPasswordChar, 0);
    SendMessageW(FHandle, EM_SETMODIFY, FModified, 0);
}

void TCustomEdit::SetAlignment(TAlignment value) {
    if (value == FAlignment) return;
    FAlignment = value;
    RecreateWnd();
}

void TCustomEdit::SetBorderStyle(TFormBorderStyle value) {
    // Any style other than bsNone counts as bsSingle. Doing this before the comparison means that
    // setting bsDialog on a bsSingle edit does not recreate the window.
    value = value == bsNone ? bsNone : bsSingle;
    if (value == FBorderStyle) return;
    FBorderStyle = value;
    RecreateWnd();
}

void TCustomEdit::SetMaxLength(int value) {
    // A negative limit is treated as 0, which leaves the window at its own maximum.
    FMaxLength = value < 0 ? 0 : value;
    if (HandleAllocated()) SendMessageW(FHandle, EM_LIMITTEXT, static_cast<WPARAM>(FMaxLength), 0);
}

void TCustomEdit::SetReadOnly(bool value) {
    FReadOnly = value;
    if (HandleAllocated()) SendMessageW(FHandle, EM_SETREADONLY, value, 0);
}

void TCustomEdit::SetCharCase(TEditCharCase value) {
    if (value == FCharCase) return;
    FCharCase = value;
    RecreateWnd();
}

void TCustomEdit::SetPasswordChar(wchar_t value) {
    if (value == FPasswordChar) return;
    // Going between zero and a character adds or removes ES_PASSWORD, which takes a new window.
    // Changing one character for another, such as * for #, just needs the message and a repaint.
    const bool styleChanges = (value == 0) != (FPasswordChar == 0);
    FPasswordChar = value;
    if (styleChanges)
        RecreateWnd();
    else if (HandleAllocated()) {
        SendMessageW(FHandle, EM_SETPASSWORDCHAR, value, 0);
        Invalidate();
    }
}

void TCustomEdit::SetHideSelection(bool value) {
    if (value == FHideSelection) return;
    FHideSelection = value;
    RecreateWnd();
}

bool TCustomEdit::Modified() const {
    // While a window exists its own flag is the one that counts, because typing sets it there and
    // not in FModified.
    if (!FHandle) return FModified;
    return SendMessageW(FHandle, EM_GETMODIFY, 0, 0) != 0;
}

void TCustomEdit::SetModified(bool value) {
    FModified = value;
    if (FHandle) SendMessageW(FHandle, EM_SETMODIFY, value, 0);
}

int TCustomEdit::SelStart() const {
    DWORD start = 0;
    if (FHandle) SendMessageW(FHandle, EM_GETSEL, reinterpret_cast<WPARAM>(&start), 0);
    return static_cast<int>(start);
}

void TCustomEdit::SetSelStart(int value) {
    // Equal start and end place the caret and drop any selection.
    SendMessageW(const_cast<TCustomEdit*>(this)->Handle(), EM_SETSEL, value, value);
}

int TCustomEdit::SelLength() const {
    DWORD start = 0, end = 0;
    // EM_GETSEL reports the position after the last selected character as the end, so a selection
    // from 3 to 7 has length 4. Without a window both stay 0.
    if (FHandle)
        SendMessageW(FHandle, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    return static_cast<int>(end - start);
}

void TCustomEdit::SetSelLength(int value) {
    // The start stays where it is and the end moves: with start 3, a length of 4 selects from 3 to
    // 7.
    const int start = SelStart();
    SendMessageW(Handle(), EM_SETSEL, start, start + value);
}

void TCustomEdit::SelectAll() {
    SendMessageW(Handle(), EM_SETSEL, 0, -1);
}

void TCustomEdit::Change() {
    if (OnChange) OnChange(this);
}

void TCustomEdit::WndProc(TMessage& message) {
    switch (message.Msg) {
    case CN_COMMAND: CNCommand(message); return;
    case WM_SETFOCUS:
        // The base class handles the focus change first, and the selection is set on top of it. If
        // the left button is down, the focus came with a click that is placing the caret, and
        // selecting everything would override it.
        TWinControl::WndProc(message);
        if (FAutoSelect && !(GetKeyState(VK_LBUTTON) < 0)) SendMessageW(FHandle, EM_SETSEL, 0, -1);
        return;
    default: TWinControl::WndProc(message); return;
    }
}

void TCustomEdit::CNCommand(TMessage& message) {
    // The notification code is in the high word of WParam. Changes made while the control is
    // loading are not reported to OnChange.
    if (HIWORD(message.WParam) == EN_CHANGE && !IsLoading()) Change();
}

// --- TCustomMemo

namespace {

// A memo's lines, read from and written to its text (window or stored), CR LF between lines.
class TMemoStrings : public TStrings {
public:
    explicit TMemoStrings(TCustomMemo& memo) : FMemo(memo) {}

    int Count() const override { return static_cast<int>(Split().size()); }
    String Get(int index) const override {
        // Every call splits the whole text again, so a loop that calls Get for each line does work
        // that grows with the square of the line count. Copy the lines first when there are many.
        const auto lines = Split();
        CheckIndex(index, static_cast<int>(lines.size()));
        return lines[static_cast<size_t>(index)];
    }
    void Put(int index, const String& text) override {
        auto lines = Split();
        CheckIndex(index, static_cast<int>(lines.size()));
        lines[static_cast<size_t>(index)] = text;
        Join(lines);
    }
    void Insert(int index, const String& text) override {
        auto lines = Split();
        // The bound is one more than in Put and Delete, because inserting at Count() appends: with
        // three lines the indexes 0 to 3 are valid.
        CheckIndex(index, static_cast<int>(lines.size()) + 1);
        lines.insert(lines.begin() + index, text);
        Join(lines);
    }
    void Delete(int index) override {
        auto lines = Split();
        CheckIndex(index, static_cast<int>(lines.size()));
        lines.erase(lines.begin() + index);
        Join(lines);
    }
    void Clear() override { FMemo.SetText(String()); }

private:
    std::vector<String> Split() const {
        TStringList list;
        list.SetText(FMemo.Text());
        std::vector<String> lines;
        for (int i = 0; i < list.Count(); ++i)
            lines.push_back(list.Get(i));
        return lines;
    }
    void Join(const std::vector<String>& lines) {
        String text;
        for (size_t i = 0; i < lines.size(); ++i) {
            // The break goes before each line except the first, so the lines a and b become a, CR
            // LF, b with no break at the end.
            if (i) text += "\r\n";
            text += lines[i];
        }
        FMemo.SetText(text);
    }

    TCustomMemo& FMemo;
};

} // namespace

// The strings object holds a reference to this memo and is owned by it, so the reference stays
// valid for as long as FLines exists.
TCustomMemo::TCustomMemo(TComponent* owner) : TCustomEdit(owner), FLines(std::make_unique<TMemoStrings>(*this)) {
    StoreBounds(0, 0, 185, 89);
}

TCustomMemo::~TCustomMemo() = default;

// Changes the contents and keeps the FLines object, so a pointer obtained from Lines() stays
// usable. Null empties the memo.
void TCustomMemo::SetLines(const TStrings* value) {
    if (value)
        FLines->Assign(*value);
    else
        FLines->Clear();
}

void TCustomMemo::CreateParams(TCreateParams& params) {
    TCustomEdit::CreateParams(params);
    // The scroll bar bits must be added before the wrap test, which reads WS_HSCROLL. The
    // ES_AUTOHSCROLL it may remove was set by TCustomEdit::CreateParams.
    params.Style |= ES_MULTILINE | ScrollStyleBits(FScrollBars);
    // Wrapping lines cannot scroll sideways.
    if (FWordWrap && !(params.Style & WS_HSCROLL)) params.Style &= ~ES_AUTOHSCROLL;
    if (FWantReturns) params.Style |= ES_WANTRETURN;
}

void TCustomMemo::SetScrollBars(TScrollStyle value) {
    if (value == FScrollBars) return;
    FScrollBars = value;
    RecreateWnd();
}

void TCustomMemo::SetWordWrap(bool value) {
    if (value == FWordWrap) return;
    FWordWrap = value;
    RecreateWnd();
}

void TCustomMemo::WndProc(TMessage& message) {
    if (message.Msg == WM_GETDLGCODE) {
        // The window's own answer is taken first and then adjusted. WParam holds the key in
        // question, so wanting all keys is withdrawn just for Tab or Return, which then go to the
        // form's dialog handling, and other keys keep working in the memo.
        TCustomEdit::WndProc(message);
        if (FWantTabs)
            message.Result |= DLGC_WANTTAB;
        else if (message.WParam == VK_TAB)
            message.Result &= ~(DLGC_WANTTAB | DLGC_WANTALLKEYS);
        if (!FWantReturns && message.WParam == VK_RETURN) message.Result &= ~DLGC_WANTALLKEYS;
        return;
    }
    TCustomEdit::WndProc(message);
}

// --- TRichEdit

const wchar_t* TRichEdit::EditClassName() const {
    // Loading the library registers the window class. CreateParams asks for the name, so this
    // happens before the window is created.
    LoadRichEditLibrary();
    return RICHEDIT_CLASSW;
}

} // namespace veneer
