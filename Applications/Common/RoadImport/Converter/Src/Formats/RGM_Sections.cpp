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

std::vector<ComposedPntC> ReadPoints(const DocObjectC& oForm, const char* szLocation)
{
    std::vector<ComposedPntC> aoPoints;
    for (const DocObjectC* poPoint : CNV::GetChildren(oForm, "tsf:ComposedPnt")) {
        if (poPoint->GetAttributeOrEmpty("location") != szLocation)
            continue;
        UTL::ScannerC oScanner(poPoint->GetText().Utf8());
        const std::optional<double> oFirst = oScanner.Number();
        if (const std::optional<double> oSecond = oScanner.Number())
            aoPoints.push_back({poPoint->GetAttributeOrEmpty("code"), GetKind(*poPoint), *oFirst, *oSecond});
        else
            CNV::LogBadData(poPoint->GetPosition());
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
    const double dChainage = CNV::GetNumber(oXSection, "cumulativeDist");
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
    const std::vector<ComposedPntC> aoCentre = ReadPoints(*oForm.rElement, "Center");
    const double dProfileHeight = GetProfileHeight(oForm.dChainage);
    if (aoCentre.empty() || CNV::AlignmentElmC::IsNullHeight(dProfileHeight))
        return UTL::Log::Instance().Warning(UTL::Format(CNV::LOG_SECTION_LEFT_OUT, strForm, oForm.dChainage));

    CNV::NameTableT oShortNames;
    const auto GetName = [&](const ComposedPntC& oPoint) {
        return CNV::MakeShortName(oShortNames, strForm + oPoint.strCode);
    };
    CNV::CrSection oSection{oForm.dChainage};
    std::vector<CrVertex>& aoVertices = oSection.aoVertices;
    const auto AddSide = [&](const char* szLocation, double dSide) {
        for (const ComposedPntC& oPoint : ReadPoints(*oForm.rElement, szLocation)) {
            aoVertices.push_back(ComputeSidePoint(oPoint, dSide, aoVertices.back(), dProfileHeight));
            aoVertices.back().SetName(GetName(oPoint));
        }
    };
    aoVertices.emplace_back(GetName(aoCentre.back()), aoCentre.back().dFirst, dProfileHeight + aoCentre.back().dSecond);
    AddSide("Left", -1.0);
    std::ranges::reverse(aoVertices);
    AddSide("Right", 1.0);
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
