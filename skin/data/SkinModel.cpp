/*
 * Gives a new model its fixed elements and decides which record class each loader works on. Both
 * the constructor and the parser create records through CreateElementRecord.
 */
#include "skin/data/SkinModel.h"

namespace veneer {

namespace {

// The names the fixed elements carry before any skin is loaded.
String FixedElementName(const TElementRow& row) {
    switch (row.Id) {
    case TSkinElementId::BorderLeft: return "Left";
    case TSkinElementId::BorderRight: return "Right";
    case TSkinElementId::BorderTop: return "Top";
    case TSkinElementId::BorderBottom: return "Bottom";
    default: return String(row.Member);
    }
}

} // namespace

// Rows that are not fixed keep a null slot until a load finds their picture.
TSkinModel::TSkinModel() {
    for (const TElementRow& row : SkinElementRows()) {
        if (row.Fixed)
            Elements[static_cast<std::size_t>(row.Id)] =
                CreateElementRecord(row.Loader, FixedElementName(row));
    }
}

// The class made here must match the unchecked static_casts in the model's accessors and in the
// parser's LoadElement: Progress(), for example, casts to TDataSkinBorder, so that loader has to
// make one.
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
