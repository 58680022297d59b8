// How veneer-run tells veneer.dll, loaded into a program it starts, which skin to switch on: one
// environment variable, which the DLL reads and removes so that the program's own children do not see it.
#pragma once

namespace veneer::dll {

inline constexpr wchar_t RunSkinVariable[] = L"VENEER_RUN_SKIN";

} // namespace veneer::dll
