#pragma once

#include "GUI_Controller.hpp"
#include "Screens/EXP_LxmlModel.hpp"

namespace EXP {

/// The export screen: runs one export after another, and reports how each ended. The style-sheet export has no
/// settings to edit, and leaves those of the LandXML export alone.
class LxmlControllerC : public GUI::ControllerC {
public:
    explicit LxmlControllerC(ExportModeT eMode);

    void OnF1Pressed() override;
    void OnF2Pressed() override;

protected:
    void OnControllerClosed(int nId, int nExitCode) override;

private:
    enum DialogT { DLG_Export = 1 };
    enum ChildT { CID_Config = 1 };

    GUI::DialogC& GetExportDialog() const { return *GetDialog(DLG_Export); }
    void StoreConfigData() const;
    bool CanExport() const;
    ReportC RunExport() const;
    void ShowReport(const ReportC& oReport);
    StringC DescribeSuccess(const ReportC& oReport) const;
    /// Says what went into the file and where it is.
    void OfferAnotherExport(const StringC& strContents);
    void OfferAnotherAfterFailure(const StringC& strReason);

    LxmlModelC& m_oModel;
};

} // namespace EXP
