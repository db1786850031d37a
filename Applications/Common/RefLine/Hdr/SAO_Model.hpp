#pragma once

#include "CPI_Sensor.hpp"
#include "GMP_Geometry.hpp"
#include "GUI_Model.hpp"
#include "ODM_Point.hpp"

namespace REF {
class RefLineModelC;
class ConfigModelC;
} // namespace REF

namespace SAO {

class SaoStakedPointsListIteratorC;

/// What the screens of the staked points share for one reference line model: the list that the cut sheet has open,
/// the export's choices, the height edits of the results pages, and a small settings record. Made by
/// REF::RefLineModelC::GetSaoModel, which owns it.
class SaoModelC : public GUI::ModelC {
public:
    static constexpr int ARCHIVE_APPLICATION = 10015;
    static constexpr int ARCHIVE_SET = 14;
    static constexpr std::uint32_t ARCHIVE_VERSION = 1;

    enum FormatT { EF_Csv = 0, EF_Xml = 1 };
    enum FolderT { EX_Data = 0, EX_Root = 1 };

    explicit SaoModelC(REF::RefLineModelC& oRefLineModel);
    ~SaoModelC() override;

    REF::RefLineModelC& GetRefLineModel() const { return m_oRefLineModel; }

    /// The defaults of the settings: the folder Data, the format XML and the default device.
    void SetDefaults();
    /// The defaults when the archive has no record.
    bool LoadSettings();
    bool StoreSettings() const;

    const StringC& GetLineName() const { return m_strLineName; }
    void SetLineName(const StringC& strName) { m_strLineName = strName; }
    double GetLastStation() const { return m_dLastStation; }
    void SetLastStation(double dStation) { m_dLastStation = dStation; }
    double GetLastOffset() const { return m_dLastOffset; }
    void SetLastOffset(double dOffset) { m_dLastOffset = dOffset; }
    int GetChoice1() const { return m_nFolder; }
    void SetChoice1(int nFolder) { m_nFolder = nFolder; }
    int GetChoice2() const { return m_nFormat; }
    void SetChoice2(int nFormat) { m_nFormat = nFormat; }
    CPI::DeviceT GetChoice3() const { return m_eDevice; }
    void SetChoice3(CPI::DeviceT eDevice) { m_eDevice = eDevice; }
    /// How the staked data's export and the points' annotations write a station: 0 plain, 1 "1 234.568",
    /// 2 "1+234.568", 3 "12+34.568", 4 "1.2+34.568".
    int GetStationNotation() const { return m_nStationNotation; }
    void SetStationNotation(int nNotation) { m_nStationNotation = nNotation >= 0 && nNotation <= 4 ? nNotation : 0; }

    /// At most 12 characters.
    const StringC& GetExportFileName() const { return m_strExportFileName; }
    void SetExportFileName(const StringC& strName);
    const StringC& GetExportFolderText() const { return m_strExportFolder; }
    void SetExportFolderText(const StringC& strFolder) { m_strExportFolder = strFolder; }

    /// "STA" with the point's chainage, " R" or " L" with its offset and " F" or " C" with its cut or fill, in the
    /// surveyor's units; empty, and nothing written, for a point without a chainage. With bWrite it becomes the
    /// point's first annotation. With bDesignHeight the cut or fill is taken against dDesignHeight instead of the
    /// stored difference. The word follows the point's application, as the screen that stored it said it.
    StringC BuildPointAnnotation(const ODM::PointRefC& oPoint, int nApplication, bool bWrite, bool bDesignHeight,
                                 double dDesignHeight) const;
    /// A station in the surveyor's units and decimals, in the station notation.
    StringC FormatStation(double dStation) const;
    /// Writes that annotation of a point just stored; false only when the write failed.
    bool AnnotateStoredPoint(const ODM::PointRefC& oPoint, int nApplication) const;

    /// The name of a kind of place on the line by its flag, as results list it; a vertical flag with bVertical.
    static StringC GetResultItemText(std::uint32_t ulFlag, bool bVertical);

    /// The list that the cut sheet has open, or null. Not owned.
    SaoStakedPointsListIteratorC* m_poStakedPointsListIter = nullptr;

    // The height edit of the results pages: new design = design + correction, difference = new design - measured.
    double m_dDesignHeight = 0.0;
    double m_dMeasuredHeight = 0.0;
    double m_dVertOffsetCorrection = 0.0;
    double m_dNewDesignHeight = 0.0;
    double m_dHeightDifference = 0.0;
    bool m_bDesignHeightAvailable = false;
    bool m_bMeasuredHeightAvailable = false;
    bool m_bHeightsEdited = false;
    StringC m_strAnnotation1;
    StringC m_strAnnotation2;

private:
    static bool WriteAnnotation(const ODM::PointRefC& oPoint, const StringC& strText);

    REF::RefLineModelC& m_oRefLineModel;
    StringC m_strExportFileName;
    StringC m_strExportFolder;
    StringC m_strLineName;
    double m_dLastStation = 0.0;
    double m_dLastOffset = 0.0;
    double m_dReal3 = 0.0;
    double m_dReal4 = 10.0;
    int m_nFolder = EX_Data;
    int m_nFormat = EF_Xml;
    CPI::DeviceT m_eDevice = CPI::MD_Local;
    int m_nStationNotation = 0;
};

/// The height difference as its cut or fill word should take it: one that shows as 0 at the display's decimals is 0,
/// so that noise of a few nanometres reads as the zero rule says, not as the sign of the noise. Undefined stays so.
double ShownDifference(double dDeltaHt);
/// Where a point was measured or staked, and its foot on the line, from its result inside the caller's
/// transaction; each stays empty where the result has none.
void ReadStakedPlaces(const ODM::PointRefC& oPoint, GMP::Point3DC& oMeasured, GMP::Point3DC& oFoot);
/// Behind a title, the kinds in plan and profile of the place where a point was staked: "Results: Line end, High
/// point". Reads the point's result inside the caller's transaction; a point without kinds leaves the title alone.
void AppendPointKinds(StringC& strTitle, const ODM::PointRefC& oPoint);

} // namespace SAO
