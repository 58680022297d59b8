/*
 * Keeps the contents of a list view and a tree view in string lists and copies them into the
 * native windows. A change to a list fires its OnChange, which runs the matching Sync method;
 * CreateWnd runs the same methods, so a recreated window is filled again. The Sync methods do
 * nothing without a window, which lets the lists be filled at any time. The list view sends only
 * the differing tail of its items, while the tree is rebuilt from its tab-indented lines. Setters
 * for creation styles store the value and call RecreateWnd.
 */
#include "ui/controls/ListViews.h"

#include "ui/controls/CommonControls.h"
#include "ui/core/ClassBuilder.h"

#include <commctrl.h>

#include <vector>

namespace veneer {

VENEER_PUBLISH(TCustomListView) {
    published.Property("BorderStyle", &TCustomListView::BorderStyle, &TCustomListView::SetBorderStyle)
        .Default(bsSingle);
    published.Property("Columns", &TCustomListView::Columns, &TCustomListView::SetColumns);
    published.Property("Items", &TCustomListView::Items, &TCustomListView::SetItems);
    published.Property("MultiSelect", &TCustomListView::MultiSelect, &TCustomListView::SetMultiSelect)
        .Default(false);
    published.Property("ReadOnly", &TCustomListView::ReadOnly, &TCustomListView::SetReadOnly).Default(false);
    published.Property("RowSelect", &TCustomListView::RowSelect, &TCustomListView::SetRowSelect)
        .Default(false);
    published
        .Property("ShowColumnHeaders", &TCustomListView::ShowColumnHeaders,
                  &TCustomListView::SetShowColumnHeaders)
        .Default(true);
    published.Property("ViewStyle", &TCustomListView::ViewStyle, &TCustomListView::SetViewStyle)
        .Default(vsIcon);
}

VENEER_PUBLISH(TListView) {}

VENEER_PUBLISH(TCustomTreeView) {
    published.Property("BorderStyle", &TCustomTreeView::BorderStyle, &TCustomTreeView::SetBorderStyle)
        .Default(bsSingle);
    published.Property("HideSelection", &TCustomTreeView::HideSelection, &TCustomTreeView::SetHideSelection)
        .Default(true);
    published.Property("Items", &TCustomTreeView::Items, &TCustomTreeView::SetItems);
    published.Property("ReadOnly", &TCustomTreeView::ReadOnly, &TCustomTreeView::SetReadOnly).Default(false);
    published.Property("ShowButtons", &TCustomTreeView::ShowButtons, &TCustomTreeView::SetShowButtons)
        .Default(true);
    published.Property("ShowLines", &TCustomTreeView::ShowLines, &TCustomTreeView::SetShowLines)
        .Default(true);
    published.Property("ShowRoot", &TCustomTreeView::ShowRoot, &TCustomTreeView::SetShowRoot).Default(true);
}

VENEER_PUBLISH(TTreeView) {}

namespace {

// A null source empties the list. The lines are copied into the existing object, so the OnChange
// handler set in the constructor stays attached.
void AssignLines(TStringList& lines, const TStrings* value) {
    if (value)
        lines.Assign(*value);
    else
        lines.Clear();
}

} // namespace

// --- TCustomListView

TCustomListView::TCustomListView(TComponent* owner)
    : TWinControl(owner), FItems(std::make_unique<TStringList>()), FColumns(std::make_unique<TStringList>()) {
    StoreBounds(0, 0, 250, 150);
    SetColor(clWindow);
    // From here on, edits made directly through Items() reach the window too, not just whole
    // assignments through SetItems.
    FItems->OnChange = TNotifyEvent([this](TObject*) { SyncItems(); });
    FColumns->OnChange = TNotifyEvent([this](TObject*) { SyncColumns(); });
}

// The window goes first, while the lists it is filled from still exist; the base destructor runs
// only after they are gone.
TCustomListView::~TCustomListView() {
    Destroying();
    DestroyHandle();
}

void TCustomListView::CreateParams(TCreateParams& params) {
    // The window class must be registered before CreateSubClass refers to it.
    InitCommonControlClasses(ICC_LISTVIEW_CLASSES);
    TWinControl::CreateParams(params);
    CreateSubClass(params, WC_LISTVIEWW);
    // Indexed by FViewStyle, so the entries follow the order of TViewStyle.
    static constexpr DWORD kViews[] = {LVS_ICON, LVS_SMALLICON, LVS_LIST, LVS_REPORT};
    // LVS_SHAREIMAGELISTS keeps the control from destroying its image lists along with itself.
    params.Style |= kViews[FViewStyle] | LVS_SHAREIMAGELISTS;
    if (!FReadOnly) params.Style |= LVS_EDITLABELS;
    if (!FMultiSelect) params.Style |= LVS_SINGLESEL;
    if (!FShowColumnHeaders) params.Style |= LVS_NOCOLUMNHEADER;
    if (FBorderStyle == bsSingle) params.ExStyle |= WS_EX_CLIENTEDGE;
}

void TCustomListView::CreateWnd() {
    TWinControl::CreateWnd();
    SyncWindow();
}

// Extended list view styles are set by message, not through CreateParams, so each new window needs
// them again. SyncColumns then brings in the items as well.
void TCustomListView::SyncWindow() {
    if (!HandleAllocated()) return;
    ListView_SetExtendedListViewStyleEx(FHandle, LVS_EX_FULLROWSELECT, FRowSelect ? LVS_EX_FULLROWSELECT : 0);
    SyncColumns();
}

void TCustomListView::SyncColumns() {
    if (!HandleAllocated()) return;
    // Deleting column 0 moves the next one into its place; the call returns FALSE once none is
    // left, which ends the loop.
    while (ListView_DeleteColumn(FHandle, 0)) {
    }
    for (int i = 0; i < FColumns->Count(); ++i) {
        // A named local, because pszText must point to a writable buffer that lives until
        // SendMessageW returns.
        std::wstring text = Widen(FColumns->Get(i));
        LVCOLUMNW column{};
        column.mask = LVCF_TEXT | LVCF_WIDTH;
        column.cx = ColumnWidth;
        column.pszText = text.data();
        SendMessageW(FHandle, LVM_INSERTCOLUMNW, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&column));
    }
    // Items are laid out by their columns: they go in again under the new ones.
    ListView_DeleteAllItems(FHandle);
    // Must match the emptied window, or SyncItems would take the old texts as still present and
    // skip them. This also covers a recreated window, for which the list still describes the
    // previous one.
    FShownItems.clear();
    SyncItems();
}

// Compares the wanted texts with FShownItems and replaces everything from the first difference on.
// With a, x, c shown and a, b, c wanted, kept is 1: items 2 and 1 are deleted, then b and c are
// inserted.
void TCustomListView::SyncItems() {
    if (!HandleAllocated()) return;
    std::vector<std::wstring> wanted;
    wanted.reserve(static_cast<std::size_t>(FItems->Count()));
    for (int i = 0; i < FItems->Count(); ++i)
        wanted.push_back(Widen(FItems->Get(i)));
    // Items before the first difference stay; the window's items from there on are replaced.
    std::size_t kept = 0;
    while (kept < wanted.size() && kept < FShownItems.size() && wanted[kept] == FShownItems[kept])
        ++kept;
    // Deletes from the end so that the indexes still to be deleted do not shift.
    for (std::size_t i = FShownItems.size(); i > kept; --i)
        ListView_DeleteItem(FHandle, static_cast<int>(i - 1));
    for (std::size_t i = kept; i < wanted.size(); ++i) {
        LVITEMW item{};
        item.mask = LVIF_TEXT;
        // All items before i are in place by now, so each insert lands at the end and the item
        // index equals the line index.
        item.iItem = static_cast<int>(i);
        item.pszText = wanted[i].data();
        SendMessageW(FHandle, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item));
    }
    // Moved only after the inserts, which point into these strings.
    FShownItems = std::move(wanted);
}

void TCustomListView::SetItems(const TStrings* value) {
    AssignLines(*FItems, value);
}

void TCustomListView::SetColumns(const TStrings* value) {
    AssignLines(*FColumns, value);
}

// Recreating the window also runs CreateWnd, which puts columns and items back in.
void TCustomListView::SetViewStyle(TViewStyle value) {
    if (value == FViewStyle) return;
    FViewStyle = value;
    RecreateWnd();
}

void TCustomListView::SetReadOnly(bool value) {
    if (value == FReadOnly) return;
    FReadOnly = value;
    RecreateWnd();
}

void TCustomListView::SetMultiSelect(bool value) {
    if (value == FMultiSelect) return;
    FMultiSelect = value;
    RecreateWnd();
}

void TCustomListView::SetShowColumnHeaders(bool value) {
    if (value == FShowColumnHeaders) return;
    FShowColumnHeaders = value;
    RecreateWnd();
}

// An extended style can be changed on a live window, so nothing is recreated. The mask argument
// limits the change to this one bit.
void TCustomListView::SetRowSelect(bool value) {
    FRowSelect = value;
    if (HandleAllocated())
        ListView_SetExtendedListViewStyleEx(FHandle, LVS_EX_FULLROWSELECT,
                                            FRowSelect ? LVS_EX_FULLROWSELECT : 0);
}

void TCustomListView::SetBorderStyle(TFormBorderStyle value) {
    // Reduced to two values first, so switching between two bordered styles does not recreate the
    // window.
    value = value == bsNone ? bsNone : bsSingle;
    if (value == FBorderStyle) return;
    FBorderStyle = value;
    RecreateWnd();
}

// --- TCustomTreeView

TCustomTreeView::TCustomTreeView(TComponent* owner)
    : TWinControl(owner), FItems(std::make_unique<TStringList>()) {
    StoreBounds(0, 0, 121, 97);
    SetColor(clWindow);
    // Each change to the lines rebuilds the whole tree.
    FItems->OnChange = TNotifyEvent([this](TObject*) { SyncWindow(); });
}

TCustomTreeView::~TCustomTreeView() {
    Destroying();
    DestroyHandle();
}

void TCustomTreeView::CreateParams(TCreateParams& params) {
    InitCommonControlClasses(ICC_TREEVIEW_CLASSES);
    TWinControl::CreateParams(params);
    CreateSubClass(params, WC_TREEVIEWW);
    if (FShowLines) params.Style |= TVS_HASLINES;
    if (FShowButtons) params.Style |= TVS_HASBUTTONS;
    if (FShowRoot) params.Style |= TVS_LINESATROOT;
    if (!FReadOnly) params.Style |= TVS_EDITLABELS;
    // The Win32 style has the opposite sense: it keeps the selection visible without focus, so it
    // is set when HideSelection is off.
    if (!FHideSelection) params.Style |= TVS_SHOWSELALWAYS;
    if (FBorderStyle == bsSingle) params.ExStyle |= WS_EX_CLIENTEDGE;
}

void TCustomTreeView::CreateWnd() {
    TWinControl::CreateWnd();
    SyncWindow();
}

// Turns the flat lines into nodes in one pass, with parents holding the path to the latest node.
// Item handles obtained before the call are no longer valid after it.
void TCustomTreeView::SyncWindow() {
    if (!HandleAllocated()) return;
    TreeView_DeleteAllItems(FHandle);
    // parents[level] is the last node made at that level.
    std::vector<HTREEITEM> parents{TVI_ROOT};
    for (int i = 0; i < FItems->Count(); ++i) {
        const String line = FItems->Get(i);
        const size_t depth = line.find_first_not_of('\t');
        // An empty line, or one of tabs only, has no caption start and becomes a top-level node
        // with empty text.
        std::wstring text = Widen(depth == String::npos ? String() : line.substr(depth));
        // The depth is capped at one below the previous node. For A, tab B, three tabs C: A gets
        // level 0; B gets min(1, 1) = 1, under A; C gets min(3, 2) = 2, under B.
        const size_t level = std::min(depth == String::npos ? 0 : depth, parents.size() - 1);
        TVINSERTSTRUCTW insert{};
        insert.hParent = parents[level];
        // TVI_LAST keeps siblings in line order.
        insert.hInsertAfter = TVI_LAST;
        insert.item.mask = TVIF_TEXT;
        insert.item.pszText = text.data();
        auto node = reinterpret_cast<HTREEITEM>(
            SendMessageW(FHandle, TVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&insert)));
        // Drops the deeper nodes of the branch just left, then adds this node as the parent for
        // the next level. After A, B and C above, a line with one tab cuts the path back to the
        // root and A before it is added.
        parents.resize(level + 1);
        parents.push_back(node);
    }
}

void TCustomTreeView::SetItems(const TStrings* value) {
    AssignLines(*FItems, value);
}

// Takes the field by reference so that the setters below share the check and the recreation. The
// flag has to be one that CreateParams reads, or recreating the window would change nothing.
void TCustomTreeView::SetStyleFlag(bool& flag, bool value) {
    if (value == flag) return;
    flag = value;
    RecreateWnd();
}

void TCustomTreeView::SetShowLines(bool value) {
    SetStyleFlag(FShowLines, value);
}
void TCustomTreeView::SetShowButtons(bool value) {
    SetStyleFlag(FShowButtons, value);
}
void TCustomTreeView::SetShowRoot(bool value) {
    SetStyleFlag(FShowRoot, value);
}
void TCustomTreeView::SetReadOnly(bool value) {
    SetStyleFlag(FReadOnly, value);
}
void TCustomTreeView::SetHideSelection(bool value) {
    SetStyleFlag(FHideSelection, value);
}

void TCustomTreeView::SetBorderStyle(TFormBorderStyle value) {
    value = value == bsNone ? bsNone : bsSingle;
    if (value == FBorderStyle) return;
    FBorderStyle = value;
    RecreateWnd();
}

} // namespace veneer
