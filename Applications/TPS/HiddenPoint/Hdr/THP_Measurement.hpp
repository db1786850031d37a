#pragma once

#include "Measure/QTF_Measurement.hpp"
#include "THP_Model.hpp"

namespace THP {

/// The measuring side of the survey and of the result screen: both store points under the same application record.
class THPMeasurementC : public QTF::MeasurementC {
protected:
    THPMeasurementC(THPModelC& oModel, QAF::IdGeneratorC::KindT eIds);

    THPModelC& GetThpModel() const { return static_cast<THPModelC&>(*GetSurveyModel()); }

    /// Makes the record of this hidden point unless it exists. False after a message.
    bool CreateDbApplication();
    /// SHIFT F5, which switches between running and individual ids.
    void SetIdKey(GUI::FunctionKeysC& oKeys);
};

} // namespace THP
