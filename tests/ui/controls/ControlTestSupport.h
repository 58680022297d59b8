// Shared fixture of the window-layer tests: an application object that the message pump hands every
// message to, and small controls that record what reaches them.
#pragma once

#include "ui/controls/Application.h"
#include "ui/controls/GraphicControl.h"
#include "ui/controls/WinControl.h"
#include "tests/harness/MessagePump.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace veneer::test {

using testing::PumpQueued;
using testing::PumpUntil;
using testing::PumpWhileATimerTicks;

// A thread timer procedure that ends a Run() which would otherwise hang if what a test waits for
// never happened.
inline void CALLBACK StopRunning(HWND, UINT, UINT_PTR, DWORD) {
    if (Application) Application->Terminate();
}

class ControlTest : public ::testing::Test {
protected:
    void SetUp() override {
        FApp = std::make_unique<TApplication>();
        FPumpThroughApp = std::make_unique<testing::PumpThrough>([] { Application->ProcessMessages(); });
    }
    void TearDown() override {
        FPumpThroughApp.reset();
        FApp.reset();
    }

    // An empty form of the given client size at (100, 100), shown.
    TForm* ShowForm(int clientWidth = 200, int clientHeight = 150) {
        auto* form = new TForm(FApp.get());
        form->SetBounds(100, 100, 300, 300);
        form->SetClientWidth(clientWidth);
        form->SetClientHeight(clientHeight);
        form->Show();
        PumpQueued();
        return form;
    }

    std::unique_ptr<TApplication> FApp;
    std::unique_ptr<testing::PumpThrough> FPumpThroughApp;
};

// Records the messages that pass through a control's WindowProc, forwarding every one to the
// procedure it replaced; a skin does the same.
class WindowProcRecorder {
public:
    explicit WindowProcRecorder(TControl& control) : FControl(control), FSaved(control.WindowProc) {
        control.WindowProc = TWndMethod::Of<&WindowProcRecorder::Record>(this);
    }
    ~WindowProcRecorder() { Restore(); }
    void Restore() {
        if (FControl.WindowProc == TWndMethod::Of<&WindowProcRecorder::Record>(this))
            FControl.WindowProc = FSaved;
    }
    std::vector<unsigned> Seen;
    std::function<bool(TMessage&)> Consume; // answers true to keep a message from the control

    int Count(unsigned msg) const { return static_cast<int>(std::count(Seen.begin(), Seen.end(), msg)); }

private:
    void Record(TMessage& message) {
        Seen.push_back(message.Msg);
        if (Consume && Consume(message)) return;
        FSaved(message);
    }
    TControl& FControl;
    TWndMethod FSaved;
};

} // namespace veneer::test
