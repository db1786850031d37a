#include "CNV_LogTexts.hpp"
#include "Formats/RGM_Elements.hpp"
#include "Model/CNV_Parser.hpp"
#include "Model/CNV_XmlReading.hpp"
#include "UTL_Log.hpp"
#include "UTL_Scanner.hpp"

namespace RGM {
namespace {

using CNV::CrVertex;
using XML::DocObjectC;

/// What the two numbers of a point are. The first two kinds go on from the point before.
enum KindE {
    PK_Percent,    ///< width, and grade in per cent rising to the right
    PK_Rate,       ///< rise, and width per rise
    PK_WidthHeight ///< from the alignment, and above its profile
};

struct ComposedPntC {
    StringC strCode;
    KindE eKind = PK_WidthHeight;
    double dFirst = 0.0;
    double dSecond = 0.0;
};

KindE GetKind(const DocObjectC& oPoint)
{
    KindE eKind = PK_WidthHeight;
    for (const auto& [strName, strValue] : oPoint.GetAttributes()) {
        if (strName == "dataType" || strName == "slopeType")
            eKind = strValue == "Percent"       ? PK_Percent
                    : strValue == "Rate"        ? PK_Rate
                    : strValue == "WidthHeight" ? PK_WidthHeight
                                                : eKind;
    }
    return eKind;
}

using PointsT = std::vector<ComposedPntC>;

/// Nothing if the numbers of a point cannot be read: the points after it would be placed from a wrong one. Grades and
/// ratios have no unit; the other values are lengths in the file's unit.
std::optional<PointsT> ReadPoints(const DocObjectC& oForm, const char* szLocation, double dFactor)
{
    PointsT aoPoints;
    for (const DocObjectC* poPoint : CNV::GetChildren(oForm, "tsf:ComposedPnt")) {
        if (poPoint->GetAttributeOrEmpty("location") != szLocation)
            continue;
        UTL::ScannerC oScanner(poPoint->GetText().Utf8());
        const std::optional<double> oFirst = oScanner.Number();
        const std::optional<double> oSecond = oScanner.Number();
        if (!oSecond || !oScanner.Rest().empty()) {
            CNV::LogBadData(poPoint->GetPosition());
            return std::nullopt;
        }
        const KindE eKind = GetKind(*poPoint);
        const bool bSecondIsLength = eKind == PK_WidthHeight || std::string_view(szLocation) == "Center";
        aoPoints.push_back({poPoint->GetAttributeOrEmpty("code"), eKind, *oFirst * dFactor,
                            bSecondIsLength ? *oSecond * dFactor : *oSecond});
    }
    return aoPoints;
}

/// dSide is -1 on the left and 1 on the right.
CrVertex ComputeSidePoint(const ComposedPntC& oPoint, double dSide, const CrVertex& oInner, double dProfileHeight)
{
    const double dWidth = dSide * oPoint.dFirst;
    switch (oPoint.eKind) {
    case PK_Percent: return {{}, oInner.GetOffset() + dWidth, oInner.GetHeight() + dWidth * oPoint.dSecond / 100.0};
    case PK_Rate:
        return {{},
                oInner.GetOffset() + dSide * std::abs(oPoint.dFirst) * oPoint.dSecond,
                oInner.GetHeight() + oPoint.dFirst};
    default: return {{}, dWidth, dProfileHeight + oPoint.dSecond};
    }
}

} // namespace

std::vector<StringC> SectionBuilderC::Add(const DocObjectC& oXSection)
{
    const double dChainage = CNV::GetNumber(oXSection, "cumulativeDist") * m_dFactor;
    if (IsUndefined(dChainage)) {
        CNV::LogBadData(oXSection.GetPosition());
        return {};
    }
    std::vector<StringC> astrNames;
    for (const XML::DocObjectRefT& rForm : oXSection.GetChildren()) {
        if (rForm->GetTag() != "tsf:BuildForm")
            continue;
        if (std::ranges::find(astrNames, rForm->GetNameOrEmpty()) != astrNames.end()) {
            CNV::LogBadData(rForm->GetPosition());
            continue;
        }
        astrNames.push_back(rForm->GetNameOrEmpty());
        Queue({rForm, dChainage}, oXSection.GetAttributeOrEmpty("xSectChg").EqualsNoCase("true"));
    }
    return astrNames;
}

/// Of two forms at one chainage, the one that holds from there on is set a millimetre further: the later if it is
/// marked as a change, else the earlier.
void SectionBuilderC::Queue(BuildFormC oForm, bool bChange)
{
    constexpr double STEP = 0.001;
    const auto [it, bFirst] = m_oPending.try_emplace(oForm.rElement->GetNameOrEmpty(), oForm);
    if (bFirst)
        return;
    BuildFormC& oPending = it->second;
    const bool bSameChainage = std::abs(oForm.dChainage - oPending.dChainage) < CNV::SECTION_TOLERANCE;
    if (!bSameChainage || bChange)
        std::swap(oForm, oPending);
    if (bSameChainage)
        oPending.dChainage = oForm.dChainage + STEP;
    BuildSection(oForm);
}

void SectionBuilderC::Finish()
{
    for (const auto& [strName, oForm] : std::exchange(m_oPending, {}))
        BuildSection(oForm);
}

void SectionBuilderC::BuildSection(const BuildFormC& oForm)
{
    const StringC strForm = oForm.rElement->GetNameOrEmpty();
    const std::optional<PointsT> oCentre = ReadPoints(*oForm.rElement, "Center", m_dFactor);
    const std::optional<PointsT> oLeft = ReadPoints(*oForm.rElement, "Left", m_dFactor);
    const std::optional<PointsT> oRight = ReadPoints(*oForm.rElement, "Right", m_dFactor);
    if (!oCentre || !oLeft || !oRight)
        return;
    const double dProfileHeight = GetProfileHeight(oForm.dChainage);
    if (oCentre->empty() || CNV::AlignmentElmC::IsNullHeight(dProfileHeight))
        return UTL::Log::Instance().Warning(
            UTL::Format(CNV::LOG_SECTION_LEFT_OUT, strForm, oForm.dChainage / m_dFactor));

    CNV::NameTableT oShortNames;
    const auto GetName = [&](const ComposedPntC& oPoint) {
        return CNV::MakeShortName(oShortNames, strForm + oPoint.strCode);
    };
    CNV::CrSection oSection{oForm.dChainage};
    std::vector<CrVertex>& aoVertices = oSection.aoVertices;
    const auto AddSide = [&](const PointsT& aoPoints, double dSide) {
        for (const ComposedPntC& oPoint : aoPoints) {
            aoVertices.push_back(ComputeSidePoint(oPoint, dSide, aoVertices.back(), dProfileHeight));
            aoVertices.back().SetName(GetName(oPoint));
        }
    };
    const ComposedPntC& oCentrePoint = oCentre->back();
    aoVertices.emplace_back(GetName(oCentrePoint), oCentrePoint.dFirst, dProfileHeight + oCentrePoint.dSecond);
    AddSide(*oLeft, -1.0);
    std::ranges::reverse(aoVertices);
    AddSide(*oRight, 1.0);
    m_oTarget.AddCrossSection(std::move(oSection), strForm);
}

/// Rounding may put the first or the last section just off the profile.
double SectionBuilderC::GetProfileHeight(double dChainage) const
{
    constexpr double REACH = 0.002;
    const auto it = std::ranges::partition_point(
        m_aspProfile, [&](const GMP::SegmentPtrC& sp) { return sp->GetToPoint().GetX() < dChainage - REACH; });
    if (it == m_aspProfile.end() || (*it)->GetFromPoint().GetX() > dChainage + REACH)
        return UNDEFINED;
    GMP::Point3DC oPoint;
    (*it)->GetPointAtX(dChainage, oPoint, GMP::SegmentC::eExtendEmbedded);
    return oPoint.GetY();
}

} // namespace RGM
