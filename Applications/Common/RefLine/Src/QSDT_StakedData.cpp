/*
 * Collects the texts that a cut sheet shows for a job, a line and its points. StakedLineC finds
 * the application runs made on its line and keeps a StakedPointDataC for each of their points; the
 * texts of a point are formed only when its Read is called. Values that a record lacks travel as
 * UNDEFINED or as an empty optional and end as the missing-value sign. The read and load methods
 * need a current database transaction and return false without one.
 */
#include "QSDT_StakedData.hpp"

#include "ODM_Application.hpp"
#include "ODM_Transaction.hpp"
#include "QPX_FeatureAccessor.hpp"
#include "REF_Records.hpp"
#include "SAO_Texts.hpp"
#include "UTL_Texts.hpp"
#include "UTL_Undefined.hpp"
#include "UTL_Verify.hpp"

#include <algorithm>
#include <cmath>

namespace QSDT {
namespace {

/// The stored value, undefined when the record lacks it.
double FindValue(const REF::DbSurveyResultAccessorC& oRecord, const ODM::DoubleFieldC& oField)
{
    // UNDEFINED must not be a finite number: the distance format turns it into an empty text, and
    // GetDistanceText that into the missing-value sign.
    return oRecord.Find(oField).value_or(UNDEFINED);
}

} // namespace

// Staking and grid staking count as one, so either of them finds the points of both. An unknown
// application has no runs.
std::vector<int> GetRunNumbers(int nApplication)
{
    if (nApplication == AP_Measure)
        return {AP_Measure};
    if (nApplication == AP_Stake || nApplication == AP_GridStake)
        return {AP_Stake, AP_GridStake};
    return {};
}

// Without a transaction the texts stay as they were.
bool JobInfoC::Read(const ODM::DbDatabaseC& oJob)
{
    if (!VERIFY(ODM::DbTransactionC::Current() != nullptr))
        return false;
    const ODM::DbJobC oInfo = oJob.GetJob();
    m_strName = oInfo.strName;
    m_strDescription = oInfo.strDescription;
    m_strCreator = oInfo.strCreator;
    m_strDate = FormatDate(oInfo.dCreationTime);
    m_strTime = FormatTime(oInfo.dCreationTime);
    return true;
}

// The result texts are cleared before the record is read, so that nothing of an earlier read stays
// where the record or the application gives no value. For an unknown application they stay cleared
// and only the point's own texts are filled.
bool StakedPointDataC::Read(int nApplication)
{
    if (!VERIFY(ODM::DbTransactionC::Current() != nullptr))
        return false;
    const bool bMeasure = nApplication == AP_Measure;
    const bool bStake = nApplication == AP_Stake || nApplication == AP_GridStake;
    VERIFY(bMeasure || bStake);
    ClearResultTexts();
    if (bMeasure || bStake)
        ReadResult(nApplication, bStake);
    ReadPointTexts();
    return true;
}

// No value and a value that cannot be shown both give the missing-value sign.
StringC StakedPointDataC::GetStationText(const std::optional<double>& oValue) const
{
    const StringC strText = oValue ? m_oFormat.FormatStation(*oValue) : StringC();
    return strText.IsEmpty() ? StringC(UTL::V_MISSING_VALUE) : strText;
}

StringC StakedPointDataC::GetDistanceText(double dValue) const
{
    const StringC strText = m_oFormat.FormatDistance(dValue);
    return strText.IsEmpty() ? StringC(UTL::V_MISSING_VALUE) : strText;
}

// Gives each result text its state without a result: the missing-value sign, an empty text, or a 0
// for the grid coordinates and their differences. ReadResult replaces those zeros in both of its
// branches, so they remain only for an application that is neither measuring nor staking.
void StakedPointDataC::ClearResultTexts()
{
    for (const int nText : {PT_MeasStation, PT_DesignStation, PT_DeltaStation, PT_MeasOffset, PT_DesignOffset,
                            PT_DeltaOffset, PT_MeasOrthoHt, PT_MeasEllipHt, PT_DesignOrthoHt, PT_DesignEllipHt,
                            PT_DeltaHt, PT_CutFill, PT_VtPointType, PT_VerticalShift})
        SetText(nText, StringC(UTL::V_MISSING_VALUE));
    for (const int nText : {PT_HzPointType, PT_CQ3D, PT_InstrumentGroup})
        SetText(nText, {});
    for (const int nText : {PT_MeasNorth, PT_DesignNorth, PT_DeltaNorth, PT_MeasEast, PT_DesignEast, PT_DeltaEast})
        SetText(nText, GetDistanceText(0.0));
}

// First come the values that measuring and staking share. A measured point then stops early, and
// the design texts that are not set for it keep what ClearResultTexts gave them.
void StakedPointDataC::ReadResult(int nApplication, bool bStake)
{
    REF::DbStakeoutResultAccessorC oRecord;
    oRecord.Attach(m_oPoint);
    SetText(PT_MeasStation, GetStationText(oRecord.GetChainage(false)));
    SetText(PT_MeasOffset, GetDistanceText(FindValue(oRecord, REF::DbSurveyResultAccessorC::StakedOffset)));
    SetText(PT_MeasOrthoHt, GetDistanceText(FindValue(oRecord, REF::DbSurveyResultAccessorC::SAOOrthoHeight)));
    SetText(PT_DesignOrthoHt, GetDistanceText(FindValue(oRecord, REF::DbSurveyResultAccessorC::SAODOrthoHt)));
    // A record that lacks one of these (a damaged or foreign job) has no value there, rather than one of 0.
    const double dDeltaHt = FindValue(oRecord, REF::DbSurveyResultAccessorC::SAODeltaHtValue);
    SetText(PT_DeltaHt, GetDistanceText(dDeltaHt));
    // Without a height difference there is no cut or fill either.
    if (std::isfinite(dDeltaHt)) {
        // A difference that the file shows as 0 takes the word of 0, whatever the sign of its last nanometres.
        const bool bShownZero = GetDistanceText(std::fabs(dDeltaHt)) == GetDistanceText(0.0);
        // With three decimals in metres, differences of 0.0004 and -0.0004 both print as 0.000 and
        // so get the same word. IsFill is given the application too, so that the word can depend
        // on it.
        const bool bFill = SAO::IsFill(bShownZero ? 0.0 : dDeltaHt, nApplication);
        SetText(PT_CutFill, StringC(bFill ? SAO::V_EXPORT_FILL : SAO::V_EXPORT_CUT));
    }
    SetText(PT_CQ3D, oRecord.GetSAOPoint3DCQ());
    SetText(PT_InstrumentGroup, oRecord.GetSAOInstrGroup());
    SetText(PT_MeasNorth, GetDistanceText(FindValue(oRecord, REF::DbSurveyResultAccessorC::SAONorth)));
    SetText(PT_MeasEast, GetDistanceText(FindValue(oRecord, REF::DbSurveyResultAccessorC::SAOEast)));
    // A measured point was measured against the line, not against a place on it: it has no design station or
    // position, and the record's differences to a position of 0 are not shown.
    if (!bStake) {
        for (const int nText : {PT_DesignNorth, PT_DeltaNorth, PT_DesignEast, PT_DeltaEast})
            SetText(nText, StringC(UTL::V_MISSING_VALUE));
        return;
    }
    SetText(PT_DesignStation, GetStationText(oRecord.GetChainage(true)));
    SetText(PT_DeltaStation, GetStationText(oRecord.GetSAODeltaChain()));
    SetText(PT_DesignNorth, GetDistanceText(FindValue(oRecord, REF::DbSurveyResultAccessorC::SAODNorth)));
    // A difference to a design or measured coordinate that the record lacks would be one to 0.
    using R = REF::DbSurveyResultAccessorC;
    const bool bNorths = oRecord.Has(R::SAODNorth) && oRecord.Has(R::SAONorth);
    const bool bEasts = oRecord.Has(R::SAODEast) && oRecord.Has(R::SAOEast);
    // An undefined difference is shown with the missing-value sign, so the north may be missing
    // while the east is there.
    SetText(PT_DeltaNorth, GetDistanceText(bNorths ? FindValue(oRecord, R::SAODeltaNorth) : UNDEFINED));
    SetText(PT_DesignEast, GetDistanceText(FindValue(oRecord, REF::DbSurveyResultAccessorC::SAODEast)));
    SetText(PT_DeltaEast, GetDistanceText(bEasts ? FindValue(oRecord, R::SAODeltaEast) : UNDEFINED));
    SetText(PT_DesignOffset, GetDistanceText(FindValue(oRecord, REF::DbStakeoutResultAccessorC::DesignOffset)));
    SetText(PT_DeltaOffset, GetDistanceText(FindValue(oRecord, REF::DbStakeoutResultAccessorC::SAODeltaOffset)));
    SetText(PT_HzPointType, oRecord.Find(REF::DbStakeoutResultAccessorC::SAODPtTypStr).value_or(StringC()));
    const StringC strVertical = oRecord.Find(REF::DbStakeoutResultAccessorC::SAODPtVTypStr).value_or(StringC());
    // The vertical type shows the sign when it is empty, whereas the horizontal type stays empty.
    SetText(PT_VtPointType, strVertical.IsEmpty() ? StringC(UTL::V_MISSING_VALUE) : strVertical);
    SetText(PT_VerticalShift, GetDistanceText(FindValue(oRecord, REF::DbStakeoutResultAccessorC::DesignHtOffset)));
}

void StakedPointDataC::ReadPointTexts()
{
    const StringC strMissing(UTL::V_MISSING_VALUE);
    const ODM::DbPointC oPoint = m_oPoint.Get();
    SetText(PT_PointName, oPoint.strName);
    // Both code texts start as missing and are replaced only if the point carries a code of type
    // CT_Point.
    SetText(PT_Code, strMissing);
    SetText(PT_CodeDescription, strMissing);
    // The point's thematic code: the mark that staking gives every point beside it is none of the surveyor's.
    const auto itCode = std::ranges::find(oPoint.aoCodes, ODM::DbCodeC::CT_Point,
                                          [](const ODM::DbCodeInstanceC& o) { return o.oCode.eType; });
    if (itCode != oPoint.aoCodes.end()) {
        SetText(PT_Code, itCode->oCode.strName);
        SetText(PT_CodeDescription, itCode->oCode.strDescription);
    }
    ODM::DbTechnicalPointGenResultAccessorC oAnnotations;
    oAnnotations.Attach(m_oPoint);
    // An annotation that is not there gives an empty text, not the missing-value sign.
    SetText(PT_Annotation1, oAnnotations.GetPointAnnotation(0).value_or(StringC()));
    SetText(PT_Annotation2, oAnnotations.GetPointAnnotation(1).value_or(StringC()));
    SetText(PT_Date, FormatDate(oPoint.dTime));
    SetText(PT_Time, FormatTime(oPoint.dTime));
}

StakedLineC::StakedLineC(ODM::FeatureRefC oFeature, const DistanceFormatC& oFormat)
    : m_oFeature(std::move(oFeature)), m_oFormat(oFormat)
{
}

// A missing start chainage counts as 0. Without an end chainage the end and the length are shown
// as 0 and the result is false, but the name and the start are set by then. The length is the
// stored one and not the end less the start.
bool StakedLineC::ReadFeature()
{
    if (!VERIFY(ODM::DbTransactionC::Current() != nullptr))
        return false;
    if (!VERIFY(m_oFeature && m_oFeature.IsInDB()))
        return false;
    m_strLineName = m_oFeature.GetName();
    QPX::QpxFeatureAccessorC oAccessor;
    oAccessor.Attach(m_oFeature);
    m_strStartStation = m_oFormat.FormatStation(oAccessor.Find(QPX::QpxFeatureAccessorC::StartChainage).value_or(0.0));
    const std::optional<double> oEnd = oAccessor.Find(QPX::QpxFeatureAccessorC::EndChainage);
    if (!VERIFY(oEnd)) {
        m_strEndStation = m_oFormat.FormatStation(0.0);
        m_strLineLength = m_oFormat.FormatDistance(0.0);
        return false;
    }
    m_strEndStation = m_oFormat.FormatStation(*oEnd);
    const std::optional<double> oLength = oAccessor.Find(QPX::QpxFeatureAccessorC::Length);
    VERIFY(oLength);
    m_strLineLength = m_oFormat.FormatDistance(oLength.value_or(0.0));
    return true;
}

// A run belongs to the line if its settings name the same control job and the same line. The match
// is by name, so a run stored under another name of the line is not found. Points are appended to
// the list, therefore the caller asks IsLoaded first. An early return leaves the line marked as
// not loaded.
bool StakedLineC::LoadPoints(const ODM::DbDatabaseC& oControlJob, const ODM::DbDatabaseC& oMeasJob, int nApplication)
{
    if (!VERIFY(ODM::DbTransactionC::Current() != nullptr))
        return false;
    m_bLoaded = false;
    if (!m_oFeature || !m_oFeature.IsInDB() || !oMeasJob.IsOpen())
        return false;
    const StringC strJobName = oControlJob.GetName();
    const StringC strLineName = m_oFeature.GetName();
    for (const ODM::ApplicationRefC& oRun : ODM::SelectApplications(oMeasJob, GetRunNumbers(nApplication))) {
        REF::DbApplSettingsAccessorC oSettings;
        oSettings.Attach(ODM::SelectFreeRecords(oRun, "RefLineApplSettings").GetFirst());
        if (oSettings.GetCtrlJobName() != strJobName || oSettings.GetRefLineID() != strLineName)
            continue;
        ODM::PointFilterC oFilter;
        oFilter.oApplication = oRun;
        // Points marked as deleted stay out of the cut sheet.
        oFilter.nExcludedFlags = ODM::PF_Deleted;
        for (const ODM::PointRefC& oPoint : ODM::SelectPoints(oMeasJob, oFilter))
            m_apPoints.push_back(std::make_unique<StakedPointDataC>(oPoint, m_oFormat));
    }
    m_bLoaded = true;
    return true;
}

} // namespace QSDT
