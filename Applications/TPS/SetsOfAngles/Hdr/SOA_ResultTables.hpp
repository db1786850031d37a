#pragma once

#include "GUI_Controller.hpp"
#include "GUI_ListCtrl.hpp"
#include "SOA_Model.hpp"

namespace SOA {

/// The results of the sets in a table: per set, or per target of one set, for angles or distances. A row can be
/// switched in or out of the reduction, which is computed again at once; at least two sets and two targets stay in.
class ViewResultControllerC : public GUI::ControllerC {
public:
    /// The tables, as the sets model's result view names them.
    enum ModeT { RV_AngleSets = 0, RV_AngleTargets = 1, RV_DistSets = 2, RV_DistTargets = 3 };
    enum ChildT { SOA_ViewAngleResultOfPoint = 1, SOA_ViewDistResultOfPoint = 2 };

    ViewResultControllerC(SetsModelC& oModel, ModeT eMode);

protected:
    void OnInitialize() override;
    void OnActivate() override;
    void OnLeave(int nExitCode) override;
    void OnControllerClosed(int nId, int nExitCode) override;
    void OnF1Pressed() override;

private:
    bool IsSetTable() const { return m_eMode == RV_AngleSets || m_eMode == RV_DistSets; }
    bool IsAngleTable() const { return m_eMode == RV_AngleSets || m_eMode == RV_AngleTargets; }
    ListT GetList() const { return IsSetTable() ? LIST_Set : LIST_Target; }
    bool IsUsed(std::uint16_t unNumber) const;
    std::uint16_t CountUsed() const;
    void Fill();
    void FillRow(std::uint16_t unNumber, GUI::RowC& oRow) const;
    void OpenTargets();
    void SwitchUse();
    void ShowTooFew() const;
    void SetKeys();

    SetsModelC& m_oModel;
    ModeT m_eMode;
    GUI::ListMultiColCtrlC* m_poList = nullptr;
};

} // namespace SOA
