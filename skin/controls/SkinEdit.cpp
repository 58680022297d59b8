#include "skin/controls/SkinEdit.h"

#include "skin/controls/ControlDrawing.h"
#include "skin/controls/SkinUpDown.h"
#include "skin/data/SkinData.h"
#include "ui/core/ClassBuilder.h"
#include "ui/graphics/GdiHandles.h"

#include <exception>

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

bool TSkinEdit::BeforeDefault(TMessage& message) {
    if (message.Msg != WM_PRINT) return TSkinControl::BeforeDefault(message);
    // The edit's own print of its client area leaves its clip region on the caller's DC, which would
    // hide the frame: the DC goes back to the caller's state before the frame is drawn.
    const auto dc = reinterpret_cast<HDC>(message.WParam);
    const int saved = dc ? SaveDC(dc) : 0;
    const std::weak_ptr<const bool> alive = AliveToken();
    CallPrevious(message);
    if (saved) RestoreDC(dc, saved);
    if (!alive.expired()) PrintFrame(dc);
    return false;
}

void TSkinEdit::AfterDefault(TMessage& message) {
    switch (message.Msg) {
    case WM_PAINT:
        // A paint into a DC of the caller's (a print of the client area) has no frame to paint over.
        if (!message.WParam) PaintControl(nullptr);
        break;
    default: TSkinControl::AfterDefault(message); break;
    }
}

bool TSkinEdit::HasBorder(const RECT& window, int borderWidth) const {
    RECT client;
    if (!GetClientRect(FHandle, &client)) return false;
    return EditHasBorder(window.right - window.left, window.bottom - window.top, client.right, client.bottom,
                         borderWidth);
}

COLORREF TSkinEdit::ShadowLine() const {
    return SkinColorRef(FSkinData ? FSkinData->ButtonShadowColor : clBtnShadow);
}

void TSkinEdit::FindSpinButton() {
    for (HWND child = GetWindow(FHandle, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        if (!IsSpinButton(child)) continue;
        // Owned as the edit skin is, so it lives as long as the edit; a skin without an owner keeps it.
        auto* upDown = new TSkinUpDown(Owner() ? Owner() : this);
        upDown->SetInEdit(true);
        upDown->AttachHandle(child, FSkinData, FForm, FCanvas);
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
    if (!FHandle || !GetWindowRect(FHandle, &window)) return;
    FWindowRect = window;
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
            const WindowDC windowDC(FHandle);
            if (windowDC.get()) print(windowDC.get());
        }
    } catch (const std::exception&) {
        // As in PaintControl: the print is lost, not the program.
    }
}

} // namespace veneer
