/*
 * Takes a measurement from the check at its start to the stored point and the messages about its
 * averaging. StorePoint checks the point id, lets the result object write the point and leaves the
 * rest to FinishStore, which announces it, resets the measurement and moves the id on. The id
 * generator and the result object work on the one model passed to SetBaseModel, which must be set
 * before a point is stored.
 */
#include "Measure/QAF_MeasurementBase.hpp"

#include "GUI_Message.hpp"
#include "Jobs/QAF_AppSystemInfo.hpp"
#include "Jobs/QAF_WriteToJob.hpp"
#include "Points/QAF_DMPointEdit.hpp"
#include "QAF_SurveyTexts.hpp"
#include "TPI_Sensor.hpp"
#include "UTL_Clock.hpp"
#include "UTL_Format.hpp"

namespace QAF {

using namespace SurveyTexts;

namespace {

// Closes itself as soon as it is activated: with EC_KEY_CONT when measuring can start, with
// EC_KEY_ESC after showing what stands in the way.
class MeasStartControllerC : public GUI::ControllerC {
public:
    explicit MeasStartControllerC(SDI::MeasSysT eMeasSys) : m_eMeasSys(eMeasSys) {}

protected:
    void OnActivate() override
    {
        const UTL::TextC oObstacle = FindObstacle();
        if (!oObstacle.IsNone())
            GUI::ShowError(oObstacle);
        Close(oObstacle.IsNone() ? EC_KEY_CONT : EC_KEY_ESC);
    }

private:
    UTL::TextC FindObstacle() const
    {
        if (!GetMeasJob())
            return M_NO_JOB;
        // Only a total station measurement needs the instrument. An empty text means that there is
        // no obstacle.
        return m_eMeasSys == SDI::MS_Tps && !TPI::Sensor()->IsAvailable() ? M_NO_INSTRUMENT : UTL::TextC();
    }

    SDI::MeasSysT m_eMeasSys;
};

} // namespace

MeasurementBaseC::HookScopeC::~HookScopeC()
{
    // Scopes may be nested; OnHooksEnded runs when the outermost one ends and the depth is back at
    // 0.
    if (--m_oOwner.m_nHookDepth == 0)
        m_oOwner.OnHooksEnded();
}

MeasurementBaseC::MeasurementBaseC(SDI::MeasSysT eMeasSys, IdGeneratorC::KindT eIdKind)
    : m_eMeasSys(eMeasSys), m_oIdGenerator(eIdKind)
{
}

MeasurementBaseC::~MeasurementBaseC() = default;

void MeasurementBaseC::SetBaseModel(SurveyModelC* poModel)
{
    m_poModel = poModel;
    m_oIdGenerator.SetModel(poModel);
    m_oResult.SetSurveyModel(poModel);
}

std::unique_ptr<GUI::ControllerC> MeasurementBaseC::CreateMeasStartController() const
{
    return std::make_unique<MeasStartControllerC>(m_eMeasSys);
}

ODM::ApplicationRefC MeasurementBaseC::CreateApplicationRecord(const StringC& strName, int nNumber,
                                                               std::uint32_t nConfigId, const StringC& strVersion)
{
    ODM::ApplicationRefC oRecord;
    if (!WriteToJob([&] {
            oRecord = GetMeasJob().Add(ODM::DbApplicationC{.strName = strName,
                                                           .nNumber = nNumber,
                                                           .strVersion = strVersion,
                                                           .eSensor = SDI::ToSensorKind(m_eMeasSys),
                                                           .nConfigId = nConfigId});
        }))
        oRecord = {};
    // After a failed write this passes on an empty record, so that later points do not refer to
    // the record of an earlier application.
    m_oResult.SetApplication(oRecord);
    return oRecord;
}

bool MeasurementBaseC::Store()
{
    // Fixes the time of the point at the start of the store; otherwise the result object takes the
    // time at which it writes.
    m_oResult.SetTime(UTL::ClockC::Now());
    return true;
}

bool MeasurementBaseC::RunStore()
{
    const HookScopeC oScope(*this);
    return Store();
}

bool MeasurementBaseC::StorePoint(const WriteResultsT& fnWriteResults)
{
    // The conditions run from left to right, so nothing is written before the id has passed. On a
    // failure FinishStore is skipped and the measurement is not reset.
    if (!CanStore() || !CheckPointId() || !m_oResult.Store(fnWriteResults))
        return false;
    FinishStore();
    return true;
}

bool MeasurementBaseC::CheckPointId()
{
    // The generator goes first, as it may still change the id that is checked next. An id of
    // blanks counts as empty.
    GetIdGenerator()->GenerateNextPointIdBeforeStore();
    if (!m_poModel->GetPointId().Trimmed().IsEmpty())
        return true;
    GUI::ShowNameEmpty(P_POINT_ID);
    return false;
}

void MeasurementBaseC::FinishStore(bool bAdvanceId)
{
    // The message has to come before the generator moves on, or it would name the next point.
    GUI::ShowStatus(UTL::Format(M_POINT_STORED, m_poModel->GetPointId()));
    m_oResult.Finish();
    SignalPointStored();
    ResetMeasurement();
    if (bAdvanceId)
        GetIdGenerator()->GenerateNextPointIdAfterStore();
    if (m_oResult.IsAveraging())
        ReportAveraging();
}

// True only if the limits are exceeded. False also covers no averaging at all and differences that
// cannot be judged.
bool MeasurementBaseC::ShowAveragingStatus() const
{
    if (!m_oResult.IsAveraging())
        return false;

    const ODM::AveragingSetC& oSet = m_oResult.GetAveragingSet();
    const bool bDifferences = m_oResult.GetAveragingMode() == ODM::AM_AbsoluteDifferences;
    // Differences are judged between exactly two measurements. With a third, only the count of 3
    // is shown and the limits are not looked at.
    if (bDifferences && oSet.GetCount() != 2) {
        GUI::ShowStatus(UTL::Format(M_MEASURED_AGAIN, oSet.GetCount()));
        return false;
    }
    if (oSet.ExceedsLimits())
        GUI::ShowStatus(bDifferences ? M_DIFFERENCES_EXCEEDED : M_AVERAGE_EXCEEDED);
    else
        GUI::ShowStatus(UTL::Format(M_AVERAGED, oSet.GetCount()));
    return oSet.ExceedsLimits();
}

std::unique_ptr<GUI::ControllerC> MeasurementBaseC::CreatePntAverageController() const
{
    return std::make_unique<DMPointEditControllerC>(m_oResult.GetAveragingSet().oAverage,
                                                    DMPointEditControllerC::VIEW_Mean);
}

UTL::TextC MeasurementBaseC::GetAveragingKeyText() const
{
    if (!m_oResult.IsAveraging())
        return {};
    return m_oResult.GetAveragingMode() == ODM::AM_Average ? K_SHOW_AVERAGE : K_SHOW_DIFFERENCES;
}

void MeasurementBaseC::UpdateTrackVisible()
{
    const bool bVisible = m_poModel->GetPosition().HasPlan();
    // SetTrackVisible is called only when the visibility changes, not at each update of the
    // position.
    if (std::exchange(m_bTrackVisible, bVisible) != bVisible)
        SetTrackVisible(bVisible);
}

} // namespace QAF
