/*
 * Looks up the RCDATA resource named after the root's class in upper case and copies its bytes
 * into a string. A missing resource and one that cannot be locked both raise EResNotFound.
 */
#include "ui/controls/FormResource.h"

#include "ui/core/Exceptions.h"

#include <windows.h>

#include <algorithm>
#include <cctype>

namespace veneer {

void ReadFormResource(TComponent& root) {
    String name = root.ClassName();
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::toupper(c); });
    const HMODULE module = GetModuleHandleW(nullptr);
    HRSRC resource = FindResourceW(module, Widen(name).c_str(), MAKEINTRESOURCEW(10)); // RT_RCDATA
    if (!resource) throw EResNotFound("resource " + name + " not found");
    HGLOBAL loaded = LoadResource(module, resource);
    const auto* data = static_cast<const char*>(LockResource(loaded));
    const DWORD size = SizeofResource(module, resource);
    if (!data) throw EResNotFound("resource " + name + " cannot be loaded");
    // Resource data carries no terminating null, so the length has to come from SizeofResource.
    const String text(data, size);
    throw EReadError("no form reader yet for " + name + " (" + std::to_string(text.size()) + " bytes)");
}

} // namespace veneer
