#pragma once

#include "GUI_Controller.hpp"
#include "KVI_Formats.hpp"

namespace KVI {

/// One import: it reads the design, lets the surveyor choose from it, converts the choice into an intermediate LandXML
/// file and makes the job from that. Whatever fails, the job is either complete or still empty.
///
/// It closes with back, or with quit if the surveyor wants no further import.
class ImporterControllerC : public GUI::ControllerC {
public:
    explicit ImporterControllerC(ImporterModelC& oModel);

protected:
    void OnActivate() override;
    void OnControllerClosed(int nId, int nExitCode) override;
    void OnLeave(int nExitCode) override;

private:
    bool Read();
    bool ProposeLayers();
    void ShowNextPage();
    void Import();
    bool Convert();
    /// Throws std::exception. Gives the number of warnings.
    int WriteJob() const;
    void ReportSuccess(int nJobWarnings);
    void ReportFailure(const StringC& strReason);
    /// Offers the log unless its path is empty, and closes.
    void AskForAnother(int nMessage, const StringC& strText, const StringC& strLogFile);

    ImporterModelC& m_oModel;
    const FormatC& m_oFormat;
    std::unique_ptr<CNV::ParserC> m_pParser;
    int m_nConverted = 0;
};

} // namespace KVI
