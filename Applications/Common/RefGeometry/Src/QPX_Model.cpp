#include "QPX_Model.hpp"

#include "GUI_Message.hpp"
#include "Jobs/QAF_AppSystemInfo.hpp"
#include "Jobs/QAF_WriteToJob.hpp"
#include "ODM_JobRange.hpp"
#include "ODM_Road.hpp"
#include "QPX_FeatureAccessor.hpp"
#include "QPX_QsrFile.hpp"
#include "QPX_Texts.hpp"
#include "UTL_Format.hpp"
#include "UTL_Verify.hpp"

#include <cmath>

namespace QPX {
namespace {

constexpr int MAX_NAME = 16;

void ShowNotBuilt()
{
    GUI::MessageDialogC(GUI::MK_Error, MSG_NotBuilt, M_NOT_BUILT).Run();
}

void ShowOnlyLinesAndArcs()
{
    GUI::MessageDialogC(GUI::MK_Error, MSG_OnlyLinesAndArcs, M_ONLY_LINES_AND_ARCS).Run();
}

void ShowQsrError(const QsrResultC& oResult)
{
    switch (oResult.eError) {
    case QSR_Unreadable:
        GUI::MessageDialogC(GUI::MK_Error, QSR_Unreadable, UTL::Format(M_UNREADABLE, oResult.strArgument)).Run();
        break;
    case QSR_Header:
        GUI::MessageDialogC(GUI::MK_Error, QSR_Header, UTL::Format(M_BAD_HEADER, oResult.strArgument)).Run();
        break;
    case QSR_Record:
        GUI::MessageDialogC(GUI::MK_Error, QSR_Record, UTL::Format(M_BAD_RECORD, oResult.strArgument)).Run();
        break;
    case QSR_Range:
        GUI::MessageDialogC(GUI::MK_Error, QSR_Range,
                            UTL::Format(M_BEYOND_JOB_RANGE, oResult.strArgument, ODM::JOB_RANGE_TEXT))
            .Run();
        break;
    case QSR_Geometry: ShowNotBuilt(); break;
    case QSR_OK: break;
    }
}

bool HasGap(const QpxReference2DC& oReference)
{
    QpxGapInfo oGap;
    oReference.FindGap(TOLERANCE, oGap);
    return oGap.bFound;
}

bool IsOpen(const QpxReference2DC& oReference)
{
    QpxGapInfo oGap;
    oReference.CheckClosure(TOLERANCE, oGap);
    return oGap.bFound;
}

/// An empty geometry of the class that stores a reference of the kind.
GMP::RefCountPtrC<GMP::PolycurveC> MakeStoredGeometry(int eKind, bool bAreasAsLines)
{
    switch (eKind) {
    case RK_Polyline2D: return GMP::PolycurveC::CreateOfType(GMP::GeometryBaseC::GT_Polyline2D);
    case RK_Polyline3D:
    case RK_Area3D: return GMP::PolycurveC::CreateOfType(GMP::GeometryBaseC::GT_Polyline3D);
    case RK_Area2D:
        return GMP::PolycurveC::CreateOfType(bAreasAsLines ? GMP::GeometryBaseC::GT_Polyline2D
                                                           : GMP::GeometryBaseC::GT_Area2D);
    default: return {};
    }
}

ODM::DbDatabaseC OrMeasJob(const ODM::DbDatabaseC& oJob)
{
    return oJob.IsOpen() ? oJob : QAF::GetMeasJob();
}

/// Cuts to so many characters.
StringC Cut(const StringC& strName, int nLength)
{
    return strName.GetLength() > nLength ? strName.Left(nLength) : strName;
}

/// A reference read from a feature's geometry of a kind; none for a kind that is no reference. The result is 0 when
/// the geometry was read.
std::unique_ptr<QpxReference2DC> BuildReference(const GMP::PolycurveC& oGeometry, int eKind,
                                                const ODM::DbDatabaseC& oJob, int& nResult)
{
    switch (eKind) {
    case RK_Polyline2D: {
        auto poReference = std::make_unique<QpxReference2DC>(RK_Polyline2D, false);
        nResult = poReference->SetFromPolyline(&oGeometry, oJob, false);
        return poReference;
    }
    case RK_Polyline3D:
    case RK_Area3D: {
        auto poReference = std::make_unique<QpxReference3DC>(eKind);
        nResult = poReference->SetFromPolyline3D(dynamic_cast<const GMP::Polyline3DC*>(&oGeometry), oJob);
        return poReference;
    }
    case RK_Area2D: {
        auto poReference = std::make_unique<QpxReference2DC>(RK_Area2D, false);
        nResult = poReference->SetFromArea(dynamic_cast<const GMP::Area2DC*>(&oGeometry), oJob);
        return poReference;
    }
    default: return nullptr;
    }
}

/// Stores a reference's chainages, length and kind with its feature where they are not stored already; whether
/// anything was written.
bool UpdateFeatureRecord(QpxFeatureAccessorC& oRecord, const QpxReference2DC& oReference)
{
    const double dStart = oReference.GetStartChainage();
    const double dLength = oReference.GetLength();
    const bool bArea3D = oReference.GetKind() == RK_Area3D;
    const auto fnSame = [](std::optional<double> oStored, double dValue) {
        return oStored && std::abs(*oStored - dValue) < TOLERANCE;
    };
    if (fnSame(oRecord.Find(QpxFeatureAccessorC::Length), dLength) &&
        fnSame(oRecord.Find(QpxFeatureAccessorC::EndChainage), dStart + dLength) &&
        oRecord.Find(QpxFeatureAccessorC::Area3D) == bArea3D && oRecord.Has(QpxFeatureAccessorC::StartChainage))
        return false;
    oRecord.SetStartChainage(dStart);
    oRecord.SetLength(dLength);
    oRecord.SetEndChainage(dStart + dLength);
    oRecord.SetArea3D(bArea3D);
    return true;
}

} // namespace

void QpxModelC::SetReferenceGeometry(std::unique_ptr<QpxReferenceGeometryC> poReference)
{
    m_poReferenceGeometry = std::move(poReference);
}

void QpxModelC::CopyRememberedChoices(const QpxModelC& oOther)
{
    m_nLastImportDataSource = oOther.m_nLastImportDataSource;
    m_ulRememberedJob = oOther.m_ulRememberedJob;
    m_strRememberedJobName = oOther.m_strRememberedJobName;
    m_eRememberedDevice = oOther.m_eRememberedDevice;
    m_strRememberedAlignmentFile = oOther.m_strRememberedAlignmentFile;
    m_strRememberedProfileFile = oOther.m_strRememberedProfileFile;
    m_strRememberedReferenceName = oOther.m_strRememberedReferenceName;
}

QpxReference2DC* QpxModelC::GetCurrentAlignment() const
{
    if (!VERIFY(m_poReferenceGeometry))
        return nullptr;
    if (m_eDesignState == DES_Vertical) {
        auto* poReference = dynamic_cast<QpxReference3DC*>(m_poReferenceGeometry.get());
        return VERIFY(poReference != nullptr) ? poReference->GetVerticalAlignment() : nullptr;
    }
    return dynamic_cast<QpxReference2DC*>(m_poReferenceGeometry.get());
}

bool QpxModelC::ConvertTo3D()
{
    if (!VERIFY(m_poReferenceGeometry))
        return false;
    const int eKind = m_poReferenceGeometry->GetKind();
    if (eKind == RK_Polyline3D || eKind == RK_Area3D)
        return false;
    const auto* poFlat = dynamic_cast<const QpxReference2DC*>(m_poReferenceGeometry.get());
    if (!VERIFY(poFlat != nullptr))
        return false;
    auto poNew = std::make_unique<QpxReference3DC>(RK_Polyline3D);
    if (poNew->ConvertFrom2D(poFlat) != 0 || HasGap(*poNew) || HasGap(*poNew->GetVerticalAlignment())) {
        ShowNotBuilt();
        return false;
    }
    m_poReferenceGeometry = std::move(poNew);
    return true;
}

bool QpxModelC::IsReferenceSound(const QpxReference2DC& oReference) const
{
    const int eKind = oReference.GetKind();
    const bool bArea = eKind == RK_Area2D || eKind == RK_Area3D;
    if (HasGap(oReference) || (bArea && IsOpen(oReference)))
        return false;
    if (const auto* poReference3D = dynamic_cast<const QpxReference3DC*>(&oReference)) {
        const QpxReference2DC& oProfile = *poReference3D->GetVerticalAlignment();
        if (HasGap(oProfile) || (bArea && IsOpen(oProfile)))
            return false;
    }
    return true;
}

bool QpxModelC::CreateReferenceGeometry(const ODM::FeatureRefC& oFeature)
{
    DeleteReferenceGeometry();
    if (!VERIFY(m_oDatabase.IsOpen()) || !oFeature)
        return false;
    bool bRead = true;
    bool bValid = true;
    bool bFinished = false;
    std::unique_ptr<QpxReference2DC> poReference;
    const bool bStored = QAF::WriteToJob([&] {
        const auto fnEnd = [&bFinished](bool bWrite) {
            bFinished = true;
            return bWrite;
        };
        const auto spGeometry = oFeature.GetGeometry<GMP::PolycurveC>();
        QpxFeatureAccessorC oRecord;
        oRecord.Attach(oFeature);
        if (!spGeometry) {
            bRead = false;
            return fnEnd(false);
        }
        int eKind = spGeometry->GetGeometryType();
        if (eKind == RK_Polyline3D && oRecord.Find(QpxFeatureAccessorC::Area3D).value_or(false))
            eKind = RK_Area3D;
        int nResult = 1;
        poReference = BuildReference(*spGeometry, eKind, m_oDatabase, nResult);
        if (!poReference) {
            bValid = false;
            return fnEnd(false);
        }
        bRead = nResult == 0;
        if (!bRead)
            return fnEnd(false);
        if (m_bLinesAndArcsOnly)
            bValid = poReference->HasOnlyLinesAndArcs();
        if (bValid)
            bRead = IsReferenceSound(*poReference);
        if (m_nImportDataSource == DSC_RoadJob || m_nImportDataSource == DSC_RoadJobAlignment) {
            poReference->SetStartChainage(GetRoadJobStartChainage(oFeature));
            return fnEnd(false);
        }
        poReference->SetStartChainage(oRecord.Find(QpxFeatureAccessorC::StartChainage).value_or(0.0));
        if (!bRead || !bValid || m_eDesignState == DES_Import)
            return fnEnd(false);
        return fnEnd(UpdateFeatureRecord(oRecord, *poReference));
    });
    // A database error is a failed load: it was shown, and no reference stays.
    if (!bStored && !bFinished)
        return false;
    if (!bRead) {
        ShowNotBuilt();
        return false;
    }
    if (!bValid) {
        ShowOnlyLinesAndArcs();
        return false;
    }
    if (!poReference)
        return false;
    poReference->SetReferenceName(oFeature.GetName());
    m_poReferenceGeometry = std::move(poReference);
    return true;
}

bool QpxModelC::CreateReferenceFromQsrFiles()
{
    DeleteReferenceGeometry();
    if (m_strAlignmentFile.IsEmpty())
        return false;
    std::unique_ptr<QpxReference2DC> poReference = m_strProfileFile.IsEmpty()
                                                       ? std::make_unique<QpxReference2DC>(RK_Polyline2D, false)
                                                       : std::make_unique<QpxReference3DC>(RK_Polyline3D);
    QsrResultC oResult = QpxQsrAlignmentFileC().Read(*poReference, m_strAlignmentFile);
    bool bValid = true;
    bool bSound = true;
    if (oResult.IsOK()) {
        poReference->CreateExtensions();
        bValid = !m_bLinesAndArcsOnly || poReference->HasOnlyLinesAndArcs();
        bSound = !bValid || !HasGap(*poReference);
    }
    if (auto* poReference3D = dynamic_cast<QpxReference3DC*>(poReference.get());
        poReference3D != nullptr && oResult.IsOK() && bValid && bSound) {
        oResult = QpxQsrProfileFileC().Read(*poReference3D->GetVerticalAlignment(), m_strProfileFile,
                                            poReference->GetStartChainage());
        if (oResult.IsOK()) {
            poReference3D->SetStartChainage(poReference3D->GetStartChainage());
            poReference3D->GetVerticalAlignment()->CreateExtensions();
            bSound = !HasGap(*poReference3D->GetVerticalAlignment());
        }
    }
    if (!bSound) {
        ShowNotBuilt();
        return false;
    }
    if (!bValid) {
        ShowOnlyLinesAndArcs();
        return false;
    }
    // A failed read leaves what it read as the reference, after its message.
    ShowQsrError(oResult);
    m_poReferenceGeometry = std::move(poReference);
    return oResult.IsOK();
}

ODM::FeatureRefC QpxModelC::StoreReference(const ODM::DbDatabaseC& oJob, bool bAsk)
{
    if (!VERIFY(m_poReferenceGeometry) || !VERIFY(oJob.IsOpen()))
        return {};
    const QpxReferenceGeometryC& oReference = *m_poReferenceGeometry;
    const int eKind = oReference.GetKind();
    ODM::FeatureRefC oResult;
    const ODM::FeatureRefC oFound = FindFeatureByName(oReference.GetReferenceName(), oJob);
    if (oFound) {
        const auto spStored = oFound.GetGeometry<GMP::PolycurveC>();
        const int nCompare = spStored ? oReference.CompareWithPolyline(spStored.get(), oJob) : CR_Different;
        const bool bSameGeometry = nCompare <= 0;
        QpxFeatureAccessorC oStoredRecord;
        oStoredRecord.Attach(oFound);
        const double dStoredStart = oStoredRecord.Find(QpxFeatureAccessorC::StartChainage).value_or(0.0);
        const bool bSameStart = std::abs(dStoredStart - oReference.GetStartChainage()) < TOLERANCE;
        if (bSameGeometry && bSameStart && nCompare == 0)
            return oFound;
        if (!(bSameGeometry && bSameStart) && bAsk &&
            GUI::MessageDialogC(GUI::MK_Question, MSG_Overwrite, UTL::Format(M_OVERWRITE, oJob.GetName()),
                                GUI::MB_YesNo)
                    .Run() != GUI::MB_Yes)
            return {};
    }
    const bool bWritten = QAF::WriteToJob([&] {
        const auto spGeometry = MakeStoredGeometry(eKind, m_bStoreAreasAsLines);
        if (!VERIFY(spGeometry) || oReference.CopyToPolyline(spGeometry.get()) != 0)
            return false;
        if (oFound) {
            oFound.SetGeometry(spGeometry);
            oResult = oFound;
        } else {
            oResult = CreateFeature(oJob, oReference.GetReferenceName(), spGeometry);
            if (!oResult)
                return false;
        }
        // Every write of the geometry renews its chainages, so that a replaced line does not keep the old ones.
        QpxFeatureAccessorC oRecord;
        oRecord.Attach(oResult);
        oRecord.SetStartChainage(oReference.GetStartChainage());
        oRecord.SetLength(oReference.GetLength());
        oRecord.SetEndChainage(oReference.GetStartChainage() + oReference.GetLength());
        oRecord.SetArea3D(eKind == RK_Area3D && !m_bStoreAreasAsLines);
        return true;
    });
    if (!bWritten) {
        if (oResult || !oFound)
            ShowNotBuilt();
        return {};
    }
    if (oFound)
        GetSubject().Notify(NI_Overwritten, static_cast<int>(oFound.GetUniqueId()));
    return oResult;
}

double QpxModelC::GetRoadJobStartChainage(const ODM::FeatureRefC& oFeature) const
{
    if (!VERIFY(m_nImportDataSource == DSC_RoadJob || m_nImportDataSource == DSC_RoadJobAlignment) || !VERIFY(oFeature))
        return 0.0;
    const auto oStationing = ODM::GetStationing(oFeature);
    if (!oStationing)
        return 0.0;
    ODM::DbStringlineAccessorC oShift;
    oShift.Attach(oFeature);
    const double dShift = oShift.Find(ODM::DbStringlineAccessorC::StationShift).value_or(0.0);
    return ODM::ToMetres(oStationing->nStartStation) + dShift;
}

ODM::FeatureRefC QpxModelC::FindFeatureByName(const StringC& strName, const ODM::DbDatabaseC& oJob)
{
    const ODM::DbDatabaseC oIn = OrMeasJob(oJob);
    if (!oIn.IsOpen())
        return {};
    ODM::FeatureRefC oFound;
    QAF::ReadFromJob([&] { oFound = ODM::FindFeature(oIn, strName); });
    return oFound;
}

bool QpxModelC::MakeUniqueFeatureName(StringC& strName, const ODM::DbDatabaseC& oJob)
{
    const ODM::DbDatabaseC oIn = OrMeasJob(oJob);
    if (!oIn.IsOpen())
        return false;
    const StringC strBase = Cut(strName, MAX_NAME);
    StringC strCandidate = strBase.IsEmpty() ? StringC("_1") : strBase;
    bool bFound = false;
    const bool bRead = QAF::ReadFromJob([&] {
        for (int nSuffix = 2; ODM::FindFeature(oIn, strCandidate); ++nSuffix) {
            const StringC strSuffix = UTL::Format("_%d", nSuffix);
            strCandidate = (strBase.IsEmpty() ? StringC() : Cut(strBase, MAX_NAME - strSuffix.GetLength())) + strSuffix;
        }
        bFound = true;
    });
    if (bRead && bFound)
        strName = strCandidate;
    return bRead && bFound;
}

ODM::FeatureRefC QpxModelC::CreateFeature(const ODM::DbDatabaseC& oJob, const StringC& strName,
                                          const GMP::GeometryPtrC& spGeometry)
{
    if (!VERIFY(spGeometry) || !VERIFY(oJob.IsOpen()))
        return {};
    ODM::DbFeatureC oFeature;
    oFeature.strName = strName;
    oFeature.spGeometry = spGeometry;
    return oJob.Add(oFeature);
}

ODM::PointRefC QpxModelC::GetDbPoint(const GMP::Point3DC& oVertex, const ODM::DbDatabaseC& oJob)
{
    if (oVertex.GetJobPointId() == 0 || !oJob.IsOpen())
        return {};
    return oJob.Find<ODM::PointRefC>(static_cast<ODM::UniqueIdT>(oVertex.GetJobPointId()));
}

bool QpxModelC::GetPointPosition(const ODM::PointRefC& oPoint, GMP::Point3DC& oPosition, bool bWithHeight)
{
    if (!VERIFY(oPoint))
        return false;
    const SDI::PositionC oGrid = oPoint.GetGridPosition();
    if (!oGrid.HasPlan())
        return false;
    oPosition = GMP::Point3DC(oGrid.dEast, oGrid.dNorth, bWithHeight ? oGrid.GetHeight() : UNDEFINED);
    oPosition.SetJobPointId(static_cast<std::int64_t>(oPoint.GetUniqueId()));
    return true;
}

std::uint32_t QpxModelC::GeometryTypeToMask(int eGeometryType)
{
    if (eGeometryType == 7)
        return 0x20;
    if (eGeometryType < 0 || eGeometryType == 13 || eGeometryType == 18 || !VERIFY(eGeometryType <= 19))
        return 0;
    if (eGeometryType <= 12)
        return 1u << eGeometryType;
    if (eGeometryType <= 17)
        return 1u << (eGeometryType - 1);
    return 0x20000;
}

} // namespace QPX
