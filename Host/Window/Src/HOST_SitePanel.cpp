/*
 * Paints the panel of the simulated site to the right of the screen and lets the user change that
 * site. Paint takes one SiteViewC from m_oSurroundings and hands it to the parts that need it, so
 * plan, coordinates and fault agree within a frame. Functions that run on a later tap ask for the
 * site again, because the painted copy may be out of date. Moves of the pole by plan, buttons or
 * editor all end in MovePole. The plan keeps its centre and scale between frames and is fitted
 * anew when the centre is unset or the pole has left it.
 */
#include "HOST_SitePanel.hpp"

#include <algorithm>
#include <cmath>

namespace HOST {
namespace {

constexpr double INNER_WIDTH = SitePanelC::WIDTH - 24;

/// The panel lies beside the screen, whichever way that stands.
double Left()
{
    return GUI::GetScreenWidth() + 14.0;
}

// A function rather than a constant, as the screen's width changes with its orientation.
QRectF Plan()
{
    return {Left(), 76, INNER_WIDTH, 216};
}
constexpr double ROW_PITCH = 44.0;
constexpr double ROW_HEIGHT = 38.0;
constexpr double STEPS[] = {10.0, 1.0, 0.1, 0.01, 0.001};
constexpr double FARTHEST = 1e8;

QString Metres(double dValue)
{
    return QString::number(dValue, 'g', 8) + " m";
}

constexpr double STATION_SIZE = 28.0;
constexpr double POLE_SIZE = 24.0;
constexpr double PRISM_SIZE = 18.0;
constexpr FontC PRISM_LABEL{12, INK_SOFT, Qt::AlignLeft, true};

} // namespace

// Looks for a place for a label of the given width around a marker: upper right, lower right,
// upper left, lower left, right, left. For a marker at (100, 100) the first one begins at (109,
// 79) and ends at 95, so it just touches the prism's symbol, which spans 91 to 109.
QRectF PlaceSiteLabel(QPointF oPlace, double dWidth, const std::vector<QRectF>& aoTaken)
{
    constexpr double HEIGHT = 16.0, GAP = PRISM_SIZE / 2;
    const QRectF aoCandidates[] = {
        {oPlace.x() + GAP, oPlace.y() - GAP - HEIGHT + 4, dWidth, HEIGHT},
        {oPlace.x() + GAP, oPlace.y() + GAP - 4, dWidth, HEIGHT},
        {oPlace.x() - GAP - dWidth, oPlace.y() - GAP - HEIGHT + 4, dWidth, HEIGHT},
        {oPlace.x() - GAP - dWidth, oPlace.y() + GAP - 4, dWidth, HEIGHT},
        {oPlace.x() + GAP + 2, oPlace.y() - HEIGHT / 2, dWidth, HEIGHT},
        {oPlace.x() - GAP - 2 - dWidth, oPlace.y() - HEIGHT / 2, dWidth, HEIGHT},
    };
    for (const QRectF& oCandidate : aoCandidates)
        if (std::ranges::none_of(aoTaken, [&](const QRectF& oTaken) { return oTaken.intersects(oCandidate); }))
            return oCandidate;
    // Where all six places are taken, the label overlaps something rather than being left out.
    return aoCandidates[0];
}

void SitePanelC::Paint(PainterC& oPainter)
{
    const SiteViewC oSite = m_oSurroundings.GetSite();
    oPainter.Box({static_cast<double>(GUI::GetScreenWidth()), 0, WIDTH, static_cast<double>(GUI::GetScreenHeight())},
                 FRAME_DARK);
    oPainter.Text({Left(), 4, INNER_WIDTH, 26}, "SIMULATED SITE", {13, FRAME_TEXT, Qt::AlignLeft, true});
    PaintSensors(oPainter);
    PaintPlan(oPainter, oSite);
    PaintCoordinates(oPainter, oSite);
    PaintChoices(oPainter, oSite);
}

void SitePanelC::PaintSensors(PainterC& oPainter)
{
    for (const bool bGnss : {false, true}) {
        const bool bActive = bGnss == m_oSurroundings.GetStatus().bGnss;
        oPainter.Button({Left() + (bGnss ? INNER_WIDTH / 2 + 2 : 0), 32, INNER_WIDTH / 2 - 2, ROW_HEIGHT},
                        bGnss ? "GNSS" : "Total station", bActive ? ACCENT : FRAME_RAISED,
                        {16, bActive ? INK : PAPER, {}, true}, [this, bGnss] {
                            // The change of sensor is not made in the tap itself but travels as a
                            // call inside an input, to run where that is handled.
                            m_oState.Send({.eKind = GUI::InputC::IK_Call,
                                           .fnCall = [this, bGnss] { m_oSurroundings.ChooseSensor(bGnss); }});
                        });
    }
}

void SitePanelC::Fit(const SiteViewC& oSite)
{
    // The station, the pole and the prisms.
    GridPointC oLow = oSite.oStation, oHigh = oSite.oStation;
    for (const GridPointC& oPoint : {oSite.oPole}) {
        oLow = {std::min(oLow.dEast, oPoint.dEast), std::min(oLow.dNorth, oPoint.dNorth)};
        oHigh = {std::max(oHigh.dEast, oPoint.dEast), std::max(oHigh.dNorth, oPoint.dNorth)};
    }
    for (const PrismViewC& oPrism : oSite.oPrisms) {
        oLow = {std::min(oLow.dEast, oPrism.oPoint.dEast), std::min(oLow.dNorth, oPrism.oPoint.dNorth)};
        oHigh = {std::max(oHigh.dEast, oPrism.oPoint.dEast), std::max(oHigh.dNorth, oPrism.oPoint.dNorth)};
    }
    m_oCentre = {std::midpoint(oLow.dEast, oHigh.dEast), std::midpoint(oLow.dNorth, oHigh.dNorth)};
    // The larger extent fills half of the plan's height, which leaves room for labels and for
    // moving the pole. A spread of 54 m gives 108 / 54 = 2 pixels per metre; the floor of 10 m
    // avoids dividing by zero when the points coincide.
    m_dScale = 0.5 * Plan().height() / std::max({oHigh.dEast - oLow.dEast, oHigh.dNorth - oLow.dNorth, 10.0});
}

// Needs m_oCentre to be set. North counts upwards but y downwards, hence the swapped difference:
// at scale 2, a point 10 m east and 5 m north of the centre lies 20 right of it and 10 above.
QPointF SitePanelC::ToPlan(const GridPointC& oPoint) const
{
    return Plan().center() + QPointF(oPoint.dEast - m_oCentre->dEast, m_oCentre->dNorth - oPoint.dNorth) * m_dScale;
}

void SitePanelC::PaintGrid(PainterC& oPainter) const
{
    // The smallest power of ten that puts the lines at least 14 pixels apart. At scale 2, 14 / 2 =
    // 7 m goes up to 10 m, which is 20 pixels.
    const double dSpacing = std::pow(10.0, std::ceil(std::log10(14.0 / m_dScale)));
    const double dPitch = dSpacing * m_dScale;
    // The grid node nearest to the centre. Lines counted from it stay at round coordinates when
    // the plan moves.
    const QPointF oNode = ToPlan(
        {std::round(m_oCentre->dEast / dSpacing) * dSpacing, std::round(m_oCentre->dNorth / dSpacing) * dSpacing});
    // The node may lie up to half a pitch off the centre, so one more line on both sides is needed
    // to reach the edges.
    const int nLines = static_cast<int>(Plan().width() / dPitch / 2) + 1;
    for (int nLine = -nLines; nLine <= nLines; ++nLine) {
        oPainter.Box({oNode.x() + nLine * dPitch, Plan().top(), 1, Plan().height()}, RULE);
        oPainter.Box({Plan().left(), oNode.y() + nLine * dPitch, Plan().width(), 1}, RULE);
    }
    oPainter.Text({Plan().left() + 8, Plan().bottom() - 24, 120, 20}, "Grid " + Metres(dSpacing), {13, INK_SOFT});
    oPainter.Text({Plan().right() - 28, Plan().top() + 16, 20, 18}, "N", {14, INK_SOFT, Qt::AlignHCenter, true});
    oPainter.Chevron({Plan().right() - 18, Plan().top() + 12}, Qt::UpArrow, INK_SOFT, 5);
}

void SitePanelC::PaintPlan(PainterC& oPainter, const SiteViewC& oSite)
{
    // The test for a centre must come first, because ToPlan reads it. While the pole stays in view
    // nothing is refitted, so the plan does not jump under a drag.
    if (!m_oCentre || !Plan().contains(ToPlan(oSite.oPole)))
        Fit(oSite);
    oPainter.Box(Plan(), PAPER_SHADED, 7);
    const ClipC oClip(oPainter, Plan());
    PaintGrid(oPainter);

    // The markers first, then the prisms' labels where they cover none of them.
    std::vector<QRectF> aoTaken;
    const QPointF oStation = ToPlan(oSite.oStation);
    // A station farther off than 100 plan widths is left out together with its sight line, which
    // keeps the pixel coordinates within bounds.
    if (QLineF(oStation, Plan().center()).length() < 100 * Plan().width()) {
        // The bearing is in radians, clockwise from north: 0 points up and half of pi to the
        // right. A length of 101 widths carries the line past the centre even from the farthest
        // station that is drawn.
        const QPointF oSight = QPointF(std::sin(oSite.dBearing), -std::cos(oSite.dBearing)) * 101 * Plan().width();
        if (!m_oSurroundings.GetStatus().bGnss)
            oPainter.Stroke(QList<QPointF>{oStation, oStation + oSight}, ALERT, 1.0);
        aoTaken.push_back(Around(oStation, STATION_SIZE, STATION_SIZE));
        oPainter.Picture(aoTaken.back(), RSC::PIC_Station);
    }
    for (const PrismViewC& oPrism : oSite.oPrisms) {
        aoTaken.push_back(Around(ToPlan(oPrism.oPoint), PRISM_SIZE, PRISM_SIZE));
        oPainter.Picture(aoTaken.back(), RSC::PIC_Reflector);
    }
    aoTaken.push_back(Around(ToPlan(oSite.oPole), POLE_SIZE, POLE_SIZE));
    oPainter.Picture(aoTaken.back(), m_oSurroundings.GetStatus().bGnss ? RSC::PIC_GnssTarget : RSC::PIC_Reflector);
    for (const PrismViewC& oPrism : oSite.oPrisms) {
        const QString strName = QString::fromStdString(oPrism.strName);
        // The label joins the taken places, so the names that follow avoid it as well as the
        // markers.
        aoTaken.push_back(
            PlaceSiteLabel(ToPlan(oPrism.oPoint), PainterC::GetTextWidth(strName, PRISM_LABEL) + 2, aoTaken));
        oPainter.Text(aoTaken.back(), strName,
                      {PRISM_LABEL.nSize, oPrism.bBlocked ? ALERT : INK_SOFT, Qt::AlignLeft, PRISM_LABEL.bBold});
    }

    oPainter.AddHotSpot({.oRect = Plan(),
                         .fnTap = [this](QPointF oPlace) { PutPole(oPlace); },
                         .fnDrag = [this](QPointF oPlace, QPointF) { PutPole(oPlace); },
                         .fnWheel =
                             [this](QPointF, double dNotches) {
                                 // Zooming centres the plan on the pole, which therefore stays in
                                 // view. A notch changes the scale by 1.5, so two make 2.25; the
                                 // limits keep it above zero for the divisions by it.
                                 m_oCentre = m_oSurroundings.GetSite().oPole;
                                 m_dScale = std::clamp(m_dScale * std::pow(1.5, dNotches), 1e-5, 1e4);
                             }});
    const QRectF oFit(Plan().right() - 42, Plan().bottom() - 42, 36, 36);
    oPainter.Box(oFit, PAPER, 7, BORDER);
    oPainter.Picture(oFit.adjusted(6, 6, -6, -6), RSC::PIC_Fit);
    // Without a centre, the next PaintPlan calls Fit.
    oPainter.OnTap(oFit, [this] { m_oCentre.reset(); });
}

void SitePanelC::PaintCoordinates(PainterC& oPainter, const SiteViewC& oSite)
{
    static constexpr std::pair<const char*, double GridPointC::*> AXES[] = {
        {"Easting", &GridPointC::dEast}, {"Northing", &GridPointC::dNorth}, {"Height", &GridPointC::dHeight}};
    for (int nAxis = 0; nAxis < 3; ++nAxis) {
        const auto& oAxis = AXES[nAxis];
        const QRectF oField(Left(), Plan().bottom() + 8 + nAxis * ROW_PITCH, INNER_WIDTH - 92, ROW_HEIGHT);
        oPainter.Box(oField, FRAME, 7, FRAME_RAISED);
        oPainter.Text(oField.adjusted(10, 0, 0, 0), QString(oAxis.first[0]), {15, ACCENT, Qt::AlignLeft, true});
        oPainter.Text(oField.adjusted(26, 0, -10, 0), QString::number(oSite.oPole.*oAxis.second, 'f', 3),
                      {18, PAPER, Qt::AlignRight, true});
        // The reference to oAxis outlives this call only because AXES is static.
        oPainter.OnTap(oField, [this, &oAxis] { EditCoordinate(QString(oAxis.first) + " of the pole", oAxis.second); });
        // One of the three arguments gets the sign and the others 0: minus at Northing calls
        // Walk(0, -1, 0).
        for (const int nSign : {-1, 1})
            oPainter.Button({oField.right() + (nSign < 0 ? 4 : 50), oField.top(), 42, ROW_HEIGHT},
                            nSign < 0 ? "−" : "+", FRAME_RAISED, {22, PAPER, {}, true},
                            [=, this] { Walk(nSign * (nAxis == 0), nSign * (nAxis == 1), nSign * (nAxis == 2)); });
    }
}

void SitePanelC::PaintChoices(PainterC& oPainter, const SiteViewC& oSite)
{
    const QRectF oFault(Left(), Plan().bottom() + 8 + 3 * ROW_PITCH, INNER_WIDTH - 92, ROW_HEIGHT);
    std::vector<ChooserC::EntryC> oFaults;
    for (const std::string& strFault : oSite.oFaults)
        oFaults.push_back({ToQt(strFault)});
    // Entry 0 counts as no fault and keeps the plain colour. The list must contain nFault, as at()
    // throws otherwise.
    oPainter.Button(oFault, oFaults.at(oSite.nFault).strText, oSite.nFault == 0 ? FRAME_RAISED : ALERT,
                    {15, PAPER, {}, true}, [this, oFaults, nFault = oSite.nFault] {
                        m_oState.poOverlay =
                            std::make_unique<ChooserC>("Simulated fault", oFaults, nFault, [this](int nIndex) {
                                // A negative index from the chooser leaves the fault as it is.
                                if (nIndex >= 0)
                                    m_oSurroundings.SetFault(nIndex);
                            });
                    });
    // Goes through the steps from 10 m down to 0.001 m and then starts again at 10 m.
    oPainter.Button({oFault.right() + 4, oFault.top(), 88, ROW_HEIGHT}, "± " + Metres(STEPS[m_nStep]), FRAME_RAISED,
                    {15, PAPER, {}, true}, [this] { m_nStep = (m_nStep + 1) % static_cast<int>(std::size(STEPS)); });
}

void SitePanelC::Walk(int nEast, int nNorth, int nUp)
{
    const GridPointC oPole = m_oSurroundings.GetSite().oPole;
    const double dStep = STEPS[m_nStep];
    MovePole({oPole.dEast + nEast * dStep, oPole.dNorth + nNorth * dStep, oPole.dHeight + nUp * dStep});
}

void SitePanelC::PutPole(QPointF oPlace)
{
    // The centre may have been reset by the fit button since the last painting. The margin of 2
    // keeps a dragged pole inside the plan, where it does not cause a refit.
    if (!m_oCentre || !Plan().adjusted(2, 2, -2, -2).contains(oPlace))
        return;
    // The reverse of ToPlan: at scale 2, a tap 20 right of the centre and 10 above it means 10 m
    // east and 5 m north. The plan has no height, so the pole keeps its own.
    const QPointF oOffset = (oPlace - Plan().center()) / m_dScale;
    MovePole(
        {m_oCentre->dEast + oOffset.x(), m_oCentre->dNorth - oOffset.y(), m_oSurroundings.GetSite().oPole.dHeight});
}

void SitePanelC::EditCoordinate(const QString& strLabel, double GridPointC::*pdCoordinate)
{
    const QString strValue = QString::number(m_oSurroundings.GetSite().oPole.*pdCoordinate, 'f', 3);
    m_oState.poOverlay =
        std::make_unique<EditorC>(EditorC::FieldC{strLabel, strValue, "m", true}, [=, this](const QString& strEntered) {
            bool bNumber = false;
            // Read when the entry is confirmed, so the other two coordinates are those of that
            // moment and not of the editor's opening.
            GridPointC oPole = m_oSurroundings.GetSite().oPole;
            oPole.*pdCoordinate = strEntered.toDouble(&bNumber);
            if (bNumber && std::abs(oPole.*pdCoordinate) < FARTHEST)
                MovePole(oPole);
        });
}

void SitePanelC::MovePole(const GridPointC& oTip)
{
    m_oSurroundings.MovePole(oTip);
    // Sent after the move, so whoever handles the input finds the pole at its new place.
    m_oState.Send({});
}

} // namespace HOST
