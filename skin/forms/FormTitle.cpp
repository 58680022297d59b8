// The title of a form skin's window: caption text, caption buttons, icon, system menu and the size
// commands they lead to.
#include "skin/forms/FormTitle.h"

#include "skin/captions/CaptionButtonLayout.h"
#include "skin/captions/CaptionButtonRules.h"
#include "skin/data/DrawTextWide.h"
#include "skin/data/SkinData.h"
#include "skin/forms/WinSkinForm.h"
#include "skin/frame/ElementFrames.h"
#include "skin/frame/SkinMessages.h"
#include "skin/frame/WindowClass.h"
#include "skin/imaging/FrameBlit.h"
#include "skin/imaging/OffscreenPicture.h"
#include "skin/imaging/SkinKeyColor.h"
#include "skin/imaging/ThreeSliceBar.h"
#include "skin/imaging/TransparentBlit.h"
#include "ui/core/Text.h"
#include "ui/menus/Menus.h"

#include <string>

namespace veneer {

namespace {

constexpr TColor IconBackground = 0xFF00FF; // magenta: the key colour of skin pictures
// What the title draws before the caption text.
constexpr const char* CaptionPrefix = "  ";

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

TFormTitle::TFormTitle(TWinSkinForm& skin) : FSkin(skin), FCaptionFont(std::make_unique<TFont>()) {
    // The full structure: a 340-byte one (without iPaddedBorderWidth) is refused by newer systems.
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    if (SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0))
        FCaptionFont->SetHandle(CreateFontIndirectW(&metrics.lfCaptionFont));
}

void TFormTitle::Attach() {
    FSystemMenu = GetSystemMenu(FSkin.Handle(), FALSE);
    LoadIcon();
}

void TFormTitle::LoadIcon() {
    const int size = GetSystemMetrics(SM_CXSMICON);
    FIconSize = size;
    FIconBitmap.SetSize(size, GetSystemMetrics(SM_CYSMICON));
    FIconBitmap.Canvas().Brush().SetColor(IconBackground);
    FIconBitmap.Canvas().FillRect({0, 0, FIconBitmap.Width(), FIconBitmap.Height()});
    FIcon = WindowIcon(FSkin.Handle());
    // Copied once at the small size: a copy from the icon's resource takes milliseconds under Wine, too
    // much for every title paint.
    FIconCopy.reset(FIcon ? static_cast<HICON>(CopyImage(FIcon, IMAGE_ICON, size, size, LR_COPYFROMRESOURCE))
                          : nullptr);
    if (FIcon) {
        DrawWindowIcon(FIconBitmap.Canvas().Handle(), 0, 0);
        return;
    }
    const TSkinData& skinData = *FSkin.SkinData();
    const TBitmap* fallback = skinData.FallbackIcon.Empty() ? nullptr : &skinData.FallbackIcon;
    if (!fallback && FSkin.Manager()) fallback = FSkin.Manager()->FallbackIcon();
    if (fallback) FIconBitmap.Assign(*fallback);
}

void TFormTitle::BuildButtons() {
    FCaptionButtons.Build(*FSkin.SkinData(), FIconBitmap);
}

void TFormTitle::DrawWindowIcon(HDC dc, int x, int y) {
    if (!FIconCopy) return;
    DrawIconEx(dc, x, y, FIconCopy.get(), FIconSize, FIconSize, 0, nullptr, DI_NORMAL);
}

HWND TFormTitle::CaptionWindow() const {
    return FSkin.Handle();
}

TCaptionWindowFacts TFormTitle::CaptionWindowFacts(bool askMdi) const {
    TCaptionWindowFacts facts;
    facts.Maximized = FSkin.WindowState() == TSkinWindowState::Maximized;
    facts.Minimized = FSkin.WindowState() == TSkinWindowState::Minimized;
    facts.Active = FSkin.Active();
    facts.SysMenu = (FSkin.StyleFlags() & StyleFlag::SysMenu) != 0;
    facts.MaxBox = (FSkin.StyleFlags() & StyleFlag::MaxBox) != 0;
    facts.MinBox = (FSkin.StyleFlags() & StyleFlag::MinBox) != 0;
    facts.DialogBorder = FSkin.Border() == TBorderKind::Dialog;
    facts.ProgramTakesSkinButtons = FSkin.Form() != nullptr;
    facts.ContextHelp = (GetWindowLongPtrW(FSkin.Handle(), GWL_EXSTYLE) & WS_EX_CONTEXTHELP) != 0;
    if (askMdi)
        facts.MdiChildMaximizedOnMenuBar =
            FSkin.Frame().Metrics().MenuBarHeight > 0 && FSkin.Mdi().ActiveChildMaximized();
    return facts;
}

FrameMetrics TFormTitle::CaptionFrameMetrics() const {
    return FSkin.Frame().Metrics();
}

bool TFormTitle::CaptionRightToLeft() const {
    return FSkin.RightToLeft();
}

HFONT TFormTitle::CaptionFont() const {
    return FCaptionFont->Handle();
}

std::wstring TFormTitle::MeasuredCaption() const {
    // Measured with a space more than the title draws.
    return Widen(String(CaptionPrefix) + " " + WindowText(FSkin.Handle()));
}

CaptionPlacement TFormTitle::Placement() const {
    const TDataSkinTitle* title = FSkin.SkinData()->Title();
    CaptionPlacement placement;
    placement.TextShift = title->LeftWidth;
    placement.TextShiftVert = title->TopHeight;
    placement.TextRightClip = title->RightWidth;
    placement.TextAlignment = title->TextAlignment;
    placement.TextBackLeft = title->TextBackLeft;
    placement.TextBackRight = title->TextBackRight;
    placement.RightToLeft = FSkin.RightToLeft();
    placement.Popup = (FSkin.Style() & WS_POPUP) != 0;
    return placement;
}

void TFormTitle::PaintOnTitle(HDC dc, const RECT& title, int width, TFramePart& captionBar) {
    const std::vector<CaptionButtonSlot> slots = FCaptionButtons.Slots();
    const TitlePlan plan = FCaptionButtons.Plan(width, slots);
    FCaptionButtons.Place(plan);
    {
        ScopedCanvasDC onTitle(FCanvas, dc);
        PaintCaptionText(FCanvas, title, plan.CaptionText, captionBar);
    }
    FCaptionButtons.PaintOnTitle(dc, FSkin.Active());
}

void TFormTitle::PaintCaptionText(TCanvas& canvas, const RECT& title, const PixelRect& placed,
                                  TFramePart& captionBar) {
    UINT flags = DT_SINGLELINE | DT_END_ELLIPSIS;
    if (FSkin.RightToLeft()) flags |= DT_RIGHT;
    const TSkinData& skinData = *FSkin.SkinData();
    const HDC dc = canvas.Handle();
    ScopedSelectObject font(dc, FCaptionFont->Handle());
    ScopedBkMode transparent(dc, TRANSPARENT);
    const bool active = FSkin.Active();
    ScopedTextColor colour(
        dc, ColorToRGB(active ? skinData.TitleTextActiveColor : skinData.TitleTextNoActiveColor));

    const std::wstring prefixed = Widen(String(CaptionPrefix) + WindowText(FSkin.Handle()));
    RECT text = ToRECT(placed);

    TDataSkinTitle* element = skinData.Title();
    const int barWidth = text.right - text.left;
    const int barHeight = title.bottom - title.top;
    if (!element->Image.Empty() && barWidth > 0 && barHeight > 0) {
        // Composed opaque, then copied leaving the key colour out; the title is an off-screen picture,
        // so the copy is the engine's own pixel loop.
        captionBar.Reserve(barWidth, barHeight);
        DrawThreeSliceBar(captionBar.Dc(), {0, 0, barWidth, barHeight}, element->Image,
                          {element->TextBackLeft, 0, element->TextBackRight, 0},
                          WindowElementFrame(active, 2), 2, false, true);
        DrawTransparentBitmap(dc, {text.left, title.top, text.right, title.bottom},
                              {captionBar.Dc(), barWidth, barHeight}, SkinKeyColor);
    }
    if (FSkin.Border() == TBorderKind::Dialog && element->TextAlignment == 0)
        text.left -= 16; // dialogs show no icon
    text.left += element->TextBackLeft;
    text.right -= element->TextBackRight;
    DrawTextWide(dc, prefixed, text, flags);
}

void TFormTitle::PaintSysButton(TWinSysButton& button, int state) {
    WindowDC dc(FSkin.Handle());
    const RECT& bounds = button.BoundsRect;
    const TFramePart* title = FSkin.Frame().CurrentTitle();
    if (button.SkinButton.Visibility != MenuBarAlign && title && title->Covers(bounds)) {
        // Composed on a copy of the title under the button and put on the screen in one plain copy: a
        // masked copy onto a screen DC costs hundreds of microseconds under Wine.
        const int width = bounds.right - bounds.left;
        const int height = bounds.bottom - bounds.top;
        OffscreenPicture picture(dc.get(), bounds);
        BitBlt(picture.Dc(), 0, 0, width, height, title->Dc(), bounds.left, bounds.top, SRCCOPY);
        FCaptionButtons.PaintButton(picture.Dc(), {0, 0, width, height}, button, state);
        return;
    }
    FCaptionButtons.PaintButton(dc.get(), bounds, button, state);
}

void TFormTitle::PaintMdiButtonsOnMenuBar(HDC dc) {
    if (!FSkin.Mdi().ActiveChildMaximized()) return;
    FCaptionButtons.LayOut(); // placed for the window as it is now, as the bar's items are
    const FrameMetrics metrics = FSkin.Frame().Metrics();
    FCaptionButtons.PaintOnMenuBar(dc, metrics.BorderLeft, metrics.TitleHeight);
    if (!FSkin.MdiChildrenMaximized()) FSkin.SetMdiChildrenMaximized(true);
}

std::vector<PixelRect> TFormTitle::MdiButtonsOnMenuBar() const {
    std::vector<PixelRect> places;
    if (!FSkin.Mdi().ActiveChildMaximized()) return places;
    const auto [slots, plan] = FCaptionButtons.PlanNow();
    const auto& buttons = FCaptionButtons.Buttons();
    for (std::size_t i = 0; i < buttons.size() && i < plan.Buttons.size(); ++i)
        if (slots[i].Shown && buttons[i]->SkinButton.Visibility == MenuBarAlign) places.push_back(plan.Buttons[i]);
    return places;
}

THandled TFormTitle::Press(TWinSysButton& button) {
    if (!FSkin.Active()) {
        const TLiveness::TWatch watch = FSkin.Watch();
        SetForegroundWindow(FSkin.Handle()); // the program's activation handlers run inside
        if (watch.Gone()) return 0;
    }
    button.MouseDown();
    return 0;
}

THandled TFormTitle::Release(TWinSysButton& button, POINT screen) {
    // Only a release on the button that was pressed (and is still hot) clicks it.
    if (HotObject() != &button) return 0;
    button.MouseUp();
    FCaptionButtons.ClickHot(screen);
    return 0;
}

bool TFormTitle::DoubleClick(TWinSysButton& button) {
    // The icon closes on a double click, as the system's own does (its release is no click then);
    // another button takes the second press as a press.
    if (CaptionCommandOf(button.SkinButton.Action) != TCaptionCommand::SystemMenu) return false;
    button.MouseLeave();
    FSkin.CloseWindow();
    return true;
}

void TFormTitle::DoubleClickTitle() {
    if (FSkin.WindowState() != TSkinWindowState::Normal)
        RestoreWindow();
    else if (FSkin.StyleFlags() & StyleFlag::MaxBox)
        ToggleMaximize();
}

THandled TFormTitle::WMNCRButtonDown(WPARAM hitCode, POINT screen) {
    if (hitCode != HTCAPTION || FSkin.IsMdiChild()) return std::nullopt;
    ShowSystemMenu(screen);
    return 0;
}

void TFormTitle::CaptionButtonClicked(TCaptionCommand command, int action, POINT screen) {
    switch (command) {
    case TCaptionCommand::Close: FSkin.CloseWindow(); break;
    case TCaptionCommand::Maximize: ToggleMaximize(); break;
    case TCaptionCommand::Minimize: ToggleMinimize(); break;
    case TCaptionCommand::SystemMenu: ShowSystemMenu({screen.x + 1, screen.y + 1}); break;
    case TCaptionCommand::MdiMinimize: FSkin.Mdi().SendToActiveChild(SC_MINIMIZE); break;
    case TCaptionCommand::MdiRestore: FSkin.Mdi().SendToActiveChild(SC_RESTORE); break;
    case TCaptionCommand::MdiClose: FSkin.Mdi().SendToActiveChild(SC_CLOSE); break;
    case TCaptionCommand::Application:
        // A plain program's window shows the button only with context help: it is that window's "?".
        if (FSkin.Form())
            PostMessageW(FSkin.Handle(), WM_SKINBUTTON, static_cast<WPARAM>(action), 0);
        else
            PostMessageW(FSkin.Handle(), WM_SYSCOMMAND, SC_CONTEXTHELP, 0);
        break;
    case TCaptionCommand::None: break;
    }
}

void TFormTitle::ToggleMaximize() {
    if (FSkin.WindowState() == TSkinWindowState::Maximized) {
        RestoreWindow();
        return;
    }
    if (FSkin.IsMdiChild()) FSkin.SetMdiChildrenMaximized(true);
    FSkin.SetWindowState(TSkinWindowState::Maximized);
    PostMessageW(FSkin.Handle(), WM_SYSCOMMAND, SC_MAXIMIZE, 0);
    ClearHotObject();
}

void TFormTitle::RestoreWindow() {
    FSkin.SetWindowState(TSkinWindowState::Normal);
    PostMessageW(FSkin.Handle(), WM_SYSCOMMAND, SC_RESTORE, 0);
}

void TFormTitle::ToggleMinimize() {
    if (FSkin.WindowState() == TSkinWindowState::Minimized) {
        RestoreWindow();
        return;
    }
    FSkin.SetWindowState(TSkinWindowState::Minimized);
    PostMessageW(FSkin.Handle(), WM_SYSCOMMAND, SC_MINIMIZE, 0);
}

void TFormTitle::BuildSystemMenu() {
    FSystemMenuSkin.Build(FSkin.SkinData(), FSkin.Handle(), (FSkin.StyleFlags() & StyleFlag::MaxBox) != 0,
                          (FSkin.StyleFlags() & StyleFlag::MinBox) != 0,
                          [this](int tag) { SystemMenuCommand(tag); });
}

void TFormTitle::ShowSystemMenu(POINT screen) {
    TSkinSystemMenu::TOpening opening;
    opening.Screen = screen;
    opening.State = MenuStateOf(FSkin.WindowState());
    opening.Skinned = FSkin.SkinData()->SkinControls().Contains(xcSystemMenu) && !FSkin.IsMdiChild();
    opening.WindowMenu = FSystemMenu;
    opening.Window = FSkin.Handle();
    if (FSystemMenuSkin.Open(opening)) return;
    // A second click within the double-click time: a double click on the icon button closes.
    if (HotObject()) FSkin.CloseWindow();
}

void TFormTitle::SystemMenuCommand(int tag) {
    switch (tag) {
    case SystemMenuRestore: RestoreWindow(); break;
    case SystemMenuMaximize: ToggleMaximize(); break;
    case SystemMenuMinimize: ToggleMinimize(); break;
    case SystemMenuClose: FSkin.CloseWindow(); break;
    default: break;
    }
}

THandled TFormTitle::WMCommand(UINT id) {
    switch (id) {
    case SC_SIZE:
    case SC_MOVE:
    case SC_MINIMIZE:
    case SC_MAXIMIZE:
    case SC_NEXTWINDOW:
    case SC_PREVWINDOW:
    case SC_CLOSE:
    case SC_RESTORE: PostMessageW(FSkin.Handle(), WM_SYSCOMMAND, id, 0); return 0;
    default: return std::nullopt;
    }
}

} // namespace veneer
