#include "splfont.h"

#include "splfolders.h"
#include "splfontregistry.h"
#include "splhelpers.h"
#include "splsymbolfont.h"
#include "ttffont.h"

#include <QDateTime>
#include <QFile>
#include <QRawFont>

#include <atomic>
#include <cstring>

namespace {
std::atomic<quint32> g_faceCounter{0};
}

SplFont::SplFont() = default;

SplFont::SplFont(const SplFont &other)
{
    *this = other;
}

SplFont &SplFont::operator=(const SplFont &other)
{
    if (this == &other)
        return *this;
    fontFile = other.fontFile;
    lf = other.lf;
    m_metrics = other.m_metrics ? std::make_unique<SplFontMetrics>(*other.m_metrics) : nullptr;
    m_face = other.m_face;
    m_faceAnsi = other.m_faceAnsi;
    m_widths = other.m_widths;
    m_ztr = other.m_ztr;
    fontSetId = other.fontSetId;
    return *this;
}

SplFont::~SplFont()
{
    UninstallFont();
}

void SplFont::TakeReader(SplFont &from)
{
    m_ttf = std::move(from.m_ttf);
}

QString SplFont::GeneratedFaceName()
{
    if (m_face.isEmpty()) {
        // FILETIME: 100-ns intervals since 1601, as the stored documents' names were made.
        const quint64 ft = (quint64(QDateTime::currentMSecsSinceEpoch()) + 11644473600000ull) * 10000ull;
        const quint32 counter = g_faceCounter.fetch_add(1);
        m_face = QStringLiteral("Qpf_%1_%2_%3")
                     .arg(quint32(ft >> 32), 0, 16)
                     .arg(quint32(ft & 0xFFFFFFFFu), 0, 16)
                     .arg(counter, 0, 16)
                     .left(30);
        m_faceAnsi = Spl::WideToAnsi(m_face);
    }
    return m_face;
}

QByteArray SplFont::GeneratedFaceNameAnsi()
{
    GeneratedFaceName();
    return m_faceAnsi;
}

bool SplFont::IsSymbolFace() const
{
    return std::strncmp(lf.lfFaceName, "Symbol", SplLogFont::FaceSize) == 0;
}

bool SplFont::IsZtr()
{
    if (m_ztr == 2)
        m_ztr = std::strncmp(lf.lfFaceName, "ZTR", 3) == 0 ? 1 : 0;
    return m_ztr == 1;
}

TtfFont &SplFont::EnsureReader()
{
    if (!m_ttf)
        m_ttf = std::make_unique<TtfFont>();
    return *m_ttf;
}

int SplFont::LoadFontFile()
{
    return EnsureReader().LoadData(fontFile) > 0 ? 1 : 0;
}

int SplFont::BuildFont(const QString &face, bool subset)
{
    return EnsureReader().BuildFontFile(&fontFile, face, subset && !IsZtr());
}

void SplFont::PrepareFont()
{
    if (IsZtr())
        return;
    GeneratedFaceName();
    if (!fontFile.isEmpty()) {
        LoadFontFile();
    } else if (IsSymbolFace()) {
        // The system's "Symbol" is some other face here; the library carries its own.
        QByteArray resource = SplSymbolFont::Data();
        EnsureReader().LoadData(resource);
    } else {
        EnsureReader().LoadSystemFont(&lf);
    }
}

void SplFont::AddShownText(const QString &text)
{
    if (IsZtr())
        return;
    TtfFont &reader = EnsureReader();
    if (IsSymbolFace()) {
        if (reader.DataSize() == 0) {
            QByteArray resource = SplSymbolFont::Data();
            reader.LoadData(resource);
            GeneratedFaceName();
            LoadFontFile();
            fontFile.clear();
            BuildFont(m_face, true);
        }
    } else {
        reader.LoadSystemFontIfEmpty(&lf);
    }
    reader.MarkChars(text);
}

int SplFont::EmbedFont()
{
    if (!fontFile.isEmpty()) {
        RenameFont();
        LoadFontFile();
        BuildFont(m_face, false);
        return InstallFont();
    }
    if (!IsSymbolFace()) {
        fontFile = TtfFont::SystemFontData(lf);
        if (fontFile.isEmpty())
            return 0;
    }
    return EmbedCollectedFont();
}

int SplFont::EmbedCollectedFont()
{
    GeneratedFaceName();
    if (IsZtr()) {
        QString name;
        EnsureReader().LoadDataGetName(fontFile, &name);
        m_face = name;
        m_faceAnsi = Spl::WideToAnsi(name);
        return InstallFont();
    }
    if (m_ttf && m_ttf->UsedGlyphCount() != 0) {
        LoadFontFile();
        fontFile.clear();
        BuildFont(m_face, true);
        return InstallFont();
    }
    fontFile.clear();
    return 0;
}

void SplFont::RenameFont()
{
    m_face.clear();
    m_faceAnsi.clear();
    GeneratedFaceName();
    if (!fontFile.isEmpty()) {
        if (!m_ttf)
            LoadFontFile();
        BuildFont(m_face, true);
    }
}

int SplFont::InstallFont()
{
    if (!m_installed.isEmpty())
        return 1;
    const QString face = GeneratedFaceName();
    const QString path = SplFolders::Instance().TtfFolder() + face + QStringLiteral(".ttf");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return 0;
    if (!m_ttf)
        LoadFontFile();
    file.write(fontFile);
    file.close();
    m_installed = path;
    if (!SplFontRegistry::Instance().Add(face, fontFile)) {
        QFile::remove(path);
        m_installed.clear();
    }
    return 1;
}

void SplFont::UninstallFont()
{
    if (m_installed.isEmpty())
        return;
    SplFontRegistry::Instance().Remove(m_face);
    QFile::remove(m_installed);
    m_installed.clear();
}

QRawFont SplFont::MeasuringFont(int pixelSize)
{
    const QByteArray own = !fontFile.isEmpty() ? fontFile
                                               : (IsSymbolFace() ? SplSymbolFont::Data() : QByteArray());
    if (!own.isEmpty()) {
        QRawFont raw(own, pixelSize);
        if (raw.isValid())
            return raw;
    }
    QRawFont raw = QRawFont::fromFont(lf.ToQFont());
    raw.setPixelSize(pixelSize);
    return raw;
}

const SplFontMetrics &SplFont::OutlineMetrics()
{
    if (!m_metrics) {
        m_metrics = std::make_unique<SplFontMetrics>();
        QRawFont raw = MeasuringFont(1000);
        if (raw.isValid()) {
            const int em = int(raw.unitsPerEm());
            raw.setPixelSize(em);
            const double cell = raw.ascent() + raw.descent();
            if (cell > 0) {
                // Cell height em: one font unit is em / cell pixels.
                const double unit = em / cell;
                m_metrics->tmHeight = em;
                m_metrics->tmAscent = raw.ascent() * unit;
                m_metrics->tmDescent = raw.descent() * unit;
                m_metrics->tmInternalLeading = em - em * unit;
                m_metrics->otmEMSquare = quint32(em);
            }
        }
        lf.lfHeight = qint32(EmSquare());
    }
    return *m_metrics;
}

double SplFont::EmSquare()
{
    const SplFontMetrics &m = m_metrics ? *m_metrics : OutlineMetrics();
    return (m.otmEMSquare == 0 || m.tmHeight == 0) ? 1.0 : double(m.otmEMSquare);
}

double SplFont::Ascent(double size)
{
    const SplFontMetrics &m = OutlineMetrics();
    return m.tmHeight == 0 ? 0 : m.tmAscent * size / m.tmHeight;
}

double SplFont::Descent(double size)
{
    const SplFontMetrics &m = OutlineMetrics();
    return m.tmHeight == 0 ? 0 : m.tmDescent * size / m.tmHeight;
}

double SplFont::CharWidth(quint16 c)
{
    const auto it = m_widths.find(c);
    if (it != m_widths.end())
        return it->second;
    const SplFontMetrics &m = OutlineMetrics();
    double width = 0;
    const double em = EmSquare();
    QRawFont raw = MeasuringFont(int(em));
    if (raw.isValid() && m.tmHeight > 0) {
        const double cell = raw.ascent() + raw.descent();
        const QChar ch(c);
        const QVector<quint32> glyphs = raw.glyphIndexesForString(QString(ch));
        if (!glyphs.isEmpty() && cell > 0) {
            const double measured = raw.advancesForGlyphIndexes(glyphs).value(0).x() * em / cell;
            const double r = (m.tmHeight + m.tmInternalLeading) / m.tmHeight;
            width = measured / em * r;
        }
    }
    m_widths[c] = width;
    return width;
}

double SplFont::CharAdvance(quint16 c, qint32 height)
{
    return CharWidth(c) * std::abs(double(height));
}
