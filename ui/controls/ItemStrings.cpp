/*
 * Gives list box and combo box items one string list interface, with the message table choosing
 * which control is addressed. Each operation asks Window() whether to work on the window or on
 * FKept, so just one of the two is current at a time. WindowCreated and WindowDestroying move the
 * lines across without firing OnChange, since the content stays the same.
 */
#include "ui/controls/ItemStrings.h"

#include "ui/controls/WinControl.h"
#include "ui/core/Exceptions.h"

#include <algorithm>

namespace veneer {

// The values are matched by position, so their order must follow the fields of TItemMessages.
const TItemMessages kListBoxMessages{LB_GETCOUNT,    LB_GETTEXT,      LB_GETTEXTLEN, LB_ADDSTRING,
                                     LB_INSERTSTRING, LB_DELETESTRING, LB_RESETCONTENT, static_cast<UINT>(LB_ERR)};
const TItemMessages kComboBoxMessages{CB_GETCOUNT,    CB_GETLBTEXT,    CB_GETLBTEXTLEN, CB_ADDSTRING,
                                      CB_INSERTSTRING, CB_DELETESTRING, CB_RESETCONTENT, static_cast<UINT>(CB_ERR)};

TItemStrings::TItemStrings(TWinControl& control, const TItemMessages& messages)
    : FControl(control), FMessages(messages) {}

HWND TItemStrings::Window() const {
    return FControl.HandleAllocated() ? const_cast<TWinControl&>(FControl).Handle() : nullptr;
}

int TItemStrings::Count() const {
    if (HWND window = Window()) return static_cast<int>(SendMessageW(window, FMessages.GetCount, 0, 0));
    return static_cast<int>(FKept.size());
}

String TItemStrings::Get(int index) const {
    CheckIndex(index, Count());
    HWND window = Window();
    if (!window) return FKept[static_cast<size_t>(index)];
    const auto length = SendMessageW(window, FMessages.GetTextLen, static_cast<WPARAM>(index), 0);
    // Covers both an empty line and the negative error result.
    if (length <= 0) return String();
    // One more for the terminating null, which the message writes too; the resize below cuts it
    // off again, so "abc" takes 4 characters and ends as 3.
    std::wstring text(static_cast<size_t>(length) + 1, L'\0');
    const auto copied =
        SendMessageW(window, FMessages.GetText, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.data()));
    text.resize(copied > 0 ? static_cast<size_t>(copied) : 0);
    return Narrow(text);
}

void TItemStrings::Put(int index, const String& text) {
    CheckIndex(index, Count());
    // The line is replaced by removal and insertion, so OnChange fires twice. In a sorted list of
    // 3, Put(2) finds index 2 equal to the new count and the line is sorted in; Put(1) stays at 1.
    Delete(index);
    Insert(index, text);
}

void TItemStrings::Insert(int index, const String& text) {
    // One past the last line is allowed and means append.
    CheckIndex(index, Count() + 1);
    if (HWND window = Window()) {
        const std::wstring wide = Widen(text);
        const bool add = FSorted && index == Count();
        const auto result = add ? SendMessageW(window, FMessages.AddString, 0, reinterpret_cast<LPARAM>(wide.c_str()))
                                : SendMessageW(window, FMessages.InsertString, static_cast<WPARAM>(index),
                                               reinterpret_cast<LPARAM>(wide.c_str()));
        // Any negative result counts, as running out of space has a code of its own besides the
        // general error.
        if (result < 0) throw EListError("the list refused the line '" + text + "'");
    } else {
        if (FSorted && index == static_cast<int>(FKept.size())) {
            // Follows the sorted window while there is none, ignoring case: "Banana" goes between
            // "Apple" and "cherry", and an equal line goes after those already there. FKept must
            // already be in this order.
            const auto place = std::upper_bound(FKept.begin(), FKept.end(), text, [](const String& a, const String& b) {
                return LowerCase(a) < LowerCase(b);
            });
            FKept.insert(place, text);
        } else {
            FKept.insert(FKept.begin() + index, text);
        }
    }
    Changed();
}

void TItemStrings::Delete(int index) {
    CheckIndex(index, Count());
    if (HWND window = Window())
        SendMessageW(window, FMessages.DeleteString, static_cast<WPARAM>(index), 0);
    else
        FKept.erase(FKept.begin() + index);
    Changed();
}

void TItemStrings::Clear() {
    if (HWND window = Window())
        SendMessageW(window, FMessages.ResetContent, 0, 0);
    else
        FKept.clear();
    Changed();
}

void TItemStrings::WindowCreated() {
    HWND window = Window();
    // Without a window the kept lines stay where they are, so this must be called once the handle
    // exists.
    if (!window) return;
    for (const String& line : FKept) {
        const std::wstring wide = Widen(line);
        SendMessageW(window, FMessages.AddString, 0, reinterpret_cast<LPARAM>(wide.c_str()));
    }
    FKept.clear();
}

void TItemStrings::WindowDestroying() {
    if (!Window()) return;
    // Count and Get still read from the window here, so this must run before it is destroyed.
    std::vector<String> lines;
    for (int i = 0; i < Count(); ++i)
        lines.push_back(Get(i));
    FKept = std::move(lines);
}

void TItemStrings::Changed() {
    if (OnChange) OnChange(this);
}

} // namespace veneer
