/*
 * Runs the import dialog, in which the user picks a DXF file, a job name and a target device, and
 * turns the file into a new terrain job. OnImport stores the settings, opens the log and calls
 * Import, which creates the job, parses into it and finishes it only on DONE. Results that are not
 * errors of the program come back as a code and are worded in Import, while exceptions rise to
 * OnImport and become messages there.
 */
#include "DTM_Application.hpp"

#include "CNV_Error.hpp"
#include "CNV_ProgressDialog.hpp"
#include "CPI_File.hpp"
#include "DTM_DxfParser.hpp"
#include "DTM_Texts.hpp"
#include "GUI_Message.hpp"
#include "Settings/QAF_AppConfigModel.hpp"
#include "UTL_Format.hpp"
#include "UTL_Log.hpp"

namespace DTM {
namespace {

constexpr int CID_Config = 1;

// MSG_NoFile serves both an empty file list and a file that has vanished, and MSG_ConverterError
// also covers a lack of memory.
enum MessageT {
    MSG_DatabaseError = 8650,
    MSG_NoFile = 8653,
    MSG_NoFaces = 8654,
    MSG_DeviceFull = 8655,
    MSG_ConverterError = 8656,
    MSG_Imported = 8657,
};

class ProgressDialogC : public CNV::ProgressDialogC {
public:
    ProgressDialogC() : CNV::ProgressDialogC(T_IMPORT_DTM) {}

    // Parse sets no status but PS_Reading, so one text is enough and the argument is ignored.
    void SetStatus(CNV::StatusE /*eStatus*/) override { SetText(I_READING); }
};

void ReportError(const StringC& strText, MessageT eNumber)
{
    UTL::Log::Instance().Error(strText);
    GUI::ShowError(strText, eNumber);
}

StringC DescribeFailure(const StringC& strDetail)
{
    // Without this test an empty detail would leave a blank at the end of the message.
    return strDetail.IsEmpty() ? StringC(M_FAILED) : UTL::Format("%s %s", M_FAILED, strDetail);
}

StringC GetConverterErrorText(const CNV::ErrorC& oError)
{
    // An explanation is a whole message and goes out as it is. Without one, the text of bad data
    // is a byte position, so ErrorC::At(1200) ends in "near byte 1200." Of the other codes only
    // EC_General carries a detail; the rest, such as a file that cannot be opened, get the general
    // sentence alone.
    if (oError.GetCode() == CNV::ErrorC::EC_BadData && !oError.GetExplanation().IsEmpty())
        return oError.GetExplanation();
    if (oError.GetCode() == CNV::ErrorC::EC_BadData)
        return UTL::Format(M_BAD_DATA, oError.GetText());
    return DescribeFailure(oError.GetCode() == CNV::ErrorC::EC_General ? oError.GetText() : StringC());
}

StringC GetLogPath()
{
    // OnImport opens the log under this path and the closing question is given the same one, so
    // both must take it from here.
    return CPI::JoinPath(CPI::Sensor()->GetPath(CPI::MD_Local, CPI::ftTemporary), "Keldros.log");
}

/// A line of its own, when the drawing holds entities of a kind that none should: a misspelt face is a face lost.
StringC DescribeUnknown(const DxfParserC& oParser)
{
    return oParser.GetUnknownCount() > 0 ? "\n" + UTL::Format(M_UNKNOWN_KINDS, oParser.GetUnknownCount()) : StringC();
}

/// The summary names what was left out, and the first bad value with its line.
StringC DescribeImport(const DxfParserC& oParser)
{
    // Lines are added only for counts above zero: 120 faces taken and 2 flat ones give "Faces:
    // 120." and "Faces left out for having no area: 2." and nothing on bad values.
    StringC strText = UTL::Format(M_IMPORTED, oParser.GetFaceCount());
    if (oParser.GetBadFaceCount() > 0)
        strText +=
            UTL::Format("\n%s\n%s", UTL::Format(M_BAD_FACES, oParser.GetBadFaceCount()), oParser.GetFirstBadFace());
    if (oParser.GetFlatFaceCount() > 0)
        strText += "\n" + UTL::Format(M_FLAT_FACES, oParser.GetFlatFaceCount());
    return strText + DescribeUnknown(oParser);
}

StringC GetLeftOutLog(const DxfParserC& oParser)
{
    // One count above zero is enough to hand over the path; an empty string means that nothing was
    // left out or passed over as unknown.
    return oParser.GetBadFaceCount() + oParser.GetFlatFaceCount() + oParser.GetUnknownCount() > 0 ? GetLogPath()
                                                                                                  : StringC();
}

} // namespace

void MainDialogC::CreateCtrls()
{
    m_pclFile = &Add<QAF::FileChooserLineC>(GUI::NO_ID, P_FILE, m_oConfig.eFromDevice);
    m_pclFile->SetFilter(T_DXF_FILES, "*.dxf");
    AddSpacer();
    m_pclJobName = &AddLine(IC_String, P_JOB_NAME).MaxChars(ODM::DbJobC::MAX_NAME_SIZE);
    m_pclToDevice = &Add<QAF::MemoryDeviceCtrlC>(GUI::NO_ID, P_TO_DEVICE);

    // Must come before the first ProposeJobName, which asks this control for its device.
    m_pclToDevice->SetSelectedMemDevice(m_oConfig.eToDevice);
    m_pclFile->OnChange([this] { ProposeJobName(); });
    ProposeJobName();
}

// Replaces whatever stands in the line, so a name typed by hand lasts only until the file changes.
void MainDialogC::ProposeJobName()
{
    m_pclJobName->SetString(QAF::ProposeNewJobName(CPI::GetBaseName(m_pclFile->GetString()),
                                                   m_pclToDevice->GetSelectedMemDevice(), ODM::DbJobC::JSK_Terrain));
}

GUI::CheckResultC MainDialogC::CheckCtrls()
{
    if (m_pclFile->IsEmpty()) {
        GUI::ShowError(M_NO_FILE, MSG_NoFile);
        return {CHECK_Missing, m_pclFile};
    }
    if (!CPI::FileExists(GetInputPath())) {
        GUI::ShowError(
            UTL::Format(M_FILE_GONE, m_pclFile->GetString(), CPI::SensorC::GetDeviceName(m_pclFile->GetDevice())),
            MSG_NoFile);
        // The file has gone since it was listed. Reading the list again can change the selection,
        // so the job name is proposed anew.
        m_pclFile->Update();
        ProposeJobName();
        return {CHECK_Refused, m_pclFile};
    }
    const CPI::DeviceT eDevice = m_pclToDevice->GetSelectedMemDevice();
    if (!QAF::CheckNewJobName(GetNewJobName(), eDevice, ODM::DbJobC::JSK_Terrain, P_JOB_NAME))
        return {CHECK_Refused, m_pclJobName};
    return {};
}

void MainDialogC::UpdateModel()
{
    m_oConfig.eFromDevice = m_pclFile->GetDevice();
    m_oConfig.eToDevice = m_pclToDevice->GetSelectedMemDevice();
}

MainControllerC::MainControllerC() : m_poDialog(&MakeDialog<MainDialogC>(DLG_Main, m_oConfig))
{
    m_oConfig.LoadCfgSetData();
    SetTitle(T_IMPORT_DTM);
    SetKey(FK_F1, GUI::K_CONT_TOK, [this] { OnImport(); });
    SetKey(FK_F2, GUI::K_CONF_TOK,
           [this] { RunController(CID_Config, std::make_unique<ConverterCfgControllerC>(m_oConfig)); });
    // The page behind F2 sets only the unit of a DXF drawing. The type is known only after
    // LoadCfgSetData, so this cannot move above it.
    ShowKey(FK_F2, m_oConfig.nImporterType == ImporterConfigModelC::TYPE_DXF);
}

void MainControllerC::OnImport()
{
    if (!Commit())
        return;
    m_oConfig.StoreCfgSetData();

    UTL::Log::Instance().Open(GetLogPath());
    try {
        Import();
    } catch (const ODM::DbErrorC& oError) {
        ReportError(DescribeFailure(oError.GetText()), MSG_DatabaseError);
    } catch (const CNV::ErrorC& oError) {
        ReportError(GetConverterErrorText(oError), MSG_ConverterError);
    } catch (const std::bad_alloc&) {
        ReportError(M_FAILED, MSG_ConverterError);
    }
    // Comes after the handlers, because ReportError still writes to the log.
    UTL::Log::DestroyInstance();
}

void MainControllerC::Import()
{
    // Creating a job never replaces one, so the job that is removed below is always this run's own.
    const ODM::DbDatabaseInfoC oInfo =
        QAF::CreateJob(m_oConfig.eToDevice, {.strName = m_poDialog->GetNewJobName(),
                                             .eSubKind = ODM::DbJobC::JSK_Terrain,
                                             .strCreator = "DTM Importer",
                                             .strVersion = "v" + QAF::AppVersionC().ToText(),
                                             .bBeingFilled = true});
    // Declared before oParser and so destroyed after it, on every way out including an exception:
    // the parser is gone by the time an unfinished job is dealt with.
    ODM::DbFillingC oFilling(oInfo);
    DxfParserC oParser(m_poDialog->GetInputPath(), ODM::DbDatabaseC(oInfo));
    DxfParserC::ResultT eResult = DxfParserC::CANCELLED;
    {
        // The inner scope takes the progress dialog down before a message is shown.
        ProgressDialogC oProgress;
        eResult = oParser.Parse(m_oConfig.eUnit, oProgress);
    }
    if (eResult == DxfParserC::DONE)
        oFilling.Finish();
    // A cancel has no branch and so ends without a message. With NO_FACES, bad values are named
    // ahead of flat faces, and only a drawing with neither is said to hold no 3D faces.
    if (eResult == DxfParserC::DEVICE_FULL)
        ReportError(M_DEVICE_FULL, MSG_DeviceFull);
    else if (eResult == DxfParserC::NO_FACES && oParser.GetBadFaceCount() > 0)
        ReportError(UTL::Format("%s\n%s", oParser.GetFirstBadFace(), M_NOTHING_LEFT), MSG_NoFaces);
    else if (eResult == DxfParserC::NO_FACES && oParser.GetFlatFaceCount() > 0)
        ReportError(UTL::Format("%s\n%s", UTL::Format(M_FLAT_FACES, oParser.GetFlatFaceCount()), M_NOTHING_LEFT),
                    MSG_NoFaces);
    else if (eResult == DxfParserC::NO_FACES)
        ReportError(M_NO_FACES + DescribeUnknown(oParser), MSG_NoFaces);

    // The question below may point to the log, which stays open until OnImport ends, so its lines
    // must be written out first.
    UTL::Log::Instance().Flush();
    // The question is asked only after a success, and a no closes the controller. After a failure
    // it stays open for another try.
    if (eResult == DxfParserC::DONE &&
        !QAF::AskForAnotherImport(DescribeImport(oParser), MSG_Imported, GetLeftOutLog(oParser)))
        Close(EC_KEY_QUIT);
}

} // namespace DTM
