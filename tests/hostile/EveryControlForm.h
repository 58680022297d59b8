// A form that holds one control of every kind the engine skins (and the kinds it leaves alone beside
// them), with a main menu: what the hostile-skin tests and the soak program skin, use and throw away.
#pragma once

#include "ui/controls/Form.h"

#include <vector>

namespace veneer::hostile {

class TEveryControlForm : public TForm {
public:
    // Laid out at (x, y), not shown yet. A close through the caption keeps it (hidden), as forms do.
    TEveryControlForm(TComponent* owner, int x, int y);

    // The windowed and graphic controls in creation order (labels and speed buttons included).
    const std::vector<TControl*>& Controls() const { return FControls; }

private:
    template <class T> T* Add(int x, int y, int w, int h, TWinControl* parent = nullptr);
    std::vector<TControl*> FControls;
};

} // namespace veneer::hostile
