// Twins for the frame's behaviour tests: a skinned and an unskinned copy of the same top-level window,
// made from two window classes that differ only in name (the window filter skins one of them), so that
// a test gives both the same calls and real input and compares what each answers.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace veneer::testing {

// The class names of a pair: "Skinned..." windows are skinned, "Plain..." ones are not.
struct TwinClasses {
    std::wstring Skinned;
    std::wstring Plain;
};

// Registers the pair for `procedure` (Unicode), once per name.
TwinClasses RegisterTwinClasses(const wchar_t* name, WNDPROC procedure);
// The same for an ANSI procedure (RegisterClassA): the windows are ANSI windows.
TwinClasses RegisterAnsiTwinClasses(const char* name, WNDPROC procedure);

// Lets every pending paint and skin request run.
void Settle();

// The pixels of `area` (window coordinates) as the window shows them, row by row, from its window DC.
std::vector<std::uint32_t> CaptureWindowArea(HWND window, const RECT& area);

// Loads the test skin once, skins only the "Skinned..." classes (and dialog boxes when asked) and
// switches skinning off and destroys the windows kept after each test.
class FrameTwinTest : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    void SetUp() override;
    void TearDown() override;

    // Dialog boxes (#32770) are skinned from now on, until the test ends.
    void SkinDialogs() { FSkinDialogs = true; }
    // Switches skinning on and waits until `skinned` says it is drawn by the skin.
    void SkinningOn(HWND skinned);
    HWND Keep(HWND window);

private:
    std::vector<HWND> FWindows;
    static bool FSkinDialogs;
};

} // namespace veneer::testing
