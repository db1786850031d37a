/*
 * Gives loaded layers and stringlines their road types and settings, and settles which line serves
 * as the centreline of a layer. LoadLayer and LoadStringline leave the loading to LoaderC and then
 * add the centreline identity or the extension setting. A data job layer takes another path:
 * CreateDataJobLayer asks GetCentrelineIdentity for a line and adds it only if it comes from the
 * data job. An identity pairs a record id with its source job, because the id alone does not tell
 * which database to search.
 */
#include "Data/KVX_RoadLoader.hpp"

#include "Config/KVX_RoadConfigModel.hpp"
#include "Data/KVX_JobSelectionInfo.hpp"
#include "KVX_Active.hpp"
#include "ODM_Database.hpp"
#include "ODM_Feature.hpp"
#include "Start/QAF_StartRequest.hpp"

namespace KVX {
namespace {

/// The line that the application was started on, else the data job's first.
ElementIdentityC FindFirstDataJobLine(const ODM::DbDatabaseC& oDataJob)
{
    // Only the front entry counts, and a job type without a case below is taken as the road job.
    const auto& aoPicked = QAF::StartRequestC::Current().aoEntries;
    if (aoPicked.empty()) {
        const ODM::FeatureFilterC oLines{.nShapeMask = ODM::SHAPES_LINES, .nExcludedFlags = ODM::FF_Deleted};
        return {ODM::SelectFeatures(oDataJob, oLines).GetFirst().GetUniqueId(), SD_DataJob};
    }
    switch (aoPicked.front().eJobType) {
    case QAF::StartRequestC::JT_Measurement: return {aoPicked.front().nRecordId, SD_MeasJob};
    case QAF::StartRequestC::JT_Data: return {aoPicked.front().nRecordId, SD_DataJob};
    default: return {aoPicked.front().nRecordId, SD_RoadJob};
    }
}

} // namespace

KSN::LayerPtrC RoadLoaderC::LoadLayer(const ODM::LayerRefC& oLayer)
{
    const KSN::LayerPtrC spLayer = LoaderC::LoadLayer(oLayer);
    if (const RoadLayerPtrC spRoadLayer = GMP::DynamicCast<RoadLayerC>(spLayer)) {
        // The identity is set on the road layer even if it is invalid, but the plain centreline id
        // is filled in only where the layer had none, so a stored centreline is not replaced.
        spRoadLayer->SetCentrelineId(GetCentrelineIdentity(*spLayer));
        if (spLayer->GetCentrelineId() == 0 && spRoadLayer->GetCentrelineId().IsValid())
            spLayer->SetCentreline(spRoadLayer->GetCentrelineId().GetUniqueId());
    }
    return spLayer;
}

KSN::StringlinePtrC RoadLoaderC::LoadStringline(const ODM::FeatureRefC& oFeature)
{
    const KSN::StringlinePtrC spLine = LoaderC::LoadStringline(oFeature);
    // The setting is read at load time, so a line that is already loaded does not follow a later
    // change through this method.
    if (spLine)
        spLine->SetExtensionsUsed(ActiveSettings().GetItemBool(RoadConfigModelC::MI_bExtendLine));
    return spLine;
}

KSN::LayerPtrC RoadLoaderC::CreateLayer() const
{
    return GMP::MakeCounted<RoadLayerC>();
}

KSN::StringlinePtrC RoadLoaderC::CreateStringline() const
{
    return GMP::MakeCounted<RoadStringlineC>();
}

ElementIdentityC RoadLoaderC::GetCentrelineIdentity(const KSN::LayerC& oLayer) const
{
    // Outside the individual methods the layer's own id is final, even when it is 0. An individual
    // method without a centreline falls back to the layer's first stringline, then to the data
    // job, and without a data job to a default identity.
    if (oLayer.GetCentrelineId() != 0 || !IsIndividualMethod(ActiveMethodId()))
        return {oLayer.GetCentrelineId(), SD_RoadJob};
    if (const KSN::StringlinePtrC spFirst = oLayer.GetStringlineAt(0))
        return {spFirst->GetUniqueId(), SD_RoadJob};
    const ODM::DbDatabaseC oDataJob = JobSelectionInfoC::Instance()->GetDataJobDataBase();
    return oDataJob ? FindFirstDataJobLine(oDataJob) : ElementIdentityC();
}

RoadLayerPtrC RoadLoaderC::CreateDataJobLayer(const ODM::DbDatabaseC& oDataJob)
{
    const RoadLayerPtrC spLayer = oDataJob ? GMP::DynamicCast<RoadLayerC>(CreateLayer()) : nullptr;
    if (!spLayer)
        return nullptr;
    spLayer->SetName("DataJobLayer");
    const ElementIdentityC oLine = GetCentrelineIdentity(*spLayer);
    // The centreline is set only after the line was added. If the identity points to another job
    // or the line is not found, the layer is still returned, just without that line, so a non-null
    // result does not prove that there is a centreline.
    if (oLine.IsEqual(SD_DataJob) &&
        spLayer->AddStringlineAdditional(FindDataJobStringline(oDataJob, oLine.GetUniqueId())))
        spLayer->SetCentrelineId(oLine);
    return spLayer;
}

RoadStringlinePtrC RoadLoaderC::FindDataJobStringline(const ODM::DbDatabaseC& oJob, KSN::UniqueIdT ulUniqueId)
{
    const auto oFeature = oJob.Find<ODM::FeatureRefC>(ulUniqueId);
    // The shape number is a bit position in the mask: shape 3 gives 1u << 3 = 8, and the feature
    // is a line if that bit is set in SHAPES_LINES.
    const bool bIsLine = oFeature && (ODM::SHAPES_LINES & 1u << oFeature.GetShape()) != 0;
    return bIsLine ? CreateStringlineFromFeature(oFeature) : nullptr;
}

RoadStringlinePtrC RoadLoaderC::CreateStringlineFromFeature(const ODM::FeatureRefC& oFeature)
{
    const RoadStringlinePtrC spLine = GMP::DynamicCast<RoadStringlineC>(LoadStringline(oFeature));
    if (spLine)
        spLine->SetSource(SD_DataJob);
    return spLine;
}

} // namespace KVX
