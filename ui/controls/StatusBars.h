// TStatusBar (msctls_statusbar32): a bar of panels, or one simple panel, with a size grip; docked at
// the bottom of its parent.
#pragma once

#include "ui/controls/StdControlTypes.h"
#include "ui/controls/WinControl.h"

#include <memory>
#include <vector>

namespace veneer {

class TStatusBar;

VENEER_ENUM(TStatusPanelBevel, pbNone, pbLowered, pbRaised)

class TStatusPanel : public TPersistent {
    VENEER_CLASS(TStatusPanel, TPersistent)
public:
    explicit TStatusPanel(TStatusBar& bar) : FBar(bar) {}

    const String& Text() const { return FText; }
    void SetText(const String& value);
    int Width() const { return FWidth; }
    void SetWidth(int value);
    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment value);
    TStatusPanelBevel Bevel() const { return FBevel; }
    void SetBevel(TStatusPanelBevel value);
    TBiDiMode BiDiMode() const { return FBiDiMode; }
    void SetBiDiMode(TBiDiMode value) { FBiDiMode = value; }

private:
    void Changed();

    TStatusBar& FBar;
    String FText;
    int FWidth = 50;
    TAlignment FAlignment = taLeftJustify;
    TStatusPanelBevel FBevel = pbLowered;
    TBiDiMode FBiDiMode = bdLeftToRight;
};

// The panels of a status bar, in order.
class TStatusPanels : public TPersistent {
    VENEER_CLASS(TStatusPanels, TPersistent)
public:
    explicit TStatusPanels(TStatusBar& bar) : FBar(bar) {}

    int Count() const { return static_cast<int>(FItems.size()); }
    TStatusPanel* Items(int index) const; // raises EListError out of bounds
    TStatusPanel* Add();
    void Delete(int index);
    void Clear();

private:
    TStatusBar& FBar;
    std::vector<std::unique_ptr<TStatusPanel>> FItems;
};

class TStatusBar : public TWinControl {
    VENEER_CLASS(TStatusBar, TWinControl)
public:
    explicit TStatusBar(TComponent* owner);
    ~TStatusBar() override;

    TStatusPanels* Panels() const { return FPanels.get(); }
    // One panel over the whole bar showing SimpleText.
    bool SimplePanel() const { return FSimplePanel; }
    void SetSimplePanel(bool value);
    const String& SimpleText() const { return FSimpleText; }
    void SetSimpleText(const String& value);
    bool SizeGrip() const { return FSizeGrip; }
    void SetSizeGrip(bool value);

    // Sends the panels to the window (after a panel changed).
    void UpdatePanels();

protected:
    void CreateParams(TCreateParams& params) override;
    void CreateWnd() override;

private:
    std::unique_ptr<TStatusPanels> FPanels;
    bool FSimplePanel = false;
    String FSimpleText;
    bool FSizeGrip = true;
};

} // namespace veneer
