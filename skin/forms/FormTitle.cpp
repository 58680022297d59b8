// The form skin's side of its title: the window icon, what the caption buttons see of the window and
// what their clicks do, the system menu's commands, and the non-client mouse messages that reach the
// caption buttons and the menu bar.
#include "skin/captions/CaptionButtonLayout.h"
#include "skin/captions/CaptionButtonRules.h"
#include "skin/captions/SkinSystemMenu.h"
#include "skin/data/SkinData.h"
#include "skin/forms/WinSkinForm.h"
#include "skin/frame/NCObject.h"
#include "skin/frame/SkinMessages.h"
#include "skin/frame/WindowClass.h"
#include "skin/imaging/FrameBlit.h"
#include "skin/imaging/OffscreenPicture.h"
#include "skin/menus/SkinMenuBar.h"
#include "ui/core/Text.h"
#include "ui/core/Timer.h"
#include "ui/graphics/GdiHandles.h"
#include "ui/menus/Menus.h"

#include <string>

namespace veneer {

namespace {

constexpr TColor IconBackground = 0xFF00FF; // magenta: the key colour of skin pictures

TSystemMenuWindowState MenuStateOf(TSkinWindowState state) {
    switch (state) {
    case TSkinWindowState::Maximized: return TSystemMenuWindowState::Maximized;
    case TSkinWindowState::Minimized: return TSystemMenuWindowState::Minimized;
    default: return TSystemMenuWindowState::Normal;
    }
}

// The small icon of a window: its own, else its class's (forms of the component library keep theirs
// there).
HICON WindowIcon(HWND window) {
    auto icon = reinterpret_cast<HICON>(SendMessageW(window, WM_GETICON, ICON_SMALL, 0));
    if (!icon) icon = reinterpret_cast<HICON>(SendMessageW(window, WM_GETICON, ICON_BIG, 0));
    if (!icon) icon = reinterpret_cast<HICON>(GetClassLongPtrW(window, GCLP_HICONSM));
    if (!icon) icon = reinterpret_cast<HICON>(GetClassLongPtrW(window, GCLP_HICON));
    return icon;
}

} // namespace

void TWinSkinForm::LoadFormIcon() {
    const int size = GetSystemMetrics(SM_CXSMICON);
    FIconSize = size;
    FIconBitmap.SetSize(size, GetSystemMetrics(SM_CYSMICON));
    FIconBitmap.Canvas().Brush().SetColor(IconBackground);
    FIconBitmap.Canvas().FillRect({0, 0, FIconBitmap.Width(), FIconBitmap.Height()});
    FIcon = WindowIcon(FHandle);
    // Copied once at the small size: a copy from the icon's resource takes milliseconds under Wine, too
    // much for every title paint.
    FIconCopy.reset(FIcon ? static_cast<HICON>(CopyImage(FIcon, IMAGE_ICON, size, size, LR_COPYFROMRESOURCE))
                          : nullptr);
    if (FIcon) {
        DrawFormIcon(FIconBitmap.Canvas().Handle(), 0, 0);
        return;
    }
    const TBitmap* fallback = FSkinData->FallbackIcon.Empty() ? nullptr : &FSkinData->FallbackIcon;
    if (!fallback && FManager) fallback = FManager->FallbackIcon();
    if (fallback) FIconBitmap.Assign(*fallback);
}

void TWinSkinForm::DrawFormIcon(HDC dc, int x, int y) {
    if (!FIconCopy) return;
    DrawIconEx(dc, x, y, FIconCopy.get(), FIconSize, FIconSize, 0, nullptr, DI_NORMAL);
}

TCaptionWindowFacts TWinSkinForm::CaptionWindowFacts(bool askMdi) const {
    TCaptionWindowFacts facts;
    facts.Maximized = FWindowState == TSkinWindowState::Maximized;
    facts.Minimized = FWindowState == TSkinWindowState::Minimized;
    facts.Active = FActive != 0;
    facts.SysMenu = (FStyleFlags & StyleFlag::SysMenu) != 0;
    facts.MaxBox = (FStyleFlags & StyleFlag::MaxBox) != 0;
    facts.MinBox = (FStyleFlags & StyleFlag::MinBox) != 0;
    facts.DialogBorder = BorderKind == TBorderKind::Dialog;
    if (askMdi) facts.MdiChildMaximizedOnMenuBar = FMenuBarHeight > 0 && IsActiveMdiChildMaximized();
    return facts;
}

HFONT TWinSkinForm::CaptionFont() const {
    return FCaptionFont ? FCaptionFont->Handle() : nullptr;
}

std::wstring TWinSkinForm::MeasuredCaption() const {
    // Measured with a space more than the title draws.
    return Widen(FCaptionPrefix + " " + WindowText(FHandle));
}

void TWinSkinForm::PaintSysButton(TWinSysButton& button, int state) {
    WindowDC dc(FHandle);
    const RECT& bounds = button.BoundsRect;
    if (button.SkinButton.Visibility != MenuBarAlign && TitleShowsCurrentSize() &&
        FFramePicture[TFramePicture::Title].Covers(bounds)) {
        // Composed on a copy of the title under the button and put on the screen in one plain copy: a
        // masked copy onto a screen DC costs hundreds of microseconds under Wine.
        const int width = bounds.right - bounds.left;
        const int height = bounds.bottom - bounds.top;
        OffscreenPicture picture(dc.get(), bounds);
        BitBlt(picture.Dc(), 0, 0, width, height, FFramePicture[TFramePicture::Title].Dc(), bounds.left,
               bounds.top, SRCCOPY);
        FCaptionButtons.PaintButton(picture.Dc(), {0, 0, width, height}, button, state);
        return;
    }
    FCaptionButtons.PaintButton(dc.get(), bounds, button, state);
}

bool TWinSkinForm::TitleShowsCurrentSize() const {
    if (!FFramePicture.TitleComposed()) return false;
    RECT window{};
    GetWindowRect(FHandle, &window);
    return window.right - window.left == FWindowWidth && window.bottom - window.top == FWindowHeight;
}

void TWinSkinForm::PaintMdiButtonsOnMenuBar(HDC dc) {
    if (FormKind != TFormKind::MdiFrame || !IsActiveMdiChildMaximized()) return;
    FCaptionButtons.LayOut(); // placed for the window as it is now, as the bar's items are
    FCaptionButtons.PaintOnMenuBar(dc, FBorderLeft, FTitleHeight);
    if (!MdiChildrenMaximized()) SetMdiChildrenMaximized(true);
}

std::vector<PixelRect> TWinSkinForm::MdiButtonsOnMenuBar() {
    std::vector<PixelRect> places;
    if (FormKind != TFormKind::MdiFrame || !IsActiveMdiChildMaximized()) return places;
    FCaptionButtons.LayOut();
    for (const auto& button : FCaptionButtons.Buttons())
        if (button->Visible && button->SkinButton.Visibility == MenuBarAlign)
            places.push_back(ToPixelRect(button->BoundsRect));
    return places;
}

TWinSysButton* TWinSkinForm::HitTestButtons(POINT point) {
    return FCaptionButtons.At(point);
}

TWinSkinForm::THandled TWinSkinForm::WMNCMouseMove(POINT screen) {
    if (FActive == 0) return 0; // an inactive window's buttons do not light up
    const POINT point = ScreenToFrame(screen.x, screen.y);
    TNCObject* object = HitTestButtons(point);
    if (!object) object = MenuButtonAt(FMenuBar, point);
    if (object) {
        object->MouseMove();
        return 0;
    }
    if (HotObject()) HotObject()->MouseLeave();
    return std::nullopt;
}

TWinSkinForm::THandled TWinSkinForm::WMNCLButtonDown(WPARAM& hitCode, POINT screen) {
    const POINT point = ScreenToFrame(screen.x, screen.y);
    if (TWinSysButton* button = HitTestButtons(point)) {
        if (FActive == 0) SetForegroundWindow(FHandle);
        button->MouseDown();
        return 0;
    }
    if (TMenuBtn* item = MenuButtonAt(FMenuBar, point)) {
        if (FActive == 0) {
            const TLiveness::TWatch watch = FLiveness.Watch();
            SetForegroundWindow(FHandle); // the program's activation handlers run inside
            if (watch.Gone()) return 0;
            item = MenuButtonAt(FMenuBar, point); // they may have changed the menu
            if (!item) return 0;
        }
        item->MouseDown();
        TrackMenuButton(*item);
        return 0;
    }
    // A maximized window is not dragged by its title.
    if (FWindowState == TSkinWindowState::Maximized && hitCode == HTCAPTION && FActive != 0) hitCode = HTMENU;
    return std::nullopt;
}

TWinSkinForm::THandled TWinSkinForm::WMNCLButtonUp(POINT screen) {
    const POINT point = ScreenToFrame(screen.x, screen.y);
    TWinSysButton* button = HitTestButtons(point);
    if (!button) {
        // A release on a bar item is the end of its press: nothing more.
        if (MenuButtonAt(FMenuBar, point)) return 0;
        return std::nullopt;
    }
    // Only a release on the button that was pressed (and is still hot) clicks it.
    if (HotObject() != button) return 0;
    button->MouseUp();
    FCaptionButtons.ClickHot(screen);
    return 0;
}

TWinSkinForm::THandled TWinSkinForm::WMNCLButtonDblClk(WPARAM& hitCode, POINT screen) {
    const POINT point = ScreenToFrame(screen.x, screen.y);
    if (TWinSysButton* button = HitTestButtons(point)) {
        // The icon closes on a double click, as the system's own does (its release is no click then);
        // another button takes the second press as a press.
        if (CaptionCommandOf(button->SkinButton.Action) != TCaptionCommand::SystemMenu)
            return WMNCLButtonDown(hitCode, screen);
        button->MouseLeave();
        CloseWindow();
        return 0;
    }
    if (MenuButtonAt(FMenuBar, point)) return WMNCLButtonDown(hitCode, screen);
    if (FWindowState != TSkinWindowState::Normal)
        RestoreWindow();
    else if (FStyleFlags & StyleFlag::MaxBox)
        ToggleMaximize();
    return 0;
}

TWinSkinForm::THandled TWinSkinForm::WMNCRButtonDown(WPARAM hitCode, POINT screen) {
    if (hitCode != HTCAPTION || IsMdiChild()) return std::nullopt;
    ShowSystemMenu(screen);
    return 0;
}

void TWinSkinForm::CloseWindow() {
    if (FHoverTimer) FHoverTimer->SetEnabled(false);
    PostMessageW(FHandle, WM_CLOSE, 0, 0);
}

void TWinSkinForm::CaptionButtonClicked(TCaptionCommand command, int action, POINT screen) {
    const int x = screen.x;
    const int y = screen.y;
    switch (command) {
    case TCaptionCommand::Close: CloseWindow(); break;
    case TCaptionCommand::Maximize: ToggleMaximize(); break;
    case TCaptionCommand::Minimize: ToggleMinimize(); break;
    case TCaptionCommand::SystemMenu: ShowSystemMenu({x + 1, y + 1}); break;
    case TCaptionCommand::MdiMinimize: SendToActiveMdiChild(SC_MINIMIZE); break;
    case TCaptionCommand::MdiRestore: SendToActiveMdiChild(SC_RESTORE); break;
    case TCaptionCommand::MdiClose: SendToActiveMdiChild(SC_CLOSE); break;
    case TCaptionCommand::Application:
        PostMessageW(FHandle, WM_SKINBUTTON, static_cast<WPARAM>(action), 0);
        break;
    case TCaptionCommand::None: break;
    }
}

void TWinSkinForm::ToggleMaximize() {
    if (FWindowState == TSkinWindowState::Maximized) {
        RestoreWindow();
        return;
    }
    if (IsMdiChild()) SetMdiChildrenMaximized(true);
    FWindowState = TSkinWindowState::Maximized;
    PostMessageW(FHandle, WM_SYSCOMMAND, SC_MAXIMIZE, 0);
    ClearHotObject();
}

void TWinSkinForm::RestoreWindow() {
    FWindowState = TSkinWindowState::Normal;
    PostMessageW(FHandle, WM_SYSCOMMAND, SC_RESTORE, 0);
}

void TWinSkinForm::ToggleMinimize() {
    if (FWindowState == TSkinWindowState::Minimized) {
        RestoreWindow();
        return;
    }
    FWindowState = TSkinWindowState::Minimized;
    PostMessageW(FHandle, WM_SYSCOMMAND, SC_MINIMIZE, 0);
}

HWND TWinSkinForm::ActiveMdiChild() const {
    if (FormKind != TFormKind::MdiFrame || !FMdiClient) return nullptr;
    return reinterpret_cast<HWND>(SendMessageW(FMdiClient, WM_MDIGETACTIVE, 0, 0));
}

void TWinSkinForm::SendToActiveMdiChild(UINT command) {
    HWND child = ActiveMdiChild();
    if (!child) return;
    const TLiveness::TWatch watch = FLiveness.Watch();
    SendMessageW(child, WM_SYSCOMMAND, command, 0); // the child's closing runs the program's handlers
    if (watch.Gone()) return;
    if (MdiChildrenMaximized() && !IsActiveMdiChildMaximized()) SetMdiChildrenMaximized(false);
}

bool TWinSkinForm::IsActiveMdiChildMaximized() const {
    if (FormKind != TFormKind::MdiFrame || !FMdiClient) return false;
    BOOL maximized = FALSE;
    HWND child = reinterpret_cast<HWND>(
        SendMessageW(FMdiClient, WM_MDIGETACTIVE, 0, reinterpret_cast<LPARAM>(&maximized)));
    return child && maximized;
}

void TWinSkinForm::BuildSystemMenu() {
    FSystemMenuSkin.Build(FSkinData, FHandle, (FStyleFlags & StyleFlag::MaxBox) != 0,
                          (FStyleFlags & StyleFlag::MinBox) != 0,
                          [this](int tag) { SystemMenuCommand(tag); });
}

void TWinSkinForm::FreeSystemMenu() {
    FSystemMenuSkin.Free();
}

void TWinSkinForm::ShowSystemMenu(POINT screen) {
    TSkinSystemMenu::TOpening opening;
    opening.Screen = screen;
    opening.State = MenuStateOf(FWindowState);
    opening.Skinned = FSkinData->SkinControls().Contains(xcSystemMenu) && !IsMdiChild();
    opening.WindowMenu = FSystemMenu;
    opening.Window = FHandle;
    if (FSystemMenuSkin.Open(opening)) return;
    // A second click within the double-click time: a double click on the icon button closes.
    if (HotObject()) CloseWindow();
}

void TWinSkinForm::SystemMenuCommand(int tag) {
    switch (tag) {
    case SystemMenuRestore: RestoreWindow(); break;
    case SystemMenuMaximize: ToggleMaximize(); break;
    case SystemMenuMinimize: ToggleMinimize(); break;
    case SystemMenuClose: CloseWindow(); break;
    default: break;
    }
}

TWinSkinForm::THandled TWinSkinForm::WMCommand(UINT id) {
    // The window's own system menu, opened with TrackPopupMenu, sends its commands as WM_COMMAND.
    switch (id) {
    case SC_SIZE:
    case SC_MOVE:
    case SC_MINIMIZE:
    case SC_MAXIMIZE:
    case SC_NEXTWINDOW:
    case SC_PREVWINDOW:
    case SC_CLOSE:
    case SC_RESTORE: PostMessageW(FHandle, WM_SYSCOMMAND, id, 0); return 0;
    default: return std::nullopt;
    }
}

} // namespace veneer
