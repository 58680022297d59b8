// TItemStrings: the items of a list box or combo box as a TStrings. While the control has a window
// the lines live in the window (LB_* / CB_* messages); without one, and across a re-creation of the
// window, they are kept here.
#pragma once

#include "ui/core/Strings.h"

#include <windows.h>

#include <vector>

namespace veneer {

class TWinControl;

// The message numbers of one list kind.
struct TItemMessages {
    UINT GetCount, GetText, GetTextLen, AddString, InsertString, DeleteString, ResetContent, Error;
};
extern const TItemMessages kListBoxMessages;
extern const TItemMessages kComboBoxMessages;

class TItemStrings : public TStrings {
public:
    TItemStrings(TWinControl& control, const TItemMessages& messages);

    int Count() const override;
    String Get(int index) const override;
    void Put(int index, const String& text) override;
    void Insert(int index, const String& text) override;
    void Delete(int index) override;
    void Clear() override;

    // A sorted control inserts at its own place: Insert at the end adds instead.
    void SetSorted(bool sorted) { FSorted = sorted; }

    // The window was made: put the kept lines into it. The window is going: keep its lines.
    void WindowCreated();
    void WindowDestroying();

    TNotifyEvent OnChange;

private:
    HWND Window() const;
    void Changed();

    TWinControl& FControl;
    const TItemMessages& FMessages;
    std::vector<String> FKept;
    bool FSorted = false;
};

} // namespace veneer
