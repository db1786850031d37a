#pragma once

#include "Data/KVX_TaskData.hpp"
#include "ODM_Accessor.hpp"

namespace KVX {

/// A saved definition of work: layer, lines, shifts, slope options and the chainage that was reached.
class DbRoadTaskAccessorC : public ODM::DbGenericResultAccessorC {
public:
    using DbGenericResultAccessorC::DbGenericResultAccessorC;

    /// The ratio of a manual slope at first: 2 across to 1 up.
    static constexpr double DEFAULT_SLOPE = 1.1071487177940904;

    ODM_TABLE("RoadTask");
    void SetDefaultValues() override;

    ODM_FIELD(Text, TaskName, "_TaskName");
    ODM_FIELD(Text, TaskDescrip1, "_TaskDescrip1");
    ODM_FIELD(Text, TaskDescrip2, "_TaskDescrip2");
    ODM_FIELD(Text, TaskCreator, "_TaskCreator");
    /// The index of the layer or, for a terrain check, of the terrain model.
    ODM_FIELD(UInt16, SelectedLayer, "_SelectedLayer");
    ODM_FIELD(Bool, Proj2ndLine, "_Proj2ndLine");
    ODM_FIELD(UInt8, RefHingeLine, "_RefHingeLine");
    ODM_FIELD(Bool, ExpandEndSlope, "_ExpandEndSlope");

    ODM_FIELD(Bool, ApplyAdvSlope, "_ApplyAdvSlope");
    ODM_FIELD(UInt8, SlopeMethod, "_SlopeMethod");
    ODM_FIELD(Length, RailOvBattCut, "_RailOvBattCut");
    ODM_FIELD(Length, RailOvGrndCut, "_RailOvGrndCut");
    ODM_FIELD(Length, RailOvBattFill, "_RailOvBattFill");
    ODM_FIELD(Length, RailOvGrndFill, "_RailOvGrndFill");
    ODM_FIELD(Length, RefOffset, "_RefOffset");
    ODM_FIELD(Length, TravellerHeight, "_TravellerHeight");

    ODM_FIELD(UInt32, ShiftChainClId, "_ShiftChainClId");
    ODM_FIELD(Bool, ApplyShiftHoriz, "_ApplyShiftHoriz");
    ODM_FIELD(Bool, ApplyShiftVert, "_ApplyShiftVert");
    ODM_FIELD(UInt8, ShiftHorz, "_ShiftHorz", SHIFT_Constant);
    ODM_FIELD(UInt8, ShiftVert, "_ShiftVert", SHIFT_Constant);
    ODM_FIELD(UInt8, BeforeAfterHorz, "_BeforeAfterHorz");
    ODM_FIELD(UInt8, BeforeAfterVert, "_BeforeAfterVert");
    ODM_FIELD(Length, ShiftBeginHorz, "_ShiftBeginHorz");
    ODM_FIELD(Length, ShiftBeginVert, "_ShiftBeginVert");
    ODM_FIELD(Length, ShiftEndHorz, "_ShiftEndHorz");
    ODM_FIELD(Length, ShiftEndVert, "_ShiftEndVert");

    ODM_FIELD(Length, DefStaInc, "_DefStaInc", UNDEFINED);
    ODM_FIELD(Length, DefHosStkRef, "_DefHosStkRef", UNDEFINED);
    ODM_FIELD(Length, DefVosStkRef, "_DefVosStkRef", UNDEFINED);

    ODM_FIELD(UInt8, ManSlpDir, "_ManSlpDir");
    ODM_FIELD(Double, ManSlpCutRatio, "_ManSlpCutRatio", DEFAULT_SLOPE);
    ODM_FIELD(Double, ManSlpFillRatio, "_ManSlpFillRatio", DEFAULT_SLOPE);
    ODM_FIELD(Bool, ManSlpHngApply, "_ManSlpHngApply");
    ODM_FIELD(UInt8, ManSlpHngType, "_ManSlpHngType");
    ODM_FIELD(Length, ManSlpHngOff, "_ManSlpHngOff");
    ODM_FIELD(Length, ManSlpHngHgt, "_ManSlpHngHgt");
    ODM_FIELD(Length, ManSlpHngHgtDif, "_ManSlpHngHgtDif");
    ODM_FIELD(UInt16, ManSlpHngDtmLay, "_ManSlpHngDtmLay");

    /// A chainage takes two fields, its value and its scope; some have a third that says whether there is one.
    struct ChainageFieldC {
        const char* szValue;
        const char* szScope;
        const char* szValid;
    };

    static constexpr ChainageFieldC ChainageBegHorz{"_ChainageBegHorz", "_ChngBegHzScope"};
    static constexpr ChainageFieldC ChainageBegVert{"_ChainageBegVert", "_ChngBegVtScope"};
    static constexpr ChainageFieldC ChainageEndHorz{"_ChainageEndHorz", "_ChngEndHzScope"};
    static constexpr ChainageFieldC ChainageEndVert{"_ChainageEndVert", "_ChngEndVtScope"};
    static constexpr ChainageFieldC DefPlotSta{"_DefPlotSta", "_DefPlotStaSpeId", "_DefPlotStaValid"};
    static constexpr ChainageFieldC DefSta{"_DefSta", "_DefStaScopeId", "_DefStaValid"};

    ChainageC GetChainage(const ChainageFieldC& oField) const;
    void SetChainage(const ChainageFieldC& oField, const ChainageC& oChainage);

    /// Only the id is stored, so every line comes back as one of the road job.
    ElementIdentityC GetSelectedLineId(LineTypeT eLineType) const;
    void SetSelectedLineId(std::uint32_t ulUniqueId, LineTypeT eLineType);

    /// All that the object wizard model holds, but for the selected layer.
    void ReadTaskData(TaskDataC& oData) const;
    void WriteTaskData(const TaskDataC& oData);
};

} // namespace KVX
