#pragma once

#include "GUI_Model.hpp"
#include "ODM_Accessor.hpp"
#include "ODM_Application.hpp"
#include "ODM_Point.hpp"

#include <vector>

namespace KVE_COG {

/// The application record under which the inverses of one showing of the inverse screen are stored.
inline constexpr int APPLICATION_TYPE = 10021;
inline constexpr const char* APPLICATION_NAME = "Fiorant";

/// The settings of one showing of the inverse screen, on its application record.
class DbCogoInverseApplSettingsAccessorC : public ODM::DbGenericResultAccessorC {
public:
    using DbGenericResultAccessorC::DbGenericResultAccessorC;
    ODM_TABLE("CogoInverseApplSettings");
    void SetDefaultValues() override
    {
        SetPlanificationMode({});
        SetHeightReduction(0.0);
    }

    ODM_FIELD(NarrowText, PlanificationMode, "_PlanificatMode");
    ODM_FIELD(Length, HeightReduction, "_HeightRed");
    ODM_FIELD(Text, Task, "_Task");
};

/// One stored inverse, on the result whose point is the To point. Which fields are present tells what kind of
/// inverse it is, so the record has no defaults.
class DbCogoInversePointResultAccessorC : public ODM::DbGenericResultAccessorC {
public:
    using DbGenericResultAccessorC::DbGenericResultAccessorC;
    ODM_TABLE("CogoInversePointResult");
    bool HasDefaults() const override { return false; }

    ODM_FIELD(Point, Point1, "_Point1");
    /// Clockwise from north.
    ODM_FIELD(Angle, Bearing, "_Bearing");
    ODM_FIELD(Length, HorizDist, "_HorizDist");
    ODM_FIELD(Length, SlopeDist, "_SlopeDist");
    /// The elevation angle; π/2 for points on one vertical.
    ODM_FIELD(Angle, Grade, "_Grade");
    ODM_FIELD(Length, DiffHeight, "_DiffHeight");
    ODM_FIELD(Length, DiffEasting, "_DiffEasting");
    ODM_FIELD(Length, DiffNorthing, "_DiffNorthing");
    ODM_FIELD(Time, CreationTime, "_CreationTime");
    ODM_FIELD(Text, Quadrant, "_Quadrant");

    bool HasHorizDist() const { return Has(HorizDist); }
    bool HasDiffHeight() const { return Has(DiffHeight); }
    bool IsVertical() const { return Has(HorizDist) && !Has(Bearing); }
};

/// Codes of ComputeInverse.
enum InverseCodeE {
    IC_Done = 0,
    IC_NoFrom = 1,
    IC_NoTo = 2,
    IC_PlanAgainstHeight = 3,
    IC_HeightKinds = 4,
    IC_Conversion = 5,
};

/// The inverse between two job points, and what the screens share of it.
class InverseModelC : public GUI::ModelC {
public:
    StringC m_strFromId;
    StringC m_strToId;
    ODM::PointRefC m_refTpFrom;
    ODM::PointRefC m_refTpTo;
    double m_dBearing = 0.0;
    double m_dHorizDist = 0.0;
    double m_dDiffHeight = 0.0;
    double m_dSlopeDist = 0.0;
    double m_dGrade = 0.0;
    double m_dDiffEasting = 0.0;
    double m_dDiffNorthing = 0.0;
    bool m_bHeightValid = false;
    bool m_bHorizValid = false;
    bool m_bVertical = false;
    int m_lFeatureType = APPLICATION_TYPE;
    ODM::ApplicationRefC m_oInverseFeature;
    int m_nActiveLine = 100;
    /// After IC_Conversion: the From point, not the To point, is the one that cannot be converted.
    bool m_bFromNotConverted = false;

    /// From the two ids in the job; inside a reading transaction.
    int ComputeInverse(const ODM::DbDatabaseC& oJob);
    /// A new application record for this showing of the screen.
    bool CreateFeature(const ODM::DbDatabaseC& oJob);
    /// The present result under the application record; false, with nothing stored, when there is none.
    bool StoreInverse();
};

/// "NE", "SE", "SW", "NW" for a bearing; empty for one that is not a number.
StringC GetQuadrant(double dBearing);

/// A stored inverse as the list of last inverses shows it.
struct StoredInverseC {
    ODM::ResultRefC oResult;
    StringC strFrom;
    StringC strTo;
    bool bHoriz = false;
    bool bHeight = false;
    bool bVertical = false;
    double dBearing = 0.0;
    double dHorizDist = 0.0;
    double dSlopeDist = 0.0;
    double dGrade = 0.0;
    double dDiffHeight = 0.0;
    double dDiffEasting = 0.0;
    double dDiffNorthing = 0.0;
    double dCreationTime = 0.0;
};

/// Every stored inverse of the job, oldest first; inside a reading transaction.
std::vector<StoredInverseC> ReadStoredInverses(const ODM::DbDatabaseC& oJob);

} // namespace KVE_COG
