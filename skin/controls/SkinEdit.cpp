#include "skin/controls/SkinEdit.h"

#include "skin/controls/ControlDrawing.h"
#include "skin/controls/SkinUpDown.h"
#include "skin/data/SkinData.h"
#include "ui/core/ClassBuilder.h"
#include "ui/graphics/GdiHandles.h"

#include <exception>
#include <utility>

namespace veneer {

VENEER_PUBLISH(TSkinEdit) {}

namespace {

// The inner line of the frame: the edit's own white margin, whatever the skin.
constexpr COLORREF EditInnerLine = RGB(255, 255, 255);

void FrameWith(HDC dc, const RECT& rect, COLORREF colour) {
    const ScopedBrush brush(CreateSolidBrush(colour));
    if (brush) FrameRect(dc, &rect, brush.get());
}

bool IsSpinButton(HWND window) {
    wchar_t name[32] = {};
    GetClassNameW(window, name, 32);
    return lstrcmpiW(name, L"msctls_updown32") == 0 || lstrcmpiW(name, L"TSpinButton") == 0;
}

RECT Shrunk(const RECT& rect) {
    return RECT{rect.left + 1, rect.top + 1, rect.right - 1, rect.bottom - 1};
}

} // namespace

bool EditHasBorder(int windowWidth, int windowHeight, int clientWidth, int clientHeight, int borderWidth) {
    const int least = 2 * borderWidth;
    return clientWidth + least <= windowWidth && clientHeight + least <= windowHeight;
}

TSkinEdit::TSkinEdit(TComponent* owner) : TSkinControl(owner) {}

void TSkinEdit::WindowAttached() {
    FSpinButton = nullptr;
}

TSkinControl::THandled TSkinEdit::WMPrint(HDC dc, LPARAM) {
    // The edit's own print of its client area leaves its clip region on the caller's DC, which would
    // hide the frame: the DC goes back to the caller's state before the frame is drawn.
    FPrintSaved = dc ? SaveDC(dc) : 0;
    return std::nullopt;
}

void TSkinEdit::Printed(HDC dc, LPARAM) {
    if (const int saved = std::exchange(FPrintSaved, 0)) RestoreDC(dc, saved);
    PrintFrame(dc);
}

void TSkinEdit::Painted(HDC dc) {
    // A paint into a DC of the caller's (a print of the client area) has no frame to paint over.
    if (!dc) PaintControl(nullptr);
}

bool TSkinEdit::HasBorder(const RECT& window, int borderWidth) const {
    RECT client;
    if (!GetClientRect(Handle(), &client)) return false;
    return EditHasBorder(window.right - window.left, window.bottom - window.top, client.right, client.bottom,
                         borderWidth);
}

COLORREF TSkinEdit::ShadowLine() const {
    return SkinColorRef(SkinData() ? SkinData()->ButtonShadowColor : clBtnShadow);
}

void TSkinEdit::FindSpinButton() {
    for (HWND child = GetWindow(Handle(), GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        if (!IsSpinButton(child)) continue;
        // Owned as the edit skin is, so it lives as long as the edit; a skin without an owner keeps it.
        auto* upDown = new TSkinUpDown(Owner() ? Owner() : this);
        upDown->SetInEdit(true);
        upDown->AttachHandle(child, Attachment());
        FSpinButton = child;
        return;
    }
}

void TSkinEdit::DrawSkin(HDC dc, const RECT& rect) {
    if (!FSpinButton) FindSpinButton();
    if (!HasBorder(rect, 1)) return;
    FrameWith(dc, rect, ShadowLine());
    FrameWith(dc, Shrunk(rect), EditInnerLine);
}

void TSkinEdit::PrintFrame(HDC dc) {
    RECT window;
    if (!Handle() || !GetWindowRect(Handle(), &window)) return;
    const RECT rect{0, 0, window.right - window.left, window.bottom - window.top};
    if (!HasBorder(rect, 2)) return;
    try {
        const auto print = [&](HDC target) {
            const auto current = static_cast<HBRUSH>(GetCurrentObject(target, OBJ_BRUSH));
            const RECT inner = Shrunk(rect);
            if (current) FrameRect(target, &inner, current);
            FrameWith(target, rect, ShadowLine());
        };
        if (dc) {
            print(dc);
        } else {
            const WindowDC windowDC(Handle());
            if (windowDC.get()) print(windowDC.get());
        }
    } catch (const std::exception&) {
        // As in PaintControl: the print is lost, not the program.
    }
}

} // namespace veneer
