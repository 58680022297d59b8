/*
 * Puts a window procedure in front of a popup menu's own, so that the frame and background come
 * from the skin. Attach enters the object in a shared list and Detach removes it, which keeps
 * destroyed skins out of the lookups by menu. In between, PopupWndProc paints or hands messages to
 * the saved procedure. When the skin has a MenuBackground picture, painting the frame or printing
 * rebuilds FBackground at the window's size and asks for the menu handle if it is still unknown.
 * PopupBackgroundOf finds a popup only once that handle is set.
 */
#include "skin/menus/WinSkinPopMenu.h"

#include "skin/data/DrawTextWide.h"
#include "skin/data/SkinData.h"
#include "skin/data/SkinElements.h"
#include "skin/frame/SkinMessages.h"
#include "skin/imaging/NineSlice.h"
#include "skin/menus/MenuFilterHook.h"
#include "ui/controls/WindowSubclass.h"
#include "ui/graphics/Bitmap.h"
#include "ui/graphics/GdiHandles.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace veneer {

namespace {

// The popup skins attached on this thread, in the order they were attached.
std::vector<TWinSkinPopMenu*>& AttachedPopups() {
    static std::vector<TWinSkinPopMenu*> popups;
    return popups;
}

// The skin's MenuBackground element when a loaded skin gives it a picture.
TDataSkinObject* MenuBackgroundOf(const TSkinData* skinData) {
    // The null test has to come first, as SkinEmpty is called through the pointer. On nullptr,
    // PaintPopupFrame and PrintPopup leave the drawing to the previous procedure.
    if (!skinData || skinData->SkinEmpty()) return nullptr;
    TDataSkinObject* element = skinData->MenuBackground();
    return element && !element->Image.Empty() ? element : nullptr;
}

} // namespace

TWinSkinPopMenu::TWinSkinPopMenu() : FBackground(std::make_unique<TBitmap>()) {}

TWinSkinPopMenu::~TWinSkinPopMenu() {
    Detach();
}

void TWinSkinPopMenu::Attach(HWND window, TSkinData* skinData, HMENU menu, const TPopupSkinOwner& owner) {
    // A second call while attached changes nothing, not even the skin data or the owner; Detach
    // has to come first.
    if (Attached()) return;
    FHandle = window;
    FSkinData = skinData;
    FOwner = &owner;
    FMenuHandle = menu;
    FSubclass = TWindowSubclass::Install(window, TWndMethod::Of<&TWinSkinPopMenu::PopupWndProc>(this));
    FOldWndProc = FSubclass->PreviousProcedure();
    MarkSkinned(window, true);
    FWaitingForMenu = false;
    // Assigned, not only raised, so an object attached again does not keep the mark from its
    // former window.
    FOwnerDrawn = MenuTracking().TrackForm != nullptr;
    AttachedPopups().push_back(this);
}

void TWinSkinPopMenu::Detach() {
    if (!Attached()) return;
    MarkSkinned(FHandle, false);
    // FSubclass is already null when Remove runs, so Attached() answers false should that call
    // lead back here.
    std::exchange(FSubclass, nullptr)->Remove();
    std::erase(AttachedPopups(), this);
    FBackground->Clear();
    FWaitingForMenu = false;
}

void TWinSkinPopMenu::TakeMenu(HMENU menu) {
    if (!FWaitingForMenu || !menu) return;
    FMenuHandle = menu;
    FWaitingForMenu = false;
}

bool TWinSkinPopMenu::CallOldWndProc(TMessage& message) {
    // The watch is taken before the call because FLiveness itself may be gone afterwards. After
    // false, a caller must not touch any member.
    const TLiveness::TWatch watch = FLiveness.Watch();
    message.Result = FOldWndProc.Call(FHandle, message.Msg, message.WParam, message.LParam);
    return watch.Alive();
}

void TWinSkinPopMenu::PopupWndProc(TMessage& message) {
    if (message.Msg == WM_SKINQUERY) {
        message.Result = 1;
        return;
    }
    if (!FOwner->PopupSkinning()) {
        CallOldWndProc(message);
        return;
    }
    switch (message.Msg) {
    case WM_DESTROY:
        CallOldWndProcAfterDetach(message);
        break;
    case WM_NCPAINT: PaintPopupFrame(message); break;
    case WM_PRINT: PrintPopup(message); break;
    case WM_PAINT:
        if (CallOldWndProc(message)) RepaintFrameOverClient();
        break;
    default: CallOldWndProc(message); break;
    }
}

void TWinSkinPopMenu::CallOldWndProcAfterDetach(TMessage& message) {
    // Both values are copied to locals because the call below may free this object; after Detach
    // no member is read.
    const TSavedProcedure previous = FOldWndProc;
    const HWND window = FHandle;
    Detach();
    message.Result = previous.Call(window, message.Msg, message.WParam, message.LParam);
}

void TWinSkinPopMenu::RebuildBackground(const RECT& bounds, TDataSkinObject& element) {
    NineSliceStyle style;
    style.Margins = element.Margins();
    style.Tile = element.Tile != 0;
    std::unique_ptr<TBitmap> picture = CreateNineSliceBitmap(bounds, element.Image, style);
    // A new bitmap object replaces the old one, so a pointer obtained from PopupBackgroundOf holds
    // only until the next rebuild.
    if (picture)
        FBackground = std::move(picture);
    else
        FBackground->Clear();
}

void TWinSkinPopMenu::PaintPopupFrame(TMessage& message) {
    TDataSkinObject* element = MenuBackgroundOf(FSkinData);
    if (!element) {
        CallOldWndProc(message);
        return;
    }
    RECT windowRect{};
    GetWindowRect(FHandle, &windowRect);
    const int width = windowRect.right - windowRect.left, height = windowRect.bottom - windowRect.top;
    RebuildBackground(RECT{0, 0, width, height}, *element);
    LearnMenuHandle();
    CopyFrameBands();
}

void TWinSkinPopMenu::LearnMenuHandle() {
    // The message below goes to the subclassed window itself, so it comes back through
    // PopupWndProc and reaches the previous procedure by the default case.
    if (FMenuHandle) return;
    // The window knows its menu; the first item painted is only asked when it does not say.
    FMenuHandle = reinterpret_cast<HMENU>(SendMessageW(FHandle, MN_GETHMENU, 0, 0));
    FWaitingForMenu = FMenuHandle == nullptr;
}

void TWinSkinPopMenu::CopyFrameBands() {
    if (FBackground->Empty()) return;
    const int width = FBackground->Width(), height = FBackground->Height();
    WindowDC dc(FHandle);
    HDC source = FBackground->Canvas().Handle();
    // In a 200 by 100 window the top band covers rows 0 to 2 and the bottom one rows 97 to 99. The
    // side bands start at row 3 and run to the lower edge, so they copy the bottom corners a
    // second time with the same pixels.
    const int band = PopupFrameWidth;
    // Top band.
    BitBlt(dc.get(), 0, 0, width, band, source, 0, 0, SRCCOPY);
    // Bottom band.
    BitBlt(dc.get(), 0, height - band, width, band, source, 0, height - band, SRCCOPY);
    // Left band.
    BitBlt(dc.get(), 0, band, band, height - band, source, 0, band, SRCCOPY);
    // Right band.
    BitBlt(dc.get(), width - band, band, band, height - band, source, width - band, band, SRCCOPY);
}

void TWinSkinPopMenu::RepaintFrameOverClient() {
    // Wine: the popup window has no non-client frame; its WM_PAINT draws a system edge over the whole
    // window, where the skin's frame lies. Windows keeps the frame outside the client area.
    if (!Attached() || !MenuBackgroundOf(FSkinData)) return;
    // An origin of (3, 3) leaves the frame outside the client area and nothing is done; at (0, 0)
    // the client paint has covered the bands.
    const POINT origin = ClientOriginInWindow(FHandle);
    if (origin.x >= PopupFrameWidth && origin.y >= PopupFrameWidth) return;
    RECT windowRect{};
    GetWindowRect(FHandle, &windowRect);
    if (FBackground->Width() != windowRect.right - windowRect.left ||
        FBackground->Height() != windowRect.bottom - windowRect.top)
        return; // resized since the frame was painted: WM_NCPAINT follows and rebuilds it
    CopyFrameBands();
}

TBitmap* PopupBackgroundOf(HMENU menu) {
    // Without this test a null menu would match a popup that has not learned its handle yet.
    if (!menu) return nullptr;
    for (TWinSkinPopMenu* popup : AttachedPopups())
        if (popup->Menu() == menu) return &popup->Background();
    return nullptr;
}

void PopupMenuItemPainted(HMENU menu) {
    for (TWinSkinPopMenu* popup : AttachedPopups())
        popup->MarkOwnerDrawn();
    const auto& popups = AttachedPopups();
    // Searched from the back: if two popups wait, the one attached last takes the menu and the
    // other goes on waiting.
    const auto waiting = std::find_if(popups.rbegin(), popups.rend(),
                                      [](const TWinSkinPopMenu* popup) { return popup->WaitingForMenu(); });
    if (waiting != popups.rend()) (*waiting)->TakeMenu(menu);
}

POINT ClientOriginInWindow(HWND window) {
    RECT windowRect{};
    POINT client{0, 0};
    // Both points are in screen coordinates: a window at x 100 whose client area starts at 103
    // gives 3. A failed call gives (0, 0), which RepaintFrameOverClient treats as a covered frame.
    if (!GetWindowRect(window, &windowRect) || !ClientToScreen(window, &client)) return POINT{0, 0};
    return POINT{client.x - windowRect.left, client.y - windowRect.top};
}

void TWinSkinPopMenu::PrintPopup(TMessage& message) {
    TDataSkinObject* element = MenuBackgroundOf(FSkinData);
    if (!element) {
        CallOldWndProc(message);
        return;
    }
    LearnMenuHandle();
    RECT windowRect{};
    if (!GetWindowRect(FHandle, &windowRect)) {
        CallOldWndProc(message);
        return;
    }
    const RECT bounds{0, 0, windowRect.right - windowRect.left, windowRect.bottom - windowRect.top};
    HDC dc = reinterpret_cast<HDC>(message.WParam);
    RebuildBackground(bounds, *element);
    if (!FBackground->Empty())
        BitBlt(dc, 0, 0, bounds.right, bounds.bottom, FBackground->Canvas().Handle(), 0, 0, SRCCOPY);
    const int band = PopupFrameWidth;
    // For 200 by 100 the region runs from (3, 3) to (197, 97), so the previous procedure draws the
    // items without touching the frame copied above. The transparent mode lets the picture show
    // behind their text.
    ScopedRegion inner(CreateRectRgn(band, band, bounds.right - band, bounds.bottom - band));
    ScopedBkMode transparent(dc, TRANSPARENT);
    ScopedClipRegion clip(dc, inner.get());
    CallOldWndProc(message);
}

} // namespace veneer
