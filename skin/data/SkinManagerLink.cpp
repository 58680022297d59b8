#include "skin/data/SkinManagerLink.h"

#include <utility>

namespace veneer {

namespace {

// Constant-initialised, so that an installer running before main finds it ready.
constinit TSkinManagerLink Link = nullptr;

} // namespace

TSkinManagerLink InstallSkinManagerLink(TSkinManagerLink link) {
    return std::exchange(Link, link);
}

void TellSkinManager(TSkinData& data, TSkinDataEvent event) {
    if (Link) Link(data, event);
}

} // namespace veneer
