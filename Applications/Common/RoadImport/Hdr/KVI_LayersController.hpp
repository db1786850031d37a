#pragma once

#include "GUI_Controller.hpp"
#include "GUI_ListCtrl.hpp"
#include "KVI_ImporterModel.hpp"

namespace KVI {

/// Chooses the layers to import, of which the model must have some. Every choice goes into the layers at once.
class LayersControllerC : public GUI::ControllerC {
public:
    /// Without `bAllowEdit` a layer is taken or left as a whole.
    LayersControllerC(ImporterModelC& oModel, bool bAllowEdit);

    void OnF1Pressed() override;

protected:
    void OnControllerClosed(int nId, int nExitCode) override;

private:
    CNV::LayerElmC& GetCurrentLayer() const { return m_oModel.aoLayers[m_poLayers->GetIndex()]; }
    void FillRow(GUI::RowC& oRow) const;
    void UseAll(bool bUse);
    void EditLayer();

    ImporterModelC& m_oModel;
    GUI::ListIteratorPtrC m_poLayers;
};

} // namespace KVI
