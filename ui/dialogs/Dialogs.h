// Message boxes of the library's own: ShowMessage opens a modal TMessageForm (window class
// "TMessageForm") with the text and an OK button, sized to the text.
#pragma once

#include "ui/controls/Form.h"

#include <functional>

namespace veneer {

class TButton;
class TLabel;

class TMessageForm : public TForm {
    VENEER_CLASS(TMessageForm, TForm)
public:
    explicit TMessageForm(TComponent* owner);

    // Puts the text in and sizes the form to it (at most half the screen wide, wrapping longer lines).
    void SetMessage(const String& text);
    TLabel* Message() const { return FMessage; }
    TButton* OkButton() const { return FOkButton; }

private:
    TLabel* FMessage;
    TButton* FOkButton;
};

// Shows text in a modal TMessageForm and returns when it is closed (OK, Enter, Escape, WM_CLOSE).
void ShowMessage(const String& text);

// Called with each message form once it is shown, before its modal loop waits for the user: lets a
// test (or an automation) read it and answer it, e.g. with SetModalResult(mrOk). Empty: none.
using TMessageFormHook = std::function<void(TMessageForm& form)>;
void SetMessageFormHook(TMessageFormHook hook);

} // namespace veneer
