#pragma once

#include "Measure/QTF_PrismSearch.hpp"

namespace PLK {

/// A search window by its edges, in instrument directions (radians, each in [0, 2π)): the search runs from the left
/// edge clockwise to the right one, through zero where the right one is the smaller; upper is the smaller zenith angle.
struct SearchLimitsC {
    double dHzLeft = 0.0;
    double dHzRight = 0.0;
    double dVUpper = 0.0;
    double dVLower = 0.0;
};

/// What a prism area search asks of the tracking that runs it.
class AreaSearchHostI {
public:
    /// Which search the machine computer hears of.
    enum SearchEventT { SE_Prediction = 0, SE_Window = 1, SE_Scan = 2 };

    virtual ~AreaSearchHostI() = default;
    virtual void StopMeasurement() = 0;
    /// The instrument's own search in its window round the telescope.
    virtual void StartWindowSearch() = 0;
    /// A scan of the window.
    virtual void StartAreaSearch(const SearchLimitsC& oLimits) = 0;
    virtual void SendSearchEvent(SearchEventT eKind) = 0;
    virtual void SendPrismNotFound() = 0;
    /// The instrument's own search all round; only the combined operation asks for it.
    virtual void Start360Search() {}
};

/// Decides how a lost or sought prism is searched, and with which window.
///
/// Mode 0 searches round the current direction, 50 gon to the left and 51 to the right and 20 gon up and down; mode 1
/// the instrument's configured window, at most 40 gon high; mode 2 the window that `SetWindow` gave. A search that is
/// started again without a new mode narrows the window from the side nearer to where the telescope was when it began.
class PrismAreaSearchProcedureC {
public:
    enum ModeT { SM_AroundTelescope = 0, SM_Configured = 1, SM_Given = 2 };

    explicit PrismAreaSearchProcedureC(AreaSearchHostI& oHost) : m_oHost(oHost) {}

    /// With search options, mode 0 takes the instrument's search configuration as it is set: its kind of search, and
    /// its window if that is switched on.
    void SetMode(int nMode, bool bUseSearchOptions);
    /// Back to the mode before the last `SetMode`.
    void RestoreMode();
    int GetMode() const { return m_nMode; }
    void SetWindow(const SearchLimitsC& oLimits) { m_oLimits = oLimits; }
    const SearchLimitsC& GetWindow() const { return m_oLimits; }
    /// Where the telescope pointed when the window was built: a search that found nothing turns back there.
    void GetStartDirection(double& dHz, double& dV) const;

    void Start();
    /// Builds or narrows the window round the direction given and starts the scan.
    void ComputeWindow(double dHz, double dV);
    /// The telescope's direction now, where a search that builds no window turns back to.
    void RememberStartDirection();

private:
    AreaSearchHostI& m_oHost;
    bool m_bLeftEdgeFollows = true;
    bool m_bUseSearchOptions = false;
    bool m_bFirst = true;
    bool m_bSavedFirst = true;
    int m_nMode = SM_AroundTelescope;
    int m_nSavedMode = SM_AroundTelescope;
    double m_dStartHz = 0.0;
    double m_dStartV = 0.0;
    SearchLimitsC m_oLimits;
};

/// A scan of a window: the window goes into the instrument's search configuration for the search, and the one that
/// was there comes back when the controller goes. It closes with `EC_PRISM_FOUND` or `EC_NOT_FOUND`.
class PrismAreaSearchControllerC : public QTF::PrismSearchControllerC {
public:
    static constexpr int EC_PRISM_FOUND = 1000;

    explicit PrismAreaSearchControllerC(const SearchLimitsC& oLimits) : m_oLimits(oLimits) {}

    /// The centre and full widths of a window, as the instrument takes it.
    static TPI::SearchWindowC ToWindow(const SearchLimitsC& oLimits);

protected:
    void OnEnter() override;
    void OnLeave(int nExitCode) override;
    void OnSearchResult(int nResult) override;

private:
    SearchLimitsC m_oLimits;
    std::optional<SDI::PrismSearchSettingsC> m_oSaved;
};

} // namespace PLK
