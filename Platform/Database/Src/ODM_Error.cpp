/*
 * Joins an error code to the text that std::runtime_error keeps.
 */
#include "ODM_Error.hpp"

namespace ODM {

DbErrorC::DbErrorC(int nCode, const std::string& strText) : std::runtime_error(strText), m_nCode(nCode) {}

DbErrorC::~DbErrorC() = default;

} // namespace ODM
