#pragma once

#include "GMP_Polycurve.hpp"
#include "GUI_Model.hpp"
#include "ODM_Feature.hpp"
#include "ODM_Point.hpp"
#include "Points/QAF_PointIdModel.hpp"

namespace DDN {

/// The sections of the guide that the help key opens.
enum HelpT { HELP_NewPoint = 646, HELP_LineMethod = 647, HELP_ArcMethod = 648, HELP_Polyline = 650 };

/// How the work on a line began. Segments of a polyline go to the line that its first segment created; those of an
/// extension go to the line that was chosen.
enum ModeT { MODE_Single = 0, MODE_Polyline = 1, MODE_Extend = 2 };

enum LineMethodT { LM_TwoPoints = 1, LM_DirectionAngle = 2, LM_DirectionHeight = 3 };
enum ArcMethodT { AM_ThreePoints = 1, AM_Radius = 2 };
enum PolylineMethodT { PM_Segments = 1, PM_Sequence = 2 };
enum SegmentKindT { SK_Line = 1, SK_Arc = 2 };

/// What the line screen works on. Distances are horizontal, in metres; angles in radians.
struct LineValuesC {
    ODM::PointRefC oStart;
    ODM::PointRefC oEnd;     ///< For methods 2 and 3, the point computed by the last store.
    double dDirection = 0.0; ///< A bearing, clockwise from north.
    double dDistance = 100.0;
    double dVerticalAngle = 1.5707963267948966; ///< A zenith angle: π/2 is level.
    double dHeightDifference = 0.0;
};

/// What the arc screen works on. A positive radius turns right, that is clockwise.
struct ArcValuesC {
    ODM::PointRefC oStart;
    ODM::PointRefC oEnd;
    ODM::PointRefC oSecond;
    double dRadius = 100.0;
};

/// The state that the key-in's screens share: one of it lives as long as the application.
class DMDataNewModelC : public GUI::ModelC {
public:
    /// The number that the application was started under; remembered values are kept apart for each.
    explicit DMDataNewModelC(int nStartNumber = 0);

    int GetStartNumber() const { return m_nStartNumber; }

    /// The job that everything is stored in: the data job when it was first needed.
    const ODM::DbDatabaseC& GetDataJob();
    /// Whether the data job is the measurement job, where measured points are stored.
    bool IsDataJobMeasJob();

    QAF::PointIdModelC& GetLineIdModel() { return *m_poLineIds; }
    QAF::PointIdModelC& GetPointIdModel() { return *m_poPointIds; }

    LineValuesC& GetLineValues() { return m_oLine; }
    ArcValuesC& GetArcValues() { return m_oArc; }
    /// Reads and stores the four numbers of the line values.
    void LoadLineValues();
    void SaveLineValues() const;
    void LoadLastRadius();
    void SaveLastRadius() const;

    int m_nLineMethod = LM_TwoPoints;
    int m_nArcMethod = AM_ThreePoints;
    int m_nPolylineMethod = PM_Segments;
    int m_nSegmentKind = SK_Line;
    ModeT m_eMode = MODE_Single;
    bool m_bAnotherPoint = false;
    /// Segments go to an existing line: the one created by the first segment, or the one extended.
    bool m_bContinueFeature = false;

    StringC m_strLastId;
    ODM::FeatureRefC m_oExtendedLine;
    /// Where the next segment starts.
    ODM::PointRefC m_oLastPoint;
    /// The line that the last stored segment went to.
    ODM::FeatureRefC m_oCurrentLine;
    /// Built from the typed point sequence.
    GMP::Polyline2DC m_oKeyedPolyline;

private:
    int m_nStartNumber;
    ODM::DbDatabaseC m_oDataJob;
    UTL::RefPtrC<QAF::PointIdModelC> m_poLineIds{new QAF::PointIdModelC};
    UTL::RefPtrC<QAF::PointIdModelC> m_poPointIds{new QAF::PointIdModelC};
    LineValuesC m_oLine;
    ArcValuesC m_oArc;
};

} // namespace DDN
