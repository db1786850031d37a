#pragma once

#include "GMP_TransitionCurve.hpp"
#include "KVE_HzElement.hpp"

#include <functional>
#include <optional>

namespace KVE {

/// A circular arc from the end of the element before, by one of six methods. No arc exceeds a half circle.
class HzCurveControllerC : public HzElementControllerC {
public:
    enum MethodE {
        MTH_Length = 4,
        MTH_Deflection = 5,
        MTH_EndChainage = 6,
        MTH_EndPoint = 7,
        MTH_Centre = 8,
        MTH_ThreePoints = 11
    };

    explicit HzCurveControllerC(KVEditorModelC& oModel);

    std::vector<GUI::ChoiceC> GetMethods() const override;
    int& GetMethodMemory() override;
    void AddMethodLines(HzElementInputPageC& oPage, int nMethod) override;
    bool ComputeElement(HzElementInputPageC& oPage, int nMethod) override;
    bool GetPointLines(int nFocusId, int& nNorth, int& nEast) const override;

private:
    /// Shows why the lines give no arc; false.
    bool InvalidCurve(int nResult) const;
    /// The arc from the start's tangent, by length, deflection or end chainage; or by its end point and radius, its
    /// centre, or a point on it and its end. Nothing, with the reason shown, where the lines give no arc.
    std::optional<GMP::StatusE> ArcFromTangent(HzElementInputPageC& oPage, int nMethod, GMP::CircularArcC& oArc);
    std::optional<GMP::StatusE> ArcFromPoints(HzElementInputPageC& oPage, int nMethod, GMP::CircularArcC& oArc);
};

/// A transition of one kind: clothoid, cubic parabola or bloss curve. A full one runs between a straight and a radius,
/// as an entry or an exit; a partial one between two radii.
class HzTransitionControllerC : public HzElementControllerC {
public:
    enum MethodE {
        MTH_Length = 4,
        MTH_EndChainage = 6,
        MTH_ParameterLength = 9,
        MTH_ParameterEnd = 10,
        MTH_RadiusParameter = 13,
        MTH_BetweenRadii = 12
    };
    using MakeT = std::function<GMP::RefCountPtrC<GMP::TransitionCurveC>()>;

    /// bBetweenRadii: the editor of a bloss between two radii, which offers that method alone.
    HzTransitionControllerC(KVEditorModelC& oModel, int nKind, bool bBetweenRadii);

    std::vector<GUI::ChoiceC> GetMethods() const override;
    int& GetMethodMemory() override;
    void AddMethodLines(HzElementInputPageC& oPage, int nMethod) override;
    bool ComputeElement(HzElementInputPageC& oPage, int nMethod) override;
    /// A point goes into the end point lines of a Bloss curve between two radii.
    bool GetPointLines(int nFocusId, int& nNorth, int& nEast) const override;

private:
    /// A Bloss curve between two radii, fitted between its start and the end point typed; its start direction
    /// follows from the fit. Null, with the reason shown, where the curve cannot span the two points.
    GMP::RefCountPtrC<GMP::TransitionCurveC> FitBetweenPoints(HzElementInputPageC& oPage, double dStartRadius,
                                                              double dEndRadius, double dLength, bool bClockwise);
    bool IsPartial(const HzElementInputPageC& oPage, int nMethod) const;
    /// Whether the lines that the method needs are filled, the start direction last; else the message, and the
    /// focus on the first empty one.
    bool CheckTransitionLines(HzElementInputPageC& oPage, int nMethod, bool bPartial);
    /// A parameter A of 0, or one that gives a radius under 0.1 mm: the refusal, and the focus on the parameter.
    bool CheckParameter(HzElementInputPageC& oPage, int nMethod, double dParameter, double dLength,
                        double dRadius) const;
    /// What the lines start from: the copy's kind, radii and turn, or, for a new one after a curve, an exit from it.
    struct SpiralValuesC;
    static SpiralValuesC ReadSpiralValues(const KVEditorModelC& oModel, const GMP::TransitionCurveC* poSpiral);
    /// The choice of entry, exit or partial, and the radius lines that it shows.
    void AddKindLines(HzElementInputPageC& oPage, int nMethod, const SpiralValuesC& oValues);
    GMP::RefCountPtrC<GMP::TransitionCurveC> Make() const;
    /// A transition between two radii is titled as such.
    StringC GetTitle(bool bPartial) const;
    /// A switch between a full and a partial transition: the methods that the other offers, and both memories set to
    /// the method in use.
    void FollowPartial(HzElementInputPageC& oPage, bool bPartial);

    int m_nKind;
    bool m_bBetweenRadii;
    /// A clothoid or cubic parabola between two radii, which has a method memory of its own.
    bool m_bPartial = false;
};

} // namespace KVE
