/*
 * Turns the model's line id, task and segment index into line geometry, and derives chainages,
 * heights and end point records from it. UpdateReferenceGeometry reloads the whole line when the
 * id changes and rebuilds the active line, whole or one segment, when id, task or segment changes.
 * The caller keeps both lines and the last values between calls. Chainages build on
 * GetLineStartChainage, and a point without a height takes that of its nearest foot on the line.
 */
#include "REF_Computations.hpp"

#include "Jobs/QAF_AppSystemInfo.hpp"
#include "Jobs/QAF_WriteToJob.hpp"
#include "ODM_Feature.hpp"
#include "ODM_Point.hpp"
#include "UTL_Verify.hpp"

#include <cmath>

namespace REF {

// A closed job, id 0, an unknown id and an empty line all come back as null, so callers need only
// one test.
KSN::StringlinePtrC ReflineLoaderC::LoadStringline(const ODM::DbDatabaseC& oJob, std::uint32_t ulLineId)
{
    if (!VERIFY(oJob.IsOpen()) || ulLineId == 0)
        return {};
    const auto oFeature = oJob.Find<ODM::FeatureRefC>(ulLineId);
    if (!oFeature)
        return {};
    KSN::StringlinePtrC spLine = LoadStringline(oFeature);
    if (!spLine || spLine->IsEmpty())
        return {};
    return spLine;
}

bool DtmHeightsC::GetHeight(const GMP::Point3DC& oPlace, double& dHeight)
{
    // The flag is set before the lookup, so a missing DTM is searched for once and not on each
    // call. A DTM chosen afterwards is not picked up here.
    if (!m_bLoaded) {
        m_bLoaded = true;
        QAF::ReadFromJob([&] {
            if (const ODM::FeatureRefC oDtm = QAF::AppSystemInfoC::Instance()->GetCurrentDtm())
                m_spModel = oDtm.GetGeometry<GMP::TerrainModelC>();
        });
    }
    if (!m_spModel || oPlace.IsEmpty())
        return false;
    // dHeight is overwritten even where the model has no height, so use it only after a true
    // return.
    dHeight = m_spModel->GetHeight(oPlace.GetX(), oPlace.GetY());
    return !IsUndefined(dHeight);
}

double GetLineStartChainage(const RefLineModelC& oModel)
{
    double dStart = oModel.GetItem(RefLineModelC::MI_LINE_START_CHAINAGE).GetOr(0.0);
    // A segment counts on from the line's start: a line starting at 100 with its segment 25 along
    // gives 125, and 10 along the segment is then chainage 135.
    if (IsSegmentTask(oModel.GetTask()))
        dStart += oModel.GetItem(RefLineModelC::MI_SEGMENT_START_DIST).GetOr(0.0);
    return dStart;
}

double DistAlongToChainage(const RefLineModelC& oModel, double dDistAlong)
{
    return GetLineStartChainage(oModel) + dDistAlong;
}

double ChainageToDistAlong(const RefLineModelC& oModel, double dChainage)
{
    return dChainage - GetLineStartChainage(oModel);
}

KSN::StringlinePtrC MakeSegmentStringline(KSN::StringlinePtrC spLine, unsigned unSegment)
{
    if (!spLine)
        return {};
    const std::vector<KSN::ElementC>& aoElements = spLine->GetElements(KSN::ALN_Horizontal);
    std::vector<const KSN::ElementC*> apoSegments;
    // The segment index counts only elements that have a segment and status EXT_None.
    // GetLineEndPoints filters the same way; if the two differed, one index would name different
    // segments.
    for (const KSN::ElementC& oElement : aoElements)
        if (oElement.spSegment && oElement.eStatus == KSN::EXT_None)
            apoSegments.push_back(&oElement);
    if (unSegment >= apoSegments.size())
        return {};
    const auto spCurve = GMP::MakeCounted<GMP::Polyline3DC>();
    spCurve->AddSegment(*apoSegments[unSegment]->spSegment);
    // The heights of the segment come from the line's profile over its stretch.
    const auto spSegmentLine = GMP::MakeCounted<KSN::StringlineC>();
    if (!spSegmentLine->SetGeometry(spCurve))
        return {};
    spSegmentLine->GetProperties() = spLine->GetProperties();
    return spSegmentLine;
}

void UpdateReferenceGeometry(const RefLineModelC& oModel, KSN::StringlinePtrC& spActive, KSN::StringlinePtrC& spLine,
                             std::uint32_t* pulLineId, int* peTask, unsigned* punSegment)
{
    if (!VERIFY(oModel.GetDataJob().IsOpen()))
        return;
    const auto ulLineId = static_cast<std::uint32_t>(oModel.GetItem(RefLineModelC::MI_LINE_INDEX).GetOr(0));
    if (!VERIFY(ulLineId != 0))
        return;
    // A null pointer means that the caller remembers no last value, which counts as a change. With
    // pulLineId null the line is loaded on every call.
    bool bChanged = pulLineId == nullptr || *pulLineId != ulLineId;
    if (pulLineId != nullptr)
        *pulLineId = ulLineId;
    if (bChanged)
        spLine = ReflineLoaderC().LoadStringline(oModel.GetDataJob(), ulLineId);
    // A new task alone keeps the loaded spLine but rebuilds spActive, since the same line may now
    // be wanted whole or as one segment.
    bChanged = bChanged || peTask == nullptr || *peTask != oModel.GetTask();
    if (peTask != nullptr)
        *peTask = oModel.GetTask();
    const bool bSegmentTask = IsSegmentTask(oModel.GetTask());
    if (bSegmentTask) {
        const unsigned unSegment = oModel.GetSegmentIndex();
        bChanged = bChanged || punSegment == nullptr || *punSegment != unSegment;
        if (punSegment != nullptr)
            *punSegment = unSegment;
    }
    if (!bChanged)
        return;
    spActive = bSegmentTask ? MakeSegmentStringline(spLine, oModel.GetSegmentIndex()) : spLine;
}

StringC GetDataJobPointId(const RefLineModelC& oModel, const GMP::Point3DC& oVertex)
{
    if (!oModel.GetDataJob().IsOpen() || oVertex.IsEmpty())
        return {};
    StringC strId;
    QAF::ReadFromJob([&] {
        if (const ODM::PointRefC oPoint = QPX::QpxModelC::GetDbPoint(oVertex, oModel.GetDataJob()))
            strId = oPoint.GetName();
    });
    return strId;
}

void GetLineEndPoints(const RefLineModelC& oModel, const KSN::StringlinePtrC& spLine, LineEndPointsC& oRecord)
{
    if (!spLine)
        return;
    const bool bSegmentTask = IsSegmentTask(oModel.GetTask());
    std::vector<GMP::SegmentPtrC> aspSegments;
    for (const KSN::ElementC& oElement : spLine->GetElements(KSN::ALN_Horizontal))
        if (oElement.spSegment && oElement.eStatus == KSN::EXT_None)
            aspSegments.emplace_back(const_cast<GMP::SegmentC*>(oElement.spSegment.get()));
    // spLine must be the whole line, because the index counts through its elements. For other
    // tasks a line has ends to report only if it consists of exactly one segment; otherwise
    // oRecord stays untouched.
    const unsigned unIndex = bSegmentTask ? oModel.GetSegmentIndex() : 0;
    if ((aspSegments.size() != 1 && !bSegmentTask) || unIndex >= aspSegments.size())
        return;
    const GMP::SegmentC& oSegment = *aspSegments[unIndex];
    struct EndC {
        GMP::Point3DC oPoint;
        StringC strId;
    };
    EndC oStart{oSegment.GetFromPoint(), GetDataJobPointId(oModel, oSegment.GetFromPoint())};
    EndC oEnd{oSegment.GetToPoint(), GetDataJobPointId(oModel, oSegment.GetToPoint())};
    // The heights are those of the profile at the ends.
    oStart.oPoint.SetZ(GetPointOrLineHeight(GMP::Point3DC(oStart.oPoint.GetX(), oStart.oPoint.GetY()), spLine));
    // Leaving out Z makes GetPointOrLineHeight look up the profile instead of returning the
    // segment's own height.
    oEnd.oPoint.SetZ(GetPointOrLineHeight(GMP::Point3DC(oEnd.oPoint.GetX(), oEnd.oPoint.GetY()), spLine));
    if (const auto* poArc = dynamic_cast<const GMP::CircularArcC*>(&oSegment)) {
        // The sign is dropped: a radius of -50 is recorded as 50.
        oRecord.dRadius = std::abs(poArc->GetRadius());
        const GMP::Point3DC oCentre = poArc->GetCentre();
        oRecord.strCentrePointId = GetDataJobPointId(oModel, oCentre);
        if (!oCentre.IsEmpty()) {
            oRecord.dCentreNorth = oCentre.GetY();
            oRecord.dCentreEast = oCentre.GetX();
            oRecord.dCentreHeight = oCentre.GetZ();
        }
    }
    // Point and id are swapped together, so each id stays with its point.
    if (oModel.IsLineReversed())
        std::swap(oStart, oEnd);
    oRecord.dStartNorth = oStart.oPoint.GetY();
    oRecord.dStartEast = oStart.oPoint.GetX();
    oRecord.dStartHeight = oStart.oPoint.GetZ();
    oRecord.strStartPointId = oStart.strId;
    oRecord.dEndNorth = oEnd.oPoint.GetY();
    oRecord.dEndEast = oEnd.oPoint.GetX();
    oRecord.dEndHeight = oEnd.oPoint.GetZ();
    oRecord.strEndPointId = oEnd.strId;
}

double GetPointOrLineHeight(const GMP::Point3DC& oPoint, const KSN::StringlinePtrC& spLine)
{
    if (!IsUndefined(oPoint.GetZ()))
        return oPoint.GetZ();
    if (IsUndefined(oPoint.GetX()) || IsUndefined(oPoint.GetY()) || !spLine)
        return UNDEFINED;
    const KSN::ProjectionPtrC spNearest = FindNearestFoot(*spLine, oPoint);
    // No foot is no height, never 0.
    return spNearest ? spNearest->GetBasePt().GetZ() : UNDEFINED;
}

} // namespace REF
