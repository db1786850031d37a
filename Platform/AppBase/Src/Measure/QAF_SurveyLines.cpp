/*
 * Supplies the dialog lines that show and edit a survey model, with factories that create them by
 * type. SurveyLineC handles both directions: a notification from the subject attached in Follow
 * leads to Read, and a change in the line leads to Write. ValueLineC does this with the functions
 * of a LineSpecC, CodeLineC with a box of codes. The factories are built once at program start and
 * own the specifications that their lines refer to, so they have to outlive those lines.
 */
#include "Measure/QAF_CodeBox.hpp"
#include "Measure/QGF_SurveyModel.hpp"
#include "Measure/QTF_SurveyModel.hpp"
#include "QAF_SurveyTexts.hpp"
#include "SDI_Conversion.hpp"
#include "Start/QAF_ComboLineFactory.hpp"
#include "UTL_Format.hpp"

#include <list>

// The stock lines that show a survey model.
namespace QAF {

using namespace SurveyTexts;
using GUI::ItemValueC;

namespace {

constexpr double MAX_TARGET_HEIGHT = 999.0;
constexpr int MAX_ATTRIBUTE_SIZE = 16;

struct ReflectorC {
    UTL::TextC oName;
    double dConstant;
};

// The position in this table is also the index in the combo box, so ReflectorLine relies on the
// same order for showing, choosing and filling.
constexpr ReflectorC REFLECTORS[] = {
    {V_ROUND_PRISM, 0.0}, {V_ALL_ROUND_PRISM, 0.025}, {V_MINI_PRISM, 0.018}, {V_REFLECTIVE_TAPE, 0.035}};

/// A line that follows a survey model. A label or a value that is set directly stays until the model next changes.
class SurveyLineC : public GUI::ComboLineCtrlC, public GUI::ModelHandlerC {
public:
    explicit SurveyLineC(GUI::InputKindT eKind) : ComboLineCtrlC(eKind)
    {
        // Without a model a change stays in the line. The virtual Write is reached only through
        // this handler, never from the constructor itself, where the derived part does not exist
        // yet.
        OnChange([this] {
            if (SurveyModelC* poModel = GetModelAs<SurveyModelC>())
                Write(*poModel);
        });
    }

    bool SetModel(GUI::ModelC* poModel) override
    {
        auto* poSurveyModel = dynamic_cast<SurveyModelC*>(poModel);
        // Covers a null model as well as one of another type.
        if (!poSurveyModel)
            return RefuseModel(poModel);
        ModelHandlerC::SetModel(poModel);
        // The subjects of the former model are let go first, or their changes would still update
        // this line.
        m_oObserver.DetachAll();
        Follow(*poSurveyModel, m_oObserver);
        // Shows the new model at once, without waiting for its first change.
        Update();
        return true;
    }

protected:
    // Attaches the observer to whatever announces changes of the line's value. The observer is
    // passed in because it is private to this class.
    virtual void Follow(const SurveyModelC& oModel, OBS::ObserverC& oObserver) const = 0;
    virtual void Read(const SurveyModelC& oModel) = 0;
    virtual void Write(SurveyModelC& oModel) const = 0;

private:
    // Needs a model. SetModel sets it before it attaches the observer, so no notification can come
    // earlier.
    void Update() { Read(*GetModelAs<SurveyModelC>()); }

    OBS::ObserverC m_oObserver{this, &SurveyLineC::Update};
};

// Tells which subject makes a line read its value again.
enum SourceT { SRC_PointId, SRC_Position, SRC_Codes, SRC_Sensors };

struct LineSpecC {
    int nId;
    UTL::TextC oText;
    GUI::InputKindT eKind;
    SourceT eSource;
    // Required, as Read calls it without a check.
    std::function<ItemValueC(const SurveyModelC&)> fnRead;
    /// Without it the line is only read.
    std::function<void(SurveyModelC&, const GUI::ComboLineCtrlC&)> fnWrite{};
    // Optional; runs once in the constructor of the line, for ranges, text lengths or list items.
    std::function<void(GUI::ComboLineCtrlC&)> fnSetUp{};
};

class ValueLineC : public SurveyLineC {
public:
    explicit ValueLineC(const LineSpecC& oSpec) : SurveyLineC(oSpec.eKind), m_oSpec(oSpec)
    {
        SetLabel(oSpec.oText);
        ReadOnly(!oSpec.fnWrite);
        if (oSpec.fnSetUp)
            oSpec.fnSetUp(*this);
    }

protected:
    void Follow(const SurveyModelC& oModel, OBS::ObserverC& oObserver) const override
    {
        switch (m_oSpec.eSource) {
        case SRC_PointId: return oObserver.Attach(oModel.GetIdSubject());
        case SRC_Position: return oObserver.Attach(oModel.GetPositionSubject());
        case SRC_Codes: return oObserver.Attach(oModel.GetSurveySubject());
        // These values follow the devices and not the model. Both are attached, so that one line
        // serves a GNSS model and a total station model.
        case SRC_Sensors:
            oObserver.Attach(TPI::Sensor()->GetSubject());
            return oObserver.Attach(SDI::Receiver()->GetSubject());
        }
    }

    void Read(const SurveyModelC& oModel) override { SetItemValue(m_oSpec.fnRead(oModel)); }

    void Write(SurveyModelC& oModel) const override
    {
        if (m_oSpec.fnWrite)
            m_oSpec.fnWrite(oModel, *this);
    }

private:
    // Refers to the specification inside the factory. A line made from a temporary one would be
    // left with a dangling reference.
    const LineSpecC& m_oSpec;
};

template <ODM::DbCodeC::TypeT eType>
class CodeLineC : public SurveyLineC {
public:
    // The line owns the box, which is moved into SetInputCtrl; m_poBox only points to it.
    CodeLineC() : SurveyLineC(GUI::IC_ComboBoxDyn), m_poBox(SetInputCtrl(std::make_unique<CodeBoxC>(eType))) {}

protected:
    static constexpr bool IS_FREE = eType == ODM::DbCodeC::CT_Free;

    void Follow(const SurveyModelC& oModel, OBS::ObserverC& oObserver) const override
    {
        oObserver.Attach(oModel.GetSurveySubject());
    }

    void Read(const SurveyModelC& oModel) override
    {
        m_poBox->GetCodes().Select(IS_FREE ? oModel.GetFreeCode() : oModel.GetCode());
    }

    void Write(SurveyModelC& oModel) const override
    {
        const ODM::DbCodeC oCode = m_poBox->GetCodes().GetCode();
        // The type of code is fixed at compile time, so a line for free codes never changes the
        // point's own code, and the other way round.
        IS_FREE ? oModel.SetFreeCode(oCode) : oModel.SetCode(oCode);
    }

private:
    CodeBoxC* m_poBox;
};

class ValueLineFactoryC : public ComboLineFactoryI {
public:
    // The base is initialised before m_oSpec, so the id and the text are read before oSpec is
    // moved from.
    ValueLineFactoryC(LineSpecC oSpec) : ComboLineFactoryI(oSpec.nId, oSpec.oText), m_oSpec(std::move(oSpec)) {}

    std::unique_ptr<GUI::ComboLineCtrlC> Create() const override { return std::make_unique<ValueLineC>(m_oSpec); }

private:
    LineSpecC m_oSpec;
};

/// Empty on the model of a GNSS receiver.
LineSpecC MeasurementLine(int nId, const UTL::TextC& oText, GUI::InputKindT eKind, double SDI::TPSMeasDataC::*pValue)
{
    // The pointer to member picks the field, so that one function serves angles, distances and the
    // height difference. The model is asked for its type at each reading, as a line may be given
    // another model.
    return {nId, oText, eKind, SRC_Position, [pValue](const SurveyModelC& oModel) -> ItemValueC {
                const auto* poTps = dynamic_cast<const QTF::SurveyModelC*>(&oModel);
                return poTps ? poTps->GetMeasurement().*pValue : UNDEFINED;
            }};
}

LineSpecC CoordinateLine(int nId, const UTL::TextC& oText, double (GMP::Point3DC::*fnGet)() const)
{
    // The getter picks the axis of the converted point: X for the easting, Y for the northing, Z
    // for the height.
    return {nId, oText, GUI::IC_Distance, SRC_Position, [fnGet](const SurveyModelC& oModel) -> ItemValueC {
                return (SDI::ToGeoPoint(oModel.GetPointPosition()).*fnGet)();
            }};
}

LineSpecC TargetHeightLine(int nId, const UTL::TextC& oText)
{
    // Serves antenna and reflector alike, since the model itself knows its target height. The line
    // accepts -999 to 999, so a target below the mark can be entered.
    return {nId,
            oText,
            GUI::IC_Distance,
            SRC_Sensors,
            [](const SurveyModelC& oModel) { return oModel.GetTargetHeight(); },
            [](SurveyModelC& oModel, const auto& oLine) { oModel.SetTargetHeight(oLine.GetValue()); },
            [](auto& oLine) { oLine.Range(-MAX_TARGET_HEIGHT, MAX_TARGET_HEIGHT); }};
}

LineSpecC PointIdLine()
{
    return {SMC_TYP_PointId,
            P_POINT_ID,
            GUI::IC_String,
            SRC_PointId,
            [](const SurveyModelC& oModel) { return oModel.GetPointId(); },
            [](SurveyModelC& oModel, const auto& oLine) { oModel.EnterPointId(oLine.GetString().Trimmed()); },
            [](auto& oLine) { oLine.MaxChars(ODM::DbPointC::MAX_ID_SIZE); }};
}

LineSpecC QualityLine()
{
    return {SMC_TYP_Quality3D, P_QUALITY_3D, GUI::IC_Distance, SRC_Position, [](const SurveyModelC& oModel) {
                const double dQuality = oModel.GetPosition().oQuality.Get3D();
                // A quality of 0 means that there is none, and an empty line keeps it from looking
                // like a perfect one.
                return dQuality > 0.0 ? dQuality : UNDEFINED;
            }};
}

LineSpecC ReflectorLine()
{
    return {SMC_TYP_Reflector,
            P_REFLECTOR,
            GUI::IC_ComboBox,
            SRC_Sensors,
            [](const SurveyModelC&) {
                // The index is the distance from the start of the table: 2 for the mini prism. A
                // name that is not in the table gives 4, one past the last entry.
                const StringC& strName = TPI::Sensor()->GetMeasConfig().strReflector;
                return std::ranges::find_if(REFLECTORS,
                                            [&](const auto& oOne) { return strName == oOne.oName.GetWording(); }) -
                       std::begin(REFLECTORS);
            },
            [](SurveyModelC&, const auto& oLine) {
                // Works on a copy of the whole configuration, so that the other target settings
                // stay. Name and constant change together: index 2 sets the mini prism and 0.018.
                SDI::TargetSettingsC oConfig = TPI::Sensor()->GetMeasConfig();
                oConfig.strReflector = REFLECTORS[oLine.GetSelectedIndex()].oName.GetWording();
                oConfig.dReflectorConstant = REFLECTORS[oLine.GetSelectedIndex()].dConstant;
                TPI::Sensor()->SetMeasConfig(oConfig);
            },
            [](auto& oLine) {
                for (const ReflectorC& oReflector : REFLECTORS)
                    oLine.AddItem(oReflector.oName);
            }};
}

LineSpecC DescriptionLine()
{
    return {SMC_TYP_CodeDescription, P_CODE_DESCRIPTION, GUI::IC_String, SRC_Codes,
            [](const SurveyModelC& oModel) { return oModel.GetCode().strDescription; }};
}

LineSpecC AttributeLine(int nIndex)
{
    // A text only points to its wording.
    static std::array<StringC, SurveyModelC::ATTRIBUTE_COUNT> astrLabels;
    // Attribute 0 is labelled with 1. The strings are static because the labels point into them
    // for as long as the factories live; a second call with the same index would replace the
    // wording under the first label.
    astrLabels[nIndex] = UTL::Format(P_ATTRIBUTE, nIndex + 1);
    // Relies on the attribute types having consecutive numbers from SMC_TYP_Attribute1 on.
    return {SMC_TYP_Attribute1 + nIndex,
            UTL::TextC(astrLabels[nIndex].c_str()),
            GUI::IC_String,
            SRC_Codes,
            [nIndex](const SurveyModelC& oModel) { return oModel.GetAttribute(nIndex); },
            [nIndex](SurveyModelC& oModel, const auto& oLine) { oModel.SetAttribute(nIndex, oLine.GetString()); },
            [](auto& oLine) { oLine.MaxChars(MAX_ATTRIBUTE_SIZE); }};
}

std::list<ValueLineFactoryC> MakeValueLineFactories()
{
    using SDI::TPSMeasDataC;
    // A list keeps its elements in place as it grows and when it is returned, so a factory's
    // address stays the same. A vector could move them.
    std::list<ValueLineFactoryC> aoFactories;
    // The specifications in the braces last only as long as the loop; each factory keeps its own
    // copy.
    for (const LineSpecC& oSpec : {
             PointIdLine(),
             QualityLine(),
             ReflectorLine(),
             DescriptionLine(),
             TargetHeightLine(SMC_TYP_AntennaHeight, P_ANTENNA_HEIGHT),
             TargetHeightLine(SMC_TYP_ReflectorHeight, P_REFLECTOR_HEIGHT),
             MeasurementLine(SMC_TYP_AngleHz, P_HZ, GUI::IC_AngleHz, &TPSMeasDataC::dHz),
             MeasurementLine(SMC_TYP_AngleV, P_V, GUI::IC_AngleV, &TPSMeasDataC::dV),
             MeasurementLine(SMC_TYP_SlopeDist, P_SLOPE_DISTANCE, GUI::IC_Distance, &TPSMeasDataC::dSlopeDist),
             MeasurementLine(SMC_TYP_HorizDist, P_HORIZONTAL_DISTANCE, GUI::IC_Distance, &TPSMeasDataC::dHorizDist),
             MeasurementLine(SMC_TYP_HeightDiff, P_HEIGHT_DIFFERENCE, GUI::IC_Distance, &TPSMeasDataC::dHeightDiff),
             CoordinateLine(SMC_TYP_Easting, P_EASTING, &GMP::Point3DC::GetX),
             CoordinateLine(SMC_TYP_Northing, P_NORTHING, &GMP::Point3DC::GetY),
             CoordinateLine(SMC_TYP_Height, P_HEIGHT, &GMP::Point3DC::GetZ),
             CoordinateLine(SMC_TYP_GnssHeight, P_HEIGHT, &GMP::Point3DC::GetZ),
         })
        aoFactories.emplace_back(oSpec);
    for (int nIndex = 0; nIndex < SurveyModelC::ATTRIBUTE_COUNT; ++nIndex)
        aoFactories.emplace_back(AttributeLine(nIndex));
    return aoFactories;
}

const std::list<ValueLineFactoryC> g_aoValueLines = MakeValueLineFactories();
// The code lines need no specification, so the class alone tells the factory what to create.
const ComboLineFactoryC<CodeLineC<ODM::DbCodeC::CT_Point>> g_oThematicCodeLine(SMC_TYP_ThematicCode, P_CODE);
const ComboLineFactoryC<CodeLineC<ODM::DbCodeC::CT_Free>> g_oFreeCodeLine(SMC_TYP_FreeCode, P_FREE_CODE);

} // namespace

} // namespace QAF
