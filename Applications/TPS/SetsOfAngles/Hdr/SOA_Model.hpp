#pragma once

#include "MAT_Survey.hpp"
#include "Measure/QTF_SurveyModel.hpp"
#include "ODM_Application.hpp"
#include "SOA_Config.hpp"
#include "UTL_Verify.hpp"

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <vector>

namespace SOA {

inline constexpr std::uint16_t unMAX_TARGETS = 200;
inline constexpr std::uint16_t unMAX_SETS = 100;

/// Averages, deviations, reference directions and measured values below 0 are not available.
inline constexpr double NOT_AVAILABLE = -1.0;
inline bool IsAvailable(double dValue)
{
    return dValue >= 0.0;
}

enum ListT { LIST_Target = 0, LIST_Set = 1 };
enum TargetKindT { TK_All = 0, TK_AngleUsed = 1, TK_DistUsed = 2, TK_AngleOnly = 3 };
enum SetKindT { SK_All = 0, SK_AngleUsed = 1, SK_DistUsed = 2 };
enum ObservationT { OBS_HorizAngle = 1, OBS_VertAngle = 2, OBS_SlopeDist = 4 };
/// The faces that a measurement still lacks.
enum CompletionT : std::uint32_t { MCS_FaceOneMissing = 1, MCS_FaceTwoMissing = 2, MCS_NothingMeasured = 3 };
/// What `Calculate` reduces.
enum CalcKindT { CALC_Angle = 1, CALC_Distance = 2 };

/// The result types of the stored results, and the code texts that the records carry.
enum ResultTypeT {
    RT_HzSetMean = 10091,
    RT_HzSetResult = 10092,
    RT_HzSetResidual = 10093,
    RT_VSetMean = 10094,
    RT_VSetResult = 10095,
    RT_VSetResidual = 10096,
    RT_DistSetMean = 10097,
    RT_DistSetResult = 10098,
    RT_DistSetResidual = 10099,
    RT_ComputePoint = 10100,
};
/// Null for a number that is not a result type.
const char* GetResultCode(int nResultType);

/// The face of a total-station reading, as V tells it.
inline bool IsFaceTwo(double dV)
{
    return dV >= MAT::PI;
}

/// One target in one set: the mean of both faces, reduced to face one, with Hz in [0, 2π).
struct MeasInfoC {
    double m_dHorizAngle = NOT_AVAILABLE;
    double m_dVertAngle = NOT_AVAILABLE;
    double m_dSlopeDist = NOT_AVAILABLE; ///< also while measured without distance
    std::uint32_t m_ulUniqueId = 0;      ///< the point stored for it; 0 is none
    std::uint32_t m_ulCompletionStatus = MCS_NothingMeasured;
    bool m_bComplete = false; ///< both faces, or the one face of `MM_A1B1C1D1`
};

/// Where the point lies from the reflector, in metres: along the line of sight, to the right and up.
struct TargetOffsetC {
    double dLength = 0.0;
    double dRight = 0.0;
    double dUp = 0.0;

    bool IsZero() const { return dLength == 0.0 && dRight == 0.0 && dUp == 0.0; }
};

/// What the instrument measured a target with while it was learned, applied again at each of its measurements: the
/// measuring settings with the low-visibility mode, of the prism search the target view, and the target's offsets.
struct TargetConfigC {
    SDI::TargetSettingsC oMeasConfig;
    SDI::PrismSearchSettingsC oPrismSearch;
    TargetOffsetC oOffset;
};

struct TargetC {
    bool m_bAngleUsed = true;
    bool m_bDistUsed = false;
    bool m_bHasDistance = false;
    double m_dAvgHorizAngle = NOT_AVAILABLE;   ///< reduced by each set's reference direction
    double m_dAvgHzAngleNoRed = NOT_AVAILABLE; ///< unreduced
    double m_dAvgVertAngle = NOT_AVAILABLE;
    double m_dAvgSlopeDist = NOT_AVAILABLE;
    StringC m_strPointId;
    /// Measured by itself as soon as the telescope has turned to it.
    bool m_bAutoMeasure = true;
    /// Element s − 1 belongs to set s; there may be fewer than there are sets.
    std::vector<MeasInfoC> m_vecMeasurements;
    std::uint16_t m_unMeasuredSets = 0;
    /// The point is in the job with coordinates, so a new target can be aimed at from them.
    bool m_bKnownPoint = false;
    TargetConfigC m_oConfig;
    bool m_bNewTarget = true; ///< not measured yet
    // Of the single-face method only.
    double m_dStdDevHz = NOT_AVAILABLE;
    double m_dStdDevV = NOT_AVAILABLE;
    double m_dStdDevDist = NOT_AVAILABLE;
    std::uint32_t m_ulUniqueId = 0; ///< the target's point in the job; 0 is none
};

struct SetInfoC {
    bool m_bAngleUsed = true;
    bool m_bDistUsed = true;
    double m_dRefHorizAngle = NOT_AVAILABLE;
    double m_dSumHzResidual = 0.0;
    double m_dSumVResidual = 0.0;
    double m_dSumDistResidual = 0.0;
};

/// The target, set and face to be measured next, with what is needed to aim at it and measure it.
struct NextTargetC {
    /// Hz and V are where to aim (not available: none yet), the distance what is expected.
    MeasInfoC m_vMeasInfo;
    TargetConfigC m_oConfig;
    SDI::TPSMeasDataC::FaceT m_eFace = SDI::TPSMeasDataC::FK_Face2;
    std::uint16_t m_unTargetNumber = 0; ///< 0 is none
    std::uint16_t m_unSetNumber = 1;
    StringC m_strPointId;
    bool m_bAutoMeasure = false;
    bool m_bNewTarget = true;
    bool m_bKnownPoint = false;
    bool m_bValid = false;
};

/// The target being learned; with `m_bAddTarget` its learning measurement adds it to the list.
struct NewTargetC : TargetC {
    bool m_bAddTarget = false;
};

/// The targets, sets and measurements of the sets of angles, the next target, and the reduction.
///
/// Targets and sets are numbered from 1 in list order; a number 0 means the entry at the browsing cursor unless an
/// operation says otherwise. A number beyond the list is not available: the operation answers false or 0 and changes
/// nothing. At most 200 targets and 100 sets.
class SetsModelC : public QTF::SurveyModelC {
public:
    using QTF::SurveyModelC::GetMeasurement;

    explicit SetsModelC(ConfigModelC* poConfigModel);
    ~SetsModelC() override;

    // Settings, read afresh on every call.
    ConfigModelC* GetConfigModel() const { return m_poConfigModel.get(); }
    MethodT GetMeasMethod() const { return VERIFY(m_poConfigModel) ? m_poConfigModel->m_eMethod : MM_A1A2B2B1; }
    bool IsToleranceCheckOn() const;
    double GetTolerance(ObservationT eKind) const;
    StopForT GetStopFor() const;
    ReMeasureT GetReMeasure() const;
    /// No time-out while targets are learned.
    TimeOutT GetTimeOut() const;
    bool IsMonitoring() const;
    void SetMonitoringSetting(bool bOn);

    // Counting and the browsing cursor.
    std::uint16_t GetTargetCount(TargetKindT eKind = TK_All) const;
    std::uint16_t GetSetCount(SetKindT eKind = SK_All) const;
    bool SetCurrentTarget(std::uint16_t unNumber);
    bool SetCurrentSet(std::uint16_t unNumber);
    std::uint16_t GetCurrentTargetNumber() const { return m_vecTargets.empty() ? 0 : m_unTargetIndex + 1; }
    std::uint16_t GetCurrentSetNumber() const { return m_vecSets.empty() ? 0 : m_unSetIndex + 1; }
    bool Next(ListT eList);
    bool Previous(ListT eList);
    void ResetCursor(bool bLast, ListT eList);
    bool IsFirst(ListT eList) const;
    bool IsLast(ListT eList) const;
    bool IsEmpty(ListT eList) const;

    // Use flags and target properties.
    bool SetAngleUsed(bool bUse, ListT eList, std::uint16_t unNumber = 0);
    bool IsAngleUsed(ListT eList, std::uint16_t unNumber = 0) const;
    /// A target measured without distance cannot be used for distances.
    bool SetDistUsed(bool bUse, ListT eList, std::uint16_t unNumber = 0);
    bool IsDistUsed(ListT eList, std::uint16_t unNumber = 0) const;
    bool HasDistance(std::uint16_t unTarget = 0) const;
    bool IsAutoMeasure(std::uint16_t unTarget = 0) const;
    bool IsKnownPoint(std::uint16_t unTarget = 0) const;
    const TargetC* GetTarget(std::uint16_t unTarget = 0) const;
    const SetInfoC* GetSet(std::uint16_t unSet = 0) const;

    // Values of one target in one set, as registered.
    bool GetHorizAngle(double& dValue, std::uint16_t unTarget = 0, std::uint16_t unSet = 0) const;
    bool GetVertAngle(double& dValue, std::uint16_t unTarget = 0, std::uint16_t unSet = 0) const;
    bool GetSlopeDist(double& dValue, std::uint16_t unTarget = 0, std::uint16_t unSet = 0) const;
    bool GetMeasurement(MeasInfoC& oMeas, std::uint16_t unTarget = 0, std::uint16_t unSet = 0) const;
    const StringC& GetTargetId(std::uint16_t unTarget = 0) const;
    /// The first target of that point id, ignoring case; 0 if none.
    std::uint16_t FindTarget(const StringC& strPointId) const;
    bool GetRefHorizAngle(double& dValue, std::uint16_t unSet = 0) const;
    /// Set 0 is not the current one here.
    bool GetSumResidual(double& dValue, ObservationT eKind, std::uint16_t unSet) const;

    // Completion.
    bool IsMeasCompleted(std::uint16_t unTarget, std::uint16_t unSet) const;
    /// Set 0xFFFF is the last one. 0 without a set, or for a target that is not in the list.
    std::uint32_t GetMeasCompletionStatus(std::uint16_t unTarget, std::uint16_t unSet) const;
    /// The first target and set from the start on whose measurement is not complete, in the out numbers; both 0 and
    /// true when there is none.
    bool AreAllSetCompleted(std::uint16_t& unTargetNumber, std::uint16_t& unSetNumber, std::uint16_t unStartTarget,
                            std::uint16_t unStartSet) const;
    /// From set 1 when the targets came from a point list, else from set 2: set 1 is the learning set.
    bool AreAllSetCompleted(std::uint16_t& unTargetNumber, std::uint16_t& unSetNumber) const;
    bool IsLastSetEmpty() const;
    /// Whether a survey left with a gap should give up its last set: only when that set itself has a gap. A gap in
    /// an earlier set alone keeps every set, since deleting the last one would drop complete observations and leave
    /// the gap as it was.
    bool IsLastSetIncomplete() const;
    /// Only the last set may be deleted.
    bool IsDeleteAllowed(ListT eList, std::uint16_t unNumber = 0) const;

    // The points stored for the targets; set 0 is the target's own point.
    bool SetUniqueId(std::uint32_t ulUniqueId, std::uint16_t unTarget, std::uint16_t unSet);
    std::uint32_t GetUniqueId(std::uint16_t unTarget, std::uint16_t unSet) const;

    // The next target.
    const NextTargetC& GetNextTarget() const { return m_vNextTarget; }
    /// Applies the next target's instrument settings, and makes its point id the one to store. False without a next
    /// target, or when the instrument refuses them.
    bool RestoreMeasurementParameter();
    /// Where to aim at the next target: its first set, converted to the face to measure, or else its known point.
    void UpdateNextTargetDirection();
    /// While learning, the next target keeps the configuration handed to the instrument with `bKeep`.
    void SetMeasConfig(const SDI::TargetSettingsC& oConfig, bool bKeep);
    /// Writes the low-visibility setting of the next target, and keeps it for the target.
    void SetNextTargetLowVisMode(int nMode);
    /// Puts the target's offsets on the measurement with a distance that has none of its own, and moves the point to
    /// where they lead.
    void ApplyTargetOffsets(const TargetOffsetC& oOffset);

    /// Hz and V in face one of the first measurement that the job holds of an angles-only point.
    bool GetAnglesForAngleOnlyPoint(double& dHz, double& dV, const ODM::PointRefC& oPoint) const;

    /// Asks the surveyor about every difference beyond its tolerance; true to accept the measurement.
    bool CheckTolerance(double dDeltaHz, double dDeltaV, double dDeltaDist) const;

    // The sequence of targets, faces and sets.
    bool UpdateNextTarget();
    bool RemeasureAllSets();
    /// The surveyor has left the walk.
    void EndRemeasure()
    {
        m_bRemeasureAllSets = false;
        m_unRemeasureSet = 0;
    }
    bool SkipTarget();

    // The lists.
    void Reset();
    bool IsLearning() const { return m_bLearning; }
    void SetLearning(bool bLearning);
    /// The record of the target being learned; made on first request.
    NewTargetC& GetNewTarget();
    bool AddTarget();
    bool AddSet();
    /// Registers a measurement of the next target: both faces become one face-one reading.
    bool AddMeasurement(const SDI::TPSMeasDataC& oMeas, bool bUpdateNextTarget);
    bool Delete(ListT eList, std::uint16_t unNumber);

    // Reduction.
    bool Calculate(CalcKindT eKind);
    bool GetAvg(double& dValue, ObservationT eKind, std::uint16_t unTarget = 0) const;
    bool GetStdDev(double& dValue, ObservationT eKind, bool bMean) const;
    bool GetTargetStdDev(double& dValue, ObservationT eKind, std::uint16_t unTarget = 0) const;
    /// What the views and the stored records show of target and set: the reduced direction or the value, and its
    /// residual against the target's average. False where the target has no such measurement.
    bool GetResidual(double& dObservation, double& dResidual, ObservationT eKind, std::uint16_t unTarget,
                     std::uint16_t unSet) const;

    // The job. Failures are shown to the surveyor.
    bool CreateApplRecord();
    const ODM::ApplicationRefC& GetApplRef() const { return m_oApplRef; }
    void SetApplRef(const ODM::ApplicationRefC& oRef) { m_oApplRef = oRef; }
    bool DeleteResult(int nResultType);
    /// The angle results, the distance results: each set of kinds is deleted whole or not at all.
    bool DeleteAngleResult();
    bool DeleteDistResult();
    bool DeleteComputePointsResult();
    /// Each replaces the results of its kind that the run stored before, in one transaction.
    bool StoreAngleResult();
    bool StoreDistResult();
    bool StoreComputePoints();
    /// Prefix or suffix and target id, cut from the front of the target id to 16 characters.
    StringC MakeComputedPointId(const StringC& strTargetId) const;

    // Plain state.
    bool IsRemeasureAllSets() const { return m_bRemeasureAllSets; }
    int GetResultView() const { return m_eResultView; }
    void SetResultView(int eMode) { m_eResultView = eMode; }
    std::uint16_t GetSetsToAdd() const { return m_unSetsToAdd; }
    void SetSetsToAdd(std::uint16_t unCount) { m_unSetsToAdd = unCount; }
    std::uint16_t GetSetsToMeasure() const { return m_unSetsToMeasure; }
    bool SetSetsToMeasure(std::uint16_t unCount);
    std::uint16_t GetMonitSetCount() const { return m_unMonitSetCount; }
    void SetMonitSetCount(std::uint16_t unCount) { m_unMonitSetCount = unCount; }
    std::uint64_t GetMonitSkipped() const { return m_ulMonitSkipped; }
    void SetMonitSkipped(std::uint64_t ulCount) { m_ulMonitSkipped = ulCount; }
    bool IsPointListLoaded() const { return m_bPointListLoaded; }
    void SetPointListLoaded(bool bLoaded) { m_bPointListLoaded = bLoaded; }
    StringC GetPointListName() const { return m_strPointListName; }
    void SetPointListName(const StringC& strName) { m_strPointListName = strName; }
    std::uint16_t GetMeasRetry() const { return m_unMeasRetry; }
    void SetMeasRetry(std::uint16_t unRetry) { m_unMeasRetry = unRetry; }
    bool IsPrefix() const { return m_bPrefix; }
    void SetPrefix(bool bPrefix) { m_bPrefix = bPrefix; }
    StringC GetPrefixSuffix() const { return m_strPrefixSuffix; }
    void SetPrefixSuffix(const StringC& strAffix) { m_strPrefixSuffix = strAffix; }

    /// For the point lists: appends a target as it was stored, outside learning.
    bool AppendLoadedTarget(const TargetC& oTarget);

private:
    bool DeleteResults(std::initializer_list<int> anResultTypes);
    TargetC* FindTargetRecord(std::uint16_t unTarget)
    {
        const std::size_t nIndex = unTarget == 0 ? m_unTargetIndex : unTarget - 1u;
        return nIndex < m_vecTargets.size() ? &m_vecTargets[nIndex] : nullptr;
    }
    const TargetC* FindTargetRecord(std::uint16_t unTarget) const
    {
        return const_cast<SetsModelC&>(*this).FindTargetRecord(unTarget);
    }
    SetInfoC* FindSetRecord(std::uint16_t unSet);
    const SetInfoC* FindSetRecord(std::uint16_t unSet) const;
    const MeasInfoC* FindMeasRecord(std::uint16_t unTarget, std::uint16_t unSet) const;
    /// Adds a measurement to a set's record of a target: its first face, or the other face, which completes it. False
    /// for a measurement that the record cannot take.
    bool AddToRecord(const TargetC& oTarget, MeasInfoC& oRecord, const SDI::TPSMeasDataC& oMeas);
    /// The first record of a set for a target, after empty ones for the sets it missed.
    void AddFirstRecord(TargetC& oTarget, std::uint16_t unSet, const SDI::TPSMeasDataC& oMeas);

    // Sequencing.
    enum StepT { STEP_Next, STEP_EndOfSet, STEP_None };
    StepT StepInSet(bool bStopForLearning);
    static StepT StepA1A2B2B1(NextTargetC& oNext, std::uint16_t unTargetCount);
    static StepT StepA1A2B1B2(NextTargetC& oNext, std::uint16_t unTargetCount);
    static StepT StepA1B1A2B2(NextTargetC& oNext, std::uint16_t unTargetCount, bool bStopAfterFaceOne);
    static StepT StepA1B1B2A2(NextTargetC& oNext, std::uint16_t unTargetCount, bool bStopAfterFaceOne);
    static StepT StepA1B1C1D1(NextTargetC& oNext, std::uint16_t unTargetCount);
    bool NormalStep();
    bool RemeasureStep();
    bool IsLastPositionOfSet() const;
    bool IsMissing(std::uint16_t unTarget, std::uint16_t unSet, SDI::TPSMeasDataC::FaceT eFace) const;
    bool CheckRemeasure();
    void LoadNextTarget();
    /// The aim at the next target, whose record is given (null if it has none).
    void UpdateNextTargetDirection(const TargetC* poTarget);
    /// The aim at a next target not measured yet whose point the job holds, from the station.
    void AimAtKnownPoint(const TargetC& oTarget);
    bool AdvancePastTarget();
    bool SeekMissingAfterSkip();
    void PositionOnLastOfSet();

    // Reduction.
    void ComputeSetReferences();
    bool ComputeAverages(CalcKindT eKind);
    bool ComputeStatistics(CalcKindT eKind);
    void ComputeTargetStatistics();
    /// The standard deviations of the horizontal and vertical angles, and of the distances, over the used sets.
    void ComputeAngleStatistics();
    void ComputeDistanceStatistics();

    // Storing.
    bool StoreObservation(ObservationT eKind);

    std::vector<TargetC> m_vecTargets;
    ODM::ApplicationRefC m_oApplRef;
    NextTargetC m_vNextTarget;
    std::unique_ptr<NewTargetC> m_poNewTarget;
    UTL::RefPtrC<ConfigModelC> m_poConfigModel;
    std::vector<SetInfoC> m_vecSets;
    std::uint16_t m_unTargetIndex = 0;
    std::uint16_t m_unSetIndex = 0;
    double m_dStdDevHz = NOT_AVAILABLE;
    double m_dStdDevV = NOT_AVAILABLE;
    double m_dStdDevDist = NOT_AVAILABLE;
    bool m_bLearning = true;
    bool m_bRemeasureAllSets = false;
    std::uint16_t m_unRemeasureSet = 0;
    int m_eResultView = 0;
    std::uint16_t m_unSetsToAdd = 1;
    std::uint16_t m_unSetsToMeasure = 1;
    bool m_bSequenceStarted = false;
    std::uint16_t m_unMonitSetCount = 0;
    std::uint64_t m_ulMonitSkipped = 0;
    bool m_bPointListLoaded = false;
    StringC m_strPointListName;
    std::uint16_t m_unMeasRetry = 0;
    bool m_bPrefix = true;
    StringC m_strPrefixSuffix;
};

} // namespace SOA
