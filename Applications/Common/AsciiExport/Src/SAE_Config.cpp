/*
 * Lets the user choose the delimiter and the content of each column of the export line. The
 * controls are bound to m_oDraft, a copy of the caller's configuration, so the export's own layout
 * stays as it is while the page is open. OnLeave copies the draft back and stores it when the page
 * is left with EC_KEY_CONT; any other exit drops the changes.
 */
#include "SAE_Config.hpp"

#include "GUI_MenuDialog.hpp"
#include "SAE_Texts.hpp"
#include "Settings/QAF_AppConfigModel.hpp"
#include "UTL_Format.hpp"
#include "UTL_Verify.hpp"

namespace SAE {
namespace {

enum DialogT { DLG_Columns, DLG_About };

std::vector<GUI::ChoiceC> ListContents()
{
    return {{QAF::P_NONE_TOK, PTD_None},
            {QAF::P_POINT_ID_TOK, PTD_PointID},
            {QAF::P_EASTING_TOK, PTD_Easting},
            {QAF::P_NORTHING_TOK, PTD_Northing},
            {QAF::P_HEIGHT_TOK, PTD_Elevation},
            {QAF::P_POINT_CODE_TOK, PTD_Code},
            {V_POINT_INFORMATION_TOK, PTD_PointInfo},
            {V_SAE_CODE_AND_POINT_INFO_TOK, PTD_CodeAndPointInfo},
            {P_CODE_DESC_PT_TOK, PTD_Description},
            {V_SAE_ATTRIBUTE_1_TOK, PTD_Attribute1},
            {V_SAE_ATTRIBUTE_2_TOK, PTD_Attribute2},
            {V_SAE_ATTRIBUTE_3_TOK, PTD_Attribute3},
            {V_SAE_ATTRIBUTE_4_TOK, PTD_Attribute4},
            {P_LINEWORK_TOK, PTD_Linework}};
}

} // namespace

ConfigControllerC::ConfigControllerC(ConfigModelC& oConfig) : m_oConfig(oConfig), m_oDraft(oConfig)
{
    GUI::DialogC& oPage = MakeDialog(DLG_Columns, T_COLUMNS);
    const std::vector<GUI::ChoiceC> aoDelimiters{
        {V_COMMA_TOK, DLT_Comma}, {V_SPACE_TOK, DLT_Space}, {V_TAB_TOK, DLT_Tab}, {V_SEMI_COLON_TOK, DLT_SemiColon}};
    oPage.AddChoice(P_DELIMITER, aoDelimiters).Bind(m_oDraft.eDelimiter);
    int nNumber = 0;
    // The loop variable must be a reference, since each choice is bound to the element of m_oDraft
    // itself.
    for (PointDataT& eContent : m_oDraft.aeColumns)
        oPage.AddChoice(UTL::Format(P_COLUMN, ++nNumber), ListContents()).Bind(eContent);

    oPage.SetKey(FK_F1, GUI::K_OK_TOK, [this] { Close(EC_KEY_CONT); });
    oPage.SetKey(FK_F5, QAF::K_DEFAULT_TOK, [this, &oPage] {
        // Assigning the defaults in place keeps the bindings good, but the controls show them only
        // after the refresh.
        m_oDraft = {};
        oPage.Refresh();
    });
    oPage.SetKey(FK_ShiftF5, QAF::K_ABOUT_TOK, [this] { SetActiveDialog(DLG_About); });
    AddDialog(DLG_About, std::make_unique<GUI::AboutDialogC>(V_APPLICATION_NAME, QAF::AppVersionC().ToText()));
}

void ConfigControllerC::OnLeave(int nExitCode)
{
    if (nExitCode != EC_KEY_CONT)
        return;
    // The copy must come before StoreConfig, which writes the values of m_oConfig.
    m_oConfig = m_oDraft;
    VERIFY(m_oConfig.StoreConfig());
}

} // namespace SAE
