/*
 * Defines reference lines and arcs, computes their curves and stores them in a job. A new
 * reference starts with the method last used; ReadPoints, BuildCurve and Construct turn its input
 * into a curve, and MakeFeature joins that with a record of how it was defined. For an existing
 * one SetFeatureRef reads the input and the curve back. Its geometry is then fixed, and Store
 * changes no more than its name.
 */
#include "Reference/STO_ManageReferenceModel.hpp"

#include "CPI_ConfigSetArchive.hpp"
#include "CVT_CoordinateSystem.hpp"
#include "GMP_Curves.hpp"
#include "Jobs/QAF_WriteToJob.hpp"
#include "MAT_Angle.hpp"
#include "SDI_Conversion.hpp"
#include "STO_Texts.hpp"

namespace STO {
namespace {

/// The methods last used.
struct ManageReferenceConfigSetC {
    static constexpr int SET_NUMBER = 4;
    static constexpr std::uint32_t VERSION = 1;

    int m_lLastLineMethod = RLM_TwoPoints;
    int m_lLastArcMethod = RAM_Radius;

    // Loads on construction. A missing set or one with a newer version leaves the initial methods
    // in place. The reading order must match Save.
    ManageReferenceConfigSetC()
    {
        CPI::ConfigSetArchiveC oArchive(APPLICATION, SET_NUMBER);
        if (oArchive.Load() && oArchive.GetVersionNumber() <= VERSION) {
            oArchive.Read(m_lLastLineMethod);
            oArchive.Read(m_lLastArcMethod);
        }
    }

    // Returns a reference, so Store can assign the method through it.
    int& GetMethod(bool bArc) { return bArc ? m_lLastArcMethod : m_lLastLineMethod; }

    // Both methods are written, so the one not just used keeps the value loaded on construction.
    void Save() const
    {
        CPI::ConfigSetArchiveC oArchive(APPLICATION, SET_NUMBER, VERSION);
        oArchive.WriteLong(m_lLastLineMethod);
        oArchive.WriteLong(m_lLastArcMethod);
        oArchive.Store();
    }
};

GMP::Point3DC ReadGridPoint(const ODM::PointRefC& oPoint)
{
    return SDI::ToGeoPoint(oPoint.GetGridPosition());
}

// A position that is not geodetic gives a point without coordinates, which ReadPoints and
// BuildCurve recognise by HasPlanPosition. Longitude is x and latitude is y.
GMP::Point3DC ReadGeographicPoint(const ODM::PointRefC& oPoint)
{
    const SDI::PositionC oPosition = oPoint.GetPosition();
    if (oPosition.eSystem != SDI::SK_Geodetic)
        return {};
    GMP::Point3DC oGeographic(oPosition.GetLongitude(), oPosition.GetLatitude(), oPosition.GetHeight());
    oGeographic.SetSpatialReference(GMP::MakeCounted<GMP::GeographicCoordinateSystemC>());
    return oGeographic;
}

GMP::SpatialReferencePtrC MakeGridRound(const GMP::Point3DC& oGeographic)
{
    // Three degrees in radians on each side: a point at longitude 10 and latitude 50 degrees gets
    // a grid for 7 to 13 and 47 to 53 degrees.
    constexpr double MARGIN = 3.0 * MAT::PI / 180.0;
    const GMP::CoordC oMiddle = oGeographic.GetCoord();
    const GMP::LineC oDiagonal({oMiddle.dX - MARGIN, oMiddle.dY - MARGIN}, {oMiddle.dX + MARGIN, oMiddle.dY + MARGIN});
    return GMP::ProjectionHelperC::CreateProjectedCoordinateSystem(oDiagonal.GetExtent());
}

/// Brings geographic points into a grid round the first of them.
bool ProjectTemporarily(std::vector<GMP::Point3DC>& aoPoints)
{
    // Needs at least one point. If a projection fails, the points before it stay projected, so the
    // caller must give up the whole vector, as BuildCurve does.
    const auto spGrid = MakeGridRound(aoPoints.front());
    return spGrid && std::ranges::all_of(aoPoints, [&](auto& oPoint) { return oPoint.Project(spGrid) == GMP::GMP_OK; });
}

} // namespace

ManageReferenceNewEditModelC::ManageReferenceNewEditModelC(ReferenceKindT eKind, ODM::DbDatabaseC oJob)
    : m_eKind(eKind), m_oJob(std::move(oJob))
{
    // IsArc depends on the kind, which the initialiser list has set by now.
    m_oInput.nMethod = ManageReferenceConfigSetC().GetMethod(IsArc());
}

bool ManageReferenceNewEditModelC::SetFeatureRef(const ODM::FeatureRefC& oFeature)
{
    m_oFeature = oFeature;
    return QAF::ReadFromJob([&] {
        m_oInput.strName = oFeature.GetName();
        // The curve is kept because BuildCurve returns it for an existing feature, and because
        // ReadDefinition takes the end points and radius of an arc from it.
        if (const auto spPolyline = oFeature.GetGeometry<GMP::Polyline2DC>())
            m_spStoredCurve = spPolyline->GetSegment(0);
        ReadDefinition(oFeature);
        // References to points that are no longer in the job are emptied, so the input does not
        // name a deleted point.
        for (ODM::PointRefC& oPoint : m_oInput.aoPoints)
            if (!oPoint.IsInDB() || oPoint.IsDeleted())
                oPoint = {};
    });
}

void ManageReferenceNewEditModelC::ReadDefinition(const ODM::FeatureRefC& oFeature)
{
    if (!IsArc()) {
        const ManageReferenceLinesAccessorC oRecord(oFeature);
        m_oInput.nMethod = oRecord.GetMethodLines();
        // The places are start, second and end, as PointT indexes them; a line has no second
        // point.
        m_oInput.aoPoints = {oRecord.GetStartPt(), {}, oRecord.GetEndPt()};
        m_oInput.dAzimuth = oRecord.GetAzimuth();
        m_oInput.dHDistGrid = oRecord.GetHDistGrid();
        m_oInput.dGrade = oRecord.GetGrade();
        m_oInput.dDHeight = oRecord.GetDHeight();
    } else if (m_spStoredCurve) {
        const ManageReferenceArcsAccessorC oRecord(oFeature);
        // The record of an arc does not hold its end points. They are found through the job point
        // IDs that ReadPoints put on the points of the curve.
        const auto fnJobPoint = [this](const GMP::Point3DC& oEnd) {
            return ODM::PointRefC(m_oJob, static_cast<ODM::UniqueIdT>(oEnd.GetJobPointId()));
        };
        m_oInput.nMethod = oRecord.GetMethodArcs();
        m_oInput.aoPoints = {fnJobPoint(m_spStoredCurve->GetFromPoint()), oRecord.GetSecondPt(),
                             fnJobPoint(m_spStoredCurve->GetToPoint())};
        m_oInput.dRadius = m_spStoredCurve->GetStartRadius();
    }
}

// The order matters: Construct takes the front as the start and the back as the end, and for a
// three-point arc index 1 as the second point.
std::vector<ManageReferenceNewEditModelC::PointT> ManageReferenceNewEditModelC::GetNeededPoints() const
{
    if (IsByDirection())
        return {PT_Start};
    if (IsArc() && !IsByRadius())
        return {PT_Start, PT_Second, PT_End};
    return {PT_Start, PT_End};
}

std::vector<GMP::Point3DC> ManageReferenceNewEditModelC::ReadPoints() const
{
    std::vector<GMP::Point3DC> aoPoints;
    // All points are tried on the grid first and then all as geographic, so one curve does not mix
    // the two systems. If neither attempt is complete, the geographic one is returned with its
    // gaps, and the caller must check it.
    for (const auto fnRead : {ReadGridPoint, ReadGeographicPoint}) {
        aoPoints.clear();
        for (const PointT ePoint : GetNeededPoints()) {
            const ODM::PointRefC& oRef = m_oInput.aoPoints[ePoint];
            GMP::Point3DC& oPoint = aoPoints.emplace_back();
            QAF::ReadFromJob([&] { oPoint = fnRead(oRef); }, QAF::MSG_Silent);
            // The ID travels with the point into the curve, where ReadDefinition later finds the
            // end points of an arc by it.
            oPoint.SetJobPointId(oRef.GetUniqueId());
        }
        if (std::ranges::all_of(aoPoints, &GMP::Point3DC::HasPlanPosition))
            break;
    }
    // One point without a height takes the heights from all, so a curve is not built from a
    // mixture.
    if (!std::ranges::all_of(aoPoints, &GMP::Point3DC::HasHeight))
        for (GMP::Point3DC& oPoint : aoPoints)
            oPoint.SetZ(UNDEFINED);
    return aoPoints;
}

// Null means that no curve can be made, because a point lacks plan coordinates or a projection or
// construction failed.
GMP::SegmentPtrC ManageReferenceNewEditModelC::BuildCurve() const
{
    if (!IsNew())
        return m_spStoredCurve;
    std::vector<GMP::Point3DC> aoPoints = ReadPoints();
    if (!std::ranges::all_of(aoPoints, &GMP::Point3DC::HasPlanPosition))
        return nullptr;
    // Taken before ProjectTemporarily changes the points, since the finished curve has to return
    // to this system.
    const GMP::SpatialReferencePtrC spOwnSystem = aoPoints.front().GetSpatialReference();
    if (!spOwnSystem->IsGeographic())
        return Construct(aoPoints);
    const GMP::SegmentPtrC spCurve = ProjectTemporarily(aoPoints) ? Construct(aoPoints) : nullptr;
    return spCurve && spCurve->Project(spOwnSystem) == GMP::GMP_OK ? spCurve : nullptr;
}

/// A geographic curve has the same shape in any grid, so the chord gives the scale from a temporary one to the job's.
double ManageReferenceNewEditModelC::ComputeLength() const
{
    const GMP::SegmentPtrC spCurve = BuildCurve();
    if (!spCurve || !spCurve->IsGeographic())
        return spCurve ? spCurve->GetLength() : UNDEFINED;

    CVT::CoordinateSystemC oSystem;
    QAF::ReadFromJob([&] { oSystem = m_oJob.GetCoordinateSystem(); }, QAF::MSG_Silent);
    const CVT::ConverterC oConverter(oSystem);
    const auto oFrom = SDI::TryToGrid(SDI::FromGeoPoint(spCurve->GetFromPoint()), oConverter);
    const auto oTo = SDI::TryToGrid(SDI::FromGeoPoint(spCurve->GetToPoint()), oConverter);
    const GMP::SegmentPtrC spPlane = spCurve->Clone();
    // The clone is projected, not the curve itself, because BuildCurve may have returned the
    // stored curve that this model still holds.
    if (!oFrom || !oTo || spPlane->Project(MakeGridRound(spCurve->GetFromPoint())) != GMP::GMP_OK)
        return UNDEFINED;
    // A length of 110 and a chord of 100 in the temporary grid, with a chord of 99.9 in the job's
    // grid, give 110 * 99.9 / 100 = 109.89.
    return spPlane->GetLength() * std::hypot(oTo->dEast - oFrom->dEast, oTo->dNorth - oFrom->dNorth) /
           spPlane->GetFromPoint().GetClosestDistance(spPlane->GetToPoint());
}

GMP::SegmentPtrC ManageReferenceNewEditModelC::Construct(const std::vector<GMP::Point3DC>& aoPoints) const
{
    // The curve arrives as a fresh object and gets the system of the first point before it is
    // created; a failure becomes a null pointer, so callers have one thing to test.
    const auto fnCreate = [&](auto oCurve, const auto&... aoArguments) -> GMP::SegmentPtrC {
        oCurve.SetSpatialReference(aoPoints.front().GetSpatialReference());
        return oCurve.Create(aoPoints.front(), aoArguments...) == GMP::GMP_OK ? oCurve.Clone() : nullptr;
    };
    if (IsByDirection())
        return fnCreate(GMP::LineC(), MAT::ConvertAngle(m_oInput.dAzimuth), m_oInput.dHDistGrid, GetElevation());
    if (!IsArc())
        return fnCreate(GMP::LineC(), aoPoints.back());
    // The sign of the radius selects one of the two arcs through the same ends: -50 is passed as a
    // radius of 50 with false, 50 as the same radius with true.
    if (IsByRadius())
        return fnCreate(GMP::CircularArcC(), aoPoints.back(), std::abs(m_oInput.dRadius), m_oInput.dRadius > 0.0);
    return fnCreate(GMP::CircularArcC(), aoPoints[1], aoPoints.back());
}

// The grade is an angle from the vertical, so a quarter turn gives an elevation of 0. Otherwise
// the slope counts: a height difference of 1 over a distance of 10 gives about 0.0997 radians. An
// undefined result is taken as level.
double ManageReferenceNewEditModelC::GetElevation() const
{
    const double dElevation = m_oInput.nMethod == RLM_AzimuthGrade ? MAT::HALF_PI - m_oInput.dGrade
                                                                   : std::atan(m_oInput.dDHeight / m_oInput.dHDistGrid);
    return IsUndefined(dElevation) ? 0.0 : dElevation;
}

ODM::DbFeatureC ManageReferenceNewEditModelC::MakeFeature() const
{
    const auto spPolyline = GMP::MakeCounted<GMP::Polyline2DC>();
    // Without a curve the polyline stays empty, and the feature still carries its name, role and
    // record.
    if (const GMP::SegmentPtrC spCurve = BuildCurve()) {
        spPolyline->SetSpatialReference(spCurve->GetSpatialReference());
        spPolyline->AddSegment(*spCurve);
    }
    ODM::DbFeatureC oFeature;
    oFeature.strName = m_oInput.strName;
    oFeature.eRole = static_cast<ODM::RoleT>(m_eKind);
    oFeature.spGeometry = spPolyline;
    if (!IsArc()) {
        WriteLineRecord(oFeature.oRecords);
        return oFeature;
    }
    ManageReferenceArcsAccessorC oRecord(oFeature.oRecords);
    oRecord.SetMethodArcs(m_oInput.nMethod);
    // The second point is recorded with its coordinates because the input cannot be restored from
    // the two ends of the curve; an arc by radius has none.
    if (!IsByRadius()) {
        oRecord.SetSecondPt(m_oInput.aoPoints[PT_Second]);
        oRecord.SetSecondPtCoord(m_oInput.aoPoints[PT_Second].GetPosition());
    }
    return oFeature;
}

void ManageReferenceNewEditModelC::WriteLineRecord(ODM::DbGenericResultC& oRecords) const
{
    ManageReferenceLinesAccessorC oRecord(oRecords);
    oRecord.SetMethodLines(m_oInput.nMethod);
    oRecord.SetStartPt(m_oInput.aoPoints[PT_Start]);
    // A line between two points records no direction values, as its two ends define it.
    if (!IsByDirection()) {
        oRecord.SetEndPt(m_oInput.aoPoints[PT_End]);
        return;
    }
    oRecord.SetAzimuth(m_oInput.dAzimuth);
    oRecord.SetHDistGrid(m_oInput.dHDistGrid);
    // The grade passes through GetElevation, so an undefined one is recorded as level, in
    // agreement with the curve that was built.
    if (m_oInput.nMethod == RLM_AzimuthGrade)
        oRecord.SetGrade(MAT::HALF_PI - GetElevation());
    else if (!IsUndefined(m_oInput.dDHeight))
        oRecord.SetDHeight(m_oInput.dDHeight);
}

bool ManageReferenceNewEditModelC::Store()
{
    // The work is done on a copy, so a failed write leaves the model as it was and a new reference
    // still counts as new.
    ODM::FeatureRefC oFeature = m_oFeature;
    const auto fnWrite = [&] {
        if (IsNew())
            oFeature = m_oJob.Add(MakeFeature());
        else if (oFeature.GetName() != m_oInput.strName)
            oFeature.SetName(m_oInput.strName);
    };
    if (!QAF::WriteToJob(fnWrite, QAF::MSG_DatabaseError))
        return false;
    m_oFeature = oFeature;
    // The method is remembered only after a successful write. The set is loaded afresh here, so
    // the method of the other kind is kept.
    ManageReferenceConfigSetC oLastUsed;
    oLastUsed.GetMethod(IsArc()) = m_oInput.nMethod;
    oLastUsed.Save();
    return true;
}

} // namespace STO
