/*
 * Holds what one export of a job shares: the open database, the converter, the output, the
 * progress and the answers to lookups that would be costly to repeat. The selected points, the
 * owners of details and the shared names are read on first use and then kept, so they reflect the
 * job as it was at that time. AddRecord moves the progress on, and CheckContinue belongs between
 * records, where it can end the export. Cancelling, a bad output file and a full device all leave
 * as a FailureC exception.
 */
#include "Run/EXP_Run.hpp"

#include "CVT_CoordinateSystem.hpp"
#include "KSN_Loader.hpp"
#include "SDI_Conversion.hpp"
#include "UTL_Format.hpp"

#include <fstream>

namespace EXP {
namespace {

constexpr std::size_t RECORDS_PER_TRANSACTION = 51;
constexpr std::size_t WEIGHT_PER_SPACE_CHECK = 500;

} // namespace

void CheckFile(const CPI::FileWriterC& oFile)
{
    if (!oFile.IsGood())
        throw FailureC{oFile.IsDeviceFull() ? R_NoSpace : R_CannotWrite, oFile.GetErrorText()};
}

// Asks for MIN_FREE_BYTES on top of what is needed, so the device keeps a reserve.
void CheckFreeSpace(const StringC& strPath, std::uint64_t ulNeeded)
{
    if (CPI::Sensor()->GetFreeBytes(CPI::Sensor()->GetDeviceOf(strPath)) < ulNeeded + MIN_FREE_BYTES)
        throw FailureC{R_NoSpace};
}

// m_oConverter reads m_oJob, not oJob, which has been moved from by then; so m_oJob has to stay
// declared ahead of it. With a maker block the filter from the settings gives way to FK_All.
RunC::RunC(const RequestC& oRequest, ODM::DbDatabaseC oJob, CPI::FileWriterC& oFile, ImageCollectorC& oImages,
           ProgressC& oProgress, ReportC& oReport)
    : m_oRequest(oRequest), m_oJob(std::move(oJob)), m_oConverter(m_oJob.GetCoordinateSystem()),
      m_oPointFilter(GetSettings().HasMakerBlock() ? QAF::DMPointFilterSettingC{QAF::DMPointFilterSettingC::FK_All}
                                                   : GetSettings().oPointFilter),
      m_oFile(oFile), m_oOutput(oFile, GetSettings().oUnits), m_oImages(oImages), m_oProgress(oProgress),
      m_oReport(oReport)
{
    if (!IsDesignJob())
        return;
    m_aspLayers = KSN::LoaderC().LoadLayers(m_oJob);
    std::map<StringC, KSN::UniqueIdT> oFirstOfName;
    for (const KSN::LayerPtrC& spLayer : m_aspLayers) {
        for (const KSN::StringlinePtrC& spLine : spLayer->GetStringlines()) {
            // The first line of a name keeps it. A later one with another id is renamed: a second
            // "Kerb" with id 17 becomes "Kerb@17". A line met again with the same id stays as it
            // is.
            const auto it = oFirstOfName.emplace(spLine->GetName(), spLine->GetUniqueId()).first;
            if (it->second != spLine->GetUniqueId())
                m_oRenamedLines.emplace(spLine->GetUniqueId(),
                                        UTL::Format("%s@%d", spLine->GetName(), spLine->GetUniqueId()));
        }
    }
}

StringC RunC::GetLineName(const KSN::StringlineC& oLine) const
{
    const auto it = m_oRenamedLines.find(oLine.GetUniqueId());
    return it == m_oRenamedLines.end() ? oLine.GetName() : it->second;
}

std::optional<SDI::PositionC> RunC::TryConvert(const SDI::PositionC& oPosition, CVT::TargetE eTarget) const
{
    // A failure that lies in the system recurs for every position of the kind: a job of a million points without a
    // coordinate system would otherwise fail four conversions for each.
    const CVT::PositionC oFrom = SDI::ToConverterPosition(oPosition);
    const std::tuple oKind(static_cast<int>(oFrom.eSystem), static_cast<int>(oFrom.eDatum),
                           static_cast<int>(oFrom.eHeightKind), static_cast<int>(oFrom.eDimension),
                           static_cast<int>(eTarget));
    if (m_oImpossible.contains(oKind))
        return std::nullopt;
    try {
        return SDI::Convert(oPosition, eTarget, m_oConverter);
    } catch (const CVT::ErrorC& oError) {
        using enum CVT::ErrorCodeE;
        // Other codes may concern this position alone, so they are not remembered and the next
        // position is tried again.
        const CVT::ErrorCodeE eCode = oError.GetCode();
        if (eCode == ERR_NoSystem || eCode == ERR_BadTransformation || eCode == ERR_BadProjection ||
            eCode == ERR_BadEllipsoid || eCode == ERR_NoLibrary || eCode == ERR_NoGeoidFile ||
            eCode == ERR_NoCorrectionFile)
            m_oImpossible.insert(oKind);
        return std::nullopt;
    }
}

bool RunC::IsDesignJob() const
{
    using enum ODM::DbJobC::SubKindT;
    const ODM::DbJobC::SubKindT eKind = GetJobInfo().eSubKind;
    return eKind == JSK_Corvane_Road || eKind == JSK_Corvane_Rail || eKind == JSK_Corvane_Tunnel;
}

// With FK_HighestClass names pass unchanged. Otherwise the record that FindPoint returns for a
// shared name keeps the plain name and the others get their id: "P1" with id 42 becomes "P1@42".
StringC RunC::GetPointName(ODM::UniqueIdT nId, const StringC& strPointId) const
{
    if (m_oPointFilter.eKind == QAF::DMPointFilterSettingC::FK_HighestClass)
        return strPointId;
    // A name that no other record shares is its record's own. Records flagged as deleted are never exported, and
    // where no two others share a name, each is the first of its own.
    if (!m_oSharedNames) {
        // The test for the whole job spares the search for shared names. Either way the set is
        // filled, if only with nothing, so this runs once.
        const std::vector<StringC> astrShared =
            ODM::IsEachNameOneRecord(m_oJob) ? std::vector<StringC>() : ODM::FindSharedPointNames(m_oJob);
        m_oSharedNames.emplace(astrShared.begin(), astrShared.end());
    }
    if (!m_oSharedNames->contains(strPointId))
        return strPointId;
    const ODM::PointRefC oFirst = ODM::FindPoint(m_oJob, strPointId);
    return !oFirst || oFirst.GetUniqueId() == nId ? strPointId : UTL::Format("%s@%d", strPointId, nId);
}

// The owner list is consulted first, so records without images never reach the collector.
std::vector<StringC> RunC::CollectImages(const ODM::DbRefC& oOwner)
{
    if (!GetSettings().HasDataKinds(DK_Images) || !GetOwners().oImages.contains(oOwner.GetUniqueId()))
        return {};
    return m_oImages.Collect(oOwner);
}

// Drops the row reader, so that GetPoint makes a new one for the pass over the points that
// follows.
ODM::SelectionC<ODM::PointRefC> RunC::SelectPoints() const
{
    m_oPointRows.reset();
    if (!m_oPoints)
        m_oPoints = m_oPointFilter.Select(m_oJob);
    return *m_oPoints;
}

// Points with codes are fetched in full, since the row reader is set up for name and place only.
ODM::DbPointC RunC::GetPoint(const ODM::PointRefC& oRef) const
{
    if (GetOwners().oCodes.contains(oRef.GetUniqueId()))
        return oRef.Get();
    if (!m_oPointRows)
        m_oPointRows.emplace(m_oJob, ODM::PointRowReaderC::RP_NameAndPlace);
    return m_oPointRows->Read(oRef);
}

ODM::DbGenericResultC RunC::GetGenericResult(const ODM::DbRefC& oOwner) const
{
    if (!GetOwners().oGenericResults.contains(oOwner.GetUniqueId()))
        return {};
    return oOwner.GetGenericResult();
}

const RunC::OwnersC& RunC::GetOwners() const
{
    if (!m_oOwners) {
        const ODM::DetailOwnersC oLists = ODM::ListDetailOwners(m_oJob);
        m_oOwners.emplace(OwnersC{{oLists.anCodes.begin(), oLists.anCodes.end()},
                                  {oLists.anGenericResults.begin(), oLists.anGenericResults.end()},
                                  {oLists.anImages.begin(), oLists.anImages.end()}});
    }
    return *m_oOwners;
}

void RunC::AddRecord()
{
    AddWeight(1);
    ++m_nWritten;
    // With 200 records in total, the third gives 1 percent. Dividing by the larger of total and
    // written keeps a total that is too low from passing 100 percent, and a total of zero from
    // being the divisor.
    const auto nPercent = static_cast<int>(m_nWritten * 100 / std::max(m_nTotal, m_nWritten));
    if (nPercent > m_nPercent)
        m_oProgress.OnProgress(m_nPercent = nPercent);
}

void RunC::CheckContinue()
{
    if (m_oProgress.IsConversionCanceled())
        throw FailureC{R_Cancelled};
    CheckFile(m_oFile);
    // The query for free space depends on the weight gathered, not on the number of calls: 501
    // triggers it, 500 does not.
    if (m_nWeight > WEIGHT_PER_SPACE_CHECK) {
        m_nWeight = 0;
        CheckFreeSpace(m_oRequest.strOutputPath);
    }
    // Counts calls, not records: every 51st call that gets this far renews the transaction.
    if (++m_nChecks % RECORDS_PER_TRANSACTION == 0)
        m_oTransaction.Renew();
}

} // namespace EXP
