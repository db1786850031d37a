/*
 * Draws tables, menus and fields of tiles, and finds the tile that an arrow key leads to.
 * `PaintList` sends tiles one way and everything else the other; both ways fetch rows through
 * `Fetch`, let the shared `oListScroll` settle on an offset, and paint under a clip that cuts
 * drawing and hot spots alike. Each enabled row or tile leaves a hot spot that sends its index.
 * Tiles are placed by `PlaceTiles` for painting and for the arrow keys, so both agree as long as
 * they are given the same width.
 */
#include "HOST_ListView.hpp"

#include <numeric>

namespace HOST {
namespace {

using GUI::InputC;
using GUI::ScreenControlC;
using GUI::ScreenListC;
using GUI::ScreenRowC;

constexpr double HEADER_HEIGHT = 32.0;
constexpr double MENU_ROW_HEIGHT = 52.0;
constexpr double MARGIN = 16.0;
constexpr int TILES_IN_A_ROW = 6;
// Heights of tiles are counted from one row to the next and include a gap of 6, so a tile is drawn
// 85 high at most and 72 at least.
constexpr double TILE_HEIGHT = 91.0;
constexpr double SMALLEST_TILE_HEIGHT = 78.0;
constexpr double HEADING_WIDTH = 30.0;
constexpr double SMALLEST_TILE_WIDTH = 124.0;
const FontC HEADING_FONT{13, INK_SOFT, Qt::AlignHCenter, true};

// Asks for no more rows than the list has left: with 10 rows, 5 from row 8 on become 2. Past the
// end, or without a function to fetch them, the answer is empty.
std::vector<ScreenRowC> Fetch(const ScreenListC& oList, int nFirst, int nRows)
{
    nRows = std::min(nRows, oList.nCount - nFirst);
    return nRows > 0 && oList.fnFetchRows ? oList.fnFetchRows(nFirst, nRows) : std::vector<ScreenRowC>{};
}

QString GetCell(const ScreenRowC& oRow, std::size_t nColumn)
{
    // A row may have fewer cells than the list has columns; the rest stay blank.
    return nColumn < oRow.oCells.size() ? ToQt(oRow.oCells[nColumn]) : QString();
}

void PaintCells(PainterC& oPainter, const QRectF& oRect, const ScreenListC& oList, const ScreenRowC& oRow, FontC oFont)
{
    // A copy, since a list without columns gets default ones here, one for each cell and all of
    // the same weight.
    std::vector<GUI::ScreenColumnC> oColumns = oList.oColumns;
    if (oColumns.empty())
        oColumns.resize(oRow.oCells.size());
    const double dWeights = std::accumulate(oColumns.begin(), oColumns.end(), 0.0,
                                            [](double dSum, const auto& oColumn) { return dSum + oColumn.nWeight; });
    double dLeft = oRect.left() + MARGIN;
    for (std::size_t nColumn = 0; nColumn < oColumns.size(); ++nColumn) {
        // Each column's share includes the margin after it. In a row 416 wide, weights 3 and 1
        // share 400 as 300 and 100, so the cells are 284 and 84 wide and 16 stays free at the
        // right. The lower bound of 1 keeps weights that add up to 0 from dividing by zero.
        const double dWidth = (oRect.width() - MARGIN) * oColumns[nColumn].nWeight / std::max(dWeights, 1.0);
        QRectF oCell(dLeft, oRect.top(), dWidth - MARGIN, oRect.height());
        if (nColumn == 0 && oRow.ePicture != RSC::PIC_None) {
            oPainter.Picture(Around({dLeft + 14, oCell.center().y()}, 28, 28), oRow.ePicture, oRow.bEnabled);
            oCell.setLeft(dLeft + 36);
        }
        oFont.eAlign = oColumns[nColumn].bAlignRight ? Qt::AlignRight : Qt::AlignLeft;
        oPainter.Text(oCell, GetCell(oRow, nColumn), oFont);
        dLeft += dWidth;
    }
}

/// Gives the area that is left for the rows.
QRectF PaintHeader(PainterC& oPainter, const QRectF& oArea, const ScreenListC& oList)
{
    // The titles are made into a row so that `PaintCells` gives them the same columns as the rows
    // below.
    ScreenRowC oTitles;
    for (const auto& oColumn : oList.oColumns)
        oTitles.oCells.push_back(oColumn.strTitle);
    // This also holds for a list without columns, which then gets no header.
    if (std::ranges::all_of(oTitles.oCells, &std::string::empty))
        return oArea;
    const QRectF oHeader(oArea.topLeft(), QSizeF(oArea.width(), HEADER_HEIGHT));
    oPainter.Box(oHeader, RULE);
    PaintCells(oPainter, oHeader, oList, oTitles, {16, INK_SOFT, {}, true});
    return oArea.adjusted(0, HEADER_HEIGHT, 0, 0);
}

void PaintListRow(PainterC& oPainter, const QRectF& oRect, const ScreenListC& oList, const ScreenRowC& oRow,
                  bool bSelected)
{
    oPainter.Box({oRect.left(), oRect.bottom() - 1, oRect.width(), 1}, RULE);
    // Drawn after the rule, so that the selection covers it.
    if (bSelected)
        oPainter.Box(oRect, FOCUS);
    PaintCells(oPainter, oRect, oList, oRow, {20, bSelected ? PAPER : oRow.bEnabled ? INK : INK_FAINT, {}, bSelected});
}

void PaintMenuRow(PainterC& oPainter, const QRectF& oRect, const ScreenRowC& oRow, int nIndex, bool bSelected)
{
    oPainter.Box({oRect.left() + MARGIN, oRect.bottom() - 1, oRect.width() - 2 * MARGIN, 1}, RULE);
    if (bSelected)
        oPainter.Box(oRect.adjusted(6, 1, -10, -1), FOCUS_PALE, 8, FOCUS, 2);
    // The mark holds the row's picture or else its number, counted from 1 as the digit keys of the
    // display count it. It has no action of its own; the whole row is made a hot spot in
    // `PaintRows`.
    const QRectF oMark = Around({oRect.left() + 38, oRect.center().y()}, 32, 32);
    if (oRow.ePicture != RSC::PIC_None)
        oPainter.Picture(oMark.adjusted(-3, -3, 3, 3), oRow.ePicture, oRow.bEnabled);
    else
        oPainter.Button(oMark, QString::number(nIndex + 1), oRow.bEnabled ? FRAME_RAISED : RULE, {17, PAPER, {}, true},
                        {});

    const QRectF oText = oRect.adjusted(72, 0, -48, 0);
    const QString strRemark = GetCell(oRow, 1);
    // With a remark, the name moves up: in a row 52 high it gets 3 to 31 and the remark 28 to 48.
    // Alone, it is centred in the full height.
    oPainter.Text(strRemark.isEmpty() ? oText : oText.adjusted(0, 3, 0, -21), GetCell(oRow, 0),
                  {21, oRow.bEnabled ? INK : INK_FAINT, Qt::AlignLeft, true});
    oPainter.Text(oText.adjusted(0, 28, 0, -4), strRemark, {15, oRow.bEnabled ? INK_SOFT : INK_FAINT});
    if (oRow.bEnabled)
        oPainter.Chevron({oRect.right() - 32, oRect.center().y()}, Qt::RightArrow, INK_FAINT);
}

void PaintRows(PainterC& oPainter, ViewStateC& oState, const QRectF& oArea, const ScreenControlC& oControl)
{
    const ScreenListC& oList = oControl.oList;
    if (oList.nCount == 0)
        return oPainter.Text(oArea, "The list is empty", {20, INK_FAINT, Qt::AlignHCenter});
    const bool bMenu = oControl.eKind == ScreenControlC::CK_Menu;
    const double dHeight = bMenu ? MENU_ROW_HEIGHT : GUI::LINE_HEIGHT;
    const double dScroll = oState.oListScroll.Settle(oArea.height(), oList.nCount * dHeight, oList.nSelected,
                                                     oList.nSelected * dHeight, (oList.nSelected + 1) * dHeight);
    const ClipC oClip(oPainter, oArea);
    // Attached before the rows, so their hot spots lie on top and take the taps, while a drag or
    // the wheel falls through to this one.
    if (oList.nCount * dHeight > oArea.height())
        oState.oListScroll.Attach(oPainter, oArea);
    // Only rows in sight are fetched, with two to spare for those cut at the top and the bottom. A
    // menu 312 high, scrolled by 130, starts at row 130 / 52 = 2, drawn from 26 above the area,
    // and asks for 6 + 2 rows.
    int nIndex = static_cast<int>(dScroll / dHeight);
    for (const ScreenRowC& oRow : Fetch(oList, nIndex, static_cast<int>(oArea.height() / dHeight) + 2)) {
        const QRectF oRect(oArea.left(), oArea.top() + nIndex * dHeight - dScroll, oArea.width(), dHeight);
        const bool bSelected = nIndex == oList.nSelected;
        if (bMenu)
            PaintMenuRow(oPainter, oRect, oRow, nIndex, bSelected);
        else
            PaintListRow(oPainter, oRect, oList, oRow, bSelected);
        // A menu row is confirmed by one tap; a table row is selected by the first and confirmed
        // by the next.
        if (oRow.bEnabled)
            oPainter.OnTap(oRect, oState.Sender(bMenu || bSelected ? InputC::IK_ConfirmRow : InputC::IK_SelectRow,
                                                oControl.nHandle, nIndex));
        ++nIndex;
    }
    oPainter.ScrollBar(oArea, dScroll, oList.nCount * dHeight);
}

/// How many tiles fit side by side beside the headings: six on the landscape screen, three in portrait.
int CountTilesInARow(double dWidth)
{
    // At a width of 800, 770 / 124 gives 6; at 480, 450 / 124 gives 3. The headings' width is
    // taken off even where there are no groups.
    return std::clamp(static_cast<int>((dWidth - HEADING_WIDTH) / SMALLEST_TILE_WIDTH), 2, TILES_IN_A_ROW);
}

/// Column and row of each tile; a group begins a new row.
std::vector<QPoint> PlaceTiles(const std::vector<ScreenRowC>& oRows, int nInARow)
{
    std::vector<QPoint> oPlaces;
    // One step before the first column, so that the first tile lands on (0, 0). With three in a
    // row, four tiles of group A and one of B get (0, 0), (1, 0), (2, 0), (0, 1) and (0, 2).
    QPoint oPlace(-1, 0);
    for (std::size_t nIndex = 0; nIndex < oRows.size(); ++nIndex) {
        const bool bNewGroup = nIndex > 0 && oRows[nIndex].strGroup != oRows[nIndex - 1].strGroup;
        oPlace = bNewGroup || oPlace.x() + 1 == nInARow ? QPoint(0, oPlace.y() + 1) : oPlace + QPoint(1, 0);
        oPlaces.push_back(oPlace);
    }
    return oPlaces;
}

/// The rows that each group of tiles takes, first and last.
struct GroupSpanC {
    int nFirstRow;
    int nLastRow;
    std::string strGroup;
};

// Splits the tiles where the group name changes, the same test as in `PlaceTiles`, so a span
// always begins with a new row. Four tiles of A and one of B, three in a row, give rows 0 to 1 and
// 2 to 2.
std::vector<GroupSpanC> FindGroupSpans(const std::vector<ScreenRowC>& oRows, const std::vector<QPoint>& oPlaces)
{
    std::vector<GroupSpanC> aoSpans;
    for (std::size_t nIndex = 0; nIndex < oRows.size(); ++nIndex) {
        if (nIndex == 0 || oRows[nIndex].strGroup != oRows[nIndex - 1].strGroup)
            aoSpans.push_back({oPlaces[nIndex].y(), oPlaces[nIndex].y(), oRows[nIndex].strGroup});
        aoSpans.back().nLastRow = oPlaces[nIndex].y();
    }
    return aoSpans;
}

/// One label for the rows of a group, along them. It keeps within the part of the group in sight, so that a scrolled
/// menu cuts it only where the group itself leaves the view.
void PaintHeading(PainterC& oPainter, const QRectF& oArea, double dTop, double dBottom, const std::string& strGroup)
{
    if (strGroup.empty())
        return;
    const QString strText = ToQt(strGroup).toUpper();
    const double dLength = PainterC::GetTextWidth(strText, HEADING_FONT) + 8;
    const double dShownTop = std::max(dTop, oArea.top());
    const double dShownBottom = std::min(dBottom, oArea.bottom());
    double dCentre = (dShownTop + dShownBottom) / 2;
    // A text 80 long, for a group from -270 to 30 in an area that starts at 0, would be centred at
    // 15; the limit puts it at -10, so it leaves the view together with its group. For a group
    // shorter than the text the limits would cross, which `std::clamp` does not allow.
    if (dBottom - dTop >= dLength)
        dCentre = std::clamp(dCentre, dTop + dLength / 2, dBottom - dLength / 2);
    const double dHeight = std::max(dBottom - dTop, dLength);
    const QPointF oCentre(oArea.left() + HEADING_WIDTH / 2 + 1, dCentre);
    const ClipC oClip(oPainter, Around(oCentre, HEADING_WIDTH, dHeight));
    // The origin moves to the centre and the text turns to read upwards, so its box has length and
    // width exchanged. `oClip` undoes both when it ends.
    oPainter.Qt().translate(oCentre);
    oPainter.Qt().rotate(-90);
    oPainter.Text(Around({}, dHeight, HEADING_WIDTH), strText, HEADING_FONT);
}

void PaintTile(PainterC& oPainter, const QRectF& oTile, const ScreenRowC& oRow, bool bSelected)
{
    oPainter.Box(oTile, bSelected ? FOCUS_PALE : PAPER, 10, bSelected ? FOCUS : RULE, bSelected ? 2.5 : 1.0);
    // A name that takes two lines at its font takes their room from the picture.
    const FontC oFont{15, oRow.bEnabled ? INK : INK_FAINT, Qt::AlignHCenter, true};
    // The 8 are the insets of 4 on either side of the label below; the two must change together.
    const bool bTwoLines = PainterC::GetTextWidth(GetCell(oRow, 0), oFont) > oTile.width() - 8;
    // In a tile 85 high the picture is 44 over one line and 35 over two, which leaves the label 33
    // or 42. A tile of 72 shrinks the picture to 31 or 22 and leaves the label the same.
    const double dPicture = std::min(44.0, oTile.height() - (bTwoLines ? 50 : 41));
    oPainter.Picture(Around({oTile.center().x(), oTile.top() + 6 + dPicture / 2}, dPicture, dPicture), oRow.ePicture,
                     oRow.bEnabled);
    oPainter.Label(oTile.adjusted(4, dPicture + 6, -4, -2), GetCell(oRow, 0), oFont);
}

void PaintTiles(PainterC& oPainter, ViewStateC& oState, const QRectF& oArea, const ScreenControlC& oControl)
{
    // All rows are fetched, as the place of a tile depends on the groups before it.
    const std::vector<ScreenRowC> oRows = Fetch(oControl.oList, 0, oControl.oList.nCount);
    if (oRows.empty())
        return;
    const int nInARow = CountTilesInARow(oArea.width());
    const std::vector<QPoint> oPlaces = PlaceTiles(oRows, nInARow);
    const int nSelected = oControl.oList.nSelected;
    // Rows close up a little where that keeps the whole menu in sight, as when the status line takes its share.
    const int nRows = oPlaces.back().y() + 1;
    // Three rows in a height of 258 get 252 / 3 = 84 each and just fit. Four rows in 300 would get
    // 73.5, are held at 78, and scroll by 18.
    const double dPitch = std::clamp((oArea.height() - 6) / nRows, SMALLEST_TILE_HEIGHT, TILE_HEIGHT);
    const double dContent = nRows * dPitch + 6;
    const double dFocus = nSelected >= 0 ? oPlaces[nSelected].y() * dPitch : 0.0;
    // The focus takes in the gaps above and below the tile: at 84 to the row, row 2 spans 168 to
    // 258 around a tile from 174 to 252.
    const double dScroll = oState.oListScroll.Settle(oArea.height(), dContent, nSelected, dFocus, dFocus + dPitch + 6);
    const double dLeft = oArea.left() + (oRows[0].strGroup.empty() ? 10 : HEADING_WIDTH);
    const double dWidth = (oArea.right() - dLeft - 4) / nInARow;

    const ClipC oClip(oPainter, oArea);
    oPainter.Box(oArea, PAPER_SHADED);
    oState.oListScroll.Attach(oPainter, oArea);
    for (int nIndex = 0; nIndex < std::ssize(oRows); ++nIndex) {
        const QRectF oTile(dLeft + oPlaces[nIndex].x() * dWidth,
                           oArea.top() + 6 + oPlaces[nIndex].y() * dPitch - dScroll, dWidth - 6, dPitch - 6);
        PaintTile(oPainter, oTile, oRows[nIndex], nIndex == nSelected);
        if (oRows[nIndex].bEnabled)
            oPainter.OnTap(oTile, oState.Sender(InputC::IK_ConfirmRow, oControl.nHandle, nIndex));
    }
    for (const GroupSpanC& oSpan : FindGroupSpans(oRows, oPlaces)) {
        const double dTop = oArea.top() + 6 + oSpan.nFirstRow * dPitch - dScroll;
        PaintHeading(oPainter, oArea, dTop, dTop + (oSpan.nLastRow - oSpan.nFirstRow + 1) * dPitch - 6, oSpan.strGroup);
    }
    oPainter.ScrollBar(oArea, dScroll, dContent);
}

} // namespace

void PaintList(PainterC& oPainter, ViewStateC& oState, const QRectF& oArea, const ScreenControlC& oControl)
{
    const bool bTable = oControl.eKind == ScreenControlC::CK_List;
    const QRectF oRows = bTable ? PaintHeader(oPainter, oArea, oControl.oList) : oArea;
    // Rows must not be fetched during long work. The header is still drawn, as its titles come
    // with the screen.
    if (!oState.bRowsAvailable)
        return;
    if (oControl.eKind == ScreenControlC::CK_Tiles)
        PaintTiles(oPainter, oState, oRows, oControl);
    else
        PaintRows(oPainter, oState, oRows.adjusted(0, bTable ? 0 : 5, 0, 0), oControl);
}

int FindNeighbourTile(const ScreenListC& oList, int nKey, double dWidth)
{
    if (oList.nSelected < 0)
        return 0;
    // Sideways the step goes by index, so it runs on from the end of one row into the next and
    // stops at the ends of the list.
    if (nKey == Qt::Key_Left || nKey == Qt::Key_Right)
        return std::clamp(oList.nSelected + (nKey == Qt::Key_Left ? -1 : 1), 0, oList.nCount - 1);
    const std::vector<QPoint> oPlaces = PlaceTiles(Fetch(oList, 0, oList.nCount), CountTilesInARow(dWidth));
    const QPoint oWanted = oPlaces[oList.nSelected] + QPoint(0, nKey == Qt::Key_Up ? -1 : 1);
    int nFound = oList.nSelected;
    for (int nIndex = 0; nIndex < std::ssize(oPlaces); ++nIndex) {
        // The last match wins, so a shorter row gives its last tile. With four tiles of A and one
        // of B, three in a row, Down from tile 2 leads to tile 3, alone in its row. If there is no
        // such row, the selection stays.
        if (oPlaces[nIndex].y() == oWanted.y() && oPlaces[nIndex].x() <= oWanted.x())
            nFound = nIndex;
    }
    return nFound;
}

} // namespace HOST
