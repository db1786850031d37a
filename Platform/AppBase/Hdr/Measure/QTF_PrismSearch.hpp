#pragma once

#include "GUI_Controller.hpp"
#include "OBS_Observer.hpp"
#include "TPI_Sensor.hpp"

namespace QTF {

/// Releases the instrument's lock on a prism, so that it can be switched, turned or given another search. True
/// when it holds none afterwards.
bool LockOut();

struct PrismSearchC {
    enum SearchKindT {
        SK_QLXWindowStatic = 0, ///< In the instrument's search window: the fixed one round the telescope, or the
                                ///< configured one when the configuration says so.
        SK_VL360Degree = 1,     ///< All round.
        SK_VLWindow = 3         ///< In the configured window, whatever the configuration says.
    };
};

/// Searches for the prism and closes with the outcome: `EC_KEY_CONT` when it points at one, `EC_SEARCH_AGAIN` or
/// `EC_NOT_FOUND` as `SetSearchAgain` chose when it found none, `EC_KEY_ESC` after Cancel. With the lock mode set the
/// instrument then holds the prism.
class PrismSearchControllerC : public GUI::ControllerC {
public:
    enum ExitCodeT { EC_SEARCH_AGAIN = 1001, EC_NOT_FOUND = 1002 };

    explicit PrismSearchControllerC(PrismSearchC::SearchKindT eKind = PrismSearchC::SK_QLXWindowStatic);
    ~PrismSearchControllerC() override;

    PrismSearchC::SearchKindT GetSearchKind() const { return m_eKind; }
    /// On: a search that finds nothing closes with `EC_SEARCH_AGAIN`, so that the caller tries a wider one.
    void SetSearchAgain(bool bOn) { m_bSearchAgain = bOn; }
    bool IsSearchAgain() const { return m_bSearchAgain; }

protected:
    void OnEnter() override;
    void OnLeave(int nExitCode) override;
    /// The search has ended: 1 when a prism was found, else the instrument's `TPI::ErrorT`. This one closes.
    virtual void OnSearchResult(int nResult);

private:
    void OnSensorEvent(int nCode, int nValue);
    void Cancel();

    PrismSearchC::SearchKindT m_eKind;
    bool m_bSearchAgain = false;
    bool m_bSearching = false;
    TPI::SearchWindowC m_oWindow;
    OBS::ObserverC m_oSensorObserver{this, &PrismSearchControllerC::OnSensorEvent};
};

} // namespace QTF
