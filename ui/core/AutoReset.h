// A variable set for the length of a scope and put back to what it held before, whichever way the
// scope is left: re-entrancy guards ("already aligning") and flags a call must not see.
#pragma once

#include "ui/core/Liveness.h"

#include <utility>

namespace veneer {

template <class T> class AutoReset {
public:
    AutoReset(T& variable, T value)
        : variable_(variable), previous_(std::exchange(variable, std::move(value))) {}
    // For a member of an object that a call inside the scope may free: put back only while it lives.
    AutoReset(T& variable, T value, const TLiveness& owner) : AutoReset(variable, std::move(value)) {
        owner_ = owner.Watch();
        watched_ = true;
    }
    ~AutoReset() {
        if (!watched_ || owner_.Alive()) variable_ = std::move(previous_);
    }
    AutoReset(const AutoReset&) = delete;
    AutoReset& operator=(const AutoReset&) = delete;

private:
    T& variable_;
    T previous_;
    TLiveness::TWatch owner_;
    bool watched_ = false;
};

} // namespace veneer
