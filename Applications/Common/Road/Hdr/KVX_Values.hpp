#pragma once

#include "KSN_Result.hpp"
#include "KSN_Value.hpp"

namespace KVX {

using KSN::ChainageC;
using KSN::ValueC;
using IntersectionsT = KSN::IntersectionCollectionC;

} // namespace KVX
