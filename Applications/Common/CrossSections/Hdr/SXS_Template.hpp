#pragma once

#include "ODM_Database.hpp"

#include <algorithm>
#include <vector>

namespace SXS {

inline constexpr std::size_t MAX_NUM_OF_TEMPLATES = 50;
inline constexpr std::size_t MAX_NUM_OF_ELEMENTS_IN_TEMPLATE = 50;

/// The outcome of a template operation.
enum SxsStatusE {
    Sxs_Ok = 0,
    Sxs_NoElement = 1, ///< a template read no element, and is left out
    Sxs_Failed = 2,
    Sxs_NoDatabase = 3,
    Sxs_NotFound = 5,
    Sxs_OutOfRange = 6
};

/// What the element editor offers.
enum SxsCodeTypeE { SCT_Undefined = 0, SCT_FreeCode = 1, SCT_ThematicCodes = 2 };
/// When an element's free code is recorded: 0.1 s before its point, or after it.
enum CodingRecCodeE { CRC_Undefined = 0, CRC_BeforeMeas = 1, CRC_AfterMeas = 2 };

/// The code types that an element stores: 2 a free code, 3 a point code, 4 a line or area code, 0 none; 5 is the last
/// of the thematic kinds that a stored template may hold.
enum ElementCodeTypeE { ECT_None = 0, ECT_Free = 2, ECT_Point = 3, ECT_LineOrArea = 4, ECT_LastThematic = 5 };

SxsCodeTypeE GetCodeType(int nStoredType);

/// One element of a template: the code and attribute that its points get.
struct TemplateElementC {
    unsigned m_ucNumber = 255; ///< 1-based place in its template
    int m_eCodeType = ECT_None;
    int m_eCodingRecCode = CRC_Undefined;
    StringC m_strCodeName; ///< empty for none
    StringC m_strAttribute;
    bool m_bAttributeFixed = false;
    /// Copies of the template's, for its points: the attribute's number from 0 to 19, and whether it shows.
    unsigned m_ucAttributeNum = 0;
    bool m_bShowAttribute = false;

    bool HasCode() const { return !m_strCodeName.IsEmpty(); }
    bool IsFreeCode() const { return m_eCodeType == ECT_Free; }
    /// When the free code of a point stored at that time is recorded, in days: a tenth of a second before it, or
    /// after it; an element of no timing is reported and recorded after it.
    double GetFreeCodeTime(double dPointTime) const;
    bool operator==(const TemplateElementC&) const = default;
};

/// An ordered list of elements; element i carries number i + 1.
struct TemplateC {
    StringC m_strName;
    std::vector<TemplateElementC> m_vecElements;
    unsigned m_ucAttributeNum = 0;
    bool m_bShowAttribute = false;

    void Renumber();
    bool operator==(const TemplateC&) const = default;
};

/// The templates of a job, kept in its attachments "SxsTemplates" and "SxsTemplate00" to "SxsTemplate49".
class TemplateCollectionC {
public:
    std::vector<TemplateC> m_vecTemplates;

    void SetDatabase(const ODM::DbDatabaseC& oJob) { m_oJob = oJob; }
    const ODM::DbDatabaseC& GetDatabase() const { return m_oJob; }

    /// The number of templates after the last read or write; 255 before the first.
    unsigned GetNumOfTemplates() const { return m_ucNumOfTemplatesRead; }
    /// The first of that name. Sxs_NotFound, with the index 255, for an empty name or none.
    SxsStatusE FindTemplate(const StringC& strName, TemplateC& oTemplate, unsigned* pucIndex = nullptr) const;
    const StringC& GetTemplateNameLast() const { return m_strTemplateNameLast; }
    void SetTemplateNameLast(const StringC& strName) { m_strTemplateNameLast = strName; }

    /// Reads every template. Any database error fails the whole read, so that nothing is written over the job's
    /// templates from a partial one. Codes that the job does not know are read as none. May throw `ODM::DbErrorC`.
    SxsStatusE ReadTemplates();
    /// Rewrites every template, in the order of the list. Call it in a transaction: a failure must undo it all.
    SxsStatusE WriteTemplates();
    /// The name of the template last chosen. Call it in a transaction.
    void WriteTemplateNameLastUsed();

private:
    ODM::DbDatabaseC m_oJob;
    unsigned m_ucNumOfTemplatesRead = 255;
    StringC m_strTemplateNameLast;
};

} // namespace SXS
