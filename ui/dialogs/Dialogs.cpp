/*
 * Builds and runs a modal message dialog from a piece of text. ShowMessage creates the form,
 * SetMessage measures the text and lays out label, button and client area around it, and ShowModal
 * then blocks until the dialog is answered. One hook, shared by the whole process through Hook(),
 * can be given the form from its OnShow event. The form is destroyed when ShowMessage returns.
 */
#include "ui/dialogs/Dialogs.h"

#include "ui/controls/Application.h"
#include "ui/controls/Buttons.h"
#include "ui/controls/Label.h"
#include "ui/controls/Screen.h"
#include "ui/core/ClassBuilder.h"
#include "ui/graphics/Font.h"

#include <algorithm>
#include <memory>

namespace veneer {

VENEER_PUBLISH(TMessageForm) {}

namespace {

// The function-local static is built on first call, so a hook may be set during start-up of other
// static objects.
TMessageFormHook& Hook() {
    static TMessageFormHook hook;
    return hook;
}

constexpr int kMargin = 12;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 25;

} // namespace

void SetMessageFormHook(TMessageFormHook hook) {
    Hook() = std::move(hook);
}

TMessageForm::TMessageForm(TComponent* owner) : TForm(owner) {
    SetBorderStyle(bsDialog);
    SetPosition(poScreenCenter);
    if (Application) SetCaption(Application->Title());
    FMessage = new TLabel(this);
    FMessage->SetName("Message");
    FMessage->SetWordWrap(true);
    FMessage->SetParent(this);
    FOkButton = new TButton(this);
    FOkButton->SetName("OK");
    FOkButton->SetCaption("OK");
    FOkButton->SetModalResult(mrOk);
    FOkButton->SetDefault(true);
    FOkButton->SetCancel(true);
    FOkButton->SetParent(this);
    SetActiveControl(FOkButton);
}

void TMessageForm::SetMessage(const String& text) {
    // Measure the text wrapped at half the screen's width, then fit the form around it.
    RECT r{0, 0, std::max(Screen->Width() / 2, 200), 0};
    HDC screen = GetDC(nullptr);
    {
        ScopedSelectObject font(screen, FMessage->Font()->Handle());
        // Empty text is measured as one space, so the label still gets the height of a line. The
        // inner block puts the old font back before the DC is released.
        const std::wstring wide = Widen(text.empty() ? String(" ") : text);
        DrawTextW(screen, wide.c_str(), static_cast<int>(wide.size()), &r,
                  DT_CALCRECT | DT_WORDBREAK | DT_EXPANDTABS);
    }
    ReleaseDC(nullptr, screen);
    const int textWidth = std::max<int>(r.right, kButtonWidth);
    FMessage->SetAutoSize(false);
    FMessage->SetBounds(kMargin, kMargin, r.right, r.bottom);
    FMessage->SetCaption(text);
    SetClientWidth(textWidth + 2 * kMargin);
    // Three margins, the text and the button stack up: text 16 high gives 12 + 16 + 12 + 25 + 12 =
    // 77.
    SetClientHeight(kMargin + r.bottom + kMargin + kButtonHeight + kMargin);
    FOkButton->SetBounds((ClientWidth() - kButtonWidth) / 2, kMargin + r.bottom + kMargin, kButtonWidth,
                         kButtonHeight);
}

void ShowMessage(const String& text) {
    std::unique_ptr<TMessageForm> form(new TMessageForm(Application));
    form->SetMessage(text);
    if (Hook()) {
        TMessageForm* raw = form.get();
        raw->OnShow = TNotifyEvent([raw](TObject*) {
            // After the window is up, from the queue: the modal loop is running by then.
            PostMessageW(raw->Handle(), WM_NULL, 0, 0);
            if (Hook()) Hook()(*raw);
        });
    }
    form->ShowModal();
}

} // namespace veneer
