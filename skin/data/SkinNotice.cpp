/*
 * Holds the one handler that notices pass through; a capture object diverts them into its own list
 * while it lives.
 */
#include "skin/data/SkinNotice.h"

#include <cstdio>
#include <utility>

namespace veneer {

namespace {

void WriteToStderr(const String& text) {
    std::fprintf(stderr, "%s\n", text.c_str());
}

// Being a function-local static, the handler is constructed on first use, even during static
// initialisation.
TSkinNoticeHandler& Handler() {
    static TSkinNoticeHandler handler = WriteToStderr;
    return handler;
}

} // namespace

TSkinNoticeHandler SetSkinNoticeHandler(TSkinNoticeHandler handler) {
    return std::exchange(Handler(), std::move(handler));
}

void ShowSkinNotice(const String& text) {
    if (Handler()) Handler()(text);
}

TSkinNoticeCapture::TSkinNoticeCapture()
    : FPrevious(SetSkinNoticeHandler([this](const String& text) { Texts.push_back(text); })) {}

// Nested captures must end in reverse order, since each restores the handler it found.
TSkinNoticeCapture::~TSkinNoticeCapture() {
    SetSkinNoticeHandler(std::move(FPrevious));
}

} // namespace veneer
