/*
 * Fits the road library's measuring controller to work on a track. Events go to the base class
 * first and then to the RailMeasuring functions, which hold the rail behaviour; pages and chainage
 * steps go the other way round, rail first and road as the fallback. SensorRailConfigC is the way
 * in: it creates this controller when measuring is opened.
 */
#include "KVL_SensorMeasController.hpp"

#include "KVL_MeasPages.hpp"
#include "KVL_RailMapMeasController.hpp"
#include "KVL_SetoutMethod.hpp"
#include "KVX_Active.hpp"
#include "KVX_Ids.hpp"
#include "UTL_Verify.hpp"

namespace KVL {

std::unique_ptr<GUI::DialogC> RailMeasControllerC::CreatePage(int nPageId)
{
    // The rail pages are asked first, so a rail page replaces the road page of the same id; null
    // means that the road library makes it.
    std::unique_ptr<GUI::DialogC> poPage = RailMeasuring::CreatePage(nPageId);
    return poPage ? std::move(poPage) : MeasControllerC::CreatePage(nPageId);
}

std::unique_ptr<GUI::ControllerC> RailMeasControllerC::CreateMapController()
{
    return std::make_unique<RailMapMeasControllerC>();
}

int RailMeasControllerC::GetApplicationCode() const
{
    return RailMeasuring::GetApplicationCode();
}

void RailMeasControllerC::OnConfigEvent(int nEvent, int nValue)
{
    // Without an active rail method the event is dropped for the base class too.
    if (!VERIFY(ActiveRailMethod()))
        return;
    MeasControllerC::OnConfigEvent(nEvent, nValue);
    RailMeasuring::OnConfigEvent(*this);
}

void RailMeasControllerC::OnSetoutModelEvent(int nEvent, int nValue)
{
    MeasControllerC::OnSetoutModelEvent(nEvent, nValue);
    if (nEvent == RailSetoutModelC::EV_SecondRailStored)
        RailMeasuring::EndSecondPointAfterStore(*this);
}

void RailMeasControllerC::OnActivate()
{
    MeasControllerC::OnActivate();
    if (KVX::IsGnssActive())
        RailMeasuring::ShowPoleNoticeOnOpening();
}

// With the receiver, every page tells again that the antenna pole stands square to the track.
void RailMeasControllerC::OnPageChanged(int nNewIndex, int nOldIndex)
{
    MeasControllerC::OnPageChanged(nNewIndex, nOldIndex);
    if (KVX::IsGnssActive())
        RailMeasuring::ShowPoleNotice();
}

void RailMeasControllerC::OnControllerClosed(int nId, int nExitCode)
{
    MeasControllerC::OnControllerClosed(nId, nExitCode);
    if (nId == KVX::CTL_ID_EXTRAS)
        RailMeasuring::OnExtrasClosed(*this, nExitCode);
}

void RailMeasControllerC::OnLeave(int nExitCode)
{
    MeasControllerC::OnLeave(nExitCode);
    RailMeasuring::ShowPoleNotice();
}

bool RailMeasControllerC::CanClose(bool bAsked)
{
    // A refusal by the base class ends the matter before the second point is touched. That point
    // can hold the screen open only when bAsked is set.
    if (!MeasControllerC::CanClose(bAsked))
        return false;
    return !(bAsked && RailMeasuring::EndsSecondPoint(*this));
}

void RailMeasControllerC::StepChainage(bool bForward)
{
    // A step that the rail code reports as done must not reach the base class, or the chainage
    // would move twice.
    if (!RailMeasuring::StepChainage(*this, bForward))
        MeasControllerC::StepChainage(bForward);
}

std::unique_ptr<GUI::ControllerC> SensorRailConfigC::CreateMeasController()
{
    return std::make_unique<RailMeasControllerC>();
}

} // namespace KVL
