/*
 * Copies a triangulation into a terrain model and stores it as a named feature of a job. Finding,
 * deleting and adding share one write transaction, committed last, and progress is reported
 * through the triangulation's own events.
 */
#include "TRI_JobStore.hpp"

#include "GMP_TerrainModel.hpp"
#include "ODM_Database.hpp"
#include "ODM_Feature.hpp"
#include "TRI_Error.hpp"
#include "TRI_Triangulation.hpp"
#include "UTL_Trace.hpp"

namespace TRI {

namespace {

GMP::GeometryPtrC MakeTerrainModel(const TriangulationC& oTriangulation, bool bWithTags)
{
    const auto spModel = GMP::MakeCounted<GMP::TerrainModelC>();
    spModel->Reserve(oTriangulation.GetNumberOfTrigs());
    const std::size_t nStep = std::max(oTriangulation.GetNumberOfTrigs() / 100, 1U);
    for (const TrigC& oTrig : oTriangulation.GetTrigs()) {
        // Reports before the first triangle and then about every hundredth part: 1000 triangles
        // give a step of 10 and 100 events, while 50 give a step of 1 and 50 events.
        if (spModel->GetTriangleCount() % nStep == 0)
            oTriangulation.Notify(EV_StoreStep);
        GMP::TriangleC oFace;
        for (int nCorner = 0; nCorner < 3; ++nCorner) {
            const NodeC& oNode = oTriangulation.GetNodes()[oTrig.oNodes[nCorner]];
            oFace.aoCorners[nCorner] = {oNode.GetX(), oNode.GetY(), oNode.GetZ()};
            oFace.aulTags[nCorner] = bWithTags ? static_cast<std::uint32_t>(oNode.GetTag()) : 0;
        }
        if (spModel->AddTriangle(oFace) != GMP::GMP_OK)
            throw RuntimeErrorC(EK_JobWrite);
    }
    // Sent when the model is complete in memory, before it is added to the job.
    oTriangulation.Notify(EV_TrianglesStored);
    return spModel;
}

} // namespace

void StoreToJob(const StringC& strName, const ODM::DbDatabaseC& oJob, const TriangulationC& oTriangulation,
                bool bOverwrite, bool bWithTags)
{
    oTriangulation.Notify(EV_StoreStarted);
    try {
        ODM::DbTransactionC oTransaction(ODM::DbTransactionC::TM_Write);
        if (const ODM::FeatureRefC oOld = ODM::FindFeature(oJob, strName, ODM::FR_TerrainModel)) {
            if (!bOverwrite)
                throw LogicalErrorC(EK_FeatureExists);
            // The old feature goes before the new one of the same name is added, within the same
            // transaction.
            oOld.Delete();
        }
        ODM::DbFeatureC oFeature;
        oFeature.strName = strName;
        oFeature.eRole = ODM::FR_TerrainModel;
        oFeature.spGeometry = MakeTerrainModel(oTriangulation, bWithTags);
        oJob.Add(oFeature);
        oTransaction.Commit();
    } catch (const ODM::DbErrorC& oError) {
        TRACE_ERROR("Error string: (%s)\n", oError.GetText());
        // Callers get database errors as EK_JobWrite, with the database's own text left in the
        // trace. The finishing event is skipped on any throw.
        throw RuntimeErrorC(EK_JobWrite);
    }
    oTriangulation.Notify(EV_StoreFinished);
}

} // namespace TRI
