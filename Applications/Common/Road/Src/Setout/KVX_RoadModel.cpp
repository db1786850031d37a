#include "Setout/KVX_RoadModel.hpp"

#include "Config/KVX_RoadConfigModel.hpp"
#include "KVX_Active.hpp"
#include "Measure/QAF_SurveyModel.hpp"
#include "SDI_Conversion.hpp"
#include "Setout/KVX_SetoutMethod.hpp"
#include "UTL_Clock.hpp"
#include "UTL_Verify.hpp"

namespace KVX {
namespace {

constexpr std::int64_t UPDATE_PERIOD_MS = 250;
/// The most by which one computation moves the detail factor, either way.
constexpr double DETAIL_STEP = 1.5;

} // namespace

RoadModelC::RoadModelC()
{
    MarkUpdateTime();
    m_oConfigObserver.Attach(ActiveSettings().GetSubject());
}

RoadModelC::~RoadModelC() = default;

bool RoadModelC::SetSurveyModel(QAF::SurveyModelC* poSurveyModel)
{
    return VERIFY(poSurveyModel) && m_oSurveyModel.SetModel(poSurveyModel);
}

QAF::SurveyModelC* RoadModelC::GetSurveyModel() const
{
    return m_oSurveyModel.GetModelAs<QAF::SurveyModelC>();
}

void RoadModelC::FollowSurveyModel()
{
    if (VERIFY(GetSurveyModel()))
        m_oPositionObserver.MoveTo(GetSurveyModel()->GetPositionSubject());
}

bool RoadModelC::WriteAtPosition(QAF::SurveyModelC& oSurveyModel, const SDI::PositionC& oPosition,
                                 const std::function<bool()>& fnWrite)
{
    const SDI::PositionC oMeasured = oSurveyModel.GetPosition();
    StopFollowingSurveyModel();
    oSurveyModel.SetPosition(oPosition);
    const bool bWritten = fnWrite();
    oSurveyModel.SetPosition(oMeasured);
    FollowSurveyModel();
    return bWritten;
}

void RoadModelC::MarkUpdateTime()
{
    m_lLastUpdate = UTL::ClockC::GetTicks();
}

bool RoadModelC::IsUpdateDue() const
{
    return UTL::ClockC::GetTicks() - m_lLastUpdate >= UPDATE_PERIOD_MS;
}

void RoadModelC::AdaptDetailFactor(std::int64_t lDurationMs)
{
    const double dWanted = static_cast<double>(UPDATE_PERIOD_MS) / std::max<double>(lDurationMs, 1.0);
    m_dDetailFactor = std::min(m_dDetailFactor * std::clamp(dWanted, 1.0 / DETAIL_STEP, DETAIL_STEP), 1.0);
}

void RoadModelC::ComputeFor(const GMP::Point3DC& oPosition, bool bFullUpdate)
{
    SetoutMethodI* poMethod = ActiveMethod();
    if (!VERIFY(poMethod) || m_bBusy)
        return;
    MarkUpdateTime();
    m_bFullUpdate = bFullUpdate;
    m_bBusy = true;

    GMP::Point3DC oPoint = oPosition;
    GMP::CoordC oCorrection;
    m_bOffsetApplied = !oPoint.IsEmpty() && poMethod->CorrectPosition(oPoint, oCorrection);
    if (m_bOffsetApplied)
        oPoint.Set(oPoint.GetX() + oCorrection.dX, oPoint.GetY() + oCorrection.dY, oPoint.GetZ() + oCorrection.dZ);

    SetoutModelC& oModel = *poMethod->GetSetoutModel();
    oModel.SetPoint(MVI_ActPntPrv, oModel.GetPoint(MVI_ActPnt));
    oModel.SetDouble(MVI_ActTimPrv, oModel.GetDouble(MVI_ActTim));
    oModel.SetPoint(MVI_ActPnt, oPoint);
    oModel.SetDouble(MVI_ActTim, UTL::ClockC::GetSecondsOfDay());
    oModel.SetMeasuredPointObject(oPoint);

    const std::int64_t lStart = UTL::ClockC::GetTicks();
    poMethod->ExecuteCommand(oPoint.IsEmpty() ? SMC_ClearCentrelineItems : SMC_Recompute);
    AdaptDetailFactor(UTL::ClockC::GetTicks() - lStart);
    m_bBusy = false;
}

void RoadModelC::ComputeForSensor(const SDI::PositionC& oPosition, bool bFullUpdate)
{
    const GMP::Point3DC oPoint = SDI::ToGeoPoint(oPosition);
    if (oPoint.IsEmpty() || oPoint.HasPlanPosition())
        return ComputeFor(oPoint, bFullUpdate);
    ComputeFor({}, bFullUpdate);
    if (VERIFY(ActiveSetoutModel()))
        ActiveSetoutModel()->SetMeasuredPointObject(oPoint);
}

void RoadModelC::OnConfigChanged(int nCode, int /*nValue*/)
{
    if (nCode == EV_RecomputeWanted)
        RecomputeActiveMethod();
}

} // namespace KVX
