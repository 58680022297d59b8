/*
 * Keeps a Windows tab control in step with a string list, FTabs, and builds a paged control on top
 * of it. A change of the list runs SyncTabs, which refills the window, and CreateWnd does the same
 * for a new window. In the page control the list is itself derived: sheets report a new parent,
 * caption or tab visibility to PagesChanged, which rewrites the list and settles the active page.
 * A user's click travels the other way, from WndProc through CanChange and Change to
 * SetActivePage. Tab indexes count only the sheets whose tab shows, while page indexes count all
 * sheets.
 */
#include "ui/controls/TabControls.h"

#include "ui/controls/CommonControls.h"
#include "ui/core/AutoReset.h"
#include "ui/core/ClassBuilder.h"

#include <commctrl.h>

namespace veneer {

VENEER_PUBLISH(TCustomTabControl) {
    published.Property("MultiLine", &TCustomTabControl::MultiLine, &TCustomTabControl::SetMultiLine)
        .Default(false);
    published.Property("Style", &TCustomTabControl::Style, &TCustomTabControl::SetStyle).Default(tsTabs);
    published.Property("TabPosition", &TCustomTabControl::TabPosition, &TCustomTabControl::SetTabPosition)
        .Default(tpTop);
    published.Property("OnChange", &TCustomTabControl::OnChange);
    published.Property("OnChanging", &TCustomTabControl::OnChanging);
}

// TPageControl does not publish these two, because its lines and its index are worked out from its
// sheets.
VENEER_PUBLISH(TTabControl) {
    published.Property("Tabs", &TTabControl::Tabs, &TTabControl::SetTabs);
    published.Property("TabIndex", &TTabControl::TabIndex, &TTabControl::SetTabIndex).Default(-1);
}

VENEER_PUBLISH(TPageControl) {
    published.Property("ActivePage", &TPageControl::ActivePage, &TPageControl::SetActivePage);
}

VENEER_PUBLISH(TTabSheet) {
    published.Property("ImageIndex", &TTabSheet::ImageIndex, &TTabSheet::SetImageIndex).Default(-1);
    published.Property("PageControl", &TTabSheet::PageControl, &TTabSheet::SetPageControl).NotStored();
    published.Property("TabVisible", &TTabSheet::TabVisible, &TTabSheet::SetTabVisible).Default(true);
}

// --- TCustomTabControl

TCustomTabControl::TCustomTabControl(TComponent* owner)
    : TWinControl(owner), FTabs(std::make_unique<TStringList>()) {
    StoreBounds(0, 0, 289, 193);
    SetTabStop(true);
    SetParentColor(true);
    FTabs->OnChange = TNotifyEvent([this](TObject*) { SyncTabs(); });
}

TCustomTabControl::~TCustomTabControl() {
    // The handler captures this, so it is cut before teardown. The window then goes while FTabs
    // and this class's DestroyWnd can still be used.
    FTabs->OnChange = nullptr;
    Destroying();
    DestroyHandle();
}

void TCustomTabControl::CreateParams(TCreateParams& params) {
    InitCommonControlClasses(ICC_TAB_CLASSES);
    TWinControl::CreateParams(params);
    CreateSubClass(params, WC_TABCONTROLW);
    params.Style |= WS_CLIPCHILDREN;
    static constexpr DWORD kPositions[] = {0, TCS_BOTTOM, TCS_VERTICAL, TCS_VERTICAL | TCS_RIGHT};
    static constexpr DWORD kStyles[] = {TCS_TABS, TCS_BUTTONS, TCS_BUTTONS | TCS_FLATBUTTONS};
    // Both tables are indexed by enum value, so their order must follow TTabPosition and
    // TTabStyle: tpRight, the fourth position, picks the fourth entry.
    params.Style |= kPositions[FTabPosition] | kStyles[FStyle];
    // Windows needs TCS_MULTILINE for vertical tabs. FMultiLine itself stays as set, so going back
    // to tpTop brings back the row mode that was chosen.
    if (FMultiLine || FTabPosition == tpLeft || FTabPosition == tpRight) params.Style |= TCS_MULTILINE;
    params.WindowClass.style &= ~(CS_HREDRAW | CS_VREDRAW);
}

void TCustomTabControl::CreateWnd() {
    TWinControl::CreateWnd();
    if (FImages) SendMessageW(FHandle, TCM_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(FImages));
    SyncTabs();
}

void TCustomTabControl::DestroyWnd() {
    // Reads the selection while the window still exists; SyncTabs selects the same tab in the next
    // window.
    FTabIndex = TabIndex();
    TWinControl::DestroyWnd();
}

int TCustomTabControl::TabImage(int) const {
    return -1;
}

void TCustomTabControl::SyncTabs() {
    // Without a window FTabs simply keeps the lines until CreateWnd. FSyncing turns away a nested
    // call while the items are being replaced.
    if (!HandleAllocated() || FSyncing) return;
    {
        AutoReset syncing(FSyncing, true);
        SendMessageW(FHandle, TCM_DELETEALLITEMS, 0, 0);
        for (int i = 0; i < FTabs->Count(); ++i) {
            std::wstring text = Widen(FTabs->Get(i));
            TCITEMW item{};
            item.mask = TCIF_TEXT | TCIF_IMAGE;
            item.pszText = text.data();
            item.iImage = TabImage(i);
            SendMessageW(FHandle, TCM_INSERTITEMW, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&item));
        }
        // After a shrink the last tab is taken: index 5 with 3 tabs becomes 2, and with no tabs it
        // becomes -1, which selects nothing.
        if (FTabIndex >= FTabs->Count()) FTabIndex = FTabs->Count() - 1;
        SendMessageW(FHandle, TCM_SETCURSEL, static_cast<WPARAM>(FTabIndex), 0);
    }
    // The number of tab rows may have changed the display area, so the children are aligned again,
    // after FSyncing has been reset.
    Realign();
}

void TCustomTabControl::SetTabs(const TStrings* value) {
    if (value)
        FTabs->Assign(*value);
    else
        FTabs->Clear();
}

int TCustomTabControl::TabIndex() const {
    if (!FHandle) return FTabIndex;
    return static_cast<int>(SendMessageW(FHandle, TCM_GETCURSEL, 0, 0));
}

void TCustomTabControl::SetTabIndex(int value) {
    // While loading, an index past the end is kept because the tabs may not have been read yet.
    // Later, index 3 with 3 tabs becomes -1. Windows sends no TCN_SELCHANGE for TCM_SETCURSEL, so
    // OnChange does not fire from here.
    if (value < -1 || (!IsLoading() && value >= FTabs->Count())) value = -1;
    FTabIndex = value;
    if (FHandle) SendMessageW(FHandle, TCM_SETCURSEL, static_cast<WPARAM>(value), 0);
}

void TCustomTabControl::SetTabPosition(TTabPosition value) {
    if (value == FTabPosition) return;
    FTabPosition = value;
    RecreateWnd();
}

void TCustomTabControl::SetStyle(TTabStyle value) {
    if (value == FStyle) return;
    FStyle = value;
    RecreateWnd();
}

void TCustomTabControl::SetMultiLine(bool value) {
    if (value == FMultiLine) return;
    FMultiLine = value;
    RecreateWnd();
}

void TCustomTabControl::SetImages(HIMAGELIST value) {
    FImages = value;
    if (FHandle) SendMessageW(FHandle, TCM_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(value));
}

RECT TCustomTabControl::DisplayRect() const {
    RECT r = ClientRect();
    if (FHandle) SendMessageW(FHandle, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&r));
    return r;
}

// Replaces the rectangle instead of narrowing it, so aligned children, such as the alClient
// sheets, fill the area inside the tabs.
void TCustomTabControl::AdjustClientRect(RECT& rect) const {
    if (FHandle) rect = DisplayRect();
}

bool TCustomTabControl::CanChange() {
    bool allow = true;
    if (OnChanging) OnChanging(this, allow);
    return allow;
}

void TCustomTabControl::Change() {
    FTabIndex = TabIndex();
    if (OnChange) OnChange(this);
}

void TCustomTabControl::WndProc(TMessage& message) {
    if (message.Msg == CN_NOTIFY) {
        const auto* header = reinterpret_cast<const NMHDR*>(message.LParam);
        if (header->code == static_cast<UINT>(TCN_SELCHANGING)) {
            // This notification comes before the switch, and a TRUE result keeps the old tab.
            // TCN_SELCHANGE comes after it, so Change reads the new index.
            message.Result = CanChange() ? FALSE : TRUE;
            return;
        }
        if (header->code == static_cast<UINT>(TCN_SELCHANGE)) {
            Change();
            return;
        }
    }
    if (message.Msg == WM_SIZE) {
        TWinControl::WndProc(message);
        Realign();
        return;
    }
    TWinControl::WndProc(message);
}

// --- TPageControl

TPageControl::TPageControl(TComponent* owner) : TCustomTabControl(owner) {}

int TPageControl::PageCount() const {
    int count = 0;
    for (int i = 0; i < ControlCount(); ++i)
        if (dynamic_cast<TTabSheet*>(Controls(i))) ++count;
    return count;
}

TTabSheet* TPageControl::Pages(int index) const {
    // The index counts down only at sheets: with sheet A, a button and sheet B, index 1 skips the
    // button and gives B. A negative index never meets zero and raises.
    for (int i = 0; i < ControlCount(); ++i)
        if (auto* page = dynamic_cast<TTabSheet*>(Controls(i)); page && index-- == 0) return page;
    throw EListError("page index out of bounds");
}

TTabSheet* TPageControl::VisiblePage(int tabIndex) const {
    for (int i = 0; i < PageCount(); ++i)
        if (TTabSheet* page = Pages(i); page->TabVisible() && tabIndex-- == 0) return page;
    return nullptr;
}

int TPageControl::TabImage(int index) const {
    const TTabSheet* page = VisiblePage(index);
    return page ? page->ImageIndex() : -1;
}

int TPageControl::ActivePageIndex() const {
    return FActivePage ? FActivePage->PageIndex() : -1;
}

void TPageControl::SetActivePageIndex(int index) {
    SetActivePage(index >= 0 && index < PageCount() ? Pages(index) : nullptr);
}

void TPageControl::SetActivePage(TTabSheet* page) {
    if (page && page->PageControl() != this) return;
    FActivePage = page;
    // The tab of the page: its place among the pages whose tab shows.
    int tab = -1;
    // Counts the showing tabs before the page: with A, hidden B and C, page C gets tab 1. A page
    // with a hidden tab can be active too; it is shown while no tab is selected.
    for (int i = 0, visible = 0; page && i < PageCount(); ++i) {
        if (Pages(i) == page) {
            tab = page->TabVisible() ? visible : -1;
            break;
        }
        if (Pages(i)->TabVisible()) ++visible;
    }
    SetTabIndex(tab);
    for (int i = 0; i < PageCount(); ++i)
        Pages(i)->SetVisible(Pages(i) == page);
    // On top of the window order only: BringToFront would reorder the controls, which are the pages'
    // order.
    if (page && page->HandleAllocated())
        SetWindowPos(page->Handle(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void TPageControl::Change() {
    TCustomTabControl::Change();
    // The window knows only tab positions, so VisiblePage steps over the hidden sheets to find the
    // page.
    SetActivePage(VisiblePage(TabIndex()));
}

void TPageControl::Loaded() {
    TCustomTabControl::Loaded();
    PagesChanged();
}

void TPageControl::PagesChanged() {
    if (IsLoading() || IsDestroying()) return;
    TTabSheet* active = FActivePage;
    // With the handler attached, Clear and each Add would refill the window, and Clear would reset
    // FTabIndex to -1. Detached, the whole rewrite costs one SyncTabs.
    FTabs->OnChange = nullptr;
    FTabs->Clear();
    for (int i = 0; i < PageCount(); ++i)
        if (Pages(i)->TabVisible()) FTabs->Add(Pages(i)->Caption());
    FTabs->OnChange = TNotifyEvent([this](TObject*) { SyncTabs(); });
    SyncTabs();
    // This dereferences the former active page, so a sheet that leaves or is destroyed must clear
    // FActivePage before it calls PagesChanged.
    if (!active || active->PageControl() != this) active = PageCount() > 0 ? Pages(0) : nullptr;
    SetActivePage(active);
}

// --- TTabSheet

TTabSheet::TTabSheet(TComponent* owner) : TWinControl(owner) {
    SetAlign(alClient);
    SetParentColor(true); // a page shows the face of the form it is on
    // A new sheet stays hidden until SetActivePage shows it.
    StoreVisible(false);
}

TTabSheet::~TTabSheet() {
    if (TPageControl* control = PageControl()) {
        // The sheet leaves its parent first, or PagesChanged would still count it and give it a
        // tab. The base version is called because the override would run PagesChanged itself.
        TWinControl::SetParent(nullptr);
        if (control->FActivePage == this) control->FActivePage = nullptr;
        control->PagesChanged();
    }
}

TPageControl* TTabSheet::PageControl() const {
    return dynamic_cast<TPageControl*>(Parent());
}

int TTabSheet::PageIndex() const {
    TPageControl* control = PageControl();
    if (!control) return -1;
    for (int i = 0; i < control->PageCount(); ++i)
        if (control->Pages(i) == this) return i;
    return -1;
}

void TTabSheet::SetParent(TWinControl* parent) {
    // Must be read before the base call changes the parent; afterwards the control that lost the
    // sheet could not be found.
    TPageControl* old = PageControl();
    TWinControl::SetParent(parent);
    if (old && old != parent) {
        if (old->FActivePage == this) old->FActivePage = nullptr;
        old->PagesChanged();
    }
    if (TPageControl* control = PageControl(); control && control != old) control->PagesChanged();
}

void TTabSheet::SetTabVisible(bool value) {
    FTabVisible = value;
    if (TPageControl* control = PageControl()) control->PagesChanged();
}

void TTabSheet::SetImageIndex(int value) {
    FImageIndex = value;
    // The captions are unchanged, so refilling the window is enough and the list is not rebuilt.
    if (TPageControl* control = PageControl()) control->SyncTabs();
}

void TTabSheet::WndProc(TMessage& message) {
    // The base class goes first, so that the text change is handled before PagesChanged copies the
    // caption.
    TWinControl::WndProc(message);
    if (message.Msg == CM_TEXTCHANGED)
        if (TPageControl* control = PageControl()) control->PagesChanged();
}

} // namespace veneer
