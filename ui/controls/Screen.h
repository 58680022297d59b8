// TScreen: the forms of the program in creation order, the active form, and the screen's metrics
// and fonts. One instance, Screen, for the whole program.
#pragma once

#include <memory>
#include <vector>

namespace veneer {

class TCustomForm;
class TFont;

class TScreen {
public:
    TScreen();
    ~TScreen();
    TScreen(const TScreen&) = delete;
    TScreen& operator=(const TScreen&) = delete;

    int FormCount() const { return static_cast<int>(FForms.size()); }
    TCustomForm* Forms(int index) const; // raises EListError out of bounds
    // The form that was activated last and is still active, or nullptr.
    TCustomForm* ActiveForm() const { return FActiveForm; }
    // The font the system draws menus with (non-client metrics), made on first use.
    TFont* MenuFont();
    int Width() const;
    int Height() const;

private:
    friend class TCustomForm;
    void AddForm(TCustomForm* form);
    void RemoveForm(TCustomForm* form);
    void SetActiveForm(TCustomForm* form) { FActiveForm = form; }

    std::vector<TCustomForm*> FForms;
    TCustomForm* FActiveForm = nullptr;
    std::unique_ptr<TFont> FMenuFont;
};

extern TScreen* const Screen;

} // namespace veneer
