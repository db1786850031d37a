#pragma once

#include "Data/KVX_TaskData.hpp"
#include "Shell/KVX_RoadBaseDialog.hpp"
#include "Shell/KVX_SelectScope.hpp"

namespace KVX {

/// The page of one design shift. Edits act at once, but for the chainages, which it leaves to its controller.
class ShiftBaseDialogC : public RoadBaseDialogC {
public:
    enum : int {
        LID_Apply = LID_First,
        LID_Kind,
        LID_ChainageBegin,
        LID_ShiftBegin,
        LID_ChainageEnd,
        LID_ShiftEnd,
        LID_BeforeAfter,
    };

    using RoadBaseDialogC::RoadBaseDialogC;

    virtual DesignShiftC& GetShift() const = 0;

protected:
    /// Of a shift as it is shown to the one that is stored.
    virtual double GetScale() const = 0;

    int GetLineId(int nPosition) const override;
    std::unique_ptr<GUI::BaseCtrlC> CreateLineCtrl(int nLineId) override;
    /// A shift without chainages gets the whole centreline.
    void UpdateFromModel() override;
    void OnCtrlEvent(int nEvent, int nCtrlId) override;
};

class ShiftHorizDialogC : public ShiftBaseDialogC {
public:
    ShiftHorizDialogC() : ShiftBaseDialogC(DLG_ShiftHoriz) {}

    DesignShiftC& GetShift() const override;

protected:
    double GetScale() const override;
    std::unique_ptr<GUI::BaseCtrlC> CreateLineCtrl(int nLineId) override;
};

/// A terrain model has no chainages: its shift is one value.
class ShiftVertDialogC : public ShiftBaseDialogC {
public:
    ShiftVertDialogC() : ShiftBaseDialogC(DLG_ShiftVert) {}

    DesignShiftC& GetShift() const override;

protected:
    double GetScale() const override { return 1.0; }
    int GetLineId(int nPosition) const override;
    std::unique_ptr<GUI::BaseCtrlC> CreateLineCtrl(int nLineId) override;
};

/// Runs the page of a shift, and finds the scopes of its chainages.
class ShiftBaseControllerC : public SelectScopeControllerC {
public:
    ShiftBaseControllerC(std::unique_ptr<ShiftBaseDialogC> poDialog, int nDialogId);

    /// False if the surveyor has been told what is wrong, or has a scope to choose.
    bool CheckBeforeLeave();

protected:
    virtual ChainageC GetChainageBegin() const { return m_poDialog->GetShift().m_oChainageBegin; }
    virtual ChainageC GetChainageEnd() const { return m_poDialog->GetShift().m_oChainageEnd; }
    virtual void SetChainageBegin(const ChainageC& oChainage) { m_poDialog->GetShift().m_oChainageBegin = oChainage; }
    virtual void SetChainageEnd(const ChainageC& oChainage) { m_poDialog->GetShift().m_oChainageEnd = oChainage; }
    virtual bool IsShiftApplied() const { return m_poDialog->GetShift().m_bApply; }
    virtual bool CheckRange(const ChainageC& oBegin, const ChainageC& oEnd) const;
    /// Whether the page has chainages to check.
    virtual bool IsPageApplicable() const;

    void OnScopeSelected(const ChainageC& oChainage) override;
    void OnCtrlEvent(GUI::DialogC& oDialog, int nEvent, int nCtrlId) override;

private:
    /// True if the chainage has its scope now.
    bool SetChainage(bool bBegin, ChainageC oChainage);

    ShiftBaseDialogC* m_poDialog;
    bool m_bEditingBegin = false;
};

/// The two pages of the design shifts. Any way out but OK undoes the edits.
class ShiftTabbedControllerC : public GUI::TabbedControllerC {
public:
    ShiftTabbedControllerC();

    void OnF1Pressed() override;

protected:
    virtual void CreatePages();
    virtual std::unique_ptr<GUI::ControllerC> CreateHorizController();
    virtual std::unique_ptr<GUI::ControllerC> CreateVertController();

    void OnActivate() override;
    void OnLeave(int nExitCode) override;
};

} // namespace KVX
