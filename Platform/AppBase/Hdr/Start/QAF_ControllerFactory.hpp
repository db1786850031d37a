#pragma once

#include "GUI_Controller.hpp"

namespace QAF {

/// The platform's own controllers.
enum StockControllerT { CTL_CoordinateSystem = 104, CTL_GnssSurvey = 115, CTL_TpsSurvey = 118 };

/// Offers one controller under its id for as long as it exists; a factory is a load-time object of its library.
class ControllerFactoryI {
public:
    explicit ControllerFactoryI(int nId);
    virtual ~ControllerFactoryI();
    ControllerFactoryI(const ControllerFactoryI&) = delete;
    ControllerFactoryI& operator=(const ControllerFactoryI&) = delete;

    int GetId() const { return m_nId; }
    virtual std::unique_ptr<GUI::ControllerC> Create() const = 0;

private:
    int m_nId;
};

template <class ControllerT>
class ControllerFactoryC : public ControllerFactoryI {
public:
    using ControllerFactoryI::ControllerFactoryI;

    std::unique_ptr<GUI::ControllerC> Create() const override { return std::make_unique<ControllerT>(); }
};

/// A new controller, for the caller to add; null for an unknown id. The host is asked to load a library that offers it.
std::unique_ptr<GUI::ControllerC> CreateController(int nId);

} // namespace QAF
