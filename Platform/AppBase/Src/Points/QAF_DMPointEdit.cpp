/*
 * Controllers for entering a new point and for editing a stored one. Both bind their pages to a
 * KeyedPointC, check id and coordinates after Commit(), and write inside WriteToJob(). The editor
 * also keeps m_oRead, the values as last read from the job, and writes just what differs from
 * them. If the point is an average, a further page shows its members, and changes there come back
 * through OnMeanChanged().
 */
#include "Points/QAF_DMPointEdit.hpp"

#include "GUI_Message.hpp"
#include "Jobs/QAF_WriteToJob.hpp"
#include "Points/QAF_DBCommonFunctions.hpp"
#include "Points/QAF_MeanPage.hpp"
#include "Points/QAF_PointListCtrl.hpp"
#include "Points/QAF_PositionLines.hpp"
#include "QAF_PointTexts.hpp"
#include "UTL_Clock.hpp"
#include "UTL_Format.hpp"

namespace QAF {

namespace {

constexpr int MAX_INFORMATION_SIZE = 63;

// The lines are bound to the members of oValues, which therefore has to outlive the page.
std::unique_ptr<GUI::DialogC> MakeCoordinatesPage(KeyedPointC& oValues, bool bKeyed)
{
    auto poPage = std::make_unique<GUI::DialogC>();
    poPage->AddLine(GUI::IC_String, P_POINT_ID_TOK).MaxChars(ODM::DbPointC::MAX_ID_SIZE).Bind(oValues.strId);
    const PositionLinesC oLines(*poPage, !bKeyed);
    oLines.poEast->Bind(oValues.dEast);
    oLines.poNorth->Bind(oValues.dNorth);
    oLines.poHeight->Bind(oValues.dHeight);
    return poPage;
}

std::unique_ptr<GUI::DialogC> MakeCodePage(KeyedPointC& oValues)
{
    auto poPage = std::make_unique<GUI::DialogC>();
    poPage->AddLine(GUI::IC_String, P_POINT_CODE_TOK).MaxChars(ODM::DbPointC::MAX_ID_SIZE).Bind(oValues.strCode);
    poPage->AddLine(GUI::IC_String, P_POINT_INFORMATION).MaxChars(MAX_INFORMATION_SIZE).Bind(oValues.strInformation);
    return poPage;
}

SDI::PositionC GetPosition(const KeyedPointC& oValues)
{
    // East decides alone, because CheckCoordinates() has made sure that east and north are given
    // together or not at all.
    if (IsUndefined(oValues.dEast))
        return SDI::PositionC::FromHeight(oValues.dHeight);
    return SDI::PositionC::FromEastNorth(oValues.dEast, oValues.dNorth, oValues.dHeight);
}

/// What was measured or computed is never overwritten by hand.
bool IsKeyed(const ODM::DbPointC& oPoint)
{
    // Grid points and pure heights can be typed in as shown; a control point held in another
    // system counts as not keyed.
    const bool bLocal = oPoint.oPosition.IsGrid() || oPoint.oPosition.eSystem == SDI::SK_Vertical;
    return bLocal && (oPoint.eClass == ODM::PC_Control || oPoint.eClass == ODM::PC_Estimated);
}

/// A point that is being edited may keep its own id. A refusal is shown.
bool CheckId(const ODM::DbDatabaseC& oJob, const StringC& strId, const StringC& strOwnId = {})
{
    if (strId.IsEmpty())
        GUI::ShowNameEmpty(P_POINT_ID_TOK);
    else if (!strId.EqualsNoCase(strOwnId) && DBCommonFunctionsC::FindPoint(oJob, strId))
        GUI::ShowNameExists(strId);
    else
        return true;
    return false;
}

bool CheckCoordinates(const KeyedPointC& oValues)
{
    const bool bHasPlan = !IsUndefined(oValues.dEast);
    // Accepted are east with north, with or without a height, and a height alone. East without
    // north, north without east, or nothing at all is refused.
    if (bHasPlan != IsUndefined(oValues.dNorth) && (bHasPlan || !IsUndefined(oValues.dHeight)))
        return true;
    GUI::ShowError(M_NO_COORDINATES);
    return false;
}

/// Replaces the first code, which is the one on show, with its attributes.
void SetFirstCode(const ODM::DbDatabaseC& oJob, ODM::CodeSetT& aoCodes, const StringC& strCode)
{
    // Further codes of the point stay and keep their order. An empty text just removes the first
    // one.
    if (!aoCodes.empty())
        aoCodes.erase(aoCodes.begin());
    if (strCode.IsEmpty())
        return;
    const ODM::CodeRefC oKnown = ODM::FindCode(oJob, ODM::DbCodeC::CT_Point, strCode);
    // A code known to the job is copied with its attributes; an unknown one consists of its name
    // alone.
    aoCodes.insert(aoCodes.begin(), {oKnown ? oKnown.Get() : ODM::DbCodeC{strCode}, UTL::ClockC::Now()});
}

} // namespace

DMPointNewControllerC::DMPointNewControllerC(ODM::DbDatabaseC oJob, const SDI::PositionC& oPosition,
                                             const StringC& strId)
    : m_oJob(std::move(oJob)), m_oValues{strId, oPosition.dEast, oPosition.dNorth, oPosition.GetHeight()}
{
    SetTitle(T_NEW_POINT);
    SetKey(FK_F1, K_STORE_TOK);
    AddPage(MakeCoordinatesPage(m_oValues, true), TT_COORDINATES);
    AddPage(MakeCodePage(m_oValues), TT_CODE_TOK);
}

void DMPointNewControllerC::OnF1Pressed()
{
    // The message appears after the controller has really closed. It uses m_oValues, which is
    // still alive then.
    if (StorePoint() && Close(EC_KEY_CONT))
        GUI::ShowStatus(UTL::Format(M_POINT_STORED_TOK, m_oValues.strId));
}

bool DMPointNewControllerC::StorePoint()
{
    // Has to come first: the checks below read m_oValues, not the controls.
    if (!Commit())
        return false;
    const StringC strId = m_oValues.strId.Trimmed();
    if (!CheckId(m_oJob, strId) || !CheckCoordinates(m_oValues))
        return false;

    ODM::PointRefC oStored;
    const bool bStored = WriteToJob([&] {
        ODM::DbPointC oPoint;
        oPoint.strName = strId;
        oPoint.oPosition = GetPosition(m_oValues);
        oPoint.eSource = ODM::PS_Keyed;
        oPoint.strInformation = m_oValues.strInformation;
        SetFirstCode(m_oJob, oPoint.aoCodes, m_oValues.strCode);
        oStored = m_oJob.Add(oPoint);
    });
    // oStored may have been set in a write that failed in the end, so it is taken over on success
    // alone.
    if (bStored)
        m_oStored = oStored;
    return bStored;
}

DMPointEditControllerC::DMPointEditControllerC(const ODM::PointRefC& oPoint, ViewT eView)
    : m_oPoint(oPoint), m_eView(eView)
{
    SetTitle(T_EDIT_POINT);
    SetKey(FK_F1, K_STORE_TOK);
}

// Reads the point afresh on each activation and rebuilds the pages, because which pages there are
// and whether the coordinates can be edited depend on the record.
void DMPointEditControllerC::OnActivate()
{
    ODM::AveragingSetC oSet;
    const auto fnRead = [&] {
        ReadPoint();
        oSet = ODM::GetAveragingSet(m_oPoint);
    };
    if (!ReadFromJob(fnRead)) {
        Close(EC_KEY_ESC);
        return;
    }

    // Both start equal; from here on a difference between them is a change made by the user.
    m_oValues = m_oRead;
    RemoveAllPages();
    GUI::DialogC* poPage =
        AddPage(MakeCoordinatesPage(m_oValues, IsKeyed(m_oRecord)), TT_COORDINATES, VIEW_Coordinates);
    poPage->AddOutput(IC_String, P_DM_CLASS_TOK).Bind([this] { return GetClassText(m_oRecord.eClass); });
    poPage->AddOutput(IC_Date, P_DATE_TOK).Bind([this] { return m_oRecord.dTime; });
    poPage->AddOutput(IC_Time, P_TIME_TOK).Bind([this] { return m_oRecord.dTime; });
    AddPage(MakeCodePage(m_oValues), TT_CODE_TOK, VIEW_Code);
    if (oSet.oAverage)
        AddPage(std::make_unique<MeanPageC>(oSet, [this](const auto& oSuccessor) { OnMeanChanged(oSuccessor); }),
                TT_MEAN, VIEW_Mean);
    // A page that does not exist, such as the mean of a point without an average, falls back to
    // the first one.
    SetActivePage(std::max(GetTabbedDialog()->GetPageIndex(m_eView), 0));
}

void DMPointEditControllerC::OnF1Pressed()
{
    if (!Commit())
        return;
    // The point's own id is passed so that leaving it unchanged is no conflict. Coordinates that
    // cannot be edited are not checked.
    const bool bValid = CheckId(m_oPoint.GetDatabase(), m_oValues.strId.Trimmed(), m_oRead.strId) &&
                        (!IsKeyed(m_oRecord) || CheckCoordinates(m_oValues));
    if (bValid && WriteToJob([this] { WritePoint(); }))
        Close(EC_KEY_CONT);
}

// Accesses the job, so it has to be called inside ReadFromJob().
void DMPointEditControllerC::ReadPoint()
{
    m_oRecord = m_oPoint.Get();
    const ODM::PointSummaryC oSummary = m_oPoint.GetSummary();
    m_oRead = {oSummary.strName, oSummary.dEast,   oSummary.dNorth,
               oSummary.dHeight, oSummary.strCode, m_oRecord.strInformation};
}

void DMPointEditControllerC::WritePoint() const
{
    // Measured or computed positions are left out even if the values differ.
    const bool bMoved = IsKeyed(m_oRecord) && GetPosition(m_oValues) != GetPosition(m_oRead);
    const bool bRecoded = m_oValues.strCode != m_oRead.strCode;
    // Nothing is modified when the id alone has changed.
    if (bMoved || bRecoded || m_oValues.strInformation != m_oRead.strInformation)
        m_oPoint.Modify([&](ODM::DbPointC& oPoint) {
            if (bMoved)
                oPoint.oPosition = GetPosition(m_oValues);
            if (bRecoded)
                SetFirstCode(m_oPoint.GetDatabase(), oPoint.aoCodes, m_oValues.strCode);
            oPoint.strInformation = m_oValues.strInformation;
        });
    if (m_oValues.strId != m_oRead.strId)
        m_oPoint.Rename(m_oValues.strId.Trimmed());
}

// Called by the mean page after it has changed the average. If this point has gone, the editor
// continues with the successor and takes over all its values.
void DMPointEditControllerC::OnMeanChanged(const ODM::PointRefC& oSuccessor)
{
    ReadFromJob([&] {
        const bool bGone = !m_oPoint.IsInDB() || m_oPoint.IsDeleted();
        if (bGone)
            m_oPoint = oSuccessor;
        // Refreshed in either case, so that WritePoint() compares with what is in the job now.
        ReadPoint();
        if (bGone)
            m_oValues = m_oRead;
    });
    if (IsKeyed(m_oRecord))
        return;
    // A recomputed mean brings new coordinates. Id, code and information keep what the user has
    // typed but not yet stored.
    m_oValues.dEast = m_oRead.dEast;
    m_oValues.dNorth = m_oRead.dNorth;
    m_oValues.dHeight = m_oRead.dHeight;
}

} // namespace QAF
