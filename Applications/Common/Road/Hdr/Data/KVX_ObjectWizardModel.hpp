#pragma once

#include "Data/KVX_LastUsedItem.hpp"
#include "Data/KVX_Layer.hpp"
#include "Data/KVX_TaskData.hpp"
#include "GUI_Model.hpp"
#include "KSN_Dtm.hpp"
#include "ODM_Application.hpp"

#include <optional>

namespace KVX {

class DbRoadTaskAccessorC;

/// The loaded design and the work in hand: layers and terrain models, which of them and which lines are selected, the
/// shifts and slope options, and the saved tasks. It notifies nobody.
class ObjectWizardModelC : public GUI::ModelC {
public:
    enum ResetKindT { RESET_All, RESET_JobPart, RESET_Shifts };

    ObjectWizardModelC();
    ~ObjectWizardModelC() override;

    virtual void Reset(ResetKindT eKind);

    /// Loads the layers of the road job or, without any, makes one for the lines of the data job. Both load once for
    /// each reset, and tell whether there is anything.
    bool GetLayerFromDb();
    bool GetDTMFromDb();

    // Layers and terrain models. An index that names none gives null, or no name.
    std::size_t GetLayerCount() const { return m_oLayerCollection.size(); }
    RoadLayerPtrC GetLayer(std::size_t iIndex) const;
    StringC GetLayerName(std::size_t iIndex) const;
    RoadLayerPtrC GetSelectedLayer() const { return GetLayer(m_oTaskData.m_iSelectedLayer); }
    std::size_t GetSelectedLayerIndex() const;
    bool SetSelectedLayer(std::size_t iIndex);
    bool HasLayerCentreline(std::size_t iIndex) const;
    bool AllLayersHaveCentreline() const;
    void SetExtendLines(bool bExtend);

    std::size_t GetDTMCount() const { return m_oDtmCollection.size(); }
    KSN::DtmPtrC GetDTM(std::size_t iIndex) const;
    StringC GetDTMName(std::size_t iIndex) const;
    /// The number of its triangles.
    std::size_t GetDTMProperty(std::size_t iIndex) const;
    KSN::DtmPtrC GetSelectedDTM() const { return GetDTM(m_oTaskData.m_iSelectedDTM); }
    std::size_t GetSelectedDTMIndex() const;
    bool SetSelectedDTM(std::size_t iIndex);

    // Of a layer's centreline; undefined without one.
    double GetChainageBegin(std::size_t iLayer) const;
    std::pair<double, double> GetChainageMinMax(std::size_t iLayer) const;

    /// At the plot chainage: that of the selected layer, or one for each layer. Selecting another layer empties it.
    CrossSectionsT& GetCrossSectionCollection() { return m_aspCrossSections; }
    CrossSectionPtrC GetSelectedCrossSection() const { return FindSelectedSection(m_aspCrossSections); }
    CrossSectionPtrC FindSelectedSection(const CrossSectionsT& aspSections) const;
    /// Cuts the selected layer, or all, along a line and keeps the sections in the collection.
    void ComputeSections(CrossSectionsT& aspSections, const GMP::LineC& oCut, const ChainageC& oChainage,
                         bool bAllLayers) const;

    // The lines of the selected layer in their roles. The empty identity clears a role.
    ElementIdentityC GetSelectedLineId(LineTypeT eLineType) const;
    RoadStringlinePtrC GetSelectedLine(LineTypeT eLineType) const;
    /// False if the layer has no such line.
    bool SetSelectedLine(const ElementIdentityC& oIdentity, LineTypeT eLineType);
    /// The line that the active method refers to, such as the hinge; null for layers and terrain.
    RoadStringlinePtrC GetMethodLine() const;
    /// The one across from it, for the methods that have two.
    RoadStringlinePtrC GetMethodSecondLine() const;

    const TaskDataC& GetTaskData() const { return m_oTaskData; }
    const StringC& GetTaskName() const { return m_oTaskData.m_strName; }
    void SetTaskName(const StringC& strName) { m_oTaskData.m_strName = strName; }
    void SetTaskDescription1(const StringC& strText) { m_oTaskData.m_strDescription1 = strText; }
    void SetTaskDescription2(const StringC& strText) { m_oTaskData.m_strDescription2 = strText; }
    void SetTaskCreator(const StringC& strCreator) { m_oTaskData.m_strCreator = strCreator; }
    RefHingeLineT GetRefHingeLine() const { return m_oTaskData.m_eRefHingeLine; }
    void SetRefHingeLine(RefHingeLineT eSide) { m_oTaskData.m_eRefHingeLine = eSide; }
    bool GetExpandEndSlope() const { return m_oTaskData.m_bExpandEndSlope; }
    void SetExpandEndSlope(bool bExpand) { m_oTaskData.m_bExpandEndSlope = bExpand; }
    bool GetProj2ndLine() const { return m_oTaskData.m_bProj2ndLine; }
    void SetProj2ndLine(bool bProject) { m_oTaskData.m_bProj2ndLine = bProject; }
    std::uint32_t GetShiftChainClId() const { return m_oTaskData.m_ulShiftChainClId; }
    void SetShiftChainClId(std::uint32_t ulId) { m_oTaskData.m_ulShiftChainClId = ulId; }
    DesignShiftC& GetShiftHoriz() { return m_oTaskData.m_oShiftHoriz; }
    DesignShiftC& GetShiftVert() { return m_oTaskData.m_oShiftVert; }
    SlopeOptionsC& GetSlopeOptions() { return m_oTaskData.m_oSlope; }

    /// The chainage of the definition screen.
    const ChainageC& GetDefPlotChainage() const { return m_oDefPlotChainage; }
    void SetDefPlotChainage(const ChainageC& oChainage) { m_oDefPlotChainage = oChainage; }
    bool IsCentrelineChanged() const { return m_bCentrelineChanged; }
    void SetCentrelineChanged(bool bChanged) { m_bCentrelineChanged = bChanged; }
    int GetWizardMode() const { return m_nWizardMode; }
    void SetWizardMode(int nMode) { m_nWizardMode = nMode; }

    // For screens whose edits act at once and are undone by back
    virtual void BackupTaskData() { m_oTaskDataBackup = m_oTaskData; }
    virtual void RestoreTaskData() { m_oTaskData = m_oTaskDataBackup; }

    /// Keeps the slope options for the next run.
    virtual bool StoreSettings() { return m_oTaskData.m_oSlope.StoreSettings(); }
    virtual bool LoadExtSettings() { return false; }
    virtual bool StoreExtSettings() { return false; }

    // Tasks lie in the road job, those of the terrain check in the terrain job. Only the active method's are listed.
    bool LoadAllTasks(bool bForce);
    std::size_t GetTaskItemCount() const { return m_oTasksByName.size(); }
    /// Null beyond the end.
    const TaskItemC* GetTaskItem(std::size_t iIndex, ListKindT eKind) const;
    const TaskItemC* FindTaskItem(const StringC& strName) const;
    bool IsTaskNameUsed(const StringC& strName) const { return FindTaskItem(strName) != nullptr; }
    /// The method's name and the first number that is free.
    StringC GetDefaultTaskName() const;

    /// The task last stored or loaded; 0 for none.
    std::uint32_t GetCurrentTaskId() const { return m_ulCurrentTaskId; }
    void SetCurrentTaskId(std::uint32_t ulTaskId) { m_ulCurrentTaskId = ulTaskId; }
    /// As a new task or over the current one. The lists stay as they are.
    bool StoreTask(bool bUpdate);
    /// Into this model and the active setout model.
    bool LoadTask(std::uint32_t ulTaskId);
    /// The name, descriptions and creator that a stored task holds, read without loading the task.
    std::optional<TaskDataC> ReadTaskNames(std::uint32_t ulTaskId) const;
    /// Saves the chainage, increment and stake offsets that the work has reached, if there is a current task.
    bool UpdateCurrentTask();
    bool DeleteTask(std::uint32_t ulTaskId);

    /// Three letters that mark the tasks of a method in the job.
    virtual StringC GetTaskCode(int nMethodId) const;
    virtual StringC GetTaskTypeText() const;

protected:
    virtual std::unique_ptr<DbRoadTaskAccessorC> CreateTaskAccessor() const;
    // For the fields of tunnel and rail. Each is called after the road's own have been dealt with.
    virtual void WriteTaskExtension(DbRoadTaskAccessorC& /*oRecord*/) {}
    virtual void ReadTaskExtension(const DbRoadTaskAccessorC& /*oRecord*/) {}
    virtual void ApplyTaskExtension(const DbRoadTaskAccessorC& /*oRecord*/) {}
    virtual void UpdateTaskExtension(DbRoadTaskAccessorC& /*oRecord*/) {}

private:
    std::unique_ptr<DbRoadTaskAccessorC> OpenTask(const ODM::DbRefC& oTask) const;
    StringC MakeRecordCode() const;
    /// False, with nothing changed, if the layer, terrain model or a line that the task needs is gone.
    bool SelectDesignOf(const DbRoadTaskAccessorC& oRecord);
    void ReadTask(const DbRoadTaskAccessorC& oRecord);
    void WriteTask(DbRoadTaskAccessorC& oRecord);

    KSN::LayerCollectionC m_oLayerCollection;
    KSN::DtmCollectionC m_oDtmCollection;
    CrossSectionsT m_aspCrossSections;
    TaskDataC m_oTaskData;
    TaskDataC m_oTaskDataBackup;
    ChainageC m_oDefPlotChainage;
    bool m_bCentrelineChanged = false;
    int m_nWizardMode = 1;

    std::vector<TaskItemC> m_oTasksByName;
    std::vector<TaskItemC> m_oTasksByTime;
    bool m_bTasksLoaded = false;
    std::uint32_t m_ulCurrentTaskId = 0;
};

} // namespace KVX
