#pragma once

#include "pagespool_global.h"
#include "spllogfont.h"

#include <QByteArray>
#include <QString>

#include <map>
#include <memory>

class TtfFont;
class QRawFont;

// The metrics of a font at a cell height of its em square, in the form the text geometry uses.
struct SplFontMetrics
{
    double tmHeight = 0;
    double tmAscent = 0;
    double tmDescent = 0;
    double tmInternalLeading = 0;
    quint32 otmEMSquare = 0;
};

// One TrueType font of a page document: the font as a metafile asked for it, the font file the
// document carries for it and the copy installed under a generated face name for painting.
class PAGESPOOL_EXPORT SplFont
{
public:
    SplFont();
    SplFont(const SplFont &other);
    SplFont &operator=(const SplFont &other);
    ~SplFont();

    QString GeneratedFaceName();
    QByteArray GeneratedFaceNameAnsi();
    bool IsSymbolFace() const;
    bool IsZtr();

    void PrepareFont();
    void AddShownText(const QString &text);
    int EmbedFont();
    int EmbedCollectedFont();
    void RenameFont();
    int InstallFont();
    void UninstallFont();
    bool IsInstalled() const { return !m_installed.isEmpty(); }
    QString InstalledFile() const { return m_installed; }

    double CharWidth(quint16 c);
    double CharAdvance(quint16 c, qint32 height);
    double Ascent(double size);
    double Descent(double size);
    double EmSquare();
    const SplFontMetrics &OutlineMetrics();

    int LoadFontFile();
    int BuildFont(const QString &face, bool subset);
    TtfFont *Reader() const { return m_ttf.get(); }
    // Takes over another font's reader (inserted pages bring their fonts' collected glyphs along).
    void TakeReader(SplFont &from);

    QByteArray fontFile;
    SplLogFont lf;
    qint32 fontSetId = 0;

private:
    TtfFont &EnsureReader();
    // The font the measuring uses: the document's own file when it has one, else the system's.
    QRawFont MeasuringFont(int pixelSize);

    QString m_face;
    QByteArray m_faceAnsi;
    std::unique_ptr<SplFontMetrics> m_metrics;
    std::map<quint16, double> m_widths;
    std::unique_ptr<TtfFont> m_ttf;
    QString m_installed;
    qint32 m_ztr = 2;
};
