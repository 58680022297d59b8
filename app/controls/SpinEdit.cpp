/*
 * Keeps a number in an edit control as both a committed value and its formatted text. While the
 * user types, the text runs ahead of FValue; Value reads the text, and SetValue clamps a number,
 * stores it and writes the text anew. Buttons, keys, loss of focus and the published setters all
 * end in SetValue, except for the increment and page size, which are only stored. The up-down
 * window is a child of the edit and lives exactly as long as the edit's own window.
 */
#include "app/controls/SpinEdit.h"

#include "app/controls/DecimalText.h"
#include "ui/core/ClassBuilder.h"

#include <commctrl.h>

#include <algorithm>

namespace veneer {

VENEER_PUBLISH(TSpinEdit) {
    published.Property("Decimals", &TSpinEdit::Decimals, &TSpinEdit::SetDecimals).Default(0);
    published.Property("Increment", &TSpinEdit::IncrementText, &TSpinEdit::SetIncrementText);
    published.Property("Min", &TSpinEdit::MinText, &TSpinEdit::SetMinText);
    published.Property("Max", &TSpinEdit::MaxText, &TSpinEdit::SetMaxText);
    published.Property("PageSize", &TSpinEdit::PageSizeText, &TSpinEdit::SetPageSizeText);
    published.Property("Value", &TSpinEdit::ValueText, &TSpinEdit::SetValueText);
}

namespace {
constexpr int kButtonsWidth = 15;
}

TSpinEdit::TSpinEdit(TComponent* owner) : TCustomEdit(owner) {
    SetValue(0);
}

TSpinEdit::~TSpinEdit() = default;

// Text that holds no number falls back to the last committed value.
double TSpinEdit::Value() const {
    return std::clamp(ParseDecimal(Text(), FValue), FMin, FMax);
}

void TSpinEdit::SetValue(double value) {
    // The inner max keeps the upper bound from falling below the lower one, as std::clamp
    // requires. With Min set to 200 while Max is still 100, the value becomes 200.
    FValue = std::clamp(value, FMin, std::max(FMin, FMax));
    SetText(FormatDecimal(FValue, FDecimals));
}

void TSpinEdit::SetDecimals(int value) {
    FDecimals = std::clamp(value, 0, 12);
    // Rewrites the text with the new number of decimals.
    SetValue(FValue);
}

String TSpinEdit::IncrementText() const {
    return FormatDecimal(FIncrement, FDecimals);
}
void TSpinEdit::SetIncrementText(const String& value) {
    FIncrement = ParseDecimal(value, FIncrement);
}
String TSpinEdit::MinText() const {
    return FormatDecimal(FMin, FDecimals);
}
void TSpinEdit::SetMinText(const String& value) {
    FMin = ParseDecimal(value, FMin);
    // Setting the value again pulls it inside the moved limit.
    SetValue(FValue);
}
String TSpinEdit::MaxText() const {
    return FormatDecimal(FMax, FDecimals);
}
void TSpinEdit::SetMaxText(const String& value) {
    FMax = ParseDecimal(value, FMax);
    SetValue(FValue);
}
String TSpinEdit::PageSizeText() const {
    return FormatDecimal(FPageSize, FDecimals);
}
void TSpinEdit::SetPageSizeText(const String& value) {
    FPageSize = ParseDecimal(value, FPageSize);
}
void TSpinEdit::SetValueText(const String& value) {
    SetValue(ParseDecimal(value, FValue));
}

void TSpinEdit::Step(double delta) {
    // Starts from Value, not FValue, so typed text counts: 95 typed over an old 20, plus 10, gives
    // 100 when Max is 100.
    SetValue(Value() + delta);
}

void TSpinEdit::CreateParams(TCreateParams& params) {
    TCustomEdit::CreateParams(params);
    params.Style |= WS_CLIPCHILDREN; // the edit must not paint over its buttons
}

void TSpinEdit::CreateWnd() {
    TCustomEdit::CreateWnd();
    // No buddy: the up-down would move out of the edit. It only reports clicks (UDN_DELTAPOS) to the edit.
    FButtons = CreateWindowExW(0, UPDOWN_CLASSW, nullptr, WS_CHILD | WS_VISIBLE, 0, 0, 0, 0, FHandle, nullptr,
                               GetModuleHandleW(nullptr), nullptr);
    SendMessageW(FButtons, UDM_SETRANGE32, 0, 2); // up counts +1, down -1, from the middle
    SendMessageW(FButtons, UDM_SETPOS32, 0, 1);
    // The 16 pixels kept free on the right stop text from running under the buttons.
    SendMessageW(FHandle, EM_SETMARGINS, EC_RIGHTMARGIN, MAKELPARAM(0, kButtonsWidth + 1));
    PlaceButtons();
}

void TSpinEdit::DestroyWnd() {
    FButtons = nullptr; // a child of the edit: it goes with it
    TCustomEdit::DestroyWnd();
}

void TSpinEdit::PlaceButtons() {
    // WM_SIZE can arrive before the buttons exist.
    if (!FButtons) return;
    RECT client{};
    GetClientRect(FHandle, &client);
    MoveWindow(FButtons, client.right - kButtonsWidth, 0, kButtonsWidth, client.bottom, TRUE);
}

void TSpinEdit::WndProc(TMessage& message) {
    switch (message.Msg) {
    case WM_NOTIFY: {
        const auto* header = reinterpret_cast<const NMHDR*>(message.LParam);
        if (header->hwndFrom == FButtons && header->code == UDN_DELTAPOS) {
            // Only the sign is used, since the up-down enlarges iDelta while a button is held
            // down.
            Step(reinterpret_cast<const NMUPDOWN*>(header)->iDelta > 0 ? FIncrement : -FIncrement);
            message.Result = 1; // keep the up-down's own position: it only counts clicks
            return;
        }
        break;
    }
    // The stepping keys return early, so the edit does not move its caret as well.
    case WM_KEYDOWN:
        switch (message.WParam) {
        case VK_UP: Step(FIncrement); return;
        case VK_DOWN: Step(-FIncrement); return;
        case VK_PRIOR: Step(FPageSize); return;
        case VK_NEXT: Step(-FPageSize); return;
        }
        break;
    case WM_KILLFOCUS: SetValue(Value()); break; // typed text becomes a value in range
    case WM_SIZE:
        TCustomEdit::WndProc(message);
        PlaceButtons();
        return;
    }
    TCustomEdit::WndProc(message);
}

} // namespace veneer
