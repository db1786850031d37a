#pragma once

#include "LandXmlToKbz_Design.hpp"

namespace LandXmlToKbz {

/// Told of each event; gives false to stop.
using ReportT = std::function<bool(ConverterI::EventE)>;

/// Stores the design in one transaction, reading its points from the context's source. False, with nothing stored,
/// when it was stopped.
bool WriteJob(const DesignC& oDesign, const ContextC& oContext, const ODM::DbDatabaseC& oJob, const ReportT& fnReport);

} // namespace LandXmlToKbz
