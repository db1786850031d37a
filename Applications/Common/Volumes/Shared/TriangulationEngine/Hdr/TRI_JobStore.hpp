#pragma once

#include "UTL_String.hpp"

namespace ODM {
class DbDatabaseC;
}

namespace TRI {

class TriangulationC;

/// Writes a triangulation as one terrain model, all or nothing, and reports progress to its event handler. Each
/// triangle has its own three corners. Raises EK_FeatureExists for a model of that name that may not be overwritten,
/// and EK_JobWrite when the job fails.
void StoreToJob(const StringC& strName, const ODM::DbDatabaseC& oJob, const TriangulationC& oTriangulation,
                bool bOverwrite, bool bWithTags);

} // namespace TRI
