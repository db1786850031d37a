/*
 * Gives the rail build its value of one command id.
 */
#include "KVX_Build.hpp"

// Relative, so it moves with its base.
const int KVX::CMD_ID_DO_NOTHING = CMD_ID_ENGINEERING_FIRST + 20;
