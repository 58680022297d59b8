// MDI forms: children made and destroyed through the frame's client window, the client's arrangement
// commands, the window menu listing the children, and a child's menu merged into the frame's bar.
#include "ControlTestSupport.h"

#include "ui/controls/Form.h"
#include "ui/menus/Menus.h"

#include <algorithm>
#include <string>
#include <vector>

namespace veneer {
namespace {

using test::ControlTest;
using test::PumpQueued;

// The MDI messages the client window receives, recorded beneath whoever subclasses it later.
class ClientMessages {
public:
    // The object goes into the static slot before the procedure is swapped, because Record has no
    // object pointer of its own and reads the slot on its first message.
    explicit ClientMessages(HWND client) : FClient(client) {
        Current() = this;
        FPrevious = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrW(client, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Record)));
    }
    // The procedure goes back first and the slot is cleared after it: Record uses the slot without
    // a null check, so it must not be reachable once the slot is empty.
    ~ClientMessages() {
        SetWindowLongPtrW(FClient, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(FPrevious));
        Current() = nullptr;
    }
    int Count(UINT msg) const { return static_cast<int>(std::count(FSeen.begin(), FSeen.end(), msg)); }
    // 0 stands for nothing recorded yet; it cannot be mistaken for an entry, as Record stores only
    // the three MDI messages.
    UINT Last() const { return FSeen.empty() ? 0 : FSeen.back(); }

private:
    // One slot shared by the whole class, returned by reference so it can be assigned. It holds
    // one recorder, so two must not be alive at once.
    static ClientMessages*& Current() {
        static ClientMessages* current = nullptr;
        return current;
    }
    static LRESULT CALLBACK Record(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
        ClientMessages* self = Current();
        // Stored before forwarding, so a message sent from inside the handling of another lands
        // after it in FSeen. Last() relies on that order.
        if (msg == WM_MDICREATE || msg == WM_MDIDESTROY || msg == WM_MDIREFRESHMENU)
            self->FSeen.push_back(msg);
        return CallWindowProcW(self->FPrevious, window, msg, wParam, lParam);
    }
    HWND FClient;
    WNDPROC FPrevious = nullptr;
    std::vector<UINT> FSeen;
};

// Entry i is the item at position i: an item without text still adds an empty string, so callers
// can index by position. Texts are cut at 127 characters.
std::vector<std::wstring> MenuTexts(HMENU menu) {
    std::vector<std::wstring> texts;
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
        wchar_t text[128]{};
        GetMenuStringW(menu, static_cast<UINT>(i), text, 128, MF_BYPOSITION);
        texts.emplace_back(text);
    }
    return texts;
}

// Looks for the caption anywhere in the text, since the system puts a number in front of each
// child it lists in the window menu.
bool Lists(HMENU menu, const std::wstring& caption) {
    const auto texts = MenuTexts(menu);
    return std::any_of(texts.begin(), texts.end(),
                       [&](const std::wstring& text) { return text.find(caption) != std::wstring::npos; });
}

// The new item gets its parent's owner, or Application when the parent has none. Caption and group
// are set before Add, so it joins the menu complete.
TMenuItem* AddItem(TMenuItem* parent, const String& caption, int groupIndex = 0) {
    auto* item = new TMenuItem(parent->Owner() ? parent->Owner() : Application);
    item->SetCaption(caption);
    item->SetGroupIndex(groupIndex);
    parent->Add(item);
    return item;
}

class MdiFormTest : public ControlTest {
protected:
    void SetUp() override {
        ControlTest::SetUp();
        FApp->CreateForm(FFrame);
        FFrame->SetFormStyle(fsMDIForm);
        FFrame->SetBounds(50, 50, 640, 480);
        FMenu = new TMainMenu(FFrame);
        AddItem(FMenu->Items(), "&File", 0);
        // Groups 0 and 9 leave a gap, which lets a child's group 1 item land between the two.
        FWindowItem = AddItem(FMenu->Items(), "&Window", 9);
        AddItem(FWindowItem, "&Tile", 9);
        FFrame->SetMenu(FMenu);
        FFrame->SetMDIWindowMenu(FWindowItem);
        FFrame->Show();
        PumpQueued();
    }

    // The style is set before Show, so the form is already an MDI child when it first appears.
    // Queued messages are drained before returning, so callers can check the outcome at once.
    TForm* NewChild(const String& caption, int width, int height) {
        auto* child = new TForm(FApp.get());
        child->SetFormStyle(fsMDIChild);
        child->SetCaption(caption);
        child->SetBounds(0, 0, width, height);
        child->Show();
        PumpQueued();
        return child;
    }

    TForm* FFrame = nullptr;
    TMainMenu* FMenu = nullptr;
    TMenuItem* FWindowItem = nullptr;
};

TEST_F(MdiFormTest, ChildrenComeAndGoThroughTheClient) {
    // Installed once the frame is shown and before the first child, so both creations are counted.
    ClientMessages client(FFrame->ClientHandle());
    TForm* first = NewChild("Alpha", 300, 200);
    // A refresh follows the creation, once the client has answered it (the system may refresh inside).
    EXPECT_EQ(client.Last(), static_cast<UINT>(WM_MDIREFRESHMENU));
    TForm* second = NewChild("Beta", 200, 150);
    // Alpha's refresh cannot satisfy this: Beta's WM_MDICREATE is recorded after it and would be
    // the last entry if no new refresh followed.
    EXPECT_EQ(client.Last(), static_cast<UINT>(WM_MDIREFRESHMENU));
    EXPECT_EQ(client.Count(WM_MDICREATE), 2);
    EXPECT_EQ(GetParent(first->Handle()), FFrame->ClientHandle());

    EXPECT_EQ(FFrame->MDIChildCount(), 2);
    EXPECT_EQ(FFrame->ActiveMDIChild(), second);
    EXPECT_EQ(FFrame->MDIChildren(0), second); // the active child first
    EXPECT_EQ(FFrame->MDIChildren(1), first);
    // With two children the valid indexes are 0 and 1, so 2 and -1 lie just past either end.
    EXPECT_THROW(FFrame->MDIChildren(2), EListError);
    EXPECT_THROW(FFrame->MDIChildren(-1), EListError);

    // The same handle is read again after Alpha is deleted, so the list has to change within this
    // menu.
    const HMENU windowMenu = FWindowItem->SubMenuHandle();
    EXPECT_TRUE(Lists(windowMenu, L"Alpha"));
    EXPECT_TRUE(Lists(windowMenu, L"Beta"));

    delete first;
    PumpQueued();
    EXPECT_EQ(client.Count(WM_MDIDESTROY), 1);
    EXPECT_EQ(FFrame->MDIChildCount(), 1);
    EXPECT_FALSE(Lists(windowMenu, L"Alpha"));
    EXPECT_TRUE(Lists(windowMenu, L"Beta"));
}

TEST_F(MdiFormTest, ArrangementCommandsMoveTheChildren) {
    TForm* first = NewChild("Alpha", 300, 200);
    TForm* second = NewChild("Beta", 150, 100);
    TForm* third = NewChild("Gamma", 250, 120);
    const std::vector<TForm*> children{first, second, third};

    // Gamma was shown last and is active. Which child Next picks is left open; Previous has to
    // undo the step.
    FFrame->Next();
    EXPECT_NE(FFrame->ActiveMDIChild(), third);
    FFrame->Previous();
    EXPECT_EQ(FFrame->ActiveMDIChild(), third);

    // Converts the window's screen rectangle to the client window's coordinates, so it can be
    // compared with GetClientRect, which starts at 0,0.
    const auto bounds = [&](TForm* child) {
        RECT r{};
        GetWindowRect(child->Handle(), &r);
        MapWindowPoints(nullptr, FFrame->ClientHandle(), reinterpret_cast<POINT*>(&r), 2);
        return r;
    };
    FFrame->Cascade();
    PumpQueued();
    std::vector<LONG> lefts;
    for (TForm* child : children)
        lefts.push_back(bounds(child).left);
    // Sorted because the cascade need not follow the order of creation; only three distinct left
    // edges matter.
    std::sort(lefts.begin(), lefts.end());
    EXPECT_LT(lefts[0], lefts[1]); // a staircase: every child further in
    EXPECT_LT(lefts[1], lefts[2]);

    FFrame->Tile();
    PumpQueued();
    RECT client{};
    GetClientRect(FFrame->ClientHandle(), &client);
    for (std::size_t i = 0; i < children.size(); ++i) {
        const RECT r = bounds(children[i]);
        EXPECT_GE(r.left, client.left);
        EXPECT_LE(r.right, client.right);
        // Starting at i + 1 checks each pair once: 0-1, 0-2 and 1-2.
        for (std::size_t j = i + 1; j < children.size(); ++j) {
            RECT overlap{};
            const RECT other = bounds(children[j]);
            // Tiles that merely share an edge pass, since IntersectRect reports an empty
            // intersection as FALSE.
            EXPECT_FALSE(IntersectRect(&overlap, &r, &other)) << "children " << i << " and " << j;
        }
    }
}

TEST_F(MdiFormTest, ActiveChildsMenuIsMergedIntoTheFramesBar) {
    TForm* plain = NewChild("Plain", 200, 150);
    // Built by hand instead of through NewChild, because the menu has to be attached before the
    // form is first shown.
    auto* editor = new TForm(FApp.get());
    auto* editorMenu = new TMainMenu(editor);
    TMenuItem* file = AddItem(editorMenu->Items(), "&Document", 0); // replaces the frame's group 0
    AddItem(editorMenu->Items(), "&Edit", 1);                       // goes between groups 0 and 9
    int clicks = 0;
    file->OnClick = [&](TObject*) { ++clicks; };
    editor->SetMenu(editorMenu);
    editor->SetFormStyle(fsMDIChild);
    editor->SetCaption("Editor");
    editor->Show();
    PumpQueued();

    const HMENU bar = GetMenu(FFrame->Handle());
    const auto texts = MenuTexts(bar);
    // Stops the test here if the bar is too short, as the checks below index up to 2.
    ASSERT_GE(texts.size(), 3u);
    // A maximized child would add its own system items around these.
    EXPECT_EQ(texts[0], L"&Document");
    EXPECT_EQ(texts[1], L"&Edit");
    EXPECT_EQ(texts[2], L"&Window");

    // A merged item's command reaches the child's item through the frame.
    SendMessageW(FFrame->Handle(), WM_COMMAND, file->Command(), 0);
    EXPECT_EQ(clicks, 1);

    SendMessageW(FFrame->ClientHandle(), WM_MDIACTIVATE, reinterpret_cast<WPARAM>(plain->Handle()), 0);
    PumpQueued();
    EXPECT_EQ(MenuTexts(GetMenu(FFrame->Handle()))[0], L"&File"); // a child without a menu merges nothing

    SendMessageW(FFrame->ClientHandle(), WM_MDIACTIVATE, reinterpret_cast<WPARAM>(editor->Handle()), 0);
    PumpQueued();
    // Activating the editor again must merge its menu a second time, after the switch to the plain
    // child took it out.
    EXPECT_EQ(MenuTexts(GetMenu(FFrame->Handle()))[0], L"&Document");
    delete editor; // active while it goes: the frame's bar lets go of its items
    PumpQueued();
    EXPECT_EQ(MenuTexts(GetMenu(FFrame->Handle()))[0], L"&File");
    // Position 1 shows that both child items are gone: a leftover &Edit of group 1 would stand
    // here, before &Window.
    EXPECT_EQ(MenuTexts(GetMenu(FFrame->Handle()))[1], L"&Window");
}

} // namespace
} // namespace veneer
