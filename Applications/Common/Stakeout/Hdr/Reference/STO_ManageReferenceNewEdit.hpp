#pragma once

#include "GUI_Tabs.hpp"
#include "Points/QAF_DataManagement.hpp"
#include "Reference/STO_ManageReferenceModel.hpp"

namespace STO {

/// The input page of a reference. Each edit goes to the model at once.
class ManageNewEditInputDlgC : public GUI::DialogC {
public:
    explicit ManageNewEditInputDlgC(ManageReferenceNewEditModelC& oModel) : m_oModel(oModel) {}
    ~ManageNewEditInputDlgC() override { RestoreMeasJob(); }

    /// Null if the reference can be stored; else, after a message, the line to correct.
    GUI::BaseCtrlC* ValidateInput();

protected:
    void CreateCtrls() override;
    void UpdateFromModel() override;
    void UpdateModel() override;
    void OnCtrlEvent(int nEvent, int nCtrlId) override;

private:
    using ModelC = ManageReferenceNewEditModelC;

    void AddPointLine(ModelC::PointT ePoint);
    void FillDefaultPoints();
    void ShowMethod();
    void MeasurePoint(QAF::DataManagementPointCtrlC& oCtrl);
    void RestoreMeasJob();
    GUI::BaseCtrlC* ValidateName() const;
    GUI::BaseCtrlC* ValidatePoints() const;
    GUI::BaseCtrlC* ValidateValues() const;

    ModelC& m_oModel;
    GUI::ComboLineCtrlC* m_poRefIdCtrl = nullptr;
    std::array<GUI::ComboLineCtrlC*, ModelC::PT_Count> m_apoPointCtrls{};
    GUI::ComboLineCtrlC* m_poAzimutCtrl = nullptr;
    GUI::ComboLineCtrlC* m_poHDistGridCtrl = nullptr;
    GUI::ComboLineCtrlC* m_poGradeCtrl = nullptr;
    GUI::ComboLineCtrlC* m_poDHeightCtrl = nullptr;
    GUI::ComboLineCtrlC* m_poRadiusCtrl = nullptr;
    GUI::ComboLineCtrlC* m_poLengthCtrl = nullptr;
    /// The measurement job, while the reference's job stands in for it.
    std::optional<ODM::DbDatabaseInfoC> m_oSysMeasJobDbInfo;
};

/// Creates or renames a reference line or arc. It closes with OK once that has been stored.
class ManageReferenceNewEditControllerC : public GUI::TabbedControllerC {
public:
    explicit ManageReferenceNewEditControllerC(ManageReferenceNewEditModelC& oModel);

    void OnF1Pressed() override;

protected:
    void OnEnter() override;

private:
    ManageReferenceNewEditModelC& m_oModel;
    ManageNewEditInputDlgC* m_poInputPage;
};

} // namespace STO
