/*
 * Holds the working state of the alignment editor and runs the tasks that concern the whole
 * design: reading chosen points, checking the geometry, backing up the design file and converting
 * the design to a road job. The centre line is itself the horizontal alignment and also holds the
 * vertical one, while a separate segment copy serves the editing of one element. The checks leave
 * their finding in m_vCheckError, whose failed flag must be read before index and value.
 * ConvertToRoadJob chains the checks, saves the document, then creates and fills the job;
 * m_bRecheck lets a repeated run skip some of the checks.
 */
#include "KVE_EditorModel.hpp"

#include "CPI_File.hpp"
#include "CTT_Compare.hpp"
#include "GMP_CircularArc.hpp"
#include "GMP_Line.hpp"
#include "GMP_Parabola2.hpp"
#include "GMP_TransitionCurve.hpp"
#include "GUI_Config.hpp"
#include "GUI_Message.hpp"
#include "Jobs/QAF_JobManagement.hpp"
#include "Jobs/QAF_WriteToJob.hpp"
#include "KVE_FileList.hpp"
#include "KVE_SegmentList.hpp"
#include "KVE_TemplateLists.hpp"
#include "KVE_Texts.hpp"
#include "KVE_XMLManager.hpp"
#include "MAT_Angle.hpp"
#include "ODM_Error.hpp"
#include "QPX_Model.hpp"
#include "UTL_Format.hpp"
#include "UTL_Quantity.hpp"
#include "UTL_Trace.hpp"
#include "UTL_Verify.hpp"

#include <cmath>

namespace KVE {
namespace {

// Passed to each gap search here, so the interactive check and the conversion agree on what counts
// as a gap.
constexpr double GAP_TOLERANCE = 0.001;
// Widens the permitted chainage range at both ends, because the range test treats a station equal
// to a limit as outside.
constexpr double RANGE_TOLERANCE = 0.0001;

// Ties the text of a read error to its message number and message. The message is held by
// reference, so it must outlive the table.
struct ReadErrorC {
    const char* szText;
    int nMessage;
    const UTL::TextC& oText;
};

// Searched from top to bottom by ShowReadErrorMessage. A new error text needs a row here,
// otherwise the user gets the general message.
const ReadErrorC READ_ERRORS[] = {
    {READ_ERROR::EMPTY_LINE, MSG_EmptyLine, M_EMPTY_LINE},
    {READ_ERROR::CURVE_ROT, MSG_CurveRot, M_CURVE_ROT},
    {READ_ERROR::INVALID_CURVE, MSG_InvalidCurve, M_INVALID_CURVE},
    {READ_ERROR::SPIRAL_ROT, MSG_SpiralRot, M_SPIRAL_ROT},
    {READ_ERROR::SPIRAL_TYPE, MSG_SpiralType, M_SPIRAL_TYPE},
    {READ_ERROR::INVALID_SPIRAL, MSG_InvalidSpiral, M_INVALID_SPIRAL},
    {READ_ERROR::EMPTY_IRREGULAR_LINE, MSG_EmptyIrregularLine, M_EMPTY_IRREGULAR_LINE},
    {READ_ERROR::INVALID_PARABOLA, MSG_InvalidParabola, M_INVALID_PARABOLA},
    {READ_ERROR::INVALID_UNSYM_PARABOLA, MSG_InvalidUnsymParabola, M_INVALID_UNSYM_PARABOLA},
    {READ_ERROR::ADJUSTMENT_FAILED, MSG_AdjustmentFailed, M_ADJUSTMENT_FAILED},
    {READ_ERROR::UNSUPPORTED_ELEMENT, MSG_UnsupportedElement, M_UNSUPPORTED_ELEMENT},
};

/// The largest difference of direction between consecutive elements, from the first that exceeds the tolerance.
void CheckTangency(const QPX::QpxReference2DC& oAlignment, double dTolerance, CheckErrorC& oRecord)
{
    // Only the flag and the subject are set in each case. Without a fault, index and value keep
    // what an earlier check left in them.
    oRecord.bCheckFailed = false;
    oRecord.nSubject = oAlignment.GetKind();
    // Starts at 1 because each element is compared with the one before it, so an alignment with
    // fewer than two elements passes. The search ends at the first kink beyond the tolerance and
    // records the element behind the joint: a kink between the second and third element gives
    // index 2.
    for (std::uint16_t usIndex = 1; usIndex < oAlignment.GetSegmentCount(); ++usIndex) {
        const double dDifference = std::fabs(MAT::AngleDifference(oAlignment.GetSegment(usIndex - 1)->GetEndDirection(),
                                                                  oAlignment.GetSegment(usIndex)->GetStartDirection()));
        if (!CTT::IsLessEqual(dDifference, dTolerance)) {
            oRecord.dValue = dDifference;
            oRecord.nIndex = usIndex;
            oRecord.bCheckFailed = true;
            return;
        }
    }
}

// Translates the result of the alignment's own gap search into the record used by the conversion
// checks. As with CheckTangency, index and value are meaningful only if the check failed.
void FindGap(const QPX::QpxReference2DC& oAlignment, CheckErrorC& oRecord)
{
    QPX::QpxGapInfo oGap;
    oAlignment.FindGap(GAP_TOLERANCE, oGap);
    oRecord.bCheckFailed = oGap.bFound;
    oRecord.nSubject = oAlignment.GetKind();
    if (oGap.bFound) {
        oRecord.nIndex = oGap.usSegmentIndex;
        oRecord.dValue = oGap.dWidth;
    }
}

/// Key 0 edits, key 3 goes on.
bool AskEditOrIgnore(const UTL::TextC& oText, int nNumber)
{
    // Any result other than F1 counts as ignoring the fault.
    return GUI::MessageDialogC(GUI::MK_Warning, nNumber, StringC(oText))
               .SetKey(GUI::FK_F1, StringC(K_EDIT))
               .SetKey(GUI::FK_F4, StringC(K_IGNORE))
               .Run() == GUI::FK_F1;
}

} // namespace

KVEditorModelC::KVEditorModelC() = default;

// Editing must have ended before the model goes away: the list iterator has to be detached and the
// segment copy released.
KVEditorModelC::~KVEditorModelC()
{
    VERIFY(m_poSegmentListIter == nullptr);
    VERIFY(!m_pSegmentCopy);
}

// The pointer stays owned by the centre line and must not be deleted or kept beyond it. Null means
// that there is no centre line yet or, outside the horizontal state, no vertical alignment.
QPX::QpxReference2DC* KVEditorModelC::GetCurrentAlignment() const
{
    if (!m_pCenterLine)
        return nullptr;
    if (m_eDesignState == DES_Horizontal)
        return m_pCenterLine.get();
    return m_pCenterLine->GetVerticalAlignment();
}

// Creates the centre line on first use, so callers that add elements need no null check.
QPX::QpxReference3DC& KVEditorModelC::EnsureCenterLine()
{
    if (!m_pCenterLine)
        m_pCenterLine = std::make_unique<QPX::QpxReference3DC>(QPX::RK_Polyline3D);
    return *m_pCenterLine;
}

double KVEditorModelC::GetEquationChainage(double dChainage) const
{
    const StationEquationListT* paList = XMLManagerC::Instance()->GetEquationList(false);
    // The qualified name is needed: inside this member the plain name would find the member
    // itself, not the free function. Without an equation list the chainage is returned unchanged.
    return paList != nullptr ? KVE::GetEquationChainage(*paList, dChainage) : dChainage;
}

// The segment index is the selected row minus one, so row 3 gives segment 2. Row 0 has nothing
// before it and yields null, as does a missing alignment.
const GMP::SegmentC* KVEditorModelC::GetPreviousSegment() const
{
    if (!VERIFY(m_poSegmentListIter != nullptr) || !VERIFY(m_pCenterLine != nullptr))
        return nullptr;
    const int nRow = m_poSegmentListIter->GetSelectedId();
    const QPX::QpxReference2DC* poAlignment = GetCurrentAlignment();
    if (nRow <= 0 || poAlignment == nullptr)
        return nullptr;
    return poAlignment->GetSegment(static_cast<std::uint16_t>(nRow - 1));
}

// A return of zero can mean either that there is no previous element or that its end direction
// really is zero.
double KVEditorModelC::GetPreviousEndDirection() const
{
    const GMP::SegmentC* poSegment = GetPreviousSegment();
    return poSegment != nullptr ? poSegment->GetEndDirection() : 0.0;
}

// Splits the signed end radius into a size and a turning sense, where positive is clockwise: -250
// gives 250 and false. An undefined, infinite or zero radius returns false with both outputs
// reset, just like a missing previous element.
bool KVEditorModelC::GetPreviousEndRadius(double& dRadius, bool& bClockwise) const
{
    dRadius = 0.0;
    bClockwise = false;
    const GMP::SegmentC* poSegment = GetPreviousSegment();
    if (poSegment == nullptr)
        return false;
    const double dEnd = poSegment->GetEndRadius();
    if (IsUndefined(dEnd) || !std::isfinite(dEnd) || dEnd == 0.0)
        return false;
    dRadius = std::fabs(dEnd);
    bClockwise = dEnd > 0.0;
    return true;
}

// Discards the edits in the segment copy. Returns 0 on success and 1 if the editing state does not
// allow it.
int KVEditorModelC::ResetSegmentCopy()
{
    if (!VERIFY(m_poSegmentListIter != nullptr) || !VERIFY(m_pSegmentCopy) || !VERIFY(m_pCenterLine != nullptr))
        return 1;
    const int nRow = m_poSegmentListIter->GetSelectedId();
    // Taken by value before the copy is emptied, as the start point has to survive SetEmpty.
    const GMP::Point3DC oStart = m_pSegmentCopy->GetFromPoint();
    // An element that is new, or row 0, has no stored segment to go back to. If the copy is
    // already empty, the start remembered earlier stays, so a second reset does not overwrite it.
    if (m_bNewSegment || nRow == 0) {
        // The copy becomes an empty element of its kind, which begins where it began.
        if (!m_pSegmentCopy->IsEmpty())
            m_oCopyStart = oStart;
        m_pSegmentCopy->SetEmpty();
        return 0;
    }
    const QPX::QpxReference2DC* poAlignment = GetCurrentAlignment();
    const GMP::SegmentC* poSegment =
        poAlignment != nullptr ? poAlignment->GetSegment(static_cast<std::uint16_t>(nRow - 1)) : nullptr;
    // The stored segment must be of the same geometry type as the copy, since replacing it would
    // otherwise change the kind of element in the middle of editing.
    if (!VERIFY(poSegment != nullptr) || !VERIFY(poSegment->GetGeometryType() == m_pSegmentCopy->GetGeometryType()))
        return 1;
    m_pSegmentCopy = poSegment->Clone();
    return 0;
}

// Shows the end point of the edited element for approval. With the confirmation switched off, or
// without a configuration, the element is accepted unasked.
bool KVEditorModelC::ConfirmElementEnd() const
{
    const ConfigModelC* poConfig = GetConfigModel();
    if (poConfig == nullptr || !poConfig->m_bConfirmElement)
        return true;
    if (!VERIFY(m_pSegmentCopy))
        return false;
    const GMP::Point3DC& oEnd = m_pSegmentCopy->GetToPoint();
    StringC strQuestion;
    int nNumber = MSG_ConfirmEnd;
    if (m_eDesignState == DES_Horizontal) {
        const StringC strEast = UTL::FormatValue(UTL::Q_Distance, oEnd.GetX());
        const StringC strNorth = UTL::FormatValue(UTL::Q_Distance, oEnd.GetY());
        // Both texts show the same two values; only their order follows the user's coordinate
        // setting, so text and argument order must change together.
        strQuestion = GUI::ConfigC::Get().eCoordinateOrder == GUI::CO_NorthEast
                          ? UTL::Format(M_CONFIRM_END_NE, strNorth, strEast)
                          : UTL::Format(M_CONFIRM_END_EN, strEast, strNorth);
    } else {
        // In the vertical alignment Y is the height, so a single value is shown.
        nNumber = MSG_ConfirmHeight;
        strQuestion = UTL::Format(M_CONFIRM_END_HEIGHT, UTL::FormatValue(UTL::Q_Distance, oEnd.GetY()));
    }
    // Only an explicit No rejects the element.
    return GUI::ShowMessage(GUI::MK_Question, nNumber, strQuestion, GUI::MB_YesNo) != GUI::MB_No;
}

// Whatever the name suggests, the question is fixed: it asks about discarding. Only Yes returns
// true.
bool KVEditorModelC::AskYesNo() const
{
    return GUI::ShowMessage(GUI::MK_Question, MSG_Discard, StringC(M_DISCARD), GUI::MB_YesNo) == GUI::MB_Yes;
}

bool KVEditorModelC::GetPointPosition(const ODM::PointRefC& oPoint, GMP::Point3DC& oPosition,
                                      bool /*bConvertToGrid*/) const
{
    // Job points go in as grid coordinates, whether they were typed, computed or measured.
    bool bFound = false;
    try {
        // A null reference is caught before the model is asked. A point that is not found and a
        // read that throws end the same way, with one error message and false; the exception text
        // goes to the trace only.
        bFound = oPoint && QPX::QpxModelC::GetPointPosition(oPoint, oPosition, true);
    } catch (const std::runtime_error& oError) {
        TRACE_ERROR("Point position not read: %s", oError.what());
    }
    if (!bFound)
        GUI::ShowError(StringC(M_UNKNOWN_POINT), MSG_UnknownPoint);
    return bFound;
}

// Walks through the gaps and then, if a tolerance is given, the kinks, and hands each to fnAnswer,
// which returns true to stop. If nothing is found, the passed message appears. The result is true
// only if m_bRecheck is set and the walk was not stopped; the flag then stays set for
// ConvertToRoadJob, which consumes it. Stopping clears it.
bool KVEditorModelC::CheckGapsAndKinks(const QPX::QpxReference2DC& oAlignment, std::optional<double> oTolerance,
                                       const FaultAnswerT& fnAnswer, const UTL::TextC& oPassed, int nPassed)
{
    bool bFound = false;
    bool bStopped = false;
    QPX::QpxGapInfo oFault;
    // Records the fault, asks the caller and returns where to search next. A fault at segment 4
    // resumes at 5; resuming at 4 would find the same fault again. After the walk, m_vCheckError
    // holds the last fault shown.
    const auto fnFault = [&](bool bKink) {
        bFound = true;
        m_vCheckError = {.bCheckFailed = true,
                         .nIndex = oFault.usSegmentIndex,
                         .dValue = oFault.dWidth,
                         .nSubject = oAlignment.GetKind()};
        bStopped = fnAnswer(bKink, oFault);
        return static_cast<std::uint16_t>(oFault.usSegmentIndex + 1);
    };
    for (std::uint16_t usFrom = 0; !bStopped;) {
        oAlignment.FindGap(GAP_TOLERANCE, oFault, usFrom);
        if (!oFault.bFound)
            break;
        usFrom = fnFault(false);
    }
    // Kinks are looked for only once the gaps are through without a stop. An empty tolerance
    // leaves the kink check out altogether.
    if (!bStopped && oTolerance)
        for (std::uint16_t usFrom = 0; !bStopped;) {
            oAlignment.CheckTangency(*oTolerance, oFault, usFrom);
            if (!oFault.bFound)
                break;
            usFrom = fnFault(true);
        }
    if (!bFound)
        GUI::ShowInformation(StringC(oPassed), nPassed);
    if (!m_bRecheck)
        return false;
    if (bStopped) {
        m_bRecheck = false;
        return false;
    }
    return true;
}

// A null reference means that nothing was chosen and returns false without a message. Otherwise
// GetPointPosition reports the failure.
bool KVEditorModelC::ReadChosenPoint(const ODM::PointRefC& oPoint, GMP::Point3DC& oPosition) const
{
    if (oPoint.IsNull())
        return false;
    // Starts as false, so the result is also false if the job read never gets to run the function.
    bool bRead = false;
    QAF::ReadFromJob([&] { bRead = GetPointPosition(oPoint, oPosition, true); });
    return bRead;
}

// A point may have a position but no height; that gets its own message with the point's name.
// dHeight is written only on success.
bool KVEditorModelC::ReadChosenHeight(const ODM::PointRefC& oPoint, double& dHeight) const
{
    GMP::Point3DC oPosition;
    if (!ReadChosenPoint(oPoint, oPosition))
        return false;
    if (IsUndefined(oPosition.GetZ()) || !std::isfinite(oPosition.GetZ())) {
        StringC strName;
        QAF::ReadFromJob([&] { strName = oPoint.GetName(); });
        GUI::ShowError(UTL::Format(M_POINT_WITHOUT_HEIGHT, strName), MSG_PointWithoutHeight);
        return false;
    }
    dHeight = oPosition.GetZ();
    return true;
}

// With bHeightOnly the position is built anew and only Z is filled in, so the point's X and Y do
// not reach the caller. On failure in that mode oPosition stays as it was.
bool KVEditorModelC::ReadChosenPosition(const ODM::PointRefC& oPoint, bool bHeightOnly, GMP::Point3DC& oPosition) const
{
    if (!bHeightOnly)
        return ReadChosenPoint(oPoint, oPosition);
    double dHeight = 0.0;
    if (!ReadChosenHeight(oPoint, dHeight))
        return false;
    oPosition = GMP::Point3DC();
    oPosition.SetZ(dHeight);
    return true;
}

void KVEditorModelC::ShowReadErrorMessage(const StringC& strError) const
{
    for (const ReadErrorC& oError : READ_ERRORS)
        if (strError == oError.szText) {
            GUI::ShowError(StringC(oError.oText), oError.nMessage);
            return;
        }
    // Reached only by an error text without a row in the table. The general message includes that
    // text, so the user still sees the cause.
    VERIFY(false);
    GUI::ShowError(UTL::Format(M_READ_FAILED, strError), MSG_ReadFailed);
}

// Returns 1 whatever went wrong; nResult appears only in the trace.
int KVEditorModelC::HandleReadError(int nResult, const StringC& strError) const
{
    TRACE_ERROR("LRESULT Error : %ld\n", nResult);
    ShowReadErrorMessage(strError);
    return 1;
}

// Removes overlapping equations from the manager's own list, although this method is const, and
// warns only if something was removed. A missing list needs no check.
void KVEditorModelC::CheckStationEquations() const
{
    StationEquationListT* paList = XMLManagerC::Instance()->GetEquationList(false);
    if (paList != nullptr && RemoveOverlappingEquations(*paList))
        GUI::ShowWarning(StringC(M_EQUATIONS_REMOVED), MSG_EquationsRemoved);
}

StringC KVEditorModelC::GetDesignPath() const
{
    return XMLManagerC::Instance()->GetFilePath();
}

// Works in both directions, depending on the selected row: a design file is copied to its backup,
// and a backup is copied back over its design. False covers a failed copy, a refusal and a missing
// selection alike.
bool KVEditorModelC::BackupDesignFile() const
{
    if (!VERIFY(m_poFileListIter != nullptr))
        return false;
    const FileRowDataC* poRow = m_poFileListIter->GetRowData();
    if (poRow == nullptr || poRow->m_strName.IsEmpty())
        return false;
    // The names are appended directly to the folder; no separator is added here.
    const StringC strFolder = m_poFileListIter->GetFolder();
    const StringC strOwn = strFolder + poRow->GetFileName();
    // Beside the file, and over the one that is there already whatever the case of its extension.
    const StringC strOther = strFolder + m_poFileListIter->GetCounterpart(*poRow);
    if (poRow->m_eKind == FileRowDataC::FK_Design) {
        // Every file gets its copy before the editor touches it, whoever wrote it.
        if (CPI::CopyFile(strOwn, strOther))
            return true;
        GUI::ShowError(UTL::Format(M_BACKUP_FAILED, poRow->m_strName), MSG_BackupFailed);
        return false;
    }
    if (!VERIFY(poRow->m_eKind == FileRowDataC::FK_Backup))
        return false;
    // The question comes only if a design would be overwritten. If there is none, the backup is
    // restored without asking.
    if (CPI::FileExists(strOther) && GUI::ShowMessage(GUI::MK_Question, MSG_OverwriteDesign,
                                                      StringC(M_OVERWRITE_DESIGN), GUI::MB_YesNo) != GUI::MB_Yes)
        return false;
    // The copy replaces the design safely: a failure leaves it as it was.
    return VERIFY(CPI::CopyFile(strOwn, strOther));
}

// A name is taken only by a job of the same kind, compared without regard to case, so "Main"
// blocks "MAIN" but a road and a rail job may share a name. The job kind must therefore be set
// beforehand. A database error counts as not free, as the list could not be checked.
bool KVEditorModelC::IsRoadJobNameFree() const
{
    const ConfigModelC& oConfig = *GetConfigModel();
    try {
        for (const ODM::DbDatabaseInfoC& oInfo : ODM::DbConnectionC(oConfig.m_lJobMemoryDevice).List())
            if (oInfo.strName.EqualsNoCase(oConfig.m_oJobInfo.strName) &&
                oInfo.eSubKind == oConfig.m_oJobInfo.eSubKind) {
                GUI::ShowError(UTL::Format(M_JOB_EXISTS, oConfig.m_oJobInfo.strName), MSG_JobExists);
                return false;
            }
    } catch (const ODM::DbErrorC& oError) {
        QAF::ShowDbError(oError);
        return false;
    }
    return true;
}

bool KVEditorModelC::CreateRoadJob()
{
    if (!IsRoadJobNameFree())
        return false;
    ConfigModelC& oConfig = *GetConfigModel();
    try {
        // Works on a copy, so the creator entered for the new job does not end up in the editor's
        // settings.
        ODM::DbJobC oJob = oConfig.m_oJobInfo;
        oJob.strCreator = XMLManagerC::APPLICATION_NAME;
        ODM::DbConnectionC(oConfig.m_lJobMemoryDevice).Create(oJob);
        return true;
    } catch (const ODM::DbErrorC& oError) {
        TRACE_ERROR("Exception catched (%d)\n", static_cast<int>(oError.GetCode()));
        TRACE_ERROR("Error string: (%s)\n", oError.what());
        QAF::ShowDbError(oError);
        return false;
    }
}

// Looks for the first template assignment whose station lies outside the horizontal or vertical
// chainage range and records its index and the range it misses. It shows no message; callers read
// m_vCheckError.
void KVEditorModelC::CheckCrossSectionRange()
{
    m_vCheckError.bCheckFailed = false;
    m_vCheckError.nIndex = 0;
    m_vCheckError.nSubject = CheckErrorC::SUB_Templates;
    m_vCheckError.nRangeResult = CheckErrorC::RR_Inside;
    if (!VERIFY(m_pCenterLine != nullptr))
        return;
    const XSectTableC& oTable = XMLManagerC::Instance()->GetXSectTable();
    // With a start of 100 and a length of 50 the limits become 99.9999 and 150.0001, so templates
    // placed exactly at either end can still pass.
    const double dHzFrom = m_dHzStartChainage - RANGE_TOLERANCE;
    const double dHzTo = m_dHzStartChainage + m_pCenterLine->GetLength() + RANGE_TOLERANCE;
    const QPX::QpxReference2DC* poProfile = m_pCenterLine->GetVerticalAlignment();
    // Without a profile there is no vertical range, and only the horizontal one counts.
    const bool bProfile = poProfile != nullptr && poProfile->GetSegmentCount() > 0;
    double dVtFrom = 0.0;
    double dVtTo = 0.0;
    if (bProfile) {
        // In the profile X runs along the chainage, so the covered stretch is the last end minus
        // the first start, not the sum of element lengths.
        const double dRun = poProfile->GetSegment(poProfile->GetSegmentCount() - 1)->GetToPoint().GetX() -
                            poProfile->GetSegment(0)->GetFromPoint().GetX();
        dVtFrom = m_dVtStartChainage - RANGE_TOLERANCE;
        dVtTo = m_dVtStartChainage + dRun + RANGE_TOLERANCE;
    }
    const auto fnOutside = [](double dStation, double dFrom, double dTo) {
        return CTT::IsLessEqual(dStation, dFrom) || CTT::IsGreaterEqual(dStation, dTo);
    };
    for (std::size_t ulIndex = 0; ulIndex < oTable.m_vecAssignments.size(); ++ulIndex) {
        const double dStation = oTable.m_vecAssignments[ulIndex].m_dStation;
        const bool bHz = fnOutside(dStation, dHzFrom, dHzTo);
        const bool bVt = bProfile && fnOutside(dStation, dVtFrom, dVtTo);
        if (!bHz && !bVt)
            continue;
        // Example: with a plan from 0 to 100 and a profile from 0 to 80, station 90 lies inside
        // the first and outside the second, which gives RR_Vertical.
        m_vCheckError.nRangeResult = bHz && bVt ? CheckErrorC::RR_Both
                                     : bHz      ? CheckErrorC::RR_Horizontal
                                                : CheckErrorC::RR_Vertical;
        m_vCheckError.bCheckFailed = true;
        m_vCheckError.nIndex = static_cast<std::uint16_t>(ulIndex);
        return;
    }
}

// A gap always ends the conversion, while a kink may be ignored. True means that the conversion
// can go on; bEditRequested tells whether the user wants to go to the fault.
bool KVEditorModelC::CheckPlanForConversion(const StringC& strJob)
{
    const ConfigModelC& oConfig = *GetConfigModel();
    FindGap(*m_pCenterLine, m_vCheckError);
    if (m_vCheckError.bCheckFailed) {
        // The answer decides only whether the editor is to open at the gap; with either answer the
        // method returns false.
        m_vCheckError.bEditRequested = GUI::ShowMessage(GUI::MK_Question, MSG_Gap, UTL::Format(M_GAP_QUESTION, strJob),
                                                        GUI::MB_YesNo) == GUI::MB_Yes;
        return false;
    }
    if (oConfig.HorizontalCheck()) {
        CheckTangency(*m_pCenterLine, oConfig.m_dHzTangentTol, m_vCheckError);
        if (m_vCheckError.bCheckFailed && AskEditOrIgnore(M_KINK, MSG_Kink)) {
            m_vCheckError.bEditRequested = true;
            return false;
        }
        // An ignored kink must not remain recorded as a failure once the conversion goes on.
        m_vCheckError.bCheckFailed = false;
    }
    return true;
}

// Expects the centre line to have a vertical alignment, even if it is empty. An empty profile
// leads to a question about going on without one; bSkipFaults leaves out the gap and kink checks
// but not this question.
bool KVEditorModelC::CheckProfileForConversion(bool bSkipFaults)
{
    const ConfigModelC& oConfig = *GetConfigModel();
    const QPX::QpxReference2DC& oProfile = *m_pCenterLine->GetVerticalAlignment();
    if (oProfile.GetSegmentCount() == 0)
        return GUI::ShowMessage(GUI::MK_Question, MSG_NoVertical, StringC(M_NO_VERTICAL), GUI::MB_YesNo) == GUI::MB_Yes;
    if (bSkipFaults)
        return true;
    FindGap(oProfile, m_vCheckError);
    if (m_vCheckError.bCheckFailed) {
        m_vCheckError.bEditRequested = GUI::ShowMessage(GUI::MK_Question, MSG_VerticalGap,
                                                        StringC(M_VERTICAL_GAP_QUESTION), GUI::MB_YesNo) == GUI::MB_Yes;
        return false;
    }
    if (oConfig.VerticalCheck()) {
        CheckTangency(oProfile, oConfig.m_dVtTangentTol, m_vCheckError);
        if (m_vCheckError.bCheckFailed && AskEditOrIgnore(M_VERTICAL_KINK, MSG_VerticalKink)) {
            m_vCheckError.bEditRequested = true;
            return false;
        }
        m_vCheckError.bCheckFailed = false;
    }
    return true;
}

bool KVEditorModelC::CheckTemplatesForConversion()
{
    XMLManagerC& oManager = *XMLManagerC::Instance();
    const std::size_t ulAssignments = oManager.GetXSectTable().m_vecAssignments.size();
    // With no assignment, or just one, the user's answer alone decides, and the checks below do
    // not run.
    if (ulAssignments == 0)
        return GUI::ShowMessage(GUI::MK_Question, MSG_NoTemplates, StringC(M_NO_TEMPLATES), GUI::MB_YesNo) ==
               GUI::MB_Yes;
    if (ulAssignments == 1)
        return GUI::ShowMessage(GUI::MK_Question, MSG_OneTemplate, StringC(M_ONE_TEMPLATE), GUI::MB_YesNo) ==
               GUI::MB_Yes;
    CheckCrossSectionRange();
    if (m_vCheckError.bCheckFailed) {
        m_vCheckError.bEditRequested = AskEditOrIgnore(M_TEMPLATE_RANGE, MSG_TemplateRange);
        return false;
    }
    // Reached only when the assignments lie within range. This second check concerns the
    // assignments themselves, and its finding is copied into m_vCheckError so that callers find
    // all faults in one place.
    XSectCheckResultC oResult;
    oManager.GetXSectTable().CheckAssignments(true, oResult);
    if (!oResult.bFound)
        return true;
    m_vCheckError.bCheckFailed = true;
    m_vCheckError.nSubject = CheckErrorC::SUB_Templates;
    m_vCheckError.nIndex = static_cast<std::uint16_t>(oResult.unIndex);
    // Unlike a kink, this fault cannot be ignored: F6 aborts, and F1 ends the conversion too but
    // asks for the editor.
    m_vCheckError.bEditRequested =
        GUI::MessageDialogC(GUI::MK_Warning, MSG_TemplatesDiffer, StringC(M_TEMPLATES_DIFFER))
            .SetKey(GUI::FK_F1, StringC(K_EDIT))
            .SetKey(GUI::FK_F6, StringC(K_ABORT))
            .Run() == GUI::FK_F1;
    return false;
}

// Finds the job by name and kind, the same test as in IsRoadJobNameFree. As the name was free
// before the job was created, the match is the job just made. An error is only traced, since the
// caller reports the failed conversion anyway.
void KVEditorModelC::RemoveUnfilledJob(const StringC& strJob) const
{
    const ConfigModelC& oConfig = *GetConfigModel();
    try {
        for (const ODM::DbDatabaseInfoC& oInfo : ODM::DbConnectionC(oConfig.m_lJobMemoryDevice).List())
            if (oInfo.strName.EqualsNoCase(strJob) && oInfo.eSubKind == oConfig.m_oJobInfo.eSubKind)
                ODM::DbConnectionC::Delete(oInfo);
    } catch (const ODM::DbErrorC& oError) {
        TRACE_ERROR("Road job %s not removed: %s", strJob, oError.what());
    }
}

// Runs the steps from harmless to lasting: questions and checks first, then saving, then creating
// the job. A refusal or fault in the checks thus leaves neither a saved document nor a job behind.
bool KVEditorModelC::ConvertToRoadJob()
{
    ConfigModelC* poConfig = GetConfigModel();
    XMLManagerC& oManager = *XMLManagerC::Instance();
    if (!VERIFY(poConfig != nullptr) || !VERIFY(m_pCenterLine != nullptr))
        return false;
    bool bRepeat = false;
    bool bSkipVertical = false;
    // The flag serves for one run. A repeated run skips the plan checks, and skips the profile
    // checks only if the last fault was in the profile. After a plan fault the profile is
    // therefore still examined. The subject has to be read here, before later checks overwrite it.
    if (m_bRecheck) {
        m_bRecheck = false;
        bRepeat = true;
        bSkipVertical = m_vCheckError.nSubject == CheckErrorC::SUB_Vertical;
    }
    m_vCheckError.bCheckFailed = false;
    m_vCheckError.bEditRequested = false;
    const StringC strJob = poConfig->m_oJobInfo.strName;
    if (strJob.IsEmpty()) {
        GUI::ShowWarning(StringC(M_NO_JOB_NAME), MSG_NoJobName);
        return false;
    }
    // The kind of design is the kind of job: a rail design makes a rail job.
    poConfig->m_oJobInfo.eSubKind =
        poConfig->m_nDesignKind == 2 ? ODM::DbJobC::JSK_Corvane_Rail : ODM::DbJobC::JSK_Corvane_Road;
    // Must follow the setting of the job kind, because the name is compared only with jobs of that
    // kind.
    if (!IsRoadJobNameFree())
        return false;
    poConfig->m_oJobInfo.strDescription = oManager.GetDescription();
    if (m_pCenterLine->GetSegmentCount() == 0) {
        GUI::ShowWarning(UTL::Format(M_NO_ELEMENTS, strJob), MSG_NoElements);
        return false;
    }
    if (!bRepeat && !CheckPlanForConversion(strJob))
        return false;
    // The plan is checked for each kind of content, the profile only if alignments are converted,
    // and the templates only if they go along.
    const bool bAlignments = poConfig->m_nConvContent == ConfigModelC::CC_Alignments ||
                             poConfig->m_nConvContent == ConfigModelC::CC_WithTemplates;
    if (bAlignments && !CheckProfileForConversion(bSkipVertical))
        return false;
    if (poConfig->m_nConvContent == ConfigModelC::CC_WithTemplates && !CheckTemplatesForConversion())
        return false;
    // Saved before the job is created, so a failed save leaves no empty job.
    if (!oManager.SaveDocument())
        return false;
    if (!CreateRoadJob())
        return false;
    if (oManager.ConvertToRoadJob())
        return true;
    // The job exists by now but was not filled properly. Left in place, it would occupy the name,
    // and IsRoadJobNameFree would refuse the next attempt.
    RemoveUnfilledJob(strJob);
    GUI::ShowError(UTL::Format(M_CONVERSION_FAILED, strJob), MSG_ConversionFailed);
    return false;
}

} // namespace KVE
