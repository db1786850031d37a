/*
 * Keeps the targets and sets of a session and merges the readings of one or two faces into one
 * record per target and set. AddTarget or AppendLoadedTarget and AddSet fill the two lists;
 * AddMeasurement then writes to the record that m_vNextTarget names and, if asked, lets
 * UpdateNextTarget move on. The cursor of m_unTargetIndex and m_unSetIndex is separate and serves
 * lookups. Callers count targets and sets from 1, while the vectors count from 0. Each target
 * holds its own records in order of the sets, so its list may be shorter than the list of sets but
 * must never have a gap.
 */
#include "SOA_Model.hpp"

#include "UTL_Verify.hpp"

#include <algorithm>
#include <ranges>

namespace SOA {
namespace {

// GetTargetId returns a reference, so the answer for an unknown target needs an object that
// outlives the call.
const StringC s_strEmpty;

// Asks GetMeasCompletionStatus for the last set, whatever its number.
constexpr std::uint16_t LAST_SET = 0xFFFF;

/// A record's first face: complete at once where sets are measured in one face, else waiting for the other.
void TakeFirstFace(MeasInfoC& oRecord, const SDI::TPSMeasDataC& oMeas, bool bWithDistance, bool bSingleFace)
{
    // The angles are stored as read, in whichever face that was. AddToRecord brings both readings
    // to face one when the second arrives, so nothing may convert them before.
    oRecord.m_dHorizAngle = oMeas.dHz;
    oRecord.m_dVertAngle = oMeas.dV;
    if (bWithDistance)
        oRecord.m_dSlopeDist = oMeas.dSlopeDist;
    oRecord.m_bComplete = bSingleFace;
    if (bSingleFace)
        oRecord.m_ulCompletionStatus = 0;
    else
        oRecord.m_ulCompletionStatus = IsFaceTwo(oMeas.dV) ? MCS_FaceOneMissing : MCS_FaceTwoMissing;
}

} // namespace

// Returns a string literal that nobody has to free, or null for an unknown type, which the caller
// has to test for.
const char* GetResultCode(int nResultType)
{
    switch (nResultType) {
    case RT_HzSetMean: return "HzSetMean";
    case RT_HzSetResult: return "HzSetResult";
    case RT_HzSetResidual: return "HzSetResidl";
    case RT_VSetMean: return "VSetMean";
    case RT_VSetResult: return "VSetResult";
    case RT_VSetResidual: return "VSetResidl";
    case RT_DistSetMean: return "DistSetMean";
    case RT_DistSetResult: return "DistSetResult";
    case RT_DistSetResidual: return "DistSetResidl";
    case RT_ComputePoint: return "ComputePnt";
    default: return nullptr;
    }
}

SetsModelC::SetsModelC(ConfigModelC* poConfigModel) : m_poConfigModel(poConfigModel)
{
    VERIFY(m_poConfigModel);
}

SetsModelC::~SetsModelC() = default;

// ---- Settings

bool SetsModelC::IsToleranceCheckOn() const
{
    return VERIFY(m_poConfigModel) && m_poConfigModel->m_bUseTolerance;
}

// Without a configuration, or for an unknown kind, the tolerance is 1.0 rather than 0, and VERIFY
// reports the case.
double SetsModelC::GetTolerance(ObservationT eKind) const
{
    if (!VERIFY(m_poConfigModel))
        return 1.0;
    switch (eKind) {
    case OBS_HorizAngle: return m_poConfigModel->m_dHzTolerance;
    case OBS_VertAngle: return m_poConfigModel->m_dVTolerance;
    case OBS_SlopeDist: return m_poConfigModel->m_dDistTolerance;
    }
    VERIFY(false);
    return 1.0;
}

StopForT SetsModelC::GetStopFor() const
{
    return m_poConfigModel->m_eStopFor;
}

ReMeasureT SetsModelC::GetReMeasure() const
{
    return m_poConfigModel->m_eReMeasure;
}

// The configured time-out applies only after learning; while targets are being learned there is
// none.
TimeOutT SetsModelC::GetTimeOut() const
{
    return m_bLearning ? TO_NoTimeOut : m_poConfigModel->m_eTimeOut;
}

bool SetsModelC::IsMonitoring() const
{
    return m_poConfigModel && m_poConfigModel->m_bMonitTimer;
}

void SetsModelC::SetMonitoringSetting(bool bOn)
{
    m_poConfigModel->m_bMonitTimer = bOn;
}

// ---- Counting and the cursor

std::uint16_t SetsModelC::GetTargetCount(TargetKindT eKind) const
{
    const auto fnCounts = [eKind](const TargetC& oTarget) {
        switch (eKind) {
        case TK_All: return true;
        case TK_AngleUsed: return oTarget.m_bAngleUsed;
        // Both flags are needed: a target marked for use that was measured without a distance does
        // not count. IsDistUsed applies the same rule.
        case TK_DistUsed: return oTarget.m_bHasDistance && oTarget.m_bDistUsed;
        case TK_AngleOnly: return !oTarget.m_bHasDistance;
        }
        return false;
    };
    const auto unTargetCount = static_cast<std::uint16_t>(std::ranges::count_if(m_vecTargets, fnCounts));
    VERIFY(unMAX_TARGETS >= unTargetCount);
    return unTargetCount;
}

std::uint16_t SetsModelC::GetSetCount(SetKindT eKind) const
{
    const auto fnCounts = [eKind](const SetInfoC& oSet) {
        switch (eKind) {
        case SK_All: return true;
        case SK_AngleUsed: return oSet.m_bAngleUsed;
        case SK_DistUsed: return oSet.m_bDistUsed;
        }
        return false;
    };
    const auto unSetCount = static_cast<std::uint16_t>(std::ranges::count_if(m_vecSets, fnCounts));
    VERIFY(unMAX_SETS >= unSetCount);
    return unSetCount;
}

// Number 3 selects index 2. Zero and numbers past the end are refused and leave the cursor where
// it was.
bool SetsModelC::SetCurrentTarget(std::uint16_t unNumber)
{
    if (unNumber == 0 || unNumber > m_vecTargets.size())
        return false;
    m_unTargetIndex = unNumber - 1;
    return true;
}

bool SetsModelC::SetCurrentSet(std::uint16_t unNumber)
{
    if (unNumber == 0 || unNumber > m_vecSets.size())
        return false;
    m_unSetIndex = unNumber - 1;
    return true;
}

// With three targets and the cursor at index 2, IsLast compares 3 with 3 and the cursor stays. An
// empty list also counts as being at its last entry, so the index can't run past the end.
bool SetsModelC::Next(ListT eList)
{
    if (IsLast(eList))
        return false;
    if (eList == LIST_Target)
        ++m_unTargetIndex;
    else if (eList == LIST_Set)
        ++m_unSetIndex;
    else
        return VERIFY(false);
    return true;
}

// The index is unsigned, so the test for the first entry is what keeps it from wrapping below
// zero.
bool SetsModelC::Previous(ListT eList)
{
    if (IsFirst(eList))
        return false;
    if (eList == LIST_Target)
        --m_unTargetIndex;
    else
        --m_unSetIndex;
    return true;
}

void SetsModelC::ResetCursor(bool bLast, ListT eList)
{
    const std::size_t nSize = eList == LIST_Target ? m_vecTargets.size() : m_vecSets.size();
    // An empty list puts the cursor at 0 even when the last entry is asked for, since nSize - 1
    // would wrap.
    const auto unIndex = static_cast<std::uint16_t>(bLast && nSize > 0 ? nSize - 1 : 0);
    (eList == LIST_Target ? m_unTargetIndex : m_unSetIndex) = unIndex;
}

bool SetsModelC::IsFirst(ListT eList) const
{
    return (eList == LIST_Target ? m_unTargetIndex : m_unSetIndex) == 0;
}

bool SetsModelC::IsLast(ListT eList) const
{
    if (eList == LIST_Target)
        return m_vecTargets.empty() || m_unTargetIndex + 1u == m_vecTargets.size();
    return m_vecSets.empty() || m_unSetIndex + 1u == m_vecSets.size();
}

bool SetsModelC::IsEmpty(ListT eList) const
{
    if (eList == LIST_Target)
        return m_vecTargets.empty();
    if (eList == LIST_Set)
        return m_vecSets.empty();
    VERIFY(false);
    return true;
}

// ---- Records by number

SetInfoC* SetsModelC::FindSetRecord(std::uint16_t unSet)
{
    // The const overload does the search, so both follow the same rules. Casting const away is
    // allowed because this overload runs on a model that is not const.
    return const_cast<SetInfoC*>(std::as_const(*this).FindSetRecord(unSet));
}

// Zero stands for the set at the cursor. The cursor is 0 in an empty list too, so the range check
// is needed for that case as well and gives null.
const SetInfoC* SetsModelC::FindSetRecord(std::uint16_t unSet) const
{
    const std::size_t nIndex = unSet == 0 ? m_unSetIndex : unSet - 1u;
    return nIndex < m_vecSets.size() ? &m_vecSets[nIndex] : nullptr;
}

const MeasInfoC* SetsModelC::FindMeasRecord(std::uint16_t unTarget, std::uint16_t unSet) const
{
    const TargetC* poTarget = FindTargetRecord(unTarget);
    // Zero again means the cursor: index 1 gives set 2. Both lists are checked because a target
    // not yet reached in set 2 holds one record while there are two sets, and the result is then
    // null.
    const std::size_t nSet = unSet == 0 ? m_unSetIndex + 1u : unSet;
    if (!poTarget || nSet == 0 || nSet > m_vecSets.size() || nSet > poTarget->m_vecMeasurements.size())
        return nullptr;
    return &poTarget->m_vecMeasurements[nSet - 1];
}

const TargetC* SetsModelC::GetTarget(std::uint16_t unTarget) const
{
    return FindTargetRecord(unTarget);
}

const SetInfoC* SetsModelC::GetSet(std::uint16_t unSet) const
{
    return FindSetRecord(unSet);
}

// ---- Use flags and properties

bool SetsModelC::SetAngleUsed(bool bUse, ListT eList, std::uint16_t unNumber)
{
    if (eList == LIST_Target) {
        TargetC* poTarget = FindTargetRecord(unNumber);
        // The comma expression assigns the flag and then yields true, so the result tells whether
        // the target exists and not what the flag became.
        return poTarget && (poTarget->m_bAngleUsed = bUse, true);
    }
    if (eList == LIST_Set) {
        SetInfoC* poSet = FindSetRecord(unNumber);
        return poSet && (poSet->m_bAngleUsed = bUse, true);
    }
    return VERIFY(false);
}

bool SetsModelC::IsAngleUsed(ListT eList, std::uint16_t unNumber) const
{
    if (eList == LIST_Target) {
        const TargetC* poTarget = FindTargetRecord(unNumber);
        return poTarget && poTarget->m_bAngleUsed;
    }
    if (eList == LIST_Set) {
        const SetInfoC* poSet = FindSetRecord(unNumber);
        return poSet && poSet->m_bAngleUsed;
    }
    return VERIFY(false);
}

bool SetsModelC::SetDistUsed(bool bUse, ListT eList, std::uint16_t unNumber)
{
    if (eList == LIST_Target) {
        TargetC* poTarget = FindTargetRecord(unNumber);
        // A target without a distance can't have it switched on, but switching off works for every
        // target found. Sets have no such condition.
        if (!poTarget || (bUse && !poTarget->m_bHasDistance))
            return false;
        poTarget->m_bDistUsed = bUse;
        return true;
    }
    if (eList == LIST_Set) {
        SetInfoC* poSet = FindSetRecord(unNumber);
        return poSet && (poSet->m_bDistUsed = bUse, true);
    }
    return VERIFY(false);
}

bool SetsModelC::IsDistUsed(ListT eList, std::uint16_t unNumber) const
{
    if (eList == LIST_Target) {
        const TargetC* poTarget = FindTargetRecord(unNumber);
        return poTarget && poTarget->m_bDistUsed && poTarget->m_bHasDistance;
    }
    if (eList == LIST_Set) {
        const SetInfoC* poSet = FindSetRecord(unNumber);
        return poSet && poSet->m_bDistUsed;
    }
    return VERIFY(false);
}

bool SetsModelC::HasDistance(std::uint16_t unTarget) const
{
    const TargetC* poTarget = FindTargetRecord(unTarget);
    return poTarget && poTarget->m_bHasDistance;
}

bool SetsModelC::IsAutoMeasure(std::uint16_t unTarget) const
{
    const TargetC* poTarget = FindTargetRecord(unTarget);
    // An unknown target counts as measured automatically, unlike the neighbouring queries, which
    // answer false.
    return !poTarget || poTarget->m_bAutoMeasure;
}

bool SetsModelC::IsKnownPoint(std::uint16_t unTarget) const
{
    const TargetC* poTarget = FindTargetRecord(unTarget);
    return poTarget && poTarget->m_bKnownPoint;
}

// ---- Values

bool SetsModelC::GetHorizAngle(double& dValue, std::uint16_t unTarget, std::uint16_t unSet) const
{
    const MeasInfoC* poMeas = FindMeasRecord(unTarget, unSet);
    // On failure dValue keeps what the caller put there, so the result has to be tested before the
    // value is used. The other getters of values work the same way.
    return poMeas && (dValue = poMeas->m_dHorizAngle, true);
}

bool SetsModelC::GetVertAngle(double& dValue, std::uint16_t unTarget, std::uint16_t unSet) const
{
    const MeasInfoC* poMeas = FindMeasRecord(unTarget, unSet);
    return poMeas && (dValue = poMeas->m_dVertAngle, true);
}

bool SetsModelC::GetSlopeDist(double& dValue, std::uint16_t unTarget, std::uint16_t unSet) const
{
    const MeasInfoC* poMeas = FindMeasRecord(unTarget, unSet);
    // The record alone is not enough: the target must have been given a distance, otherwise the
    // field holds no reading.
    return poMeas && HasDistance(unTarget) && (dValue = poMeas->m_dSlopeDist, true);
}

bool SetsModelC::GetMeasurement(MeasInfoC& oMeas, std::uint16_t unTarget, std::uint16_t unSet) const
{
    const MeasInfoC* poMeas = FindMeasRecord(unTarget, unSet);
    return poMeas && (oMeas = *poMeas, true);
}

const StringC& SetsModelC::GetTargetId(std::uint16_t unTarget) const
{
    const TargetC* poTarget = FindTargetRecord(unTarget);
    return poTarget ? poTarget->m_strPointId : s_strEmpty;
}

// Returns the number counted from 1, or 0 when there is none. Case is ignored, so "a1" and "A1"
// are the same point, and AddTarget and AppendLoadedTarget refuse the second as a duplicate.
std::uint16_t SetsModelC::FindTarget(const StringC& strPointId) const
{
    const auto it = std::ranges::find_if(
        m_vecTargets, [&](const TargetC& oTarget) { return oTarget.m_strPointId.CompareNoCase(strPointId) == 0; });
    return it == m_vecTargets.end() ? 0 : static_cast<std::uint16_t>(it - m_vecTargets.begin() + 1);
}

bool SetsModelC::GetRefHorizAngle(double& dValue, std::uint16_t unSet) const
{
    const SetInfoC* poSet = FindSetRecord(unSet);
    if (!poSet || !IsAvailable(poSet->m_dRefHorizAngle))
        return false;
    dValue = poSet->m_dRefHorizAngle;
    return true;
}

bool SetsModelC::GetSumResidual(double& dValue, ObservationT eKind, std::uint16_t unSet) const
{
    // Zero is refused here instead of meaning the set at the cursor.
    const SetInfoC* poSet = unSet == 0 ? nullptr : FindSetRecord(unSet);
    if (!poSet)
        return false;
    switch (eKind) {
    case OBS_HorizAngle: dValue = poSet->m_dSumHzResidual; return true;
    case OBS_VertAngle: dValue = poSet->m_dSumVResidual; return true;
    case OBS_SlopeDist: dValue = poSet->m_dSumDistResidual; return true;
    }
    return VERIFY(false);
}

// ---- Completion

bool SetsModelC::IsMeasCompleted(std::uint16_t unTarget, std::uint16_t unSet) const
{
    const MeasInfoC* poMeas = FindMeasRecord(unTarget, unSet);
    return poMeas && poMeas->m_bComplete;
}

// The result 0 stands for a complete record but also for an empty list of sets or an unknown
// target, so IsMeasCompleted is the test for completion. A set number of 0 does not mean the
// cursor here.
std::uint32_t SetsModelC::GetMeasCompletionStatus(std::uint16_t unTarget, std::uint16_t unSet) const
{
    if (m_vecSets.empty() || unTarget == 0 || unTarget > m_vecTargets.size())
        return 0;
    const std::size_t nSet = unSet == LAST_SET ? m_vecSets.size() : unSet;
    const std::vector<MeasInfoC>& vecMeas = m_vecTargets[unTarget - 1].m_vecMeasurements;
    // A set that the target holds no record of has nothing measured.
    if (nSet == 0 || nSet > vecMeas.size())
        return MCS_NothingMeasured;
    return vecMeas[nSet - 1].m_ulCompletionStatus;
}

// Searches set by set and, within a set, target by target, and reports the first gap. The start
// target counts only in the start set: with three targets and a start at target 2 of set 2, the
// order is targets 2 and 3 of set 2, then 1, 2 and 3 of set 3. A target without a record for the
// set is a gap too. Both numbers are 0 when nothing is missing.
bool SetsModelC::AreAllSetCompleted(std::uint16_t& unTargetNumber, std::uint16_t& unSetNumber,
                                    std::uint16_t unStartTarget, std::uint16_t unStartSet) const
{
    const std::size_t nSets = m_vecSets.size();
    const std::size_t nTargets = m_vecTargets.size();
    for (std::size_t nSet = std::max<std::size_t>(unStartSet, 1); nSet <= nSets; ++nSet) {
        const std::size_t nFirst = nSet == unStartSet ? std::max<std::size_t>(unStartTarget, 1) : 1;
        for (std::size_t nTarget = nFirst; nTarget <= nTargets; ++nTarget) {
            const std::vector<MeasInfoC>& vecMeas = m_vecTargets[nTarget - 1].m_vecMeasurements;
            if (nSet > vecMeas.size() || !vecMeas[nSet - 1].m_bComplete) {
                unTargetNumber = static_cast<std::uint16_t>(nTarget);
                unSetNumber = static_cast<std::uint16_t>(nSet);
                return false;
            }
        }
    }
    unTargetNumber = 0;
    unSetNumber = 0;
    return true;
}

bool SetsModelC::AreAllSetCompleted(std::uint16_t& unTargetNumber, std::uint16_t& unSetNumber) const
{
    // Set 1 is checked only when the points came from a loaded list. Otherwise the search starts
    // at set 2, and with a single set it finds nothing to check and answers true.
    return AreAllSetCompleted(unTargetNumber, unSetNumber, 1, m_bPointListLoaded ? 1 : 2);
}

bool SetsModelC::IsLastSetIncomplete() const
{
    std::uint16_t unTarget = 0;
    std::uint16_t unSet = 0;
    if (AreAllSetCompleted(unTarget, unSet))
        return false;
    // The second search covers the last set alone. If set 2 of three has a gap and set 3 is
    // complete, the first search fails but this one succeeds, and the answer is false.
    return !AreAllSetCompleted(unTarget, unSet, 1, static_cast<std::uint16_t>(m_vecSets.size()));
}

bool SetsModelC::IsLastSetEmpty() const
{
    const std::size_t unSetNumber = m_vecSets.size();
    if (!VERIFY(unSetNumber > 0))
        return true;
    // A target whose list ends before the last set counts as unmeasured there, so a set just added
    // by AddSet is empty although no record of it exists yet.
    return std::ranges::all_of(m_vecTargets, [&](const TargetC& oTarget) {
        return oTarget.m_vecMeasurements.size() < unSetNumber ||
               oTarget.m_vecMeasurements[unSetNumber - 1].m_ulCompletionStatus == MCS_NothingMeasured;
    });
}

// Targets may go at any time, but only the last set may. Records are found by the number of their
// set, so removing set 2 of three would make the records of set 3 answer for the wrong set.
bool SetsModelC::IsDeleteAllowed(ListT eList, std::uint16_t unNumber) const
{
    if (eList == LIST_Target || m_vecSets.empty())
        return true;
    const std::size_t nNumber = unNumber == 0 ? m_unSetIndex + 1u : unNumber;
    return nNumber == m_vecSets.size();
}

// ---- Unique ids

bool SetsModelC::SetUniqueId(std::uint32_t ulUniqueId, std::uint16_t unTargetNumber, std::uint16_t unSetNumber)
{
    if (!VERIFY(unTargetNumber > 0 && unTargetNumber <= m_vecTargets.size()))
        return false;
    TargetC& oTarget = m_vecTargets[unTargetNumber - 1];
    // Set 0 addresses the id of the target itself, not the set at the cursor; GetUniqueId reads it
    // by the same rule. Any other number needs a record that already exists.
    if (unSetNumber == 0) {
        oTarget.m_ulUniqueId = ulUniqueId;
        return true;
    }
    VERIFY(ulUniqueId > 0);
    if (!VERIFY(unSetNumber <= m_vecTargets[unTargetNumber - 1].m_vecMeasurements.size()))
        return false;
    oTarget.m_vecMeasurements[unSetNumber - 1].m_ulUniqueId = ulUniqueId;
    return true;
}

std::uint32_t SetsModelC::GetUniqueId(std::uint16_t unTarget, std::uint16_t unSet) const
{
    // Zero is the answer for a number out of range and for an id never set, so callers such as the
    // map skip it.
    if (!VERIFY(unTarget > 0 && unTarget <= m_vecTargets.size()))
        return 0;
    const TargetC& oTarget = m_vecTargets[unTarget - 1];
    if (unSet == 0)
        return oTarget.m_ulUniqueId;
    if (!VERIFY(unSet <= m_vecSets.size() && unSet <= oTarget.m_vecMeasurements.size()))
        return 0;
    return oTarget.m_vecMeasurements[unSet - 1].m_ulUniqueId;
}

bool SetsModelC::SetSetsToMeasure(std::uint16_t unCount)
{
    if (!VERIFY(unCount >= 1 && unCount <= unMAX_SETS))
        return false;
    m_unSetsToMeasure = unCount;
    // A new number of sets drops a pending request to measure a single set again.
    m_unRemeasureSet = 0;
    return true;
}

// ---- The lists

void SetsModelC::Reset()
{
    // Brings the model back to the start of learning with both lists empty. The new target in
    // m_poNewTarget is not touched, so its entries outlast a reset.
    m_vNextTarget = {};
    m_dStdDevHz = m_dStdDevV = m_dStdDevDist = NOT_AVAILABLE;
    m_unSetsToMeasure = 1;
    m_unSetIndex = 0;
    m_unTargetIndex = 0;
    m_bLearning = true;
    m_bRemeasureAllSets = false;
    m_unRemeasureSet = 0;
    m_bSequenceStarted = false;
    m_bPointListLoaded = false;
    m_bPrefix = true;
    m_strPrefixSuffix = {};
    m_vecSets.clear();
    m_vecTargets.clear();
}

// Switching learning on discards all targets and sets through Reset. Switching it off keeps them
// and works out what to measure next.
void SetsModelC::SetLearning(bool bLearning)
{
    m_bLearning = bLearning;
    if (bLearning) {
        Reset();
        return;
    }
    m_vNextTarget.m_bNewTarget = false;
    UpdateNextTarget();
}

// Created on first use and then kept, so entries made through the reference are still there when
// AddTarget reads them.
NewTargetC& SetsModelC::GetNewTarget()
{
    if (!m_poNewTarget)
        m_poNewTarget = std::make_unique<NewTargetC>();
    return *m_poNewTarget;
}

// Targets are added only while learning and while there is at most one set, since a later target
// would lack records in the sets already measured. More than one set during learning breaks a rule
// of the model, which VERIFY reports.
bool SetsModelC::AddTarget()
{
    if (!m_bLearning || m_vecSets.size() > 1) {
        VERIFY(!m_bLearning);
        return false;
    }
    if (m_vecTargets.size() >= unMAX_TARGETS)
        return false;
    NewTargetC& oNew = GetNewTarget();
    if (oNew.m_strPointId.IsEmpty() || FindTarget(oNew.m_strPointId) != 0)
        return false;
    // The first target brings the first set with it, because AddMeasurement accepts a reading only
    // for a set that exists.
    if (m_vecSets.empty())
        m_vecSets.emplace_back();
    // The cast copies just the TargetC part of the entry. The copy is made before the known-point
    // flag is cleared below, so the stored target keeps the flag while the next new target starts
    // without it.
    m_vecTargets.push_back(static_cast<const TargetC&>(oNew));
    VERIFY(UpdateNextTarget());
    oNew.m_bKnownPoint = false;
    return true;
}

// Unlike AddTarget this creates no set and does not work out the next target. AddSet does both and
// has to follow before a measurement can be taken.
bool SetsModelC::AppendLoadedTarget(const TargetC& oTarget)
{
    if (m_vecTargets.size() >= unMAX_TARGETS || oTarget.m_strPointId.IsEmpty() || FindTarget(oTarget.m_strPointId))
        return false;
    m_vecTargets.push_back(oTarget);
    return true;
}

// While learning only the first set can be added. Afterwards, with three sets to measure, calls
// succeed until there are three. The set gets no records here; they appear in the targets as
// readings arrive.
bool SetsModelC::AddSet()
{
    if (m_bLearning && !m_vecSets.empty())
        return false;
    VERIFY(unMAX_SETS >= GetSetsToMeasure());
    if (m_vecSets.size() == m_unSetsToMeasure || m_vecSets.size() >= unMAX_SETS)
        return false;
    VERIFY(!m_bRemeasureAllSets);
    m_vecSets.emplace_back();
    VERIFY(UpdateNextTarget());
    return true;
}

// The reading goes to the target and set in m_vNextTarget, wherever the cursor stands. A record
// that exists already gets its other face through AddToRecord, and a missing one is created by
// AddFirstRecord. A complete record is never overwritten.
bool SetsModelC::AddMeasurement(const SDI::TPSMeasDataC& oMeas, bool bUpdateNextTarget)
{
    if (!m_vNextTarget.m_bValid)
        return false;
    TargetC* poTarget = FindTargetRecord(m_vNextTarget.m_unTargetNumber);
    const std::uint16_t unSet = m_vNextTarget.m_unSetNumber;
    if (!VERIFY(poTarget && unSet >= 1 && unSet <= m_vecSets.size()))
        return false;
    if (poTarget->m_vecMeasurements.size() >= unSet) {
        MeasInfoC& oRecord = poTarget->m_vecMeasurements[unSet - 1];
        if (!VERIFY(!oRecord.m_bComplete))
            return false;
        if (!AddToRecord(*poTarget, oRecord, oMeas)) {
            // The next target is worked out even after a refused reading. The result false tells
            // the caller that nothing was stored.
            if (bUpdateNextTarget)
                UpdateNextTarget();
            return false;
        }
    } else {
        AddFirstRecord(*poTarget, unSet, oMeas);
    }
    if (bUpdateNextTarget)
        UpdateNextTarget();
    return true;
}

bool SetsModelC::AddToRecord(const TargetC& oTarget, MeasInfoC& oRecord, const SDI::TPSMeasDataC& oMeas)
{
    const bool bAngles = oMeas.HasAngles();
    const bool bSingleFace = GetMeasMethod() == MM_A1B1C1D1;
    // The face must be the one asked for, and the one that the record lacks.
    const bool bFaceTwo = bAngles && IsFaceTwo(oMeas.dV);
    const std::uint32_t ulNeeded = bFaceTwo ? MCS_FaceTwoMissing : MCS_FaceOneMissing;
    // With two faces the bit for this face must still be set in the status. MCS_NothingMeasured
    // therefore has to contain both bits, or an empty record would be refused here before the
    // branch below could fill it.
    const bool bWrongFace = bFaceTwo != (m_vNextTarget.m_eFace == SDI::TPSMeasDataC::FK_Face2) ||
                            (!bSingleFace && (oRecord.m_ulCompletionStatus & ulNeeded) == 0);
    if (!bAngles || (oTarget.m_bHasDistance && !oMeas.HasDistance()) || bWrongFace)
        return false;
    if (oRecord.m_ulCompletionStatus == MCS_NothingMeasured) {
        TakeFirstFace(oRecord, oMeas, oTarget.m_bHasDistance, bSingleFace);
        return true;
    }
    VERIFY(MM_A1B1C1D1 != GetMeasMethod());
    // Both readings have to be in the same face before they can be averaged: 190° with a zenith
    // angle of 280° is 10° with 80° in face one.
    const MAT::PolarC oNew = MAT::ToFaceOne({oMeas.dHz, oMeas.dV});
    const MAT::PolarC oStored = MAT::ToFaceOne({oRecord.m_dHorizAngle, oRecord.m_dVertAngle});
    double dNewHz = oNew.dHz;
    double dStoredHz = oStored.dHz;
    // Directions either side of zero must not be averaged as they stand. For 359.998° and 0.004°
    // the larger becomes -0.002° and the mean is 0.001°, where the plain mean would be 180.001°. A
    // mean below zero is brought back by WrapAngle.
    if (std::abs(dNewHz - dStoredHz) > MAT::PI)
        (dNewHz > dStoredHz ? dNewHz : dStoredHz) -= MAT::TWO_PI;
    oRecord.m_dVertAngle = (oStored.dV + oNew.dV) * 0.5;
    oRecord.m_dHorizAngle = MAT::WrapAngle((dStoredHz + dNewHz) * 0.5);
    if (oTarget.m_bHasDistance)
        oRecord.m_dSlopeDist = (oMeas.dSlopeDist + oRecord.m_dSlopeDist) * 0.5;
    oRecord.m_bComplete = true;
    oRecord.m_ulCompletionStatus = 0;
    return true;
}

// Creates the record of a target for a set. While learning, the first reading also decides whether
// the target has a distance at all, and AddToRecord then demands one from every later reading of
// it.
void SetsModelC::AddFirstRecord(TargetC& oTarget, std::uint16_t unSet, const SDI::TPSMeasDataC& oMeas)
{
    const bool bDistance = oMeas.HasDistance();
    MeasInfoC oRecord;
    // A face without the distance that the target was learned with would spoil the mean: it stays missing.
    if (oMeas.HasAngles() && (m_bLearning || !oTarget.m_bHasDistance || bDistance))
        TakeFirstFace(oRecord, oMeas, bDistance, GetMeasMethod() == MM_A1B1C1D1);
    // This has to follow the test above, which needs the m_bHasDistance from before. Sets are
    // counted only outside learning, so the learned set is not in m_unMeasuredSets.
    if (m_bLearning) {
        if (m_poNewTarget)
            m_poNewTarget->m_bAddTarget = false;
        oTarget.m_bNewTarget = false;
        oTarget.m_bHasDistance = bDistance;
        oTarget.m_bDistUsed = bDistance;
    } else {
        ++oTarget.m_unMeasuredSets;
    }
    // Room for every set to be measured, at once. Records of earlier sets that were never reached stay empty.
    oTarget.m_vecMeasurements.reserve(std::max<std::size_t>(unSet, m_unSetsToMeasure));
    // The caller comes here only when the list is shorter than unSet, so this can pad but never
    // cut. A target with one record that is measured in set 3 gets an empty record for set 2, and
    // the new one then lands at index 2.
    oTarget.m_vecMeasurements.resize(unSet - 1);
    oTarget.m_vecMeasurements.push_back(oRecord);
}

bool SetsModelC::Delete(ListT eList, std::uint16_t unNumber)
{
    if (!IsDeleteAllowed(eList, unNumber))
        return false;
    if (eList == LIST_Set) {
        const std::size_t nIndex = unNumber == 0 ? m_unSetIndex : unNumber - 1u;
        // IsDeleteAllowed also agrees when there are no sets. This comparison then fails for every
        // number and keeps pop_back away from an empty vector.
        if (nIndex + 1 != m_vecSets.size())
            return false;
        m_vecSets.pop_back();
        if (nIndex <= m_unSetIndex && m_unSetIndex > 0)
            --m_unSetIndex;
        // Without any set the targets go too, and the model starts learning again.
        if (m_vecSets.empty()) {
            Reset();
            return true;
        }
        for (TargetC& oTarget : m_vecTargets | std::views::reverse) {
            // Only targets that had reached the deleted set lose a record: with two sets left, a
            // list of three shrinks and a list of two stays. The count may already be 0, because
            // the learned set was never counted.
            if (oTarget.m_vecMeasurements.size() > m_vecSets.size()) {
                oTarget.m_vecMeasurements.pop_back();
                if (oTarget.m_unMeasuredSets > 0)
                    --oTarget.m_unMeasuredSets;
            }
        }
        PositionOnLastOfSet();
        return true;
    }
    if (eList != LIST_Target)
        return VERIFY(false);
    // Zero does not mean the cursor for targets. A number without a target deletes nothing, and
    // the result is still true.
    if (unNumber == 0 || unNumber > m_vecTargets.size())
        return true;
    if (m_vecTargets.size() == 1) {
        Reset();
        return true;
    }
    const std::uint16_t unNext = m_vNextTarget.m_unTargetNumber;
    const bool bNextDeleted = unNext == unNumber;
    if (bNextDeleted) {
        // The state is set back to the target before the deleted one, in the face in which that
        // one ends. With MM_A1A2B2B1 odd targets end in face two and even ones in face one, so
        // deleting target 3 goes back to target 2 in face one. With MM_A1A2B1B2 each target ends
        // in face two.
        const MethodT eMethod = GetMeasMethod();
        if (eMethod == MM_A1A2B2B1)
            m_vNextTarget.m_eFace = unNext % 2 == 1 ? SDI::TPSMeasDataC::FK_Face1 : SDI::TPSMeasDataC::FK_Face2;
        else if (eMethod == MM_A1A2B1B2)
            m_vNextTarget.m_eFace = SDI::TPSMeasDataC::FK_Face2;
        else
            m_vNextTarget.m_eFace = SDI::TPSMeasDataC::FK_Face1;
        --m_vNextTarget.m_unTargetNumber;
    } else if (unNext > unNumber) {
        // The same target stays next under its new number: if 5 is next and 2 is deleted, it
        // becomes 4.
        --m_vNextTarget.m_unTargetNumber;
    }
    const std::size_t nIndex = unNumber - 1u;
    m_vecTargets.erase(m_vecTargets.begin() + static_cast<std::ptrdiff_t>(nIndex));
    // A cursor behind the deleted target moves down with its own target. A cursor on it goes to
    // the one before, or stays at 0.
    if (nIndex <= m_unTargetIndex && m_unTargetIndex > 0)
        --m_unTargetIndex;
    // Has to wait until the target is erased, so that the next one is chosen from the shortened
    // list.
    if (bNextDeleted)
        UpdateNextTarget();
    return true;
}

} // namespace SOA
