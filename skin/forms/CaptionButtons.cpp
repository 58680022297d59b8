// The caption buttons and the skinned system menu of a form skin: buttons made from the skin's
// records, shown by the window's state, laid out on the title, tracked under the mouse and clicked.
#include "skin/captions/CaptionButtonRules.h"
#include "skin/captions/NCObject.h"
#include "skin/captions/SkinSystemMenu.h"
#include "skin/data/SkinData.h"
#include "skin/forms/WinSkinForm.h"
#include "skin/imaging/FrameBlit.h"
#include "skin/imaging/StretchedFrame.h"
#include "skin/manager/WindowClass.h"
#include "skin/manager/SkinManager.h"
#include "skin/manager/SkinMessages.h"
#include "skin/menus/MenuItemPainter.h"
#include "skin/menus/SkinMenuBar.h"
#include "ui/core/Text.h"
#include "ui/core/Timer.h"
#include "ui/graphics/GdiHandles.h"
#include "ui/menus/Menus.h"

#include <windowsx.h>

#include <algorithm>
#include <string>
#include <utility>

namespace veneer {

namespace {

constexpr TColor IconBackground = 0xFF00FF; // magenta: the key colour of skin pictures

// States other than maximized and minimized count as normal.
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
    // The window is asked first, small icon before big, and its class only when both are missing.
    // The handle still belongs to the window or its class, so callers must not destroy it.
    auto icon = reinterpret_cast<HICON>(SendMessageW(window, WM_GETICON, ICON_SMALL, 0));
    if (!icon) icon = reinterpret_cast<HICON>(SendMessageW(window, WM_GETICON, ICON_BIG, 0));
    if (!icon) icon = reinterpret_cast<HICON>(GetClassLongPtrW(window, GCLP_HICONSM));
    if (!icon) icon = reinterpret_cast<HICON>(GetClassLongPtrW(window, GCLP_HICON));
    return icon;
}

} // namespace

void TWinSkinForm::FreeCaptionButtons() {
    // The hot object may be one of the buttons about to be destroyed, so the pointer is dropped
    // before they are.
    FHotObject = nullptr;
    FButtons.clear();
    FButtonCount = 0;
}

// Starts from nothing on each call, so it can be run again. LoadFormIcon has to come first,
// because FIconBitmap is copied into the records here.
void TWinSkinForm::BuildCaptionButtons() {
    FreeCaptionButtons();
    for (auto& record : FSkinData->CaptionButtons) {
        if (ShowsWindowIcon(record->Action)) {
            // The records belong to the skin data: the first form that gets here gives them its icon.
            if (record->Image.Empty()) record->Image.Assign(FIconBitmap);
            // LoadFormIcon falls back on this picture for windows that have no icon of their own.
            if (FSkinData->FallbackIcon.Empty()) FSkinData->FallbackIcon.Assign(FIconBitmap);
            // The icon is a single picture. CaptionButtonSlots divides the width by the frame
            // count, so an icon 16 wide left with 5 frames would get a button only 3 wide.
            record->FrameCount = 1;
        }
        FButtons.push_back(std::make_unique<TWinSysButton>(*this, *record));
    }
    // The index loops run to this count, so it must change together with FButtons.
    FButtonCount = static_cast<int>(FButtons.size());
}

void TWinSkinForm::LoadFormIcon() {
    const int size = GetSystemMetrics(SM_CXSMICON);
    // DrawFormIcon scales to this size, so it is set before the icon is drawn below.
    FIconSize = size;
    FIconBitmap.SetSize(size, GetSystemMetrics(SM_CYSMICON));
    // The key colour goes in first, so it remains wherever the icon leaves the bitmap uncovered.
    FIconBitmap.Canvas().Brush().SetColor(IconBackground);
    FIconBitmap.Canvas().FillRect({0, 0, FIconBitmap.Width(), FIconBitmap.Height()});
    FIcon = WindowIcon(FHandle);
    if (FIcon) {
        DrawFormIcon(FIconBitmap.Canvas().Handle(), 0, 0);
        return;
    }
    // Without an icon the picture comes from this form's skin data, then from that of main forms.
    // The loop does not stop at a match, so the last one found wins; with none the bitmap stays
    // plain key colour.
    const TBitmap* fallback = FSkinData->FallbackIcon.Empty() ? nullptr : &FSkinData->FallbackIcon;
    if (!fallback && SkinManager) {
        for (TSkinData* data : SkinManager->FSkinDatas) {
            if (data->SkinFormtype() == sfMainform && !data->FallbackIcon.Empty())
                fallback = &data->FallbackIcon;
        }
    }
    if (fallback) FIconBitmap.Assign(*fallback);
}

void TWinSkinForm::DrawFormIcon(HDC dc, int x, int y) {
    if (!FIcon) return;
    // LR_COPYFROMRESOURCE lets Windows load the best fitting size from the icon's resource instead
    // of stretching the present one. The copy is owned here and destroyed after drawing; FIcon is
    // not.
    auto copy = static_cast<HICON>(CopyImage(FIcon, IMAGE_ICON, FIconSize, FIconSize, LR_COPYFROMRESOURCE));
    if (!copy) return;
    DrawIconEx(dc, x, y, copy, FIconSize, FIconSize, 0, nullptr, DI_NORMAL);
    DestroyIcon(copy);
}

// Gathers the window's state for the skin's visibility rules and keeps the answer in the button,
// where PaintCaptionButtons reads it. A change of window state therefore shows only after this has
// run again.
bool TWinSkinForm::UpdateButtonVisible(int index) {
    TWinSysButton& button = *FButtons[index];
    TCaptionWindowFacts facts;
    facts.Maximized = WindowState == TSkinWindowState::Maximized;
    facts.Minimized = WindowState == TSkinWindowState::Minimized;
    facts.Active = FActive != 0;
    facts.SysMenu = (FStyleFlags & StyleFlag::SysMenu) != 0;
    facts.MaxBox = (FStyleFlags & StyleFlag::MaxBox) != 0;
    facts.MinBox = (FStyleFlags & StyleFlag::MinBox) != 0;
    facts.DialogBorder = BorderKind == TBorderKind::Dialog;
    // Only the MDI buttons ask the MDI client.
    if (button.SkinButton.Visibility == MenuBarAlign)
        facts.MdiChildMaximizedOnMenuBar = FMenuBarHeight > 0 && IsActiveMdiChildMaximized();
    button.Visible = IsCaptionButtonVisible(button.SkinButton, facts);
    return button.Visible;
}

// Gives one slot per button in the order of FButtons, hidden ones included, so an index means the
// same button in the slots, in the plan and in FButtons.
std::vector<CaptionButtonSlot> TWinSkinForm::CaptionButtonSlots() {
    std::vector<CaptionButtonSlot> slots;
    slots.reserve(FButtons.size());
    for (int i = 0; i < FButtonCount; ++i) {
        const TDataSkinSysButton& record = FButtons[i]->SkinButton;
        CaptionButtonSlot slot;
        slot.Align = record.Align;
        slot.XCoord = record.XCoord;
        slot.YCoord = record.YCoord;
        // The frames lie side by side: a picture 90 wide with 5 frames gives a button 18 wide. A
        // frame count of 0 is taken as 1, which avoids a division by zero.
        slot.Width = record.Image.Width() / std::max(1, record.FrameCount);
        slot.Height = record.Image.Height();
        // UpdateButtonVisible stands first in the condition so that it also refreshes the Visible
        // flag of a button without a picture.
        slot.Shown = UpdateButtonVisible(i) && !record.Image.Empty();
        slot.Reacts = record.Action >= 0;
        slots.push_back(slot);
    }
    return slots;
}

// Works out the places without storing them; PlaceCaptionButtons puts them into the buttons. The
// caption's text is measured here because its size is part of the layout input.
TitlePlan TWinSkinForm::PlanTitle(int width, std::span<const CaptionButtonSlot> slots) const {
    TitleLayoutInput input;
    input.WindowWidth = width;
    input.Metrics = Metrics();
    if (const TDataSkinObject* menuBar = FSkinData->MenuBar()) input.MenuBarMargin = menuBar->LeftWidth;
    input.Caption = TitlePlacement();
    // Measured as the title paints it, with a space more than it draws.
    const std::wstring measured = Widen(FCaptionPrefix + " " + WindowText(FHandle));
    MemoryDC dc(CreateCompatibleDC(nullptr));
    // Without a device context or a caption font nothing is measured, and the text size keeps its
    // initial value.
    if (dc && FCaptionFont) {
        ScopedSelectObject font(dc.get(), FCaptionFont->Handle());
        RECT extent = ToRECT(LayOutFrame(input.Metrics, width, input.Metrics.TitleHeight).TitleBar);
        // DT_CALCRECT makes DrawTextW write the text's extent into the rectangle and draw nothing.
        // The rectangle starts at the title bar's left edge, so the width is the difference of its
        // sides, not `right` alone.
        UINT flags = DT_SINGLELINE | DT_END_ELLIPSIS | DT_CALCRECT | DT_NOCLIP;
        if (FRightToLeft) flags |= DT_RIGHT;
        DrawTextW(dc.get(), measured.c_str(), static_cast<int>(measured.size()), &extent, flags);
        input.TextWidth = extent.right - extent.left;
        input.TextHeight = extent.bottom - extent.top;
    }
    return LayOutTitle(input, slots);
}

int TWinSkinForm::CurrentWindowWidth() const {
    RECT window{};
    GetWindowRect(FHandle, &window);
    return window.right - window.left;
}

// The plan must come from the slots of the present buttons, since it is indexed up to FButtonCount
// without a check.
void TWinSkinForm::PlaceCaptionButtons(const TitlePlan& plan) {
    for (int i = 0; i < FButtonCount; ++i) {
        const PixelRect& bounds = plan.Buttons[static_cast<size_t>(i)];
        FButtons[i]->BoundsRect = ToRECT(bounds);
    }
}

// The order is fixed: the slots refresh visibility, the plan needs the slots, and the bounds need
// the plan. Painting afterwards uses both the Visible flags and the bounds.
void TWinSkinForm::LayoutCaptionButtons() {
    const std::vector<CaptionButtonSlot> slots = CaptionButtonSlots();
    PlaceCaptionButtons(PlanTitle(CurrentWindowWidth(), slots));
}

void TWinSkinForm::PaintCaptionButtons(TCanvas& canvas) {
    for (auto& button : FButtons) {
        TDataSkinSysButton& record = button->SkinButton;
        // Buttons aligned to the menu bar are left to PaintMdiButtonsOnMenuBar, which draws in
        // other coordinates.
        if (!button->Visible || record.Image.Empty() || record.Visibility == MenuBarAlign) continue;
        // Drawn from this window's own FIcon: the record's image is shared through the skin data
        // and may hold another form's icon.
        if (ShowsWindowIcon(record.Action)) {
            DrawFormIcon(canvas.Handle(), button->BoundsRect.left, button->BoundsRect.top);
            continue;
        }
        // An inactive window uses the inactive frame only if the skin's picture has that many
        // frames; otherwise its buttons look as in an active window.
        const int frame =
            (FActive != 0 || record.FrameCount < NCFrameInactive) ? NCStateNormal : NCFrameInactive;
        DrawStretchedFrame(canvas.Handle(), button->BoundsRect, record.Image, frame,
                           std::max(1, record.FrameCount), true);
    }
}

// Draws a single button straight onto the window, at the bounds of the last layout. It does not
// look at Visible, so the caller decides whether the button may appear.
void TWinSkinForm::PaintSysButton(TWinSysButton& button, int state) {
    TDataSkinSysButton& record = button.SkinButton;
    if (record.Image.Empty()) return;
    WindowDC dc(FHandle);
    if (ShowsWindowIcon(record.Action)) {
        DrawFormIcon(dc.get(), button.BoundsRect.left, button.BoundsRect.top);
        return;
    }
    // For the buttons on the menu bar the hot picture is stored at the place that other buttons
    // use for the inactive frame.
    const int frame = (record.Visibility == MenuBarAlign && state == NCStateHot) ? NCFrameInactive : state;
    DrawStretchedFrame(dc.get(), button.BoundsRect, record.Image, frame, std::max(1, record.FrameCount),
                       true);
}

void TWinSkinForm::PaintMdiButtonsOnMenuBar(HDC dc) {
    if (FormKind != TFormKind::MdiFrame || !IsActiveMdiChildMaximized()) return;
    for (const auto& button : FButtons) {
        TDataSkinSysButton& record = button->SkinButton;
        if (record.Visibility != MenuBarAlign || record.Image.Empty()) continue;
        RECT target = button->BoundsRect;
        // The bounds count from the window's corner, while `dc` starts at the menu bar. With a
        // border of 4 and a title of 30, a button at (700, 32) is drawn at (696, 2).
        OffsetRect(&target, -FBorderLeft, -FTitleHeight);
        DrawStretchedFrame(dc, target, record.Image, 1, std::max(1, record.FrameCount), true);
    }
    // A child can be maximized without passing through ToggleMaximize, so the manager is told here
    // as well. Testing the flag first keeps each later paint from setting it again.
    if (SkinManager && !SkinManager->FMdiChildMaximized) SkinManager->SetMdiChildMaximized(true);
}

// Besides finding the button, this refreshes the visibility and bounds of them all. The pointer
// belongs to FButtons and is valid until FreeCaptionButtons; null means that no button was hit.
TWinSysButton* TWinSkinForm::HitTestButtons(POINT point) {
    // Laid out for the window as it is now: a resize need not have been painted yet.
    const std::vector<CaptionButtonSlot> slots = CaptionButtonSlots();
    const TitlePlan plan = PlanTitle(CurrentWindowWidth(), slots);
    PlaceCaptionButtons(plan);
    const int index = CaptionButtonAt(plan, slots, point.x, point.y);
    return index < 0 ? nullptr : FButtons[static_cast<size_t>(index)].get();
}

void TWinSkinForm::WMNCMouseMove(TMessage& message) {
    if (FActive == 0) return; // an inactive window's buttons do not light up
    // The macros keep the sign, which matters on a monitor left of or above the main one: a low
    // word of 0xFFF6 is -10, where LOWORD would give 65526.
    const POINT point = ScreenToFrame(GET_X_LPARAM(message.LParam), GET_Y_LPARAM(message.LParam));
    TNCObject* object = HitTestButtons(point);
    if (!object) object = MenuButtonAt(FMenuBar, point);
    if (object) {
        object->MouseMove();
        message.Result = 0;
        return;
    }
    // The mouse is over neither a button nor a menu item, so the one still lit is put out before
    // the message goes on.
    if (FHotObject) FHotObject->MouseLeave();
    CallOldWndProc(message);
}

void TWinSkinForm::WMNCLButtonDown(TMessage& message) {
    const POINT point = ScreenToFrame(GET_X_LPARAM(message.LParam), GET_Y_LPARAM(message.LParam));
    if (TWinSysButton* button = HitTestButtons(point)) {
        // The press is not passed on to the old window procedure, so an inactive window is brought
        // to the front here.
        if (FActive == 0) SetForegroundWindow(FHandle);
        button->MouseDown();
        message.Result = 0;
        return;
    }
    if (TMenuBtn* item = MenuButtonAt(FMenuBar, point)) {
        if (FActive == 0) SetForegroundWindow(FHandle);
        item->MouseDown();
        message.Result = 0;
        TrackMenuButton(*item);
        return;
    }
    // A maximized window is not dragged by its title.
    if (WindowState == TSkinWindowState::Maximized && message.WParam == HTCAPTION && FActive != 0)
        message.WParam = HTMENU;
    CallOldWndProc(message);
}

void TWinSkinForm::WMNCLButtonUp(TMessage& message) {
    const POINT point = ScreenToFrame(GET_X_LPARAM(message.LParam), GET_Y_LPARAM(message.LParam));
    TWinSysButton* button = HitTestButtons(point);
    if (!button) {
        // A release on a bar item is the end of its press: nothing more.
        if (MenuButtonAt(FMenuBar, point))
            message.Result = 0;
        else
            CallOldWndProc(message);
        return;
    }
    message.Result = 0;
    // Only a release on the button that was pressed (and is still hot) clicks it.
    if (FHotObject != button) return;
    button->MouseUp();
    // The action takes its button from FHotObject, which the test above has shown to be this one.
    // It gets screen coordinates, not frame ones, because the system menu opens at them.
    DoButtonAction(GET_X_LPARAM(message.LParam), GET_Y_LPARAM(message.LParam));
}

void TWinSkinForm::WMNCLButtonDblClk(TMessage& message) {
    const POINT point = ScreenToFrame(GET_X_LPARAM(message.LParam), GET_Y_LPARAM(message.LParam));
    if (TWinSysButton* button = HitTestButtons(point)) {
        // The icon closes on a double click, as the system's own does (its release is no click then);
        // another button takes the second press as a press.
        if (CaptionCommandOf(button->SkinButton.Action) == TCaptionCommand::SystemMenu) {
            message.Result = 0;
            button->MouseLeave();
            CloseWindow();
        } else {
            WMNCLButtonDown(message);
        }
        return;
    }
    if (MenuButtonAt(FMenuBar, point)) {
        WMNCLButtonDown(message);
        return;
    }
    // The message is not passed on, so the system does not toggle the window a second time. A
    // maximized or minimized window is restored; a normal one is maximized only if it has a
    // maximize box.
    message.Result = 0;
    if (WindowState != TSkinWindowState::Normal)
        RestoreWindow();
    else if (FStyleFlags & StyleFlag::MaxBox)
        ToggleMaximize();
}

void TWinSkinForm::WMNCRButtonDown(TMessage& message) {
    // The right click of an MDI child goes to the old window procedure; ShowSystemMenu would not
    // open the skinned menu for it either.
    if (message.WParam == HTCAPTION && !IsMdiChild()) {
        ShowSystemMenu({GET_X_LPARAM(message.LParam), GET_Y_LPARAM(message.LParam)});
        message.Result = 0;
        return;
    }
    CallOldWndProc(message);
}

void TWinSkinForm::CloseWindow() {
    if (FHoverTimer) FHoverTimer->SetEnabled(false);
    // Posted, not sent: closing may destroy the window, and callers such as WMNCLButtonUp are
    // still at work on this object.
    PostMessageW(FHandle, WM_CLOSE, 0, 0);
}

void TWinSkinForm::DoButtonAction(int x, int y) {
    // The hot object can also be a menu item or null; the cast gives null for both and nothing
    // happens.
    auto* button = dynamic_cast<TWinSysButton*>(FHotObject);
    if (!button) return;
    const int action = button->SkinButton.Action;
    switch (CaptionCommandOf(action)) {
    case TCaptionCommand::Close: CloseWindow(); break;
    case TCaptionCommand::Maximize: ToggleMaximize(); break;
    case TCaptionCommand::Minimize: ToggleMinimize(); break;
    case TCaptionCommand::SystemMenu: ShowSystemMenu({x + 1, y + 1}); break;
    // The MDI commands go to the active child, not to this frame window.
    case TCaptionCommand::MdiMinimize: SendToActiveMdiChild(SC_MINIMIZE); break;
    case TCaptionCommand::MdiRestore: SendToActiveMdiChild(SC_RESTORE); break;
    case TCaptionCommand::MdiClose: SendToActiveMdiChild(SC_CLOSE); break;
    case TCaptionCommand::Application:
        // Actions meant for the program are posted to its window with the action's number in
        // wParam.
        PostMessageW(FHandle, WM_SKINBUTTON, static_cast<WPARAM>(action), 0);
        break;
    case TCaptionCommand::None: break;
    }
}

// WindowState changes at once, while the window itself follows when the posted command is handled.
// A second call in between already sees Maximized and asks for a restore.
void TWinSkinForm::ToggleMaximize() {
    if (WindowState == TSkinWindowState::Maximized) {
        RestoreWindow();
        return;
    }
    if (IsMdiChild() && SkinManager) SkinManager->SetMdiChildMaximized(true);
    DisableMinMaxAnimation();
    WindowState = TSkinWindowState::Maximized;
    PostMessageW(FHandle, WM_SYSCOMMAND, SC_MAXIMIZE, 0);
    // The buttons move with the new size, so the one that was pressed no longer counts as hot.
    FHotObject = nullptr;
}

// Serves maximized and minimized windows alike; as in ToggleMaximize, the state runs ahead of the
// posted command.
void TWinSkinForm::RestoreWindow() {
    WindowState = TSkinWindowState::Normal;
    PostMessageW(FHandle, WM_SYSCOMMAND, SC_RESTORE, 0);
}

void TWinSkinForm::ToggleMinimize() {
    if (WindowState == TSkinWindowState::Minimized) {
        RestoreWindow();
        return;
    }
    DisableMinMaxAnimation();
    WindowState = TSkinWindowState::Minimized;
    PostMessageW(FHandle, WM_SYSCOMMAND, SC_MINIMIZE, 0);
}

HWND TWinSkinForm::ActiveMdiChild() const {
    if (FormKind != TFormKind::MdiFrame || !FMdiClient) return nullptr;
    return reinterpret_cast<HWND>(SendMessageW(FMdiClient, WM_MDIGETACTIVE, 0, 0));
}

void TWinSkinForm::SendToActiveMdiChild(UINT command) {
    DisableMinMaxAnimation();
    HWND child = ActiveMdiChild();
    if (!child) return;
    // Sent, not posted, so that the child has handled the command before its state is asked for
    // below.
    SendMessageW(child, WM_SYSCOMMAND, command, 0);
    if (SkinManager && SkinManager->FMdiChildMaximized && !IsActiveMdiChildMaximized())
        SkinManager->SetMdiChildMaximized(false);
}

bool TWinSkinForm::IsActiveMdiChildMaximized() const {
    if (FormKind != TFormKind::MdiFrame || !FMdiClient) return false;
    BOOL maximized = FALSE;
    HWND child = reinterpret_cast<HWND>(
        SendMessageW(FMdiClient, WM_MDIGETACTIVE, 0, reinterpret_cast<LPARAM>(&maximized)));
    return child && maximized;
}

void TWinSkinForm::BuildSystemMenu() {
    // The old menu goes first: its handlers hold plain pointers to the painter that the next line
    // replaces. For the same reason FMenuPainter must outlive FSysMenu.
    FreeSystemMenu();
    FMenuPainter = std::make_unique<TMenuItemPainter>(FSkinData, FHandle);
    TSystemMenuHandlers handlers;
    handlers.OnClick =
        TNotifyEvent([this](TObject* sender) { SystemMenuClick(static_cast<TMenuItem*>(sender)); });
    handlers.OnDrawItem = TMenuDrawItemEvent(FMenuPainter.get(), &TMenuItemPainter::PaintMenuItem);
    handlers.OnMeasureItem =
        TMenuMeasureItemEvent(FMenuPainter.get(), &TMenuItemPainter::MeasurePopupMenuItem);
    // The qualifier is needed to reach the free function, since the member of the same name hides
    // it. The box flags are read once, so a later change of style needs the menu built again.
    FSysMenu = veneer::BuildSystemMenu(this, FSkinData->MenuGlyphs().Handle(),
                                       (FStyleFlags & StyleFlag::MaxBox) != 0,
                                       (FStyleFlags & StyleFlag::MinBox) != 0, handlers);
}

void TWinSkinForm::FreeSystemMenu() {
    // The member is null before the menu's destructor runs, and deleting null does nothing, so a
    // repeated call does no harm.
    delete std::exchange(FSysMenu, nullptr);
}

// Opens the menu at a screen position, or treats a quick second call as a double click. That
// closes the window only while something is hot, so two fast right clicks on the bare title do
// not.
void TWinSkinForm::ShowSystemMenu(POINT screen) {
    if (FSysMenu) EnableSystemMenuItems(*FSysMenu, MenuStateOf(WindowState));
    const DWORD now = GetTickCount();
    // Unsigned subtraction survives the tick counter's return to 0: from 0xFFFFFFF0 to 0x00000200
    // it gives 528 ms, which opens the menu at a double-click time of 500.
    if (now - FLastSysMenuTick > FDoubleClickTime) {
        // Noted before the menu opens, because TrackPopupMenu returns only after the menu has
        // closed; the time counts from the click.
        FLastSysMenuTick = now;
        // The skinned menu needs a skin that covers system menus and a window that is no MDI
        // child. Otherwise the window's own menu opens, if there is one.
        if (FSysMenu && FSkinData->SkinControls().Contains(xcSystemMenu) && !IsMdiChild())
            FSysMenu->Popup(screen.x, screen.y);
        else if (FSystemMenu)
            TrackPopupMenu(FSystemMenu, TPM_RIGHTBUTTON, screen.x, screen.y, 0, FHandle, nullptr);
        return;
    }
    // A second click within the double-click time: a double click on the icon button closes.
    if (FHotObject) CloseWindow();
}

void TWinSkinForm::SystemMenuClick(TMenuItem* item) {
    // The tag, not the text or position, tells the items apart, so captions can change freely.
    switch (item->Tag()) {
    case SystemMenuRestore: RestoreWindow(); break;
    case SystemMenuMaximize: ToggleMaximize(); break;
    case SystemMenuMinimize: ToggleMinimize(); break;
    case SystemMenuClose: CloseWindow(); break;
    default: break;
    }
}

void TWinSkinForm::WMCommand(TMessage& message) {
    // The window's own system menu, opened with TrackPopupMenu, sends its commands as WM_COMMAND.
    switch (LOWORD(message.WParam)) {
    case SC_SIZE:
    case SC_MOVE:
    case SC_MINIMIZE:
    case SC_MAXIMIZE:
    case SC_NEXTWINDOW:
    case SC_PREVWINDOW:
    case SC_CLOSE:
    case SC_RESTORE:
        // Only the listed values are taken, and they go on as WM_SYSCOMMAND. A program command
        // whose identifier equals one of them would be taken too, so such identifiers must not be
        // used for its own menus.
        PostMessageW(FHandle, WM_SYSCOMMAND, LOWORD(message.WParam), 0);
        message.Result = 0;
        return;
    default: break;
    }
    CallOldWndProc(message);
}

} // namespace veneer
