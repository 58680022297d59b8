// TApplication: the program's hidden window (class "TApplication", the owner of every form), the
// main form, the message loop and the last stop for exceptions raised inside window procedures.
#pragma once

#include "ui/controls/Form.h"
#include "ui/controls/Messages.h"
#include "ui/core/Component.h"

#include <windows.h>

#include <exception>

namespace veneer {

class TApplication : public TComponent {
    VENEER_CLASS(TApplication, TComponent)
public:
    // The first application object made becomes Application.
    explicit TApplication(TComponent* owner = nullptr);
    // Frees the forms (OnDestroy first), then the hidden window.
    ~TApplication() override;

    void Initialize();
    // Creates a form of class T owned by the application (reading its description); the first form
    // created is the main form. reference is set once the form is complete.
    template <class T> void CreateForm(T*& reference) {
        reference = veneer::CreateForm<T>(this);
        if (!FMainForm) FMainForm = reference;
    }
    // Shows the main form and runs the message loop until Terminate (or the main form closes).
    void Run();
    // Handles every message waiting in the queue, then returns.
    void ProcessMessages();
    // Handles one message, waiting for it when the queue is empty.
    void HandleMessage();
    void Terminate();
    bool Terminated() const { return FTerminated; }

    TCustomForm* MainForm() const { return FMainForm; }
    HWND Handle() const { return FHandle; }
    String Title() const;
    void SetTitle(const String& value);
    bool ShowMainForm = true;

    TEvent<void(TObject* sender, std::exception_ptr error)> OnException;
    // Reports an exception that reached a window procedure or a timer: OnException when assigned,
    // else the debugger output and the standard error stream.
    void HandleException(TObject* sender, std::exception_ptr error);

protected:
    void Notification(TComponent* component, TOperation operation) override;

private:
    bool ProcessMessage(MSG& msg);
    // A key meant for a control is offered to it first as CN_KEYDOWN (dialog keys, tab order).
    bool IsKeyMsg(const MSG& msg);
    bool IsMDIMsg(const MSG& msg);
    void WndProc(TMessage& message);

    HWND FHandle = nullptr;
    TCustomForm* FMainForm = nullptr;
    bool FTerminated = false;
};

// The application object, or nullptr while there is none.
extern TApplication* Application;

// Application->HandleException when there is an application, else the default report.
void HandleException(TObject* sender, std::exception_ptr error);

} // namespace veneer
