/*
 * Dialog for the sort order and filter of a point list. All criterion lines are created once, each
 * tagged with the filter kind it belongs to, and changing the kind merely shows or hides them. The
 * controls are bound to the caller's setting, so the choices end up there, and values of hidden
 * kinds are kept.
 */
#include "Points/QAF_DMFilterController.hpp"

#include "GUI_Message.hpp"
#include "Jobs/QAF_WriteToJob.hpp"
#include "Points/QAF_PointListCtrl.hpp"
#include "QAF_PointTexts.hpp"
#include "UTL_Format.hpp"

namespace QAF {

namespace {

constexpr int DLG_Filter = 0;

using SettingC = DMPointFilterSettingC;

// Works on the caller's setting by reference, so the setting has to live at least as long as the
// dialog.
class FilterDialogC : public GUI::DialogC {
public:
    FilterDialogC(SettingC& oSetting, const ODM::DbDatabaseC& oJob)
        : DialogC(T_POINT_FILTER), m_oSetting(oSetting), m_oJob(oJob)
    {
        SetKey(FK_F1, GUI::K_OK_TOK);
    }

protected:
    void CreateCtrls() override
    {
        AddChoice(P_SORT_BY, {{V_OLDEST_FIRST, ODM::PO_OldestFirst},
                              {V_NEWEST_FIRST, ODM::PO_NewestFirst},
                              {V_ID_ASCENDING, ODM::PO_Name},
                              {V_ID_DESCENDING, ODM::PO_NameDescending}})
            .Bind(m_oSetting.eOrder);
        m_poKind = &AddChoice(P_FILTER_BY, {{V_FILTER_HIGHEST_CLASS, SettingC::FK_HighestClass},
                                            {V_FILTER_ALL, SettingC::FK_All},
                                            {V_FILTER_ID_RANGE, SettingC::FK_IdRange},
                                            {V_FILTER_ID_MASK, SettingC::FK_IdMask},
                                            {P_DATE_TOK, SettingC::FK_Time},
                                            {P_DM_CLASS_TOK, SettingC::FK_Class},
                                            {P_FILTER_INSTRUMENT, SettingC::FK_Instrument},
                                            {P_POINT_CODE_TOK, SettingC::FK_Code},
                                            {V_FILTER_RADIUS, SettingC::FK_Radius}});
        // Reads the kind from the control, not from the setting, so the lines follow the choice
        // while the dialog is still open.
        m_poKind->Bind(m_oSetting.eKind).OnChange([this] { ShowLinesOf(m_poKind->GetSelectedId()); });
        AddCriteria();
    }

    // Brings the visible lines in step with a setting that was loaded or changed outside the
    // control.
    void UpdateFromModel() override { ShowLinesOf(m_oSetting.eKind); }

    // Refuses a radius filter whose centre point is missing or has no east and north, as no
    // distance could be computed from it. A point with a height alone is therefore refused too.
    GUI::CheckResultC CheckCtrls() override
    {
        const StringC strCentre = m_poCentre->GetString();
        const auto fnHasCentre = [&] {
            const ODM::PointRefC oCentre = ODM::FindPoint(m_oJob, strCentre);
            return oCentre && oCentre.GetGridPosition().HasPlan();
        };
        // The centre matters while its line is visible, that is for the radius filter. Without a
        // job there is nothing to look it up in, and the check is skipped. A job that cannot be
        // read gives the same message as a missing point.
        if (m_poCentre->IsVisible() && m_oJob && !ReadFromJob(fnHasCentre)) {
            GUI::ShowError(UTL::Format(M_NO_CENTRE_POINT, strCentre));
            // Names the control at fault along with the refusal.
            return {CHECK_Refused, m_poCentre};
        }
        return DialogC::CheckCtrls();
    }

private:
    void AddCriteria()
    {
        AddCriterion(SettingC::FK_IdRange, IC_String, P_FIRST_ID).Bind(m_oSetting.strFirstId);
        AddCriterion(SettingC::FK_IdRange, IC_String, P_LAST_ID).Bind(m_oSetting.strLastId);
        AddCriterion(SettingC::FK_IdMask, IC_String, P_ID_MASK).Bind(m_oSetting.strIdMask);
        // Each of the two days may be left out on its own.
        AddCriterion(SettingC::FK_Time, IC_Date, P_FIRST_DAY).MayBeEmpty().Bind(m_oSetting.dFirstDay);
        AddCriterion(SettingC::FK_Time, IC_Date, P_LAST_DAY).MayBeEmpty().Bind(m_oSetting.dLastDay);

        GUI::ComboLineCtrlC& oClass = AddCriterion(SettingC::FK_Class, IC_ComboBox, P_DM_CLASS_TOK);
        // The list fixes which classes can be chosen and in what order; a new class has to be
        // added here to be offered.
        for (const ODM::PointClassT eClass :
             {ODM::PC_Control, ODM::PC_Adjusted, ODM::PC_Reference, ODM::PC_Averaged, ODM::PC_Measured,
              ODM::PC_Navigated, ODM::PC_Estimated, ODM::PC_AnglesOnly})
            oClass.AddItem(GetClassText(eClass), eClass);
        oClass.Bind(m_oSetting.eClass);

        AddCriterion(SettingC::FK_Instrument, IC_ComboBox, P_FILTER_INSTRUMENT)
            .Items({{V_FILTER_TPS, SDI::SENSOR_Tps}, {V_FILTER_GNSS, SDI::SENSOR_Gnss}})
            .Bind(m_oSetting.eSensor);
        AddCriterion(SettingC::FK_Code, IC_String, P_CODE_MASK).Bind(m_oSetting.strCodeMask);
        // Kept for CheckCtrls(), which needs both the text and the visibility of this line.
        m_poCentre = &AddCriterion(SettingC::FK_Radius, IC_String, P_CENTRE_POINT).Bind(m_oSetting.strCentreId);
        AddCriterion(SettingC::FK_Radius, IC_Distance, P_FILTER_RADIUS).Range(0.0, UNDEFINED).Bind(m_oSetting.dRadius);
    }

    // Lines that depend on the kind have to be made here. One made with AddLine() alone would stay
    // visible for all kinds.
    GUI::ComboLineCtrlC& AddCriterion(SettingC::KindT eKind, GUI::InputKindT eInput, const UTL::TextC& oLabel)
    {
        GUI::ComboLineCtrlC& oLine = AddLine(eInput, oLabel).Indent();
        // The address is kept, so a line must not be removed while the dialog exists.
        m_aoCriteria.emplace_back(eKind, &oLine);
        return oLine;
    }

    void ShowLinesOf(int nKind)
    {
        // FK_IdRange shows the first and last id and hides the other eight lines. FK_HighestClass
        // and FK_All have no criteria, so everything is hidden.
        for (const auto& [eKind, poLine] : m_aoCriteria)
            poLine->SetVisible(eKind == nKind);
    }

    SettingC& m_oSetting;
    ODM::DbDatabaseC m_oJob;
    GUI::ComboLineCtrlC* m_poKind = nullptr;
    GUI::ComboLineCtrlC* m_poCentre = nullptr;
    std::vector<std::pair<SettingC::KindT, GUI::ComboLineCtrlC*>> m_aoCriteria;
};

} // namespace

DMFilterControllerC::DMFilterControllerC(DMPointFilterSettingC& oSetting, const ODM::DbDatabaseC& oJob)
{
    MakeDialog<FilterDialogC>(DLG_Filter, oSetting, oJob);
}

} // namespace QAF
