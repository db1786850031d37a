/*
 * Keeps the averaging settings in an archive and stores a measured point together with the records
 * that belong to it. Store runs Write, the averaging and the caller's own records inside one job
 * write, and holds on to the new point and averaging set when that write succeeds. Finish then
 * passes the stored point to the model and clears what was meant for that point alone.
 * ReloadAveraging brings the averaging set up to date from the job.
 */
#include "Measure/QAF_MeasResult.hpp"

#include "CPI_ConfigSetArchive.hpp"
#include "Jobs/QAF_AppSystemInfo.hpp"
#include "Jobs/QAF_WriteToJob.hpp"
#include "QAF_SurveyTexts.hpp"
#include "Settings/QAF_PlatformSets.hpp"
#include "UTL_Clock.hpp"
#include "UTL_Verify.hpp"

namespace QAF {

namespace {

constexpr std::uint32_t AVERAGING_VERSION = 1;

using namespace SurveyTexts;

} // namespace

ODM::AveragingSettingsC GetAveragingSettings()
{
    ODM::AveragingSettingsC oSettings;
    CPI::ConfigSetArchiveC oArchive(APP_BASE_SETTINGS, SET_Averaging);
    // The values are read in the order in which SetAveragingSettings writes them, so a change
    // there needs a new version number. An archive that does not load or has another version
    // leaves the defaults.
    if (oArchive.Load() && oArchive.GetVersionNumber() == AVERAGING_VERSION) {
        const CPI::ConfigSetArchiveC::AllowedC oLimit{.dLeast = 0.0, .dMost = MAX_AVERAGING_LIMIT};
        oSettings.eMode = oArchive.ReadChoice(
            oSettings.eMode, {ODM::AM_Average, ODM::AM_AbsoluteDifferences, ODM::AM_Off}, P_REPEATED_POINTS);
        oSettings.dPlanLimit = oArchive.ReadChecked(oSettings.dPlanLimit, oLimit, P_PLAN_LIMIT);
        oSettings.dHeightLimit = oArchive.ReadChecked(oSettings.dHeightLimit, oLimit, P_HEIGHT_LIMIT);
    }
    return oSettings;
}

void SetAveragingSettings(const ODM::AveragingSettingsC& oSettings)
{
    CPI::ConfigSetArchiveC oArchive(APP_BASE_SETTINGS, SET_Averaging, AVERAGING_VERSION);
    oArchive.Write(oSettings.eMode);
    oArchive.Write(oSettings.dPlanLimit);
    oArchive.Write(oSettings.dHeightLimit);
    oArchive.Store();
}

bool MeasResultC::Store(const WriteResultsT& fnWriteResults)
{
    if (!VERIFY(m_poModel != nullptr))
        return false;

    // Kept because the write function replaces m_oStoredPoint before it is known whether the write
    // succeeds.
    const ODM::PointRefC oPrevious = m_oStoredPoint;
    ODM::AveragingSetC oAveraging;
    const bool bStored = WriteToJob([&] {
        m_oStoredPoint = Write(GetMeasJob());
        oAveraging = ODM::UpdateAverage(m_oStoredPoint, GetAveragingSettings());
        // Without a callback the write counts as good; otherwise the callback's answer becomes
        // that of the write function.
        return !fnWriteResults || fnWriteResults(m_oStoredPoint);
    });

    // The time served this one attempt. At 0.0, Write takes the clock instead.
    m_dTime = 0.0;
    if (bStored)
        m_oAveraging = std::move(oAveraging);
    else
        m_oStoredPoint = oPrevious;
    return bStored;
}

ODM::PointRefC MeasResultC::Write(const ODM::DbDatabaseC& oJob) const
{
    ODM::DbPointC oPoint;
    oPoint.strName = m_poModel->GetPointId();
    oPoint.eSource = m_eSource;
    oPoint.dTime = m_dTime != 0.0 ? m_dTime : UTL::ClockC::Now();
    oPoint.aoCodes = m_poModel->GetCodeSet();
    // The surveyor may have gone on to another job since the application record was made.
    if (m_oApplication.IsInDB(oJob))
        oPoint.oApplication = m_oApplication;

    // The free code gets the time of the point, so that the two records carry the same one.
    if (const ODM::DbCodeC& oFreeCode = m_poModel->GetFreeCode(); !oFreeCode.strName.IsEmpty())
        oJob.Add(ODM::DbFreeCodeC{oPoint.dTime, {{.oCode = oFreeCode, .dTime = oPoint.dTime}}});

    const ODM::PointRefC oStored = m_poModel->AddToJob(oJob, oPoint);
    if (!m_poModel->GetResultContainer().IsEmpty())
        oStored.SetGenericResult(m_poModel->GetResultContainer());
    return oStored;
}

void MeasResultC::Finish()
{
    if (!m_poModel)
        return;
    m_poModel->GetResultContainer().Clear();
    m_poModel->SetFreeCode({});
    m_poModel->SetLastStoredPoint(m_oStoredPoint);
}

void MeasResultC::ReloadAveraging()
{
    // The member is emptied first, so the set stays empty when none of the old points is left in
    // the job. One point that is left is enough to find the set again.
    const std::vector<ODM::AveragingSetC::MemberC> aoMembers = std::exchange(m_oAveraging, {}).aoMembers;
    ReadFromJob([&] {
        const auto itKept = std::ranges::find_if(aoMembers, [](const auto& oOne) { return oOne.oPoint.IsInDB(); });
        if (itKept != aoMembers.end())
            m_oAveraging = ODM::GetAveragingSet(itKept->oPoint);
    });
}

} // namespace QAF
