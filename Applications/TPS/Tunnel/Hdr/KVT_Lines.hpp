#pragma once

#include "KVT_Ids.hpp"
#include "Lines/KVX_RoadComboLine.hpp"

/// The lines that show and take the tunnel's items. Each has a factory under (item, road texts), through which the
/// info pages find them.
namespace KVT {

/// A whole number item, such as an element; 0 or less shows as empty.
class LongComboLineC : public KVX::RoadComboLineC {
public:
    LongComboLineC(const StringC& strLabel, int nItemId, bool bInput);
    void Refresh() override;

protected:
    void OnModelChanged(int nCode, int nValue) override;
    void OnInputChanged() override;

private:
    bool m_bInput;
};

/// A fraction that shows in percent.
class PercentComboLineC : public KVX::RoadComboLineC {
public:
    PercentComboLineC(const StringC& strLabel, int nItemId, bool bInput);
    void Refresh() override;

protected:
    void OnModelChanged(int nCode, int nValue) override;
    void OnInputChanged() override;

private:
    bool m_bInput;
};

/// How the point to stake on a profile is given.
class PointModeComboLineC : public KVX::RoadComboLineC {
public:
    PointModeComboLineC();
    void Refresh() override;

protected:
    void OnModelChanged(int nCode, int nValue) override;
    void OnInputChanged() override;
};

/// A line for an item of the tunnel, or null.
std::unique_ptr<GUI::ComboLineCtrlC> CreateTunnelLine(int nItemId);

} // namespace KVT
