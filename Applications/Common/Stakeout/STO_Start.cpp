#include "STO_Application.hpp"

extern "C" int Start10005(int, int)
{
    return QAF::RunApplication<STO::StakeoutNoDtmApplC, STO::StakeoutExecTesterC>(10005);
}

extern "C" int Start10006(int, int)
{
    return QAF::RunApplication<STO::StakeoutDtmOnlyApplC, STO::StakeoutExecTesterC>(10006);
}

extern "C" int Start10007(int, int)
{
    return QAF::RunApplication<STO::StakeoutDtmAndPointsApplC, STO::StakeoutExecTesterC>(10007);
}
