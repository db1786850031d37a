#pragma once

#include "GMP_Segment.hpp"
#include "GMP_TransitionCurve.hpp"
#include "QPX_Reference.hpp"
#include "QPX_RowData.hpp"
#include "UTL_String.hpp"

#include <cstdint>
#include <functional>
#include <memory>

namespace KVE {

class KVEditorModelC;

/// What rounds off a point of intersection. The first and the last row are always PIE_None.
enum PIElementTypeE : std::int32_t {
    PIE_None = 1,
    PIE_Parabola = 2,
    PIE_Curve = 3,
    PIE_Clothoid = 4,
    PIE_Parabola3 = 5,
    PIE_Bloss = 6,
    PIE_CurveClothoid = 7,
    PIE_ClothoidCurve = 8,
    PIE_ClothoidClothoid = 9,
    PIE_ClothoidCurveClothoid = 10,
    PIE_CurveParabola3 = 11,
    PIE_Parabola3Curve = 12,
    PIE_Parabola3Parabola3 = 13,
    PIE_Parabola3CurveParabola3 = 14,
    PIE_CurveBloss = 15,
    PIE_BlossCurve = 16,
    PIE_BlossBloss = 17,
    PIE_BlossCurveBloss = 18
};

/// Which of a row's values define its curve.
enum PIMethodE : std::int32_t {
    PIM_Unknown = 0, ///< every value known: the row was read from an alignment
    PIM_Length = 1,
    PIM_Radius = 2,
    PIM_KValue = 3,
    PIM_RadiusLength = 4,
    PIM_RadiusParam = 5,
    PIM_LengthParam = 6,
    PIM_RadiusLengths = 7,
    PIM_RadiusParams = 8
};

/// One point of intersection of the plan (east, north) or of the profile (chainage, height), with its curve.
class PIRowDataC : public QPX::RowDataC {
public:
    PIRowDataC() = default;
    PIRowDataC(const PIRowDataC&) = default;
    PIRowDataC& operator=(const PIRowDataC&) = default;

    void Reset();
    /// Kind, method, flags and values within 0.0001; the chainage, the key and the id do not count.
    bool operator==(const PIRowDataC& oOther) const;

    /// The station as text, made when it is asked for, in the units of the moment.
    StringC GetStationText() const;
    /// The key of the row as text: the distance along the PI polygon in plan, the station in a profile, as the list
    /// last worked it out.
    StringC GetPIStationText() const;

    PIElementTypeE m_eType = PIE_None;
    PIMethodE m_eMethod = PIM_Unknown;
    double m_dStation = 0.0;
    double m_dPIStation = 0.0; ///< what the key is made of
    double m_dChainage = 0.0;
    double m_dHeight = 0.0;
    double m_dLength = 0.0;
    double m_dRadius = 0.0;
    double m_dKValue = 0.0;
    double m_dNorth = 0.0;
    double m_dEast = 0.0;
    double m_dLengthIn = 0.0;
    double m_dLengthOut = 0.0;
    double m_dParamIn = 0.0;
    double m_dParamOut = 0.0;
    double m_dStartRadius = 0.0;
    double m_dEndRadius = 0.0;
    bool m_bPartial = false;
    bool m_bEntry = false;
    std::uint16_t m_nId = 0; ///< the element the row was read from
    bool m_bNeighbourChanged = false;
};

/// The result of computing the list: a code and the row it concerns.
struct PIComputeResult {
    enum CodeE : std::int32_t {
        PCR_Ok = 0,
        PCR_Failed = 1,
        PCR_Cancelled = 2,
        PCR_SingleRow = 3,
        PCR_FirstNotPlain = 4,
        PCR_LastNotPlain = 5,
        PCR_ChainageNotRising = 6,
        PCR_Curve = 7,
        PCR_Parabola = 8,
        PCR_ClothoidFamily = 9,
        PCR_CubicFamily = 10,
        PCR_BlossFamily = 11,
        PCR_Behind = 12,
        PCR_Deflection = 13
    };
    std::int32_t m_eResult = PCR_Ok;
    std::uint16_t m_nRowIndex = 0;
    PIRowDataC* m_pRowData = nullptr;
};

/// A new empty transition curve of the kind's family; null for kinds without one.
GMP::SegmentPtrC CreateTransitionCurve(PIElementTypeE eType);

/// The points of intersection of the editor model's alignment copy, in order. It reads them from the copy and
/// computes the copy back from them.
class PIListIteratorC : public QPX::RowDataListIteratorC {
public:
    /// For a curve or parabola that keeps no value of its own after a neighbour moved: the key pressed, 1 to 5.
    using MethodQuestionT = std::function<int(const PIRowDataC& oRow, bool bParabola)>;

    /// What reading the plan asks of an element, asked of it once: reading the rows asks for each several times, and
    /// every answer is a call through the element.
    struct ElementC {
        const GMP::SegmentC* poSegment = nullptr;
        std::uint16_t nIndex = 0;
        GMP::GeometryBaseC::GeometryTypeE eType = GMP::GeometryBaseC::GT_Unknown;
        GMP::TransitionCurveC::SpiralSubTypeE eSubType = GMP::TransitionCurveC::ST_None; ///< of a transition
        bool bValid = false;
        bool bClockwise = false;
        double dLength = 0.0;
        double dStartBearing = 0.0; ///< as the alignment gives it
        double dEndBearing = 0.0;
        double dStartRadius = 0.0; ///< signed, as the element gives it
        double dEndRadius = 0.0;
    };

    explicit PIListIteratorC(KVEditorModelC* poKVEModel);
    ~PIListIteratorC() override;

    bool Refresh(bool bReload) override;
    using RowDataListIteratorC::Refresh;
    void ClearRows();
    bool RemoveCurrentRow();
    /// After the current row; the list owns it.
    void InsertRow(std::unique_ptr<PIRowDataC> poRow);
    /// Chainage and height in a profile, east and north in plan.
    void ShiftRows(double dFirst, double dSecond);
    std::uint16_t FindRowIndexById(std::uint16_t nId) const;
    bool Search(const StringC& strText, bool bPartial = false) override;
    StringC GetSelectedName() const;
    StringC GetElementStr() const override { return GetSelectedName(); }
    double GetCurrentChainage(bool bContinuous) const;

    PIRowDataC* GetRowData() const;
    PIRowDataC* GetRowDataAt(int nIndex) const;
    bool IsVertical() const;
    double GetStartChainage() const { return m_dStartChainage; }
    bool IsModified() const { return m_bModified; }
    void SetModified(bool bModified) { m_bModified = bModified; }
    void SetMethodQuestion(MethodQuestionT fnAsk) { m_fnAskMethod = std::move(fnAsk); }

    /// Bearings from a to b and from b to c, in [0, 2π).
    static void GetTangentBearings(const PIRowDataC& oA, const PIRowDataC& oB, const PIRowDataC& oC, double& dIn,
                                   double& dOut);
    void UpdateChainages();

    PIComputeResult ComputeAlignment();
    PIComputeResult ComputeHorizontalAlignment();
    PIComputeResult ComputeVerticalAlignment();

private:
    /// Reading the plan's elements into PI rows: the element waiting for the next (E), a curve after a clothoid
    /// waiting for the exit (C), whether the last row took the waiting element with it, and the chainage reached.
    struct PIReadingC {
        const ElementC* poE = nullptr;
        const ElementC* poC = nullptr;
        bool bMark = false;
        double dS = 0.0;
    };

    ElementC DescribeElement(const GMP::SegmentC& oSegment, std::uint16_t nIndex) const;
    void CreatePIRowsFromAlignment();
    /// The element after a clothoid and its curve: a clothoid, curve and clothoid row, or a clothoid and curve row.
    /// False where no row could be made.
    bool ReadAfterClothoidCurve(PIReadingC& oRead, const ElementC& oNext);
    /// The element after a single one: the row of the single one, a combined row, or a wait for the next.
    bool ReadAfterElement(PIReadingC& oRead, const ElementC& oNext);
    /// The rows of what still waits at the end, and the end point.
    void FinishPIRows(PIReadingC& oRead, std::uint16_t nCount);
    void CreatePVIRowsFromAlignment();
    static PIElementTypeE GetCombinedCurve(const ElementC& oFirst, const ElementC& oSecond, bool& bTangential);
    static void FillRowFromElement(const ElementC& oElement, PIRowDataC& oRow);
    static void MakeCombinedRow(const ElementC& oFirst, const ElementC& oSecond, PIElementTypeE eKind,
                                PIRowDataC& oRow);
    static void MakeClothoidCurveClothoidRow(const ElementC& oEntry, const ElementC& oArc, const ElementC& oExit,
                                             PIRowDataC& oRow);
    bool IsTangential(const GMP::SegmentC& oFirst, const GMP::SegmentC& oSecond) const;
    std::unique_ptr<PIRowDataC> MakePlainRow(const GMP::Point3DC& oPoint, std::uint16_t nId, double dChainage) const;
    void SetStation(PIRowDataC& oRow, double dChainage) const;
    /// The refusal of a list whose points all lie on one spot, so that nothing was computed.
    PIComputeResult NothingToWrite();
    /// Puts the computed elements (at least one) into the alignment copy; false, with the copy as it was, on a
    /// refusal.
    bool WriteBack(QPX::QpxReference2DC&& oNew, double dStartChainage);
    int AskMethod(PIRowDataC& oRow, bool bParabola, int& nCurveAnswer, int& nParabolaAnswer) const;

    KVEditorModelC* m_poKVEModel = nullptr;
    QPX::QpxReference2DC* m_poAlignment = nullptr;
    double m_dStartChainage = 0.0;
    bool m_bModified = false;
    /// The plan's elements while its rows are read.
    std::vector<ElementC> m_aoElements;
    MethodQuestionT m_fnAskMethod;
};

} // namespace KVE
