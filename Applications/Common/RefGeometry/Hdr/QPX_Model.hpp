#pragma once

#include "CPI_Sensor.hpp"
#include "GUI_Model.hpp"
#include "Jobs/QAF_JobHelper.hpp"
#include "ODM_Feature.hpp"
#include "ODM_Point.hpp"
#include "QPX_Reference.hpp"

#include <memory>

namespace QPX {

class QpxReferencesListIteratorC;

/// What the toolkit's screens are working on.
enum DesignStateE { DES_None = 1, DES_Horizontal = 2, DES_Vertical = 3, DES_Import = 8 };

/// Where an import takes its reference from.
enum DataSourceE { DSC_JobLine = 1, DSC_RoadJob = 2, DSC_RoadQsr = 3, DSC_RoadJobAlignment = 4 };

/// The state that the toolkit's screens share: the reference under view or edit, the job it comes from and is stored
/// into, and the choices of an import. The subject announces NI_ChainageShifted after a store moved the start
/// chainage, and NI_Overwritten with the feature's id when a store replaced a feature of the same name.
class QpxModelC : public GUI::ModelC {
public:
    enum NotifyItemE { NI_ChainageShifted = 5101, NI_Overwritten = 5104 };

    QpxModelC() = default;
    QpxModelC(const QpxModelC&) = delete;
    QpxModelC& operator=(const QpxModelC&) = delete;
    ~QpxModelC() override = default;

    QpxReferenceGeometryC* GetReferenceGeometry() const { return m_poReferenceGeometry.get(); }
    void SetReferenceGeometry(std::unique_ptr<QpxReferenceGeometryC> poReference);
    void DeleteReferenceGeometry() { m_poReferenceGeometry.reset(); }
    /// The alignment under edit: the profile in DES_Vertical, else the plan.
    QpxReference2DC* GetCurrentAlignment() const;
    /// Gives a line or area a profile of grades between its heights; false, with the reference kept, if it is
    /// three-dimensional already or the result has a gap.
    bool ConvertTo3D();

    void SetDatabase(const ODM::DbDatabaseC& oJob) { m_oDatabase = oJob; }
    const ODM::DbDatabaseC& GetDatabase() const { return m_oDatabase; }

    /// Replaces the reference by a stored line or area, checks it and renews its stored chainages where they no
    /// longer fit. Says why on a failure, and then holds no reference.
    bool CreateReferenceGeometry(const ODM::FeatureRefC& oFeature);
    /// Replaces the reference by the QSR files m_strAlignmentFile and m_strProfileFile.
    bool CreateReferenceFromQsrFiles();
    /// Writes the reference into the job as a feature of its name, asking before a different one is overwritten.
    /// Empty when nothing was stored.
    ODM::FeatureRefC StoreReference(const ODM::DbDatabaseC& oJob, bool bAsk);
    /// A road job's start station with its shift.
    double GetRoadJobStartChainage(const ODM::FeatureRefC& oFeature) const;

    /// The oldest feature of that name in the job, or in the measurement job.
    static ODM::FeatureRefC FindFeatureByName(const StringC& strName, const ODM::DbDatabaseC& oJob);
    /// Cuts the name to 16 characters and adds "_2", "_3" and so on until no feature has it.
    static bool MakeUniqueFeatureName(StringC& strName, const ODM::DbDatabaseC& oJob);
    static ODM::FeatureRefC CreateFeature(const ODM::DbDatabaseC& oJob, const StringC& strName,
                                          const GMP::GeometryPtrC& spGeometry);
    /// The job point a vertex stands on; null if none.
    static ODM::PointRefC GetDbPoint(const GMP::Point3DC& oVertex, const ODM::DbDatabaseC& oJob);
    /// The grid position of a job point; false if it has none.
    static bool GetPointPosition(const ODM::PointRefC& oPoint, GMP::Point3DC& oPosition, bool bWithHeight);
    static std::uint32_t GeometryTypeToMask(int eGeometryType);

    /// The references list that the screens share; it enters and leaves itself.
    QpxReferencesListIteratorC* m_poReferencesListIter = nullptr;
    // The choices of the screens, which read and write them directly.
    StringC m_strAlignmentFile;
    StringC m_strProfileFile;
    StringC m_strControlJobCoordSys;
    int m_nImportDataSource = DSC_JobLine;
    int m_nLastImportDataSource = DSC_JobLine;
    DesignStateE m_eDesignState = DES_None;
    QAF::JobHelperC::JobUsageT m_eJobUsage = QAF::JobHelperC::JUT_MeasJob;
    bool m_bExclude3D = false;
    bool m_bExcludeAreas = true;
    bool m_bLinesAndArcsOnly = true;
    bool m_bStoreAreasAsLines = false;
    /// The kind of road job that road job lists offer.
    ODM::DbJobC::SubKindT m_eRoadJobSubKind = ODM::DbJobC::JSK_Corvane_Road;
    /// Road job lists offer neither new jobs nor deleting; nothing in the toolkit clears it.
    bool m_bNoCreateOrDelete = true;
    /// The start chainage under edit minus the stored one.
    double m_dChainageShift = 0.0;
    /// The element that the element editor fills, to be inserted after the current row when m_bNewElement is set,
    /// else to replace the current row's element.
    GMP::SegmentPtrC m_pSegmentCopy;
    bool m_bNewElement = false;
    // What the import remembers between runs, for the next one to start with.
    ODM::UniqueIdT m_ulRememberedJob = 0;
    StringC m_strRememberedJobName;
    CPI::DeviceT m_eRememberedDevice = CPI::MD_Local;
    StringC m_strRememberedAlignmentFile;
    StringC m_strRememberedProfileFile;
    StringC m_strRememberedReferenceName;
    /// Takes the remembered choices of another model.
    void CopyRememberedChoices(const QpxModelC& oOther);

private:
    bool IsReferenceSound(const QpxReference2DC& oReference) const;

    ODM::DbDatabaseC m_oDatabase;
    std::unique_ptr<QpxReferenceGeometryC> m_poReferenceGeometry;
};

} // namespace QPX
