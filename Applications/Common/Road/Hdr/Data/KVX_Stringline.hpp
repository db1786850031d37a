#pragma once

#include "Data/KVX_CrossSection.hpp"
#include "KSN_Stringline.hpp"

namespace KVX {

/// A line of the design, with where it comes from and what the surveyor has allowed beyond its ends.
class RoadStringlineC : public KSN::StringlineC {
public:
    SourceT GetSource() const { return m_eSource; }
    void SetSource(SourceT eSource) { m_eSource = eSource; }
    ElementIdentityC GetIdentity() const { return {GetUniqueId(), m_eSource}; }

    /// The node of the crossing nearest to the straight's start, which is empty if there is none. Null only for an
    /// unusable straight.
    CrossSectionNodePtrC Cut(const GMP::LineC& oCut) const;

    /// The best foot of a point; see ReduceToBestProjectionResult. Never null: without a foot it is empty.
    KSN::ProjectionPtrC Project(const GMP::Point3DC& oPoint, const ValueC& oNearDistance = {}) const;

    /// Tells the surveyor of a gap, and empties the values of a result that lie in one or on an extension that was not
    /// accepted.
    void ConfirmExtensions(KSN::Project3DResultC& oResult);

    /// The status that counts as usable besides EXT_None.
    KSN::ExtStatusE GetAcceptedExtStatus(KSN::AlignmentE eAlignment) const { return m_aoStates[eAlignment].eAccepted; }
    /// EXT_None leaves an alignment as it is.
    void SetAcceptedExtStatuses(KSN::ExtStatusE eHorizontal, KSN::ExtStatusE eVertical);
    /// Whether the surveyor has neither accepted the status nor been told of it.
    bool IsExtStatusNew(KSN::AlignmentE eAlignment, KSN::ExtStatusE eStatus) const;
    /// Whether the surveyor was asked about this alignment's extension before; from now on that is so.
    bool TestAndSetMessageShown(KSN::AlignmentE eAlignment, KSN::ExtStatusE eStatus);
    /// Forgets the answers, so that the surveyor is asked again.
    void ResetExtStatuses() { m_aoStates = {}; }

    void Clear() override;

private:
    struct ExtensionStateC {
        KSN::ExtStatusE eAccepted = KSN::EXT_None;
        KSN::ExtStatusE eAnswered = KSN::EXT_None;
        bool bAsked = false;
    };

    void ReportGaps(const KSN::Project3DResultC& oResult);
    bool MayUse(KSN::AlignmentE eAlignment, KSN::ExtStatusE eStatus) const;

    std::array<ExtensionStateC, 2> m_aoStates{};
    SourceT m_eSource = SD_RoadJob;
};

using RoadStringlinePtrC = GMP::RefCountPtrC<RoadStringlineC>;

constexpr bool IsOnExtension(KSN::ExtStatusE eStatus)
{
    return eStatus == KSN::EXT_Start || eStatus == KSN::EXT_End;
}

} // namespace KVX
