#pragma once

#include "Setout/KVX_SetoutModel.hpp"

/// The setout model of each kind of method: which groups of items it has, and which records it writes.
namespace KVX {

/// Writes a kind's records all or not at all, and shows a failure.
class RoadMethodModelC : public SetoutModelC {
public:
    bool StoreSetoutPoint(const ODM::DbRefC& oPoint) override;
    bool StoreApplSettings() override;
    /// "Stake" or "Check", and the kind.
    void WriteMethodName(DbHeaderAccessorC& oRecord) const override;

protected:
    explicit RoadMethodModelC(const char* szKind) : m_szKind(szKind) {}

    virtual void WritePoint(const ODM::DbRefC& oPoint) const = 0;
    virtual void WriteHeader(ODM::DbGenericResultC& oHeader) const = 0;

private:
    const char* m_szKind;
};

class StringlineModelC : public RoadMethodModelC {
public:
    StringlineModelC();

protected:
    void WritePoint(const ODM::DbRefC& oPoint) const override;
    void WriteHeader(ODM::DbGenericResultC& oHeader) const override;
};

class XSlopeModelC : public RoadMethodModelC {
public:
    XSlopeModelC();

protected:
    void WritePoint(const ODM::DbRefC& oPoint) const override;
    void WriteHeader(ODM::DbGenericResultC& oHeader) const override;
};

class CrownModelC : public RoadMethodModelC {
public:
    CrownModelC();

protected:
    void WritePoint(const ODM::DbRefC& oPoint) const override;
    void WriteHeader(ODM::DbGenericResultC& oHeader) const override;
};

class LayerModelC : public RoadMethodModelC {
public:
    LayerModelC();

protected:
    void WritePoint(const ODM::DbRefC& oPoint) const override;
    void WriteHeader(ODM::DbGenericResultC& oHeader) const override;
};

/// Of design slopes and manual ones alike.
class SlopeModelC : public RoadMethodModelC {
public:
    SlopeModelC();

    /// Whether the surveyor's slope counts: in a manual method, or in place of a design slope.
    bool IsManual() const;

protected:
    void WritePoint(const ODM::DbRefC& oPoint) const override;
    void WriteHeader(ODM::DbGenericResultC& oHeader) const override;
};

/// It has no items of the centreline.
class DtmModelC : public RoadMethodModelC {
public:
    DtmModelC();

    void WriteMethodName(DbHeaderAccessorC& oRecord) const override;

protected:
    void WritePoint(const ODM::DbRefC& oPoint) const override;
    void WriteHeader(ODM::DbGenericResultC& oHeader) const override;
};

/// A point of a job against the centreline; see SetoutMethodI::ComputeCentrelineData. It stores nothing.
class PointInfoC : public SetoutModelC {
public:
    explicit PointInfoC(std::unique_ptr<SetoutDataI> poExtraData = nullptr);

    const StringC& GetName() const { return m_strName; }
    void SetName(const StringC& strName) { m_strName = strName; }

    bool StoreSetoutPoint(const ODM::DbRefC& /*oPoint*/) override { return false; }
    bool StoreApplSettings() override { return false; }
    void WriteMethodName(DbHeaderAccessorC& /*oRecord*/) const override {}

private:
    StringC m_strName;
};

} // namespace KVX
