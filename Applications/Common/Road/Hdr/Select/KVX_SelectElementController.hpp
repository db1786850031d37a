#pragma once

#include "GUI_Tabs.hpp"

namespace KVX {

class SelectElementModelC;

/// Chooses the lines of the model's active list type: from the data job, from the layer, or on the map. It works on a
/// copy, which OK hands to the object wizard model. Its opener cuts the cross section again afterwards.
class SelectElementTabbedControllerC : public GUI::TabbedControllerC {
public:
    explicit SelectElementTabbedControllerC(SelectElementModelC& oModel);

    void OnF1Pressed() override;

protected:
    /// A refusal is explained to the surveyor.
    virtual bool CheckSelection() const;

    void OnInitialize() override;
    void OnActivate() override;
    void OnLeave(int nExitCode) override;

private:
    SelectElementModelC& GetElements() const;
    void OnReinitialiseSearch();
    bool LoadCfgSetData();
    bool StoreCfgSetData() const;
};

} // namespace KVX
