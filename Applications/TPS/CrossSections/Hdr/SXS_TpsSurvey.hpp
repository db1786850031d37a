#pragma once

#include "GUI_Application.hpp"
#include "GUI_Tabs.hpp"
#include "Measure/QAF_MeasSys.hpp"
#include "Measure/QTF_Measurement.hpp"
#include "ODM_Application.hpp"
#include "SXS_TemplateScreens.hpp"
#include "Settings/QAF_DisplayMask.hpp"

namespace SXS::TPS {

/// What the survey shares: the total station's measurement, the settings, the walk along the templates and the record
/// that the points of this run refer to.
class TpsSxsSurveyModelC : public QTF::SurveyModelC {
public:
    TpsSxsSurveyModelC();

    SxsConfigModelC& GetConfigModel() const { return *m_poConfig; }
    TemplateHelperC& GetTemplateHelper() { return m_oHelper; }

    ODM::ApplicationRefC m_oDbApplication;

private:
    UTL::RefPtrC<SxsConfigModelC> m_poConfig{new SxsConfigModelC};
    TemplateHelperC m_oHelper;
};

/// The survey page: point id, reflector height, the template and its element with its code and attribute, and the
/// distance to the point last stored for that element.
class SurveyPageDialogC : public GUI::DialogC {
public:
    explicit SurveyPageDialogC(TpsSxsSurveyModelC& oModel) : m_oModel(oModel) {}

    StringC GetSelectedTemplateName() const;
    /// Shows the element at which the walk stands, or would start, and gives the survey model its code.
    void ShowCurrentElement();
    void ShowDistance(double dDistance);
    void ShowNoDistance();

protected:
    void CreateCtrls() override;
    void OnShow() override;

private:
    void FillTemplates();

    TpsSxsSurveyModelC& m_oModel;
    GUI::ComboLineCtrlC* m_poTemplateCtrl = nullptr;
    GUI::ComboLineCtrlC* m_poElementCtrl = nullptr;
    GUI::ComboLineCtrlC* m_poCodeCtrl = nullptr;
    GUI::ComboLineCtrlC* m_poAttributeCtrl = nullptr;
    GUI::ComboLineCtrlC* m_poDistanceCtrl = nullptr;
};

/// The survey: F4 starts and stops the walk along the chosen template, and every point stored takes the code and
/// attribute of the element at which the walk stands, which then moves on.
class TpsSurveyControllerC : public GUI::TabbedControllerC, private QTF::MeasurementC {
public:
    explicit TpsSurveyControllerC(TpsSxsSurveyModelC& oModel);

protected:
    void OnEnter() override;
    bool CanClose(bool bAsked) override;
    void OnLeave(int nExitCode) override;
    void OnControllerClosed(int nId, int nExitCode) override;
    void OnDialogClosed(int nId, int nExitCode) override;
    void OnPageChanged(int /*nNewIndex*/, int /*nOldIndex*/) override { SetMeasKeys(GetMeasState()); }

    void SetMeasKeys(int nState) override;
    void OnMeasUpdate(TPI::MeasHandleT nHandle) override;
    bool CanStore() override;
    bool Store() override;
    void ReportAveraging() override;

private:
    void StartStop();
    void Step(bool bForward);
    void UpdateDistanceToLast();
    void UpdateDisplayMaskPage();
    bool CreateDbApplication();
    SurveyPageDialogC& GetSurveyPage() const;
    /// The plain survey of the active sensor, which the surveyor may change there.
    void RunPlainSurvey();
    /// The point stored last has been averaged with others of its id.
    bool HasAverageToShow() const;
    /// The mean of the point stored last. The survey and its walk stay while it is open, so Quit is not offered
    /// there: Esc goes back to the survey.
    void ShowAveragingView();

    TpsSxsSurveyModelC& m_oModel;
    QAF::MeasSysUtilC m_oMeasSysSelector;
};

/// The settings of the survey, on one page.
class SxsConfigControllerC : public GUI::ControllerC {
public:
    explicit SxsConfigControllerC(SxsConfigModelC& oConfig);

    void OnF1Pressed() override;

protected:
    void OnActivate() override;
    /// The editor stores a mask at once, and the model follows a rename of the mask it chooses: without OK the stored
    /// choice follows as well, and nothing else is taken.
    void OnLeave(int nExitCode) override;

private:
    void FollowBoxes();

    SxsConfigModelC& m_oConfig;
    StringC m_strStoredMask;
    GUI::CheckBoxCtrlC* m_poShowAttribute;
    GUI::ComboLineCtrlC* m_poAttribute;
    GUI::CheckBoxCtrlC* m_poShowMask;
    QAF::DisplayMaskCtrlC* m_poMask;
    int m_nMethod = 1;
    int m_nDirection = 1;
    bool m_bShowAttribute = true;
    double m_dAttribute = 1;
    bool m_bShowDistance = true;
    bool m_bShowMask = true;
};

/// The cross-section survey: the templates first, then the survey; leaving the survey ends it.
class TpsSxsSurveyApplC : public GUI::ApplicationC {
public:
    TpsSxsSurveyApplC();

protected:
    void OnActivate() override;
    void OnControllerClosed(int nId, int nExitCode) override;

private:
    enum ControllerT { CTL_Survey = 1, CTL_Templates = 3 };

    bool LoadTemplates(bool bForceRead);
    void ShowTemplates(bool bAtStart);

    UTL::RefPtrC<TpsSxsSurveyModelC> m_poModel{new TpsSxsSurveyModelC};
};

} // namespace SXS::TPS
