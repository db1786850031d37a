/*
 * Gives this build its value for the constant KVX::CMD_ID_ENGINEERING_FIRST.
 */
#include "KVX_Ids.hpp"

const int KVX::CMD_ID_ENGINEERING_FIRST = 5040;
