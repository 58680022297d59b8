/*
 * Fills a combo box with the installed font families and paints each row in the font it names. The
 * list is built when the window is created, by a GDI enumeration that collects names into a set
 * before they become items. Selection goes by name through SetFontName, which finds only what is
 * already listed.
 */
#include "app/controls/FontComboBox.h"

#include "ui/core/ClassBuilder.h"
#include "ui/graphics/Canvas.h"
#include "ui/graphics/GdiHandles.h"

#include <algorithm>
#include <set>

namespace veneer {

VENEER_PUBLISH(TFontComboBox) {
    published.Property("FontName", &TFontComboBox::FontName, &TFontComboBox::SetFontName);
}

namespace {

// A nonzero result keeps the enumeration going.
int CALLBACK CollectFamily(const LOGFONTW* font, const TEXTMETRICW*, DWORD, LPARAM names) {
    if (font->lfFaceName[0] != L'@') // vertical variants of East Asian fonts
        reinterpret_cast<std::set<String>*>(names)->insert(Narrow(font->lfFaceName));
    return 1;
}

} // namespace

TFontComboBox::TFontComboBox(TComponent* owner) : TCustomComboBox(owner) {
    SetStyle(csOwnerDrawFixed);
    SetItemHeight(18);
    SetDropDownCount(12);
}

void TFontComboBox::CreateWnd() {
    // Filled only while empty, so creating the window again does not double the list.
    TCustomComboBox::CreateWnd();
    if (Items()->Count() == 0) ListFonts();
}

void TFontComboBox::ListFonts() {
    std::set<String> names; // sorted, one line per family
    HDC screen = GetDC(nullptr);
    LOGFONTW filter{};
    filter.lfCharSet = DEFAULT_CHARSET;
    EnumFontFamiliesExW(screen, &filter, CollectFamily, reinterpret_cast<LPARAM>(&names), 0);
    ReleaseDC(nullptr, screen);
    for (const String& name : names)
        Items()->Add(name);
    if (ItemIndex() < 0) SetFontName("MS Sans Serif");
}

void TFontComboBox::SetFontName(const String& value) {
    // An unknown name leaves the selection as it was.
    const int index = Items()->IndexOf(value);
    if (index >= 0) SetItemIndex(index);
}

void TFontComboBox::DrawItem(int index, const RECT& rect, TOwnerDrawState) {
    TCanvas& canvas = *Canvas();
    canvas.FillRect(rect);
    const String name = Items()->Get(index);
    LOGFONTW face{};
    // Negative means character height, not cell height: an 18-pixel row gives -13.
    face.lfHeight = -(rect.bottom - rect.top - 5);
    face.lfCharSet = DEFAULT_CHARSET;
    const std::wstring wide = Widen(name);
    // At most 31 characters are copied; the zeroed structure supplies the terminator.
    wcsncpy(face.lfFaceName, wide.c_str(), LF_FACESIZE - 1);
    ScopedFont font(CreateFontIndirectW(&face));
    HDC dc = canvas.Handle();
    // Declared after the font, so it is destroyed first.
    ScopedSelectObject selectFont(dc, font.get());
    ScopedBkMode transparent(dc, TRANSPARENT);
    ScopedTextColor textColor(dc, ColorToRGB(canvas.Font().Color()));
    RECT text{rect.left + 3, rect.top, rect.right, rect.bottom};
    DrawTextW(dc, wide.c_str(), static_cast<int>(wide.size()), &text,
              DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
}

} // namespace veneer
