#include "REP_Model.hpp"

namespace REP {

RefPlaneModelC::~RefPlaneModelC() = default;

} // namespace REP
