#pragma once

#include "OBS_Observer.hpp"
#include "QPX_Reference.hpp"

#include <memory>
#include <vector>

namespace QPX {

/// The design points of one reference at one working offset, in chainage order, with one current point: the key
/// points of the plan (ends, vertices, arc centres and middles, the angle and bisected points that an offset needs
/// at a kink), those of the profile (vertices, high and low points), and points at a chainage increment in a
/// window of at most 50 each way around the current chainage. The reference must outlive the manager. The subject
/// announces EV_CurrentPoint after every change of the current point.
class QpxDesignPointsManagerC {
public:
    enum EventE { EV_TypeSwitched = 5102, EV_CurrentPoint = 5103 };
    /// The most increment points each way.
    static constexpr int MAX_INCREMENT_POINTS = 50;

    /// Computes every list and makes the start current.
    QpxDesignPointsManagerC(QpxReferenceGeometryC* poReference, double dOffset, double dIncrement,
                            std::uint32_t uHorizontalTypes, std::uint32_t uVerticalTypes, bool bUseCurveIncrement,
                            double dRadiusLimit, double dCurveIncrement, bool bUseForwardTangent);
    /// Computes nothing: for the base point computation alone.
    explicit QpxDesignPointsManagerC(QpxReferenceGeometryC* poReference);
    QpxDesignPointsManagerC(const QpxDesignPointsManagerC& oOther);
    QpxDesignPointsManagerC& operator=(const QpxDesignPointsManagerC& oOther);
    virtual ~QpxDesignPointsManagerC() = default;

    /// The entry within TOLERANCE of the chainage, else a point computed there.
    void SetCurrentChainage(double dChainage, bool bReset = false);
    /// The entry after or before the current one, or the current one at the list's end; with bMove it becomes
    /// current. The pointer holds until a list is recomputed or the window moves.
    const QpxDesignPointC* GetNextPoint(bool bMove);
    const QpxDesignPointC* GetPreviousPoint(bool bMove);
    const QpxDesignPointC* GetFirstPoint(bool bMove);
    const QpxDesignPointC* GetLastPoint(bool bMove);

    void SetOffset(double dOffset);
    void SetPointTypes(std::uint32_t uHorizontalTypes, std::uint32_t uVerticalTypes);
    void SetIncrements(double dIncrement, bool bUseCurveIncrement, double dRadiusLimit, double dCurveIncrement);
    void SetUseForwardTangent(bool bUseForwardTangent);

    void SetCurrentPoint(const QpxDesignPointC& oPoint);
    const QpxDesignPointC& GetCurrentPoint() const { return m_oCurrentPoint; }
    bool IsFreeChainage() const { return m_bFreeChainage; }
    /// The offset of the current point from its tangent for radius and bisected points, else the working offset.
    double GetOffset() const;
    double GetBasePointOffset() const;
    const OBS::SubjectC& GetSubject() const { return m_oSubject; }
    GMP::SpatialReferencePtrC GetSpatialReference() const;
    QpxReferenceGeometryC* GetReferenceGeometry() const { return m_poReferenceGeometry; }
    /// Whether two segments meet without a kink; only lines and arcs can. Missing segments count as tangential.
    static bool AreTangential(const GMP::SegmentC* poBack, const GMP::SegmentC* poForward);

    /// Refers a measured position to the current point: the foot on its element, or on the tangent that its kind
    /// asks for, else on the whole reference. The offset is positive to the right. 0 on success. The current point
    /// may change between a kind and its partner for a foot beyond its element, which EV_TypeSwitched announces.
    int CalculateBasePoint(const GMP::Point3DC& oPoint, GMP::Point3DC& oProjectedPoint, double& dChainage,
                           double* pdOffset, double dAcceptOffset);
    const QpxDesignPointC& GetBasePoint() const { return m_oBasePoint; }
    /// The line to draw from the element to the last base point; false if there is none.
    bool GetBasePointExtensionLine(GMP::LineC& oLine) const;
    /// From the reference's end to a metre beyond a point on one of its extension lines.
    bool GetReferenceExtensionLine(const QpxDesignPointC& oPoint, GMP::LineC& oLine) const;
    bool GetReferenceExtensionLine(GMP::LineC& oLine) const
    {
        return GetReferenceExtensionLine(m_oCurrentPoint, oLine);
    }
    /// From a straight's start, or end, to a metre beyond the point.
    static bool GetSegmentStartExtensionLine(const QpxDesignPointC& oPoint, GMP::LineC& oLine);
    static bool GetSegmentEndExtensionLine(const QpxDesignPointC& oPoint, GMP::LineC& oLine);

    const std::vector<const QpxDesignPointC*>& GetDesignPoints() const { return m_vecDesignPoints; }
    const std::vector<std::unique_ptr<QpxDesignPointC>>& GetKeyPoints() const { return m_vecKeyPoints; }
    const std::vector<std::unique_ptr<QpxDesignPointC>>& GetVerticalPoints() const { return m_vecVerticalPoints; }
    const std::vector<std::unique_ptr<QpxDesignPointC>>& GetIncrementPoints() const { return m_vecIncrementPoints; }
    double GetMinChainage() const { return m_dMinChainage; }
    double GetMaxChainage() const { return m_dMaxChainage; }

    void ComputeKeyPoints();
    void ComputeVerticalPoints();
    void ComputeIncrementPoints(double dChainage);
    void FillDesignPoints();

private:
    using PointListT = std::vector<std::unique_ptr<QpxDesignPointC>>;

    /// Classifies a kinked vertex and adds the offset and bisected points it needs.
    void ProcessAnglePoint(const GMP::SegmentC* poBack, const GMP::SegmentC* poForward, QpxDesignPointC& oVertex,
                           double dChainage, double dOffset);
    void AddArcPoints(QpxDesignPointC oPoint, double dOffset);
    void AddVerticalCurvePoint(const GMP::SegmentC* poElement, double dChainage);
    /// The key point at a chainage, or the one computed there; none if it cannot be had.
    std::optional<QpxDesignPointC> GetHorizontalPointAt(double dChainage);
    double GetIncrementOf(const GMP::SegmentC* poSegment) const;
    // The increment points, walked from a chainage backwards and forwards.
    struct IncrementWalkC;
    bool StartIncrementWalk(double dChainage, IncrementWalkC& oWalk);
    void StartIncrementWalkAroundArc(const QpxDesignPointC& oAt, IncrementWalkC& oWalk);
    bool ComputeIncrementPoint(QpxReference2DC& oReference, double dAt) const;
    void WalkIncrementsBack(IncrementWalkC& oWalk);
    void WalkIncrementsForward(IncrementWalkC& oWalk);
    /// The chainage at which a point is matched: a bisected point's vertex where it lies inside the reference.
    double GetMatchChainage(const QpxDesignPointC& oPoint) const;
    void CopyLists(const QpxDesignPointsManagerC& oOther);
    /// The entry at the current index; with bMove it becomes the current point, else the index goes back.
    const QpxDesignPointC* OfferIndexedPoint(std::size_t ulBefore, bool bMove);
    /// A start or an end; with bMove the current point is computed at its chainage.
    const QpxDesignPointC* OfferEndPoint(const QpxDesignPointC& oEnd, bool bMove);
    /// Takes the foot on an element as the base point.
    void Record(double dStart, std::uint32_t eType, const GMP::SegmentC* poElement, std::uint16_t usIndex,
                double dAlong, const GMP::Point3DC& oFoot, double& dChainage);
    /// Gives the current point the base point's kind, and says so.
    void SwitchType();
    int ProjectOnReference(const GMP::Point3DC& oPoint, GMP::Point3DC& oProjectedPoint, double& dChainage,
                           double* pdOffset, double dAcceptOffset);
    // The base point for each kind of current point; CalculateBasePoint picks one.
    struct BaseQueryC;
    int BaseOnReferenceExtension(const BaseQueryC& oQuery);
    int BaseAtReferenceEnd(const BaseQueryC& oQuery);
    int BaseAtCurveEnd(const BaseQueryC& oQuery);
    int BaseAtRadiusPoint(const BaseQueryC& oQuery);
    int BaseOnArcPoint(const BaseQueryC& oQuery);
    int BaseOnTangentPoint(const BaseQueryC& oQuery);
    int BaseAtAnglePoint(const BaseQueryC& oQuery);

    QpxReferenceGeometryC* m_poReferenceGeometry = nullptr;
    QpxDesignPointC m_oCurrentPoint;
    bool m_bFreeChainage = false;
    double m_dOffset = 0.0;
    double m_dIncrement = 1.0;
    bool m_bUseCurveIncrement = false;
    double m_dRadiusLimit = 1.0;
    double m_dCurveIncrement = 1.0;
    bool m_bUseForwardTangent = false;
    std::size_t m_nCurrentIndex = 0;
    PointListT m_vecKeyPoints;
    PointListT m_vecVerticalPoints;
    PointListT m_vecIncrementPoints;
    std::vector<const QpxDesignPointC*> m_vecDesignPoints;
    std::uint32_t m_uHorizontalTypes = 0;
    std::uint32_t m_uVerticalTypes = 0;
    double m_dMinChainage = 0.0;
    double m_dMaxChainage = 0.0;
    double m_dBasePointOffset = 0.0;
    OBS::SubjectC m_oSubject;
    QpxDesignPointC m_oBasePoint;
    GMP::LineC m_oBasePointExtensionLine;
};

} // namespace QPX
