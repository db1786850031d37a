#include "STO_Application.hpp"
#include "Start/QAF_Start.hpp"

extern "C" int Start10005(int, int)
{
    return QAF::RunApplication<STO::StakeoutNoDtmApplC>(10005);
}

extern "C" int Start10006(int, int)
{
    return QAF::RunApplication<STO::StakeoutDtmOnlyApplC>(10006);
}

extern "C" int Start10007(int, int)
{
    return QAF::RunApplication<STO::StakeoutDtmAndPointsApplC>(10007);
}
