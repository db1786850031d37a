#pragma once

#include "CVT_CoordinateSystem.hpp"
#include "Run/EXP_XmlOutput.hpp"
#include "SDI_TpsData.hpp"

/// Lists of values that LandXML holds as the properties of a feature, and the maker's block as attributes.
namespace EXP {

struct ParameterC {
    ParameterC(const char* szParameter, double dNumber, NumberKindT eNumberKind)
        : szName(szParameter), dValue(dNumber), eKind(eNumberKind)
    {
    }
    ParameterC(const char* szParameter, StringC strValue) : szName(szParameter), strText(std::move(strValue)) {}

    const char* szName;
    double dValue = UNDEFINED;
    NumberKindT eKind = NK_Plain;
    std::optional<StringC> strText; ///< in place of the number
};

using ParametersT = std::vector<ParameterC>;

TagC& AddAttributes(TagC& oTag, const ParametersT& aoParameters);

/// The two differ in a few names.
enum FlavourT { FL_LandXml, FL_Maker };

/// Of a hybrid, only its kind of height.
ParametersT GetParameters(const CVT::TransformationC::ParametersT& oParameters);
ParametersT GetParameters(const CVT::ProjectionC& oProjection, FlavourT eFlavour);
ParametersT GetParameters(const SDI::CorrectionDataC& oCorrection);

/// LandXML's word for the kind, or the name of the maker's element; null for a kind that has no parameters.
const char* GetProjectionName(CVT::ProjectionKindE eKind, FlavourT eFlavour);
const char* GetHeightKindName(CVT::HeightKindE eKind);
const char* GetSystemKindName(CVT::SystemKindE eKind);

} // namespace EXP
