// THeaderControl (SysHeader32): a row of column sections above other controls. The section captions
// are kept here and put into the window whenever it is made or they change.
#pragma once

#include "ui/controls/WinControl.h"
#include "ui/core/Strings.h"

#include <memory>

namespace veneer {

VENEER_ENUM(THeaderStyle, hsButtons, hsFlat)

class TCustomHeaderControl : public TWinControl {
    VENEER_CLASS(TCustomHeaderControl, TWinControl)
public:
    explicit TCustomHeaderControl(TComponent* owner);
    ~TCustomHeaderControl() override;

    // Section captions, one per line; each section SectionWidth wide.
    TStrings* Sections() const { return FSections.get(); }
    void SetSections(const TStrings* value);
    int SectionWidth() const { return FSectionWidth; }
    void SetSectionWidth(int value);
    // Buttons: sections press like buttons; flat: they do not.
    THeaderStyle Style() const { return FStyle; }
    void SetStyle(THeaderStyle value);
    bool HotTrack() const { return FHotTrack; }
    void SetHotTrack(bool value);

protected:
    void CreateParams(TCreateParams& params) override;
    void CreateWnd() override;

private:
    void SyncWindow();

    std::unique_ptr<TStringList> FSections;
    int FSectionWidth = 50;
    THeaderStyle FStyle = hsButtons;
    bool FHotTrack = false;
};

class THeaderControl : public TCustomHeaderControl {
    VENEER_CLASS(THeaderControl, TCustomHeaderControl)
public:
    explicit THeaderControl(TComponent* owner) : TCustomHeaderControl(owner) {}
};

} // namespace veneer
