// The one message the package layer shows the user goes through a replaceable function: by default the
// program shows it its own way (a GUI program in its modal message box), tests and tools capture the
// text.
#pragma once

#include "ui/core/Text.h"

#include <functional>
#include <vector>

namespace veneer {

using TSkinNoticeHandler = std::function<void(const String& text)>;

// Installs `handler` and returns the one it replaces. The initial handler shows the notice the
// program's way (SetSkinNoticeDefault).
TSkinNoticeHandler SetSkinNoticeHandler(TSkinNoticeHandler handler);

// Sets the program's way of showing notices. This layer knows no windows, so it starts with standard
// error; the skin data component makes it the platform's modal message box.
void SetSkinNoticeDefault(TSkinNoticeHandler handler);

void ShowSkinNotice(const String& text);

// Collects the notices shown during its lifetime instead of showing them (for tests and tools).
class TSkinNoticeCapture {
public:
    TSkinNoticeCapture();
    ~TSkinNoticeCapture();
    TSkinNoticeCapture(const TSkinNoticeCapture&) = delete;
    TSkinNoticeCapture& operator=(const TSkinNoticeCapture&) = delete;

    std::vector<String> Texts;

private:
    TSkinNoticeHandler FPrevious;
};

} // namespace veneer
