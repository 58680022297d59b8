/*
 * Looks up a form description by name among the executable's RCDATA resources and passes a view of
 * its bytes, uncopied, to ReadFormText.
 */
#include "ui/core/FormResource.h"
#include "ui/core/Exceptions.h"
#include "ui/core/FormReader.h"

#include <windows.h>

namespace veneer {

namespace {

HRSRC FindRcData(const String& resourceName) {
    return FindResourceW(GetModuleHandleW(nullptr), Widen(resourceName).c_str(), MAKEINTRESOURCEW(10));  // RT_RCDATA
}

} // namespace

bool HasFormResource(const String& resourceName) { return FindRcData(resourceName) != nullptr; }

std::string_view FindFormResource(const String& resourceName) {
    // A null from one step skips the steps after it, so an unknown name and a failed load raise
    // the same EResNotFound.
    HRSRC info = FindRcData(resourceName);
    HGLOBAL handle = info ? LoadResource(GetModuleHandleW(nullptr), info) : nullptr;
    const void* data = handle ? LockResource(handle) : nullptr;
    if (!data)
        throw EResNotFound("resource " + resourceName + " not found");
    // Resources of the executable stay mapped for the life of the process; nothing to free.
    return {static_cast<const char*>(data), SizeofResource(GetModuleHandleW(nullptr), info)};
}

void ReadFormResource(TComponent& root) { ReadFormText(FindFormResource(root.ClassName()), root); }

} // namespace veneer
