#pragma once

#include "GUI_Dialog.hpp"

namespace QAF {

/// The platform's own lines. The numbers are stored in display masks.
enum StockLineT : int {
    SMC_TYP_LineSpaceFull = 0,
    SMC_TYP_LineSpaceHalf = 1,

    SMC_TYP_DataJob = 60,
    SMC_TYP_DtmJob = 61,
    SMC_TYP_MeasJob = 62,
    SMC_TYP_RoadJob = 64, ///< Offered by the road library, under the platform's application number.

    // These show a survey model.
    SMC_TYP_Attribute1 = 128, ///< Attribute n is 127 + n.
    SMC_TYP_Attribute20 = 147,
    SMC_TYP_CodeDescription = 149,
    SMC_TYP_PointId = 150,
    SMC_TYP_Quality3D = 154,
    SMC_TYP_FreeCode = 204,
    SMC_TYP_ThematicCode = 205,
    SMC_TYP_AntennaHeight = 240,
    SMC_TYP_GnssHeight = 281,
    SMC_TYP_Easting = 305,
    SMC_TYP_Height = 308,
    SMC_TYP_HeightDiff = 309,
    SMC_TYP_HorizDist = 310,
    SMC_TYP_AngleHz = 311,
    SMC_TYP_Northing = 312,
    SMC_TYP_ReflectorHeight = 321,
    SMC_TYP_Reflector = 322,
    SMC_TYP_SlopeDist = 323,
    SMC_TYP_AngleV = 329,
};

/// The application number of the platform's lines.
constexpr int STOCK_LINES = 0;

/// Offers one line under (id, application) for as long as it exists; a factory is a load-time object of its library.
class ComboLineFactoryI {
public:
    ComboLineFactoryI(int nId, const UTL::TextC& oText, int nApplication = STOCK_LINES);
    virtual ~ComboLineFactoryI();
    ComboLineFactoryI(const ComboLineFactoryI&) = delete;
    ComboLineFactoryI& operator=(const ComboLineFactoryI&) = delete;

    /// Null if none is registered.
    static const ComboLineFactoryI* Find(int nId, int nApplication = STOCK_LINES);

    /// What lists of lines call it, and the label of a line that sets none.
    const UTL::TextC& GetText() const { return m_oText; }
    virtual std::unique_ptr<GUI::ComboLineCtrlC> Create() const = 0;

private:
    int m_nId;
    UTL::TextC m_oText;
    int m_nApplication;
};

template <class LineT>
class ComboLineFactoryC : public ComboLineFactoryI {
public:
    using ComboLineFactoryI::ComboLineFactoryI;

    std::unique_ptr<GUI::ComboLineCtrlC> Create() const override { return std::make_unique<LineT>(); }
};

/// A new line; null if it has no factory. A line that is a `GUI::ModelHandlerC` is given the model, now or later.
std::unique_ptr<GUI::ComboLineCtrlC> CreateComboLine(int nId, GUI::ModelC* poModel = nullptr,
                                                     int nApplication = STOCK_LINES);
/// The same, but also the two spacers, whatever the application.
std::unique_ptr<GUI::BaseCtrlC> CreateLineOrSpacer(int nId, GUI::ModelC* poModel = nullptr,
                                                   int nApplication = STOCK_LINES);
/// Places a stock line on a dialog. One that has no factory fails a VERIFY, and a blank line takes its place.
GUI::ComboLineCtrlC& AddStockLine(GUI::DialogC& oDialog, StockLineT eLine, GUI::ModelC* poModel = nullptr,
                                  int nCtrlId = GUI::NO_ID);

/// The text of a factory or a spacer; none for an unknown line.
UTL::TextC GetLineText(int nId, int nApplication = STOCK_LINES);

} // namespace QAF
