#pragma once

#include "AppBaseFixture.hpp"
#include "MAT_Angle.hpp"
#include "SOA_Model.hpp"

#include <initializer_list>

namespace SOA {

inline constexpr double GON = MAT::PI / 200.0;

/// One target in one set: the mean of its faces, in gon and metres.
struct FaceMeanC {
    double dHzGon, dVGon, dDist;
};

/// A sets model on the platform, with readings that are made from face means.
class SetsFixtureC : public AppBaseFixtureC {
protected:
    /// The reading of one face whose mean with the other face is the given one: face one reads δ more, face two δ
    /// less, and the distances ±1 mm.
    static SDI::TPSMeasDataC MakeReading(const FaceMeanC& oMean, bool bFaceTwo, bool bDistance = true)
    {
        constexpr double SPREAD_GON = 0.0006;
        SDI::TPSMeasDataC oMeas;
        const double dHz = (oMean.dHzGon + (bFaceTwo ? -SPREAD_GON : SPREAD_GON)) * GON;
        const double dV = oMean.dVGon * GON + (bFaceTwo ? -SPREAD_GON : SPREAD_GON) * GON;
        if (bFaceTwo)
            oMeas.SetAngles(MAT::WrapAngle(dHz + MAT::PI), MAT::TWO_PI - dV);
        else
            oMeas.SetAngles(MAT::WrapAngle(dHz), dV);
        if (bDistance) {
            oMeas.dSlopeDist = oMean.dDist + (bFaceTwo ? -0.001 : 0.001);
            oMeas.uFlags |= SDI::TPSMeasDataC::MF_SlopeDist;
        }
        return oMeas;
    }

    /// Registers the next target's face in the face the sequence asks for.
    void MeasureNext(const FaceMeanC& oMean, bool bDistance = true)
    {
        const NextTargetC& oNext = m_poModel->GetNextTarget();
        ASSERT_TRUE(oNext.m_bValid);
        m_strOrder += oNext.m_strPointId.Utf8() + (oNext.m_eFace == SDI::TPSMeasDataC::FK_Face2 ? "2 " : "1 ");
        ASSERT_TRUE(m_poModel->AddMeasurement(
            MakeReading(oMean, oNext.m_eFace == SDI::TPSMeasDataC::FK_Face2, bDistance), true));
    }

    /// Measures both faces of whatever comes next until the set ends, by target id.
    void MeasureSet(const std::map<std::string, FaceMeanC>& oMeans)
    {
        for (int nGuard = 0; nGuard < 1000 && m_poModel->GetNextTarget().m_bValid; ++nGuard)
            MeasureNext(oMeans.at(m_poModel->GetNextTarget().m_strPointId.Utf8()));
    }

    void Learn(const StringC& strId, const FaceMeanC& oMean)
    {
        m_poModel->GetNewTarget().m_strPointId = strId;
        ASSERT_TRUE(m_poModel->AddTarget());
        MeasureSet({{strId.Utf8(), oMean}});
    }

    /// Learning over, two sets to measure and the second begun.
    void BeginSecondSet()
    {
        m_poModel->SetLearning(false);
        ASSERT_TRUE(m_poModel->SetSetsToMeasure(2));
        ASSERT_TRUE(m_poModel->AddSet());
    }

    /// Targets taken from a stored point list, with distances: the run has no learning set.
    void LoadTargets(std::initializer_list<const char*> aszIds)
    {
        m_poModel->SetLearning(false);
        m_poModel->SetPointListLoaded(true);
        for (const char* szId : aszIds) {
            TargetC oTarget;
            oTarget.m_strPointId = szId;
            oTarget.m_bNewTarget = false;
            oTarget.m_bHasDistance = oTarget.m_bDistUsed = true;
            ASSERT_TRUE(m_poModel->AppendLoadedTarget(oTarget));
        }
    }

    /// Example 1: A, B and C learned in set 1, and one more set.
    void MeasureExampleOne()
    {
        Learn("A", {10, 99, 50});
        Learn("B", {60.001, 100, 80});
        Learn("C", {150.002, 101, 120});
        BeginSecondSet();
        MeasureSet({{"A", {10.001, 99.001, 50.002}}, {"B", {60.004, 100.002, 80.004}}, {"C", {150.002, 101, 120}}});
    }

    /// A point in the job for every target and set, as the survey stores them.
    void StorePoints()
    {
        for (std::uint16_t unTarget = 1; unTarget <= m_poModel->GetTargetCount(); ++unTarget)
            for (std::uint16_t unSet = 1; unSet <= m_poModel->GetSetCount(); ++unSet) {
                const StringC strId = m_poModel->GetTargetId(unTarget);
                const ODM::PointRefC oPoint = AddPoint(strId, 0, 0, ODM::PC_Measured);
                m_poModel->SetUniqueId(static_cast<std::uint32_t>(oPoint.GetUniqueId()), unTarget, unSet);
            }
    }

    UTL::RefPtrC<ConfigModelC> m_poConfig{new ConfigModelC};
    UTL::RefPtrC<SetsModelC> m_poModel{new SetsModelC(m_poConfig.get())};
    std::string m_strOrder;
};

} // namespace SOA
