#include "skin/controls/SkinListView.h"

#include "skin/controls/SkinHeader.h"
#include "ui/core/ClassBuilder.h"

#include <commctrl.h>

namespace veneer {

VENEER_PUBLISH(TSkinListView) {}

TSkinListView::TSkinListView(TComponent* owner) : TSkinScrollbar(owner) {}

void TSkinListView::WindowAttached() {
    TSkinScrollbar::WindowAttached();
    const auto header = reinterpret_cast<HWND>(SendMessageW(Handle(), LVM_GETHEADER, 0, 0));
    if (FHeaderSkin && FHeaderSkin->Handle() == header) return;
    // A list view made anew has a new header; the old one went with the old window.
    delete FHeaderSkin;
    FHeaderSkin = nullptr;
    if (!header) return;
    FHeaderSkin = new TSkinHeader(this);
    // Off the form's list: this skin is its one owner, so it goes with it.
    TSkinAttachment attachment = Attachment();
    attachment.Host = nullptr;
    FHeaderSkin->AttachHandle(header, attachment);
}

} // namespace veneer
