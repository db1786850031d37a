#pragma once

#include "Jobs/QAF_JobComboLine.hpp"
#include "Jobs/QAF_JobManagement.hpp"
#include "QPX_Model.hpp"

namespace QPX {

/// The road jobs of the model's kind, device by device. Without the model's leave it offers neither a new job nor
/// deleting one.
class RoadJobManagementControllerC : public QAF::JobManagementControllerC {
public:
    RoadJobManagementControllerC(UTL::RefPtrC<QpxModelC> poModel, const ODM::DbDatabaseInfoC& oSelected);

protected:
    void UpdateTitleAndKeys() override;

private:
    UTL::RefPtrC<QpxModelC> m_poModel;
};

/// Chooses a road job of the model's kind without making it current. Leaving the list without a choice keeps the
/// job and device shown before, as every job line does.
class RoadJobComboBoxC : public QAF::JobComboBoxC {
public:
    explicit RoadJobComboBoxC(UTL::RefPtrC<QpxModelC> poModel);

protected:
    void OpenList() override;

private:
    UTL::RefPtrC<QpxModelC> m_poModel;
};

class RoadJobComboLineC : public QAF::JobComboLineC {
public:
    explicit RoadJobComboLineC(UTL::RefPtrC<QpxModelC> poModel);
};

} // namespace QPX
