/*
 * Wraps the system header window and fills it from a list of captions. FSections is the lasting
 * copy: SyncWindow empties the window and inserts the lines again after a list change, a new width
 * or the creation of the window. Style and hot tracking are window styles, so changing them makes
 * the window again, and CreateWnd then refills it.
 */
#include "ui/controls/HeaderControls.h"

#include "ui/controls/CommonControls.h"
#include "ui/core/ClassBuilder.h"

#include <commctrl.h>

#include <algorithm>

namespace veneer {

VENEER_PUBLISH(TCustomHeaderControl) {
    published.Property("HotTrack", &TCustomHeaderControl::HotTrack, &TCustomHeaderControl::SetHotTrack)
        .Default(false);
    published.Property("Sections", &TCustomHeaderControl::Sections, &TCustomHeaderControl::SetSections);
    published.Property("SectionWidth", &TCustomHeaderControl::SectionWidth, &TCustomHeaderControl::SetSectionWidth)
        .Default(50);
    published.Property("Style", &TCustomHeaderControl::Style, &TCustomHeaderControl::SetStyle).Default(hsButtons);
}

VENEER_PUBLISH(THeaderControl) {}

TCustomHeaderControl::TCustomHeaderControl(TComponent* owner)
    : TWinControl(owner), FSections(std::make_unique<TStringList>()) {
    StoreBounds(0, 0, 200, 17);
    SetColor(clBtnFace);
    SetAlign(alTop);
    FSections->OnChange = TNotifyEvent([this](TObject*) { SyncWindow(); });
}

TCustomHeaderControl::~TCustomHeaderControl() {
    Destroying();
    // Done here, while FSections and this class's overrides still exist; in the base destructor
    // virtual calls no longer reach them.
    DestroyHandle();
}

void TCustomHeaderControl::CreateParams(TCreateParams& params) {
    InitCommonControlClasses(ICC_LISTVIEW_CLASSES); // the header class comes with the list view's
    TWinControl::CreateParams(params);
    CreateSubClass(params, WC_HEADERW);
    // The CCS_ styles stop the header from placing and sizing itself, which would work against the
    // control's own bounds and alignment.
    params.Style |= HDS_HORZ | CCS_NOPARENTALIGN | CCS_NORESIZE | CCS_NODIVIDER;
    params.Style |= FStyle == hsButtons ? HDS_BUTTONS : HDS_FLAT;
    if (FHotTrack) params.Style |= HDS_HOTTRACK;
}

void TCustomHeaderControl::CreateWnd() {
    TWinControl::CreateWnd();
    SyncWindow();
}

void TCustomHeaderControl::SyncWindow() {
    if (!HandleAllocated()) return;
    // Deleting item 0 moves the rest down, so this repeats until the call fails on an empty
    // header.
    while (Header_DeleteItem(FHandle, 0)) {
    }
    for (int i = 0; i < FSections->Count(); ++i) {
        std::wstring text = Widen(FSections->Get(i));
        HDITEMW item{};
        item.mask = HDI_TEXT | HDI_WIDTH | HDI_FORMAT;
        // Every section gets the same width, so widths the user has dragged are lost on each sync.
        item.cxy = FSectionWidth;
        item.fmt = HDF_LEFT | HDF_STRING;
        item.pszText = text.data();
        SendMessageW(FHandle, HDM_INSERTITEMW, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&item));
    }
}

void TCustomHeaderControl::SetSections(const TStrings* value) {
    if (value)
        FSections->Assign(*value);
    else
        FSections->Clear();
}

void TCustomHeaderControl::SetSectionWidth(int value) {
    // Negative widths become 0. The list has not changed, so its OnChange does not fire and the
    // sync is called directly.
    FSectionWidth = std::max(0, value);
    SyncWindow();
}

void TCustomHeaderControl::SetStyle(THeaderStyle value) {
    if (value == FStyle) return;
    FStyle = value;
    RecreateWnd();
}

void TCustomHeaderControl::SetHotTrack(bool value) {
    if (value == FHotTrack) return;
    FHotTrack = value;
    RecreateWnd();
}

} // namespace veneer
