/*
 * Backs a control with a Win32 window and carries state and messages between the two. CreateHandle
 * sees to the parent's window first, then CreateWnd registers the class and creates the window,
 * which InitWndProc binds to the control on its first message. Later messages enter through
 * MainWndProc and reach WndProc, which handles them, reflects notifications to child windows or
 * routes mouse input to windowless children. The window may be destroyed and made again during the
 * control's life, so bounds, text and visibility are also kept in the control.
 */
#include "ui/controls/WinControl.h"

#include "ui/controls/Application.h"
#include "ui/controls/Form.h"
#include "ui/controls/MessageCracking.h"
#include "ui/controls/ObjectInstance.h"
#include "ui/core/AutoReset.h"
#include "ui/core/ClassBuilder.h"
#include "ui/graphics/Font.h"

#include <algorithm>
#include <optional>

namespace veneer {

VENEER_PUBLISH(TWinControl) {
    published.Property("TabStop", &TWinControl::TabStop, &TWinControl::SetTabStop).Default(false);
    published.Property("TabOrder", &TWinControl::TabOrder, &TWinControl::SetTabOrder).NotStored();
    published.Property("DoubleBuffered", &TWinControl::DoubleBuffered, &TWinControl::SetDoubleBuffered)
        .Default(false);
    published.Property("OnEnter", &TWinControl::OnEnter);
    published.Property("OnExit", &TWinControl::OnExit);
}

namespace {

// The control whose window CreateWindowEx is making on this thread: InitWndProc binds the window to
// it on the window's very first message.
thread_local TWinControl* tCreationControl = nullptr;

// The window property that leads from a window to its control.
constexpr wchar_t kControlProperty[] = L"VeneerControl";

// Not owned. It may be a child without a window, whose parent's window then holds the system
// capture, so it must be cleared when the control is removed or the capture moves elsewhere.
TControl* gCaptureControl = nullptr;

// Child windows get distinct ids, so WM_MEASUREITEM (which names only the id) finds its control.
HMENU NextChildId() {
    static UINT_PTR id = 0x100;
    // WM_COMMAND carries the id in 16 bits, so the count wraps from 0xFFFF to 0x101; ids repeat
    // after 65279 windows.
    if (++id > 0xFFFF) id = 0x101;
    return reinterpret_cast<HMENU>(id);
}

// Messages that Windows sends to the parent although they concern a child window; WndProc hands
// them to WMReflectToChild.
bool IsReflected(unsigned msg) {
    switch (msg) {
    case WM_COMMAND:
    case WM_NOTIFY:
    case WM_HSCROLL:
    case WM_VSCROLL:
    case WM_CTLCOLORMSGBOX:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC:
    case WM_DRAWITEM:
    case WM_MEASUREITEM:
    case WM_DELETEITEM:
    case WM_COMPAREITEM:
    case WM_CHARTOITEM:
    case WM_VKEYTOITEM: return true;
    default: return false;
    }
}

} // namespace

TControl* GetCaptureControl() {
    return gCaptureControl;
}
void SetCaptureControl(TControl* control) {
    gCaptureControl = control;
}

TWinControl::TWinControl(TComponent* owner) : TControl(owner) {}

// The window goes before the child objects, and the message procedure is freed last, since
// messages sent during destruction still run through it. Children are deleted whoever owns them.
TWinControl::~TWinControl() {
    Destroying();
    DestroyHandle();
    while (!FControls.empty()) {
        TControl* child = FControls.back();
        RemoveControl(child);
        delete child;
    }
    FreeObjectInstance(FObjectInstance);
    FObjectInstance = nullptr;
}

HWND TWinControl::Handle() {
    if (!FHandle) CreateHandle();
    return FHandle;
}

// Called on a child, this may create the windows above it first. The parent then calls this method
// for its windowed children, so FHandle can already be set when HandleNeeded returns.
void TWinControl::CreateHandle() {
    if (FHandle) return;
    if (FParent) {
        FParent->HandleNeeded(); // makes this window too, among the parent's children
        if (FHandle) return;
    }
    CreateWnd();
    SendMessageW(FHandle, WM_SETFONT, reinterpret_cast<WPARAM>(Font()->Handle()), FALSE);
    for (TControl* child : FControls)
        if (auto* winChild = dynamic_cast<TWinControl*>(child)) winChild->CreateHandle();
    Realign();
}

// Copies the control's present state into the style, so a recreated window matches it. Asking for
// the parent's Handle creates the parent's window if it has none.
void TWinControl::CreateParams(TCreateParams& params) {
    params.Caption = Widen(FText);
    params.Style = WS_CHILD | WS_CLIPSIBLINGS;
    if (FTabStop) params.Style |= WS_TABSTOP;
    if (Visible()) params.Style |= WS_VISIBLE;
    if (!Enabled()) params.Style |= WS_DISABLED;
    params.X = FLeft, params.Y = FTop, params.Width = FWidth, params.Height = FHeight;
    if (FParent)
        params.WndParent = FParent->Handle();
    else
        params.WndParent = FParentWindow;
    // CreateWindowExW reads this as a child id only with WS_CHILD; a descendant that drops that
    // style must replace the value, or it is taken for a menu handle.
    params.Menu = NextChildId();
    params.WindowClass.cbSize = sizeof(WNDCLASSEXW);
    params.WindowClass.style = CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS;
    params.WindowClass.lpfnWndProc = &DefWindowProcW;
    params.WindowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    params.WinClassName = Widen(ClassName());
}

// Must run after TWinControl::CreateParams, because it replaces the whole WindowClass and keeps
// only CS_DBLCLKS from it. The system procedure copied here becomes FDefWndProc in CreateWnd, so
// DefaultHandler can still reach the system control's own behaviour.
void TWinControl::CreateSubClass(TCreateParams& params, const wchar_t* systemClassName) {
    WNDCLASSEXW systemClass{};
    systemClass.cbSize = sizeof(WNDCLASSEXW);
    if (!GetClassInfoExW(nullptr, systemClassName, &systemClass) &&
        !GetClassInfoExW(GetModuleHandleW(nullptr), systemClassName, &systemClass))
        throw Exception("window class " + Narrow(systemClassName) + " is not registered");
    const UINT keptStyles = params.WindowClass.style & CS_DBLCLKS;
    params.WindowClass = systemClass;
    params.WindowClass.style |= keptStyles;
}

void TWinControl::CreateWnd() {
    TCreateParams params;
    CreateParams(params);
    if ((params.Style & WS_CHILD) && !params.WndParent)
        throw Exception("control '" + Name() + "' has no parent window");
    FDefWndProc = params.WindowClass.lpfnWndProc;
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSEXW registered{};
    registered.cbSize = sizeof(WNDCLASSEXW);
    // Once a class name is registered, later windows share its styles and cursor, whatever their
    // own WindowClass says; only FDefWndProc is taken anew for each window.
    if (GetClassInfoExW(instance, params.WinClassName.c_str(), &registered)) {
        if (registered.lpfnWndProc != &InitWndProc)
            throw Exception("window class " + Narrow(params.WinClassName) + " belongs to someone else");
    } else {
        WNDCLASSEXW windowClass = params.WindowClass;
        windowClass.cbSize = sizeof windowClass;
        windowClass.lpfnWndProc = &InitWndProc;
        windowClass.hInstance = instance;
        windowClass.lpszClassName = params.WinClassName.c_str();
        if (!RegisterClassExW(&windowClass))
            throw Exception("cannot register window class " + Narrow(params.WinClassName));
    }
    // Kept when the window is destroyed and used again by the next one; the destructor frees it.
    if (!FObjectInstance)
        FObjectInstance = MakeObjectInstance(TWndMethod::Of<&TWinControl::MainWndProc>(this));
    // InitWndProc takes this pointer on the first message. If creation fails before that, it must
    // still be cleared, or a later window made on this thread could be bound to the wrong control.
    tCreationControl = this;
    try {
        CreateWindowHandle(params);
    } catch (...) {
        tCreationControl = nullptr;
        throw;
    }
    tCreationControl = nullptr;
    // CreateWindowHandle returns nothing, so FHandle is the test: InitWndProc sets it, and
    // WM_NCDESTROY clears it again if creation is broken off later.
    if (!FHandle) throw Exception("cannot create the window of '" + Name() + "' (" + ClassName() + ")");
}

void TWinControl::CreateWindowHandle(const TCreateParams& params) {
    CreateWindowExW(params.ExStyle, params.WinClassName.c_str(), params.Caption.c_str(), params.Style,
                    params.X, params.Y, params.Width, params.Height, params.WndParent, params.Menu,
                    GetModuleHandleW(nullptr), params.Param);
}

LRESULT CALLBACK TWinControl::InitWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    // Cleared as it is taken, so a window created while this one handles its creation messages
    // cannot bind to the same control.
    TWinControl* control = std::exchange(tCreationControl, nullptr);
    if (!control) return DefWindowProcW(hwnd, msg, wParam, lParam); // made by someone else
    control->FHandle = hwnd;
    SetPropW(hwnd, kControlProperty, control);
    SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(control->FObjectInstance));
    // The new procedure applies from the next message on; this first one is passed on by hand, or
    // the control would miss it.
    return CallWindowProcW(control->FObjectInstance, hwnd, msg, wParam, lParam);
}

// The property holds a plain pointer, meaningful only in the process that set it, hence the
// process check. A window without a control gives null.
TWinControl* TWinControl::FindControl(HWND window) {
    if (!window) return nullptr;
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    if (process != GetCurrentProcessId()) return nullptr;
    return static_cast<TWinControl*>(GetPropW(window, kControlProperty));
}

// Children go first, so that each runs its own DestroyWnd and saves its text; destroying only the
// parent's window would take theirs down without that.
void TWinControl::DestroyHandle() {
    if (!FHandle) return;
    for (TControl* child : FControls)
        if (auto* winChild = dynamic_cast<TWinControl*>(child)) winChild->DestroyHandle();
    DestroyWnd();
}

void TWinControl::DestroyWnd() {
    // The text lives in the window; keep it for the next one.
    const int length = GetWindowTextLengthW(FHandle);
    // One extra place for the terminator: for "Save" the length is 4, the buffer 5, and the
    // returned count 4 trims it again.
    std::wstring text(static_cast<size_t>(length) + 1, L'\0');
    text.resize(static_cast<size_t>(GetWindowTextW(FHandle, text.data(), length + 1)));
    FText = Narrow(text);
    // Destruction hides a visible window, and without the flag WMWindowPosChanged would store that
    // as Visible false; RecreateWnd would then not make the window again.
    AutoReset destroying(FDestroyingWnd, true);
    DestroyWindowHandle(); // WM_NCDESTROY clears FHandle
    FHandle = nullptr;
}

void TWinControl::DestroyWindowHandle() {
    DestroyWindow(FHandle);
}

void TWinControl::RecreateWnd() {
    if (!FHandle) return;
    DestroyHandle();
    UpdateShowing();
}

// While FParent is set, the value is only remembered. Otherwise a live window moves to the new
// parent, and a null parent destroys it, after which UpdateShowing makes another only for a
// visible top-level control.
void TWinControl::SetParentWindow(HWND parent) {
    if (parent == FParentWindow) return;
    FParentWindow = parent;
    if (FParent) return;
    if (FHandle && parent)
        ::SetParent(FHandle, parent);
    else
        DestroyHandle();
    UpdateShowing();
}

TControl* TWinControl::Controls(int index) const {
    if (index < 0 || index >= ControlCount())
        throw EListError("control index " + std::to_string(index) + " out of bounds");
    return FControls[static_cast<size_t>(index)];
}

bool TWinControl::ContainsControl(const TControl* control) const {
    for (const TControl* p = control; p; p = p->Parent())
        if (p == this) return true;
    return false;
}

// Searches from the last child back, since later children lie on top. Right and bottom edges do
// not count: a child with Left 10 and Width 20 is hit from x 10 to 29.
TControl* TWinControl::ControlAtPos(POINT point, bool allowDisabled, bool allowWinControls) const {
    for (auto it = FControls.rbegin(); it != FControls.rend(); ++it) {
        TControl* child = *it;
        if (!allowWinControls && dynamic_cast<TWinControl*>(child)) continue;
        if (!child->Visible() || (!allowDisabled && !child->Enabled())) continue;
        const RECT r = child->BoundsRect();
        if (PtInRect(&r, point)) return child;
    }
    return nullptr;
}

// Two live windows are joined directly. If only the child has one it is destroyed, because the new
// parent has no window to hold it. A windowed child goes to the end of the tab order.
void TWinControl::InsertControl(TControl* control) {
    FControls.push_back(control);
    control->FParent = this;
    if (auto* winControl = dynamic_cast<TWinControl*>(control)) {
        FTabList.push_back(winControl);
        if (winControl->FHandle && FHandle)
            ::SetParent(winControl->FHandle, FHandle);
        else if (winControl->FHandle)
            winControl->DestroyHandle();
        winControl->UpdateShowing();
    } else {
        control->Invalidate();
    }
    if (!IsLoading()) {
        control->Perform(CM_PARENTCOLORCHANGED);
        control->Perform(CM_PARENTFONTCHANGED);
    }
    if (control->Align() != alNone) Realign();
}

// Clears the tab list, hover, capture and active-control references along with the child, since
// these bare pointers would dangle once it is deleted. A control not in the list is ignored.
void TWinControl::RemoveControl(TControl* control) {
    auto it = std::find(FControls.begin(), FControls.end(), control);
    if (it == FControls.end()) return;
    control->Invalidate();
    FControls.erase(it);
    std::erase(FTabList, control);
    if (FHoverControl == control) FHoverControl = nullptr;
    if (gCaptureControl == control) {
        // Cleared before the release, so WMCaptureChanged finds nothing left to do. The system
        // capture is on this window when the child has none of its own.
        gCaptureControl = nullptr;
        if (FHandle && GetCapture() == FHandle) ReleaseCapture();
    }
    // The form must not keep focusing a control that left it.
    if (TCustomForm* form = ParentForm();
        form && form->ActiveControl() &&
        (form->ActiveControl() == control ||
         (dynamic_cast<TWinControl*>(control) &&
          static_cast<TWinControl*>(control)->ContainsControl(form->ActiveControl()))))
        form->SetActiveControl(nullptr);
    control->FParent = nullptr;
    if (control->Align() != alNone) Realign();
}

void TWinControl::SetParent(TWinControl* parent) {
    TControl::SetParent(parent);
    if (!parent && !FParentWindow) DestroyHandle(); // a child window cannot stand alone
}

void TWinControl::SetChildOrder(TControl* control, int order) {
    auto it = std::find(FControls.begin(), FControls.end(), control);
    if (it == FControls.end()) return;
    FControls.erase(it);
    order = std::clamp(order, 0, ControlCount());
    FControls.insert(FControls.begin() + order, control);
    if (auto* winControl = dynamic_cast<TWinControl*>(control); winControl && winControl->FHandle) {
        // The window above which this one goes: the next windowed sibling in the list, if any.
        HWND after = HWND_BOTTOM;
        for (auto next = FControls.begin() + order + 1; next != FControls.end(); ++next)
            if (auto* sibling = dynamic_cast<TWinControl*>(*next); sibling && sibling->FHandle) {
                after = GetWindow(sibling->FHandle, GW_HWNDNEXT);
                if (!after) after = HWND_BOTTOM;
                break;
            }
        if (order == ControlCount() - 1) after = HWND_TOP;
        SetWindowPos(winControl->FHandle, after, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }
    control->Invalidate();
}

// Brings the window in line with Visible. A missing parent window is not forced into being: the
// control waits, and the parent's CreateHandle makes this window after its own. A hidden control
// without a window gets none here.
void TWinControl::UpdateShowing() {
    if (IsLoading() || IsDestroying()) return;
    if (Visible() && !FHandle) {
        const bool canCreate = FParent ? FParent->HandleAllocated() : (FParentWindow || IsTopLevelWindow());
        if (!canCreate) return;
        CreateHandle();
    }
    if (FHandle) SetWindowVisible(Visible());
}

void TWinControl::SetWindowVisible(bool show) {
    SetWindowPos(FHandle, nullptr, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE |
                     (show ? SWP_SHOWWINDOW : SWP_HIDEWINDOW));
}

// FAligning stops size changes made by AlignControls from starting another pass. Requests made
// while FAlignLevel is above zero are dropped, and EnableAlign makes up for them with one pass at
// zero.
void TWinControl::Realign() {
    if (FAlignLevel > 0 || FAligning || IsLoading() || IsDestroying()) return;
    RECT rect = ClientRect();
    AdjustClientRect(rect);
    AutoReset aligning(FAligning, true);
    AlignControls(rect);
}

void TWinControl::EnableAlign() {
    if (FAlignLevel > 0 && --FAlignLevel == 0) Realign();
}

void TWinControl::AdjustClientRect(RECT&) const {}

// Each aligned child takes a strip off rect and leaves the rest to those after it; top and bottom
// come first and so get the full width. In a 200 by 100 area, an alTop child of height 20 and an
// alLeft child of width 50 leave an alClient child at 50, 20 with 150 by 80.
void TWinControl::AlignControls(RECT& rect) {
    for (TAlign align : {alTop, alBottom, alLeft, alRight, alClient}) {
        for (TControl* child : FControls) {
            if (child->Align() != align || !child->Visible()) continue;
            const int w = child->Width(), h = child->Height();
            const int clientW = std::max<int>(0, rect.right - rect.left);
            const int clientH = std::max<int>(0, rect.bottom - rect.top);
            switch (align) {
            case alTop:
                child->SetBounds(rect.left, rect.top, clientW, h);
                rect.top += h;
                break;
            case alBottom:
                child->SetBounds(rect.left, rect.bottom - h, clientW, h);
                rect.bottom -= h;
                break;
            case alLeft:
                child->SetBounds(rect.left, rect.top, w, clientH);
                rect.left += w;
                break;
            case alRight:
                child->SetBounds(rect.right - w, rect.top, w, clientH);
                rect.right -= w;
                break;
            // alClient does not shrink rect, so several such children get the same rectangle.
            default: child->SetBounds(rect.left, rect.top, clientW, clientH); break;
            }
        }
    }
}

// The brush is cached until Color changes and stays owned by FBrush, so callers must not delete it
// or keep the handle past a colour change.
HBRUSH TWinControl::BrushHandle() {
    if (!FBrush || FBrushColor != Color()) {
        FBrush.reset(CreateSolidBrush(ColorToRGB(Color())));
        FBrushColor = Color();
    }
    return FBrush.get();
}

void TWinControl::SetTabStop(bool value) {
    if (value == FTabStop) return;
    FTabStop = value;
    if (FHandle) {
        const LONG_PTR style = GetWindowLongPtrW(FHandle, GWL_STYLE);
        SetWindowLongPtrW(FHandle, GWL_STYLE, value ? (style | WS_TABSTOP) : (style & ~WS_TABSTOP));
    }
}

int TWinControl::TabOrder() const {
    if (!FParent) return -1;
    const auto& list = FParent->FTabList;
    return static_cast<int>(std::find(list.begin(), list.end(), this) - list.begin());
}

void TWinControl::SetTabOrder(int value) {
    if (!FParent) return;
    auto& list = FParent->FTabList;
    // Removal comes first, so the upper limit is the count of the others: with A, B, C, giving A
    // the order 5 clamps it to 2 and yields B, C, A.
    std::erase(list, this);
    value = std::clamp(value, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + value, this);
}

// A hidden or disabled ancestor rules the control out as well, whatever its own state.
bool TWinControl::CanFocus() const {
    for (const TControl* c = this; c; c = c->Parent())
        if (!c->Visible() || !c->Enabled()) return false;
    return true;
}

bool TWinControl::Focused() const {
    return FHandle && GetFocus() == FHandle;
}

void TWinControl::SetFocus() {
    if (TCustomForm* form = ParentForm()) form->SetActiveControl(this);
    ::SetFocus(Handle());
}

// Lists each child ahead of its own descendants, so tabbing goes through a container's contents
// before its next sibling.
void TWinControl::GetTabOrderList(std::vector<TWinControl*>& list) const {
    for (TWinControl* child : FTabList) {
        list.push_back(child);
        child->GetTabOrderList(list);
    }
}

void TWinControl::SelectNext(TWinControl* current, bool forward, bool checkTabStop) {
    std::vector<TWinControl*> list;
    GetTabOrderList(list);
    if (list.empty()) return;
    const auto count = static_cast<int>(list.size());
    const auto found = std::find(list.begin(), list.end(), current);
    // A current control that is not in the list starts just outside it, so the first step lands on
    // index 0 going forward or on the last going backward.
    int index = found == list.end() ? (forward ? -1 : count) : static_cast<int>(found - list.begin());
    for (int step = 0; step < count; ++step) {
        // Adding count keeps the remainder from going negative: one step back from index 0 of 3
        // gives -1, which becomes 2.
        index = ((forward ? index + 1 : index - 1) % count + count) % count;
        TWinControl* candidate = list[static_cast<size_t>(index)];
        if (candidate == current) break;
        if (candidate->CanFocus() && (!checkTabStop || candidate->TabStop())) {
            candidate->SetFocus();
            return;
        }
    }
}

RECT TWinControl::ClientRect() const {
    RECT r{0, 0, FWidth, FHeight};
    if (FHandle) GetClientRect(FHandle, &r);
    return r;
}

POINT TWinControl::ClientToScreen(POINT point) const {
    if (!FHandle) return TControl::ClientToScreen(point);
    ::ClientToScreen(FHandle, &point);
    return point;
}

POINT TWinControl::ScreenToClient(POINT point) const {
    if (!FHandle) return TControl::ScreenToClient(point);
    ::ScreenToClient(FHandle, &point);
    return point;
}

bool TWinControl::Showing() const {
    return FHandle && IsWindowVisible(FHandle);
}

void TWinControl::SetBounds(int left, int top, int width, int height) {
    if (left == FLeft && top == FTop && width == FWidth && height == FHeight) return;
    if (FHandle) {
        // WM_WINDOWPOSCHANGED stores what the system made of it.
        SetWindowPos(FHandle, nullptr, left, top, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
        return;
    }
    StoreBounds(left, top, width, height);
}

void TWinControl::UpdateBounds() {
    RECT r;
    // A minimized window reports a parked position, so the restored bounds are read instead.
    if (IsIconic(FHandle)) {
        WINDOWPLACEMENT placement{};
        placement.length = sizeof placement;
        GetWindowPlacement(FHandle, &placement);
        r = placement.rcNormalPosition;
    } else {
        GetWindowRect(FHandle, &r);
        // A child's bounds are relative to the parent's client area: screen position 130, 250
        // under a parent whose client area starts at 100, 200 gives Left 30 and Top 50.
        if (GetWindowLongPtrW(FHandle, GWL_STYLE) & WS_CHILD)
            MapWindowPoints(nullptr, GetParent(FHandle), reinterpret_cast<POINT*>(&r), 2);
    }
    StoreBounds(r.left, r.top, r.right - r.left, r.bottom - r.top);
}

void TWinControl::Invalidate() {
    if (FHandle) InvalidateRect(FHandle, nullptr, TRUE);
}

void TWinControl::Update() {
    if (FHandle) UpdateWindow(FHandle);
}

void TWinControl::GetChildren(const std::function<void(TComponent*)>& proc, const TComponent* root) const {
    for (TControl* child : FControls)
        if (child->Owner() == root) proc(child);
}

// A nonzero Result ends the broadcast. The size is read again on each pass, since a handler may
// add or remove children.
void TWinControl::Broadcast(TMessage& message) {
    for (size_t i = 0; i < FControls.size(); ++i) {
        FControls[i]->WindowProc(message);
        if (message.Result != 0) return;
    }
}

// An exception must not escape into the system code that called the window procedure, so it is
// caught and reported here.
void TWinControl::MainWndProc(TMessage& message) {
    try {
        WindowProc(message);
    } catch (...) {
        HandleException(this, std::current_exception());
    }
}

// Cases that return are finished here, with DefaultHandler called by their handlers where the
// system must see the message; the rest go on to TControl::WndProc.
void TWinControl::WndProc(TMessage& message) {
    switch (message.Msg) {
    case WM_PAINT: WMPaint(message); return;
    case WM_ERASEBKGND: WMEraseBkgnd(message); return;
    case WM_SIZE: WMSize(message); return;
    case WM_WINDOWPOSCHANGED: WMWindowPosChanged(message); return;
    case WM_SETFOCUS: WMSetFocus(message); return;
    case WM_KILLFOCUS: WMKillFocus(message); return;
    case WM_MOUSELEAVE: WMMouseLeave(message); return;
    case WM_CAPTURECHANGED: WMCaptureChanged(message); return;
    case WM_SYSCOMMAND: WMSysCommand(message); return;
    case WM_DESTROY: WMDestroy(message); return;
    case WM_NCDESTROY: WMNCDestroy(message); return;
    case CM_ENABLEDCHANGED: CMEnabledChanged(message); return;
    case CM_VISIBLECHANGED: CMVisibleChanged(message); return;
    case CM_COLORCHANGED: CMColorChanged(message); return;
    case CM_FONTCHANGED: CMFontChanged(message); return;
    case CN_KEYDOWN:
    case CN_SYSKEYDOWN: CNKeyDown(message); return;
    case CN_CTLCOLORMSGBOX:
    case CN_CTLCOLOREDIT:
    case CN_CTLCOLORLISTBOX:
    case CN_CTLCOLORBTN:
    case CN_CTLCOLORDLG:
    case CN_CTLCOLORSCROLLBAR:
    case CN_CTLCOLORSTATIC: CNCtlColor(message); return;
    case WM_MOUSEMOVE:
        TrackMouse(message);
        if (RouteMouseToChild(message)) return;
        break;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
    case WM_MBUTTONDBLCLK:
        if (RouteMouseToChild(message)) return;
        break;
    default:
        if (IsReflected(message.Msg)) {
            WMReflectToChild(message);
            return;
        }
        break;
    }
    TControl::WndProc(message);
}

void TWinControl::DefaultHandler(TMessage& message) {
    if (!FHandle) {
        TControl::DefaultHandler(message);
        return;
    }
    message.Result = CallWindowProcW(FDefWndProc, FHandle, message.Msg, message.WParam, message.LParam);
}

// Offers the message to a child without a window. While a control has the capture, only that
// control is considered, wherever the mouse is; if it has a window or another parent, the answer
// is false and the message is not routed.
bool TWinControl::RouteMouseToChild(TMessage& message) {
    TControl* target = nullptr;
    if (gCaptureControl) {
        if (gCaptureControl->Parent() != this || dynamic_cast<TWinControl*>(gCaptureControl)) return false;
        target = gCaptureControl;
    } else {
        target = ControlAtPos(PointOf(message));
    }
    if (!target) return false;
    const POINT point = PointOf(message);
    // Coordinates become the child's own: 50, 40 here is 20, 15 for a child at 30, 25. Under
    // capture they can be negative or beyond its size.
    message.Result = target->Perform(message.Msg, message.WParam,
                                     LParamFromPoint({point.x - target->Left(), point.y - target->Top()}));
    return true;
}

void TWinControl::TrackMouse(TMessage& message) {
    // A WM_MOUSELEAVE request serves once, so it is made again when the mouse comes back in.
    if (!FMouseInside) {
        TRACKMOUSEEVENT track{};
        track.cbSize = sizeof track;
        track.dwFlags = TME_LEAVE;
        track.hwndTrack = FHandle;
        FMouseInside = TrackMouseEvent(&track) != FALSE;
        Perform(CM_MOUSEENTER);
    }
    TControl* hovered = ControlAtPos(PointOf(message));
    if (hovered == FHoverControl) return;
    // FHoverControl changes before the notices go out, so their handlers already see the new
    // state; the leave precedes the enter.
    TControl* previous = std::exchange(FHoverControl, hovered);
    if (previous) previous->Perform(CM_MOUSELEAVE);
    if (hovered) hovered->Perform(CM_MOUSEENTER);
}

void TWinControl::WMMouseLeave(TMessage& message) {
    FMouseInside = false;
    if (TControl* previous = std::exchange(FHoverControl, nullptr)) previous->Perform(CM_MOUSELEAVE);
    Perform(CM_MOUSELEAVE);
    DefaultHandler(message); // a system class that tracks the mouse itself waits for it too
}

// The system capture has left this window, so a record naming this control or a windowless child
// of it is out of date. A record for another control stays, as it may be the new holder.
void TWinControl::WMCaptureChanged(TMessage& message) {
    if (gCaptureControl && gCaptureControl->Parent() == this && !dynamic_cast<TWinControl*>(gCaptureControl))
        gCaptureControl = nullptr;
    else if (gCaptureControl == this)
        gCaptureControl = nullptr;
    DefaultHandler(message);
}

void TWinControl::SetMouseCapture(bool capture) {
    if (HasSystemClass() || !FHandle) return; // system classes capture the mouse themselves
    if (capture) {
        // Recorded before SetCapture, because the window losing the mouse gets WM_CAPTURECHANGED
        // during that call and must not take the new record for its own.
        gCaptureControl = this;
        SetCapture(FHandle);
    } else if (gCaptureControl == this) {
        gCaptureControl = nullptr;
        ReleaseCapture();
    }
}

void TWinControl::WMPaint(TMessage& message) {
    const bool hasGraphicChildren = std::any_of(FControls.begin(), FControls.end(), [](TControl* child) {
        return dynamic_cast<TWinControl*>(child) == nullptr;
    });
    // A nonzero WParam brings a device context to paint into; the WM_PAINT sent below takes this
    // path too, which keeps buffering from nesting.
    if (message.WParam != 0 || !FDoubleBuffered) {
        // A system control paints itself unless graphic children have to be drawn over it in the
        // same device context.
        if (HasSystemClass() && !hasGraphicChildren)
            DefaultHandler(message);
        else
            PaintHandler(message);
        return;
    }
    // Compose off screen, copy once.
    PaintDC paint(FHandle);
    RECT client;
    GetClientRect(FHandle, &client);
    MemoryDC memory = CreateMemoryDC(paint.get());
    // Made from the window's device context, because a fresh memory one holds a monochrome bitmap
    // and would yield another.
    ScopedBitmap bitmap(CreateCompatibleBitmap(paint.get(), client.right, client.bottom));
    ScopedSelectObject select(memory.get(), bitmap.get());
    const auto dc = reinterpret_cast<std::uintptr_t>(memory.get());
    Perform(WM_ERASEBKGND, dc, static_cast<std::intptr_t>(dc));
    Perform(WM_PAINT, dc, 0);
    BitBlt(paint.get(), 0, 0, client.right, client.bottom, memory.get(), 0, 0, SRCCOPY);
}

void TWinControl::PaintHandler(TMessage& message) {
    std::optional<PaintDC> paint;
    auto dc = reinterpret_cast<HDC>(message.WParam);
    if (!dc) {
        paint.emplace(FHandle);
        dc = paint->get();
    }
    {
        // Changes PaintWindow makes to the clipping or origin are undone before the children are
        // drawn.
        ScopedSaveDC save(dc);
        PaintWindow(dc);
    }
    PaintControls(dc);
}

void TWinControl::PaintWindow(HDC dc) {
    if (!HasSystemClass()) return;
    // Goes to DefaultHandler directly; through Perform it could come back here by way of WMPaint
    // and PaintHandler without end.
    TMessage message{WM_PAINT, reinterpret_cast<std::uintptr_t>(dc), 0, 0};
    DefaultHandler(message);
}

// Painting in list order puts later children on top, matching the backward search in ControlAtPos.
// Children with windows are skipped, as they get WM_PAINT of their own.
void TWinControl::PaintControls(HDC dc) {
    for (TControl* child : FControls) {
        if (dynamic_cast<TWinControl*>(child) || !child->Visible()) continue;
        const RECT bounds = child->BoundsRect();
        if (!RectVisible(dc, &bounds)) continue;
        ScopedSaveDC save(dc);
        // The child paints from 0, 0 and is clipped to its own size; RectVisible had to come
        // before this shift, since the bounds are in the parent's coordinates.
        OffsetViewportOrgEx(dc, child->Left(), child->Top(), nullptr);
        IntersectClipRect(dc, 0, 0, child->Width(), child->Height());
        child->Perform(WM_PAINT, reinterpret_cast<std::uintptr_t>(dc), 0);
    }
}

void TWinControl::WMEraseBkgnd(TMessage& message) {
    // A double-buffered control erases in its off-screen bitmap only (there wParam == lParam).
    if (!FDoubleBuffered || message.WParam == static_cast<std::uintptr_t>(message.LParam)) {
        RECT client;
        GetClientRect(FHandle, &client);
        FillRect(reinterpret_cast<HDC>(message.WParam), &client, BrushHandle());
    }
    // Nonzero tells the system that the background is done, even when erasing is left to the
    // buffered paint.
    message.Result = 1;
}

void TWinControl::WMSize(TMessage& message) {
    DefaultHandler(message);
    UpdateBounds();
    Realign();
}

void TWinControl::WMWindowPosChanged(TMessage& message) {
    const auto* pos = reinterpret_cast<const WINDOWPOS*>(message.LParam);
    const bool shown = pos->flags & SWP_SHOWWINDOW, hidden = pos->flags & SWP_HIDEWINDOW;
    // Stored before the default call, from which DefWindowProcW sends WM_SIZE and WM_MOVE; their
    // handlers then see the current bounds.
    UpdateBounds();
    DefaultHandler(message);
    // The window was shown or hidden from outside (ShowWindow): the control follows quietly.
    if (FHandle && (shown || hidden) && !FDestroyingWnd) StoreVisible(IsWindowVisible(FHandle) != FALSE);
}

void TWinControl::WMSetFocus(TMessage& message) {
    DefaultHandler(message);
    // Focus may arrive without a call to TWinControl::SetFocus, so the form is told here too; a
    // form does not make itself its active control.
    if (TCustomForm* form = ParentForm(); form && form != this) form->SetActiveControl(this);
    DoEnter();
}

void TWinControl::WMKillFocus(TMessage& message) {
    DefaultHandler(message);
    DoExit();
}

void TWinControl::DoEnter() {
    Perform(CM_ENTER);
    if (OnEnter) OnEnter(this);
}

void TWinControl::DoExit() {
    Perform(CM_EXIT);
    if (OnExit) OnExit(this);
}

void TWinControl::WMSysCommand(TMessage& message) {
    // Alt + a key: the form may have a use for it (a menu bar accelerator) before the system's
    // keyboard menu starts.
    const auto key = static_cast<unsigned>(message.LParam & 0xFFFF);
    // The system uses the low four bits of the command, so they are masked off. Alt+Space and
    // Alt+minus stay with the system, which opens window menus with them.
    if ((message.WParam & 0xFFF0) == SC_KEYMENU && key != VK_SPACE && key != '-' && !IsIconic(FHandle) &&
        !GetCapture()) {
        if (TCustomForm* form = ParentForm()) {
            if (form->Perform(CM_DIALOGCHAR, key, message.LParam) != 0) {
                message.Result = 0;
                return;
            }
        }
    }
    DefaultHandler(message);
}

void TWinControl::WMDestroy(TMessage& message) {
    // Cancels the leave request on a window about to go and resets the flag, so that the next
    // window asks for tracking of its own.
    if (FMouseInside) {
        TRACKMOUSEEVENT cancel{};
        cancel.cbSize = sizeof cancel;
        cancel.dwFlags = TME_LEAVE | TME_CANCEL;
        cancel.hwndTrack = FHandle;
        TrackMouseEvent(&cancel);
        FMouseInside = false;
    }
    FHoverControl = nullptr;
    DefaultHandler(message);
}

void TWinControl::WMNCDestroy(TMessage& message) {
    HWND window = FHandle;
    // DefaultHandler needs FHandle to reach the class procedure, so the field is cleared only
    // after this call.
    DefaultHandler(message);
    RemovePropW(window, kControlProperty);
    if (gCaptureControl == this) gCaptureControl = nullptr;
    FHandle = nullptr;
}

// By default the sender's handle is in LParam; it is null for menu commands and for a window's own
// scroll bars, which then go to DefaultHandler.
HWND TWinControl::ChildWindowOf(const TMessage& message) {
    switch (message.Msg) {
    case WM_NOTIFY: return reinterpret_cast<const NMHDR*>(message.LParam)->hwndFrom;
    case WM_DRAWITEM: {
        const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(message.LParam);
        return item->CtlType == ODT_MENU ? nullptr : item->hwndItem;
    }
    case WM_DELETEITEM: return reinterpret_cast<const DELETEITEMSTRUCT*>(message.LParam)->hwndItem;
    case WM_COMPAREITEM: return reinterpret_cast<const COMPAREITEMSTRUCT*>(message.LParam)->hwndItem;
    case WM_MEASUREITEM: return nullptr; // found by id below
    default: return reinterpret_cast<HWND>(message.LParam);
    }
}

// Returns a notification to the control it came from, with CN_BASE added: a button's WM_COMMAND
// reaches the button control as CN_BASE + WM_COMMAND, distinct from a WM_COMMAND sent by children
// of its own. The control's Result becomes the answer to the system.
void TWinControl::WMReflectToChild(TMessage& message) {
    HWND child = ChildWindowOf(message);
    if (message.Msg == WM_MEASUREITEM && FHandle) {
        const auto* item = reinterpret_cast<const MEASUREITEMSTRUCT*>(message.LParam);
        if (item->CtlType != ODT_MENU) child = GetDlgItem(FHandle, static_cast<int>(item->CtlID));
    }
    TWinControl* control = child && child != FHandle ? FindControl(child) : nullptr;
    if (!control) {
        DefaultHandler(message);
        return;
    }
    message.Result = control->Perform(CN_BASE + message.Msg, message.WParam, message.LParam);
}

void TWinControl::CMEnabledChanged(TMessage&) {
    if (FHandle) EnableWindow(FHandle, Enabled());
    Invalidate();
}

void TWinControl::CMVisibleChanged(TMessage&) {
    UpdateShowing();
}

void TWinControl::CMColorChanged(TMessage&) {
    Invalidate();
    // Children are told of the change and decide for themselves what to do; Result starts at zero
    // so that Broadcast does not stop after the first one.
    TMessage notify{CM_PARENTCOLORCHANGED, 0, 0, 0};
    Broadcast(notify);
}

void TWinControl::CMFontChanged(TMessage&) {
    if (FHandle) SendMessageW(FHandle, WM_SETFONT, reinterpret_cast<WPARAM>(Font()->Handle()), TRUE);
    Invalidate();
    TMessage notify{CM_PARENTFONTCHANGED, 0, 0, 0};
    Broadcast(notify);
}

// Navigation keys go to the form unless the control claims them through WM_GETDLGCODE; other keys
// return at once with Result unchanged. For Tab, an answer of DLGC_WANTARROWS leaves the key to
// the form, while DLGC_WANTTAB or DLGC_WANTALLKEYS keeps it in the control.
void TWinControl::CNKeyDown(TMessage& message) {
    const auto key = static_cast<unsigned>(message.WParam);
    unsigned wanted = 0;
    switch (key) {
    case VK_TAB: wanted = DLGC_WANTTAB; break;
    case VK_LEFT:
    case VK_RIGHT:
    case VK_UP:
    case VK_DOWN: wanted = DLGC_WANTARROWS; break;
    case VK_RETURN:
    case VK_ESCAPE:
    case VK_EXECUTE:
    case VK_CANCEL: wanted = DLGC_WANTALLKEYS; break;
    default: return;
    }
    const auto code = static_cast<unsigned>(Perform(WM_GETDLGCODE, key));
    if (code & (wanted | DLGC_WANTALLKEYS)) return;
    if (TCustomForm* form = ParentForm()) message.Result = form->Perform(CM_DIALOGKEY, key, message.LParam);
}

// Colours the control's own system window: the reflected message carries the device context about
// to be painted, and the returned brush fills the background. FBrush keeps ownership, as the
// system does not delete it.
void TWinControl::CNCtlColor(TMessage& message) {
    auto dc = reinterpret_cast<HDC>(message.WParam);
    SetTextColor(dc, ColorToRGB(Font()->Color()));
    SetBkColor(dc, ColorToRGB(Color()));
    message.Result = reinterpret_cast<std::intptr_t>(BrushHandle());
}

} // namespace veneer
