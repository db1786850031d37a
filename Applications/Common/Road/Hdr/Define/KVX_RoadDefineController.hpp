#pragma once

#include "Data/KVX_TaskData.hpp"
#include "Define/KVX_DefineController.hpp"

namespace KVX {

class RoadDefineManualSlopeHingeOffDialogC;

/// The definition of the road's methods. For those with a single line it is the first page of a frame.
class RoadDefineControllerC : public DefineControllerC {
public:
    /// The page follows this one in its frame, and outlives neither.
    void SetHingePage(RoadDefineManualSlopeHingeOffDialogC& oPage);

protected:
    std::unique_ptr<DefineDialogC> CreateDefineDialog() override;
    bool IsDefinitionValid() override { return FindDefinitionError().strMessage.IsEmpty(); }
    void ShowDefinitionError() override;
    bool UsesStakeChainage() const override;
    bool IsChainageKeyShown() const override;
    std::unique_ptr<GUI::ControllerC> CreateShiftController() override;
    bool CanSaveTask() override;
    void UpdateFromConfig() override;
    void SetFunctionKeys() override;
    void OnLineEvent(int nEvent, int nLineId) override;
    bool IsShiftApplied() const override;
    bool TakesChainageFromPosition() const override;
    void OnDefinitionTakenOver() override;
    void OnControllerClosed(int nId, int nExitCode) override;

private:
    struct ErrorC {
        StringC strMessage{};
        bool bOnHingePage = false;
    };

    static ErrorC FindDefinitionError();
    static ErrorC FindManualSlopeError();
    void OnChainageEntered();
    void OpenSelection(int nLineId);
    void ShowPage(int nPageId) const;

    /// As it was when measuring was last left.
    TaskDataC m_oMeasured;
    RoadDefineManualSlopeHingeOffDialogC* m_poHingePage = nullptr;
};

/// The frame for the methods with a single line: the definition, the hinge of a manual slope, and the map.
class RoadDefineTabbedControllerC : public GUI::TabbedControllerC {
public:
    RoadDefineTabbedControllerC();

    void OnF1Pressed() override;

protected:
    void OnInitialize() override;
    void OnPageChanging(int nNewIndex) override;

private:
    RoadDefineControllerC* m_poDefinition = nullptr;
};

} // namespace KVX
