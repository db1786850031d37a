#pragma once

#include "Data/KVX_Layer.hpp"
#include "GUI_Tabs.hpp"
#include "ODM_Database.hpp"

namespace KVX {

/// One line of a layer, as it was loaded and as it has been edited. A line without geometry has no chainages.
struct EditDataLineItemC {
    KSN::UniqueIdT ulId = 0;
    StringC strName{};
    bool bLoadedUse = true;
    bool bUse = true;
    ValueC oDesignStart{}; ///< Without any chainage shift.
    ValueC oLoadedStart{};
    ValueC oLoadedEnd{};
    ValueC oStart{};

    bool IsChainageChanged() const { return (oStart - oLoadedStart).Abs() > 0.0; }
};

/// The changes to one layer: which lines are used, which is the centreline, and where their chainages start.
class EditDataModelC : public GUI::ModelC {
public:
    EditDataModelC(const ODM::DbDatabaseC& oJob, const KSN::LayerC& oLayer);

    std::vector<EditDataLineItemC>& GetLines() { return m_aoLines; }
    /// 0 if there is none.
    KSN::UniqueIdT GetNewCentrelineId() const { return m_ulNewCentrelineId; }
    void SetNewCentrelineId(KSN::UniqueIdT ulId) { m_ulNewCentrelineId = ulId; }
    /// The centreline as edited, or null.
    EditDataLineItemC* GetChainageLine();
    /// Whether the layer's chainages no longer mean what they did.
    bool AreChainagesChanged();

    /// Writes all changes or, with a message, none. Layers that are loaded stay as they were.
    bool Store() const;

private:
    ODM::DbDatabaseC m_oJob;
    KSN::UniqueIdT m_ulLayerId;
    KSN::UniqueIdT m_ulOldCentrelineId = 0;
    KSN::UniqueIdT m_ulNewCentrelineId = 0;
    std::vector<EditDataLineItemC> m_aoLines;
};

/// Edits a layer on a page of its lines and a page of its chainage. It closes with OK only once all is stored.
class EditDataControllerC : public GUI::TabbedControllerC {
public:
    EditDataControllerC(const ODM::DbDatabaseC& oJob, const KSN::LayerC& oLayer);

    EditDataModelC& GetEdits() const { return *GetModelAs<EditDataModelC>(); }
    void OnF1Pressed() override;

protected:
    void OnLeave(int nExitCode) override;
};

} // namespace KVX
