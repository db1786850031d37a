#include "Extras/KVX_SurfaceRefPeg.hpp"

#include "GUI_Gui.hpp"
#include "KVX_Active.hpp"
#include "KVX_ExtrasTexts.hpp"
#include "Methods/KVX_MethodPictures.hpp"
#include "Setout/KVX_SetoutMethod.hpp"
#include "Shell/KVX_PanelInfo.hpp"

namespace KVX {
namespace {

/// The proposal is a round height, about one such step above the pole.
constexpr double PEG_STEP = 0.1;

} // namespace

PlaceSurfaceRefPegSlopeControllerC::PlaceSurfaceRefPegSlopeControllerC()
{
    const double dCurrent = ActiveSetoutModel()->GetDouble(MVI_ActVosPntHng).GetDbl();
    m_dPegAboveHinge = std::round(dCurrent / PEG_STEP + 1.0) * PEG_STEP;

    GUI::DialogC& oDialog = MakeDialog(DLG_ReferencePeg, GetPanelInfoTitle(DLG_ReferencePeg));
    oDialog.AddOutput(IC_Distance, P_KVX_EX_CURRENT_ABOVE_HINGE).SetValue(dCurrent);
    oDialog.AddLine(IC_Distance, P_KVX_EX_PEG_ABOVE_HINGE).Required().Bind(m_dPegAboveHinge);
    oDialog.Add<GUI::DrawCtrlC>(GUI::NO_ID, SLOPE_PICTURE_WIDTH, SLOPE_PICTURE_HEIGHT)
        .SetPicture(GetSlopeMethodPicture(SLOPEMETHOD_SurfacePeg, BATTER_Cut));
    SetKey(FK_F1, GUI::K_CONT_TOK);
}

void PlaceSurfaceRefPegSlopeControllerC::OnLeave(int nExitCode)
{
    const bool bPlace = nExitCode == EC_KEY_CONT;
    ActiveSetoutModel()->SetBool(MVI_ApplySrfPeg, bPlace);
    ActiveSetoutModel()->SetDouble(MVI_DefSrfPeg, bPlace ? m_dPegAboveHinge : UNDEFINED);
}

} // namespace KVX
