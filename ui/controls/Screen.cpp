#include "ui/controls/Screen.h"

#include "ui/core/Exceptions.h"
#include "ui/graphics/Font.h"

#include <windows.h>

#include <algorithm>

namespace veneer {

namespace {
TScreen gScreen;
}

TScreen* const Screen = &gScreen;

TScreen::TScreen() = default;
TScreen::~TScreen() = default;

TCustomForm* TScreen::Forms(int index) const {
    if (index < 0 || index >= FormCount())
        throw EListError("form index " + std::to_string(index) + " out of bounds");
    return FForms[static_cast<size_t>(index)];
}

void TScreen::AddForm(TCustomForm* form) {
    FForms.push_back(form);
}

void TScreen::RemoveForm(TCustomForm* form) {
    std::erase(FForms, form);
    if (FActiveForm == form) FActiveForm = nullptr;
}

TFont* TScreen::MenuFont() {
    if (!FMenuFont) {
        FMenuFont = std::make_unique<TFont>();
        NONCLIENTMETRICSW metrics{};
        metrics.cbSize = sizeof metrics;
        if (SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0)) {
            // Only the properties are kept: painters copy them into their own canvas font, and a handle
            // held here would live as long as the program and count against every handle check.
            TFont system;
            system.SetHandle(CreateFontIndirectW(&metrics.lfMenuFont));
            FMenuFont->Assign(system);
        }
    }
    return FMenuFont.get();
}

int TScreen::Width() const {
    return GetSystemMetrics(SM_CXSCREEN);
}

int TScreen::Height() const {
    return GetSystemMetrics(SM_CYSCREEN);
}

} // namespace veneer
