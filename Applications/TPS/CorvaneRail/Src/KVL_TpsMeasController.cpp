/*
 * Ties the total station's measuring controller to the rail functions in RailMeasuring. The
 * overrides settle whether the base class, the rail side or both act on a request, and which of
 * them comes first. TpsRailConfigC supplies the controller.
 */
#include "KVL_TpsMeasController.hpp"

#include "KVL_MeasPages.hpp"
#include "KVL_RailMapMeasController.hpp"
#include "KVL_SetoutMethod.hpp"
#include "KVX_Ids.hpp"
#include "UTL_Verify.hpp"

namespace KVL {

std::unique_ptr<GUI::DialogC> TpsRailMeasControllerC::CreatePage(int nPageId)
{
    std::unique_ptr<GUI::DialogC> poPage = RailMeasuring::CreatePage(nPageId);
    // The rail pages come first; an id for which RailMeasuring makes no page falls through to the
    // base class.
    return poPage ? std::move(poPage) : MeasControllerC::CreatePage(nPageId);
}

std::unique_ptr<GUI::ControllerC> TpsRailMeasControllerC::CreateMapController()
{
    return std::make_unique<RailMapMeasControllerC>();
}

int TpsRailMeasControllerC::GetApplicationCode() const
{
    return RailMeasuring::GetApplicationCode();
}

void TpsRailMeasControllerC::OnConfigEvent(int nEvent, int nValue)
{
    // Without an active rail method neither the base class nor the rail side gets the event.
    if (!VERIFY(ActiveRailMethod()))
        return;
    MeasControllerC::OnConfigEvent(nEvent, nValue);
    RailMeasuring::OnConfigEvent(*this);
}

void TpsRailMeasControllerC::OnControllerClosed(int nId, int nExitCode)
{
    MeasControllerC::OnControllerClosed(nId, nExitCode);
    if (nId == KVX::CTL_ID_EXTRAS)
        RailMeasuring::OnExtrasClosed(*this, nExitCode);
}

void TpsRailMeasControllerC::OnLeave(int nExitCode)
{
    MeasControllerC::OnLeave(nExitCode);
    RailMeasuring::ShowPoleNotice();
}

bool TpsRailMeasControllerC::CanClose(bool bAsked)
{
    // A refusal by the base class stands, and EndsSecondPoint is then not called.
    if (!MeasControllerC::CanClose(bAsked))
        return false;
    return !(bAsked && RailMeasuring::EndsSecondPoint(*this));
}

void TpsRailMeasControllerC::StepChainage(bool bForward)
{
    if (!RailMeasuring::StepChainage(*this, bForward))
        MeasControllerC::StepChainage(bForward);
}

std::unique_ptr<GUI::ControllerC> TpsRailConfigC::CreateMeasController()
{
    return std::make_unique<TpsRailMeasControllerC>();
}

} // namespace KVL
