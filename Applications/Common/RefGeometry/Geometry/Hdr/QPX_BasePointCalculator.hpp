#pragma once

#include "QPX_DesignPointsManager.hpp"

namespace QPX {

/// Stakes one design point that the caller knows: it finds the point's element on the reference, and then refers
/// each measured position to it. The reference must outlive the calculator.
class QpxBasePointCalculatorC {
public:
    explicit QpxBasePointCalculatorC(QpxReferenceGeometryC* poReference) : m_oManager(poReference) {}
    virtual ~QpxBasePointCalculatorC() = default;

    /// Makes the point current; true if it was placed on an element of the reference.
    bool SetDesignPoint(const GMP::Point3DC& oPoint, std::uint32_t eType, double dChainage, double dOffset);
    int CalculateBasePoint(const GMP::Point3DC& oPoint, GMP::Point3DC& oProjectedPoint, double& dChainage,
                           double* pdOffset, double dAcceptOffset);
    QpxDesignPointC GetBasePoint() const { return m_oManager.GetBasePoint(); }
    bool GetBasePointExtensionLine(GMP::LineC& oLine) const { return m_oManager.GetBasePointExtensionLine(oLine); }
    const QpxDesignPointsManagerC& GetManager() const { return m_oManager; }

private:
    QpxReferenceGeometryC* GetReference() const;

    QpxDesignPointsManagerC m_oManager;
};

} // namespace QPX
