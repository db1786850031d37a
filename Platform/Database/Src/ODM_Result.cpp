#include "ODM_Result.hpp"

#include "ODM_JobFile.hpp"

namespace ODM {

SelectionC<ResultRefC> SelectResults(const ApplicationRefC& oParent)
{
    return SelectOf<ResultRefC>(oParent, "SELECT id FROM results WHERE application_id = ? ORDER BY id");
}

SelectionC<ResultRefC> SelectResults(const ApplicationRefC& oParent, const StringC& strName)
{
    return SelectOf<ResultRefC>(oParent, "SELECT id FROM results WHERE application_id = ? AND name = ? ORDER BY id",
                                strName);
}

SelectionC<ResultRefC> SelectResults(const PointRefC& oPoint)
{
    return SelectOf<ResultRefC>(oPoint, "SELECT id FROM results WHERE point_id = ? ORDER BY id");
}

} // namespace ODM
