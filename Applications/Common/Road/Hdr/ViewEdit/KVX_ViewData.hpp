#pragma once

#include "ViewEdit/KVX_ViewDataModel.hpp"

namespace KVX {

class ViewDataMapControllerC;

/// Shows the design at a chainage, and steps along it: one line in detail, all lines, and a plot.
class ViewDataTabbedControllerC : public GUI::TabbedControllerC {
public:
    ViewDataTabbedControllerC(ViewEditDataModelC& oData, KSN::UniqueIdT ulFirstLine);

    ViewDataModelC& GetView() const { return *GetModelAs<ViewDataModelC>(); }
    /// Brings the title and all pages up to the model. The plot may be moved to show the selected line.
    void UpdateView(bool bCentre);

protected:
    void OnLeave(int nExitCode) override;
    void OnControllerClosed(int nId, int /*nExitCode*/) override { RemoveController(nId); }

private:
    void StepChainage(const ValueC& oDistance);
    void OnReinitialiseSearch();

    ViewDataMapControllerC* m_poMapController;
};

} // namespace KVX
