#pragma once

#include "Measure/QAF_SurveyModel.hpp"
#include "ODM_Average.hpp"

namespace QAF {

/// What becomes of an id that is measured again. The surveyor's choice is remembered.
/// The most that the settings page takes as a limit of averaging, and that is taken back from the archive.
constexpr double MAX_AVERAGING_LIMIT = 100.0;

/// As stored; a stored value that the page would refuse takes its default, and the start names it.
ODM::AveragingSettingsC GetAveragingSettings();
void SetAveragingSettings(const ODM::AveragingSettingsC& oSettings);

/// Writes an application's own records for a point that is being stored. False, or a database error, undoes the point.
using WriteResultsT = std::function<bool(const ODM::PointRefC& oPoint)>;

/// Stores the point that a survey model holds in the measurement job, and knows what came of it.
class MeasResultC {
public:
    void SetSurveyModel(SurveyModelC* poModel) { m_poModel = poModel; }

    /// The record under which points are stored; null for none.
    void SetApplication(const ODM::ApplicationRefC& oApplication) { m_oApplication = oApplication; }
    const ODM::ApplicationRefC& GetApplication() const { return m_oApplication; }
    /// The number that says which application made a point.
    void SetSource(int nSource) { m_eSource = static_cast<ODM::PointSourceT>(nSource); }
    /// For the next point only; without one it gets the time of storing.
    void SetTime(double dTime) { m_dTime = dTime; }

    /// Writes point, measurement, codes, result container and average, and whatever `fnWriteResults` adds, as one
    /// transaction. All come from the model as it stands, even if no measurement was taken. A failure is shown.
    bool Store(const WriteResultsT& fnWriteResults = {});
    /// The point last stored, readable at once.
    const ODM::PointRefC& GetStoredPoint() const { return m_oStoredPoint; }
    /// Call it once the outermost transaction is committed: uses up free code and result container, and tells the
    /// model's observers.
    void Finish();

    /// `AM_Off` unless the point last stored has an average.
    ODM::AveragingModeT GetAveragingMode() const { return m_oAveraging.oSettings.eMode; }
    bool IsAveraging() const { return GetAveragingMode() != ODM::AM_Off; }
    /// Both counts, the limits-exceeded flag and the averaged point, as of the last store or `ReloadAveraging`.
    const ODM::AveragingSetC& GetAveragingSet() const { return m_oAveraging; }
    /// After the surveyor has edited the average. With fewer than two measurements left the mode becomes `AM_Off`.
    void ReloadAveraging();

private:
    ODM::PointRefC Write(const ODM::DbDatabaseC& oJob) const;

    UTL::RefPtrC<SurveyModelC> m_poModel;
    ODM::ApplicationRefC m_oApplication;
    ODM::PointSourceT m_eSource = ODM::PS_Survey;
    double m_dTime = 0.0;
    ODM::PointRefC m_oStoredPoint;
    ODM::AveragingSetC m_oAveraging;
};

} // namespace QAF
