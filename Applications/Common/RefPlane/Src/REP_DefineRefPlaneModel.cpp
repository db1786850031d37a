/*
 * Keeps the editable definition of a reference plane: a list of job points, an origin, an optional
 * positive-side point and an optional offset, with dialog items mirroring them. Points come in
 * through AddPoint or LoadPlane, UpdatePoints converts them to plane geometry, and CreatePlane
 * fits a plane to the enabled ones and writes the fit statistics to items. The Check methods are
 * the questions to settle before StorePlane writes the definition to the job. A successful
 * StorePlane releases the point list and its iterator, so the methods that edit points have
 * nothing left to work on after it.
 */
#include "REP_DefineRefPlaneModel.hpp"

#include "GMP_Line.hpp"
#include "GUI_Message.hpp"
#include "Jobs/QAF_WriteToJob.hpp"
#include "ODM_Survey.hpp"
#include "Points/QAF_DBCommonFunctions.hpp"
#include "REP_Config.hpp"
#include "REP_Model.hpp"
#include "REP_Tables.hpp"
#include "REP_Texts.hpp"
#include "REP_Util.hpp"
#include "UTL_Format.hpp"
#include "UTL_Quantity.hpp"
#include "UTL_Trace.hpp"
#include "UTL_Verify.hpp"

#include <cmath>

namespace REP {

namespace {

/// The platform's messages about names.
void ShowPlaneIdEmpty()
{
    GUI::ShowNameEmpty(StringC(M_DEFINE_PLANE_ID));
}

} // namespace

// The iterator is built on the raw address of the multipoint. Members are initialised in the order
// of their declaration, so the class has to declare the multipoint before the iterator. The plane
// model may be null here; the methods that need it test it themselves.
DefineReferencePlaneModelC::DefineReferencePlaneModelC(const ODM::DbDatabaseC& oJob, RefPlaneModelC* poRefPlaneModel)
    : m_poMultipoint(std::make_unique<GMP::MultipointC>()),
      m_poPointIterator(std::make_unique<QAF::GeometryPointIteratorC>(m_poMultipoint.get(), oJob)),
      m_poRefPlaneModel(poRefPlaneModel)
{
    VERIFY(m_oJobHelper.AttachDatabase(oJob));
    AddItem(MI_METHOD, VT_Short);
    AddItem(MI_PLANE_ID, VT_WString);
    AddItem(MI_SELECTED_PLANE, VT_WString);
    AddItem(MI_DATE, VT_Real);
    AddItem(MI_TIME, VT_Real);
    AddItem(MI_NO_POINTS, VT_ULong);
    AddItem(MI_LAST_STORED_POINT_ID, VT_WString);
    AddItem(MI_USE_LOCAL_PLANE_COORD_SYS, VT_Boolean);
    AddItem(MI_SELECTED_ORIGIN_POINT_ID, VT_WString);
    AddItem(MI_ORIGIN_LOCAL_COORD_X, VT_Real);
    AddItem(MI_ORIGIN_LOCAL_COORD_Z, VT_Real);
    AddItem(MI_OFFSET_POINT, VT_WString);
    // The offset starts switched off and by distance, so ApplyOffset leaves a plane untouched
    // until MI_USE_OFFSET is set.
    AddItem(MI_USE_OFFSET, VT_Boolean, false);
    AddItem(MI_OFFSET_KIND, VT_Short, static_cast<short>(OD_ByDistance));
    AddItem(MI_OFFSET, VT_Real);
    AddItem(MI_POSITIVE_POINT, VT_WString);
    AddItem(MI_DEF_PNTS_STD_DEV, VT_Real);
    AddItem(MI_DELTA_DIST_MAX, VT_Real);
    m_oUpdateObserver.Attach(m_oPointsSubject);
}

DefineReferencePlaneModelC::~DefineReferencePlaneModelC() = default;

// An item without a value reads as 0.0, so the result cannot tell "not set" from a real zero. That
// suits offsets and origin coordinates, where zero means no shift.
double DefineReferencePlaneModelC::GetReal(int nItem) const
{
    const GUI::ItemValueC oValue = GetItem(nItem);
    return oValue.IsEmpty() ? 0.0 : oValue.GetOr(0.0);
}

// Reads the point from the job, converts its position without showing messages and maps it to
// geometry. False means that the point could not be read, converted or mapped, and oGmpPoint is
// then not to be used.
bool DefineReferencePlaneModelC::ReadPlanePoint(const ODM::PointRefC& oPoint, GMP::Point3DC& oGmpPoint)
{
    SDI::PositionC oPosition;
    StringC strPointId;
    if (!ReadDbPoint(oPoint, oPosition, strPointId) || !ConvPlaneDefPoint(strPointId, false, oPosition))
        return false;
    return VERIFY(QAF::DBCommonFunctionsC::MapPosition2GeoPoint(oPosition, oGmpPoint));
}

// Falls back to the station when no side point is set and keeps it, so a later call returns the
// same point even if the station has changed since. While there is no station either, the result
// is null and the next call tries again. The flag remembers that the point was a default and not a
// choice, which decides how CreatePlane, ApplyPositiveSide and StorePlane treat it.
ODM::PointRefC DefineReferencePlaneModelC::GetPositiveSidePointRef()
{
    if (!m_oPositiveSidePointRef) {
        if (!VERIFY(m_poRefPlaneModel))
            return {};
        m_oPositiveSidePointRef = m_poRefPlaneModel->GetStationRef();
        m_bPositiveSideFromStation = static_cast<bool>(m_oPositiveSidePointRef);
    }
    return m_oPositiveSidePointRef;
}

// UpdateItems follows at once because, with an offset defined by a point, the distance shown in
// MI_OFFSET depends on this reference.
void DefineReferencePlaneModelC::SetOffsetPointRef(const ODM::PointRefC& oPoint)
{
    m_oOffsetPointRef = oPoint;
    UpdateItems();
}

// Fits the plane, turns it to its positive side, sets the local origin and then measures how far
// the points lie from it. The offset is not part of this; ApplyOffset is a separate step. A false
// result can come after oPlane was already fitted, so callers must go by the return value and not
// by the state of the plane.
bool DefineReferencePlaneModelC::CreatePlane(REP_PlaneC& oPlane, bool bShowMessages)
{
    if (!VERIFY(m_poMultipoint))
        return false;
    // Status and statistics are cleared first, so that a failure below or a fit of three points
    // cannot leave the figures of an earlier plane on show.
    m_nStatus = ST_None;
    VERIFY(SetItemEmpty(MI_DELTA_DIST_MAX));
    VERIFY(SetItemEmpty(MI_DEF_PNTS_STD_DEV));

    if (!oPlane.Create(m_poMultipoint.get(), bShowMessages)) {
        // Silent calls, such as the one in UpdateItems, report failure through the return value
        // alone and leave the status at ST_None.
        if (bShowMessages)
            m_nStatus = ST_Unusable;
        return false;
    }
    SDI::PositionC oPosition;
    StringC strPointId;
    // A side point that was chosen and has gone leaves the plane without its side. None chosen yet (the receiver has
    // no station to offer before the origin page asks for one) leaves the side to the rules that apply without one,
    // so that the fit's statistics and its limit are there from the first point on.
    const ODM::PointRefC oPositive = GetPositiveSidePointRef();
    if (IsLocalPlaneCoordSysUsed() && oPositive && !ReadDbPoint(oPositive, oPosition, strPointId) &&
        !IsPositiveSideFromStation())
        return false;
    // The result is ignored on purpose of the flow: a plane whose side cannot be decided is still
    // fitted and measured. CheckPositiveSide is where that case is reported.
    ApplyPositiveSide(oPlane);

    if (!VERIFY(m_oOriginPointRef))
        return false;
    GMP::Point3DC oOrigin;
    if (!ReadPlanePoint(m_oOriginPointRef, oOrigin))
        return false;
    oPlane.SetLocalOrigin(oOrigin, GetReal(MI_ORIGIN_LOCAL_COORD_X), GetReal(MI_ORIGIN_LOCAL_COORD_Z));

    // Disabled points are read too, so one listed point that cannot be read makes the whole call
    // fail, even if the fit did not use it.
    for (int i = 0; i < m_poMultipoint->GetPointCount(); ++i) {
        const ODM::PointRefC oPoint(GetJob(), m_poMultipoint->GetJobPointId(i));
        if (!ReadDbPoint(oPoint, oPosition, strPointId))
            return false;
    }

    // Three points or fewer lie in the plane exactly: no statistics.
    const int nEnabled = m_poMultipoint->GetEnabledPointCount();
    if (nEnabled <= 3)
        return true;
    // The largest distance keeps its sign, while the comparison uses magnitudes. Distances of
    // 0.01, -0.03, 0.02 and 0.00 give a maximum of -0.03. Their squares add up to 0.0014, which
    // divided by 4 points gives 0.00035 and a deviation of about 0.0187. The divisor is the number
    // of enabled points.
    double dMax = 0.0;
    double dSum = 0.0;
    // The fit has taken every enabled point as complete.
    m_poMultipoint->VisitEnabledCoords([&](const GMP::CoordC& oCoord) {
        const double dDistance = oPlane.GetSignedDistance(oCoord);
        if (std::fabs(dDistance) > std::fabs(dMax))
            dMax = dDistance;
        dSum += dDistance * dDistance;
    });
    VERIFY(SetItemVal(MI_DELTA_DIST_MAX, dMax));
    VERIFY(SetItemVal(MI_DEF_PNTS_STD_DEV, std::sqrt(dSum / nEnabled)));
    return true;
}

// Looks for a point on the side that shall count as positive: first the chosen point, then the
// station, and last a point made up from the definition points. With m_bDefaultPositiveSide the
// first two are skipped, which is why the plane model may be null in that case. Returns false when
// no such point results or the plane does not accept it.
bool DefineReferencePlaneModelC::ApplyPositiveSide(REP_PlaneC& oPlane)
{
    if ((!m_poRefPlaneModel || !m_poMultipoint) && !m_bDefaultPositiveSide) {
        VERIFY(false);
        return false;
    }
    GMP::Point3DC oGmpPosPositive;
    bool bFound = false;
    if (!m_bDefaultPositiveSide) {
        SDI::PositionC oPosPositive;
        StringC strPointId;
        // A chosen point decides by its own position; otherwise the instrument's position does.
        if (!IsLocalPlaneCoordSysUsed() || !ReadDbPoint(GetPositiveSidePointRef(), oPosPositive, strPointId) ||
            IsPositiveSideFromStation()) {
            oPosPositive = m_poRefPlaneModel->GetStationPosition();
            // The name may still be that of a side point read above, and the station's position
            // must not be converted under it.
            strPointId = StringC();
        }
        if (!oPosPositive.IsEmpty()) {
            // Set before the conversion, so a position that exists but cannot be converted does
            // not fall through to the made-up point. The geometry point then stays empty and the
            // method returns false.
            bFound = true;
            if (ConvPlaneDefPoint(strPointId, false, oPosPositive))
                VERIFY(QAF::DBCommonFunctionsC::MapPosition2GeoPoint(oPosPositive, oGmpPosPositive));
        }
    }
    if (!bFound && m_poMultipoint) {
        const int nEnabled = m_poMultipoint->GetEnabledPointCount();
        // Three or more points define the plane by themselves, so a point 1.0 above the plane's
        // own point marks the upper side. For a plane point at height 100.0 the side point is at
        // 101.0.
        if (nEnabled >= 3) {
            oGmpPosPositive = oPlane.GetPlanePoint();
            oGmpPosPositive.SetZ(oGmpPosPositive.GetZ() + 1.0);
        } else if (nEnabled == 2) {
            // With two points the side is taken from the line through them, in the order second to
            // first. Swapping the points in the list therefore changes the line's direction. The
            // height is set to that of the first enabled point.
            std::vector<GMP::Point3DC> aoEnabled;
            for (int i = 0; i < m_poMultipoint->GetPointCount(); ++i)
                if (m_poMultipoint->IsEnabled(i))
                    aoEnabled.push_back(m_poMultipoint->GetPoint(i));
            const GMP::LineC oLine(aoEnabled[1], aoEnabled[0]);
            VERIFY(GMP::GMP_OK == oLine.ComputePointAlongCurve(0.0, 1.0, oGmpPosPositive));
            oGmpPosPositive.SetZ(aoEnabled[0].GetZ());
        }
    }
    // Still empty when a position failed to convert, or when there was none and fewer than two
    // points are enabled.
    if (oGmpPosPositive.IsEmpty())
        return false;
    return oPlane.SetPositiveSide(oGmpPosPositive);
}

// Shifts the plane along its normal by the offset and does nothing while the offset is switched
// off. CreatePlane has to come first, because the shift starts from the finished plane and its
// normal.
void DefineReferencePlaneModelC::ApplyOffset(REP_PlaneC& oPlane)
{
    if (!GetItemBool(MI_USE_OFFSET))
        return;
    double dOffset = GetReal(MI_OFFSET);
    // The distance is measured afresh from the offset point, replacing the value from the item. If
    // the point cannot be used, the kind changes to by distance and the value last held in
    // MI_OFFSET applies.
    if (GetItemInt(MI_OFFSET_KIND) == OD_ByPoint) {
        GMP::Point3DC oGmpPt;
        if (ReadPlanePoint(m_oOffsetPointRef, oGmpPt))
            VERIFY(GMP::GMP_OK == oPlane.GetClosestDistance(oGmpPt, dOffset, GMP::PlaneC::e3D));
        else
            VERIFY(SetItemVal(MI_OFFSET_KIND, static_cast<short>(OD_ByDistance)));
    }
    GMP::Vector3DC oNormal;
    if (!VERIFY(GMP::GMP_OK == oPlane.QueryNormal(oNormal)))
        return;
    // The new point is worked out in full before Create replaces the plane that oOrigin refers to.
    // With a normal of (0, 0, 1), a plane point at height 10.0 and an offset of 0.5, the plane
    // passes through height 10.5 afterwards.
    const GMP::Point3DC& oOrigin = oPlane.GetPlanePoint();
    const GMP::Point3DC oFromPoint(oOrigin.GetX() + dOffset * oNormal.dX, oOrigin.GetY() + dOffset * oNormal.dY,
                                   oOrigin.GetZ() + dOffset * oNormal.dZ);
    // The cast picks the base class's Create, which takes a point and a normal, instead of the fit
    // through a multipoint.
    VERIFY(GMP::GMP_OK == static_cast<GMP::PlaneC&>(oPlane).Create(oFromPoint, oNormal));
}

// Brings the items for point count, origin name and offset in line with the members. With an
// offset by point it runs CreatePlane silently, which also resets the status and rewrites the fit
// statistics.
void DefineReferencePlaneModelC::UpdateItems()
{
    if (m_poMultipoint)
        VERIFY(SetItemVal(MI_NO_POINTS, m_poMultipoint->GetEnabledPointCount()));
    SDI::PositionC oPosition;
    StringC strPointId;
    if (ReadDbPoint(m_oOriginPointRef, oPosition, strPointId))
        VERIFY(SetItemVal(MI_SELECTED_ORIGIN_POINT_ID, strPointId));
    else
        VERIFY(SetItemEmpty(MI_SELECTED_ORIGIN_POINT_ID));

    // An offset by distance is input, not a result, so MI_OFFSET must stay as it is.
    if (GetItemInt(MI_OFFSET_KIND) != OD_ByPoint)
        return;
    GMP::Point3DC oGmpPt;
    REP_PlaneC oPlane;
    double dOffset = 0.0;
    if (ReadPlanePoint(m_oOffsetPointRef, oGmpPt) && CreatePlane(oPlane, false) &&
        oPlane.GetClosestDistance(oGmpPt, dOffset, GMP::PlaneC::e3D) == GMP::GMP_OK)
        VERIFY(SetItemVal(MI_OFFSET, dOffset));
    else
        VERIFY(SetItemEmpty(MI_OFFSET));
}

// Returns the model to an empty definition. It needs the point list and the iterator, and so does
// nothing but fail its check once StorePlane has released them.
void DefineReferencePlaneModelC::Reset()
{
    if (!VERIFY(m_poPointIterator && m_poMultipoint && m_poRefPlaneModel))
        return;
    m_poPointIterator->First();
    m_poMultipoint->SetEmpty();
    m_oPositiveSidePointRef = {};
    m_bPositiveSideFromStation = false;
    m_oOriginPointRef = {};
    m_oOffsetPointRef = {};
    // A new definition belongs to no stored plane, or storing it would overwrite the one looked at last.
    m_oPlaneObject = {};
    m_oPointsSubject.Notify(PN_PointsChanged);
    m_poRefPlaneModel->SetPlaneId(StringC());
    m_poRefPlaneModel->SetPlaneRef({});
    VERIFY(SetItemEmpty(MI_PLANE_ID));
    VERIFY(SetItemVal(MI_USE_LOCAL_PLANE_COORD_SYS, false));
    VERIFY(SetItemVal(MI_ORIGIN_LOCAL_COORD_X, 0.0));
    VERIFY(SetItemVal(MI_ORIGIN_LOCAL_COORD_Z, 0.0));
}

// Takes the choice from the last used configuration. Reset sets the same item to false, so this
// has to run after it for a new definition.
void DefineReferencePlaneModelC::InitLocalPlaneCoordSys()
{
    const ConfigModelC* poConfig = GetLastUsedConfigModel();
    if (!VERIFY(poConfig))
        return;
    VERIFY(SetItemVal(MI_USE_LOCAL_PLANE_COORD_SYS, poConfig->m_bUseLocalCoordSys));
}

// A name equal to the one held by the plane model, which LoadPlane sets, passes without a search.
// Otherwise the name is refused if another plane has it; deleted planes and the plane being edited
// do not count. Renaming a loaded "P1" to "P2" fails while a different, undeleted "P2" exists.
bool DefineReferencePlaneModelC::CheckPlaneId()
{
    if (!VERIFY(m_poRefPlaneModel))
        return false;
    const StringC strId = GetPlaneId();
    if (strId.IsEmpty()) {
        ShowPlaneIdEmpty();
        return false;
    }
    if (strId == m_poRefPlaneModel->GetPlaneId())
        return true;
    bool bUsed = false;
    QAF::ReadFromJob([&] {
        const ODM::FeatureRefC oFound = ODM::FindFeature(GetJob(), strId, ODM::FR_Plane);
        bUsed = oFound && oFound != m_oPlaneObject && (oFound.GetSummary().nFlags & ODM::FF_Deleted) == 0;
    });
    if (bUsed) {
        GUI::ShowNameExists(strId);
        return false;
    }
    return true;
}

// Asks only when exactly two points are enabled. Every answer except No lets the definition go on.
bool DefineReferencePlaneModelC::ConfirmTwoPointPlane()
{
    if (!m_poMultipoint || m_poMultipoint->GetEnabledPointCount() != 2)
        return true;
    return GUI::ShowMessage(GUI::MK_Question, MSG_TwoPointPlane, StringC(M_CONFIRM_TWO_POINTS), GUI::MB_YesNo) !=
           GUI::MB_No;
}

// Compares the figure that CreatePlane left in MI_DELTA_DIST_MAX, so it must follow a CreatePlane
// call for the current points. Without a figure, as with three points or fewer, there is nothing
// to limit.
bool DefineReferencePlaneModelC::CheckDeltaDistLimit()
{
    const ConfigModelC* poConfig = GetLastUsedConfigModel();
    if (!VERIFY(poConfig))
        return false;
    if (!HasDeltaDistMax())
        return true;
    // The figure is signed, hence the magnitude. With a limit of 0.05, a value of -0.05 passes and
    // -0.06 brings up the question, which the user may still answer with Yes.
    if (std::fabs(GetDeltaDistMax()) <= poConfig->m_dPlaneDefDist)
        return true;
    const StringC strText = UTL::Format(M_DELTA_DIST_LIMIT, UTL::FormatDistance(poConfig->m_dPlaneDefDist));
    return GUI::ShowMessage(GUI::MK_Error, MSG_DeltaDistLimit, strText, GUI::MB_YesNo) != GUI::MB_No;
}

// Tries the fit on a temporary plane with messages on, so the user learns the reason for a
// failure. It needs neither an origin nor a positive side, unlike the full CreatePlane.
bool DefineReferencePlaneModelC::CheckPlaneCreatable()
{
    REP_PlaneC oPlane;
    if (oPlane.Create(m_poMultipoint.get(), true))
        return true;
    m_nStatus = ST_Unusable;
    return false;
}

// Expects a definition that passed CheckPlaneCreatable: a failed fit is merely verified here and
// has no message of its own.
bool DefineReferencePlaneModelC::CheckPositiveSide()
{
    REP_PlaneC oPlane;
    VERIFY(oPlane.Create(GetMultipoint(), false));
    if (ApplyPositiveSide(oPlane))
        return true;
    GUI::ShowMessage(GUI::MK_Warning, MSG_PositiveSideInPlane, StringC(M_POSITIVE_SIDE_IN_PLANE));
    m_nStatus = ST_PositiveSideFailed;
    return false;
}

bool DefineReferencePlaneModelC::HasStoredPlanes() const
{
    bool bAny = false;
    QAF::ReadFromJob([&] {
        bAny =
            ODM::SelectFeatures(GetJob(), {.eRole = ODM::FR_Plane, .nExcludedFlags = ODM::FF_Deleted}).GetCount() > 0;
    });
    return bAny;
}

// Reads every listed point again from the job, refreshes its geometry and drops those that are
// gone. Afterwards it puts the cursor back and makes sure that the origin is one of the converted
// points.
void DefineReferencePlaneModelC::UpdatePoints(bool bShowMessages, bool bDisableUnusable)
{
    if (!VERIFY(m_poMultipoint))
        return;
    m_nStatus = ST_None;
    QAF::GeometryPointIteratorC oLocal(m_poMultipoint.get(), GetJob());
    QAF::GeometryPointIteratorC& oIterator = m_poPointIterator ? *m_poPointIterator : oLocal;
    if (oIterator.IsEmpty())
        return;
    StringC strCurrent;
    bool bOriginFound = false;
    ODM::PointRefC oFirstConverted;
    // A job that cannot be read ends the walk with the platform's report: the entries not reached keep what they
    // had, rather than being taken for points that are gone.
    const bool bWalked = QAF::ReadFromJob([&] {
        // The walk moves the iterator that the user's selection depends on, so the current point
        // is remembered by name and looked up again afterwards. If it was removed, the first entry
        // becomes current.
        strCurrent = oIterator.GetCurrentPointId();
        bool bMore = oIterator.First();
        while (bMore) {
            const ODM::PointRefC oPoint = oIterator.GetCurrentPointRef();
            const RefreshT eRefresh = RefreshCurrentPoint(oIterator, bShowMessages, bDisableUnusable);
            if (eRefresh == RF_Gone) {
                VERIFY(oIterator.RemovePoint());
                // After a removal the loop carries on with the entry that is now current. Calling
                // Next as well would pass over one point.
                bMore = oIterator.HasCurrent();
                continue;
            }
            if (eRefresh == RF_Converted) {
                if (m_oOriginPointRef && m_oOriginPointRef == oPoint)
                    bOriginFound = true;
                if (!oFirstConverted)
                    oFirstConverted = oPoint;
            }
            bMore = oIterator.Next();
        }
    });
    const bool bFound =
        QAF::ReadFromJob([&] { return !strCurrent.IsEmpty() && oIterator.Find(strCurrent); }, QAF::MSG_Silent);
    if (!bFound)
        oIterator.First();
    // An origin that the walk did not reach is kept.
    if (bWalked && !bOriginFound)
        m_oOriginPointRef = oFirstConverted;
}

DefineReferencePlaneModelC::RefreshT
DefineReferencePlaneModelC::RefreshCurrentPoint(QAF::GeometryPointIteratorC& oIterator, bool bShowMessages,
                                                bool bDisableUnusable)
{
    // Null where the point is no longer in the job; a failed read throws and ends the walk.
    const ODM::PointRefC oPoint = oIterator.GetCurrentPointRef();
    if (!oPoint)
        return RF_Gone;
    const ODM::DbPointC oData = oPoint.Get();
    if ((oData.nFlags & ODM::PF_Deleted) != 0)
        return RF_Gone;
    SDI::PositionC oPosition = oData.oPosition;
    const StringC strPointId = oData.strName;
    const bool bEnabled = oIterator.IsCurrentEnabled();
    GMP::Point3DC oGmpPt;
    // Messages are held back for disabled points, as they take no part in the fit. A point that
    // converts again gets its geometry back but is not enabled here.
    if (ConvPlaneDefPoint(strPointId, bShowMessages && bEnabled, oPosition)) {
        VERIFY(QAF::DBCommonFunctionsC::MapPosition2GeoPoint(oPosition, oGmpPt));
        VERIFY(oIterator.UpdateCurrentGeometryPoint(oGmpPt));
        return RF_Converted;
    }
    // The geometry point is still empty at this place. Writing it wipes the old coordinates and
    // marks the entry as unusable for ToggleCurrentPoint, SetCurrentPointAsOrigin and
    // DeleteCurrentPoint, which test for that.
    VERIFY(oIterator.UpdateCurrentGeometryPoint(oGmpPt));
    if (bDisableUnusable)
        oIterator.SetCurrentEnabled(false);
    if (bShowMessages)
        m_nStatus = ST_Unusable;
    return RF_Unusable;
}

// A point already in the list is reported and not inserted twice. The refresh gives a new point
// its geometry, disables it if it cannot be converted, and makes the first usable point the origin
// when there is none yet.
void DefineReferencePlaneModelC::AddPoint(const ODM::PointRefC& oPoint)
{
    if (!VERIFY(m_poPointIterator))
        return;
    SDI::PositionC oPosition;
    StringC strPointId;
    if (!ReadDbPoint(oPoint, oPosition, strPointId))
        return;
    if (m_poPointIterator->HasPoint(oPoint))
        GUI::ShowMessage(GUI::MK_Information, MSG_PointAlreadyInList, UTL::Format(M_POINT_ALREADY_IN_LIST, strPointId));
    else
        VERIFY(m_poPointIterator->InsertPoint(oPoint));
    UpdatePoints(true, true);
    m_oPointsSubject.Notify(PN_PointsChanged);
}

void DefineReferencePlaneModelC::DeleteCurrentPoint()
{
    if (!VERIFY(m_poPointIterator) || !m_poPointIterator->HasCurrent())
        return;
    // If the origin itself is being deleted, the first other point with coordinates takes over. A
    // separate iterator does the search, because the model's own must stay on the entry that
    // Delete removes.
    if (m_oOriginPointRef && m_oOriginPointRef == m_poPointIterator->GetCurrentPointRef()) {
        QAF::GeometryPointIteratorC oIterator(m_poMultipoint.get(), GetJob());
        for (bool bMore = oIterator.First(); bMore; bMore = oIterator.Next()) {
            GMP::Point3DC oGmpPt;
            VERIFY(oIterator.GetCurrentGeometryPoint(oGmpPt));
            const ODM::PointRefC oPoint = oIterator.GetCurrentPointRef();
            if (!oGmpPt.IsEmpty() && oPoint && oPoint != m_oOriginPointRef) {
                m_oOriginPointRef = oPoint;
                break;
            }
        }
    }
    VERIFY(m_poPointIterator->Delete());
    m_oPointsSubject.Notify(PN_PointsChanged);
}

// Disabling is always possible, while enabling needs coordinates from an earlier conversion.
void DefineReferencePlaneModelC::ToggleCurrentPoint()
{
    if (!VERIFY(m_poPointIterator) || m_poPointIterator->IsEmpty() || !m_poPointIterator->HasCurrent())
        return;
    GMP::Point3DC oGmpPt;
    VERIFY(m_poPointIterator->GetCurrentGeometryPoint(oGmpPt));
    if (m_poPointIterator->IsCurrentEnabled())
        m_poPointIterator->SetCurrentEnabled(false);
    else if (!oGmpPt.IsEmpty())
        m_poPointIterator->SetCurrentEnabled(true);
    else {
        // Tell the surveyor why the point cannot be used.
        SDI::PositionC oPosition;
        StringC strPointId = m_poPointIterator->GetCurrentPointId();
        if (ReadDbPoint(m_poPointIterator->GetCurrentPointRef(), oPosition, strPointId))
            VERIFY(!ConvPlaneDefPoint(strPointId, true, oPosition));
    }
    m_oPointsSubject.Notify(PN_PointsChanged);
}

// An entry without converted coordinates is refused silently, since CreatePlane could not place
// the local origin on it.
void DefineReferencePlaneModelC::SetCurrentPointAsOrigin()
{
    if (!VERIFY(m_poPointIterator))
        return;
    GMP::Point3DC oGmpPt;
    if (!m_poPointIterator->GetCurrentGeometryPoint(oGmpPt) || oGmpPt.IsEmpty())
        return;
    m_oOriginPointRef = m_poPointIterator->GetCurrentPointRef();
    m_oPointsSubject.Notify(PN_OriginChanged);
}

// Gathers the settings first and then writes everything in one job action, either as a new feature
// or into the one that was loaded.
bool DefineReferencePlaneModelC::StorePlane()
{
    const bool bUseOffset = GetItemBool(MI_USE_OFFSET);
    const int nOffsetDefKind = bUseOffset ? GetItemInt(MI_OFFSET_KIND) : OD_None;
    const bool bLocal = IsLocalPlaneCoordSysUsed();

    ODM::DbGenericResultC oRecords;
    PlaneSettingsAccessorC oSettings(oRecords);
    // LoadPlane reads the same coding: 0 for the local plane system, 1 for the other case.
    oSettings.SetCoordType(bLocal ? 0 : 1);
    // The station taken by default is not stored: the plane is faced to the instrument wherever it stands next time.
    const ODM::PointRefC oPositive = GetPositiveSidePointRef();
    oSettings.SetPositiveSidePointRef(bLocal && !IsPositiveSideFromStation() ? oPositive : ODM::PointRefC());
    oSettings.SetOriginPointRef(m_oOriginPointRef);
    oSettings.SetOriginLocalX(GetReal(MI_ORIGIN_LOCAL_COORD_X));
    oSettings.SetOriginLocalZ(GetReal(MI_ORIGIN_LOCAL_COORD_Z));
    oSettings.SetOffsetDefKind(nOffsetDefKind);
    oSettings.SetOffsetPointRef(m_oOffsetPointRef);
    oSettings.SetOffsetVal(GetReal(MI_OFFSET));

    // Work goes on with a copy of the reference, so a failed write leaves m_oPlaneObject and the
    // point list as they were and storing can be tried again.
    ODM::FeatureRefC oStored = m_oPlaneObject;
    const bool bStored = QAF::WriteToJob([&] {
        if (!oStored) {
            ODM::DbFeatureC oFeature;
            oFeature.strName = GetPlaneId();
            oFeature.eRole = ODM::FR_Plane;
            oFeature.nFlags = ODM::FF_NotExported;
            if (m_poMultipoint)
                oFeature.spGeometry = m_poMultipoint->CloneGeometry();
            oFeature.oRecords = oRecords;
            oStored = GetJob().Add(oFeature);
            return;
        }
        // The summary is read, changed and written back, which keeps the flags and other fields
        // that are not set here.
        ODM::FeatureSummaryC oSummary = oStored.GetSummary();
        oSummary.strName = GetPlaneId();
        oSummary.dChangeTime = 0.0;
        oStored.SetSummary(oSummary);
        if (m_poMultipoint)
            oStored.SetGeometry(m_poMultipoint->CloneGeometry());
        oStored.SetGenericResult(oRecords);
    });
    if (!bStored)
        return false;
    // From now on the plane of the job holds the points.
    m_oPlaneObject = oStored;
    // The iterator goes first because it was built on the address of the multipoint.
    m_poPointIterator.reset();
    m_poMultipoint.reset();
    return true;
}

// Leaves early unless detail tracing is wanted, which spares the job reads below. It uses its own
// iterator, so the current point of the model does not move.
void DefineReferencePlaneModelC::TraceLoadedPlane() const
{
    if (!UTL::LogManagementC::IsWanted(UTL::TL_Detail))
        return;
    TRACE_DETAIL("Plane loaded\n");
    if (m_poRefPlaneModel && m_poRefPlaneModel->GetStationRef()) {
        const SDI::PositionC oStation = m_poRefPlaneModel->GetStationPosition();
        TRACE_DETAIL("Instrument Position E: %.16f N: %.16f H: %.16f\n", oStation.dEast, oStation.dNorth,
                     oStation.dHeight);
    }
    // The total station's measurement of each definition point, for following a plane back to its shots.
    QAF::GeometryPointIteratorC oIterator(m_poMultipoint.get(), GetJob());
    for (bool bMore = oIterator.First(); bMore; bMore = oIterator.Next()) {
        const ODM::PointRefC oPoint = oIterator.GetCurrentPointRef();
        if (!oPoint)
            continue;
        const auto aoMeasurements = ODM::SelectMeasurements(oPoint);
        if (aoMeasurements.GetCount() == 0)
            continue;
        // The last measurement is the one traced; a mark at the end of the line shows that the
        // point has more than one.
        const SDI::TPSMeasDataC oShot = aoMeasurements.GetLast().Get().oData;
        const ODM::DbPointC oData = oPoint.Get();
        TRACE_DETAIL("ID: %s Hz %.16f, V %.16f SD %.16f (E: %.16f N: %.16f Ht: %.16f) %s\n", oData.strName, oShot.dHz,
                     oShot.dV, oShot.dSlopeDist, oData.oPosition.dEast, oData.oPosition.dNorth, oData.oPosition.dHeight,
                     aoMeasurements.GetCount() > 1 ? "[ambigous]" : "");
    }
}

// Fills the model from a stored plane. Keeping the reference makes StorePlane update this plane
// instead of adding another, and lets CheckPlaneId accept its own name.
void DefineReferencePlaneModelC::LoadPlane(const ODM::FeatureRefC& oPlane)
{
    if (!VERIFY(oPlane && m_poMultipoint))
        return;
    m_oPlaneObject = oPlane;
    QAF::ReadFromJob([&] {
        const ODM::DbFeatureC oFeature = oPlane.Get();
        VERIFY(SetItemVal(MI_PLANE_ID, oFeature.strName));
        if (m_poRefPlaneModel)
            m_poRefPlaneModel->SetPlaneId(oFeature.strName);

        ODM::DbGenericResultC oRecords = oFeature.oRecords;
        PlaneSettingsAccessorC oSettings(oRecords);
        if (VERIFY(oSettings.Exists())) {
            m_oPositiveSidePointRef = oSettings.GetPositiveSidePointRef();
            // What was stored counts as chosen. If no side point was stored, the reference is null
            // and GetPositiveSidePointRef takes the current station later, setting the flag again.
            m_bPositiveSideFromStation = false;
            if (oSettings.GetCoordType() == 0) {
                VERIFY(SetItemVal(MI_USE_LOCAL_PLANE_COORD_SYS, true));
                VERIFY(SetItemVal(MI_ORIGIN_LOCAL_COORD_X, oSettings.GetOriginLocalX()));
                VERIFY(SetItemVal(MI_ORIGIN_LOCAL_COORD_Z, oSettings.GetOriginLocalZ()));
            } else {
                VERIFY(oSettings.GetCoordType() == 1);
                VERIFY(SetItemVal(MI_USE_LOCAL_PLANE_COORD_SYS, false));
                VERIFY(SetItemVal(MI_ORIGIN_LOCAL_COORD_X, 0.0));
                VERIFY(SetItemVal(MI_ORIGIN_LOCAL_COORD_Z, 0.0));
            }
            m_oOriginPointRef = oSettings.GetOriginPointRef();
            m_oOffsetPointRef = oSettings.GetOffsetPointRef();
            const int nKind = oSettings.GetOffsetDefKind();
            if (nKind != OD_None) {
                VERIFY(SetItemVal(MI_OFFSET_KIND, static_cast<short>(nKind)));
                VERIFY(SetItemVal(MI_USE_OFFSET, true));
                VERIFY(SetItemVal(MI_OFFSET, oSettings.GetOffsetVal()));
            } else {
                VERIFY(SetItemVal(MI_OFFSET_KIND, static_cast<short>(OD_ByDistance)));
                VERIFY(SetItemVal(MI_USE_OFFSET, false));
                VERIFY(SetItemEmpty(MI_OFFSET));
            }
        }
        // The contents are copied into the existing multipoint, because the iterator keeps working
        // on that object. Geometry of another type leaves the list unchanged.
        if (const auto spPoints = GMP::DynamicCast<GMP::MultipointC>(oFeature.spGeometry))
            *m_poMultipoint = *spPoints;
        VERIFY(SetItemVal(MI_DATE, oFeature.dChangeTime));
        VERIFY(SetItemVal(MI_TIME, oFeature.dChangeTime));
        m_poPointIterator->First();
        // The cursor goes to the end just to fetch the name of the last point, and returns to the
        // first entry below.
        if (m_poPointIterator->Last())
            VERIFY(SetItemVal(MI_LAST_STORED_POINT_ID, m_poPointIterator->GetCurrentPointId()));
        else
            VERIFY(SetItemEmpty(MI_LAST_STORED_POINT_ID));
        m_poPointIterator->First();
        TraceLoadedPlane();
    });
    // An offset point that cannot be used turns the offset into one by distance, keeping the
    // stored value. This must precede UpdateItems, which would otherwise empty MI_OFFSET.
    if (GetItemInt(MI_OFFSET_KIND) == OD_ByPoint) {
        GMP::Point3DC oGmpPt;
        if (!ReadPlanePoint(m_oOffsetPointRef, oGmpPt))
            VERIFY(SetItemVal(MI_OFFSET_KIND, static_cast<short>(OD_ByDistance)));
    }
    UpdateItems();
}

} // namespace REP
