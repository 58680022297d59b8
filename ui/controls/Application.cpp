#include "ui/controls/Application.h"

#include "ui/controls/UtilWindow.h"
#include "ui/core/ClassBuilder.h"

#include <cstdio>

namespace veneer {

VENEER_PUBLISH(TApplication) {}

TApplication* Application = nullptr;

namespace {

void ReportException(std::exception_ptr error) {
    String text = "unknown exception";
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        text = e.what();
    } catch (...) {
    }
    OutputDebugStringW(Widen("veneer: " + text + "\n").c_str());
    std::fprintf(stderr, "veneer: %s\n", text.c_str());
}

} // namespace

void HandleException(TObject* sender, std::exception_ptr error) {
    if (Application)
        Application->HandleException(sender, error);
    else
        ReportException(error);
}

TApplication::TApplication(TComponent* owner) : TComponent(owner) {
    FHandle =
        AllocateWindow(L"TApplication", WS_POPUP | WS_CAPTION | WS_CLIPSIBLINGS | WS_SYSMENU | WS_MINIMIZEBOX,
                       nullptr, TWndMethod::Of<&TApplication::WndProc>(this));
    if (!Application) Application = this;
}

TApplication::~TApplication() {
    Destroying();
    for (int i = ComponentCount() - 1; i >= 0; --i)
        if (auto* form = dynamic_cast<TCustomForm*>(Components(i)); form && form->OnDestroy)
            form->OnDestroy(form);
    DestroyComponents();
    FMainForm = nullptr;
    DeallocateHWnd(FHandle);
    // A quit message this application posted and never read would end the next message loop.
    MSG quit;
    if (FTerminated) PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE);
    if (Application == this) Application = nullptr;
}

void TApplication::Initialize() {}

String TApplication::Title() const {
    wchar_t text[256]{};
    GetWindowTextW(FHandle, text, 256);
    return Narrow(text);
}

void TApplication::SetTitle(const String& value) {
    SetWindowTextW(FHandle, Widen(value).c_str());
}

void TApplication::Notification(TComponent* component, TOperation operation) {
    TComponent::Notification(component, operation);
    if (operation == opRemove && component == FMainForm) FMainForm = nullptr;
}

void TApplication::Run() {
    if (FMainForm && ShowMainForm) FMainForm->Show();
    while (!FTerminated)
        HandleMessage();
}

void TApplication::Terminate() {
    if (!FTerminated) PostQuitMessage(0);
    FTerminated = true;
}

void TApplication::ProcessMessages() {
    MSG msg;
    while (ProcessMessage(msg)) {
    }
}

void TApplication::HandleMessage() {
    MSG msg;
    if (!ProcessMessage(msg) && !FTerminated) WaitMessage();
}

bool TApplication::ProcessMessage(MSG& msg) {
    if (!PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) return false;
    if (msg.message == WM_QUIT) {
        FTerminated = true;
        return true;
    }
    if (!IsKeyMsg(msg) && !IsMDIMsg(msg)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    return true;
}

bool TApplication::IsKeyMsg(const MSG& msg) {
    if (msg.message != WM_KEYDOWN && msg.message != WM_SYSKEYDOWN) return false;
    for (HWND window = msg.hwnd; window; window = GetParent(window)) {
        // The inner window of a control (the edit of a combo box) counts as the control.
        if (TWinControl* control = TWinControl::FindControl(window))
            return control->Perform(CN_BASE + msg.message, msg.wParam, msg.lParam) != 0;
    }
    return false;
}

bool TApplication::IsMDIMsg(const MSG& msg) {
    if (!FMainForm || FMainForm->FormStyle() != fsMDIForm || !FMainForm->ClientHandle()) return false;
    return TranslateMDISysAccel(FMainForm->ClientHandle(), const_cast<MSG*>(&msg)) != FALSE;
}

void TApplication::HandleException(TObject* sender, std::exception_ptr error) {
    if (OnException) {
        OnException(sender, error);
        return;
    }
    ReportException(error);
}

void TApplication::WndProc(TMessage& message) {
    switch (message.Msg) {
    case WM_CLOSE:
        if (FMainForm) FMainForm->Close();
        return;
    case WM_QUERYENDSESSION: message.Result = TRUE; return;
    default: message.Result = DefWindowProcW(FHandle, message.Msg, message.WParam, message.LParam); return;
    }
}

} // namespace veneer
