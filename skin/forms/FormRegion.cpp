// The window's outline and size under a skin: the region cut from the key-colour pixels of the frame
// pictures, and the resizes that keep the client area when the skin's frame replaces the system's and
// when the system's comes back.
#include "skin/forms/FormFrame.h"

#include "skin/data/SkinData.h"
#include "skin/forms/WinSkinForm.h"
#include "skin/frame/WindowClass.h"
#include "skin/imaging/BitmapRegion.h"
#include "skin/imaging/SkinKeyColor.h"
#include "ui/controls/Form.h"
#include "ui/graphics/GdiHandles.h"

#include <utility>
#include <vector>

namespace veneer {

namespace {

bool IsTransparent(const TDataSkinBorder* element) {
    return element && element->Trans != 0;
}

// The opaque pixels of a part's picture, placed at (x, y) of the window.
ScopedRegion RegionOfPicture(const TFramePart& part, int x, int y) {
    return CreateRegionFromPixels(part.Pixels(), x, y, SkinKeyColor, 1, 1, 1);
}

ScopedRegion RectangleRegion(const PixelRect& r) {
    return ScopedRegion(CreateRectRgn(r.Left, r.Top, r.Right, r.Bottom));
}

} // namespace

void TFormFrame::UpdateWindowRegion() {
    if (FSkin.Dead() || FSkin.IsMdiChildNotNormal()) return;
    const HWND handle = FSkin.Handle();
    RECT window{};
    GetWindowRect(handle, &window);
    const int width = window.right - window.left;
    const int height = window.bottom - window.top;
    if (width * height == 0) return;
    if (width == FRegionWidth && height == FRegionHeight && !FSkin.IsMdiChild() &&
        FSkin.State() != TFormSkinState::Reskinning)
        return;
    FHasRegion = false; // a region handed to the system is the system's; it frees it when replaced

    TSkinData& skin = *FSkin.SkinData();
    if (!IsTransparent(skin.BorderLeft()) && !IsTransparent(skin.BorderRight()) &&
        !IsTransparent(skin.BorderTop()) && !IsTransparent(skin.BorderBottom())) {
        ScopedRegion whole(CreateRectRgn(0, 0, width, height));
        SetWindowRgn(handle, whole.release(), TRUE); // the system owns the region now
        FHasRegion = true;
        return;
    }

    FRegionWidth = width;
    FRegionHeight = height;
    const FrameLayout layout = LayOutFrame(Metrics(), width, height);
    ScopedRegion region =
        RectangleRegion({FBorderLeft, FTitleHeight, width - FBorderRight, height - FBorderBottom});
    if (FSkin.Border() != TBorderKind::None) {
        // The same pictures the frame is painted from, so the outline always matches what is shown.
        ComposeFrame(width, height);
        GdiFlush(); // the pictures' pixels are read directly
        auto partRegion = [&](const TDataSkinBorder* element, TFramePicture::Part part,
                              const PixelRect& where, bool fromPicture) {
            if (element && element->Trans == 1 && fromPicture)
                return RegionOfPicture(FPicture[part], where.Left, where.Top);
            return RectangleRegion(where);
        };
        const int middle = width - FBorderLeft - FBorderRight;
        ScopedRegion left = partRegion(skin.BorderLeft(), TFramePicture::Left, layout.LeftBorder, height > 1);
        ScopedRegion right =
            partRegion(skin.BorderRight(), TFramePicture::Right, layout.RightBorder, height > 1);
        ScopedRegion bottom =
            partRegion(skin.BorderBottom(), TFramePicture::Bottom, layout.BottomBorder, FBorderBottom > 1);
        ScopedRegion top = RectangleRegion(layout.TitleBar);
        if (skin.BorderTop()->Trans == 1 && FTitleHeight > 1 && middle > 0) {
            // The title's picture spans the window's width and holds caption and buttons, which count as
            // opaque; only its part between the side borders is taken.
            ScopedRegion picture = RegionOfPicture(FPicture[TFramePicture::Title], 0, 0);
            CombineRgn(top.get(), top.get(), picture.get(), RGN_AND);
        }
        CombineRgn(left.get(), left.get(), right.get(), RGN_OR);
        CombineRgn(bottom.get(), bottom.get(), top.get(), RGN_OR);
        CombineRgn(left.get(), left.get(), bottom.get(), RGN_OR);
        CombineRgn(region.get(), region.get(), left.get(), RGN_OR);
    }
    SetWindowRgn(handle, region.release(), TRUE); // the system owns the region now
    FHasRegion = true;
}

void TFormFrame::DropWindowRegion() {
    if (!FHasRegion) return;
    FPicture.Clear();
    SetWindowRgn(FSkin.Handle(), nullptr, FSkin.IsMdiChild());
    FHasRegion = false;
}

void TFormFrame::ResizeToSkinFrame(bool useCurrentClient) {
    if (FSkin.WindowState() == TSkinWindowState::Maximized) {
        FSkin.FrameChanged();
        return;
    }
    const HWND handle = FSkin.Handle();
    RECT window{};
    GetWindowRect(handle, &window);
    // The client size measured at attach, before the system frame was changed, is the one to keep: the
    // system's metrics need not describe the frame the window really had.
    if (useCurrentClient) GetClientRect(handle, &FClientRect);
    int width = FClientRect.right + FBorderLeft + FBorderRight;
    const int height = FClientRect.bottom + FTitleHeight + FBorderBottom + FMenuBarHeight;

    if (!useCurrentClient && (FSkin.ClassName() == "TMessageForm" || FSkin.ClassName() == "#32770")) {
        // A message box grows until its whole caption fits; its contents stay centred.
        int spaceWidth = 0;
        {
            ClientDC screen(nullptr);
            ScopedSelectObject font(screen.get(), FSkin.Title().CaptionFont());
            SIZE space{};
            GetTextExtentPoint32W(screen.get(), L" ", 1, &space);
            spaceWidth = space.cx;
        }
        const int needed = MessageBoxWidthForCaption(static_cast<int>(Widen(WindowText(handle)).size()),
                                                     spaceWidth, Metrics(), FSkin.Title().Placement());
        if (width < needed) {
            const int shift = (needed - width) / 2;
            std::vector<HWND> children;
            for (HWND child = GetWindow(handle, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
                children.push_back(child);
            for (HWND child : children) {
                RECT bounds{};
                GetWindowRect(child, &bounds);
                MapWindowPoints(nullptr, handle, reinterpret_cast<POINT*>(&bounds), 2);
                // SWP_NOZORDER: moving each child to the top would reverse the tab order.
                SetWindowPos(child, nullptr, bounds.left + shift, bounds.top, 0, 0,
                             SWP_NOSIZE | SWP_NOZORDER | SWP_NOOWNERZORDER | SWP_NOSENDCHANGING |
                                 SWP_NOACTIVATE);
            }
            width = needed;
        }
    }
    FSizedToSkinFrame = true;
    SetWindowPos(handle, nullptr, window.left, window.top, width, height,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

void TFormFrame::GiveSystemFrameBack(bool resize) {
    FPicture.Clear();
    const HWND handle = FSkin.Handle();
    RECT window{};
    GetWindowRect(handle, &window);
    POINT position{window.left, window.top};
    // The child's own client window: the frame may have let go of the manager's record already.
    if (FSkin.IsMdiChild()) ScreenToClient(GetParent(handle), &position);
    // Only a window that was resized to the skin's frame gives the difference back (not one detached
    // before WM_SKINFINISH, nor one attached while minimized and never resized).
    int width = window.right - window.left;
    int height = window.bottom - window.top;
    if (std::exchange(FSizedToSkinFrame, false)) {
        width -= FBorderLeft + FBorderRight - FSystemFrame.right;
        height -= FTitleHeight + FMenuBarHeight + FBorderBottom - FSystemFrame.bottom;
    }
    if (resize)
        SetWindowPos(handle, nullptr, position.x, position.y, width, height,
                     SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    SetWindowRgn(handle, nullptr, TRUE); // the system frees the region it held
    FHasRegion = false;
}

} // namespace veneer
