/*
 * Provides the page for the log settings and writes the points of an application record to a text
 * file. A log run happens inside one job write: it takes the id of the last logged point from the
 * record's former result, appends the newer points to the file, and saves the new id along with
 * the current settings. That saved id keeps the next run from writing the same points again. The
 * page and the log run share the fallback for the file name, so the user sees the name that will
 * be used.
 */
#include "Settings/QAF_AppConfigLogPage.hpp"

#include "CPI_File.hpp"
#include "GUI_Message.hpp"
#include "Jobs/QAF_WriteToJob.hpp"
#include "ODM_Point.hpp"
#include "QAF_SettingsTexts.hpp"
#include "UTL_Format.hpp"

namespace QAF {

namespace {

constexpr const char* TABLE = "ConfigLog";
constexpr const char* LAST_LOGGED_POINT = "_LastLoggedPoint";
constexpr const char* DEFAULT_LOG_FILE = "Logfile.txt";
constexpr const char* STANDARD_FORMAT = "{id}\t{east}\t{north}\t{height}\t{code}\t{time}\n";
constexpr int MAX_FILE_NAME = 32;

StringC GetFormatFolder()
{
    return CPI::Sensor()->GetPath(CPI::Sensor()->GetDefaultDevice(), CPI::ftStyleSheets);
}

StringC GetLogName(const AppConfigModelC& oModel)
{
    return CPI::IsValidFileName(oModel.GetLogFile()) ? oModel.GetLogFile() : DEFAULT_LOG_FILE;
}

std::string ReadFormat(const AppConfigModelC& oModel)
{
    if (!CPI::IsValidFileName(oModel.GetFormatFile()))
        return STANDARD_FORMAT;
    // The standard format serves twice as a fallback: for an invalid or empty name, where no file
    // is touched, and for a file that cannot be read.
    return CPI::ReadFile(CPI::JoinPath(GetFormatFolder(), oModel.GetFormatFile())).value_or(STANDARD_FORMAT);
}

// Scans from left to right. A known placeholder is replaced by its value and skipped as a whole;
// otherwise one character is copied. With a point named P1, "{id};{x}" becomes "P1;{x}", since
// unknown placeholders pass through. Inserted values are not scanned again, so a point code that
// reads "{id}" stays as it is.
std::string FormatPoint(std::string_view strFormat, const ODM::PointSummaryC& oPoint)
{
    const std::pair<std::string_view, StringC> aoFields[] = {
        {"{id}", oPoint.strName},
        {"{east}", UTL::FormatValue(UTL::Q_Distance, oPoint.dEast)},
        {"{north}", UTL::FormatValue(UTL::Q_Distance, oPoint.dNorth)},
        {"{height}", UTL::FormatValue(UTL::Q_Distance, oPoint.dHeight)},
        {"{code}", oPoint.strCode},
        {"{date}", UTL::FormatDate(oPoint.dTime)},
        {"{time}", UTL::FormatTime(oPoint.dTime)},
    };

    std::string strText;
    while (!strFormat.empty()) {
        const auto* poField =
            std::ranges::find_if(aoFields, [&](const auto& oField) { return strFormat.starts_with(oField.first); });
        const bool bIsField = poField != std::end(aoFields);
        strText += bIsField ? std::string_view(poField->second.Utf8()) : strFormat.substr(0, 1);
        strFormat.remove_prefix(bIsField ? poField->first.size() : 1);
    }
    return strText;
}

bool AppendToFile(const StringC& strPath, const std::string& strText)
{
    // A file that does not exist counts as empty text, but an existing one that cannot be read
    // gives no value. The write is then left out, as it would replace the former content with the
    // new lines alone.
    const std::optional<std::string> oFormer = CPI::FileExists(strPath) ? CPI::ReadFile(strPath) : std::string();
    return oFormer && CPI::WriteFile(strPath, *oFormer + strText);
}

/// Appends the points stored after `nLast`, and moves that on. False if the file could not be written.
bool AppendNewPoints(const AppConfigModelC& oModel, const ODM::ApplicationRefC& oRecord, ODM::UniqueIdT& nLast)
{
    const ODM::DbDatabaseC oJob = oRecord.GetDatabase();
    std::vector<ODM::PointSummaryC> aoPoints =
        ODM::ReadPoints(oJob, {.nExcludedFlags = ODM::PF_Deleted, .oApplication = oRecord});
    // Ids up to and including nLast are in the log already: with nLast at 12, point 12 is dropped
    // and point 13 stays.
    std::erase_if(aoPoints, [nLast](const ODM::PointSummaryC& oPoint) { return oPoint.nId <= nLast; });
    // Having nothing new is a success, and returning here keeps a heading without points out of
    // the file.
    if (aoPoints.empty())
        return true;

    const UTL::TimeStampT dNow = UTL::ClockC::Now();
    const std::string strFormat = ReadFormat(oModel);
    std::string strText = UTL::Format("%s - %s - %s %s\n", oRecord.Get().strName, oJob.GetName(), UTL::FormatDate(dNow),
                                      UTL::FormatTime(dNow))
                              .Utf8();
    for (const ODM::PointSummaryC& oPoint : aoPoints)
        strText += FormatPoint(strFormat, oPoint);

    const StringC strFolder = CPI::Sensor()->GetPath(oJob.GetInfo().eDevice, CPI::ftLogs);
    if (!AppendToFile(CPI::JoinPath(strFolder, GetLogName(oModel)), strText + '\n'))
        return false;
    // Moved on only after the file was written, so a failed run offers the same points again next
    // time. This counts on the last point in the list having the highest id.
    nLast = aoPoints.back().nId;
    return true;
}

// Tries integer, then floating point, then text, so that numbers keep their type in the database.
// An item that is empty and gives no number becomes an empty database value.
ODM::DbValueC ToDbValue(const GUI::ItemValueC& oItem)
{
    if (std::int32_t nValue = 0; oItem.Get(nValue))
        return nValue;
    if (double dValue = 0.0; oItem.Get(dValue))
        return dValue;
    return oItem.IsEmpty() ? ODM::DbValueC() : ODM::DbValueC(oItem.GetOr(StringC()));
}

} // namespace

AppConfigLogPageC::AppConfigLogPageC(AppConfigModelC* poModel)
{
    SetModel(poModel);
}

void AppConfigLogPageC::CreateCtrls()
{
    m_poSwitch = &AddCheckBox(P_WRITE_LOG);
    m_poSwitch->OnChange([this] { ShowDependentLines(); });
    m_poFile = &AddLine(IC_String, P_LOG_FILE).FileName().MaxChars(MAX_FILE_NAME).Required().Indent();
    m_poFormat = &AddChoice(P_LOG_FORMAT).Indent();
}

void AppConfigLogPageC::UpdateFromModel()
{
    const AppConfigModelC& oModel = *GetModelAs<AppConfigModelC>();
    m_poSwitch->SetChecked(oModel.IsLogOn());
    m_poFile->SetString(GetLogName(oModel));

    m_poFormat->RemoveAllItems();
    // Must stay the first entry: UpdateModel takes index 0 as the standard format and stores an
    // empty string for it, while higher indices are stored as file names.
    m_poFormat->AddItem(V_STANDARD_FORMAT);
    for (const CPI::FileInfoC& oFile : CPI::FileIteratorC(GetFormatFolder(), "*.frt"))
        m_poFormat->AddItem(oFile.strName);
    m_poFormat->SetString(oModel.GetFormatFile());
    ShowDependentLines();
}

void AppConfigLogPageC::UpdateModel()
{
    AppConfigModelC& oModel = *GetModelAs<AppConfigModelC>();
    oModel.SetLogOn(m_poSwitch->IsChecked());
    oModel.SetLogFile(m_poFile->GetString());
    oModel.SetFormatFile(m_poFormat->GetSelectedIndex() > 0 ? m_poFormat->GetString() : StringC());
}

void AppConfigLogPageC::ShowDependentLines()
{
    m_poFile->SetSwitchedOff(!m_poSwitch->IsChecked());
    m_poFormat->SetSwitchedOff(!m_poSwitch->IsChecked());
}

// True only if the job write succeeded and no file write failed. The error message is shown after
// the job write has ended.
bool LogConfiguration(const AppConfigModelC& oModel, const ODM::ApplicationRefC& oRecord)
{
    // Starts as true so that a run with logging off, or without a record, does not report a file
    // error.
    bool bFileWritten = true;
    const bool bNoted = WriteToJob([&] {
        // The last point id is kept in the record, so without one in the database neither the file
        // nor a result is written.
        if (!oRecord || !oRecord.IsInDB())
            return;
        const ODM::DbGenericResultC oFormer = oRecord.GetGenericResult();
        const ODM::DbValueC* poLast = oFormer.Find(TABLE, LAST_LOGGED_POINT);
        // Without a former result the count starts at 0, so a first run takes the points with ids
        // above 0.
        auto nLast = static_cast<ODM::UniqueIdT>(poLast ? poLast->ToInteger() : 0);
        if (oModel.IsLogOn())
            bFileWritten = AppendNewPoints(oModel, oRecord, nLast);

        // The new result starts out empty. The last id is therefore set even if logging is off or
        // the file write failed, because the next run reads it from here.
        ODM::DbGenericResultC oLog;
        oLog.Set(TABLE, LAST_LOGGED_POINT, ODM::DbValueC::Integer(ODM::VT_UInt32, nLast));
        oLog.Set(TABLE, "_DisplayMask", oModel.GetDspMaskName());
        // The item id becomes part of the field name, for example "_Item7" for item 7.
        for (const int nItem : oModel.GetItemIds())
            oLog.Set(TABLE, UTL::Format("_Item%d", nItem).Utf8(), ToDbValue(oModel.GetItem(nItem)));
        oRecord.SetGenericResult(oLog);
    });

    if (!bFileWritten)
        GUI::ShowError(UTL::Format(M_LOG_NOT_WRITTEN, GetLogName(oModel)));
    return bNoted && bFileWritten;
}

} // namespace QAF
