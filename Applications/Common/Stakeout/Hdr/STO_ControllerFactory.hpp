#pragma once

#include "SDI_Instrument.hpp"

#include <memory>

namespace STO {

class ConfigControllerC;
class ConfigModelC;
class StakeoutControllerC;

/// Makes a sensor available to the stakeout applications for as long as it exists; it is a load-time object of the
/// sensor's library. Without a model of the sensor's class, a controller makes and loads one of its own.
class ControllerFactoryI {
public:
    explicit ControllerFactoryI(SDI::MeasSysT eSensor);
    ControllerFactoryI(const ControllerFactoryI&) = delete;
    ControllerFactoryI& operator=(const ControllerFactoryI&) = delete;
    virtual ~ControllerFactoryI();

    virtual std::unique_ptr<ConfigControllerC> CreateConfigController(ConfigModelC* poConfig) const = 0;
    virtual std::unique_ptr<StakeoutControllerC> CreateStakeoutController(ConfigModelC* poConfig) const = 0;

private:
    SDI::MeasSysT m_eSensor;
};

/// The factory of a sensor whose controllers are made from a pointer to its configuration model.
template <SDI::MeasSysT SENSOR, class ModelT, class ConfigControllerT, class StakeoutControllerT>
class SensorControllerFactoryC : public ControllerFactoryI {
public:
    SensorControllerFactoryC() : ControllerFactoryI(SENSOR) {}

    std::unique_ptr<ConfigControllerC> CreateConfigController(ConfigModelC* poConfig) const override
    {
        return std::make_unique<ConfigControllerT>(dynamic_cast<ModelT*>(poConfig));
    }
    std::unique_ptr<StakeoutControllerC> CreateStakeoutController(ConfigModelC* poConfig) const override
    {
        return std::make_unique<StakeoutControllerT>(dynamic_cast<ModelT*>(poConfig));
    }
};

/// The factories of the sensor libraries that are loaded. Of two for one sensor the newer counts.
class ControllerFactoryContainerC {
public:
    static ControllerFactoryContainerC& Instance();

    /// Null for a sensor whose library is not loaded.
    const ControllerFactoryI* GetFactory(SDI::MeasSysT eSensor) { return GetSlot(eSensor); }

private:
    friend class ControllerFactoryI;

    const ControllerFactoryI*& GetSlot(SDI::MeasSysT eSensor) { return eSensor == SDI::MS_Gnss ? m_poGnss : m_poTps; }

    const ControllerFactoryI* m_poTps = nullptr;
    const ControllerFactoryI* m_poGnss = nullptr;
};

} // namespace STO
