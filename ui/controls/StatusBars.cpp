/*
 * Keeps the text, width, alignment and bevel of status panels in objects and copies them into the
 * system's status bar window. The setters of panel data and the changes to the panel list store
 * first and then call UpdatePanels, which sends the whole state again. Without a window it does
 * nothing, so a bar can be filled early; CreateWnd sends what has gathered once the window exists.
 */
#include "ui/controls/StatusBars.h"

#include "ui/controls/CommonControls.h"
#include "ui/core/ClassBuilder.h"

#include <commctrl.h>

namespace veneer {

VENEER_PUBLISH(TStatusPanel) {
    published.Property("Alignment", &TStatusPanel::Alignment, &TStatusPanel::SetAlignment).Default(taLeftJustify);
    published.Property("Bevel", &TStatusPanel::Bevel, &TStatusPanel::SetBevel).Default(pbLowered);
    published.Property("BiDiMode", &TStatusPanel::BiDiMode, &TStatusPanel::SetBiDiMode).Default(bdLeftToRight);
    published.Property("Text", &TStatusPanel::Text, &TStatusPanel::SetText);
    published.Property("Width", &TStatusPanel::Width, &TStatusPanel::SetWidth).Default(50);
}

VENEER_PUBLISH(TStatusPanels) {}

VENEER_PUBLISH(TStatusBar) {
    published.Property("Panels", &TStatusBar::Panels);
    published.Property("SimplePanel", &TStatusBar::SimplePanel, &TStatusBar::SetSimplePanel).Default(false);
    published.Property("SimpleText", &TStatusBar::SimpleText, &TStatusBar::SetSimpleText);
    published.Property("SizeGrip", &TStatusBar::SizeGrip, &TStatusBar::SetSizeGrip).Default(true);
}

void TStatusPanel::Changed() {
    FBar.UpdatePanels();
}
void TStatusPanel::SetText(const String& value) {
    FText = value;
    Changed();
}
void TStatusPanel::SetWidth(int value) {
    FWidth = value;
    Changed();
}
void TStatusPanel::SetAlignment(TAlignment value) {
    FAlignment = value;
    Changed();
}
void TStatusPanel::SetBevel(TStatusPanelBevel value) {
    FBevel = value;
    Changed();
}

TStatusPanel* TStatusPanels::Items(int index) const {
    if (index < 0 || index >= Count()) throw EListError("status panel index out of bounds");
    return FItems[static_cast<size_t>(index)].get();
}

TStatusPanel* TStatusPanels::Add() {
    FItems.push_back(std::make_unique<TStatusPanel>(FBar));
    FBar.UpdatePanels();
    // The list holds pointers to the panels, so this one stays valid as more are added, until
    // Delete or Clear destroys it.
    return FItems.back().get();
}

void TStatusPanels::Delete(int index) {
    // Called for its bounds check alone: it throws before the erase can run on a bad index.
    Items(index);
    FItems.erase(FItems.begin() + index);
    FBar.UpdatePanels();
}

void TStatusPanels::Clear() {
    FItems.clear();
    FBar.UpdatePanels();
}

TStatusBar::TStatusBar(TComponent* owner) : TWinControl(owner), FPanels(std::make_unique<TStatusPanels>(*this)) {
    StoreBounds(0, 0, 200, 19);
    SetColor(clBtnFace);
    SetAlign(alBottom);
}

TStatusBar::~TStatusBar() {
    Destroying();
    // The window goes while FPanels and this class's overrides still exist; in a base destructor
    // both would already be gone when the teardown messages arrive.
    DestroyHandle();
}

void TStatusBar::CreateParams(TCreateParams& params) {
    // The status bar's window class has to be registered before a window can be made from it.
    InitCommonControlClasses(ICC_BAR_CLASSES);
    TWinControl::CreateParams(params);
    CreateSubClass(params, STATUSCLASSNAMEW);
    // The control keeps its own place: the library aligns it.
    params.Style |= CCS_NOPARENTALIGN | CCS_NORESIZE | CCS_NODIVIDER;
    if (FSizeGrip) params.Style |= SBARS_SIZEGRIP;
}

void TStatusBar::CreateWnd() {
    TWinControl::CreateWnd();
    UpdatePanels();
}

void TStatusBar::SetSimplePanel(bool value) {
    FSimplePanel = value;
    UpdatePanels();
}

void TStatusBar::SetSimpleText(const String& value) {
    FSimpleText = value;
    UpdatePanels();
}

void TStatusBar::SetSizeGrip(bool value) {
    if (value == FSizeGrip) return;
    FSizeGrip = value;
    // The grip is a style that CreateParams sets, so changing it takes a new window.
    RecreateWnd();
}

void TStatusBar::UpdatePanels() {
    if (!HandleAllocated()) return;
    // A bar with no panels shows SimpleText even when SimplePanel is false.
    const bool simple = FSimplePanel || FPanels->Count() == 0;
    SendMessageW(FHandle, SB_SIMPLE, simple, 0);
    if (simple) {
        const std::wstring text = Widen(FSimpleText);
        SendMessageW(FHandle, SB_SETTEXTW, SB_SIMPLEID, reinterpret_cast<LPARAM>(text.c_str()));
        return;
    }
    // Each panel ends where its width runs out; the last one reaches the right edge.
    std::vector<int> edges;
    int right = 0;
    for (int i = 0; i < FPanels->Count(); ++i) {
        right += FPanels->Items(i)->Width();
        // Edges are running sums, not widths: panels of 50, 80 and 50 give 50, 130 and -1. The
        // last panel's own Width has no effect.
        edges.push_back(i + 1 == FPanels->Count() ? -1 : right);
    }
    // The parts must exist before their texts are sent, as a text goes to a part by its index.
    SendMessageW(FHandle, SB_SETPARTS, edges.size(), reinterpret_cast<LPARAM>(edges.data()));
    for (int i = 0; i < FPanels->Count(); ++i) {
        const TStatusPanel* panel = FPanels->Items(i);
        // The window knows no alignment of its own: tabs in the text centre or right-justify it.
        std::wstring text = Widen(panel->Text());
        if (panel->Alignment() == taCenter) text = L"\t" + text;
        if (panel->Alignment() == taRightJustify) text = L"\t\t" + text;
        // Indexed by the panel's Bevel, so the entries must stay in the order of the enum's
        // values.
        static constexpr WPARAM kBevels[] = {SBT_NOBORDERS, 0, SBT_POPOUT};
        // The low byte carries the part's index and the bits above it the border: part 1 with
        // SBT_POPOUT (0x200) gives 0x201.
        SendMessageW(FHandle, SB_SETTEXTW, static_cast<WPARAM>(i) | kBevels[panel->Bevel()],
                     reinterpret_cast<LPARAM>(text.c_str()));
    }
}

} // namespace veneer
