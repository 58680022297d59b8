// The one message the package layer shows the user goes through a replaceable function: the
// program shows it in its modal message box, tests and tools capture the text.
#pragma once

#include "ui/core/Text.h"

#include <functional>

namespace veneer {

using TSkinNoticeHandler = std::function<void(const String& text)>;

// Installs `handler` and returns the one it replaces. The initial handler writes to stderr.
TSkinNoticeHandler SetSkinNoticeHandler(TSkinNoticeHandler handler);

void ShowSkinNotice(const String& text);

} // namespace veneer
