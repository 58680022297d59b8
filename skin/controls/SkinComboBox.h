// Combo boxes: the box paints itself, then the skin paints its edge and drop button over the system's,
// with hot and pressed looks, leaving the text area as the box drew it.
#pragma once

#include "skin/controls/SkinControl.h"

#include <cstdint>

namespace veneer {

class TSkinComBox : public TSkinControl {
    VENEER_CLASS(TSkinComBox, TSkinControl)
public:
    explicit TSkinComBox(TComponent* owner);

    void AttachControl(TControlSkinHost* form, TSkinData* skinData, bool replaceColor,
                       TCanvas* canvas) override;
    void AttachHandle(HWND handle, TSkinData* skinData, TControlSkinHost* form, TCanvas* canvas) override;

protected:
    void AfterDefault(TMessage& message) override;
    void DrawSkin(HDC dc, const RECT& rect) override;

private:
    // Whether the box or its edit has the focus now (asked once, at attaching; messages follow it after).
    bool HasFocus() const;
    // Sets or clears `bit` of the mouse state and shows the box at once.
    void ShowMouseBit(std::uint8_t bit, bool set);

    // The window style and extended style, read at every paint.
    std::uint32_t FStyle = 0;
    std::uint32_t FExStyle = 0;
};

} // namespace veneer
