#pragma once

#include "GUI_Tabs.hpp"
#include "REP_DefineRefPlaneModel.hpp"

namespace QAF {
class DataManagementPointCtrlC;
} // namespace QAF

namespace REP {

class ManagePointsTabbedControllerC;
class PlaneComboLineCtrlC;

/// A page of a plane definition. A control whose id is an item of the definition model shows that item and writes it
/// at each edit; the point choices and the plane choice act on the model at once.
class DefinitionDialogC : public GUI::DialogC {
public:
    DefinitionDialogC(DefineReferencePlaneModelC& oModel, const StringC& strTitle);

    DefineReferencePlaneModelC& GetDefinition() const { return m_oModel; }

protected:
    void UpdateFromModel() override;
    void OnCtrlEvent(int nEvent, int nCtrlId) override;

    /// Shows and hides what depends on the check boxes and the kind of offset.
    void UpdateCtrlStates();

private:
    DefineReferencePlaneModelC& m_oModel;
};

/// How the plane comes about: from points measured now, from job points, or a plane of the job.
class CreateOrSelectPlaneDialogC : public DefinitionDialogC {
public:
    explicit CreateOrSelectPlaneDialogC(DefineReferencePlaneModelC& oModel);

protected:
    void OnShow() override;

private:
    GUI::RadioGroupCtrlC* m_poMethod = nullptr;
};

/// The name of a new plane.
class EditPlaneIdDialogC : public DefinitionDialogC {
public:
    explicit EditPlaneIdDialogC(DefineReferencePlaneModelC& oModel);
};

/// A plane of the job, with the facts of the one chosen.
class SelectPlaneDialogC : public DefinitionDialogC {
public:
    explicit SelectPlaneDialogC(DefineReferencePlaneModelC& oModel);

    /// Loads the plane chosen into the definition and makes it the application's plane.
    void ApplySelectedPlane();
    /// Null while the job has no plane.
    ODM::FeatureRefC GetSelectedPlaneRef() const;

protected:
    void OnShow() override { ApplySelectedPlane(); }
    void OnCtrlEvent(int nEvent, int nCtrlId) override;

private:
    PlaneComboLineCtrlC* m_poPlanes = nullptr;
};

/// The local plane coordinates: origin point, its local X and Z, and the point on the positive side. As a tab it has
/// the switch that turns them on; as a step of the wizard they are always shown.
class OriginPageDialog : public DefinitionDialogC {
public:
    OriginPageDialog(DefineReferencePlaneModelC& oModel, bool bTabPage);

    /// Shows the model's positive-side point, or gives the model the first point offered.
    void RefreshPositivePoint();

protected:
    void OnShow() override;
};

/// The offset of the plane: by a distance, or through a point.
class OffsetPageDialogC : public DefinitionDialogC {
public:
    explicit OffsetPageDialogC(DefineReferencePlaneModelC& oModel);
};

/// Leads the surveyor from the method to a plane that is stored in the job and loaded into the application model.
/// It closes with OK, with `EC_KEY_EDIT` when a stored plane no longer yields a plane, or back from its first step.
class DefineRefPlaneWizzardControllerC : public GUI::ControllerC {
public:
    enum PanelT {
        PNL_CREATE_OR_SELECT_PLANE = 1,
        PNL_SELECT_PLANE = 2,
        PNL_EDIT_PLANE_ID = 3,
        PNL_MANAGE_POINTS = 4,
        PNL_ORIGIN = 5,
        PNL_OFFSET = 6,
        PNL_CONFIG = 7,
        PNL_SURVEY = 8,
    };
    enum MethodT { MT_Measure = 0, MT_JobPoints = 1, MT_Select = 2 };

    explicit DefineRefPlaneWizzardControllerC(RefPlaneModelC& oModel);

    DefineReferencePlaneModelC& GetDefinition() const { return *m_poDefinition; }
    void OnF1Pressed() override;

protected:
    void OnActivate() override;
    /// Back on a later step goes to the step before it.
    bool CanClose(bool bAsked) override;
    void OnDialogClosed(int nId, int nExitCode) override { OnPanelClosed(nId, nExitCode); }
    void OnControllerClosed(int nId, int nExitCode) override { OnPanelClosed(nId, nExitCode); }

private:
    bool RunPanel(int nPanelId);
    void OnPanelClosed(int nPanelId, int nExitCode);
    void NextPanel(int nPanelId, bool bForward);
    int GetActivePanel() const;
    /// Creates the plane from the definition, stores it, and makes it the application's plane. False after a message.
    bool CreateAndStorePlane();
    void SelectStoredPlane();

    RefPlaneModelC& m_oModel;
    UTL::RefPtrC<DefineReferencePlaneModelC> m_poDefinition;
};

/// Edits the application's plane: its id, points, local coordinates and offset. F1 checks, stores and reloads it, and
/// closes with OK; back stores nothing.
class EditRefPlaneTabbedControllerC : public GUI::TabbedControllerC {
public:
    explicit EditRefPlaneTabbedControllerC(RefPlaneModelC& oModel);

    void OnF1Pressed() override;

protected:
    void OnResume() override;

private:
    RefPlaneModelC& m_oModel;
    UTL::RefPtrC<DefineReferencePlaneModelC> m_poDefinition;
    OriginPageDialog* m_poOrigin = nullptr;
};

/// Runs the checks of a definition before it is stored, in order; each tells the surveyor why it fails.
bool CheckDefinition(DefineReferencePlaneModelC& oModel, bool bWithPlaneId);

} // namespace REP
