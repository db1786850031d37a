/*
 * Reads a LandXML design into the editor's model, writes it back and converts it into a road job,
 * through one shared instance. A read processes the file through registered creators, and what it
 * finds is gathered here first: names, unit factor, a centre line, station equations and the cross
 * section table. After a successful read the centre line moves into the model, while equations and
 * sections stay here for editing and saving. Model, folder and file name have to be set before a
 * document is read, saved or converted.
 */
#include "KVE_XMLManager.hpp"

#include "CPI_File.hpp"
#include "GUI_Message.hpp"
#include "KVE_EditorModel.hpp"
#include "KVE_LandXml.hpp"
#include "KVE_Texts.hpp"
#include "LandXmlToKbz_Converter.hpp"
#include "ODM_Error.hpp"
#include "UTL_Trace.hpp"
#include "UTL_Verify.hpp"
#include "XML_Controller.hpp"

#include <utility>

namespace KVE {
namespace {

XMLManagerC* s_poInstance = nullptr;

} // namespace

// Creates the manager on the first call. After DestroyInstance the next call makes a new one, so a
// pointer kept from before must not be used again.
XMLManagerC* XMLManagerC::Instance()
{
    if (s_poInstance == nullptr)
        s_poInstance = new XMLManagerC;
    return s_poInstance;
}

void XMLManagerC::DestroyInstance()
{
    delete s_poInstance;
    s_poInstance = nullptr;
}

XMLManagerC::~XMLManagerC() = default;

const StringC& XMLManagerC::GetApplicationName()
{
    if (m_strApplicationName.IsEmpty())
        m_strApplicationName = APPLICATION_NAME;
    return m_strApplicationName;
}

void XMLManagerC::Clear()
{
    m_oXSectTable.Clear();
    m_oEquationLists.clear();
    m_poReadCenterLine.reset();
    m_strAlignmentName.Clear();
    ForgetKeptDesign();
}

// The pointer leads into the map itself: edits through it change the design, and it ends with its
// entry, for example when RenameAlignment erases the old key. Null means no list at all, not an
// empty one.
StationEquationListT* XMLManagerC::FindEquationList(const StringC& strName)
{
    const auto itList = m_oEquationLists.find(strName);
    return itList != m_oEquationLists.end() ? &itList->second : nullptr;
}

void XMLManagerC::AddEquationList(const StringC& strName)
{
    if (!VERIFY(FindEquationList(strName) == nullptr))
        return;
    m_oEquationLists[strName];
}

StationEquationListT* XMLManagerC::GetEquationList(bool bCreate)
{
    StationEquationListT* paList = FindEquationList(m_strAlignmentName);
    if (paList == nullptr && bCreate) {
        AddEquationList(m_strAlignmentName);
        paList = FindEquationList(m_strAlignmentName);
    }
    return paList;
}

// Takes the equation list along to the new key, since lists are found by alignment name alone. If
// the new name already has a list, that one stays and the old list remains under the old name.
void XMLManagerC::RenameAlignment(const StringC& strName)
{
    if (strName == m_strAlignmentName)
        return;
    const auto itList = m_oEquationLists.find(m_strAlignmentName);
    if (itList != m_oEquationLists.end() && !m_oEquationLists.contains(strName)) {
        StationEquationListT aList = std::move(itList->second);
        m_oEquationLists.erase(itList);
        m_oEquationLists[strName] = std::move(aList);
    }
    m_strAlignmentName = strName;
}

// Starts an alignment during a read: its name becomes the current one and a list of equations
// exists from here on. A second call in the same read replaces the centre line, while the equation
// lists of both names stay.
void XMLManagerC::BeginAlignment(const StringC& strName)
{
    m_bInAlignment = true;
    m_bAlignmentRead = true;
    m_strAlignmentName = strName;
    m_poReadCenterLine = std::make_unique<QPX::QpxReference3DC>(QPX::RK_Polyline3D);
    if (FindEquationList(strName) == nullptr)
        AddEquationList(strName);
}

int XMLManagerC::ReverseFind(const StringC& strText, char cCharacter)
{
    if (!VERIFY(!strText.IsEmpty()))
        return -1;
    return strText.FindLast(StringC::FromCharacter(static_cast<char32_t>(cCharacter)));
}

// Cuts after the last slash of either kind and before the last point, so "jobs/road.v2.xml" gives
// "road.v2". A name without a point comes back whole.
StringC XMLManagerC::GetFileTitle(const StringC& strPath) const
{
    const StringC strTrimmed = strPath.Trimmed();
    if (!VERIFY(!strTrimmed.IsEmpty()))
        return {};
    StringC strName = strTrimmed;
    const int nSlash = std::max(strName.FindLast("/"), strName.FindLast("\\"));
    if (nSlash >= 0)
        strName = strName.Mid(nSlash + 1);
    const int nPoint = strName.FindLast(".");
    return nPoint >= 0 ? strName.Left(nPoint) : strName;
}

StringC XMLManagerC::GetFileExtension(const StringC& strPath) const
{
    const StringC strTrimmed = strPath.Trimmed();
    if (!VERIFY(!strTrimmed.IsEmpty()))
        return {};
    const int nPoint = strTrimmed.FindLast(".");
    return nPoint >= 0 ? strTrimmed.Mid(nPoint + 1) : strTrimmed;
}

// Resets what a former read left, then processes the file. False means another root element than
// LandXML or a failure noted in m_bReadFailed; exceptions pass on to the callers. A header read
// leaves the sections and equations of the open design alone.
bool XMLManagerC::Read(bool bHeaderOnly, const StringC& strPath)
{
    m_strAlignmentName.Clear();
    m_strAuthor.Clear();
    m_strProjectName.Clear();
    m_strProjectDesc.Clear();
    m_strApplicationName.Clear();
    m_strFileApplicationName.Clear();
    // Every file is scaled by its own units, metres unless it says otherwise.
    m_dUnitFactor = 1.0;
    m_dReadStartStation = 0.0;
    m_bInAlignment = false;
    m_bAlignmentRead = false;
    m_bReadFailed = false;
    m_poReadCenterLine.reset();
    XML::ControllerC oController(strPath);
    if (bHeaderOnly) {
        RegisterHeaderCreators(oController);
    } else {
        m_oXSectTable.Clear();
        m_oEquationLists.clear();
        RegisterDocumentCreators(oController);
    }
    const XML::DocObjectRefT rRoot = oController.GetRoot();
    if (rRoot->GetLocalName() != "LandXML")
        return false;
    rRoot->Process();
    m_bInAlignment = false;
    return !m_bReadFailed;
}

// Copies the members on entry and puts them back on every way out, also after an exception. What
// the file itself says about its project remains in m_strFileProjectName and m_strFileProjectDesc
// for the caller.
bool XMLManagerC::ReadHeader(const StringC& strPath)
{
    if (!VERIFY(!strPath.IsEmpty()) || !VERIFY(m_pKVEModel != nullptr))
        return false;
    // The file lists read the headers of the files beside the open design, which keeps its own names: a save
    // after them writes the alignment and the project that were read, and the layers of the file still find them.
    struct KeepC {
        XMLManagerC& oManager;
        StringC strAlignmentName = oManager.m_strAlignmentName;
        StringC strAuthor = oManager.m_strAuthor;
        StringC strProjectName = oManager.m_strProjectName;
        StringC strProjectDesc = oManager.m_strProjectDesc;
        StringC strApplicationName = oManager.m_strApplicationName;
        double dUnitFactor = oManager.m_dUnitFactor;
        ~KeepC()
        {
            oManager.m_strFileProjectName = std::exchange(oManager.m_strProjectName, strProjectName);
            oManager.m_strFileProjectDesc = std::exchange(oManager.m_strProjectDesc, strProjectDesc);
            oManager.m_strAlignmentName = strAlignmentName;
            oManager.m_strAuthor = strAuthor;
            oManager.m_strApplicationName = strApplicationName;
            oManager.m_dUnitFactor = dUnitFactor;
        }
    } oKeep{*this};
    try {
        return Read(true, strPath);
    } catch (const std::runtime_error& oError) {
        TRACE_ERROR("Header of %s not read: %s", strPath, oError.what());
        return false;
    }
}

// Replaces the model's design by that of the file. The model is reset after the attempt whether it
// worked or not, so a failed read leaves no centre line, sections or equations instead of a
// mixture of two designs.
bool XMLManagerC::ReadDocument()
{
    if (!VERIFY(m_pKVEModel != nullptr) || !VERIFY(!m_strFileName.IsEmpty()) || !VERIFY(!m_strFolder.IsEmpty()))
        return false;
    GUI::BusyGuardC oBusy;
    bool bRead = false;
    ForgetKeptDesign();
    try {
        // What the editor does not read is read whole, so that the first save does not lose it.
        const bool bDesign = Read(false, GetFilePath());
        if (bDesign)
            m_oKept = ReadKeptDesign(GetFilePath(), m_dUnitFactor);
        // Set only after ReadKeptDesign has returned: if that throws, the read counts as failed
        // although the design itself was read.
        bRead = bDesign;
        if (!bRead)
            GUI::ShowError(m_bReadFailed ? StringC(M_TOO_MANY_NAMES)
                                         : UTL::Format(M_READ_FAILED, "It is not a LandXML document."),
                           MSG_ReadFailed);
    } catch (const XML::XmlErrorC& oError) {
        // A damaged file is the file's fault, not an unknown text of a reader.
        GUI::ShowError(UTL::Format(M_READ_FAILED, oError.what()), MSG_ReadFailed);
    } catch (const std::runtime_error& oError) {
        m_pKVEModel->ShowReadErrorMessage(oError.what());
    }
    m_pKVEModel->m_pCenterLine.reset();
    m_pKVEModel->m_dHzStartChainage = 0.0;
    m_pKVEModel->m_dVtStartChainage = 0.0;
    m_pKVEModel->m_dStartNorthing = 0.0;
    m_pKVEModel->m_dStartEasting = 0.0;
    m_pKVEModel->m_dStartHeight = 0.0;
    if (!bRead) {
        m_poReadCenterLine.reset();
        m_oXSectTable.Clear();
        m_oEquationLists.clear();
        return false;
    }
    MoveIntoModel();
    if (!m_oXSectTable.IsSingleLayer() && m_pKVEModel->GetConfigModel() != nullptr)
        m_pKVEModel->GetConfigModel()->m_bSingleLayer = false;
    return true;
}

void XMLManagerC::MoveIntoModel()
{
    if (!m_bAlignmentRead || !m_poReadCenterLine)
        return;
    m_pKVEModel->m_pCenterLine = std::move(m_poReadCenterLine);
    QPX::QpxReference3DC& oCenterLine = *m_pKVEModel->m_pCenterLine;
    m_pKVEModel->m_dHzStartChainage = m_dReadStartStation;
    oCenterLine.SetStartChainage(m_dReadStartStation);
    const QPX::QpxReference2DC* poProfile = oCenterLine.GetVerticalAlignment();
    const GMP::SegmentC* pSegment = poProfile ? poProfile->GetSegment(0) : nullptr;
    // Profile points count from the start of the alignment: a start station of 1000 and a first
    // point at 20 give 1020. Without profile elements the value is 0.
    m_pKVEModel->m_dVtStartChainage = pSegment ? m_dReadStartStation + pSegment->GetFromPoint().GetX() : 0.0;
}

// Builds the document from this manager and the model. The profile is left out for a temporary
// copy alone, whatever m_bOmitProfile says.
bool XMLManagerC::Save()
{
    GUI::BusyGuardC oBusy;
    try {
        const XML::DocObjectRefT rRoot =
            BuildDocument(*this, *m_pKVEModel, m_bTemporaryFile && m_bOmitProfile, m_bOmitCrossSections);
        if (m_bTemporaryFile)
            CPI::RemoveFile(GetFilePath());
        if (rRoot->Write(GetFilePath()))
            return true;
        TRACE_ERROR("%s not written", GetFilePath());
        return false;
    } catch (const std::runtime_error& oError) {
        m_pKVEModel->ShowReadErrorMessage(oError.what());
        return false;
    }
}

bool XMLManagerC::SaveDocument()
{
    if (!VERIFY(m_pKVEModel != nullptr) || !VERIFY(!m_strFileName.IsEmpty()) || !VERIFY(!m_strFolder.IsEmpty()))
        return false;
    return Save();
}

// Converts into the job named in the configuration. If parts have to stay out, a reduced design
// goes to a temporary file and that one is converted. Otherwise the converter reads the design
// file as it was last saved, not the model.
bool XMLManagerC::ConvertToRoadJob()
{
    if (!VERIFY(m_pKVEModel != nullptr))
        return false;
    ConfigModelC* poConfig = m_pKVEModel->GetConfigModel();
    m_bOmitProfile = false;
    m_bOmitCrossSections = false;
    const StringC strFileName = m_strFileName;
    if (!VERIFY(!strFileName.IsEmpty()) || !VERIFY(!m_strFolder.IsEmpty()) || !VERIFY(poConfig != nullptr))
        return false;
    const QPX::QpxReference2DC* poProfile =
        m_pKVEModel->m_pCenterLine ? m_pKVEModel->m_pCenterLine->GetVerticalAlignment() : nullptr;
    const bool bProfile = poProfile != nullptr && poProfile->GetSegmentCount() > 0;
    m_bOmitProfile = bProfile && poConfig->m_nConvContent == ConfigModelC::CC_Horizontal;
    // Sections stay in with the content setting for templates, a profile and at least two
    // assignments. Three assignments are then converted, a single one is omitted, and with none
    // there is nothing to omit.
    const std::size_t ulAssignments = m_oXSectTable.m_vecAssignments.size();
    // With one assignment alone a road job cannot have sections.
    if (ulAssignments > 0)
        m_bOmitCrossSections =
            poConfig->m_nConvContent != ConfigModelC::CC_WithTemplates || !bProfile || ulAssignments == 1;

    // Whatever happens, the design file is the one named again, and the copy goes.
    struct RestoreC {
        XMLManagerC& oManager;
        StringC strFileName;
        ~RestoreC()
        {
            // The copy goes before the name is restored, because GetFilePath follows
            // m_strFileName; in the other order the design file itself would be deleted.
            if (oManager.m_bTemporaryFile)
                CPI::RemoveFile(oManager.GetFilePath());
            oManager.m_strFileName = strFileName;
            oManager.m_bTemporaryFile = false;
            oManager.m_bOmitProfile = false;
            oManager.m_bOmitCrossSections = false;
        }
    } oRestore{*this, strFileName};

    if (m_bOmitProfile || m_bOmitCrossSections) {
        // Set before Save, which needs it to leave out the profile, and before the early return,
        // so that oRestore removes the copy after a failed write too.
        m_bTemporaryFile = true;
        m_strFileName = TEMPORARY_FILE;
        if (!Save())
            return false;
    }
    try {
        // Stays empty if no job matches, which ends the conversion; of several matches the last
        // one listed is taken.
        ODM::DbDatabaseInfoC oJob;
        for (const ODM::DbDatabaseInfoC& oInfo : ODM::DbConnectionC(poConfig->m_lJobMemoryDevice).List())
            // The job just created: a job of another kind may have the same name.
            if (oInfo.strName.EqualsNoCase(poConfig->m_oJobInfo.strName) &&
                oInfo.eSubKind == poConfig->m_oJobInfo.eSubKind)
                oJob = oInfo;
        if (oJob.IsEmpty())
            return false;
        const auto poConverter = LandXmlToKbz::CreateConverter();
        poConverter->SetInputFile(GetFilePath());
        poConverter->SetTargetJob(ODM::DbDatabaseC(oJob));
        return poConverter->RunConversion();
    } catch (const std::runtime_error& oError) {
        TRACE_ERROR("Conversion of %s failed: %s", GetFilePath(), oError.what());
        return false;
    }
}

} // namespace KVE
