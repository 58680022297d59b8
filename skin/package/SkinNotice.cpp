/*
 * Routes a notice through two replaceable handlers: ShowSkinNotice calls the current one, and the
 * initial one forwards to the program default at the time of the call, so a default set later
 * still takes effect. An empty handler drops the notice.
 */
#include "skin/package/SkinNotice.h"

#include <cstdio>
#include <utility>

namespace veneer {

namespace {

void WriteToStderr(const String& text) {
    std::fprintf(stderr, "%s\n", text.c_str());
}

TSkinNoticeHandler& ProgramDefault() {
    static TSkinNoticeHandler handler = WriteToStderr;
    return handler;
}

void ShowTheProgramsWay(const String& text) {
    if (ProgramDefault()) ProgramDefault()(text);
}

TSkinNoticeHandler& Handler() {
    static TSkinNoticeHandler handler = ShowTheProgramsWay;
    return handler;
}

} // namespace

TSkinNoticeHandler SetSkinNoticeHandler(TSkinNoticeHandler handler) {
    return std::exchange(Handler(), std::move(handler));
}

void SetSkinNoticeDefault(TSkinNoticeHandler handler) {
    ProgramDefault() = std::move(handler);
}

void ShowSkinNotice(const String& text) {
    if (Handler()) Handler()(text);
}

// The installed handler holds this object's address, so nested captures must end in reverse order.
TSkinNoticeCapture::TSkinNoticeCapture()
    : FPrevious(SetSkinNoticeHandler([this](const String& text) { Texts.push_back(text); })) {}

TSkinNoticeCapture::~TSkinNoticeCapture() {
    SetSkinNoticeHandler(std::move(FPrevious));
}

} // namespace veneer
