#pragma once

#include "Cogo/KVX_AlignmentInfoModel.hpp"

namespace KVX {

/// Copies the computed points into the measurement job under the ids of CogoConfigC, each with a record of its values.
/// The surveyor is asked about ids that are taken. It stores all or nothing, and tells which.
bool StoreAlignmentResults(const AlignmentInfoModelC& oModel);

} // namespace KVX
