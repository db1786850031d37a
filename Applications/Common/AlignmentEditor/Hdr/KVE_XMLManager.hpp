#pragma once

#include "KVE_LandXml.hpp"
#include "KVE_StationEquations.hpp"
#include "KVE_XSection.hpp"
#include "UTL_String.hpp"

#include <map>
#include <memory>
#include <stdexcept>

namespace QPX {
class QpxReference3DC;
}

namespace KVE {

class KVEditorModelC;

/// The design documents of the editor: every opening and every save of a design goes through here. It reads the first
/// alignment of a LandXML file in any of the usual units into the editor model, with the station equations and the
/// cross-section templates, writes the model as metric LandXML, and converts the saved design into a road job.
///
/// What a reader refuses comes out as a std::runtime_error whose text the editor model turns into a message.
class XMLManagerC {
public:
    /// What the editor writes as the file's application, and knows as its own.
    static constexpr const char* APPLICATION_NAME = "Tarquil";
    /// The reduced copy that a conversion writes beside the design.
    static constexpr const char* TEMPORARY_FILE = "xmt.tmp";
    /// Names and titles keep their first 32 characters, descriptions their first 64: the start is what identifies
    /// them.
    static constexpr int MAX_NAME = 32;
    static constexpr int MAX_DESCRIPTION = 64;
    /// How often a name of a foreign cross section may be numbered before the read fails.
    static constexpr int MAX_RENAMINGS = 99;

    static XMLManagerC* Instance();
    static void DestroyInstance();

    XMLManagerC() = default;
    XMLManagerC(const XMLManagerC&) = delete;
    XMLManagerC& operator=(const XMLManagerC&) = delete;
    virtual ~XMLManagerC();

    void SetModel(KVEditorModelC* pModel) { m_pKVEModel = pModel; }
    KVEditorModelC* GetModel() const { return m_pKVEModel; }

    /// Reads folder and file name into the model: centre line, start chainages, equations and templates. False, with a
    /// message shown, when the file is refused; the model then holds no design of it.
    virtual bool ReadDocument();
    /// Writes the model to folder and file name. A failed write leaves an old file as it was, and gives false.
    virtual bool SaveDocument();
    bool SaveDesign() { return SaveDocument(); }
    /// Reads only "Application" and "Project" into the file's application name, project name and description; the
    /// open design keeps its own. False when the file is no LandXML document.
    virtual bool ReadHeader(const StringC& strPath);
    /// The part of the path after the last separator and before the last point.
    virtual StringC GetFileTitle(const StringC& strPath) const;
    virtual StringC GetFileExtension(const StringC& strPath) const;
    static int ReverseFind(const StringC& strText, char cCharacter);

    /// Converts the saved design into the road job that the configuration names, on its job device. The profile and
    /// the cross sections are left out as the configuration's content asks; the job keeps its own kind.
    bool ConvertToRoadJob();
    bool ConvertToJob() { return ConvertToRoadJob(); }

    /// Forgets templates, assignments, equations and alignments of the last read, and what else its file held.
    void Clear();
    /// What the file last read holds besides the edited alignment; a save keeps it.
    const KeptDesignC& GetKeptDesign() const { return m_oKept; }
    /// A new design keeps nothing of the file read before.
    void ForgetKeptDesign() { m_oKept = {}; }
    void DropTemplates() { m_oXSectTable.Clear(); }
    XSectTableC& GetXSectTable() { return m_oXSectTable; }
    const XSectTableC& GetXSectTable() const { return m_oXSectTable; }

    /// The equations of an alignment by its exact name; null if it has none.
    StationEquationListT* FindEquationList(const StringC& strName);
    void AddEquationList(const StringC& strName);
    /// Those of the current alignment; with bCreate a missing list is made.
    StationEquationListT* GetEquationList(bool bCreate);
    StationEquationListT* GetStationEquations(bool bCreate) { return GetEquationList(bCreate); }

    void SetAlignmentName(const StringC& strName) { m_strAlignmentName = strName; }
    /// Its equations go with it.
    void RenameAlignment(const StringC& strName);
    const StringC& GetAlignmentName() const { return m_strAlignmentName; }
    void SetAuthor(const StringC& strAuthor) { m_strAuthor = strAuthor.Left(MAX_NAME); }
    const StringC& GetAuthor() const { return m_strAuthor; }
    void SetProjectName(const StringC& strName) { m_strProjectName = strName.Left(MAX_NAME); }
    const StringC& GetProjectName() const { return m_strProjectName; }
    /// With its extension; kept whole, as it names a file.
    void SetFileName(const StringC& strName) { m_strFileName = strName; }
    const StringC& GetFileName() const { return m_strFileName; }
    /// Ends with the path separator.
    void SetFolder(const StringC& strFolder) { m_strFolder = strFolder; }
    const StringC& GetFolder() const { return m_strFolder; }
    StringC GetFilePath() const { return m_strFolder + m_strFileName; }
    void SetProjectDesc(const StringC& strDescription) { m_strProjectDesc = strDescription.Left(MAX_DESCRIPTION); }
    const StringC& GetProjectDesc() const { return m_strProjectDesc; }
    void SetUnitFactor(double dFactor) { m_dUnitFactor = dFactor; }
    double GetUnitFactor() const { return m_dUnitFactor; }
    void SetFileApplicationName(const StringC& strName) { m_strFileApplicationName = strName; }
    const StringC& GetFileApplicationName() const { return m_strFileApplicationName; }
    /// The project of the file whose header was read last.
    const StringC& GetFileProjectName() const { return m_strFileProjectName; }
    const StringC& GetFileProjectDesc() const { return m_strFileProjectDesc; }
    const StringC& GetApplicationName();

    // The header of the open design, by the names the editor's screens use.
    void SetDesignName(const StringC& strName) { SetProjectName(strName); }
    const StringC& GetDesignName() const { return m_strProjectName; }
    void SetTitleText(const StringC& strTitle) { SetAuthor(strTitle); }
    const StringC& GetTitleText() const { return m_strAuthor; }
    void SetDescription(const StringC& strDescription) { SetProjectDesc(strDescription); }
    const StringC& GetDescription() const { return m_strProjectDesc; }

    // For the readers while a file is read.
    /// The centre line of the alignment being read; null outside the first alignment.
    QPX::QpxReference3DC* GetReadCenterLine() const { return m_poReadCenterLine.get(); }
    double GetReadStartStation() const { return m_dReadStartStation; }
    void BeginAlignment(const StringC& strName);
    void SetReadStartStation(double dStation) { m_dReadStartStation = dStation; }
    bool IsReadingAlignment() const { return m_bInAlignment; }
    void EndAlignment() { m_bInAlignment = false; }
    /// Marks the read as failed although the file is well formed.
    void SetReadFailed() { m_bReadFailed = true; }
    /// How many alignments the last read took: the first of a file, or none.
    int GetAlignmentCount() const { return m_bAlignmentRead ? 1 : 0; }

private:
    bool Read(bool bHeaderOnly, const StringC& strPath);
    bool Save();
    void MoveIntoModel();

    double m_dUnitFactor = 1.0;
    StringC m_strAlignmentName;
    StringC m_strAuthor;
    StringC m_strProjectName;
    StringC m_strFileName;
    StringC m_strFolder;
    StringC m_strProjectDesc;
    StringC m_strApplicationName;
    StringC m_strFileApplicationName;
    StringC m_strFileProjectName;
    StringC m_strFileProjectDesc;
    XSectTableC m_oXSectTable;
    KeptDesignC m_oKept;
    std::map<StringC, StationEquationListT> m_oEquationLists;
    std::unique_ptr<QPX::QpxReference3DC> m_poReadCenterLine;
    double m_dReadStartStation = 0.0;
    bool m_bInAlignment = false;
    bool m_bAlignmentRead = false;
    bool m_bReadFailed = false;
    bool m_bTemporaryFile = false;
    bool m_bOmitProfile = false;
    bool m_bOmitCrossSections = false;
    KVEditorModelC* m_pKVEModel = nullptr;

    friend class LandXmlWriterC;
};

/// The shortest element that a design file keeps: the reader leaves shorter ones out, so the editor makes none.
inline constexpr double LEAST_ELEMENT_LENGTH = 0.001;

/// The texts of what readers and writers refuse, which the editor model turns into messages.
namespace READ_ERROR {
inline constexpr const char* EMPTY_LINE = "Empty <Line> element";
inline constexpr const char* CURVE_ROT = "unknown value for <Curve> attribute 'rot'";
inline constexpr const char* INVALID_CURVE = "Invalid <Curve> element";
inline constexpr const char* SPIRAL_ROT = "unknown value for <Spiral> attribute 'rot'";
inline constexpr const char* SPIRAL_TYPE = "Unsupported spiral type";
inline constexpr const char* INVALID_SPIRAL = "Invalid <Spiral> element";
inline constexpr const char* EMPTY_IRREGULAR_LINE = "Empty <IrregularLine> element";
inline constexpr const char* INVALID_PARABOLA = "Invalid <Parabola> element";
inline constexpr const char* INVALID_UNSYM_PARABOLA = "Invalid <Unsymmetrical Parabola> element";
inline constexpr const char* ADJUSTMENT_FAILED = "Ajustment of next element failed";
inline constexpr const char* UNSUPPORTED_ELEMENT = "Unsupported element type";
inline constexpr const char* INVALID_LINE = "Invalid <Line> element";
} // namespace READ_ERROR

} // namespace KVE
