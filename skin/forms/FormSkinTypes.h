// The states a form skin keeps about its window: what kind of form it is, what frame it has, how it
// is shown, and where the form skin is in its life; and what its message handlers answer.
#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>

namespace veneer {

enum class TFormKind : std::uint8_t { Normal, MdiFrame, MdiChild };
enum class TBorderKind : std::uint8_t { Sizeable, Single, None, Dialog };
enum class TSkinWindowState : std::uint8_t { Normal, Maximized, Minimized };
enum class TFormSkinState : std::uint8_t { New = 0, Ready = 1, Reskinning = 3, Destroying = 4, Resizing = 5, Dead = 6 };

// The caption features a window had when it was attached (bit values as the skin format counts them).
namespace StyleFlag {
inline constexpr unsigned MaxBox = 1;
inline constexpr unsigned MinBox = 2;
inline constexpr unsigned SysMenu = 8;
} // namespace StyleFlag

// A message handler's answer: the result when it handled the message, nothing when the previous window
// procedure is to have it (only the dispatcher calls that procedure).
using THandled = std::optional<LRESULT>;

} // namespace veneer
