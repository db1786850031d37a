/*
 * Holds the texts that the import shows or logs, as constants that can be included in several
 * sources. Some carry a module and a text number before the English wording, others the wording
 * alone. Placeholders are filled when a message is formatted, so callers depend on their number
 * and order. Several texts are parts that are put together into one message.
 */
#pragma once

#include "UTL_Text.hpp"

namespace CNV {

constexpr int ROAD_IMPORTER = 14001;

// Log::LogFailure may add a detail after this, so it has to stay a complete sentence.
constexpr UTL::TextC M_CONVERSION_ERROR{ROAD_IMPORTER, 29, "The design could not be converted."};
constexpr UTL::TextC M_DUPLICATE_NAME{ROAD_IMPORTER, 41, "The design has two stringlines named %s."};
// Log::LogError uses this only for bad data that comes without an explanation of its own.
constexpr UTL::TextC M_BAD_DATA{ROAD_IMPORTER, 89, "The design file is cut short or damaged near byte %s."};
constexpr UTL::TextC M_BINARY_DXF{"The file is a binary DXF. Save the drawing as an ASCII DXF."};
// StreamWriterC::Fail puts this after its own sentence and adds no full stop, so the text brings
// one.
constexpr UTL::TextC M_DEVICE_FULL{"The memory device is full."};
constexpr UTL::TextC M_LINE_TOO_LONG{
    "Line %d of the file is longer than %d KB, which no design line is. The file is damaged or of another kind."};
constexpr UTL::TextC M_NOT_A_NUMBER{"Line %d: \"%s\" is not a number that a design can hold."};
constexpr UTL::TextC M_NOT_A_GROUP_CODE{
    "Line %d: \"%s\" is not a group code. The file is no DXF drawing, or it is damaged there."};
constexpr UTL::TextC M_AFTER_THE_END{
    "Line %d and what follows it lie after the end of the drawing (EOF) and are ignored."};
// Takes the line number, the value as read and the range, in this order.
constexpr UTL::TextC M_BEYOND_JOB_RANGE{"Line %d: \"%s\" lies beyond a job's range of %s from the origin."};
constexpr UTL::TextC M_CORNER_WITHOUT_POSITION{"Line %d: a corner of this face has no position."};
constexpr UTL::TextC M_CORNER_WITHOUT_HEIGHT{"Line %d: a corner of this face has no height."};
// The first placeholder takes a whole sentence with its full stop, the second the kind of entity.
constexpr UTL::TextC M_ENTITY_LEFT_OUT{"%s The %s that it belongs to is left out."};
// A fragment for use within a sentence, hence the small letter and no full stop.
constexpr UTL::TextC M_STRING_NAMED{"string %s"};
constexpr UTL::TextC M_KINDS_NOT_USED{"Entities of kinds that this import does not use are passed over: %s."};
constexpr UTL::TextC M_KINDS_UNKNOWN{
    "Entities of kinds that no DXF drawing holds are passed over, and what they hold is not imported: %s."};
constexpr UTL::TextC M_FURTHER_KINDS{"%d of further kinds"};

constexpr UTL::TextC M_UNKNOWN_UNIT{
    "The unit of length \"%s\" is not one that LandXML knows, so no figure of the design can be read."};
// The last placeholder takes a full sentence giving the reason. The texts below that begin with
// "Its" read on from the element named here.
constexpr UTL::TextC M_BAD_ELEMENT{"The %s of alignment %s near byte %d cannot be read. %s"};
constexpr UTL::TextC M_NO_POINT{"Its %s has no coordinates."};
constexpr UTL::TextC M_POINT_BY_NAME{"Its %s only names a point (pntRef): export the design with coordinates."};
constexpr UTL::TextC M_BAD_ROTATION{"Its rot must be cw or ccw."};
constexpr UTL::TextC M_BAD_SPIRAL_TYPE{"Its spiType must be clothoid, cubic or bloss."};
constexpr UTL::TextC M_ARC_MISFIT{"Its Start and End do not lie on one circle around its Center."};
constexpr UTL::TextC M_SPIRAL_MISFIT{"Its length and radii do not fit its Start and End."};
constexpr UTL::TextC M_BAD_POINT_LIST{"Its list of points is incomplete."};

// From here on, the lines that Log::LogJobProperties writes, each with one value.
constexpr UTL::TextC LOG_PROJECT{ROAD_IMPORTER, 90, "Project: %s"};
constexpr UTL::TextC LOG_DESCRIPTION{ROAD_IMPORTER, 91, "Description: %s"};
constexpr UTL::TextC LOG_AUTHOR{ROAD_IMPORTER, 92, "Author: %s"};
constexpr UTL::TextC LOG_LINEAR_UNIT{ROAD_IMPORTER, 93, "Linear unit: %s"};
constexpr UTL::TextC LOG_ANGULAR_UNIT{ROAD_IMPORTER, 94, "Angular unit: %s"};

} // namespace CNV
