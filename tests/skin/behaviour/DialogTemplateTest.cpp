// A dialog made from a program's template gets the client area the program asked for, skinned or not:
// one that grows once it is up keeps what it grew by, and a file dialog that takes the program's own
// template below its controls keeps all of it.
#include "tests/skin/behaviour/FrameTwins.h"
#include "tests/harness/MessagePump.h"
#include "veneer/veneer.h"

#include <windows.h>
#include <commdlg.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <vector>

namespace veneer::testing {
namespace {

constexpr int GroupId = 1100;

constexpr DWORD ChildStyle = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | DS_CONTROL | DS_3DLOOK;
constexpr DWORD TopLevelStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;

// An in-memory template, as a program's resource would be: a group box with two radio buttons, in
// dialog units.
class DialogTemplate {
public:
    explicit DialogTemplate(DWORD style) {
        Align();
        DLGTEMPLATE dialog{};
        dialog.style = style;
        dialog.cdit = 3;
        dialog.cx = 240;
        dialog.cy = 50;
        Put(&dialog, sizeof dialog);
        Word(0); // no menu
        Word(0); // the dialog class
        Word(0); // no title
        Item(BS_GROUPBOX, 6, 2, 228, 44, GroupId, L"Export range");
        Item(BS_AUTORADIOBUTTON | WS_TABSTOP, 14, 14, 100, 10, GroupId + 1, L"All");
        Item(BS_AUTORADIOBUTTON, 14, 28, 100, 10, GroupId + 2, L"Selected branch");
    }
    const DLGTEMPLATE* Template() const { return reinterpret_cast<const DLGTEMPLATE*>(FWords.data()); }
    // OFN_ENABLETEMPLATEHANDLE takes the template's memory as its "instance".
    HINSTANCE Handle() const { return reinterpret_cast<HINSTANCE>(const_cast<WORD*>(FWords.data())); }

private:
    void Put(const void* data, std::size_t bytes) {
        const std::size_t at = FWords.size();
        FWords.resize(at + (bytes + 1) / 2);
        std::memcpy(FWords.data() + at, data, bytes);
    }
    void Word(WORD word) { FWords.push_back(word); }
    void Align() {
        if (FWords.size() % 2) FWords.push_back(0); // DLGITEMTEMPLATEs start on a DWORD
    }
    void Item(DWORD style, short x, short y, short cx, short cy, WORD id, const wchar_t* text) {
        Align();
        DLGITEMTEMPLATE item{WS_CHILD | WS_VISIBLE | style, 0, x, y, cx, cy, id};
        Put(&item, sizeof item);
        Word(0xFFFF);
        Word(0x0080); // BUTTON
        Put(text, (std::wcslen(text) + 1) * sizeof(wchar_t));
        Word(0); // no creation data
    }

    std::vector<WORD> FWords;
};

// What the program sees of its dialog once it is up and settled.
struct DialogFacts {
    SIZE Client{};
    RECT Group{}; // the template's group box, in the dialog's client coordinates
    bool Seen = false;
    bool Skinned = false;
};
DialogFacts facts;
HWND templateChild;

UINT_PTR CALLBACK Hook(HWND child, UINT message, WPARAM, LPARAM) {
    if (message == WM_INITDIALOG) templateChild = child;
    return 0;
}

// Reads the facts of `dialog`, whose template's controls are children of `holder`, and closes it.
void InspectAndClose(HWND dialog, HWND holder) {
    if (SkinningOn()) PumpUntil([&] { return IsWindowSkinned(dialog); }, 10000);
    Settle();
    RECT client{};
    GetClientRect(dialog, &client);
    facts.Client = {client.right, client.bottom};
    GetWindowRect(GetDlgItem(holder, GroupId), &facts.Group);
    MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&facts.Group), 2);
    facts.Skinned = IsWindowSkinned(dialog);
    facts.Seen = true;
    PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
}

void CALLBACK InspectFileDialog(HWND, UINT, UINT_PTR id, DWORD) {
    if (!templateChild || !IsWindowVisible(GetParent(templateChild))) return;
    KillTimer(nullptr, id);
    InspectAndClose(GetParent(templateChild), templateChild);
}

DialogFacts ShowSaveDialog() {
    facts = {};
    templateChild = nullptr;
    static const DialogTemplate childTemplate(ChildStyle);
    wchar_t file[MAX_PATH] = L"export.reg";
    OPENFILENAMEW dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hInstance = childTemplate.Handle();
    dialog.lpstrFilter = L"Registration files\0*.reg\0";
    dialog.lpstrFile = file;
    dialog.nMaxFile = MAX_PATH;
    dialog.lpstrTitle = L"Export registry file";
    dialog.Flags = OFN_EXPLORER | OFN_ENABLEHOOK | OFN_ENABLETEMPLATEHANDLE | OFN_HIDEREADONLY;
    dialog.lpfnHook = Hook;
    SetTimer(nullptr, 0, 50, InspectFileDialog);
    GetSaveFileNameW(&dialog);
    return facts;
}

// A dialog that finishes its layout once it is up, as programs do from a message they post themselves
// in WM_INITDIALOG: it grows by `GrowBy` pixels to make room below its template.
constexpr UINT FinishLayout = WM_APP + 1;
constexpr int GrowBy = 80;
HWND grownDialog;

INT_PTR CALLBACK GrowingDialog(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
    case WM_INITDIALOG:
        grownDialog = dialog;
        PostMessageW(dialog, FinishLayout, 0, 0);
        return TRUE;
    case FinishLayout: {
        RECT bounds{};
        GetWindowRect(dialog, &bounds);
        SetWindowPos(dialog, nullptr, 0, 0, bounds.right - bounds.left, bounds.bottom - bounds.top + GrowBy,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        return TRUE;
    }
    case WM_COMMAND:
        if (LOWORD(wParam) == IDCANCEL) EndDialog(dialog, IDCANCEL);
        return TRUE;
    default: return FALSE;
    }
}

void CALLBACK InspectGrownDialog(HWND, UINT, UINT_PTR id, DWORD) {
    if (!grownDialog || !IsWindowVisible(grownDialog)) return;
    KillTimer(nullptr, id);
    InspectAndClose(grownDialog, grownDialog);
}

DialogFacts ShowGrowingDialog() {
    facts = {};
    grownDialog = nullptr;
    static const DialogTemplate dialogTemplate(TopLevelStyle);
    SetTimer(nullptr, 0, 50, InspectGrownDialog);
    DialogBoxIndirectParamW(GetModuleHandleW(nullptr), dialogTemplate.Template(), nullptr, GrowingDialog, 0);
    return facts;
}

class DialogTemplateTest : public FrameTwinTest {};

TEST_F(DialogTemplateTest, ADialogThatGrowsOnceItIsUpKeepsTheClientAreaItAskedFor) {
    const DialogFacts plain = ShowGrowingDialog();
    ASSERT_TRUE(plain.Seen);
    ASSERT_FALSE(plain.Skinned);

    SkinDialogs();
    ASSERT_TRUE(SetSkinning(true));
    const DialogFacts skinned = ShowGrowingDialog();
    ASSERT_TRUE(skinned.Seen);
    ASSERT_TRUE(skinned.Skinned);
    EXPECT_EQ(skinned.Client.cx, plain.Client.cx);
    EXPECT_EQ(skinned.Client.cy, plain.Client.cy) << "the bottom part the dialog made room for is cut off";
}

// The file dialog starts threads: not run where the 32-bit Wine runs through qemu-i386
// (docs/development.md, "The 32-bit build where the kernel cannot run 32-bit programs").
bool DialogThreadsUntrusted() {
    return sizeof(void*) == 4 && GetEnvironmentVariableW(L"VENEER_QEMU_I386", nullptr, 0) != 0;
}

TEST_F(DialogTemplateTest, AFileDialogWithTheProgramsTemplateKeepsItsWholeClientArea) {
    if (DialogThreadsUntrusted()) {
        std::printf("Not run: the 32-bit Wine under qemu-i386 cannot be trusted with the dialog's threads\n");
        return;
    }
    const DialogFacts plain = ShowSaveDialog();
    ASSERT_TRUE(plain.Seen);
    ASSERT_FALSE(plain.Skinned);
    ASSERT_LE(plain.Group.bottom, plain.Client.cy) << "the unskinned dialog shows the whole template";

    SkinDialogs();
    ASSERT_TRUE(SetSkinning(true));
    const DialogFacts skinned = ShowSaveDialog();
    ASSERT_TRUE(skinned.Seen);
    ASSERT_TRUE(skinned.Skinned);
    EXPECT_EQ(skinned.Client.cx, plain.Client.cx);
    EXPECT_EQ(skinned.Client.cy, plain.Client.cy);
    EXPECT_LE(skinned.Group.bottom, skinned.Client.cy) << "the template's group box is cut off";
}

// The brush a dialog's procedure answers for its labels; none leaves them to the system.
HBRUSH labelBrush = nullptr;

INT_PTR CALLBACK ColouringDialog(HWND, UINT message, WPARAM wParam, LPARAM) {
    if (message == WM_CTLCOLORSTATIC && labelBrush) {
        SetBkMode(reinterpret_cast<HDC>(wParam), OPAQUE);
        return reinterpret_cast<INT_PTR>(labelBrush);
    }
    return message == WM_INITDIALOG;
}

// A dialog that colours its labels itself keeps its brush and background mode when skinned; one that
// leaves them to the system shows the skin's face through them.
TEST_F(DialogTemplateTest, ADialogThatColoursItsLabelsKeepsItsColoursSkinned) {
    SkinDialogs();
    const DialogTemplate dialogTemplate(TopLevelStyle | WS_VISIBLE);
    HBRUSH programBrush = CreateSolidBrush(RGB(10, 120, 30));
    HWND dialog = Keep(CreateDialogIndirectParamW(GetModuleHandleW(nullptr), dialogTemplate.Template(), nullptr,
                                                  ColouringDialog, 0));
    ASSERT_TRUE(dialog);
    SkinningOn(dialog);
    HWND label = GetDlgItem(dialog, GroupId + 1);
    HDC dc = GetDC(label);
    for (HBRUSH brush : {programBrush, static_cast<HBRUSH>(nullptr)}) {
        SCOPED_TRACE(brush ? "the program's brush" : "the system's");
        labelBrush = brush;
        SetBkMode(dc, OPAQUE);
        const LRESULT answer = SendMessageW(dialog, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
                                            reinterpret_cast<LPARAM>(label));
        if (brush) {
            EXPECT_EQ(answer, reinterpret_cast<LRESULT>(brush));
            EXPECT_EQ(GetBkMode(dc), OPAQUE);
        } else {
            EXPECT_NE(answer, reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE)));
            EXPECT_EQ(GetBkMode(dc), TRANSPARENT);
        }
    }
    labelBrush = nullptr;
    ReleaseDC(label, dc);
    DeleteObject(programBrush);
}

} // namespace
} // namespace veneer::testing
