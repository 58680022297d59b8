// The tab controls (SysTabControl32): TCustomTabControl / TTabControl with a list of Tabs, and
// TPageControl, whose tabs are its TTabSheet pages; tabs on any side (TabPosition), images from an
// image list handle.
#pragma once

#include "ui/controls/WinControl.h"
#include "ui/core/Strings.h"

#include <commctrl.h>

#include <memory>

namespace veneer {

class TTabSheet;

VENEER_ENUM(TTabPosition, tpTop, tpBottom, tpLeft, tpRight)
VENEER_ENUM(TTabStyle, tsTabs, tsButtons, tsFlatButtons)

class TCustomTabControl : public TWinControl {
    VENEER_CLASS(TCustomTabControl, TWinControl)
public:
    explicit TCustomTabControl(TComponent* owner);
    ~TCustomTabControl() override;

    TStrings* Tabs() const { return FTabs.get(); }
    void SetTabs(const TStrings* value);
    int TabIndex() const;
    void SetTabIndex(int value);
    TTabPosition TabPosition() const { return FTabPosition; }
    void SetTabPosition(TTabPosition value);
    TTabStyle Style() const { return FStyle; }
    void SetStyle(TTabStyle value);
    // Tabs on the left or right need several rows; so may many tabs.
    bool MultiLine() const { return FMultiLine; }
    void SetMultiLine(bool value);
    // An image list whose images the tabs show (TCM_SETIMAGELIST); not owned.
    HIMAGELIST Images() const { return FImages; }
    void SetImages(HIMAGELIST value);
    // The client area not taken by the tabs and the frame.
    RECT DisplayRect() const;

    TNotifyEvent OnChange;
    TEvent<void(TObject* sender, bool& allowChange)> OnChanging;

    void WndProc(TMessage& message) override;

protected:
    void CreateParams(TCreateParams& params) override;
    void CreateWnd() override;
    void DestroyWnd() override;
    void AdjustClientRect(RECT& rect) const override;
    virtual bool CanChange();
    virtual void Change();
    // The image of tab index; -1: none.
    virtual int TabImage(int index) const;
    // Puts the lines of FTabs (and their images) into the window.
    void SyncTabs();

    // The lines shown as tabs, kept while there is no window.
    std::unique_ptr<TStringList> FTabs;
    int FTabIndex = -1;

private:
    TTabPosition FTabPosition = tpTop;
    TTabStyle FStyle = tsTabs;
    bool FMultiLine = false;
    HIMAGELIST FImages = nullptr;
    bool FSyncing = false;
};

class TTabControl : public TCustomTabControl {
    VENEER_CLASS(TTabControl, TCustomTabControl)
public:
    explicit TTabControl(TComponent* owner) : TCustomTabControl(owner) {}
};

class TPageControl : public TCustomTabControl {
    VENEER_CLASS(TPageControl, TCustomTabControl)
public:
    explicit TPageControl(TComponent* owner);

    int PageCount() const;
    TTabSheet* Pages(int index) const;
    TTabSheet* ActivePage() const { return FActivePage; }
    void SetActivePage(TTabSheet* page);
    int ActivePageIndex() const;
    void SetActivePageIndex(int index);

protected:
    friend class TTabSheet;
    void Change() override;
    void Loaded() override;
    // The pages changed (added, removed, renamed, hidden): the tabs follow.
    void PagesChanged();
    int TabImage(int index) const override;
    TTabSheet* VisiblePage(int tabIndex) const;

private:
    TTabSheet* FActivePage = nullptr;
};

class TTabSheet : public TWinControl {
    VENEER_CLASS(TTabSheet, TWinControl)
public:
    explicit TTabSheet(TComponent* owner);
    ~TTabSheet() override;

    TPageControl* PageControl() const;
    void SetPageControl(TPageControl* value) { SetParent(value); }
    int PageIndex() const;
    bool TabVisible() const { return FTabVisible; }
    void SetTabVisible(bool value);
    int ImageIndex() const { return FImageIndex; }
    void SetImageIndex(int value);

    void SetParent(TWinControl* parent) override;
    void WndProc(TMessage& message) override;

private:
    bool FTabVisible = true;
    int FImageIndex = -1;
};

} // namespace veneer
