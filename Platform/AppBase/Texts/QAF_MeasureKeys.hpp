/*
 * Each text here pairs a number under UTL::TextC::PLATFORM with English words. The two keys that
 * read "Store" have different numbers, so equal words do not make two constants interchangeable.
 */
#pragma once

#include "UTL_Text.hpp"

/// The keys and messages that all measuring screens share.
namespace QAF {

constexpr UTL::TextC K_MEASURE_AND_STORE{UTL::TextC::PLATFORM, 6699, "Measure"};
constexpr UTL::TextC K_MEASURE_DISTANCE{UTL::TextC::PLATFORM, 5729, "Distance"};
constexpr UTL::TextC K_STORE_MEASUREMENT{UTL::TextC::PLATFORM, 5730, "Store"};
constexpr UTL::TextC K_STOP_MEASURING{UTL::TextC::PLATFORM, 5734, "Stop"};
constexpr UTL::TextC K_END_AVERAGING{UTL::TextC::PLATFORM, 5590, "Finish"};
constexpr UTL::TextC K_START_OCCUPATION{UTL::TextC::PLATFORM, 6416, "Occupy"};
constexpr UTL::TextC K_STORE_OCCUPATION{UTL::TextC::PLATFORM, 5645, "Store"};
constexpr UTL::TextC K_SHOW_AVERAGE{UTL::TextC::PLATFORM, 5738, "Average"};
constexpr UTL::TextC K_SHOW_DIFFERENCES{UTL::TextC::PLATFORM, 5407, "Differences"};

// Like the three messages after it, this one begins by saying that the point is stored, so it
// belongs after the storing has succeeded, even where limits are exceeded.
constexpr UTL::TextC M_AVERAGE_EXCEEDED{UTL::TextC::PLATFORM, 5408, "Point stored. The averaging limits are exceeded."};
// The plural is fixed in the text, so it suits a count of two or more: 3 gives "Point stored and
// averaged: 3 measurements."
constexpr UTL::TextC M_AVERAGED{UTL::TextC::PLATFORM, 5409, "Point stored and averaged: %d measurements."};
constexpr UTL::TextC M_DIFFERENCES_EXCEEDED{UTL::TextC::PLATFORM, 5318,
                                            "Point stored. The two measurements differ by more than the limits."};
constexpr UTL::TextC M_MEASURED_AGAIN{UTL::TextC::PLATFORM, 5317, "Point stored: it now has %d measurements."};

} // namespace QAF
