/*
 * Keys in one straight line or arc and stores it as a new line or as the next segment of an
 * existing one. The method list sets the method in the model and opens a controller with an input
 * page and a map page, which pass their points to each other through an exchange object when the
 * tab changes. Storing runs in a fixed order: the input is committed, copied to the model,
 * checked, and written with any computed point in one write to the job. Only then do the ids, the
 * last point and the saved values move on. The exit code tells the parent whether the line is
 * finished or another segment follows.
 */
#include "DDN_Line.hpp"

#include "DDN_Application.hpp"
#include "DDN_MapViews.hpp"
#include "DDN_Pictures.hpp"
#include "DDN_Store.hpp"
#include "DDN_Texts.hpp"
#include "GUI_Message.hpp"
#include "Jobs/QAF_WriteToJob.hpp"
#include "QAF_PointTexts.hpp"
#include "UTL_Format.hpp"
#include "UTL_Quantity.hpp"

#include <cmath>

namespace DDN {
namespace {

constexpr int MSG_PointMissing = 463;
constexpr double MAX_DISTANCE = 50000.0;
constexpr double MAX_HEIGHT_DIFFERENCE = 10000.0;
constexpr double MAX_RADIUS = 100000.0;
constexpr int DLG_Methods = 1;
constexpr int CTL_Entry = 1;

// A page has only the controls that its method needs; a missing one counts as no point chosen.
ODM::PointRefC GetSelected(const QAF::DataManagementPointCtrlC* poCtrl)
{
    return poCtrl ? poCtrl->GetSelectedPointRef() : ODM::PointRefC();
}

// A null point leaves the selection as it is, as when the job holds fewer points than are offered.
void Select(QAF::DataManagementPointCtrlC* poCtrl, const ODM::PointRefC& oPoint)
{
    if (poCtrl && oPoint)
        poCtrl->SelectedPointRef(oPoint);
}

} // namespace

// The method is copied here, so a page keeps the controls of one method for its whole life.
// Another method needs a new page.
SegmentPageC::SegmentPageC(DMDataNewModelC& oModel, SegmentKindT eKind, LineIdC& oLineId, QAF::IdGeneratorC* poPointIds)
    : m_oModel(oModel), m_eKind(eKind), m_nMethod(eKind == SK_Arc ? oModel.m_nArcMethod : oModel.m_nLineMethod),
      m_oLineId(oLineId), m_poPointIds(poPointIds)
{
}

QAF::DataManagementPointCtrlC& SegmentPageC::AddPointLine(const UTL::TextC& oLabel)
{
    auto& oCtrl = Add<QAF::DataManagementPointCtrlC>(GUI::NO_ID, m_oModel.GetDataJob(), oLabel);
    // Measuring is offered only while the data job is also the measuring job, since a new shot
    // would otherwise land in a job that this list does not show.
    oCtrl.SetKey(FK_F5, QAF::K_MEASURE_POINT, [this, &oCtrl] {
        if (m_oModel.IsDataJobMeasJob())
            oCtrl.MeasurePoint();
        else
            GUI::ShowInformation(M_MEASURE_IN_OTHER_JOB, MSG_MeasureInOtherJob);
    });
    return oCtrl;
}

void SegmentPageC::CreateCtrls()
{
    LineValuesC& oLine = m_oModel.GetLineValues();
    m_oLineId.AddLine(*this);
    m_poStartCtrl = &AddPointLine(P_START_POINT);
    // A continuing segment must start where the line ends, so its start point cannot be changed.
    m_poStartCtrl->ReadOnly(m_oModel.m_bContinueFeature);
    if (IsArc() && m_nMethod == AM_ThreePoints)
        m_poSecondCtrl = &AddPointLine(P_SECOND_POINT);
    if (!IsByDirection())
        m_poEndCtrl = &AddPointLine(P_END_POINT);
    if (IsByDirection()) {
        AddLine(IC_Direction, P_DIRECTION).Bind(oLine.dDirection);
        // The lower limit keeps the computed end point from falling on the start point.
        AddLine(IC_Distance, P_DISTANCE).Range(LEAST_DISTANCE, MAX_DISTANCE).Bind(oLine.dDistance);
        if (m_nMethod == LM_DirectionAngle)
            AddLine(IC_AngleV, P_VERTICAL_ANGLE).Bind(oLine.dVerticalAngle);
        else
            AddLine(IC_Distance, P_HEIGHT_DIFFERENCE)
                .Range(-MAX_HEIGHT_DIFFERENCE, MAX_HEIGHT_DIFFERENCE)
                .Bind(oLine.dHeightDifference);
        m_poEndIdCtrl = &AddIdLine(*this, P_END_POINT_ID, m_oModel.GetPointIdModel(), ODM::DbPointC::MAX_ID_SIZE);
        // The end point is computed here, so there is neither an end point control nor a length to
        // show. Their pointers stay null, and the other methods test for that.
        return;
    }
    if (IsArc() && m_nMethod == AM_Radius) {
        // Negative values are allowed because the sign chooses the side on which the arc lies.
        m_poRadiusCtrl =
            &AddLine(IC_Distance, P_RADIUS).Range(-MAX_RADIUS, MAX_RADIUS).Bind(m_oModel.GetArcValues().dRadius);
        SetInfoText(I_RADIUS_SIGN);
    }
    m_poLengthCtrl = &AddOutput(IC_Distance, P_LENGTH);
}

/// The newest points of the job are the likeliest ones; a segment that continues a line starts at its end.
void SegmentPageC::OnShow()
{
    // Only the first showing fills in points. Later ones, as on the way back from the map, must
    // not overwrite what was chosen.
    if (std::exchange(m_bFilled, true)) {
        UpdateLength();
        return;
    }
    const std::vector<ODM::PointRefC> aoNewest = GetFirstJobPoints(3, m_oModel.GetDataJob());
    const bool bFromLast = m_oModel.m_bContinueFeature && m_poStartCtrl->SelectedPointRef(m_oModel.m_oLastPoint);
    // With P9, P8 and P7 as the newest points, a new line runs from P9 to P8, while a continuing
    // one starts at the last point and ends at P9. A continuing arc through three points takes P9
    // as its second point and P8 as its end.
    const std::size_t ulFirst = bFromLast ? 0 : 1;
    if (!bFromLast)
        Select(m_poStartCtrl, aoNewest[0]);
    if (m_poSecondCtrl && !bFromLast) {
        // Three points are offered in the order in which they were stored, so that the arc runs the way they were
        // measured, through the middle one.
        Select(m_poStartCtrl, aoNewest[2]);
        Select(m_poSecondCtrl, aoNewest[1]);
        Select(m_poEndCtrl, aoNewest[0]);
    } else if (m_poSecondCtrl) {
        Select(m_poSecondCtrl, aoNewest[ulFirst]);
        Select(m_poEndCtrl, aoNewest[ulFirst + 1]);
    } else {
        Select(m_poEndCtrl, aoNewest[ulFirst]);
    }
    UpdateLength();
}

void SegmentPageC::OnCtrlEvent(int nEvent, int /*nCtrlId*/)
{
    // A point added through one control has to appear in the lists of the others too.
    if (nEvent == QAF::DataManagementPointCtrlC::EV_ListChanged)
        for (auto* poCtrl : {m_poStartCtrl, m_poSecondCtrl, m_poEndCtrl})
            if (poCtrl)
                poCtrl->Reload();
    // Comes before the length, which is built from the values in the model, the radius among them.
    Store();
    UpdateLength();
}

void SegmentPageC::StoreToModel()
{
    // An arc by radius has no second control, so its second point becomes null here until storing
    // computes it. A line by direction leaves the end point in the model untouched.
    if (IsArc()) {
        ArcValuesC& oArc = m_oModel.GetArcValues();
        oArc.oStart = GetSelected(m_poStartCtrl);
        oArc.oSecond = GetSelected(m_poSecondCtrl);
        oArc.oEnd = GetSelected(m_poEndCtrl);
        return;
    }
    LineValuesC& oLine = m_oModel.GetLineValues();
    oLine.oStart = GetSelected(m_poStartCtrl);
    if (!IsByDirection())
        oLine.oEnd = GetSelected(m_poEndCtrl);
}

void SegmentPageC::UpdateLength()
{
    if (!m_poLengthCtrl)
        return;
    StoreToModel();
    // Stays undefined when the segment cannot be built, so a half-filled page shows no old length.
    // The read is silent because this runs at each change of the input.
    double dLength = UNDEFINED;
    QAF::ReadFromJob(
        [&] {
            GMP::LineC oLine;
            GMP::CircularArcC oArc;
            if (IsArc() && BuildArc(m_nMethod, m_oModel.GetArcValues(), oArc))
                dLength = oArc.GetLength();
            else if (!IsArc() && BuildLine(m_nMethod, m_oModel.GetLineValues(), oLine))
                dLength = oLine.GetLength();
        },
        QAF::MSG_Silent);
    m_poLengthCtrl->SetValue(dLength);
}

std::vector<ODM::PointRefC> SegmentPageC::GetChosenPoints() const
{
    std::vector<ODM::PointRefC> aoPoints{GetSelected(m_poStartCtrl)};
    if (m_poSecondCtrl)
        aoPoints.push_back(GetSelected(m_poSecondCtrl));
    if (m_poEndCtrl)
        aoPoints.push_back(GetSelected(m_poEndCtrl));
    return aoPoints;
}

// Returns false in every case, so that a check can show its warning and leave in one statement.
bool SegmentPageC::Refuse(GUI::BaseCtrlC* poCtrl, const StringC& strText, int nNumber)
{
    GUI::ShowWarning(strText, nNumber);
    if (poCtrl)
        SetFocus(poCtrl);
    return false;
}

bool SegmentPageC::CheckInput()
{
    if (m_poEndIdCtrl &&
        !CheckNewPointId(m_oModel.GetPointIdModel().GetPointId().Trimmed(), P_END_POINT_ID, m_oModel.GetDataJob())) {
        SetFocus(m_poEndIdCtrl);
        return false;
    }
    if (!m_oLineId.Check()) {
        SetFocus(GetCtrls().front());
        return false;
    }
    // Starts as unusable, so a read that fails before the check refuses the input.
    int nCheck = PCK_Unusable;
    QAF::ReadFromJob([&] { nCheck = CheckPoints(GetChosenPoints()); });
    switch (nCheck) {
    case PCK_Good: break;
    case PCK_Missing: return Refuse(m_poStartCtrl, M_CHOOSE_POINTS, MSG_PointMissing);
    case PCK_SamePoint: return Refuse(m_poStartCtrl, STO::M_SO_SAME_POINT, MSG_SamePoint);
    case PCK_TooClose:
        return Refuse(m_poStartCtrl, UTL::Format(STO::M_SO_POINTS_TOO_CLOSE, UTL::FormatDistance(LEAST_DISTANCE)),
                      MSG_TooClose);
    case PCK_InARow: return Refuse(m_poStartCtrl, STO::M_SO_NO_ARC, MSG_Sequence);
    default: return Refuse(m_poStartCtrl, M_POINT_UNUSABLE, MSG_PointUnusable);
    }
    // Comes last, because the chord can only be measured between two points that have passed the
    // checks above.
    return !m_poRadiusCtrl || CheckRadius();
}

/// No arc of a smaller radius joins the two points.
bool SegmentPageC::CheckRadius()
{
    const ArcValuesC& oArc = m_oModel.GetArcValues();
    double dChord = 0.0;
    QAF::ReadFromJob([&] {
        const auto aoPoints = ReadJobPoints({oArc.oStart, oArc.oEnd});
        dChord = std::hypot(aoPoints[1].GetX() - aoPoints[0].GetX(), aoPoints[1].GetY() - aoPoints[0].GetY());
    });
    // The chord cannot be longer than the diameter. With a chord of 10 m, a radius of 5 m or -5 m
    // gives a half circle and passes, while 4.9 m gives only 9.8 m and is refused with 5 m as the
    // least radius. The small tolerance keeps rounding from refusing the exact half circle.
    if (2.0 * std::abs(oArc.dRadius) >= dChord - 1e-8)
        return true;
    return Refuse(m_poRadiusCtrl, UTL::Format(STO::M_SO_RADIUS_TOO_SMALL, UTL::FormatDistance(dChord / 2.0)),
                  MSG_RadiusTooSmall);
}

void SegmentPageC::WriteExchange(STO::ManageReferenceNewEditModelC& oExchange)
{
    StoreToModel();
    auto& oInput = oExchange.GetInput();
    oInput.nMethod = m_nMethod;
    if (IsArc()) {
        const ArcValuesC& oArc = m_oModel.GetArcValues();
        oInput.aoPoints = {oArc.oStart, oArc.oSecond, oArc.oEnd};
        oInput.dRadius = oArc.dRadius;
    } else {
        const LineValuesC& oLine = m_oModel.GetLineValues();
        // The points are read back by their PointT index, so a line leaves the second place null
        // instead of moving its end point up.
        oInput.aoPoints = {oLine.oStart, {}, IsByDirection() ? ODM::PointRefC() : oLine.oEnd};
        oInput.dAzimuth = oLine.dDirection;
        oInput.dHDistGrid = oLine.dDistance;
        oInput.dGrade = oLine.dVerticalAngle;
        oInput.dDHeight = oLine.dHeightDifference;
    }
    if (m_poStartCtrl->HasFocus())
        oInput.eFocusPoint = PointT::PT_Start;
    else if (m_poEndCtrl && m_poEndCtrl->HasFocus())
        oInput.eFocusPoint = PointT::PT_End;
    else if (m_poSecondCtrl && m_poSecondCtrl->HasFocus())
        oInput.eFocusPoint = PointT::PT_Second;
}

void SegmentPageC::ReadExchange(STO::ManageReferenceNewEditModelC& oExchange)
{
    const auto& oInput = oExchange.GetInput();
    // A start point tapped on the map is not taken over while a line is continued, as the segment
    // would no longer join its end.
    if (!m_oModel.m_bContinueFeature)
        Select(m_poStartCtrl, oInput.aoPoints[PointT::PT_Start]);
    Select(m_poSecondCtrl, oInput.aoPoints[PointT::PT_Second]);
    Select(m_poEndCtrl, oInput.aoPoints[PointT::PT_End]);
    // Must stand in the order of PointT, because the focus point is used as the index.
    QAF::DataManagementPointCtrlC* apoCtrls[] = {m_poStartCtrl, m_poSecondCtrl, m_poEndCtrl};
    if (QAF::DataManagementPointCtrlC* poFocus = apoCtrls[oInput.eFocusPoint];
        poFocus && !(poFocus == m_poStartCtrl && m_oModel.m_bContinueFeature))
        SetFocus(poFocus);
    UpdateLength();
}

// Decides whether the segment begins a line or goes on with one. A single segment never continues
// and an extension always does; in a polyline the flag left by the segment before it holds.
bool SegmentTabControllerC::SettleFlow(DMDataNewModelC& oModel)
{
    if (oModel.m_eMode == MODE_Single)
        oModel.m_bContinueFeature = false;
    else if (oModel.m_eMode == MODE_Extend)
        oModel.m_bContinueFeature = true;
    return oModel.m_bContinueFeature;
}

SegmentTabControllerC::SegmentTabControllerC(DMDataNewModelC& oModel, SegmentKindT eKind)
    : m_oModel(oModel), m_eKind(eKind), m_bContinuing(SettleFlow(oModel)), m_oLineId(oModel),
      m_poExchange(
          new STO::ManageReferenceNewEditModelC(eKind == SK_Arc ? STO::RK_Arc : STO::RK_Line, oModel.GetDataJob()))
{
    // The flow is settled in the initialisers above, before the page is made, as the page reads
    // the flag to lock its start point.
    const bool bArc = eKind == SK_Arc;
    SetTitle(bArc ? T_NEW_ARC : T_NEW_LINE);
    SetHelpId(bArc ? HELP_ArcMethod : HELP_LineMethod);
    // The values used last must be in the model before the page binds its fields to them.
    if (bArc)
        oModel.LoadLastRadius();
    else
        oModel.LoadLineValues();
    const int nMethod = bArc ? oModel.m_nArcMethod : oModel.m_nLineMethod;
    if (bArc ? nMethod == AM_Radius : nMethod != LM_TwoPoints)
        // An arc's mid point is a point of construction, not a shot: it takes the auxiliary points' ids.
        m_poPointIds = MakePointIdGenerator(oModel, bArc);
    m_poExchange->GetInput().nMethod = nMethod;
    m_poPage = AddPage(std::make_unique<SegmentPageC>(oModel, eKind, m_oLineId, m_poPointIds.get()), TT_INPUT);
    AddPage(std::make_unique<LineNewMapViewControllerC>(*m_poExchange, m_bContinuing), QAF::TT_MAP_TOK);
    SetKey(FK_F1, oModel.m_eMode == MODE_Single ? QAF::K_STORE_TOK : K_STORE_AND_FINISH);
    SetKey(FK_F4, K_STORE_AND_NEXT, [this] { Store(false); });
    m_oLineId.SetToggleKey(*this);
}

// The map gets the input only on the way in, and OnPageChanged fetches the result only on the way
// back. Any other change of page leaves both sides alone.
void SegmentTabControllerC::OnPageChanging(int nNewIndex)
{
    if (nNewIndex == PAGE_Map)
        m_poPage->WriteExchange(*m_poExchange);
}

void SegmentTabControllerC::OnPageChanged(int nNewIndex, int nOldIndex)
{
    if (nNewIndex == PAGE_Input && nOldIndex == PAGE_Map)
        m_poPage->ReadExchange(*m_poExchange);
}

// Finishing closes with EC_KEY_CONT. Going on keeps the page open for a single segment, but closes
// it with EC_SEGMENT_STORED within a polyline, so that the parent can ask for the method of the
// next segment.
void SegmentTabControllerC::Store(bool bFinish)
{
    if (!StoreSegment())
        return;
    const StringC strId = m_oModel.m_strLastId;
    if (bFinish) {
        ShowStoredMessage(strId, SKD_Line);
        // The next line of this model must not be taken for a continuation of the one just
        // finished.
        if (m_oModel.m_eMode != MODE_Single)
            m_oModel.m_bContinueFeature = false;
        Close(EC_KEY_CONT);
    } else if (m_oModel.m_eMode == MODE_Single) {
        ShowStoredMessage(strId, SKD_Line);
        m_poPage->Refresh();
        m_poPage->UpdateLength();
    } else {
        // The flag still tells how things stood before this segment: the first one made a new
        // line, a later one only a segment. It is raised after the message for that reason.
        ShowStoredMessage(strId, m_oModel.m_bContinueFeature ? SKD_Segment : SKD_Line);
        m_oModel.m_bContinueFeature = true;
        Close(EC_SEGMENT_STORED);
    }
}

bool SegmentTabControllerC::StoreSegment()
{
    // Going back to the input page brings the points chosen on the map into the controls, from
    // which StoreToModel reads them.
    if (GetActivePage() == PAGE_Map)
        SetActivePage(PAGE_Input);
    if (!Commit())
        return false;
    m_poPage->StoreToModel();
    if (!m_poPage->CheckInput())
        return false;

    GUI::BusyGuardC oBusy;
    bool bBuilt = true;
    ODM::PointRefC oComputed;
    // WriteSegment sets the current line inside the write. If the write then fails, the model
    // would point to a line that the job does not hold, so the old one is put back.
    const ODM::FeatureRefC oLineBefore = m_oModel.m_oCurrentLine;
    // bBuilt tells a segment that WriteSegment gave up from a write that failed otherwise; only
    // the first gets the warning below.
    const bool bStored = QAF::WriteToJob([&] { return bBuilt = WriteSegment(oComputed); });
    if (!bBuilt)
        GUI::ShowWarning(M_NOT_BUILT, MSG_PointUnusable);
    if (!bStored) {
        m_oModel.m_oCurrentLine = oLineBefore;
        return false;
    }

    // Only what has been kept moves the ids on, and the page shows the next at once: the id it held is stored, and
    // leaving the page must not hand it back to the model as one that the surveyor typed.
    if (oComputed) {
        m_poPointIds->MarkAsUsed(m_oModel.GetPointIdModel().GetPointId().Trimmed());
        m_poPointIds->Reset();
        m_poPage->Refresh();
    }
    // The line's id is used up only by the segment that creates the line; those that follow belong
    // to the same id.
    if (!m_bContinuing) {
        m_oModel.m_strLastId = m_oLineId.GetId();
        m_oLineId.MarkStored();
    }
    if (m_eKind == SK_Arc) {
        // The model now refers to the stored point in place of the empty or earlier one. For a
        // line this must come before the last point is taken from the end point, or the next
        // segment would start elsewhere.
        if (oComputed)
            m_oModel.GetArcValues().oSecond = oComputed;
        m_oModel.m_oLastPoint = m_oModel.GetArcValues().oEnd;
        m_oModel.SaveLastRadius();
    } else {
        if (oComputed)
            m_oModel.GetLineValues().oEnd = oComputed;
        m_oModel.m_oLastPoint = m_oModel.GetLineValues().oEnd;
        m_oModel.SaveLineValues();
    }
    return true;
}

// Runs inside the write to the job. A point that the method computes is stored first, and the
// curve is then built again through job points alone, so the methods end in a two-point line or a
// three-point arc. False means that the segment could not be built or appended.
bool SegmentTabControllerC::WriteSegment(ODM::PointRefC& oComputed)
{
    const ODM::DbDatabaseC& oJob = m_oModel.GetDataJob();
    const StringC strPointId = m_oModel.GetPointIdModel().GetPointId().Trimmed();
    GMP::SegmentPtrC spCurve;
    if (m_eKind == SK_Line) {
        LineValuesC oValues = m_oModel.GetLineValues();
        GMP::LineC oLine;
        if (m_oModel.m_nLineMethod != LM_TwoPoints) {
            if (!BuildLine(m_oModel.m_nLineMethod, oValues, oLine))
                return false;
            // The computed end gets a height only if the start point has one to reckon from.
            oComputed = StorePoint(strPointId, MakePointData(oLine.GetToPoint(), HasPointHeight(oValues.oStart)), oJob);
            oValues.oEnd = oComputed;
        }
        // Built anew from the stored end point, so that the vertex carries the id of its record
        // and FindPointAt can find the point from it later.
        if (!BuildLine(LM_TwoPoints, oValues, oLine))
            return false;
        spCurve = oLine.Clone();
    } else {
        ArcValuesC oValues = m_oModel.GetArcValues();
        GMP::CircularArcC oArc;
        if (m_oModel.m_nArcMethod == AM_Radius) {
            if (!BuildArc(AM_Radius, oValues, oArc))
                return false;
            GMP::Point3DC oMiddle;
            // Half the arc's length gives a middle point well away from both ends, which then
            // fixes the arc together with them.
            if (oArc.GetPointAtLength(oArc.GetLength() / 2.0, oMiddle) != GMP::GMP_OK)
                return false;
            const auto aoEnds = ReadJobPoints({oValues.oStart, oValues.oEnd});
            const bool bHeights = aoEnds[0].HasHeight() && aoEnds[1].HasHeight();
            // The height lies midway between the ends: 100 m and 104 m give 102 m. Without both
            // heights the point is stored in plan only.
            oMiddle.SetZ(bHeights ? aoEnds[0].GetZ() + (aoEnds[1].GetZ() - aoEnds[0].GetZ()) * 0.5 : UNDEFINED);
            oComputed = StorePoint(strPointId, MakePointData(oMiddle, bHeights), oJob);
            oValues.oSecond = oComputed;
        }
        if (!BuildArc(AM_ThreePoints, oValues, oArc))
            return false;
        spCurve = oArc.Clone();
    }
    // Only the first segment makes a line. Later ones are appended to the line chosen for
    // extension or to the one begun by this key-in.
    if (!m_bContinuing) {
        m_oModel.m_oCurrentLine = StoreNewLine(m_oLineId.GetId(), {spCurve}, oJob);
        return true;
    }
    return AppendToLine({spCurve},
                        m_oModel.m_eMode == MODE_Extend ? m_oModel.m_oExtendedLine : m_oModel.m_oCurrentLine);
}

// The ids count up from nFirstId in the order of the rows. A caller that passes LM_TwoPoints uses
// the selected id directly as the method, so the rows must keep the order of the method values.
void AddLineMethods(GUI::BitmapTextSelectDialogC& oList, int nFirstId, bool bNamed)
{
    const RSC::PictureT eBackground = GetMethodBackground();
    oList.AddItem(bNamed ? V_LINE_TWO_POINTS : V_TWO_POINTS, I_TWO_POINTS, nFirstId, GetLinePicture(LM_TwoPoints),
                  eBackground);
    oList.AddItem(bNamed ? V_LINE_DIRECTION_ANGLE : V_DIRECTION_ANGLE, I_DIRECTION_ANGLE, nFirstId + 1,
                  GetLinePicture(LM_DirectionAngle), eBackground);
    oList.AddItem(bNamed ? V_LINE_DIRECTION_HEIGHT : V_DIRECTION_HEIGHT, I_DIRECTION_HEIGHT, nFirstId + 2,
                  GetLinePicture(LM_DirectionHeight), eBackground);
}

// As for the lines, the second row's id is nFirstId + 1, which has to equal AM_Radius when the
// list starts at AM_ThreePoints.
void AddArcMethods(GUI::BitmapTextSelectDialogC& oList, int nFirstId, bool bNamed)
{
    const RSC::PictureT eBackground = GetMethodBackground();
    oList.AddItem(bNamed ? V_ARC_THREE_POINTS : V_THREE_POINTS, I_THREE_POINTS, nFirstId, GetArcPicture(AM_ThreePoints),
                  eBackground);
    oList.AddItem(bNamed ? V_ARC_RADIUS : V_RADIUS, I_RADIUS, nFirstId + 1, GetArcPicture(AM_Radius), eBackground);
}

SegmentMethodListControllerC::SegmentMethodListControllerC(DMDataNewModelC& oModel, SegmentKindT eKind)
    : m_oModel(oModel), m_eKind(eKind),
      m_oMethods(MakeDialog<GUI::BitmapTextSelectDialogC>(DLG_Methods, T_METHOD, T_METHOD))
{
    const bool bArc = eKind == SK_Arc;
    SetTitle(bArc ? T_NEW_ARC : T_NEW_LINE);
    m_oMethods.SetHelpId(bArc ? HELP_ArcMethod : HELP_LineMethod);
    if (bArc)
        AddArcMethods(m_oMethods, AM_ThreePoints);
    else
        AddLineMethods(m_oMethods, LM_TwoPoints);
    m_oMethods.SetSelectedId(bArc ? oModel.m_nArcMethod : oModel.m_nLineMethod);
    SetKey(FK_F1, GUI::K_OK_TOK);
}

void SegmentMethodListControllerC::OnF1Pressed()
{
    // The method has to be in the model before the controller is made, which reads it while
    // building its page, keys and id generator.
    if (m_eKind == SK_Arc) {
        m_oModel.m_nArcMethod = m_oMethods.GetSelectedId();
        RunController(CTL_Entry, std::make_unique<ArcNewTabControllerC>(m_oModel));
    } else {
        m_oModel.m_nLineMethod = m_oMethods.GetSelectedId();
        RunController(CTL_Entry, std::make_unique<LineNewTabControllerC>(m_oModel));
    }
}

void SegmentMethodListControllerC::OnControllerClosed(int nId, int nExitCode)
{
    if (nId != CTL_Entry)
        return;
    // Removed in each case, so that the next choice builds a page for its own method. Codes other
    // than these two, such as ESC, come back to the list.
    RemoveController(CTL_Entry);
    if (nExitCode == EC_KEY_CONT || nExitCode == EC_KEY_QUIT)
        Close(nExitCode);
}

} // namespace DDN
