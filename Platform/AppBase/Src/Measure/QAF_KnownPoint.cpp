/*
 * Finds a point by its id, with its grid position, in the data job or else in the measuring job.
 */
#include "Measure/QAF_KnownPoint.hpp"

#include "GUI_Message.hpp"
#include "Jobs/QAF_AppSystemInfo.hpp"
#include "Jobs/QAF_WriteToJob.hpp"
#include "QAF_SurveyTexts.hpp"
#include "UTL_Format.hpp"

namespace QAF {

std::optional<KnownPointC> FindKnownPoint(const StringC& strId)
{
    std::optional<KnownPointC> oFound;
    ReadFromJob([&] {
        // The data job comes first and the first hit stays. A point without plan coordinates is
        // passed over, so its namesake in the other job can still be found.
        for (const ODM::DbDatabaseC& oJob : {GetDataJob(), GetMeasJob()}) {
            const ODM::PointRefC oPoint = oJob ? ODM::FindPoint(oJob, strId) : ODM::PointRefC();
            if (!oFound && oPoint && oPoint.GetGridPosition().HasPlan())
                oFound = {oPoint, oPoint.GetGridPosition()};
        }
    });
    return oFound;
}

std::optional<KnownPointC> RequireKnownPoint(const StringC& strId)
{
    std::optional<KnownPointC> oFound = FindKnownPoint(strId);
    if (!oFound)
        GUI::ShowError(UTL::Format(SurveyTexts::M_UNKNOWN_POINT, strId));
    return oFound;
}

} // namespace QAF
