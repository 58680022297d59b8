// Tells a tool that drives a program (the screenshot scripts) when its windows are skinned and painted:
// each request, a line on standard input, is answered "NAME: settled N" once the skin manager has
// carried out its last request and every paint that followed is done. A fixed wait cannot know that.
#pragma once

#include "ui/core/Text.h"

#include <windows.h>

#include <functional>
#include <memory>

namespace veneer {

// Whether the calling thread's windows are at rest: the skin manager's timer waits for no request and no
// form skin waiting to go, and the thread's queue holds no paint, input, posted or sent message.
bool WindowsAtRest();

class TSettleSignal {
public:
    using TAnswer = std::function<void(const String& line)>;
    using TWordHandler = std::function<void(const String& word)>;

    // `answer` writes one line (standard error in the programs). `onWord` is given every request as it
    // arrives, before the wait: a program may take a word as a step to make (the MDI program's "next").
    TSettleSignal(String programName, TAnswer answer, TWordHandler onWord = {});
    ~TSettleSignal();
    TSettleSignal(const TSettleSignal&) = delete;
    TSettleSignal& operator=(const TSettleSignal&) = delete;

    // Takes a request from any thread; it is handled and answered by the thread that made the signal.
    void Request(const String& word);
    // Reads requests, one a line, from standard input on a thread of its own.
    void ListenToStandardInput();

    int Answered() const { return FAnswered; }

private:
    struct Inbox;
    static LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void TakeRequests();
    void CheckRest();

    String FProgramName;
    TAnswer FAnswer;
    TWordHandler FOnWord;
    std::shared_ptr<Inbox> FInbox; // shared with the thread reading standard input
    HWND FWindow = nullptr;
    int FWaiting = 0;   // requests not answered yet
    int FRestTicks = 0; // consecutive checks that found the windows at rest
    int FAnswered = 0;
};

// The programs' answer: one line on standard error, flushed at once (the tool reads it as it comes).
void WriteStandardErrorLine(const String& line);

} // namespace veneer
