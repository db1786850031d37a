#pragma once

#include "Data/KVX_ObjectWizardModel.hpp"
#include "KVT_Ids.hpp"
#include "Records/KVX_RoadTaskAccessor.hpp"

namespace KVT {

/// The tunnel's part of a task: the tunnel shift, and the options of the methods.
struct TunnelTaskDataC {
    enum ShiftMethodT { SHIFT_Linear = 0, SHIFT_Constant = 1 };
    enum ResetT { RESET_All = 0, RESET_Options = 1, RESET_Shift = 2 };

    void Reset(int nKind);

    // The shift widens the profile, for all methods.
    bool m_bApplyShift = false;
    int m_lShiftMethod = SHIFT_Constant;
    double m_dShiftValue = 0.0;
    double m_dShiftEndValue = 0.0; ///< carried through the task only
    ChainageC m_oShiftChainageBegin{0.0};
    ChainageC m_oShiftChainageEnd{0.0};
    // Stake face
    bool m_bApplyJumboGuidance = false;
    bool m_bCheckJumboPosition = false;
    ValueC m_oJumboLength = 2.0;
    ValueC m_oJumboLengthTol = 0.1;
    ValueC m_oJumboDrilledLength = 1.0;
    bool m_bJumboChoice = false;
    // Check profile
    bool m_bApplyReflRadius = false;
    ValueC m_oReflRadius = 0.25;
    // Scan
    int m_nScanTask = 0;
    int m_nScanMode = 0;
    ValueC m_oScanInterval = 0.5;
    bool m_bScanHandleOn = false;
    int m_nScanHandleT = 0;
};

/// A road task with the tunnel's fields. Their odd spellings are those that jobs hold.
class TaskAccessorC : public KVX::DbRoadTaskAccessorC {
public:
    using DbRoadTaskAccessorC::DbRoadTaskAccessorC;

    /// 1 for a layer without profiles.
    ODM_FIELD(UInt8, TaskTypeTunnel, "_TaskTypeTunnel");
    ODM_FIELD(Bool, ApplyShiftTun, "_ApplyShiftTun");
    ODM_FIELD(UInt8, ShiftTunMethod, "_ShiftTunMethod");
    ODM_FIELD(Double, ShiftTunnel, "_ShiftTunnel");
    ODM_FIELD(Double, ShiftEndTunnel, "_ShiftEndTunnel");
    ODM_FIELD(Double, ChBegShfTunnel, "_ChBegShfTunnel");
    ODM_FIELD(Double, ChEndShfTunnel, "_ChEndShfTunnel");
    ODM_FIELD(Bool, ApplyJumboGuid, "_ApplyJumboGuid");
    ODM_FIELD(Double, JumboLength, "_JumboLength");
    ODM_FIELD(Double, JumboLenghtTol, "_JumboLenghtTol");
    ODM_FIELD(Double, JumboDriLength, "_JumboDriLength");
    ODM_FIELD(Bool, CheckJumboPos, "_CheckJumboPos");
    ODM_FIELD(Bool, ApplyReflRadius, "_ApplyReflRadius");
    ODM_FIELD(Double, ReflRadius, "_ReflRadius");
    ODM_FIELD(Int16, ScanTask, "_ScanTask");
    ODM_FIELD(Int16, ScanMode, "_ScanMode");
    ODM_FIELD(Double, ScanInterval, "_ScanInterval");
    ODM_FIELD(Bool, ScanHandleOn, "_ScanHandleOn");
    ODM_FIELD(Int16, ScanHandleT, "_ScanHandleT");
};

/// The road's wizard model with the tunnel's task data, and the status of the last profile that the layer built.
class TunnelObjectWizardModelC : public KVX::ObjectWizardModelC {
public:
    static constexpr int SETTINGS_SET = 6;
    static constexpr std::uint32_t SETTINGS_VERSION = 3;

    TunnelObjectWizardModelC();

    void Reset(ResetKindT eKind) override;
    void BackupTaskData() override;
    void RestoreTaskData() override;
    /// The options of the methods, kept between runs; the shift lives in the task only.
    bool LoadExtSettings() override;
    bool StoreExtSettings() override;
    StringC GetTaskCode(int nMethodId) const override;
    StringC GetTaskTypeText() const override;

    TunnelTaskDataC& GetTunnelData() { return m_oTunnel; }
    const TunnelTaskDataC& GetTunnelData() const { return m_oTunnel; }

    int GetSectionStatus() const { return m_lSectionStatus; }
    void SetSectionStatus(int nStatus) { m_lSectionStatus = nStatus; }
    /// Whether the selected layer is a tunnel layer with profiles.
    bool IsTunnelLayerWithProfiles() const;

    bool IsShiftApplied() const { return m_oTunnel.m_bApplyShift; }
    int GetShiftMethod() const { return m_oTunnel.m_lShiftMethod; }
    double GetShiftValue() const { return m_oTunnel.m_dShiftValue; }
    bool IsReflRadiusApplied() const { return m_oTunnel.m_bApplyReflRadius; }
    double GetReflRadius() const { return m_oTunnel.m_oReflRadius.GetOr(0.0); }
    bool IsJumboGuidanceApplied() const { return m_oTunnel.m_bApplyJumboGuidance; }
    bool GetJumboChoice() const { return m_oTunnel.m_bJumboChoice; }
    int GetScanTask() const { return m_oTunnel.m_nScanTask; }

protected:
    std::unique_ptr<KVX::DbRoadTaskAccessorC> CreateTaskAccessor() const override;
    void WriteTaskExtension(KVX::DbRoadTaskAccessorC& oRecord) override;
    void ReadTaskExtension(const KVX::DbRoadTaskAccessorC& oRecord) override;
    void UpdateTaskExtension(KVX::DbRoadTaskAccessorC& oRecord) override { WriteTaskExtension(oRecord); }

private:
    TunnelTaskDataC m_oTunnel;
    TunnelTaskDataC m_oTunnelBackup;
    int m_lSectionStatus = 0;
};

} // namespace KVT
