/*
 * Times how fast the active setout method recomputes, and handles paging and the trigger key of
 * the tabbed dialog. The self-test writes positions on a circle into the setout model, each with
 * the one before it, and runs the method on them. It reads the measured trail first and computes
 * with it again at the end, so that the model goes back to the real position.
 */
#include "Measure/KVX_RoadTabbedDialog.hpp"

#include "GUI_Message.hpp"
#include "KVX_Active.hpp"
#include "KVX_MeasureTexts.hpp"
#include "MAT_Angle.hpp"
#include "Measure/QAF_CodePage.hpp"
#include "Setout/KVX_RoadModel.hpp"
#include "Setout/KVX_SetoutMethod.hpp"
#include "UTL_Clock.hpp"
#include "UTL_Format.hpp"

#include <chrono>

namespace KVX {
namespace {

constexpr int MSG_SELF_TEST = 4443;
constexpr int SELF_TEST_POSITIONS = 100;
constexpr double SELF_TEST_RADIUS = 10.0;

/// The measured position and the one before it, with their times.
struct TrailC {
    GMP::Point3DC oPoint;
    ValueC oTime;
    GMP::Point3DC oPointBefore;
    ValueC oTimeBefore;

    static TrailC ReadFrom(const SetoutModelC& oModel)
    {
        return {oModel.GetPoint(MVI_ActPnt), oModel.GetDouble(MVI_ActTim), oModel.GetPoint(MVI_ActPntPrv),
                oModel.GetDouble(MVI_ActTimPrv)};
    }

    void ComputeWith(SetoutMethodI& oMethod) const
    {
        SetoutModelC& oModel = *oMethod.GetSetoutModel();
        oModel.SetPoint(MVI_ActPnt, oPoint);
        oModel.SetDouble(MVI_ActTim, oTime);
        oModel.SetPoint(MVI_ActPntPrv, oPointBefore);
        oModel.SetDouble(MVI_ActTimPrv, oTimeBefore);
        // An empty point clears the centreline items instead, which covers putting back a trail
        // that holds no measured position.
        oMethod.ExecuteCommand(oPoint.IsEmpty() ? SMC_ClearCentrelineItems : SMC_Recompute);
    }
};

/// In seconds. The first position fills the caches, and is not counted.
double TimeCircleAround(const GMP::Point3DC& oCentre, SetoutMethodI& oMethod, TrailC oTrail)
{
    std::chrono::steady_clock::time_point oStart;
    for (int i = 0; i <= SELF_TEST_POSITIONS; ++i) {
        if (i == 1)
            oStart = std::chrono::steady_clock::now();
        // Position 25 has a bearing of PI / 2 and lies 10.0 from the centre along X; position 100
        // is back at position 0.
        const double dBearing = i * 2.0 * MAT::PI / SELF_TEST_POSITIONS;
        const GMP::Point3DC oPoint(oCentre.GetX() + SELF_TEST_RADIUS * std::sin(dBearing),
                                   oCentre.GetY() + SELF_TEST_RADIUS * std::cos(dBearing), oCentre.GetZ());
        // The right side is built from the old trail before the assignment, so the last point and
        // time become the ones before.
        oTrail = {oPoint, UTL::ClockC::GetSecondsOfDay(), oTrail.oPoint, oTrail.oTime};
        oTrail.ComputeWith(oMethod);
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - oStart).count();
}

} // namespace

void RunTimingSelfTest()
{
    double dSeconds = 0.0;
    GMP::Point3DC oCentre;
    if (ActiveMethod() && ActiveRoadModel() && ActiveRoadModel()->GetCurrentPosition(oCentre)) {
        const TrailC oMeasured = TrailC::ReadFrom(*ActiveSetoutModel());
        dSeconds = TimeCircleAround(oCentre, *ActiveMethod(), oMeasured);
        oMeasured.ComputeWith(*ActiveMethod());
    }
    // Without a method, a road model or a position the time stays 0.0, and the rate is shown as
    // 0.0 instead of dividing by zero.
    const double dRate = dSeconds > 0.0 ? SELF_TEST_POSITIONS / dSeconds : 0.0;
    GUI::ShowInformation(UTL::Format(M_KVX_SELF_TEST, dSeconds, dSeconds / SELF_TEST_POSITIONS, dRate), MSG_SELF_TEST);
}

void RoadTabbedDialogC::NextPage()
{
    SetActivePage((GetActivePage() + 1) % GetPageCount());
}

void RoadTabbedDialogC::PreviousPage()
{
    if (!IsGnssActive())
        RunTimingSelfTest();
    // Adding the page count keeps the sum from going negative: page 0 of 3 gives (0 + 3 - 1) % 3 =
    // 2.
    SetActivePage((GetActivePage() + GetPageCount() - 1) % GetPageCount());
}

bool RoadTabbedDialogC::OnKey(const GUI::InputC& oInput)
{
    const GUI::DialogC* poPage = GetPage(GetActivePage());
    if (!poPage || !QAF::IsTriggerKey(oInput, *poPage))
        return false;
    GetSubject().Notify(EV_Trigger);
    return true;
}

} // namespace KVX
