/*
 * Each factory enters itself in the container's slot for its sensor when constructed and clears
 * that slot when destroyed, unless another factory has taken it since.
 */
#include "STO_ControllerFactory.hpp"

namespace STO {

ControllerFactoryI::ControllerFactoryI(SDI::MeasSysT eSensor) : m_eSensor(eSensor)
{
    ControllerFactoryContainerC::Instance().GetSlot(eSensor) = this;
}

ControllerFactoryI::~ControllerFactoryI()
{
    if (const ControllerFactoryI*& poSlot = ControllerFactoryContainerC::Instance().GetSlot(m_eSensor); poSlot == this)
        poSlot = nullptr;
}

ControllerFactoryContainerC& ControllerFactoryContainerC::Instance()
{
    static ControllerFactoryContainerC s_oInstance;
    return s_oInstance;
}

} // namespace STO
