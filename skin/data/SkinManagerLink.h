// The one way a skin data component reaches the skin manager. The manager (skin/manager) installs the
// function that hears these events when a program links the window layer; skin/data does not link the
// manager, so the two libraries do not depend on each other.
#pragma once

namespace veneer {

class TSkinData;

enum class TSkinDataEvent {
    Loaded,       // the owning form has been read (run time only)
    SwitchedOn,   // Active was set to true at run time
    SwitchedOff,  // Active was set to false at run time
    SkinChanged,  // a new skin was loaded at run time
    ModelChanged, // the elements were replaced: whatever was cached from the old ones is stale
    Destroyed,    // the component is going away
};

using TSkinManagerLink = void (*)(TSkinData& data, TSkinDataEvent event);

// Installs the manager's side and returns the one it replaces (nullptr: none).
TSkinManagerLink InstallSkinManagerLink(TSkinManagerLink link);

// Tells the installed manager side; without one (a program without the window layer) nothing happens.
void TellSkinManager(TSkinData& data, TSkinDataEvent event);

} // namespace veneer
