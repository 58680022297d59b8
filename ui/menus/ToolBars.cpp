/*
 * Keeps a native toolbar window in step with the TToolButton children of a TToolBar. The child
 * controls hold the state; most changes to them end in SyncButtons, which empties the window, adds
 * every button again and then copies the window's layout back to the controls. A button's index
 * among the tool buttons is also its command id, and commands, check states and custom drawing all
 * rely on that. Mouse input goes the other way: a button hands it to the window, whose command
 * comes back to the bar and ends in the button's Click.
 */
#include "ui/menus/ToolBars.h"

#include "ui/controls/CommonControls.h"
#include "ui/controls/MessageCracking.h"
#include "ui/core/ClassBuilder.h"
#include "ui/graphics/Canvas.h"

#include <commctrl.h>

#include <algorithm>
#include <vector>

namespace veneer {

// The defaults repeat the initial field values in the class, so change both together.
VENEER_PUBLISH(TToolButton) {
    published.Property("Down", &TToolButton::Down, &TToolButton::SetDown).Default(false);
    published.Property("Grouped", &TToolButton::Grouped, &TToolButton::SetGrouped).Default(false);
    published.Property("ImageIndex", &TToolButton::ImageIndex, &TToolButton::SetImageIndex).Default(-1);
    published.Property("MenuItem", &TToolButton::MenuItem, &TToolButton::SetMenuItem);
    published.Property("Style", &TToolButton::Style, &TToolButton::SetStyle).Default(tbsButton);
}

VENEER_PUBLISH(TToolBar) {
    published.Property("ButtonHeight", &TToolBar::ButtonHeight, &TToolBar::SetButtonHeight).Default(22);
    published.Property("ButtonWidth", &TToolBar::ButtonWidth, &TToolBar::SetButtonWidth).Default(23);
    published.Property("Flat", &TToolBar::Flat, &TToolBar::SetFlat).Default(false);
    published.Property("List", &TToolBar::List, &TToolBar::SetList).Default(false);
    published.Property("Menu", &TToolBar::Menu, &TToolBar::SetMenu);
    published.Property("ShowCaptions", &TToolBar::ShowCaptions, &TToolBar::SetShowCaptions).Default(false);
    published.Property("Transparent", &TToolBar::Transparent, &TToolBar::SetTransparent).Default(false);
    published.Property("OnCustomDrawButton", &TToolBar::OnCustomDrawButton);
}

// --- TToolButton

TToolButton::TToolButton(TComponent* owner) : TGraphicControl(owner) {
    StoreBounds(0, 0, 23, 22);
}

// Leaves the bar while this object is still a TToolButton. From a base class destructor the
// SetParent override would no longer be reached, and the bar would not rebuild its window without
// this button.
TToolButton::~TToolButton() {
    if (ToolBar()) SetParent(nullptr);
}

TToolBar* TToolButton::ToolBar() const {
    return dynamic_cast<TToolBar*>(Parent());
}

int TToolButton::Index() const {
    TToolBar* bar = ToolBar();
    if (!bar) return -1;
    for (int i = 0; i < bar->ButtonCount(); ++i)
        if (bar->Buttons(i) == this) return i;
    return -1;
}

// The old bar is read before the base class changes the parent. A move from one bar to another
// rebuilds both; setting the same bar again rebuilds neither.
void TToolButton::SetParent(TWinControl* parent) {
    TToolBar* old = ToolBar();
    TGraphicControl::SetParent(parent);
    if (old && old != parent) old->ButtonsChanged();
    if (TToolBar* bar = ToolBar(); bar && bar != old) bar->ButtonsChanged();
}

void TToolButton::Changed() {
    if (TToolBar* bar = ToolBar()) bar->ButtonsChanged();
}

void TToolButton::SetStyle(TToolButtonStyle value) {
    FStyle = value;
    Changed();
}

void TToolButton::SetImageIndex(int value) {
    FImageIndex = value;
    Changed();
}

// Checks the button in place instead of rebuilding the bar. Without a window only FDown is stored,
// and SyncButtons passes it on when the window is filled.
void TToolButton::SetDown(bool value) {
    FDown = value;
    TToolBar* bar = ToolBar();
    if (bar && bar->HandleAllocated())
        SendMessageW(bar->Handle(), TB_CHECKBUTTON, static_cast<WPARAM>(Index()), value);
}

void TToolButton::SetGrouped(bool value) {
    FGrouped = value;
    Changed();
}

// Copies the item's caption at this moment; passing nullptr leaves the last caption in place. The
// free notification lets Notification clear the pointer when the item goes away first.
void TToolButton::SetMenuItem(TMenuItem* value) {
    if (FMenuItem) FMenuItem->RemoveFreeNotification(this);
    FMenuItem = value;
    if (FMenuItem) {
        FMenuItem->FreeNotification(this);
        SetCaption(FMenuItem->Caption());
    }
    Changed();
}

void TToolButton::Notification(TComponent* component, TOperation operation) {
    TGraphicControl::Notification(component, operation);
    if (operation == opRemove && component == FMenuItem) FMenuItem = nullptr;
}

void TToolButton::WndProc(TMessage& message) {
    TToolBar* bar = ToolBar();
    if (bar && bar->HandleAllocated() && message.Msg >= WM_MOUSEFIRST && message.Msg <= WM_MOUSELAST) {
        // The tool bar's window presses and releases its buttons itself: give it the mouse back.
        TMessage forwarded = message;
        const POINT point = PointOf(message);
        // The point is relative to this button, but the window expects its own client coordinates:
        // (5, 3) on a button at (46, 2) becomes (51, 5).
        forwarded.LParam = LParamFromPoint({point.x + Left(), point.y + Top()});
        bar->DefaultHandler(forwarded);
        message.Result = forwarded.Result;
        return;
    }
    // The window holds its own copy of the caption, so new text needs a rebuild.
    if (message.Msg == CM_TEXTCHANGED) Changed();
    TGraphicControl::WndProc(message);
}

void TToolButton::Click() {
    if (FStyle == tbsCheck) {
        TToolBar* bar = ToolBar();
        // The window has already toggled the button by now, so its state is read back into FDown
        // rather than flipped here.
        if (bar && bar->HandleAllocated())
            FDown = SendMessageW(bar->Handle(), TB_ISBUTTONCHECKED, static_cast<WPARAM>(Index()), 0) != 0;
    }
    if (FMenuItem && FMenuItem->Count() > 0 && ToolBar()) {
        // The sub-items drop down below the button; a choice is clicked once the menu is closed.
        const POINT at = ToolBar()->ClientToScreen({Left(), Top() + Height()});
        // TPM_RETURNCMD makes the call return the chosen command id instead of posting it, or 0
        // when the menu is dismissed. In this branch neither the item's own Click nor the
        // inherited Click runs.
        const auto command = static_cast<UINT>(TrackPopupMenu(
            FMenuItem->Handle(), TPM_RETURNCMD | TPM_LEFTALIGN, at.x, at.y, 0, PopupListWindow(), nullptr));
        if (TMenu* menu = command ? FMenuItem->GetParentMenu() : nullptr) menu->DispatchCommand(command);
        return;
    }
    if (FMenuItem) FMenuItem->Click();
    TGraphicControl::Click();
}

// --- TToolBar

TToolBar::TToolBar(TComponent* owner) : TWinControl(owner), FCanvas(std::make_unique<TCanvas>()) {
    StoreBounds(0, 0, 150, 29);
    SetColor(clBtnFace);
    SetAlign(alTop);
}

TToolBar::~TToolBar() {
    // Marks the bar as going away first, so that ButtonsChanged and Notification skip rebuilding
    // while the window and the children are taken down.
    Destroying();
    DestroyHandle();
}

void TToolBar::CreateParams(TCreateParams& params) {
    // The toolbar window class must be registered before CreateSubClass names it.
    InitCommonControlClasses(ICC_BAR_CLASSES);
    TWinControl::CreateParams(params);
    CreateSubClass(params, TOOLBARCLASSNAMEW);
    // The control keeps its own place: the library aligns it.
    params.Style |= CCS_NOPARENTALIGN | CCS_NORESIZE | CCS_NODIVIDER | CCS_TOP;
    if (FFlat) params.Style |= TBSTYLE_FLAT;
    if (FTransparent) params.Style |= TBSTYLE_TRANSPARENT;
    if (FList) params.Style |= TBSTYLE_LIST;
}

void TToolBar::CreateWnd() {
    TWinControl::CreateWnd();
    // The window must know the size of TBBUTTON before it gets any buttons. SyncButtons then adds
    // those whose controls were there before the window.
    SendMessageW(FHandle, TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON), 0);
    SyncButtons();
}

int TToolBar::ButtonCount() const {
    int count = 0;
    for (int i = 0; i < ControlCount(); ++i)
        if (dynamic_cast<TToolButton*>(Controls(i))) ++count;
    return count;
}

// Counts down over the tool buttons only, as other controls may share the bar: the && leaves index
// alone for them. A negative index never reaches 0 and ends in the exception.
TToolButton* TToolBar::Buttons(int index) const {
    for (int i = 0; i < ControlCount(); ++i)
        if (auto* button = dynamic_cast<TToolButton*>(Controls(i)); button && index-- == 0) return button;
    throw EListError("tool button index out of bounds");
}

void TToolBar::ButtonsChanged() {
    if (!ComponentState().Contains(csDestroying)) SyncButtons();
}

void TToolBar::SyncButtons() {
    // FSyncing stops a nested call from rebuilding the window while this one is still sending it
    // messages. Without a window there is nothing to do, as CreateWnd syncs later.
    if (!HandleAllocated() || FSyncing) return;
    FSyncing = true;
    // Deletes the first button until the window reports that none is left.
    while (SendMessageW(FHandle, TB_DELETEBUTTON, 0, 0)) {
    }
    SendMessageW(FHandle, TB_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(FImages));
    const int count = ButtonCount();
    // Sized up front and never resized, because iString points into these strings until
    // TB_ADDBUTTONSW has been sent.
    std::vector<std::wstring> captions(static_cast<size_t>(count));
    std::vector<TBBUTTON> buttons(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        const TToolButton* source = Buttons(i);
        TBBUTTON& button = buttons[static_cast<size_t>(i)];
        // Indexed by TToolButtonStyle, so the order must follow the enum; tbsSeparator and
        // tbsDivider both become BTNS_SEP.
        static constexpr BYTE kStyles[] = {BTNS_BUTTON, BTNS_CHECK, BTNS_DROPDOWN, BTNS_SEP, BTNS_SEP};
        button.idCommand = i;
        // For a separator iBitmap means a width, not an image index, so ImageIndex must not end up
        // there.
        button.iBitmap = source->Style() >= tbsSeparator
                             ? 0
                             : (source->ImageIndex() >= 0 ? source->ImageIndex() : I_IMAGENONE);
        button.fsStyle = static_cast<BYTE>(kStyles[source->Style()] | (source->Grouped() ? BTNS_GROUP : 0));
        // Buttons that stand for a menu item show their caption and fit its width even while
        // ShowCaptions is off.
        if (FShowCaptions || source->MenuItem()) button.fsStyle |= BTNS_AUTOSIZE;
        button.fsState = static_cast<BYTE>((source->Enabled() ? TBSTATE_ENABLED : 0) |
                                           (source->Down() ? TBSTATE_CHECKED : 0));
        if (FShowCaptions || source->MenuItem()) {
            captions[static_cast<size_t>(i)] = Widen(source->Caption());
            button.iString = reinterpret_cast<INT_PTR>(captions[static_cast<size_t>(i)].c_str());
        } else {
            button.iString = -1;
        }
    }
    if (count)
        SendMessageW(FHandle, TB_ADDBUTTONSW, static_cast<WPARAM>(count),
                     reinterpret_cast<LPARAM>(buttons.data()));
    if (!FShowCaptions) SendMessageW(FHandle, TB_SETBUTTONSIZE, 0, MAKELPARAM(FButtonWidth, FButtonHeight));
    FSyncing = false;
    PlaceButtons();
}

// Gives each control the rectangle of its window button, so that hit testing, the mouse
// translation in WndProc and the drop-down position in Click match what is on screen. A button
// without a rectangle keeps its bounds.
void TToolBar::PlaceButtons() {
    for (int i = 0; i < ButtonCount(); ++i) {
        RECT rect{};
        if (SendMessageW(FHandle, TB_GETITEMRECT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&rect)))
            Buttons(i)->SetBounds(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
    }
}

// These flags are read only in CreateParams, so a change takes effect by making the window again.
void TToolBar::SetStyleFlag(bool& flag, bool value) {
    if (value == flag) return;
    flag = value;
    RecreateWnd();
}

void TToolBar::SetFlat(bool value) {
    SetStyleFlag(FFlat, value);
}
void TToolBar::SetTransparent(bool value) {
    SetStyleFlag(FTransparent, value);
}
void TToolBar::SetList(bool value) {
    SetStyleFlag(FList, value);
}

void TToolBar::SetShowCaptions(bool value) {
    FShowCaptions = value;
    SyncButtons();
}

void TToolBar::SetButtonWidth(int value) {
    FButtonWidth = std::max(0, value);
    SyncButtons();
}

void TToolBar::SetButtonHeight(int value) {
    FButtonHeight = std::max(0, value);
    SyncButtons();
}

void TToolBar::SetImages(HIMAGELIST value) {
    FImages = value;
    SyncButtons();
}

void TToolBar::SetMenu(TMainMenu* value) {
    if (value == FMenu) return;
    if (FMenu) FMenu->RemoveFreeNotification(this);
    FMenu = value;
    if (FMenu) FMenu->FreeNotification(this);
    MakeMenuButtons();
}

void TToolBar::MakeMenuButtons() {
    // The buttons made for the previous menu go; the new menu's top-level items get one each.
    for (int i = ButtonCount() - 1; i >= 0; --i)
        if (TToolButton* button = Buttons(i); button->MenuItem() && button->Owner() == this) delete button;
    if (!FMenu || IsLoading()) return;
    for (int i = 0; i < FMenu->Items()->Count(); ++i) {
        auto* button = new TToolButton(this);
        // The item and grouping are set before the parent: without a bar Changed does nothing, so
        // each button causes one rebuild, in SetParent.
        button->SetMenuItem(FMenu->Items()->Items(i));
        button->SetGrouped(true);
        button->SetParent(this);
    }
}

void TToolBar::Notification(TComponent* component, TOperation operation) {
    TWinControl::Notification(component, operation);
    if (operation == opRemove && component == FMenu) {
        // Cleared first, so that MakeMenuButtons only removes buttons and does not read the menu
        // being freed.
        FMenu = nullptr;
        if (!ComponentState().Contains(csDestroying)) MakeMenuButtons();
    }
}

void TToolBar::WndProc(TMessage& message) {
    switch (message.Msg) {
    case CN_NOTIFY: CNNotify(message); return;
    case CN_COMMAND:
        // The low word is the command id and so the button index; ids beyond the last button are
        // ignored.
        if (LOWORD(message.WParam) < ButtonCount()) Buttons(LOWORD(message.WParam))->Click();
        return;
    case WM_SIZE:
        // The window handles the new size first, since its button rectangles are read right
        // afterwards.
        TWinControl::WndProc(message);
        if (HandleAllocated()) PlaceButtons();
        return;
    default: TWinControl::WndProc(message); return;
    }
}

void TToolBar::CNNotify(TMessage& message) {
    auto* draw = reinterpret_cast<NMTBCUSTOMDRAW*>(message.LParam);
    // Only the header, common to every notification, is read until the code proves that this is
    // custom drawing.
    if (draw->nmcd.hdr.code != static_cast<UINT>(NM_CUSTOMDRAW) || !OnCustomDrawButton) {
        DefaultHandler(message);
        return;
    }
    if (draw->nmcd.dwDrawStage == CDDS_PREPAINT) {
        // Asks the window to send a further notification for each button; without this answer the
        // item stage below is never reached.
        message.Result = CDRF_NOTIFYITEMDRAW;
        return;
    }
    message.Result = CDRF_DODEFAULT;
    const auto index = static_cast<int>(draw->nmcd.dwItemSpec);
    if (draw->nmcd.dwDrawStage != CDDS_ITEMPREPAINT || index < 0 || index >= ButtonCount()) return;

    static constexpr std::pair<UINT, TCustomDrawStateFlag> kStates[] = {
        {CDIS_SELECTED, cdsSelected}, {CDIS_GRAYED, cdsGrayed}, {CDIS_DISABLED, cdsDisabled},
        {CDIS_CHECKED, cdsChecked},   {CDIS_FOCUS, cdsFocused}, {CDIS_DEFAULT, cdsDefault},
        {CDIS_HOT, cdsHot},           {CDIS_MARKED, cdsMarked}, {CDIS_INDETERMINATE, cdsIndeterminate}};
    TCustomDrawState state;
    // Several bits can be set at once: a hot, checked button gets both cdsHot and cdsChecked.
    for (const auto& [bit, flag] : kStates)
        if (draw->nmcd.uItemState & bit) state.Include(flag);
    bool defaultDraw = true;
    // Each button starts from the bar's font, so a handler's font changes for one do not carry
    // over to the next.
    FCanvas->Font().Assign(*Font());
    PaintOnCanvas(*FCanvas, draw->nmcd.hdc,
                  [&] { OnCustomDrawButton(this, Buttons(index), state, defaultDraw); });
    // A font colour set by the handler becomes the text colour of the window's own painting, which
    // runs unless defaultDraw was cleared.
    draw->clrText = ColorToRGB(FCanvas->Font().Color());
    message.Result = defaultDraw ? CDRF_DODEFAULT : CDRF_SKIPDEFAULT;
}

} // namespace veneer
