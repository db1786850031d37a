#pragma once

#include "Data/KVX_Stringline.hpp"
#include "GUI_ListCtrl.hpp"
#include "GUI_Tabs.hpp"

namespace KVX {

/// Lists the stretches of a centreline in which one chainage occurs.
class SelectScopeDialogC : public GUI::TableDialogC {
public:
    explicit SelectScopeDialogC(const KSN::CollectionC<KSN::ScopeC>& aoScopes, KSN::ScopeIdT unCurrent = KSN::NO_SCOPE);

    KSN::ScopeIdT GetSelectedScopeId() const { return static_cast<KSN::ScopeIdT>(m_oList.GetSelectedId()); }

private:
    GUI::ListMultiColCtrlC& m_oList;
};

/// Lets a controller tie a typed chainage to one place on the centreline, where chainage equations give it several.
///
///     if (CheckChainageScope(oChainage))
///         OnScopeSelected(oChainage);
class SelectScopeBaseC {
public:
    virtual ~SelectScopeBaseC();

    /// True if the chainage is complete now; it has no scope if it is in none, or if the surveyor gave up. False if the
    /// list of scopes has opened: the chainage then comes through OnScopeSelected, unless the list is left with back.
    /// The surveyor is offered the scope that the chainage comes with.
    bool CheckChainageScope(ChainageC& oChainage);

protected:
    explicit SelectScopeBaseC(GUI::ControllerC& oOwner) : m_oOwner(oOwner) {}

    virtual void OnScopeSelected(const ChainageC& /*oChainage*/) {}
    /// That of the selected layer.
    virtual RoadStringlinePtrC GetCentreline() const;

    /// For the owner's OnDialogClosed.
    void OnScopeDialogClosed(int nId, int nExitCode);

private:
    GUI::ControllerC& m_oOwner;
    ChainageC m_oPending;
};

/// An override of OnDialogClosed calls this one.
class SelectScopeControllerC : public GUI::ControllerC, public SelectScopeBaseC {
public:
    SelectScopeControllerC() : SelectScopeBaseC(static_cast<GUI::ControllerC&>(*this)) {}

protected:
    void OnDialogClosed(int nId, int nExitCode) override { OnScopeDialogClosed(nId, nExitCode); }
};

/// An override of OnDialogClosed calls this one.
class SelectScopeTabbedControllerC : public GUI::TabbedControllerC, public SelectScopeBaseC {
public:
    SelectScopeTabbedControllerC() : SelectScopeBaseC(static_cast<GUI::ControllerC&>(*this)) {}

protected:
    void OnDialogClosed(int nId, int nExitCode) override { OnScopeDialogClosed(nId, nExitCode); }
};

} // namespace KVX
