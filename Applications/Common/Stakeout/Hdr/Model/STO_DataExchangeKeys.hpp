#pragma once

/// The named values with which a calling application presets a stakeout. It puts them into the stakeout model before
/// the controller starts. Those without a remark are flags.
namespace STO::Keys {

// The target.
constexpr const char* MANUAL_STAKE = "ManStake";
constexpr const char* STAKE_POS = "StkPos"; ///< The target is given by the next six.
constexpr const char* STAKE_POS_EAST = "StkPosE";
constexpr const char* STAKE_POS_NORTH = "StkPosN";
constexpr const char* STAKE_POS_HEIGHT = "StkPosH";
constexpr const char* STAKE_POS_SYSTEM = "StkPosSysK";
constexpr const char* STAKE_POS_DATUM = "StkPosDatK";
constexpr const char* STAKE_POS_HEIGHT_KIND = "StkPosHtK";
constexpr const char* MANUAL_POINT_ID = "ManPtID"; ///< The id under which to store.
constexpr const char* POINT_SELECT = "PtSelect";   ///< The id of the point to start with.
constexpr const char* POINT_READ_ONLY = "PtOutFld";
constexpr const char* INDIVIDUAL_PREFIX = "IndivPrefix";
constexpr const char* DATA_JOB = "DataJob";       ///< A name; it counts only with the next.
constexpr const char* DATA_DEVICE = "DataDevice"; ///< A `CPI::DeviceT`.
constexpr const char* MAP_POINT_SELECT = "MapPtSel";

// Settings, in the numbers of their enumerations.
constexpr const char* DISPLAY_MASK = "DspMask"; ///< A name.
constexpr const char* DTM_USE = "DtmUse";
constexpr const char* STAKE_MODE = "StakeMode";
constexpr const char* ORIENTATION = "Orientation";
constexpr const char* AUTO_POS_USE = "AutoPosUse";
constexpr const char* AUTO_POS_TYPE = "AutoPosType";

// The screen.
constexpr const char* MAIN_TITLE = "MainTitle"; ///< A text.
constexpr const char* HELP_ID = "HelpID";       ///< The number of the guide's section for the stakeout screen.
constexpr const char* HIDE_KEY = "HideFK";      ///< Followed by the key's number, as is the next.
constexpr const char* HIDE_SHIFT_KEY = "HideSHFK";
constexpr const char* F1_CONTINUES = "F1Cont";
constexpr const char* F4_TURNS_2D = "F4Pos2D"; ///< For all its name, it relabels F3.
constexpr const char* F4_TURNS_3D = "F4Pos3D";

// The station of a total station.
constexpr const char* STATION_POS = "StnPos"; ///< The station is given by the next three.
constexpr const char* STATION_POS_EAST = "StnPosE";
constexpr const char* STATION_POS_NORTH = "StnPosN";
constexpr const char* STATION_POS_HEIGHT = "StnPosH";

// Storing.
constexpr const char* MANUAL_STORE = "ManStore"; ///< On unless it is given.
constexpr const char* NO_RESULT_STORE = "NoResStore";
constexpr const char* STORE_CLOSE = "StoreClose";
constexpr const char* POINT_STORED = "StkPntStored"; ///< The stakeout's answer.

} // namespace STO::Keys
