#pragma once

#include <stdexcept>
#include <string>

namespace ODM {

/// Any failure of the job database. The text is fit to be shown to the surveyor.
class DbErrorC : public std::runtime_error {
public:
    enum CodeT {
        DE_NotFound = 30001, ///< no such record or field
        DE_NotOpen,          ///< the handle is empty, or its job has been deleted
        DE_NoSuchJob,
        DE_NotAJob,
        DE_NewerSchema,
        DE_ReadOnly,
        DE_DiskFull,
        DE_Busy, ///< another program holds the file
        DE_Damaged,
        DE_NameTaken,
        DE_BadName,
        DE_NoDevice,
        DE_BadReference, ///< a record refers to one that is not in its job
        DE_Failed,
        DE_ForeignSchema, ///< of another layout, changed by hand, or with a journal that is not Fieldstake's
    };

    DbErrorC(int nCode, const std::string& strText);
    ~DbErrorC() override;

    int GetCode() const { return m_nCode; }
    const char* GetText() const { return what(); }

private:
    int m_nCode;
};

} // namespace ODM
