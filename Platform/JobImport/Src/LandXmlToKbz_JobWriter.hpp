#pragma once

#include "LandXmlToKbz_Design.hpp"

namespace LandXmlToKbz {

/// Told of each event; gives false to stop.
using ReportT = std::function<bool(ConverterI::EventE)>;

/// Stores the design in one transaction. False, with nothing stored, when it was stopped.
bool WriteJob(const DesignC& oDesign, ConverterI::KindE eKind, const ODM::DbDatabaseC& oJob, const ReportT& fnReport);

} // namespace LandXmlToKbz
