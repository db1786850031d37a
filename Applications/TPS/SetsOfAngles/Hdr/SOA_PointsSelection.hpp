#pragma once

#include "GUI_Controller.hpp"
#include "Measure/QTF_Measurement.hpp"
#include "SOA_Model.hpp"
#include "SOA_PointListModel.hpp"

namespace SOA {

/// Where the targets come from: learned anew, or those in hand. It closes with `EC_KEY_CONT` to measure sets.
class PointsSelectionControllerC : public GUI::ControllerC {
public:
    enum ChoiceT { DS_PreviousGroup = 1, DS_NewGroup = 2, DS_MeasureSets = 3 };
    enum ChildT { CTL_Config = 40, SOA_ManagePointList = 41, SOA_DefinePointList = 42 };

    explicit PointsSelectionControllerC(SetsModelC& oModel);

protected:
    void OnInitialize() override;
    void OnEnter() override;
    void OnControllerClosed(int nId, int nExitCode) override;
    void OnF1Pressed() override;

private:
    /// The title names the list in hand while the sets are chosen.
    void UpdateTitle();
    /// Ends a learning that was left unfinished; false, after a message, with too few targets.
    bool TakeTargetsForSets();

    SetsModelC& m_oModel;
    UTL::RefPtrC<PointsListsModelC> m_poPointListModel;
    GUI::ComboLineCtrlC* m_poChoice = nullptr;
    StringC m_strListName;
};

/// Learns the targets one by one: the surveyor names a target, aims and measures it; the learning survey measures
/// what else its measuring order asks for in set 1.
class DefinePointListControllerC : public GUI::ControllerC {
public:
    enum ChildT { SOA_DataManager = 1, SOA_Survey = 2, SOA_PointList = 4 };

    DefinePointListControllerC(SetsModelC& oModel, PointsListsModelC& oPointLists);

protected:
    void OnInitialize() override;
    void OnEnter() override;
    void OnControllerClosed(int nId, int nExitCode) override;

private:
    void Learn();
    /// True when the list may be taken for sets.
    bool FinishLearning();
    /// True when the list editor was opened.
    bool OfferToStoreAsPointList();
    void PickPoint();
    void TakePickedPoint();
    void Refresh();
    void ShowAdditiveConstant();

    SetsModelC& m_oModel;
    PointsListsModelC& m_oPointLists;
    GUI::ComboLineCtrlC* m_poLearned = nullptr;
    GUI::ComboLineCtrlC* m_poAddConst = nullptr;
    GUI::ComboLineCtrlC* m_poPointId = nullptr;
    GUI::CheckBoxCtrlC* m_poAutoMeasure = nullptr;
};

} // namespace SOA
