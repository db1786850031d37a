/*
 * Asks for device, folder, format, station notation and file name and writes the cut sheet of the
 * line as a CSV or XML file. The dialog only moves values between its controls and SaoModelC, and
 * the controller works from the model once the dialog is committed. F1 then checks the name, asks
 * before replacing a file, stores the settings and runs the writer inside a job read. Every
 * refusal or failure leaves the dialog open; only a written file closes it.
 */
#include "SAO_Export.hpp"

#include "CPI_File.hpp"
#include "GUI_Config.hpp"
#include "GUI_Message.hpp"
#include "Jobs/QAF_AppSystemInfo.hpp"
#include "Jobs/QAF_DatabaseList.hpp"
#include "Jobs/QAF_FileLine.hpp"
#include "Jobs/QAF_WriteToJob.hpp"
#include "QAF_Texts.hpp"
#include "QSDT_CutSheetWriter.hpp"
#include "REF_Model.hpp"
#include "SAO_Model.hpp"
#include "SAO_Texts.hpp"
#include "Settings/QAF_AppConfigModel.hpp"
#include "UTL_Format.hpp"
#include "UTL_Verify.hpp"

namespace SAO {
namespace {

using M = REF::RefLineModelC;

constexpr const char* FOLDER_DATA = "Data";
constexpr const char* FOLDER_ROOT = "Root";

// Covers the formats offered by ID_Format and written in OnF1Pressed; a further format has to be
// added in all three places.
StringC GetExtension(int nFormat)
{
    return nFormat == SaoModelC::EF_Csv ? ".csv" : nFormat == SaoModelC::EF_Xml ? ".xml" : "";
}

} // namespace

ExportDialogC::ExportDialogC(REF::RefLineModelC& oModel) : m_oModel(oModel)
{
    SetTitle(TT_EXPORT);
    SetHelpId(HLP_Export);
}

void ExportDialogC::CreateCtrls()
{
    AddOutput(ID_Job, GUI::IC_String, P_JOB);
    AddOutput(ID_Line, GUI::IC_String, P_LINE);
    AddSpacer();
    Add<QAF::MemoryDeviceCtrlC>(ID_Device, StringC(QAF::P_DEVICE_TOK));
    AddChoice(ID_Folder, P_FOLDER, {{FOLDER_DATA, SaoModelC::EX_Data}, {FOLDER_ROOT, SaoModelC::EX_Root}});
    AddChoice(ID_Format, P_FORMAT,
              {{StringC(V_FORMAT_CSV), SaoModelC::EF_Csv}, {StringC(V_FORMAT_XML), SaoModelC::EF_Xml}});
    // The limit matches the 12 characters that SetExportFileName keeps, so a typed name is not
    // shortened afterwards. A typed extension counts towards it, one added by GetExportPath does
    // not.
    AddLine(ID_FileName, GUI::IC_String, P_FILE_NAME).MaxChars(12).FileName();
    // Each notation shown by its own example.
    std::vector<GUI::ChoiceC> aoNotations;
    // The identifier of each choice is the notation number itself, which goes unchanged into the
    // model and on to the formatter.
    for (int nNotation = 0; nNotation <= 4; ++nNotation)
        aoNotations.push_back({QSDT::DistanceFormatC(nNotation, QSDT::LU_Metre, 3).FormatStation(1234.568), nNotation});
    AddChoice(ID_Notation, P_STATION_NOTATION, aoNotations);
}

void ExportDialogC::OnShow()
{
    // Each opening proposes the line's name again.
    SaoModelC& oSao = m_oModel.GetSaoModel();
    // The model keeps 12 characters, so a line called "Mainroad-North-2" is proposed as
    // "Mainroad-Nor".
    oSao.SetExportFileName(m_oModel.GetItemString(M::MI_LINE_NAME));
    auto* poDevice = GetCtrl<QAF::MemoryDeviceCtrlC>(ID_Device);
    // The stored device may not be selectable now; the default device then takes its place.
    if (poDevice && !poDevice->SetSelectedMemDevice(oSao.GetChoice3()))
        VERIFY(poDevice->SetSelectedMemDevice(QAF::AppSystemInfoC::GetDefaultDevice()));
    GetLine(ID_Folder)->SetSelectedId(oSao.GetChoice1());
    GetLine(ID_Format)->SetSelectedId(oSao.GetChoice2());
    GetLine(ID_Notation)->SetSelectedId(oSao.GetStationNotation());
}

// Sets only the outputs and the file name. The choices are set in OnShow, so a refresh does not
// undo a selection that is not yet committed.
void ExportDialogC::UpdateFromModel()
{
    const SaoModelC& oSao = m_oModel.GetSaoModel();
    GetLine(ID_Job)->SetString(QAF::GetMeasJob().IsOpen() ? QAF::GetMeasJob().GetName() : StringC());
    GetLine(ID_Line)->SetString(m_oModel.GetItemString(M::MI_LINE_NAME));
    GetLine(ID_FileName)->SetString(oSao.GetExportFileName());
}

void ExportDialogC::UpdateModel()
{
    SaoModelC& oSao = m_oModel.GetSaoModel();
    if (const auto* poDevice = GetCtrl<QAF::MemoryDeviceCtrlC>(ID_Device))
        oSao.SetChoice3(poDevice->GetSelectedMemDevice());
    oSao.SetChoice2(GetLine(ID_Format)->GetSelectedId());
    oSao.SetChoice1(GetLine(ID_Folder)->GetSelectedId());
    oSao.SetStationNotation(GetLine(ID_Notation)->GetSelectedId());
    // Derived from the folder choice, so it must follow SetChoice1. The closing message of the
    // export shows this text.
    oSao.SetExportFolderText(oSao.GetChoice1() == SaoModelC::EX_Data ? FOLDER_DATA : FOLDER_ROOT);
    oSao.SetExportFileName(GetLine(ID_FileName)->GetString());
}

ExportControllerC::ExportControllerC(REF::RefLineModelC& oModel) : m_oModel(oModel)
{
    SetTitle(TT_EXPORT);
    m_poDialog = AddDialog(1, std::make_unique<ExportDialogC>(oModel), true);
    SetKey(GUI::FK_F1, GUI::K_CONT_TOK);
}

StringC ExportControllerC::GetExportPath(const SaoModelC& oSao)
{
    const StringC strExtension = GetExtension(oSao.GetChoice2());
    StringC strName = oSao.GetExportFileName();
    // Adds the extension only where it is missing: with CSV chosen "L1" becomes "L1.csv", "L1.csv"
    // stays, and "L1.xml" becomes "L1.xml.csv".
    if (!strName.Utf8().ends_with(strExtension.Utf8()))
        strName += strExtension;
    const CPI::SensorC& oSensor = *CPI::SensorC::GetInstance();
    const StringC strFolder = oSao.GetChoice1() == SaoModelC::EX_Data
                                  ? oSensor.GetPath(oSao.GetChoice3(), CPI::ftUserAscii)
                                  : oSensor.GetRoot(oSao.GetChoice3());
    return CPI::JoinPath(strFolder, strName);
}

void ExportControllerC::OnF1Pressed()
{
    // Everything below reads the model and not the controls, so the commit has to come first.
    if (!m_poDialog->Commit())
        return;
    SaoModelC& oSao = m_oModel.GetSaoModel();
    // Trimmed for the test, so a name made only of blanks is refused as well.
    if (oSao.GetExportFileName().Trimmed().IsEmpty()) {
        GUI::ShowError(StringC(M_NO_FILE_NAME), MSG_NoFileName);
        return;
    }
    // The name proposed from the line is checked like a typed one: it must not leave the folder.
    if (!QAF::CheckFileName(oSao.GetExportFileName(), StringC(P_FILE_NAME)))
        return;
    const StringC strPath = GetExportPath(oSao);
    const StringC strFileName = CPI::GetFileName(strPath);
    if (CPI::FileExists(strPath) &&
        GUI::ShowMessage(GUI::MK_Question, MSG_FileExists, UTL::Format(M_FILE_EXISTS, strFileName), GUI::MB_YesNo) ==
            GUI::MB_No)
        return;
    // Stored before writing, so the choices are kept even when the export itself fails.
    oSao.StoreSettings();
    QAF::AppVersionC oVersion;
    // With another kind of configuration model the cast gives null and the version stays at its
    // default.
    if (const auto* poConfig = dynamic_cast<const QAF::AppConfigModelC*>(m_oModel.GetConfigModel()))
        oVersion = poConfig->GetAppVersion();
    // In the units and decimals of the display settings, with the station notation chosen here.
    const QSDT::DistanceFormatC oFormat = QSDT::MakeDisplayFormat(oSao.GetStationNotation());
    const int nApplication = m_oModel.GetApplKind() == M::AK_Stake ? QSDT::AP_Stake : QSDT::AP_Measure;
    const std::int64_t nLine = m_oModel.GetItem(M::MI_LINE_INDEX).GetOr(std::int64_t(0));
    bool bWritten = false;
    StringC strReason;
    // Two results are kept apart: bRead tells whether the job could be read at all, bWritten
    // whether the writer produced the file.
    const bool bRead = QAF::ReadFromJob([&] {
        const ODM::FeatureRefC oLine(m_oModel.GetDataJob(), static_cast<ODM::UniqueIdT>(nLine));
        QSDT::CutSheetWriterC oWriter(m_oModel.GetDataJob(), QAF::GetMeasJob(), oLine, oFormat, oVersion, nApplication);
        bWritten = oSao.GetChoice2() == SaoModelC::EF_Csv   ? oWriter.WriteCsvFile(strPath)
                   : oSao.GetChoice2() == SaoModelC::EF_Xml ? oWriter.WriteXmlFile(strPath)
                                                            : false;
        // Copied out because the writer lives only inside this block, while the message is shown
        // after the read has ended.
        strReason = oWriter.GetErrorText();
    });
    if (!bRead)
        return;
    if (!bWritten) {
        const StringC strText = strReason.IsEmpty() ? UTL::Format(M_EXPORT_FAILED, strFileName)
                                                    : UTL::Format(M_EXPORT_FAILED_BECAUSE, strFileName, strReason);
        GUI::ShowMessage(GUI::MK_Error, MSG_ExportFailed, strText);
        return;
    }
    GUI::ShowMessage(GUI::MK_Information, MSG_Exported,
                     UTL::Format(M_EXPORTED, strFileName, oSao.GetExportFolderText()));
    Close(EC_KEY_CONT);
}

} // namespace SAO
