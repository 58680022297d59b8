/*
 * Defines the element record's constructor and its out-of-line virtual destructor.
 */
#include "skin/data/SkinElements.h"

#include <utility>

namespace veneer {

TDataSkinObject::TDataSkinObject(String name) : Name(std::move(name)) {}

TDataSkinObject::~TDataSkinObject() = default;

} // namespace veneer
