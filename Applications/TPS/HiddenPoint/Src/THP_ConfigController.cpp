/*
 * Lets the surveyor edit the rod, checks it as a whole and hands it to the model on OK. What is
 * checked, what is stored and which lines are visible all come from ReadRodValues, so the three
 * cannot disagree about what an empty line means. The version page only shows texts and the
 * version kept in the model.
 */
#include "THP_ConfigController.hpp"

#include "GUI_Message.hpp"
#include "THP_Model.hpp"
#include "THP_Texts.hpp"
#include "UTL_Format.hpp"

#include <utility>

namespace THP {
namespace {

// Each controller numbers its own dialogs, so both numbers can be 0.
constexpr int DLG_Rod = 0;
constexpr int DLG_About = 0;

} // namespace

ConfigDialogC::ConfigDialogC(ConfigModelC& oConfig) : DialogC(T_CONFIGURATION), m_oConfig(oConfig)
{
    SetInfoText(I_ROD);
}

void ConfigDialogC::CreateCtrls()
{
    const std::vector<GUI::ChoiceC> aoYesNo{{V_YES, true}, {V_NO, false}};
    const auto AddLength = [this](const UTL::TextC& oLabel) {
        // An empty line is allowed here and reads as 0 later. Whether the rod can do without that
        // length is left to CheckCtrls, which sees all the lines together.
        return &AddLine(IC_Distance, oLabel).Range(0.0, MAX_LENGTH).MayBeEmpty();
    };

    m_poDisplayMsk = &Add<QAF::DisplayMaskCtrlC>(GUI::NO_ID, &m_oConfig).BindToModel();
    m_poMeasTolerance = AddLength(P_TOLERANCE);
    m_poDelAuxPt = &AddChoice(P_DELETE_AUXILIARY, aoYesNo);
    AddSpacer();
    // The ids of the choices are the reflector counts themselves, so the selected id goes into
    // nNoReflector as it is.
    m_poNoReflector = &AddChoice(P_REFLECTORS, {{V_TWO_REFLECTORS, 2}, {V_THREE_REFLECTORS, 3}});
    m_poAutoPosition = &AddChoice(P_AUTO_POSITION, aoYesNo);
    m_poRodLength = AddLength(P_ROD_LENGTH);
    m_poDistR1R2 = AddLength(P_SPACING_R1_R2);
    m_poDistR1R3 = AddLength(P_SPACING_R1_R3);
    SetKey(FK_F3, QAF::K_EDIT_MASK_TOK, [this] { m_poDisplayMsk->EditSelectedMask(); });
}

void ConfigDialogC::UpdateFromModel()
{
    // The exchange clears the flag while reading it, so the entries are kept for one showing only.
    // The model is not read in that case, as it would overwrite what was typed but not yet
    // accepted.
    if (std::exchange(m_bKeepEntries, false)) {
        ShowDependents();
        return;
    }
    const SettingsC& oSettings = m_oConfig.GetSettings();
    m_poMeasTolerance->SetValue(oSettings.dMeasTolerance);
    m_poDelAuxPt->SetSelectedId(oSettings.bDelAuxPt);
    m_poNoReflector->SetSelectedId(oSettings.nNoReflector);
    m_poAutoPosition->SetSelectedId(oSettings.bAutoPosition);
    // A length of 0 has not been entered, and shows as an empty line.
    for (const auto& [poLine, dLength] : {std::pair(m_poRodLength, oSettings.dRodLength),
                                          {m_poDistR1R2, oSettings.dDistR1R2},
                                          {m_poDistR1R3, oSettings.dDistR1R3}})
        poLine->SetValue(dLength != 0.0 ? dLength : UNDEFINED);

    // This has to follow the filling of the lines, because visibility is worked out from them and
    // not from the model.
    ShowDependents();
    if (!(oSettings.dMeasTolerance > 0.0))
        SetFocus(m_poMeasTolerance);
    else if (!oSettings.IsComplete())
        SetFocus(m_poRodLength);
}

// Runs after each control event as well, so that a change from two to three reflectors brings up
// the lines for R3 before anything is accepted.
void ConfigDialogC::ShowDependents()
{
    const bool bHasR3 = ReadRodValues().HasR3();
    m_poAutoPosition->SetVisible(bHasR3 && ConfigModelC::GetCanAutoPosition());
    m_poDistR1R3->SetVisible(bHasR3);
    ShowKey(FK_F3, m_poDisplayMsk->HasMask());
}

SettingsC ConfigDialogC::ReadRodValues() const
{
    SettingsC oSettings;
    oSettings.dMeasTolerance = m_poMeasTolerance->GetValueOr(0.0);
    oSettings.bDelAuxPt = m_poDelAuxPt->GetSelectedId() != 0;
    oSettings.nNoReflector = m_poNoReflector->GetSelectedId();
    // A hidden line counts as no. With two reflectors, or on an instrument that can neither turn
    // nor aim by itself, the setting is therefore stored as off whatever was selected earlier.
    oSettings.bAutoPosition = m_poAutoPosition->IsVisible() && m_poAutoPosition->GetSelectedId() != 0;
    oSettings.dRodLength = m_poRodLength->GetValueOr(0.0);
    oSettings.dDistR1R2 = m_poDistR1R2->GetValueOr(0.0);
    oSettings.dDistR1R3 = m_poDistR1R3->GetValueOr(0.0);
    return oSettings;
}

// The checks go from the general to the particular, and the first that fails names the line to
// correct. The later ones compare lengths and rely on the rod being complete.
GUI::CheckResultC ConfigDialogC::CheckCtrls()
{
    const auto Refuse = [](const UTL::TextC& oText, RodMessageT eNumber, GUI::BaseCtrlC* poLine) {
        GUI::ShowError(oText, eNumber);
        return GUI::CheckResultC{GUI::CHECK_Refused, poLine};
    };

    // The copy keeps the rod's part of the settings; the two yes or no choices need no check.
    const RodC oRod = ReadRodValues();
    // The negated comparison also catches a value that is not a number.
    if (!(oRod.dMeasTolerance > 0.0))
        return Refuse(M_NO_TOLERANCE, MSG_NoTolerance, m_poMeasTolerance);
    if (!oRod.IsComplete())
        return Refuse(M_ROD_INCOMPLETE, MSG_RodIncomplete, m_poRodLength);
    // R2 has to sit short of the tip. With R2 at 1.50 from R1, a rod length of 1.50 is refused and
    // 2.00 passes.
    if (oRod.dRodLength <= oRod.dDistR1R2)
        return Refuse(M_ROD_TOO_SHORT, MSG_RodTooShort, m_poRodLength);
    // R3 has to be nearer to R1 than R2 is: with R2 at 1.50, a spacing of 0.80 to R3 passes and
    // 1.50 does not. Together with the check above, this keeps R3 short of the tip too.
    if (oRod.HasR3() && oRod.dDistR1R2 <= oRod.dDistR1R3)
        return Refuse(M_R3_NOT_BETWEEN, MSG_R3NotBetween, m_poDistR1R2);
    return {};
}

void ConfigDialogC::UpdateModel()
{
    // The settings are replaced as a whole. The display mask is not among them, as its control is
    // bound to the model by itself.
    m_oConfig.GetSettings() = ReadRodValues();
}

ConfigControllerC::ConfigControllerC(ConfigModelC& oConfig)
{
    MakeDialog<ConfigDialogC>(DLG_Rod, oConfig);
    SetKey(FK_F1, K_OK);
    // The application's key to these settings would lead here again.
    MaskKey(FK_F2);
    SetKey(FK_ShiftF5, QAF::K_ABOUT_TOK, [this] {
        GetDialog<ConfigDialogC>(DLG_Rod)->KeepEntriesOnce();
        Close(EC_Next);
    });
}

VersionAboutControllerC::VersionAboutControllerC(const ConfigModelC& oConfig)
{
    const QAF::AppVersionC& oVersion = oConfig.GetAppVersion();
    GUI::DialogC& oPage = MakeDialog(DLG_About, T_ABOUT);
    oPage.AddSpacer();
    oPage.AddText(UTL::Format("          %s", V_ABOUT_NAME));
    // The minor number supplies the two decimals: 1 and 47 become 1 + 0.47 and print as 1.47. The
    // third part of the version is not shown.
    oPage.AddText(UTL::Format("        %s %.2f / %s", V_ABOUT_VERSION, oVersion.nMajor + oVersion.nMinor / 100.0,
                              UTL::FormatDate(oConfig.GetVersionDate())));
    oPage.AddSpacer();
    oPage.AddText(UTL::Format("        %s", V_ABOUT_LINE_3));
    oPage.AddText(UTL::Format("            %s", V_ABOUT_LINE_4));
    oPage.AddText(UTL::Format("         %s", V_ABOUT_LINE_5));
    oPage.AddText(UTL::Format("                %s", V_ABOUT_LINE_6));
    SetKey(FK_F1, K_CLOSE_ABOUT);
}

} // namespace THP
