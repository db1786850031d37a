/*
 * Gives each of the three stakeout applications a C entry point, which runs its class under its
 * own application id with the same start tester.
 */
#include "STO_Application.hpp"

extern "C" int Start10005(int, int)
{
    return QAF::RunApplication<STO::StakeoutNoDtmApplC, STO::StakeoutExecTesterC>(STO::APPLICATION_POINTS);
}

extern "C" int Start10006(int, int)
{
    return QAF::RunApplication<STO::StakeoutDtmOnlyApplC, STO::StakeoutExecTesterC>(STO::APPLICATION_DTM);
}

extern "C" int Start10007(int, int)
{
    return QAF::RunApplication<STO::StakeoutDtmAndPointsApplC, STO::StakeoutExecTesterC>(
        STO::APPLICATION_DTM_AND_POINTS);
}
