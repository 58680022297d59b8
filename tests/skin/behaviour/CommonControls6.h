// The common-controls version 6 activation context made from the test program's own manifest
// (CommonControlsProgram.rc, resource 2), as a program makes one at run time.
#pragma once

#include <windows.h>

namespace veneer::testing {

// Activates version 6 on this thread until the object goes; Active() is false when the system refused.
class CommonControls6Context {
public:
    CommonControls6Context() {
        wchar_t program[MAX_PATH] = {};
        GetModuleFileNameW(nullptr, program, MAX_PATH);
        ACTCTXW context{};
        context.cbSize = sizeof context;
        context.dwFlags = ACTCTX_FLAG_RESOURCE_NAME_VALID;
        context.lpSource = program;
        context.lpResourceName = MAKEINTRESOURCEW(2);
        FContext = CreateActCtxW(&context);
        if (FContext != INVALID_HANDLE_VALUE && !ActivateActCtx(FContext, &FCookie)) FCookie = 0;
    }
    ~CommonControls6Context() {
        if (FCookie) DeactivateActCtx(0, FCookie);
        if (FContext != INVALID_HANDLE_VALUE) ReleaseActCtx(FContext);
    }
    CommonControls6Context(const CommonControls6Context&) = delete;
    CommonControls6Context& operator=(const CommonControls6Context&) = delete;
    bool Active() const { return FCookie != 0; }

private:
    HANDLE FContext = INVALID_HANDLE_VALUE;
    ULONG_PTR FCookie = 0;
};

} // namespace veneer::testing
