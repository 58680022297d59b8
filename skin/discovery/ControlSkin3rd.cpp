/*
 * Resolves a class name in two steps: a scan of the skin's lines yields a kind text, which must
 * then equal a name in the control kinds' descriptors.
 */
#include "skin/discovery/ControlSkin3rd.h"

#include "ui/core/Strings.h"

namespace veneer {

namespace {
constexpr std::size_t MaxKindLength = 50;
} // namespace

std::optional<String> FindSkin3rdKind(const TStrings& lines, const String& className) {
    const String key = LowerCase(className) + "=";
    for (int i = 0; i < lines.Count(); ++i) {
        const String line = LowerCase(lines.Strings(i));
        // The key ends in "=", so class TEdit does not take a line meant for TEditEx.
        if (line.compare(0, key.size(), key) != 0) continue;
        return line.substr(key.size(), MaxKindLength);
    }
    return std::nullopt;
}

std::optional<TSkin3rdChoice> Skin3rdKindNamed(const String& name) {
    // "nil" is no kind's name: it names no skin on purpose.
    for (const TControlKind* kind : ControlKinds())
        for (const TSkin3rdName& entry : kind->Skin3rdNames)
            if (name == entry.Name) return TSkin3rdChoice{kind, &entry};
    return std::nullopt;
}

} // namespace veneer
