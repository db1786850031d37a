#include "ODM_Result.hpp"

#include "ODM_JobFile.hpp"

namespace ODM {

SelectionC<ResultRefC> SelectResults(const ApplicationRefC& oParent)
{
    return SelectOf<ResultRefC>(oParent, "SELECT id FROM results WHERE application_id = ? ORDER BY id");
}

} // namespace ODM
