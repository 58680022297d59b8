// veneer.dll seen from outside, through veneer_c.h and the import library only: its export table holds
// the header's functions and nothing else; every function answers bad input and a foreign thread with
// its status and a reason, and crashes on none; a skin loads from a resource and gives its colours.
#include "tests/harness/MessagePump.h"
#include "veneer/veneer_c.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Asks twice: a null buffer of size 0 only fills `needed`, and the second call fetches the text
// into a buffer of exactly that size. `needed` counts the terminating null, which the last resize
// drops, so "no reason" (needed 1) becomes an empty string. The placeholder keeps a failed read
// from passing for an empty reason.
std::string LastRefusal() {
    size_t needed = 0;
    VeneerLastRefusalUtf8(nullptr, 0, &needed);
    std::string text(needed, '\0');
    if (VeneerLastRefusalUtf8(text.data(), text.size(), nullptr) != VENEER_OK) return "<unreadable>";
    text.resize(needed - 1);
    return text;
}

// The wide form of the same two calls; here `needed` counts wchar_t units, not bytes.
std::wstring LastRefusalW() {
    size_t needed = 0;
    VeneerLastRefusalW(nullptr, 0, &needed);
    std::wstring text(needed, L'\0');
    if (VeneerLastRefusalW(text.data(), text.size(), nullptr) != VENEER_OK) return L"<unreadable>";
    text.resize(needed - 1);
    return text;
}

// Takes the names from the header's text, so a new declaration joins the comparison by itself. A
// header that cannot be opened gives an empty set, which the export test catches by its minimum
// count.
std::set<std::string> DeclaredFunctions() {
    std::ifstream header(VENEER_C_HEADER);
    std::stringstream text;
    text << header.rdbuf();
    const std::string source = text.str();
    // `VENEER_API VeneerStatus WINAPI VeneerApplyNow(` yields `VeneerApplyNow`. The return type
    // must be a single word: a function declared with a pointer or a two-word type would not be
    // matched and would turn up as an extra export.
    const std::regex declaration(R"(VENEER_API\s+\w+\s+WINAPI\s+(\w+)\s*\()");
    std::set<std::string> names;
    for (std::sregex_iterator it(source.begin(), source.end(), declaration), end; it != end; ++it)
        names.insert((*it)[1]);
    return names;
}

// The names of the export table of the loaded veneer.dll, read from its PE headers.
std::set<std::string> ExportedNames() {
    // The handle of a loaded module is its base address, so the relative addresses in the PE
    // headers can be added to it directly.
    const auto* base = reinterpret_cast<const BYTE*>(GetModuleHandleW(L"veneer.dll"));
    if (!base) return {};
    const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
    const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
    const IMAGE_DATA_DIRECTORY& entry = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_EXPORT];
    const auto* exports = reinterpret_cast<const IMAGE_EXPORT_DIRECTORY*>(base + entry.VirtualAddress);
    const auto* names = reinterpret_cast<const DWORD*>(base + exports->AddressOfNames);
    std::set<std::string> found;
    // AddressOfNames leads to an array of relative addresses, one for each name, so every entry
    // needs the base added before it is a string.
    for (DWORD i = 0; i < exports->NumberOfNames; ++i) found.insert(reinterpret_cast<const char*>(base + names[i]));
    // An export without a name counts among the functions but not among the names: 12 functions
    // with 11 names would fail here, though the set of names alone would look complete.
    EXPECT_EQ(exports->NumberOfFunctions, exports->NumberOfNames) << "exports by ordinal only";
    return found;
}

// Comparing whole sets catches both directions: a declared function that is not exported, and an
// export the header does not declare. A decorated stdcall name such as `_VeneerApplyNow@0` would
// fail as well, since it differs from the declared one.
TEST(DllExports, AreTheHeadersFunctionsUndecoratedAndNothingElse) {
    const std::set<std::string> declared = DeclaredFunctions();
    // Without this minimum, an unread header and an unloaded DLL would give two equal empty sets
    // and the test would pass.
    ASSERT_GE(declared.size(), 10u) << "the header was not read: " << VENEER_C_HEADER;
    EXPECT_EQ(ExportedNames(), declared);
}

// One bad call and the status it must give. The call is stored, not made, while the table is
// built, so the calls run one by one in the loop, in table order.
struct Row {
    const char* what;
    std::function<VeneerStatus()> call;
    VeneerStatus expected;
};

// The window is never shown, and the system class STATIC spares registering one.
HWND MakeWindow() {
    return CreateWindowExW(0, L"STATIC", L"boundary", WS_POPUP, 0, 0, 50, 50, nullptr, nullptr, nullptr, nullptr);
}

// A file that cannot be opened gives an empty vector; the caller checks the size before it uses
// the bytes.
std::vector<char> DaylightBytes() {
    std::ifstream file(VENEER_DAYLIGHT, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Before any skin loads (the rows that need none come first), and every row must leave the program able
// to go on: the last rows load a good skin after the damaged ones.
TEST(DllBoundary, EveryFunctionAnswersBadInputWithItsStatusAndAReason) {
    BOOL flag = FALSE;
    COLORREF color = 0;
    wchar_t wide[4];
    size_t needed = 0;
    // The handle stays non-null after its window is gone, which separates the "no such window"
    // status from the one for a null handle.
    HWND destroyed = MakeWindow();
    DestroyWindow(destroyed);
    const std::vector<char> daylight = DaylightBytes();
    // This also guards the next line, which takes the first 12 bytes.
    ASSERT_GT(daylight.size(), 100u) << VENEER_DAYLIGHT;
    const std::vector<char> truncated(daylight.begin(), daylight.begin() + 12);
    const char garbage[] = "not a skin package at all, just text";

    // The first two rows hold only while the process has no skin, so no test that loads one may
    // run before this. The row that passes the desktop window with a null result pointer expects
    // the argument status, not the foreign window one: arguments are examined before the window's
    // owner. The lambdas refer to the locals above, which must outlive the table.
    const Row rows[] = {
        {"switching on without a skin", [] { return VeneerSetSkinning(TRUE); }, VENEER_E_NO_SKIN},
        {"a colour without a skin", [&] { return VeneerGetSkinColor(VENEER_COLOR_MENU, &color); }, VENEER_E_NO_SKIN},
        {"no path", [] { return VeneerLoadSkinFile(nullptr); }, VENEER_E_INVALID_ARGUMENT},
        {"an empty path", [] { return VeneerLoadSkinFile(L""); }, VENEER_E_INVALID_ARGUMENT},
        {"a file that is not there", [] { return VeneerLoadSkinFile(L"Z:\\no\\such\\skin.skn"); },
         VENEER_E_SKIN_REFUSED},
        {"no bytes", [] { return VeneerLoadSkinMemory(nullptr, 10); }, VENEER_E_INVALID_ARGUMENT},
        {"an empty buffer", [&] { return VeneerLoadSkinMemory(garbage, 0); }, VENEER_E_INVALID_ARGUMENT},
        {"bytes of no package", [&] { return VeneerLoadSkinMemory(garbage, sizeof garbage); },
         VENEER_E_SKIN_REFUSED},
        {"the first bytes of a package", [&] { return VeneerLoadSkinMemory(truncated.data(), truncated.size()); },
         VENEER_E_SKIN_REFUSED},
        {"no resource name", [] { return VeneerLoadSkinResource(nullptr, nullptr, MAKEINTRESOURCEW(10)); },
         VENEER_E_INVALID_ARGUMENT},
        {"a resource that is not there", [] { return VeneerLoadSkinResource(nullptr, L"NOSUCH", MAKEINTRESOURCEW(10)); },
         VENEER_E_NOT_FOUND},
        {"a resource that is not a skin",
         [] { return VeneerLoadSkinResource(GetModuleHandleW(L"user32.dll"), MAKEINTRESOURCEW(1), RT_VERSION); },
         VENEER_E_SKIN_REFUSED},
        {"no place for the state", [] { return VeneerGetSkinning(nullptr); }, VENEER_E_INVALID_ARGUMENT},
        {"no window", [&] { return VeneerIsWindowSkinned(nullptr, &flag); }, VENEER_E_INVALID_ARGUMENT},
        {"a destroyed window", [&] { return VeneerIsWindowSkinned(destroyed, &flag); }, VENEER_E_NO_WINDOW},
        {"a window of another thread", [&] { return VeneerIsWindowSkinned(GetDesktopWindow(), &flag); },
         VENEER_E_FOREIGN_WINDOW},
        {"no place for whether it is skinned", [] { return VeneerIsWindowSkinned(GetDesktopWindow(), nullptr); },
         VENEER_E_INVALID_ARGUMENT},
        {"an unknown colour", [&] { return VeneerGetSkinColor(static_cast<VeneerColor>(99), &color); },
         VENEER_E_INVALID_ARGUMENT},
        {"no place for the colour", [] { return VeneerGetSkinColor(VENEER_COLOR_MENU, nullptr); },
         VENEER_E_INVALID_ARGUMENT},
        {"nothing to carry out", [] { return VeneerApplyNow(); }, VENEER_E_NOTHING_PENDING},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(row.call(), row.expected);
        // Read straight after the call, because a later call that succeeds clears the reason.
        // Reading does not clear it: the wide form is fetched next and must have the same text
        // length.
        const std::string reason = LastRefusal();
        EXPECT_FALSE(reason.empty());
        // Compares lengths in UTF-16 units, as a character outside ASCII takes more bytes in UTF-8
        // than units here. With an explicit length the conversion counts no terminating null, and
        // neither string holds one.
        EXPECT_EQ(LastRefusalW().size(), MultiByteToWideChar(CP_UTF8, 0, reason.data(), int(reason.size()), nullptr, 0));
    }

    // The reason's own buffers: none and no question, an empty one, one too small, only the length.
    EXPECT_EQ(VeneerLastRefusalW(nullptr, 0, nullptr), VENEER_E_INVALID_ARGUMENT);
    // A null buffer is a question for the length only when its size is 0; with a size of 8 it
    // contradicts itself and is refused.
    EXPECT_EQ(VeneerLastRefusalUtf8(nullptr, 8, &needed), VENEER_E_INVALID_ARGUMENT);
    EXPECT_EQ(VeneerLastRefusalW(wide, 0, &needed), VENEER_E_INVALID_ARGUMENT);
    // The buffer has four places, so the reason still held at this point must be at least four
    // characters long, its null making five. `needed` is filled even on this refusal, so a caller
    // can allocate and ask again.
    EXPECT_EQ(VeneerLastRefusalW(wide, std::size(wide), &needed), VENEER_E_BUFFER_TOO_SMALL);
    EXPECT_GT(needed, std::size(wide));
    EXPECT_EQ(VeneerLastRefusalW(nullptr, 0, &needed), VENEER_OK);

    // After all of it a good skin still loads, and a call that succeeds leaves no reason behind.
    EXPECT_EQ(VeneerLoadSkinMemory(daylight.data(), daylight.size()), VENEER_OK);
    EXPECT_EQ(LastRefusal(), "");
}

// Runs on the second thread and only collects statuses; the first thread judges them. The elements
// of a braced list are evaluated left to right, so an index in a failure message is the position
// of the call here. Several arguments would be refused on their own account, such as the one-byte
// package, so the expected status also shows that the thread is checked first.
DWORD WINAPI CallEveryFunction(LPVOID statuses) {
    HWND window = GetDesktopWindow();
    BOOL flag = FALSE;
    COLORREF color = 0;
    *static_cast<std::vector<VeneerStatus>*>(statuses) = {
        VeneerLoadSkinFile(L"x.skn"),
        VeneerLoadSkinMemory("x", 1),
        VeneerLoadSkinResource(nullptr, L"DAYLIGHT", MAKEINTRESOURCEW(10)),
        VeneerSetSkinning(TRUE),
        VeneerGetSkinning(&flag),
        VeneerSetSwitchedCallback(nullptr, nullptr),
        VeneerApplyNow(),
        VeneerSetWindowFilter(nullptr, nullptr),
        VeneerIsWindowSkinned(window, &flag),
        VeneerGetSkinColor(VENEER_COLOR_MENU, &color),
    };
    return 0;
}

TEST(DllBoundary, ASecondThreadIsAnsweredWrongThread) {
    BOOL on = FALSE;
    ASSERT_EQ(VeneerGetSkinning(&on), VENEER_OK); // this thread is the GUI thread
    std::vector<VeneerStatus> statuses;
    // The waiting thread handles no messages, so a DLL function that sent one to a window of this
    // thread would hang the test. The wait also keeps `statuses` alive until the second thread has
    // written it.
    HANDLE thread = CreateThread(nullptr, 0, CallEveryFunction, &statuses, 0, nullptr);
    ASSERT_TRUE(thread);
    WaitForSingleObject(thread, INFINITE);
    CloseHandle(thread);
    // Must change together with the list in CallEveryFunction. It also stops an empty vector from
    // passing the loop below unseen.
    ASSERT_EQ(statuses.size(), 10u);
    for (std::size_t i = 0; i < statuses.size(); ++i) EXPECT_EQ(statuses[i], VENEER_E_WRONG_THREAD) << "call " << i;
    // The major number sits in the upper 16 bits: a version 2.5 would be 0x00020005, and the shift
    // leaves 2.
    EXPECT_EQ(VeneerVersion() >> 16, DWORD{VENEER_VERSION_MAJOR}); // thread-free
}

// The numbers of VeneerColor map onto the skin's [Colours] keys (daylight's values).
TEST(DllSkin, LoadsFromAResourceAndGivesItsColours) {
    ASSERT_EQ(VeneerLoadSkinResource(nullptr, L"DAYLIGHT", MAKEINTRESOURCEW(10)), VENEER_OK) << LastRefusal();
    const struct {
        VeneerColor which;
        COLORREF expected;
    } colors[] = {
        {VENEER_COLOR_WINDOW_TEXT, RGB(30, 34, 40)},        {VENEER_COLOR_BUTTON_FACE, RGB(236, 234, 229)},
        {VENEER_COLOR_BUTTON_TEXT, RGB(30, 34, 40)},        {VENEER_COLOR_BUTTON_HIGHLIGHT, RGB(22, 128, 138)},
        {VENEER_COLOR_BUTTON_LIGHT, RGB(248, 247, 244)},    {VENEER_COLOR_BUTTON_SHADOW, RGB(150, 154, 160)},
        {VENEER_COLOR_BUTTON_DARK_SHADOW, RGB(90, 96, 106)}, {VENEER_COLOR_HIGHLIGHT, RGB(198, 230, 233)},
        {VENEER_COLOR_HIGHLIGHT_TEXT, RGB(14, 52, 58)},     {VENEER_COLOR_MENU_BAR, RGB(240, 239, 235)},
        {VENEER_COLOR_MENU_BAR_TEXT, RGB(30, 34, 40)},      {VENEER_COLOR_MENU, RGB(252, 251, 249)},
        {VENEER_COLOR_MENU_TEXT, RGB(30, 34, 40)},          {VENEER_COLOR_SCROLL_BAR, RGB(240, 239, 235)},
        {VENEER_COLOR_TITLE_TEXT_ACTIVE, RGB(24, 36, 48)},  {VENEER_COLOR_TITLE_TEXT_INACTIVE, RGB(150, 152, 156)},
    };
    for (const auto& row : colors) {
        // Cleared for each row, so a call that reports success without writing shows up as 0 and
        // not as the colour of the row before.
        COLORREF color = 0;
        EXPECT_EQ(VeneerGetSkinColor(row.which, &color), VENEER_OK);
        EXPECT_EQ(color, row.expected) << "colour " << row.which;
    }
}

// A named function, not a lambda: 32-bit Windows calls it stdcall.
BOOL WINAPI RefuseOneClass(const wchar_t* windowClass, void* asked) {
    // Notes the class before answering, so the test can tell a refused window from one that was
    // never asked about. The vector holds copies of the names, so it does not depend on the
    // caller's pointer afterwards.
    static_cast<std::vector<std::wstring>*>(asked)->push_back(windowClass);
    return std::wstring(windowClass) != L"VeneerRefused";
}

// The filter decides by class; a window it refuses stays unskinned while another is skinned.
TEST(DllSkin, TheWindowFilterGetsTheClassAndItsContext) {
    ASSERT_EQ(VeneerLoadSkinResource(nullptr, L"DAYLIGHT", MAKEINTRESOURCEW(10)), VENEER_OK);
    // Handed to the filter as its context, so it must live until the filter is taken off at the
    // end of the test.
    std::vector<std::wstring> asked;
    ASSERT_EQ(VeneerSetWindowFilter(RefuseOneClass, &asked), VENEER_OK);
    ASSERT_EQ(VeneerSetSkinning(TRUE), VENEER_OK);
    HWND windows[2] = {};
    const wchar_t* classes[2] = {L"VeneerAccepted", L"VeneerRefused"};
    for (int i = 0; i < 2; ++i) {
        WNDCLASSW windowClass{};
        windowClass.lpfnWndProc = DefWindowProcW;
        windowClass.lpszClassName = classes[i];
        // The result is not checked: when the test is repeated in one process the class is still
        // registered, and the window below is created from it.
        RegisterClassW(&windowClass);
        // The windows stand side by side: the first spans x 40 to 320, the second starts at 340.
        windows[i] = CreateWindowExW(0, classes[i], classes[i], WS_OVERLAPPEDWINDOW | WS_VISIBLE, 40 + 300 * i, 40,
                                     280, 160, nullptr, nullptr, nullptr, nullptr);
        SetActiveWindow(windows[i]);
    }
    auto skinned = [](HWND window) {
        BOOL flag = FALSE;
        return VeneerIsWindowSkinned(window, &flag) == VENEER_OK && flag;
    };
    EXPECT_TRUE(veneer::testing::PumpUntil([&] { return skinned(windows[0]); }, 20000));
    // Waits until the filter was asked about the second window. Without this the check after it
    // could pass merely because the skin had not reached that window yet.
    EXPECT_TRUE(veneer::testing::PumpUntil(
        [&] { return std::find(asked.begin(), asked.end(), L"VeneerRefused") != asked.end(); }, 20000));
    EXPECT_FALSE(skinned(windows[1]));
    // Taken off before `asked` goes out of scope; a filter left in place would write into a
    // destroyed vector at the next window.
    EXPECT_EQ(VeneerSetWindowFilter(nullptr, nullptr), VENEER_OK);
    EXPECT_EQ(VeneerSetSkinning(FALSE), VENEER_OK);
    for (HWND window : windows) DestroyWindow(window);
}

} // namespace
