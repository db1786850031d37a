#pragma once

#include "HOST_SitePanel.hpp"

#include <QElapsedTimer>

namespace HOST {

/// The face of the controller, with the site beside it: draws a screen, and turns keys and touches into inputs. It
/// works in nominal pixels and needs no window, so a shot shows just what the window does.
class DisplayC {
public:
    explicit DisplayC(SurroundingsI& oSurroundings) : m_oSurroundings(oSurroundings), m_oSite(oSurroundings, m_oState)
    {
    }

    void Show(GUI::ScreenC oScreen);
    QSize GetSize() const;
    void Paint(QPainter& oPainter);
    ViewStateC& GetState() { return m_oState; }
    bool ShowsProgress() const { return m_oScreen.oProgress && !m_oScreen.oMessage; }

    void OnKey(int nKey, Qt::KeyboardModifiers eModifiers, const QString& strText);
    void OnTap(QPointF oPlace);
    void OnHold(QPointF oPlace);
    /// Whether a long press there means more than a tap, as on a map.
    bool TakesHold(QPointF oPlace) const;
    void OnDrag(QPointF oStart, QPointF oPlace, QPointF oMove);
    void OnWheel(QPointF oPlace, double dNotches);

private:
    template <class HandlerT, class... ArgumentsT>
    bool Touch(HandlerT HotSpotC::*pfnHandler, QPointF oPlace, ArgumentsT... oArguments);
    void OpenContextMenu();
    void DropFinishedOverlay();
    void OnFunctionKey(int nPosition);
    bool OnGlobalKey(int nKey, Qt::KeyboardModifiers eModifiers);
    bool OnLineKey(const GUI::ScreenControlC& oLine, int nKey, const QString& strText);
    bool OnListKey(const GUI::ScreenControlC& oList, int nKey, const QString& strText);
    bool OnMapKey(const GUI::ScreenControlC& oMap, int nKey);
    void OnPlainKey(int nKey);

    SurroundingsI& m_oSurroundings;
    GUI::ScreenC m_oScreen;
    ViewStateC m_oState;
    SitePanelC m_oSite;
    std::vector<HotSpotC> m_oHotSpots;
    std::optional<int> m_nKeyAfterEdit; ///< Pressed during an edit; it counts once the value has been taken.
    QString m_strSearch;
    QElapsedTimer m_oSinceSearch;
};

} // namespace HOST
