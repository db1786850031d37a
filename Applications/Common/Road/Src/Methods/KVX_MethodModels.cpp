/*
 * Turns the current values of a road setout method into job records. Each method has a model whose
 * constructor adds the data groups it works with, and which writes two kinds of record: one for a
 * stored point and a header for the task. The base class starts both, and the virtual WritePoint
 * and WriteHeader supply the fields of the method. FilledC does the copying from model items to
 * record fields, so most of the code is a table of which item goes into which field.
 */
#include "Methods/KVX_MethodModels.hpp"

#include "CTT_Compare.hpp"
#include "Data/KVX_JobSelectionInfo.hpp"
#include "Data/KVX_ObjectWizardModel.hpp"
#include "Jobs/QAF_WriteToJob.hpp"
#include "KVX_Active.hpp"
#include "KVX_MethodTexts.hpp"
#include "ODM_Feature.hpp"
#include "Records/KVX_CrownAccessor.hpp"
#include "Records/KVX_DTMPointsAccessor.hpp"
#include "Records/KVX_LayerAccessor.hpp"
#include "Records/KVX_SlopeAccessor.hpp"
#include "Records/KVX_StringlineAccessor.hpp"
#include "Records/KVX_XSlopeAccessor.hpp"
#include "Setout/KVX_SetoutDataGroups.hpp"
#include "Start/QAF_StartRequest.hpp"
#include "UTL_Format.hpp"

namespace KVX {
namespace {

/// A record whose fields are filled from the items of a model. An empty item leaves its field out.
template <class AccessorT>
class FilledC : public AccessorT {
public:
    // Point records are opened on a point of the job, while the constructor below serves headers,
    // which are filled as a detached result.
    FilledC(const ODM::DbRefC& oOwner, const SetoutModelC& oModel) : AccessorT(oOwner), m_oModel(oModel) {}
    FilledC(ODM::DbGenericResultC& oDetached, const SetoutModelC& oModel) : AccessorT(oDetached), m_oModel(oModel) {}

    template <class FieldT>
    void Fill(const FieldT& oField, int nId)
    {
        // The base class depends on the template parameter, so its members are found only through
        // this->.
        this->WriteValid(oField, m_oModel.GetDouble(nId));
    }

    // For a text field this overload wins over the template, as a plain function is preferred when
    // both match equally well. The item is then read as a string, not as a number.
    void Fill(const ODM::TextFieldC& oField, int nId) { this->WriteValid(oField, m_oModel.GetStr(nId)); }

    /// The point against the two lines of an edge.
    void FillEdge()
    {
        // The name of the right line is left to the callers, because its field is called
        // RtStrlineName in the cross slope record and RStrlineName in those of crown and layer.
        // Accessors without these edge fields can still be used with FilledC, since a member of a
        // template is compiled only where it is called.
        Fill(this->OffsetLStrline, MVI_ActHosPntStlLft);
        Fill(this->OffsetRStrline, MVI_ActHosPntStlRht);
        Fill(this->HDiffLStrline, MVI_ActVosPntStlLft);
        Fill(this->HDiffRStrline, MVI_ActVosPntStlRht);
        Fill(this->LStrlineName, MVI_NamStlLft);
    }

private:
    // A reference, not a copy: the model must outlive the record. The records below are locals
    // built from *this, which keeps to that.
    const SetoutModelC& m_oModel;
};

/// The line that the application was started on; empty after a normal start.
StringC GetPickedLineName()
{
    // Only the first entry of the request counts. No entry, an entry without a job, or a record
    // that is not found as a feature all give an empty name.
    const auto& aoEntries = QAF::StartRequestC::Current().aoEntries;
    if (aoEntries.empty() || !aoEntries.front().oJob)
        return {};
    const auto oLine = aoEntries.front().oJob.Find<ODM::FeatureRefC>(aoEntries.front().nRecordId);
    return oLine ? oLine.GetSummary().strName : StringC();
}

} // namespace

bool RoadMethodModelC::StoreSetoutPoint(const ODM::DbRefC& oPoint)
{
    // A null point returns false before any write to the job is started. Otherwise the result is
    // that of WriteToJob, with WritePoint run inside it.
    return !oPoint.IsNull() && QAF::WriteToJob([&] { WritePoint(oPoint); });
}

bool RoadMethodModelC::StoreApplSettings()
{
    // StoreHeader gets the writing as a callback; the virtual call in it reaches the WriteHeader
    // of the method in use.
    return StoreHeader([this](ODM::DbGenericResultC& oHeader) { WriteHeader(oHeader); });
}

void RoadMethodModelC::WriteMethodName(DbHeaderAccessorC& oRecord) const
{
    // The kind given to the constructor is the second word: "Crown" becomes "Check Crown" while
    // checking and "Stake Crown" otherwise.
    oRecord.SetTaskType(UTL::Format("%s %s", IsChecking() ? "Check" : "Stake", m_szKind));
}

StringlineModelC::StringlineModelC() : RoadMethodModelC("Stringline")
{
    // Of the models here this is the only one with SetoutBoxDataC; it does without the cross slope
    // group that crown, layer and slope also take.
    AddGroups<SetoutCentrelineDataC, SetoutCoordinateDataC, SetoutStringlineDataC, SetoutLayerDataC,
              SetoutBullseyeDataC, SetoutErrorDataC, Setout2ndDtmDataC, SetoutManDtmDataC, SetoutBoxDataC,
              Setout2ndLineDataC>();
}

void StringlineModelC::WritePoint(const ODM::DbRefC& oPoint) const
{
    FilledC<DbStringlinePointsAccessorC> oRecord(oPoint, *this);
    oRecord.Fill(oRecord.HDiffStrline, MVI_StlActVosPntRef);
    oRecord.Fill(oRecord.OffsetStrline, MVI_StlActHosPntRef);
    oRecord.Fill(oRecord.StrlineName, MVI_StlNamRef);
    // The fields of the method are filled first, then WritePointRecord gets the record. The second
    // DTM and second line are stored separately, from the point itself.
    WritePointRecord(oRecord);
    Store2ndDtmPoint(oPoint);
    Store2ndLinePoint(oPoint);
}

void StringlineModelC::WriteHeader(ODM::DbGenericResultC& oHeader) const
{
    FilledC<DbStringlineHeaderAccessorC> oRecord(oHeader, *this);
    const StringC strPicked = GetPickedLineName();
    // A line picked at the start goes before the reference line of the model, which is the
    // fallback when the picked name is empty.
    oRecord.WriteValid(oRecord.StringlineName, strPicked.IsEmpty() ? GetStr(MVI_StlNamRef) : strPicked);
    oRecord.Fill(oRecord.StringlineTask, MVI_NamTskStl);
    WriteJobNames(oRecord);
}

XSlopeModelC::XSlopeModelC() : RoadMethodModelC("X-slope")
{
    AddGroups<SetoutCentrelineDataC, SetoutCoordinateDataC, SetoutStringlineDataC, SetoutXSlopeDataC, SetoutLayerDataC,
              SetoutBullseyeDataC, SetoutErrorDataC, Setout2ndDtmDataC, SetoutManDtmDataC, Setout2ndLineDataC>();
}

void XSlopeModelC::WritePoint(const ODM::DbRefC& oPoint) const
{
    FilledC<DbXSlopePointsAccessorC> oRecord(oPoint, *this);
    // Writes four differences and the name of the left line; the name of the right line has to
    // follow by hand.
    oRecord.FillEdge();
    oRecord.Fill(oRecord.RtStrlineName, MVI_NamStlRht);
    oRecord.Fill(oRecord.HDiffRefStrline, MVI_XslActVosPntRef);
    oRecord.Fill(oRecord.OffsetRfStrline, MVI_XslActHosPntRef);
    oRecord.Fill(oRecord.HDiffXSlope, MVI_XslActVosPntXsl);
    oRecord.Fill(oRecord.OffsetXSlope, MVI_XslActHosPntXsl);
    oRecord.Fill(oRecord.RefStrlineName, MVI_ActRefXsl);
    oRecord.Fill(oRecord.XSlopeTask, MVI_NamTskXsl);
    oRecord.Fill(oRecord.XSlopeRatio, MVI_ActRatXsl);
    oRecord.Fill(oRecord.XSlopeWidth, MVI_ActWidXsl);
    oRecord.Fill(oRecord.SquareOffset, MVI_ActSosPnt);
    oRecord.Fill(oRecord.XSlopeHgtDiff, MVI_ActXlsHgtDif);
    WritePointRecord(oRecord);
    Store2ndDtmPoint(oPoint);
    Store2ndLinePoint(oPoint);
}

void XSlopeModelC::WriteHeader(ODM::DbGenericResultC& oHeader) const
{
    FilledC<DbXSlopeHeaderAccessorC> oRecord(oHeader, *this);
    oRecord.Fill(oRecord.LStrlineName, MVI_NamStlLft);
    oRecord.Fill(oRecord.RStrlineName, MVI_NamStlRht);
    oRecord.Fill(oRecord.XSlopeTask, MVI_NamTskXsl);
    WriteJobNames(oRecord);
}

CrownModelC::CrownModelC() : RoadMethodModelC("Crown")
{
    AddGroups<SetoutCentrelineDataC, SetoutCoordinateDataC, SetoutStringlineDataC, SetoutXSlopeDataC, SetoutCrownDataC,
              SetoutLayerDataC, SetoutBullseyeDataC, SetoutErrorDataC, Setout2ndDtmDataC, SetoutManDtmDataC,
              Setout2ndLineDataC>();
}

void CrownModelC::WritePoint(const ODM::DbRefC& oPoint) const
{
    FilledC<DbCrownPointsAccessorC> oRecord(oPoint, *this);
    // The outer lines come from FillEdge and the line after it. The middle line of the crown has
    // its own items for name, offset and height difference.
    oRecord.FillEdge();
    oRecord.Fill(oRecord.RStrlineName, MVI_NamStlRht);
    oRecord.Fill(oRecord.MStrlineName, MVI_NamCrnStlMid);
    oRecord.Fill(oRecord.OffsetMStrline, MVI_ActHosPntCrnStlMid);
    oRecord.Fill(oRecord.HDiffMStrline, MVI_ActVosPntCrnStlMid);
    oRecord.Fill(oRecord.ActXSlope, MVI_ActLirPntCrn);
    oRecord.Fill(oRecord.ActXSlopeRatio, MVI_ActRatXslCrn);
    oRecord.Fill(oRecord.HeightDiffCrown, MVI_ActVosPntCrn);
    // Left and right each have their own height difference, ratio, width and delta, so the two
    // sides of a crown may differ. A side without valid values leaves just its own fields out.
    oRecord.Fill(oRecord.LXSlopeHDiff, MVI_ActVosPntXslLft);
    oRecord.Fill(oRecord.LXSlopeRatio, MVI_ActRatXslCrnLft);
    oRecord.Fill(oRecord.LXSlopeWidth, MVI_ActWidXslLft);
    oRecord.Fill(oRecord.DeltaHeightLeft, MVI_DelVosPntXslLft);
    oRecord.Fill(oRecord.RXSlopeHDiff, MVI_ActVosPntXslRht);
    oRecord.Fill(oRecord.RXSlopeRatio, MVI_ActRatXslCrnRht);
    oRecord.Fill(oRecord.RXSlopeWidth, MVI_ActWidXslRht);
    oRecord.Fill(oRecord.DeltaHeightRght, MVI_DelVosPntXslRht);
    WritePointRecord(oRecord);
    Store2ndDtmPoint(oPoint);
    Store2ndLinePoint(oPoint);
}

void CrownModelC::WriteHeader(ODM::DbGenericResultC& oHeader) const
{
    FilledC<DbCrownHeaderAccessorC> oRecord(oHeader, *this);
    oRecord.Fill(oRecord.LStrlineName, MVI_NamStlLft);
    oRecord.Fill(oRecord.RStrlineName, MVI_NamStlRht);
    oRecord.Fill(oRecord.MStrlineName, MVI_NamCrnStlMid);
    oRecord.Fill(oRecord.CrownTask, MVI_NamTskCrn);
    WriteJobNames(oRecord);
}

LayerModelC::LayerModelC() : RoadMethodModelC("Layer")
{
    AddGroups<SetoutCentrelineDataC, SetoutCoordinateDataC, SetoutStringlineDataC, SetoutLayerDataC, SetoutXSlopeDataC,
              SetoutSlopeDataC, SetoutBullseyeDataC, SetoutErrorDataC, Setout2ndDtmDataC, SetoutManDtmDataC,
              Setout2ndLineDataC>();
    // A new layer model starts with this item switched off; the other constructors here do not
    // touch it.
    SetBool(MVI_ApplyDefHosStkRef, false);
}

void LayerModelC::WritePoint(const ODM::DbRefC& oPoint) const
{
    FilledC<DbLayerPointsAccessorC> oRecord(oPoint, *this);
    oRecord.FillEdge();
    oRecord.Fill(oRecord.RStrlineName, MVI_NamStlRht);
    oRecord.Fill(oRecord.LayerHeightDiff, MVI_ActVosPntLay);
    oRecord.Fill(oRecord.OffsetFromLayer, MVI_ActHosPntLay);
    oRecord.Fill(oRecord.SquareOffset, MVI_ActSosPnt);
    oRecord.Fill(oRecord.XSlopeRatio, MVI_ActRatXsl);
    WritePointRecord(oRecord);
    Store2ndDtmPoint(oPoint);
}

void LayerModelC::WriteHeader(ODM::DbGenericResultC& oHeader) const
{
    FilledC<DbLayerHeaderAccessorC> oRecord(oHeader, *this);
    // No line names go into this header, unlike those of crown and cross slope. The names of both
    // edges are in the point records instead.
    oRecord.Fill(oRecord.LayerTask, MVI_NamTskLay);
    WriteJobNames(oRecord);
}

SlopeModelC::SlopeModelC() : RoadMethodModelC("Slope")
{
    AddGroups<SetoutCentrelineDataC, SetoutCoordinateDataC, SetoutStringlineDataC, SetoutXSlopeDataC, SetoutSlopeDataC,
              SetoutLayerDataC, SetoutBullseyeDataC, SetoutErrorDataC, Setout2ndDtmDataC, SetoutManDtmDataC,
              Setout2ndLineDataC>();
}

bool SlopeModelC::IsManual() const
{
    // A slope is manual by its method or by the flag in the model, so a design slope method with
    // the flag set counts as manual too. Point and header both ask here, which keeps the two
    // records in agreement.
    return GetMethodKind(ActiveMethodId()) == KIND_ManualSlope || GetBool(MVI_ApplyManSlp);
}

void SlopeModelC::WritePoint(const ODM::DbRefC& oPoint) const
{
    FilledC<DbSlopePointsAccessorC> oRecord(oPoint, *this);
    oRecord.Fill(oRecord.SlopeTask, MVI_NamTskSlp);
    oRecord.Fill(oRecord.HingeName, MVI_NamHng);
    oRecord.Fill(oRecord.HingeOffset, MVI_ActHosPntHng);
    oRecord.Fill(oRecord.HingeHDiff, MVI_ActVosPntHng);
    oRecord.Fill(oRecord.SecondLineName, MVI_Nam2nd);
    oRecord.Fill(oRecord.Offset2ndLine, MVI_ActHosPnt2nd);
    oRecord.Fill(oRecord.HDiff2ndLine, MVI_ActVosPnt2nd);
    oRecord.Fill(oRecord.OffsetSlope, MVI_ActHosPntSlp);
    oRecord.Fill(oRecord.HDiffSlope, MVI_ActVosPntSlp);
    oRecord.Fill(oRecord.SquareOffset, MVI_ActSosPnt);
    oRecord.Fill(oRecord.SlopeDist2Hinge, MVI_ActSlpDstPntHng);
    oRecord.Fill(oRecord.SlopeRatio, MVI_ActRatSlp);
    oRecord.Fill(oRecord.CurrentRatio, MVI_ActRatSlpPntHng);
    oRecord.Fill(oRecord.TravelerHeights, MVI_DefHgtTrv);
    // The defined hinge is written only while it is applied. Without this test, values still held
    // by the items would end up in the record although they are not in use.
    if (GetBool(MVI_ApplyDefHng)) {
        oRecord.Fill(oRecord.DefHngAbsOff, MVI_DefHosHng);
        oRecord.Fill(oRecord.DefHngAbsHgt, MVI_DefHgtHng);
        oRecord.Fill(oRecord.DefHngRelHgt, MVI_DefVosHng);
    }
    oRecord.SetSlpMan(IsManual() ? V_KVX_MANUAL_SLOPE_KIND : V_KVX_DESIGN_SLOPE_KIND);
    // Cut or fill, and the side, are known only with the slope.
    if (GetDouble(MVI_ActRatSlp).IsValid())
        oRecord.SetSlopeType(static_cast<std::uint8_t>(GetLong(MVI_ActSlpTyp)));

    // The offset belongs to the methods that work from a peg set beside the slope. They are the
    // same three that GetSlopeMethodPicture draws with a peg offset; for rails and surface pegs
    // the field is left out.
    const SlopeOptionsC& oOptions = ActiveWizard().GetSlopeOptions();
    if (oOptions.m_nSlopeMethod == SLOPEMETHOD_ReferencePeg || oOptions.m_nSlopeMethod == SLOPEMETHOD_TravellerPlumb ||
        oOptions.m_nSlopeMethod == SLOPEMETHOD_TravellerSquare)
        oRecord.SetRefOffset(oOptions.m_dRefOffset);
    WritePointRecord(oRecord);
    Store2ndDtmPoint(oPoint);
}

void SlopeModelC::WriteHeader(ODM::DbGenericResultC& oHeader) const
{
    FilledC<DbSlopeHeaderAccessorC> oRecord(oHeader, *this);
    // The header of a manual slope names no hinge and no second line. Its point records still get
    // both names where the items hold them.
    if (!IsManual()) {
        oRecord.Fill(oRecord.SecondLineName, MVI_Nam2nd);
        oRecord.Fill(oRecord.HingeName, MVI_NamHng);
    }
    oRecord.Fill(oRecord.SlopeTask, MVI_NamTskSlp);
    WriteJobNames(oRecord);
}

DtmModelC::DtmModelC() : RoadMethodModelC("DTM")
{
    AddGroups<SetoutDtmDataC, SetoutCoordinateDataC, SetoutStringlineDataC, SetoutBullseyeDataC, SetoutErrorDataC,
              Setout2ndDtmDataC, SetoutManDtmDataC, Setout2ndLineDataC>();
}

void DtmModelC::WriteMethodName(DbHeaderAccessorC& oRecord) const
{
    // The text is fixed, since a terrain model is only checked: the base class could also produce
    // "Stake DTM", a task for which there is no title either.
    oRecord.SetTaskType("Check DTM");
}

// The sign of the height difference decides the cut or fill entry: 0.5 gives fill, -0.5 gives cut,
// and exactly 0.0 counts as fill. Without a valid difference the entry is not set at all.
void DtmModelC::WritePoint(const ODM::DbRefC& oPoint) const
{
    FilledC<DbDTMPointsAccessorC> oRecord(oPoint, *this);
    oRecord.Fill(oRecord.DTMHeight, MVI_ActHgtDtm);
    oRecord.Fill(oRecord.DTMHeightDiff, MVI_ActVosPntDtm);
    oRecord.Fill(oRecord.DTMName, MVI_NamDtm);
    oRecord.Fill(oRecord.FlowDirection, MVI_ActDirFlwDtm);
    oRecord.Fill(oRecord.FlowRatio, MVI_ActRatFlwDtm);
    oRecord.Fill(oRecord.DTMDelHgt, MVI_DelVosPntStk);
    oRecord.Fill(oRecord.StakeHeightDiff, MVI_DefVosStkRef);
    // Unlike the other records, this one says what the point is, not what is to be done.
    if (const ValueC oAbove = GetDouble(MVI_ActVosPntDtm); oAbove.IsValid())
        oRecord.SetCutFill(CTT::IsGreaterEqual(oAbove.GetDbl(), 0.0) ? V_KVX_FILL_TOK : V_KVX_CUT_TOK);
    Store2ndDtmPoint(oPoint);
}

void DtmModelC::WriteHeader(ODM::DbGenericResultC& oHeader) const
{
    FilledC<DbDTMHeaderAccessorC> oRecord(oHeader, *this);
    // The job name comes from the shared job selection, not from an item of this model, so it is
    // whatever DTM job is selected when the header is written.
    oRecord.SetDTMJobName(JobSelectionInfoC::Instance()->GetDTMJobInfo().strName);
    oRecord.Fill(oRecord.DTMTask, MVI_NamTskDtm);
    WriteJobNames(oRecord);
}

PointInfoC::PointInfoC(std::unique_ptr<SetoutDataI> poExtraData)
{
    // A smaller set than that of the methods, without layers, errors or a second DTM. What a
    // caller needs beyond it comes in as the extra data, which this object takes over; null means
    // that there is none.
    AddGroups<SetoutCentrelineDataC, SetoutCoordinateDataC, SetoutStringlineDataC, SetoutBullseyeDataC>();
    if (poExtraData)
        AddSetoutData(std::move(poExtraData));
}

} // namespace KVX
