// The system's minimize and maximize animation switched off for the length of a scope: the animation
// draws the system's frame, not the skin's. The setting belongs to the user's whole session, so it is
// put back the moment the scope ends, and never written to the user's profile.
#pragma once

#include <windows.h>

namespace veneer {

class ScopedMinMaxAnimationOff {
public:
    ScopedMinMaxAnimationOff() { FWasOn = Animation(0) != 0; }
    ~ScopedMinMaxAnimationOff() {
        if (FWasOn) Animation(1);
    }
    ScopedMinMaxAnimationOff(const ScopedMinMaxAnimationOff&) = delete;
    ScopedMinMaxAnimationOff& operator=(const ScopedMinMaxAnimationOff&) = delete;

private:
    // Sets iMinAnimate to `value` when it differs; answers what it was.
    static int Animation(int value) {
        ANIMATIONINFO animation{};
        animation.cbSize = sizeof animation;
        if (!SystemParametersInfoW(SPI_GETANIMATION, sizeof animation, &animation, 0)) return 0;
        const int before = animation.iMinAnimate;
        if (before == value) return before;
        animation.iMinAnimate = value;
        SystemParametersInfoW(SPI_SETANIMATION, sizeof animation, &animation, 0); // not saved to the profile
        return before;
    }

    bool FWasOn = false;
};

} // namespace veneer
