// Tells a tool that drives a program (the screenshot scripts) when its windows are skinned and painted:
// each request, a line the tool appends to a file, is answered "NAME: settled N client X,Y" once the
// skin manager has carried out its last request and every paint that followed is done (X,Y: the main
// form's client area on the screen). A fixed wait cannot know that.
#pragma once

#include "ui/core/Text.h"

#include <windows.h>

#include <functional>

namespace veneer {

// Whether the calling thread's windows are at rest: the skin manager's timer waits for no request and no
// form skin waiting to go, and the thread's queue holds no paint, input, posted or sent message.
bool WindowsAtRest();

class TSettleSignal {
public:
    using TAnswer = std::function<void(const String& line)>;
    using TWordHandler = std::function<void(const String& word)>;

    // Reads requests from `requestFile`, one a line, as they are appended (a file that is not there yet
    // holds none). `answer` writes one line (standard error in the programs). `onWord` is given every
    // request as it arrives, before the wait: a program may take a word as a step to make (the MDI
    // program's "next").
    TSettleSignal(String programName, String requestFile, TAnswer answer, TWordHandler onWord = {});
    ~TSettleSignal();
    TSettleSignal(const TSettleSignal&) = delete;
    TSettleSignal& operator=(const TSettleSignal&) = delete;

    int Answered() const { return FAnswered; }

private:
    static LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void Tick();
    void TakeRequests();
    static String MainFormClientOrigin();

    String FProgramName;
    String FRequestFile;
    TAnswer FAnswer;
    TWordHandler FOnWord;
    HWND FWindow = nullptr;
    LONGLONG FRead = 0; // bytes of the request file taken so far (whole lines only)
    int FWaiting = 0;   // requests not answered yet
    int FRestTicks = 0; // consecutive ticks that found the windows at rest
    int FAnswered = 0;
};

// The programs' answer: one line on standard error, flushed at once (the tool reads it as it comes).
void WriteStandardErrorLine(const String& line);

} // namespace veneer
