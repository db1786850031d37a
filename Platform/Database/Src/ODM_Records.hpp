#pragma once

#include "ODM_Feature.hpp"
#include "ODM_Point.hpp"
#include "ODM_Schema.hpp"

// What the kinds of record need of each other. The writing functions need a guard.

namespace ODM {

void Map(ColumnsC& oColumns, FeatureSummaryC& oFeature);

CodeSetT ReadCodes(const DbRefC& oOwner);
/// The owner must have none.
void InsertCodes(const DbRefC& oOwner, const CodeSetT& aoCodes);
void DeleteCodes(const DbRefC& oOwner);

void WriteGeometry(const DbRefC& oFeature, const GMP::GeometryPtrC& spGeometry);

/// Empty where the job's coordinate system cannot convert the position.
SDI::PositionC ToJobGrid(JobFileC& oFile, const SDI::PositionC& oPosition);
void RenewGridCoordinates(JobFileC& oFile);

/// Brings the average of the name up to date, if it has one.
void RenewAverage(JobFileC& oFile, const StringC& strName);

/// Runs a change or the deletion of a point, and lets the averages under its old and its new name follow.
void ChangePoint(const DbRefC& oPoint, const std::function<void()>& fnChange);

} // namespace ODM
