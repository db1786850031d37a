#pragma once

#include "HOST_Painter.hpp"

namespace HOST {

/// Something the window lays over the screen until the surveyor has entered or chosen, or given up.
class OverlayC {
public:
    virtual ~OverlayC() = default;

    virtual void Paint(PainterC& oPainter) = 0;
    virtual void OnKey(int nKey, const QString& strText) = 0;
    bool IsDone() const { return m_bDone; }

protected:
    void Dismiss() { m_bDone = true; }

private:
    bool m_bDone = false;
};

/// Edits one value, by keyboard or on a pad of keys. The first character typed replaces the old value.
class EditorC : public OverlayC {
public:
    struct FieldC {
        QString strLabel{};
        QString strValue{};
        QString strUnit{};
        bool bNumeric = false;
        int nMaxLength = 0;
    };

    EditorC(FieldC oField, std::function<void(const QString&)> fnEntered);

    void Paint(PainterC& oPainter) override;
    void OnKey(int nKey, const QString& strText) override;

private:
    void PaintField(PainterC& oPainter) const;
    void PaintPad(PainterC& oPainter);
    void PaintCommands(PainterC& oPainter);
    void Insert(const QString& strText);
    void Erase(qsizetype nPosition);
    void MoveCursor(qsizetype nPosition);

    FieldC m_oField;
    std::function<void(const QString&)> m_fnEntered;
    qsizetype m_nCursor;
    bool m_bAllSelected = true;
    bool m_bCapitals = true;
};

/// Lets the surveyor pick one of several texts. An empty text is a separator.
class ChooserC : public OverlayC {
public:
    struct EntryC {
        QString strText{};
        bool bEnabled = true;
    };

    /// fnChosen gets the index, or -1 if nothing was chosen.
    ChooserC(QString strTitle, std::vector<EntryC> oEntries, int nCurrent, std::function<void(int)> fnChosen);

    void Paint(PainterC& oPainter) override;
    void OnKey(int nKey, const QString& strText) override;

private:
    void PaintEntry(PainterC& oPainter, const QRectF& oRow, int nIndex);
    bool CanChoose(int nIndex) const;
    double GetTop(int nIndex) const;
    void Step(int nDirection);
    void Highlight(int nIndex);
    void Choose(int nIndex);

    QString m_strTitle;
    std::vector<EntryC> m_oEntries;
    std::function<void(int)> m_fnChosen;
    int m_nHighlighted = -1;
    double m_dScroll = 0.0;
};

} // namespace HOST
