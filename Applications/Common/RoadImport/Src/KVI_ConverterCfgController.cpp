/*
 * Builds the settings form of the chosen format, with its controls bound to the configuration, and
 * closes it on F1 unless the name prefix contains a comma.
 */
#include "KVI_ConverterCfgController.hpp"

#include "GUI_Message.hpp"
#include "KVI_Formats.hpp"
#include "KVI_Texts.hpp"
#include "KVI_UnitLinearCtrl.hpp"
#include "UTL_Format.hpp"

namespace KVI {

ConverterCfgControllerC::ConverterCfgControllerC(ImporterConfigModelC& oConfig)
{
    // The line's number takes the rest of the name.
    constexpr int MAX_PREFIX_SIZE = 11;

    GUI::DialogC& oPage = MakeDialog(DLG_Main, GetFormat(oConfig.eImporterType).oSettingsTitle);
    oPage.AddSpacer();
    // FindUnit gives null for a format whose files state their own unit, so this form needs a
    // format with a unit setting.
    oPage.Add<UnitLinearComboLineCtrlC>(GUI::NO_ID, P_UNIT).Bind(*oConfig.FindUnit());
    if (oConfig.eImporterType == IT_Dxf)
        m_pclPrefix = &oPage.AddLine(IC_String, P_NAME_PREFIX).MaxChars(MAX_PREFIX_SIZE).Bind(oConfig.strDxfLineText);
    SetKey(FK_F1, GUI::K_OK_TOK);
}

void ConverterCfgControllerC::OnF1Pressed()
{
    // The prefix line exists for DXF only; for other formats the pointer stays null.
    if (m_pclPrefix && m_pclPrefix->GetString().Contains(",")) {
        GUI::ShowWarning(UTL::Format(M_COMMA, m_pclPrefix->GetString()), MSG_BadName);
        m_pclPrefix->SetFocus();
        return;
    }
    Close(EC_KEY_CONT);
}

} // namespace KVI
