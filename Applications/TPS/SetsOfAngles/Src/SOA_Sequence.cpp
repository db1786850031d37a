/*
 * Moves the model's cursor, the next target with its set number, face and validity flag, through
 * the order of the chosen measuring method. UpdateNextTarget starts the sequence, then takes
 * either a normal step or, while m_bRemeasureAllSets is on, a step of the walk that looks for
 * missing faces in all sets. Both use StepInSet within a set and cross to the next set themselves.
 * LoadNextTarget then copies the target's settings and aiming direction into the cursor and marks
 * it valid. SkipTarget advances in its own way, passing a whole target where both faces are
 * measured together.
 */
#include "GUI_Message.hpp"
#include "SOA_Model.hpp"
#include "SOA_Texts.hpp"
#include "SOA_Util.hpp"
#include "UTL_Format.hpp"
#include "UTL_Trace.hpp"
#include "UTL_Verify.hpp"

namespace SOA {
namespace {

constexpr auto FACE_1 = SDI::TPSMeasDataC::FK_Face1;
constexpr auto FACE_2 = SDI::TPSMeasDataC::FK_Face2;

constexpr int MSG_TwoTargetsNeeded = 5910;

} // namespace

/// One step within the set in the method's order. `STEP_None` when learning stops the sequence or the position is
/// inconsistent.
SetsModelC::StepT SetsModelC::StepInSet(bool bStopForLearning)
{
    NextTargetC& oNext = m_vNextTarget;
    const auto unTargetCount = static_cast<std::uint16_t>(m_vecTargets.size());
    // Learning can stop just the two methods that measure all targets in face one first; for the
    // other methods NormalStep ends the learning.
    const bool bStopAfterFaceOne = bStopForLearning && m_bLearning;
    switch (GetMeasMethod()) {
    case MM_A1A2B2B1: return StepA1A2B2B1(oNext, unTargetCount);
    case MM_A1A2B1B2: return StepA1A2B1B2(oNext, unTargetCount);
    case MM_A1B1A2B2: return StepA1B1A2B2(oNext, unTargetCount, bStopAfterFaceOne);
    case MM_A1B1B2A2: return StepA1B1B2A2(oNext, unTargetCount, bStopAfterFaceOne);
    case MM_A1B1C1D1: return StepA1B1C1D1(oNext, unTargetCount);
    }
    VERIFY(false);
    return STEP_None;
}

/// Both faces of a target, the face of the odd targets first and of the even ones last.
SetsModelC::StepT SetsModelC::StepA1A2B2B1(NextTargetC& oNext, std::uint16_t unTargetCount)
{
    const bool bFaceOne = oNext.m_eFace != FACE_2;
    // Odd targets start in face one and even ones in face two, so the face stays while moving to
    // the next target: 1 in face one, 1 in face two, 2 in face two, 2 in face one, 3 in face one.
    if ((oNext.m_unTargetNumber % 2 == 1) == bFaceOne) {
        oNext.m_eFace = bFaceOne ? FACE_2 : FACE_1;
        return STEP_Next;
    }
    if (oNext.m_unTargetNumber < unTargetCount) {
        ++oNext.m_unTargetNumber;
        return STEP_Next;
    }
    // The cursor stays on the last position here. The caller decides whether another set follows,
    // and a repeated call gives the same answer.
    return STEP_EndOfSet;
}

/// Both faces of a target, face one first.
SetsModelC::StepT SetsModelC::StepA1A2B1B2(NextTargetC& oNext, std::uint16_t unTargetCount)
{
    if (oNext.m_eFace != FACE_2) {
        oNext.m_eFace = FACE_2;
        return STEP_Next;
    }
    if (oNext.m_unTargetNumber < unTargetCount) {
        ++oNext.m_unTargetNumber;
        oNext.m_eFace = FACE_1;
        return STEP_Next;
    }
    return STEP_EndOfSet;
}

/// All targets in face one, then all again in face two in the same order.
SetsModelC::StepT SetsModelC::StepA1B1A2B2(NextTargetC& oNext, std::uint16_t unTargetCount, bool bStopAfterFaceOne)
{
    if (oNext.m_unTargetNumber < unTargetCount) {
        ++oNext.m_unTargetNumber;
        return STEP_Next;
    }
    if (oNext.m_eFace == FACE_2)
        return STEP_EndOfSet;
    if (bStopAfterFaceOne)
        return STEP_None;
    oNext.m_eFace = FACE_2;
    oNext.m_unTargetNumber = 1;
    return STEP_Next;
}

/// All targets in face one, then back in face two from the last.
SetsModelC::StepT SetsModelC::StepA1B1B2A2(NextTargetC& oNext, std::uint16_t unTargetCount, bool bStopAfterFaceOne)
{
    if (oNext.m_eFace != FACE_2) {
        if (oNext.m_unTargetNumber < unTargetCount) {
            ++oNext.m_unTargetNumber;
            return STEP_Next;
        }
        if (bStopAfterFaceOne)
            return STEP_None;
        // The target number stays, so the last target is measured in both faces in a row: 1, 2, 3,
        // then 3, 2, 1.
        oNext.m_eFace = FACE_2;
        return STEP_Next;
    }
    if (oNext.m_unTargetNumber > 1) {
        --oNext.m_unTargetNumber;
        return STEP_Next;
    }
    return STEP_EndOfSet;
}

/// Every target in face one alone.
SetsModelC::StepT SetsModelC::StepA1B1C1D1(NextTargetC& oNext, std::uint16_t unTargetCount)
{
    if (oNext.m_unTargetNumber < unTargetCount) {
        ++oNext.m_unTargetNumber;
        return STEP_Next;
    }
    if (oNext.m_unTargetNumber == unTargetCount)
        return STEP_EndOfSet;
    VERIFY(false);
    return STEP_None;
}

bool SetsModelC::UpdateNextTarget()
{
    TRACE_DETAIL("SetsModelC::UpdateNextTarget");
    if (m_vecTargets.empty()) {
        m_vNextTarget.m_bValid = false;
        return false;
    }
    m_unMeasRetry = 0;
    // The first call places the cursor on target 1 of set 1 in face one without stepping; a step
    // would pass over that position.
    if (!m_bSequenceStarted) {
        m_vNextTarget.m_unTargetNumber = 1;
        m_vNextTarget.m_unSetNumber = 1;
        m_vNextTarget.m_eFace = FACE_1;
        m_bSequenceStarted = true;
        LoadNextTarget();
        return true;
    }
    const MethodT eMethod = GetMeasMethod();
    if (eMethod < MM_A1A2B2B1 || eMethod > MM_A1B1C1D1) {
        VERIFY(false);
        m_vNextTarget.m_bValid = false;
        return false;
    }
    if (m_bRemeasureAllSets)
        return RemeasureStep();
    if (!NormalStep()) {
        m_vNextTarget.m_bValid = false;
        return false;
    }
    LoadNextTarget();
    return true;
}

bool SetsModelC::NormalStep()
{
    switch (StepInSet(true)) {
    case STEP_Next: return true;
    case STEP_None: return false;
    case STEP_EndOfSet: break;
    }
    const MethodT eMethod = GetMeasMethod();
    const bool bLearningEnds = eMethod == MM_A1A2B2B1 || eMethod == MM_A1A2B1B2 || eMethod == MM_A1B1C1D1;
    // Sets are not created here. At the end of the last set the position is kept, so once
    // m_vecSets has grown a further call finds the end of the set again and goes on: after set 2
    // of 2 it returns false, with a third set present it moves to set 3.
    if ((m_bLearning && bLearningEnds) || m_vNextTarget.m_unSetNumber >= m_vecSets.size())
        return false;
    ++m_vNextTarget.m_unSetNumber;
    m_vNextTarget.m_unTargetNumber = 1;
    m_vNextTarget.m_eFace = FACE_1;
    return true;
}

// Must agree with the positions where the Step methods return STEP_EndOfSet. For MM_A1A2B2B1 the
// last face depends on the count: three targets end in face two, four in face one.
bool SetsModelC::IsLastPositionOfSet() const
{
    const std::size_t nTargets = m_vecTargets.size();
    const NextTargetC& oNext = m_vNextTarget;
    switch (GetMeasMethod()) {
    case MM_A1A2B2B1:
        return oNext.m_unTargetNumber == nTargets && oNext.m_eFace == (nTargets % 2 == 1 ? FACE_2 : FACE_1);
    case MM_A1A2B1B2:
    case MM_A1B1A2B2: return oNext.m_unTargetNumber == nTargets && oNext.m_eFace == FACE_2;
    case MM_A1B1B2A2: return oNext.m_unTargetNumber == 1 && oNext.m_eFace == FACE_2;
    case MM_A1B1C1D1: return oNext.m_unTargetNumber == nTargets;
    }
    return false;
}

bool SetsModelC::IsMissing(std::uint16_t unTarget, std::uint16_t unSet, SDI::TPSMeasDataC::FaceT eFace) const
{
    // Target 0 is the place before the first target from which the remeasure walk starts. The
    // answer false makes the walk step on from it.
    if (unTarget == 0 || unTarget > m_vecTargets.size())
        return false;
    if (GetMeasMethod() == MM_A1B1C1D1)
        return !IsMeasCompleted(unTarget, unSet);
    const std::uint32_t ulStatus = GetMeasCompletionStatus(unTarget, unSet);
    return (ulStatus & (eFace == FACE_2 ? MCS_FaceTwoMissing : MCS_FaceOneMissing)) != 0;
}

bool SetsModelC::RemeasureStep()
{
    NextTargetC& oNext = m_vNextTarget;
    std::uint16_t unTarget = 0;
    std::uint16_t unSet = 0;
    const auto fnStartOver = [&] {
        // Starting at 0 makes a step arrive at target 1, so that target 1 is tested too.
        // MM_A1A2B1B2 first turns target 0 to face two and reaches target 1 on the second step;
        // IsMissing answers false for the 0 between.
        oNext.m_unTargetNumber = 0;
        oNext.m_unSetNumber = 1;
        if (GetMeasMethod() != MM_A1B1C1D1)
            oNext.m_eFace = FACE_1;
        oNext.m_bValid = false;
    };
    const auto fnEndWalk = [&] {
        m_bRemeasureAllSets = false;
        oNext.m_bValid = false;
        return false;
    };

    if (!oNext.m_bValid) {
        fnStartOver();
    } else if (oNext.m_unSetNumber >= m_vecSets.size() && IsLastPositionOfSet()) {
        if (AreAllSetCompleted(unTarget, unSet))
            return fnEndWalk();
        fnStartOver();
    }
    // Every position of every set is visited at most twice before the walk gives up.
    const std::size_t nLimit = 2 * (m_vecTargets.size() * 2 + 2) * (m_vecSets.size() + 1);
    // The limit counts steps, not finds. With 3 targets and 2 sets it is 2 * (3 * 2 + 2) * (2 + 1)
    // = 48. It ends the loop where AreAllSetCompleted keeps reporting a gap that IsMissing does
    // not find at any position.
    for (std::size_t nStep = 0; nStep < nLimit; ++nStep) {
        const StepT eStep = StepInSet(false);
        if (eStep == STEP_None)
            return fnEndWalk();
        if (eStep == STEP_EndOfSet) {
            if (oNext.m_unSetNumber < m_vecSets.size()) {
                ++oNext.m_unSetNumber;
                oNext.m_unTargetNumber = 1;
                oNext.m_eFace = FACE_1;
            } else {
                if (AreAllSetCompleted(unTarget, unSet))
                    return fnEndWalk();
                // A value other than 0 tells CheckRemeasure that this is not the first find, so
                // the next one may be asked about.
                m_unRemeasureSet = 1;
                fnStartOver();
                continue;
            }
        }
        if (!IsMissing(oNext.m_unTargetNumber, oNext.m_unSetNumber, oNext.m_eFace))
            continue;
        oNext.m_bValid = true;
        if (!CheckRemeasure())
            return false;
        LoadNextTarget();
        return true;
    }
    VERIFY(false);
    return fnEndWalk();
}

bool SetsModelC::CheckRemeasure()
{
    VERIFY(m_bRemeasureAllSets);
    const std::uint16_t unSetNumber = m_vNextTarget.m_unSetNumber;
    // While no find has been recorded the value is 0, and the first find is accepted without a
    // question.
    if (m_unRemeasureSet == 0) {
        m_unRemeasureSet = unSetNumber;
        return true;
    }
    m_unRemeasureSet = unSetNumber;
    std::uint16_t unTarget = 0;
    std::uint16_t unSet = 0;
    if (AreAllSetCompleted(unTarget, unSet, m_vNextTarget.m_unTargetNumber, unSetNumber))
        return true;
    if (!AskMeasureMissingAgain(*this, unTarget)) {
        if (m_vecTargets.size() < 3) {
            // The target stays, and the walk measures what it lacks here.
            GUI::ShowMessage(GUI::MK_Information, MSG_TwoTargetsNeeded, M_TWO_TARGETS_NEEDED);
            return true;
        }
        VERIFY(Delete(LIST_Target, unTarget));
        // The flag is read again because the deletion may have ended the walk. False then keeps
        // RemeasureStep from loading a target.
        if (!m_bRemeasureAllSets)
            return false;
    }
    return true;
}

void SetsModelC::LoadNextTarget()
{
    const TargetC* poTarget = FindTargetRecord(m_vNextTarget.m_unTargetNumber);
    if (!VERIFY(poTarget && m_vNextTarget.m_unTargetNumber > 0))
        return;
    m_vNextTarget.m_oConfig = poTarget->m_oConfig;
    m_vNextTarget.m_strPointId = poTarget->m_strPointId;
    m_vNextTarget.m_bAutoMeasure = poTarget->m_bAutoMeasure;
    m_vNextTarget.m_bKnownPoint = poTarget->m_bKnownPoint;
    m_vNextTarget.m_bNewTarget = poTarget->m_bNewTarget;
    // Must follow the copies above: it reads m_bNewTarget and m_bKnownPoint from the cursor.
    UpdateNextTargetDirection(poTarget);
    m_vNextTarget.m_bValid = true;
}

void SetsModelC::UpdateNextTargetDirection(const TargetC* poTarget)
{
    NextTargetC& oNext = m_vNextTarget;
    if (!oNext.m_bNewTarget && poTarget && !poTarget->m_vecMeasurements.empty() &&
        IsAvailable(poTarget->m_vecMeasurements.front().m_dHorizAngle)) {
        // The first stored measurement is the reference, whatever set the cursor is in. Its angles
        // are brought to face one, whichever face they were taken in, and turned over when the
        // cursor asks for face two. The rest of the record is copied unchanged.
        const MeasInfoC& oFirst = poTarget->m_vecMeasurements.front();
        const MAT::PolarC oStored{oFirst.m_dHorizAngle, oFirst.m_dVertAngle};
        oNext.m_vMeasInfo = oFirst;
        VERIFY(0.0 <= oNext.m_vMeasInfo.m_dHorizAngle && 0.0 <= oNext.m_vMeasInfo.m_dVertAngle);
        MAT::PolarC oAim = MAT::ToFaceOne(oStored);
        if (oNext.m_eFace == FACE_2)
            oAim = MAT::ChangeFace(oAim);
        oNext.m_vMeasInfo.m_dHorizAngle = oAim.dHz;
        oNext.m_vMeasInfo.m_dVertAngle = oAim.dV;
        return;
    }
    // Cleared first, so that no direction of the previous target remains when there is neither a
    // usable measurement nor a known point.
    oNext.m_vMeasInfo = {};
    if (oNext.m_bKnownPoint && poTarget)
        AimAtKnownPoint(*poTarget);
}

void SetsModelC::PositionOnLastOfSet()
{
    const MethodT eMethod = GetMeasMethod();
    const std::size_t nTargets = m_vecTargets.size();
    m_vNextTarget.m_unSetNumber = static_cast<std::uint16_t>(m_vecSets.size());
    m_vNextTarget.m_unTargetNumber = static_cast<std::uint16_t>(eMethod == MM_A1B1B2A2 ? 1 : nTargets);
    const bool bFaceOne = eMethod == MM_A1B1C1D1 || (eMethod == MM_A1A2B2B1 && nTargets % 2 == 0);
    m_vNextTarget.m_eFace = bFaceOne ? FACE_1 : FACE_2;
    LoadNextTarget();
    // Cleared after loading, because LoadNextTarget sets it. The cursor then holds a finished
    // position, from which NormalStep goes on once a further set exists.
    m_vNextTarget.m_bValid = false;
}

bool SetsModelC::RemeasureAllSets()
{
    std::uint16_t unTarget = 0;
    std::uint16_t unSet = 0;
    const bool bIncomplete = !AreAllSetCompleted(unTarget, unSet, 1, 1);
    if (bIncomplete && !m_bRemeasureAllSets) {
        m_vNextTarget.m_bValid = false;
        m_bRemeasureAllSets = true;
        // The walk ends at once where what is missing cannot be measured any more.
        UpdateNextTarget();
    } else if (!bIncomplete && m_bRemeasureAllSets) {
        VERIFY(false);
        m_bRemeasureAllSets = false;
        m_unRemeasureSet = 0;
    }
    return m_bRemeasureAllSets;
}

/// Moves past the next target in the method's order. True at the end of the set.
bool SetsModelC::AdvancePastTarget()
{
    NextTargetC& oNext = m_vNextTarget;
    std::uint16_t& unTarget = oNext.m_unTargetNumber;
    const std::uint16_t unCount = static_cast<std::uint16_t>(m_vecTargets.size());
    const bool bLast = unTarget >= unCount;
    // Where both faces are measured together, a target is passed with both. In the two methods
    // with separate passes just the current face is passed, apart from the turning point of
    // MM_A1B1B2A2.
    switch (GetMeasMethod()) {
    case MM_A1A2B2B1:
        if (bLast) {
            oNext.m_eFace = unTarget % 2 == 0 ? FACE_1 : FACE_2;
            return true;
        }
        ++unTarget;
        oNext.m_eFace = unTarget % 2 == 0 ? FACE_2 : FACE_1;
        return false;
    case MM_A1A2B1B2:
        if (bLast) {
            oNext.m_eFace = FACE_2;
            return true;
        }
        ++unTarget;
        oNext.m_eFace = FACE_1;
        return false;
    case MM_A1B1A2B2:
        if (!bLast) {
            ++unTarget;
            return false;
        }
        if (oNext.m_eFace == FACE_2)
            return true;
        oNext.m_eFace = FACE_2;
        unTarget = 1;
        return false;
    case MM_A1B1B2A2:
        // With four targets, passing target 4 in face one leads to target 3 in face two. This
        // needs at least two targets, which SkipTarget checks; with one the number would become 0.
        if (oNext.m_eFace != FACE_2) {
            if (!bLast) {
                ++unTarget;
                return false;
            }
            // The last target is passed in both faces.
            unTarget = static_cast<std::uint16_t>(unCount - 1);
            oNext.m_eFace = FACE_2;
            return false;
        }
        if (unTarget <= 1)
            return true;
        --unTarget;
        return false;
    case MM_A1B1C1D1:
        if (bLast)
            return true;
        ++unTarget;
        return false;
    }
    return true;
}

bool SetsModelC::SeekMissingAfterSkip()
{
    NextTargetC& oNext = m_vNextTarget;
    // Without a loaded point list the search restarts at set 2 and leaves out set 1; SkipTarget
    // goes back by the same rule.
    const std::uint16_t unFirstSet = m_bPointListLoaded ? 1 : 2;
    const auto fnRestart = [&] {
        oNext.m_unSetNumber = unFirstSet;
        oNext.m_unTargetNumber = 1;
        oNext.m_eFace = FACE_1;
        m_unRemeasureSet = 1;
    };
    const std::size_t nLimit = 2 * (m_vecTargets.size() * 2 + 2) * (m_vecSets.size() + 1);
    for (std::size_t nStep = 0; nStep < nLimit; ++nStep) {
        // The end of a set further down can count past the last set. Here the search either ends,
        // with everything complete, or begins another round.
        if (oNext.m_unSetNumber > m_vecSets.size()) {
            std::uint16_t unTarget = 0;
            std::uint16_t unSet = 0;
            if (AreAllSetCompleted(unTarget, unSet)) {
                oNext.m_bValid = false;
                m_bRemeasureAllSets = false;
                return false;
            }
            fnRestart();
        }
        const std::uint16_t unTarget = oNext.m_unTargetNumber;
        const std::uint16_t unSet = oNext.m_unSetNumber;
        const std::uint32_t ulStatus = GetMeasCompletionStatus(unTarget, unSet);
        switch (GetMeasMethod()) {
        case MM_A1A2B2B1:
        case MM_A1A2B1B2:
            if (!IsMeasCompleted(unTarget, unSet)) {
                // An even target of MM_A1A2B2B1 is measured in face two first. If both faces are
                // missing, target 2 gets face two and target 3 face one.
                const bool bEven = GetMeasMethod() == MM_A1A2B2B1 && unTarget % 2 == 0;
                if (bEven)
                    oNext.m_eFace = (ulStatus & MCS_FaceTwoMissing) ? FACE_2 : FACE_1;
                else
                    oNext.m_eFace = (ulStatus & MCS_FaceOneMissing) ? FACE_1 : FACE_2;
                return true;
            }
            break;
        case MM_A1B1A2B2:
        case MM_A1B1B2A2:
            if (IsMissing(unTarget, unSet, oNext.m_eFace))
                return true;
            break;
        case MM_A1B1C1D1:
            if (ulStatus != 0)
                return true;
            break;
        }
        if (AdvancePastTarget()) {
            ++oNext.m_unSetNumber;
            oNext.m_unTargetNumber = 1;
            oNext.m_eFace = FACE_1;
        }
    }
    VERIFY(false);
    return false;
}

// True means that the target was skipped, even when nothing is left to measure; the caller learns
// that from m_bValid.
bool SetsModelC::SkipTarget()
{
    if (!m_vNextTarget.m_bValid)
        return false;
    if (!m_bPointListLoaded && (m_bLearning || m_vecSets.size() < 2))
        return false;
    if (!VERIFY(m_vecTargets.size() >= 2))
        return false;

    // Registers the target as not measured, so that the remeasure walk finds it.
    AddMeasurement(SDI::TPSMeasDataC{}, false);
    m_vNextTarget.m_bValid = true;

    if (AdvancePastTarget()) {
        if (!m_bRemeasureAllSets) {
            // Outside the walk the end of the set is reported through the invalid cursor. The
            // position stays on the last one of the set, so the next normal step finds the end of
            // the set and can go on to another.
            m_vNextTarget.m_bValid = false;
            return true;
        }
        m_vNextTarget.m_unTargetNumber = 1;
        m_vNextTarget.m_eFace = FACE_1;
        m_vNextTarget.m_unSetNumber = m_bPointListLoaded ? 1 : 2;
        m_unRemeasureSet = 1;
    }
    if (m_bRemeasureAllSets) {
        if (!SeekMissingAfterSkip())
            return true;
        if (!CheckRemeasure())
            return false;
    }
    LoadNextTarget();
    return true;
}

} // namespace SOA
