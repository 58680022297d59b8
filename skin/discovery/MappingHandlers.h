// What the class mapping asks of the form skin beside control skins: menu items that draw from the skin
// and the tool-bar button faces. The form skin's handlers record each change and give it back.
#pragma once

namespace veneer {

class TMenuItem;
class TToolBar;

class TMappingHandlers {
public:
    // `item` and its sub-items draw from the skin as main-menu items; false gives them back.
    virtual void SetMenuItemOwnerDraw(TMenuItem* item, bool ownerDraw) = 0;
    // The tool bar's buttons get skinned faces, unless it custom-draws them itself.
    virtual void InstallToolBarFace(TToolBar& toolBar) = 0;

protected:
    ~TMappingHandlers() = default;
};

} // namespace veneer
