// A variable set for the length of a scope and put back to what it held before, whichever way the
// scope is left: re-entrancy guards ("already aligning") and flags a call must not see.
#pragma once

#include <utility>

namespace veneer {

template <class T> class AutoReset {
public:
    AutoReset(T& variable, T value)
        : variable_(variable), previous_(std::exchange(variable, std::move(value))) {}
    ~AutoReset() { variable_ = std::move(previous_); }
    AutoReset(const AutoReset&) = delete;
    AutoReset& operator=(const AutoReset&) = delete;

private:
    T& variable_;
    T previous_;
};

} // namespace veneer
