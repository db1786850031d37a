#pragma once

#include "GUI_Controller.hpp"
#include "Measure/QTF_Measurement.hpp"
#include "SOA_Model.hpp"
#include "SOA_PointListModel.hpp"
#include "TPI_Sensor.hpp"

#include <optional>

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
    enum ChildT { SOA_DataManager = 1, SOA_Survey = 2, SOA_ChangeFace = 3, SOA_PointList = 4 };

    DefinePointListControllerC(SetsModelC& oModel, PointsListsModelC& oPointLists);

protected:
    void OnInitialize() override;
    void OnEnter() override;
    void OnResume() override;
    void OnSuspend() override;
    void OnLeave(int nExitCode) override;
    void OnControllerClosed(int nId, int nExitCode) override;

private:
    void Learn();
    /// Before the first target, while the instrument could aim by itself but does not, offers to switch it on.
    void OfferAutomaticAiming() const;
    /// A reflectorless target has no reflector height: while the instrument measures without a prism the height is
    /// 0, and the height of before comes back once it measures to a prism again.
    void FollowTargetKind();
    void SetTargetKind();
    /// SHIFT F5: with running ids a learned target proposes the id after its own; with individual ids the line is
    /// left empty for the next to be typed.
    void SetIdKey();
    void ProposeNextId();
    /// True when the list may be taken for sets.
    bool FinishLearning();
    /// True when the list editor was opened.
    bool OfferToStoreAsPointList();
    /// In A1 A2 B1 B2 a target learned in both faces leaves the telescope in face II, and the next is learned in face
    /// I.
    void ChangeFaceForNextTarget();
    void PickPoint();
    void TakePickedPoint();
    void Refresh();
    void ShowAdditiveConstant();

    SetsModelC& m_oModel;
    PointsListsModelC& m_oPointLists;
    GUI::ComboLineCtrlC* m_poLearned = nullptr;
    GUI::ComboLineCtrlC* m_poAddConst = nullptr;
    GUI::ComboLineCtrlC* m_poPointId = nullptr;
    GUI::ComboLineCtrlC* m_poTargetKind = nullptr;
    GUI::CheckBoxCtrlC* m_poAutoMeasure = nullptr;
    bool m_bIndividualIds = false;
    /// The target being learned, and how many the list held before it.
    StringC m_strLearning;
    std::uint16_t m_unTargetsBefore = 0;
    /// The reflector height that was set before the instrument went reflectorless.
    std::optional<double> m_oSavedReflectorHeight;
    OBS::ObserverC m_oSensorObserver{[this](int nCode, int) {
        if (nCode == TPI::SensorC::EV_SettingsChanged)
            FollowTargetKind();
    }};
};

} // namespace SOA
