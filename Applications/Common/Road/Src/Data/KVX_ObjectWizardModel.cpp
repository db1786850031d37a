/*
 * Keeps the road layers and terrain models read from the jobs, together with the layer, model and
 * lines chosen for the current task. The collections are read on first demand and then reused
 * until Reset empties them. Choices are stored in m_oTaskData as indices and line identities, so
 * they are resolved against the collections at each use and have meaning only for the data now
 * loaded. ComputeSections has the layers cut themselves, and the method-line getters map the
 * active method to the chosen lines.
 */
#include "Data/KVX_ObjectWizardModel.hpp"

#include "Config/KVX_ConfigContainer.hpp"
#include "Data/KVX_JobSelectionInfo.hpp"
#include "Data/KVX_RoadLoader.hpp"
#include "Jobs/QAF_WriteToJob.hpp"
#include "KVX_Active.hpp"

namespace KVX {
namespace {

/// The left and the right line of the methods that have two.
std::optional<std::pair<LineTypeT, LineTypeT>> GetOuterLines(int nMethodId)
{
    switch (GetMethodKind(nMethodId)) {
    case KIND_Slope: return {{LINE_LftSlope, LINE_RgtSlope}};
    case KIND_XSlope: return {{LINE_LftXSlope, LINE_RgtXSlope}};
    case KIND_Crown: return {{LINE_LftCrown, LINE_RgtCrown}};
    default: return std::nullopt;
    }
}

// A missing layer, line or chainage record gives a default value, so the getters below need no
// checks of their own.
KSN::ChainageInfoC GetChainageInfo(const RoadLayerPtrC& spLayer)
{
    const RoadStringlinePtrC spCentreline = spLayer ? spLayer->GetChainageLine() : nullptr;
    return spCentreline ? spCentreline->GetChainageInfo().value_or(KSN::ChainageInfoC()) : KSN::ChainageInfoC();
}

} // namespace

ObjectWizardModelC::ObjectWizardModelC()
{
    // During construction no derived override can run; the qualified name makes that plain.
    ObjectWizardModelC::Reset(RESET_All);
}

ObjectWizardModelC::~ObjectWizardModelC() = default;

// RESET_Shifts clears only the shifts, RESET_JobPart only what depends on the jobs, and RESET_All
// both. The backup is cleared alongside the working data so that restoring it cannot bring back
// choices from a former job.
void ObjectWizardModelC::Reset(ResetKindT eKind)
{
    if (eKind != RESET_JobPart) {
        m_oTaskData.ResetShifts();
        m_oTaskDataBackup.ResetShifts();
    }
    if (eKind == RESET_Shifts)
        return;

    m_oTaskData.ResetJobPart();
    m_oTaskDataBackup.ResetJobPart();
    m_oLayerCollection.clear();
    m_oDtmCollection.clear();
    m_aspCrossSections.clear();
    m_oDefPlotChainage = {};
    m_bCentrelineChanged = false;
    m_nWizardMode = 1;
    m_oTasksByName.clear();
    m_oTasksByTime.clear();
    m_bTasksLoaded = false;
    // Zero stands for no current task, and UpdateCurrentTask then writes nothing.
    m_ulCurrentTaskId = 0;
}

// Layers already loaded are kept. Otherwise the alignment job is read first, and only if it yields
// no layer is one created from the data job.
bool ObjectWizardModelC::GetLayerFromDb()
{
    if (!m_oLayerCollection.empty())
        return true;
    const JobSelectionInfoC& oJobs = *JobSelectionInfoC::Instance();
    RoadLoaderC& oLoader = *ActiveConfig().GetLoader();
    return QAF::ReadFromJob([&] {
        if (const ODM::DbDatabaseC oRoadJob = oJobs.GetAlignJobDatabase())
            m_oLayerCollection = oLoader.LoadLayers(oRoadJob);
        if (m_oLayerCollection.empty() && oJobs.GetDataJobDataBase())
            m_oLayerCollection.AddItem(oLoader.CreateDataJobLayer(oJobs.GetDataJobDataBase()));
        return !m_oLayerCollection.empty();
    });
}

bool ObjectWizardModelC::GetDTMFromDb()
{
    const ODM::DbDatabaseC oJob = JobSelectionInfoC::Instance()->GetDTMJobDatabase();
    if (m_oDtmCollection.empty() && oJob)
        QAF::ReadFromJob([&] { m_oDtmCollection = ActiveConfig().GetLoader()->LoadDtms(oJob); });
    return !m_oDtmCollection.empty();
}

RoadLayerPtrC ObjectWizardModelC::GetLayer(std::size_t iIndex) const
{
    return GMP::DynamicCast<RoadLayerC>(m_oLayerCollection.GetItem(iIndex));
}

StringC ObjectWizardModelC::GetLayerName(std::size_t iIndex) const
{
    return GetLayer(iIndex) ? GetLayer(iIndex)->GetName() : StringC();
}

// Zero means either the first layer or none at all; callers that need to know must test
// GetSelectedLayer.
std::size_t ObjectWizardModelC::GetSelectedLayerIndex() const
{
    return GetSelectedLayer() ? m_oTaskData.m_iSelectedLayer : 0;
}

bool ObjectWizardModelC::SetSelectedLayer(std::size_t iIndex)
{
    if (iIndex >= GetLayerCount())
        return false;
    // Sections of the former layer must go: the new layer could take them for its own earlier cut
    // and renew only part of them. Choosing the same layer again keeps them.
    if (std::exchange(m_oTaskData.m_iSelectedLayer, iIndex) != iIndex)
        m_aspCrossSections.clear();
    return true;
}

bool ObjectWizardModelC::HasLayerCentreline(std::size_t iIndex) const
{
    return iIndex < GetLayerCount() && m_oLayerCollection[iIndex]->GetCentrelineId() != 0;
}

// An id of 0 marks a layer without a centreline. Having no layers at all gives false, not true.
bool ObjectWizardModelC::AllLayersHaveCentreline() const
{
    return GetLayerCount() > 0 && std::ranges::count(m_oLayerCollection, 0u, &KSN::LayerC::GetCentrelineId) == 0;
}

void ObjectWizardModelC::SetExtendLines(bool bExtend)
{
    for (std::size_t i = 0; i < GetLayerCount(); ++i)
        for (const RoadStringlinePtrC& spLine : GetLayer(i)->GetAllStringlines())
            spLine->SetExtensionsUsed(bExtend);
}

KSN::DtmPtrC ObjectWizardModelC::GetDTM(std::size_t iIndex) const
{
    return m_oDtmCollection.GetItem(iIndex);
}

StringC ObjectWizardModelC::GetDTMName(std::size_t iIndex) const
{
    return GetDTM(iIndex) ? GetDTM(iIndex)->GetName() : StringC();
}

std::size_t ObjectWizardModelC::GetDTMProperty(std::size_t iIndex) const
{
    return GetDTM(iIndex) ? GetDTM(iIndex)->GetTriangleCount() : 0;
}

std::size_t ObjectWizardModelC::GetSelectedDTMIndex() const
{
    return GetSelectedDTM() ? m_oTaskData.m_iSelectedDTM : 0;
}

bool ObjectWizardModelC::SetSelectedDTM(std::size_t iIndex)
{
    if (iIndex >= GetDTMCount())
        return false;
    m_oTaskData.m_iSelectedDTM = iIndex;
    return true;
}

double ObjectWizardModelC::GetChainageBegin(std::size_t iLayer) const
{
    return GetChainageInfo(GetLayer(iLayer)).oBegin.GetDbl();
}

std::pair<double, double> ObjectWizardModelC::GetChainageMinMax(std::size_t iLayer) const
{
    const KSN::ChainageInfoC oInfo = GetChainageInfo(GetLayer(iLayer));
    return {oInfo.oMinimum.GetDbl(), oInfo.oMaximum.GetDbl()};
}

// A list of one holds the only section there is, whatever layer is selected; a longer list has one
// section per layer and is read by layer index.
CrossSectionPtrC ObjectWizardModelC::FindSelectedSection(const CrossSectionsT& aspSections) const
{
    return aspSections.GetItem(aspSections.size() < 2 ? 0 : GetSelectedLayerIndex());
}

void ObjectWizardModelC::ComputeSections(CrossSectionsT& aspSections, const GMP::LineC& oCut,
                                         const ChainageC& oChainage, bool bAllLayers) const
{
    const std::size_t nSections = bAllLayers ? GetLayerCount() : GetSelectedLayer() ? 1 : 0;
    // Sections are reused while their number fits, because RoadLayerC::ComputeSection can renew
    // part of an existing one. With three layers, going from all layers to the selected one
    // changes the number from 3 to 1 and starts afresh.
    if (aspSections.size() != nSections)
        aspSections.clear();
    for (std::size_t i = 0; i < nSections; ++i) {
        if (i == aspSections.size())
            aspSections.AddItem(GMP::MakeCounted<CrossSectionC>());
        (bAllLayers ? GetLayer(i) : GetSelectedLayer())->ComputeSection(oCut, oChainage, *aspSections[i]);
    }
}

ElementIdentityC ObjectWizardModelC::GetSelectedLineId(LineTypeT eLineType) const
{
    const ElementIdentityC& oLine = m_oTaskData.m_aoLines.at(eLineType);
    return oLine.IsValid() ? oLine : ElementIdentityC();
}

RoadStringlinePtrC ObjectWizardModelC::GetSelectedLine(LineTypeT eLineType) const
{
    const RoadLayerPtrC spLayer = GetSelectedLayer();
    return spLayer ? spLayer->GetStringline(GetSelectedLineId(eLineType)) : nullptr;
}

// An invalid identity is accepted and clears the choice, whereas a valid one must belong to the
// selected layer. Either way a layer has to be selected.
bool ObjectWizardModelC::SetSelectedLine(const ElementIdentityC& oIdentity, LineTypeT eLineType)
{
    const RoadLayerPtrC spLayer = GetSelectedLayer();
    if (!spLayer || (oIdentity.IsValid() && !spLayer->GetStringline(oIdentity)))
        return false;
    m_oTaskData.m_aoLines.at(eLineType) = oIdentity;
    return true;
}

RoadStringlinePtrC ObjectWizardModelC::GetMethodLine() const
{
    if (IsSingleLineMethod(ActiveMethodId()))
        return GetSelectedLine(LINE_Mid);
    const auto oLines = GetOuterLines(ActiveMethodId());
    // For a slope method, RHL_Left gives the left slope line and any other setting the right one;
    // GetMethodSecondLine returns the opposite line.
    return oLines ? GetSelectedLine(GetRefHingeLine() == RHL_Left ? oLines->first : oLines->second) : nullptr;
}

RoadStringlinePtrC ObjectWizardModelC::GetMethodSecondLine() const
{
    const auto oLines = GetOuterLines(ActiveMethodId());
    return oLines ? GetSelectedLine(GetRefHingeLine() == RHL_Left ? oLines->second : oLines->first) : nullptr;
}

} // namespace KVX
