/*
 * Fills the header's base defaults first, then its rail task.
 */
#include "KVL_RailRecords.hpp"

namespace KVL {

void RailHeaderAccessorC::SetDefaultValues()
{
    DbHeaderAccessorC::SetDefaultValues();
    SetXRailTask("MyRailSlope");
}

} // namespace KVL
