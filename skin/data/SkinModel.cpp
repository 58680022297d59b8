#include "skin/data/SkinModel.h"

namespace veneer {

namespace {

// The names the fixed elements carry before any skin is loaded.
String FixedElementName(const TElementSpec& spec) {
    switch (spec.Id) {
    case TSkinElementId::BorderLeft: return "Left";
    case TSkinElementId::BorderRight: return "Right";
    case TSkinElementId::BorderTop: return "Top";
    case TSkinElementId::BorderBottom: return "Bottom";
    default: return String(spec.Member);
    }
}

} // namespace

TSkinModel::TSkinModel() {
    for (const TElementSpec& spec : SkinElementSpecs()) {
        if (spec.Fixed)
            Elements[static_cast<std::size_t>(spec.Id)] =
                CreateElementRecord(spec.Loader, FixedElementName(spec));
    }
}

std::unique_ptr<TDataSkinObject> CreateElementRecord(TElementLoader loader, String name) {
    switch (loader) {
    case TElementLoader::FrameBorder:
    case TElementLoader::Progress:
    case TElementLoader::Bordered: return std::make_unique<TDataSkinBorder>(std::move(name));
    case TElementLoader::Buttons: return std::make_unique<TDataSkinButton>(std::move(name));
    case TElementLoader::Title: return std::make_unique<TDataSkinTitle>(std::move(name));
    case TElementLoader::BoxLabel: return std::make_unique<TDataSkinBoxLabel>(std::move(name));
    case TElementLoader::MenuBar:
    case TElementLoader::Plain: break;
    }
    return std::make_unique<TDataSkinObject>(std::move(name));
}

} // namespace veneer
