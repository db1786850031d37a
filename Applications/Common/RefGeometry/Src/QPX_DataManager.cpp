#include "QPX_DataManager.hpp"

#include "UTL_Verify.hpp"

namespace QPX {

QpxDataManagerC& QpxDataManagerC::Instance()
{
    static QpxDataManagerC s_oInstance;
    return s_oInstance;
}

bool QpxDataManagerC::NotifyModelChanged(const QpxModelC* poModel)
{
    return VERIFY(poModel != nullptr);
}

} // namespace QPX
