// A liveness token for objects that call out of themselves from inside a window procedure. A call that
// can run a message loop (TrackPopupMenu, a message box, SendMessage to another window, DestroyWindow,
// an event handler of the program) may free the object that made it; the code after such a call takes a
// watch first and touches nothing of the object once the watch says it is gone. A counter inside the
// object cannot tell that: it is freed with the object.
#pragma once

#include <memory>

namespace veneer {

class TLiveness {
public:
    // Says whether the object that handed it out still exists. Cheap to copy; outlives the object.
    class TWatch {
    public:
        TWatch() = default;
        bool Alive() const { return !FToken.expired(); }
        bool Gone() const { return FToken.expired(); }

    private:
        friend class TLiveness;
        explicit TWatch(std::weak_ptr<const bool> token) : FToken(std::move(token)) {}
        std::weak_ptr<const bool> FToken;
    };

    TLiveness() = default;
    // A copy of an object is another object: it gets a token of its own.
    TLiveness(const TLiveness&) : TLiveness() {}
    TLiveness& operator=(const TLiveness&) { return *this; }

    TWatch Watch() const { return TWatch(FToken); }

private:
    std::shared_ptr<const bool> FToken = std::make_shared<const bool>(true);
};

} // namespace veneer
