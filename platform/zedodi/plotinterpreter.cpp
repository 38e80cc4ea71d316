#include "plotinterpreter.h"

#include <QtMath>

#include <algorithm>
#include <cmath>

namespace Zedodi {

namespace {

const double kMmPerUnit = 0.025;
// Coordinates beyond about 100 m are damage; they are held at this bound (plotter units).
const double kMaxCoordinate = 4.0e6;
const double kMaxNumber = 1.0e12;
const int kChunkPoints = 2048;
const int kMaxLabelLength = 4096;
const int kMaxPens = 256;
const double kDefaultWidthMm = 0.35;
// Paper before a PS: A4 landscape in plotter units.
const double kDefaultLengthUnits = 11880.0;
const double kDefaultWidthUnits = 8400.0;
const double kDefaultChordDegrees = 5.0;
const char kEtx = 3;

QColor DefaultPenColour(int pen)
{
    static const QColor colours[] = {Qt::white, Qt::black, Qt::red, Qt::green, Qt::yellow, Qt::blue, Qt::magenta,
                                     Qt::cyan};
    return pen <= 0 ? colours[0] : colours[1 + (pen - 1) % 7];
}

bool IsLetter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Numbers are held within the reach of an int before they become one.
int Whole(double v)
{
    return int(qBound(-1.0e9, v, 1.0e9));
}

double Clamp(double v, double bound)
{
    return qBound(-bound, v, bound);
}

QRectF Unite(const QRectF &a, const QRectF &b)
{
    if (a.isNull())
        return b;
    if (b.isNull())
        return a;
    return QRectF(QPointF(qMin(a.left(), b.left()), qMin(a.top(), b.top())),
                  QPointF(qMax(a.right(), b.right()), qMax(a.bottom(), b.bottom())));
}

class Interpreter
{
public:
    explicit Interpreter(const QByteArray &data) : m_data(data.constData()), m_size(data.size()) { Reset(); }

    PlotDocument Run();

private:
    struct LineKey
    {
        QRgb colour;
        double width;
        int lineType;
        double pattern;
        bool operator==(const LineKey &o) const
        {
            return colour == o.colour && width == o.width && lineType == o.lineType && pattern == o.pattern;
        }
    };

    // Input
    bool AtEnd() const { return m_pos >= m_size; }
    char Peek(int ahead = 0) const { return m_pos + ahead < m_size ? m_data[m_pos + ahead] : '\0'; }
    void Escape();
    void SkipPjlLine();
    bool NextNumber(double *value);
    void SkipParameters();
    void Command(char a, char b);

    // State
    void Reset();
    void Defaults();
    double Diagonal() const;
    QPointF ToPlotter(double x, double y) const;
    QPointF UserDelta(double dx, double dy) const;
    QPointF ToPage(const QPointF &units) const;
    QColor PenColour() const;
    double PenWidth() const;

    // Drawing
    bool Room(int points);
    void MoveTo(const QPointF &to, bool draw);
    void FlushLine();
    void FlushRing();
    void AddStroke(const QPolygonF &line);
    void AddFill(const QVector<QPolygonF> &rings, bool evenOdd);
    QPolygonF ArcPoints(const QPointF &centre, const QPointF &start, double sweep, double chord) const;
    void CoordinatePairs(bool relative);
    void Arc(bool relative);
    void ThreePointArc();
    void Circle();
    // A closed ring drawn with the pen or filled, outside the polygon buffer.
    void AddShape(const QPolygonF &ring, bool fill);
    void Rectangle(bool relative, bool fill);
    void Wedge(bool fill);
    void EncodedPolyline();
    void Label();
    void EndPage();

    // Commands with simple parameters
    void ScaleCommand();
    void InputWindow(bool relative);
    void PenWidthCommand();
    void LineTypeCommand();
    void PenColourCommand();
    void FillTypeCommand();
    void FontCommand(bool alternate);
    void SizeCommand(bool relative);
    void DirectionCommand(bool relative);

    const char *m_data;
    int m_size;
    int m_pos = 0;
    bool m_pcl = false;
    PlotDocument m_doc;
    int m_totalPoints = 0;
    int m_totalLabelChars = 0;

    // Plot state (plotter units unless named otherwise)
    QPointF m_position;
    bool m_penDown = false;
    bool m_relative = false;
    QPointF m_p1, m_p2;
    QSizeF m_paperUnits;          // from PS; empty when the plot gave none
    int m_rotation = 0;
    bool m_scaling = false;
    double m_scaleX = 1, m_scaleY = 1, m_userX0 = 0, m_userY0 = 0, m_originX = 0, m_originY = 0;
    int m_pen = 1;
    QVector<QColor> m_penColours;
    QVector<double> m_penWidths;  // millimetres
    bool m_relativeWidths = false;
    int m_lineType = 0;
    double m_patternMm = 0.0;
    int m_fillType = 1;
    double m_fillSpacing = 0.0, m_fillAngle = 0.0, m_shading = 100.0;
    bool m_polygonMode = false;
    QVector<QPolygonF> m_polygon;  // finished rings of the polygon buffer, page millimetres
    QPolygonF m_ring;

    // Labels
    char m_terminator = kEtx;
    int m_labelOrigin = 1;
    QPointF m_direction{1.0, 0.0};
    bool m_sizeGiven = false;
    bool m_sizeRelative = false;
    double m_charWidth = 0.0, m_charHeight = 0.0;   // millimetres or percent of P2 - P1
    double m_fontWidth[2] = {0, 0}, m_fontHeight[2] = {0, 0};
    int m_font = 0;

    // The page being built
    QPolygonF m_line;
    QVector<PlotStrokeGroup> m_groups;
    QVector<LineKey> m_groupKeys;
    QVector<PlotFill> m_fills;
    QVector<PlotLabel> m_labels;
    bool m_drawn = false;
    double m_widestPen = 0.0;
};

void Interpreter::Reset()
{
    m_position = QPointF();
    m_penDown = false;
    m_rotation = 0;
    m_penColours.clear();
    m_penWidths.clear();
    for (int pen = 0; pen < 8; ++pen) {
        m_penColours << DefaultPenColour(pen);
        m_penWidths << kDefaultWidthMm;
    }
    m_relativeWidths = false;
    m_pen = 1;
    const QSizeF paper = m_paperUnits.isEmpty() ? QSizeF(kDefaultLengthUnits, kDefaultWidthUnits) : m_paperUnits;
    m_p1 = QPointF(0, 0);
    m_p2 = QPointF(paper.width(), paper.height());
    m_fontWidth[0] = m_fontWidth[1] = 25.4 / 9.0 / 1.5;
    m_fontHeight[0] = m_fontHeight[1] = 11.5 * 25.4 / 72.0 * 0.7;
    Defaults();
}

void Interpreter::Defaults()
{
    FlushLine();
    m_relative = false;
    m_scaling = false;
    m_lineType = 0;
    m_patternMm = 0.04 * Diagonal();
    m_fillType = 1;
    m_fillSpacing = 0.0;
    m_fillAngle = 0.0;
    m_shading = 100.0;
    m_polygonMode = false;
    m_polygon.clear();
    m_ring.clear();
    m_terminator = kEtx;
    m_labelOrigin = 1;
    m_direction = QPointF(1.0, 0.0);
    m_sizeGiven = false;
    m_font = 0;
}

double Interpreter::Diagonal() const
{
    const QPointF d = (m_p2 - m_p1) * kMmPerUnit;
    return std::sqrt(d.x() * d.x() + d.y() * d.y());
}

QPointF Interpreter::ToPlotter(double x, double y) const
{
    if (m_scaling) {
        x = m_originX + (x - m_userX0) * m_scaleX;
        y = m_originY + (y - m_userY0) * m_scaleY;
    }
    return QPointF(Clamp(x, kMaxCoordinate), Clamp(y, kMaxCoordinate));
}

QPointF Interpreter::UserDelta(double dx, double dy) const
{
    return m_scaling ? QPointF(dx * m_scaleX, dy * m_scaleY) : QPointF(dx, dy);
}

QPointF Interpreter::ToPage(const QPointF &units) const
{
    const QPointF mm = units * kMmPerUnit;
    switch (m_rotation) {
    case 90:
        return QPointF(-mm.y(), mm.x());
    case 180:
        return QPointF(-mm.x(), -mm.y());
    case 270:
        return QPointF(mm.y(), -mm.x());
    default:
        return mm;
    }
}

QColor Interpreter::PenColour() const
{
    QColor colour = m_penColours.value(m_pen, Qt::black);
    return colour;
}

double Interpreter::PenWidth() const
{
    return m_penWidths.value(m_pen, kDefaultWidthMm);
}

bool Interpreter::Room(int points)
{
    if (m_totalPoints > PlotInterpreter::kMaxPoints - points) {
        m_doc.limited = true;
        return false;
    }
    m_totalPoints += points;
    return true;
}

void Interpreter::MoveTo(const QPointF &to, bool draw)
{
    const QPointF from = m_position;
    m_position = QPointF(Clamp(to.x(), kMaxCoordinate), Clamp(to.y(), kMaxCoordinate));
    if (m_polygonMode) {
        if (!draw) {
            FlushRing();
            m_ring << ToPage(m_position);
        } else if (Room(1)) {
            if (m_ring.isEmpty())
                m_ring << ToPage(from);
            m_ring << ToPage(m_position);
        }
        return;
    }
    if (!draw) {
        FlushLine();
        return;
    }
    if (!Room(m_line.isEmpty() ? 2 : 1))
        return;
    if (m_line.isEmpty())
        m_line << ToPage(from);
    m_line << ToPage(m_position);
    // Long polylines are cut, so that no chunk outgrows its bound.
    if (m_line.size() >= kChunkPoints) {
        const QPointF last = m_line.last();
        FlushLine();
        if (Room(1))
            m_line << last;
    }
}

void Interpreter::FlushLine()
{
    if (m_line.size() >= 2)
        AddStroke(m_line);
    m_line.clear();
}

void Interpreter::FlushRing()
{
    if (m_ring.size() >= 2)
        m_polygon << m_ring;
    m_ring.clear();
}

void Interpreter::AddStroke(const QPolygonF &line)
{
    const LineKey key{PenColour().rgba(), PenWidth(), m_lineType, m_patternMm};
    int index = m_groupKeys.indexOf(key);
    if (index < 0) {
        PlotStrokeGroup group;
        group.colour = PenColour();
        group.widthMm = key.width;
        group.lineType = key.lineType;
        group.patternMm = key.pattern;
        m_groups << group;
        m_groupKeys << key;
        index = m_groups.size() - 1;
    }
    QVector<PlotStrokeChunk> &chunks = m_groups[index].chunks;
    if (chunks.isEmpty() || chunks.last().points + line.size() > kChunkPoints)
        chunks.append(PlotStrokeChunk());
    PlotStrokeChunk &chunk = chunks.last();
    chunk.lines << line;
    chunk.points += line.size();
    chunk.bounds = Unite(chunk.bounds, line.boundingRect());
    m_widestPen = qMax(m_widestPen, key.width);
    m_drawn = true;
}

void Interpreter::AddFill(const QVector<QPolygonF> &rings, bool evenOdd)
{
    if (rings.isEmpty())
        return;
    PlotFill fill;
    fill.rings = rings;
    for (const QPolygonF &ring : rings)
        fill.bounds = Unite(fill.bounds, ring.boundingRect());
    QColor colour = PenColour();
    if (m_fillType == 10) {
        // Shading mixes the pen's colour with white.
        const double level = qBound(0.0, m_shading, 100.0) / 100.0;
        colour = QColor::fromRgbF(1.0 - level * (1.0 - colour.redF()), 1.0 - level * (1.0 - colour.greenF()),
                                  1.0 - level * (1.0 - colour.blueF()));
    }
    fill.colour = colour;
    fill.evenOdd = evenOdd;
    if (m_fillType == 3 || m_fillType == 4) {
        fill.hatch = m_fillType == 3 ? 1 : 2;
        fill.spacingMm = m_fillSpacing > 0.0 ? m_fillSpacing : 0.01 * Diagonal();
        fill.angle = m_fillAngle + m_rotation;
        fill.lineWidthMm = PenWidth();
    }
    m_fills << fill;
    m_drawn = true;
}

QPolygonF Interpreter::ArcPoints(const QPointF &centre, const QPointF &start, double sweep, double chord) const
{
    QPolygonF points;
    sweep = qBound(-360.0, sweep, 360.0);
    chord = qBound(0.5, std::fabs(chord), 180.0);
    const int steps = qMax(1, int(std::ceil(std::fabs(sweep) / chord)));
    const QPointF d = start - centre;
    const double radius = std::sqrt(d.x() * d.x() + d.y() * d.y());
    const double begin = std::atan2(d.y(), d.x());
    for (int i = 0; i <= steps; ++i) {
        const double a = begin + qDegreesToRadians(sweep) * i / steps;
        points << QPointF(centre.x() + radius * std::cos(a), centre.y() + radius * std::sin(a));
    }
    return points;
}

void Interpreter::CoordinatePairs(bool relative)
{
    double x = 0, y = 0;
    while (NextNumber(&x)) {
        if (!NextNumber(&y)) {
            m_doc.truncated = m_doc.truncated || AtEnd();
            break;
        }
        const QPointF to = relative ? m_position + UserDelta(x, y) : ToPlotter(x, y);
        MoveTo(to, m_penDown);
    }
}

void Interpreter::Arc(bool relative)
{
    double x = 0, y = 0, sweep = 0, chord = kDefaultChordDegrees;
    if (!NextNumber(&x) || !NextNumber(&y) || !NextNumber(&sweep))
        return;
    NextNumber(&chord);
    const QPointF centre = relative ? m_position + UserDelta(x, y) : ToPlotter(x, y);
    const QPolygonF points = ArcPoints(centre, m_position, sweep, chord);
    for (int i = 1; i < points.size(); ++i)
        MoveTo(points.at(i), m_penDown);
}

void Interpreter::ThreePointArc()
{
    double xi = 0, yi = 0, xe = 0, ye = 0, chord = kDefaultChordDegrees;
    if (!NextNumber(&xi) || !NextNumber(&yi) || !NextNumber(&xe) || !NextNumber(&ye))
        return;
    NextNumber(&chord);
    const QPointF a = m_position, b = ToPlotter(xi, yi), c = ToPlotter(xe, ye);
    // The centre of the circle through the three points; in a line they make a straight stroke.
    const double d = 2.0 * (a.x() * (b.y() - c.y()) + b.x() * (c.y() - a.y()) + c.x() * (a.y() - b.y()));
    if (std::fabs(d) < 1e-9) {
        MoveTo(c, m_penDown);
        return;
    }
    const double a2 = a.x() * a.x() + a.y() * a.y(), b2 = b.x() * b.x() + b.y() * b.y(),
                 c2 = c.x() * c.x() + c.y() * c.y();
    const QPointF centre((a2 * (b.y() - c.y()) + b2 * (c.y() - a.y()) + c2 * (a.y() - b.y())) / d,
                         (a2 * (c.x() - b.x()) + b2 * (a.x() - c.x()) + c2 * (b.x() - a.x())) / d);
    const auto angle = [&centre](const QPointF &p) { return std::atan2(p.y() - centre.y(), p.x() - centre.x()); };
    double toEnd = qRadiansToDegrees(angle(c) - angle(a));
    double toMid = qRadiansToDegrees(angle(b) - angle(a));
    // The sweep goes the way that passes the intermediate point.
    const auto wrap = [](double v) { return v < 0 ? v + 360.0 : v; };
    toEnd = wrap(toEnd);
    toMid = wrap(toMid);
    const double sweep = toMid <= toEnd ? toEnd : toEnd - 360.0;
    const QPolygonF points = ArcPoints(centre, a, sweep, chord);
    for (int i = 1; i < points.size() - 1; ++i)
        MoveTo(points.at(i), m_penDown);
    MoveTo(c, m_penDown);
}

void Interpreter::Circle()
{
    double radius = 0, chord = kDefaultChordDegrees;
    if (!NextNumber(&radius))
        return;
    NextNumber(&chord);
    const QPointF centre = m_position;
    const QPointF start = centre + UserDelta(radius, 0.0);
    QPolygonF circle;
    for (const QPointF &p : ArcPoints(centre, start, 360.0, chord))
        circle << ToPage(p);
    if (!Room(circle.size()))
        return;
    if (m_polygonMode) {
        FlushRing();
        m_polygon << circle;
        m_ring << ToPage(centre);
        return;
    }
    FlushLine();
    AddStroke(circle);
}

void Interpreter::AddShape(const QPolygonF &ring, bool fill)
{
    if (!Room(ring.size()))
        return;
    FlushLine();
    if (fill)
        AddFill({ring}, true);
    else
        AddStroke(ring);
}

void Interpreter::Rectangle(bool relative, bool fill)
{
    double x = 0, y = 0;
    if (!NextNumber(&x) || !NextNumber(&y))
        return;
    const QPointF a = m_position;
    const QPointF c = relative ? a + UserDelta(x, y) : ToPlotter(x, y);
    QPolygonF ring;
    ring << ToPage(a) << ToPage(QPointF(c.x(), a.y())) << ToPage(c) << ToPage(QPointF(a.x(), c.y())) << ToPage(a);
    AddShape(ring, fill);
}

void Interpreter::Wedge(bool fill)
{
    double radius = 0, start = 0, sweep = 0, chord = kDefaultChordDegrees;
    if (!NextNumber(&radius) || !NextNumber(&start) || !NextNumber(&sweep))
        return;
    NextNumber(&chord);
    const QPointF centre = m_position;
    const double a = qDegreesToRadians(start);
    const QPointF first = centre + UserDelta(radius * std::cos(a), radius * std::sin(a));
    QPolygonF ring;
    const bool full = std::fabs(sweep) >= 360.0;
    if (!full)
        ring << ToPage(centre);
    for (const QPointF &p : ArcPoints(centre, first, sweep, chord))
        ring << ToPage(p);
    ring << ring.first();
    AddShape(ring, fill);
}

// Encoded polylines: numbers in base 64 (or base 32 after the flag "7"), least significant digit first,
// the lowest bit the sign; flags select a pen, lift the pen for the next point, give fraction bits or
// make the next point absolute.
void Interpreter::EncodedPolyline()
{
    bool sevenBit = false;
    int fractionBits = 0;
    bool nextUp = false, nextAbsolute = false;
    char flag = 0;
    double values[2];
    int have = 0;
    const bool wasDown = m_penDown;
    quint64 number = 0;
    double place = 1.0;
    bool inNumber = false;
    while (!AtEnd()) {
        const unsigned char c = static_cast<unsigned char>(m_data[m_pos]);
        if (c == ';' || c == 0x1b)
            break;
        ++m_pos;
        int digit = -1;
        bool last = false;
        if (sevenBit) {
            if (c >= 63 && c <= 94)
                digit = c - 63;
            else if (c >= 95 && c <= 126)
                digit = c - 95, last = true;
        } else {
            if (c >= 63 && c <= 126)
                digit = c - 63;
            else if (c >= 191 && c <= 254)
                digit = c - 191, last = true;
        }
        if (digit < 0) {
            if (c == ':' || c == '<' || c == '>' || c == '=') {
                flag = char(c);
                if (c == '<')
                    nextUp = true, flag = 0;
                else if (c == '=')
                    nextAbsolute = true, flag = 0;
            } else if (c == '7') {
                sevenBit = true;
            }
            continue;
        }
        // Digits beyond what a double can hold only make the number larger; it is held at the bound.
        if (place < 1e18)
            number += quint64(digit) * quint64(place);
        place *= sevenBit ? 32.0 : 64.0;
        inNumber = true;
        if (!last)
            continue;
        double value = double(number >> 1);
        if (number & 1)
            value = -value;
        value = Clamp(value, kMaxNumber);
        number = 0;
        place = 1.0;
        inNumber = false;
        if (flag == ':') {
            m_pen = qBound(0, Whole(value), m_penColours.size() - 1);
            FlushLine();
            flag = 0;
            continue;
        }
        if (flag == '>') {
            fractionBits = qBound(0, Whole(value), 26);
            flag = 0;
            continue;
        }
        values[have++] = value / double(1 << fractionBits);
        if (have < 2)
            continue;
        have = 0;
        const QPointF to = nextAbsolute ? ToPlotter(values[0], values[1])
                                        : m_position + UserDelta(values[0], values[1]);
        MoveTo(to, !nextUp);
        nextUp = false;
        nextAbsolute = false;
    }
    if (inNumber)
        m_doc.truncated = AtEnd();
    m_penDown = wasDown;
}

void Interpreter::Label()
{
    // The text runs to the terminator; a file cut short ends the label where it ends.
    QByteArray text;
    while (!AtEnd() && m_data[m_pos] != m_terminator) {
        if (text.size() < kMaxLabelLength)
            text.append(m_data[m_pos]);
        ++m_pos;
    }
    if (AtEnd())
        m_doc.truncated = true;
    else
        ++m_pos;
    FlushLine();

    double width, height;
    if (!m_sizeGiven) {
        width = m_fontWidth[m_font];
        height = m_fontHeight[m_font];
    } else if (m_sizeRelative) {
        const QPointF span = (m_p2 - m_p1) * kMmPerUnit;
        width = std::fabs(span.x()) * m_charWidth / 100.0;
        height = std::fabs(span.y()) * m_charHeight / 100.0;
    } else {
        width = m_charWidth;
        height = m_charHeight;
    }
    // Sizes in millimetres; plotter units for moving the pen.
    const double length = std::sqrt(m_direction.x() * m_direction.x() + m_direction.y() * m_direction.y());
    const QPointF run = m_direction / length;
    const QPointF up(-run.y(), run.x());
    const double advance = 1.5 * width / kMmPerUnit;
    const double lineFeed = 2.0 * height / kMmPerUnit;

    int firstLine = 0;
    while (firstLine < text.size() && text.at(firstLine) != '\r' && text.at(firstLine) != '\n')
        ++firstLine;
    // The label origin places the first line around the pen position.
    const int place = m_labelOrigin > 10 ? m_labelOrigin - 10 : m_labelOrigin;
    const double lineLength = qMax(0, firstLine) * advance - (firstLine > 0 ? 0.5 * width / kMmPerUnit : 0.0);
    const double along = place <= 3 ? 0.0 : place <= 6 ? -lineLength / 2 : -lineLength;
    const int row = (place - 1) % 3;
    const double across = row == 0 ? 0.0 : row == 1 ? -height / kMmPerUnit / 2 : -height / kMmPerUnit;
    QPointF lineStart = m_position + run * along + up * across;
    QPointF at = lineStart;

    PlotLabel label;
    label.run = ToPage(run / kMmPerUnit) - ToPage(QPointF());
    label.widthMm = width;
    label.heightMm = height;
    label.colour = PenColour();
    for (const char byte : qAsConst(text)) {
        const unsigned char c = static_cast<unsigned char>(byte);
        if (c == '\r') {
            at = lineStart;
        } else if (c == '\n') {
            if (!label.lineEnds.isEmpty())
                label.lineEnds.last() = true;
            lineStart -= up * lineFeed;
            at -= up * lineFeed;
        } else if (c == '\b') {
            at -= run * advance;
        } else if (c == 0x0e || c == 0x0f) {
            m_font = c == 0x0e ? 1 : 0;
        } else if (c >= 0x20) {
            if (m_totalLabelChars >= PlotInterpreter::kMaxLabelChars) {
                m_doc.limited = true;
                break;
            }
            ++m_totalLabelChars;
            label.text.append(QChar::fromLatin1(byte));
            label.origins << ToPage(at);
            label.lineEnds << false;
            at += run * advance;
        }
    }
    m_position = QPointF(Clamp(at.x(), kMaxCoordinate), Clamp(at.y(), kMaxCoordinate));
    if (label.text.isEmpty())
        return;
    label.lineEnds.last() = true;
    for (int i = 0; i < label.text.size(); ++i)
        label.bounds = Unite(label.bounds, label.CharBox(i));
    m_labels << label;
    m_drawn = true;
}

void Interpreter::EndPage()
{
    FlushLine();
    FlushRing();
    if (!m_drawn)
        return;
    PlotPage page;
    QRectF content;
    for (const PlotStrokeGroup &group : qAsConst(m_groups)) {
        for (const PlotStrokeChunk &chunk : group.chunks)
            content = Unite(content, chunk.bounds);
    }
    for (const PlotFill &fill : qAsConst(m_fills))
        content = Unite(content, fill.bounds);
    for (const PlotLabel &label : qAsConst(m_labels))
        content = Unite(content, label.bounds);
    QRectF media;
    if (!m_paperUnits.isEmpty()) {
        QPolygonF paper;
        paper << ToPage(QPointF(0, 0)) << ToPage(QPointF(m_paperUnits.width(), m_paperUnits.height()));
        media = paper.boundingRect();
    } else {
        // A drawing without paper gets the paper it covers; its outer strokes are kept whole.
        const double margin = m_widestPen / 2.0;
        media = content.adjusted(-margin, -margin, margin, margin);
        if (media.width() < 1.0)
            media.adjust(-(1.0 - media.width()) / 2, 0, (1.0 - media.width()) / 2, 0);
        if (media.height() < 1.0)
            media.adjust(0, -(1.0 - media.height()) / 2, 0, (1.0 - media.height()) / 2);
    }
    const QPointF shift = -media.topLeft();
    page.media = media.size();
    page.content = content.translated(shift);
    for (PlotStrokeGroup &group : m_groups) {
        for (PlotStrokeChunk &chunk : group.chunks) {
            for (QPolygonF &line : chunk.lines)
                line.translate(shift);
            chunk.bounds.translate(shift);
        }
    }
    for (PlotFill &fill : m_fills) {
        for (QPolygonF &ring : fill.rings)
            ring.translate(shift);
        fill.bounds.translate(shift);
    }
    for (PlotLabel &label : m_labels) {
        for (QPointF &origin : label.origins)
            origin += shift;
        label.bounds.translate(shift);
    }
    page.strokes = std::move(m_groups);
    page.fills = std::move(m_fills);
    page.labels = std::move(m_labels);
    m_groups.clear();
    m_groupKeys.clear();
    m_fills.clear();
    m_labels.clear();
    m_drawn = false;
    m_widestPen = 0.0;
    if (m_doc.pages.size() >= PlotInterpreter::kMaxPages) {
        m_doc.limited = true;
        return;
    }
    m_doc.pages << page;
}

bool Interpreter::NextNumber(double *value)
{
    // Separators: blanks and one comma.
    while (!AtEnd() && (Peek() == ' ' || Peek() == '\t' || Peek() == '\r' || Peek() == '\n'))
        ++m_pos;
    if (Peek() == ',') {
        ++m_pos;
        while (!AtEnd() && (Peek() == ' ' || Peek() == '\t' || Peek() == '\r' || Peek() == '\n'))
            ++m_pos;
    }
    if (AtEnd())
        return false;
    int p = m_pos;
    bool negative = false;
    if (m_data[p] == '+' || m_data[p] == '-')
        negative = m_data[p++] == '-';
    if (p >= m_size || !(IsDigit(m_data[p]) || m_data[p] == '.'))
        return false;
    double v = 0.0;
    bool digits = false;
    while (p < m_size && IsDigit(m_data[p])) {
        if (v < kMaxNumber)
            v = v * 10.0 + (m_data[p] - '0');
        digits = true;
        ++p;
    }
    if (p < m_size && m_data[p] == '.') {
        ++p;
        double scale = 0.1;
        while (p < m_size && IsDigit(m_data[p])) {
            if (scale > 1e-12)
                v += (m_data[p] - '0') * scale;
            scale /= 10.0;
            digits = true;
            ++p;
        }
    }
    m_pos = p;
    if (!digits)
        return false;
    *value = Clamp(negative ? -v : v, kMaxNumber);
    return true;
}

void Interpreter::SkipParameters()
{
    while (!AtEnd()) {
        const char c = Peek();
        if (c == ';') {
            ++m_pos;
            return;
        }
        if (IsLetter(c) || c == 0x1b)
            return;
        if (c == '"') {
            ++m_pos;
            while (!AtEnd() && Peek() != '"')
                ++m_pos;
        }
        ++m_pos;
    }
}

void Interpreter::SkipPjlLine()
{
    const int end = QByteArray::fromRawData(m_data, m_size).indexOf('\n', m_pos);
    const QByteArray line = QByteArray(m_data + m_pos, (end < 0 ? m_size : end) - m_pos).toUpper();
    if (line.contains("ENTER") && line.contains("LANGUAGE"))
        m_pcl = !line.contains("HPGL");
    m_pos = end < 0 ? m_size : end + 1;
}

// PCL around a plot: ESC % n B enters the plot, ESC % n A and ESC E leave it; PJL lines say which
// language follows. Blocks of data after a PCL command (raster rows, fonts, macros) are skipped whole.
void Interpreter::Escape()
{
    ++m_pos;
    if (AtEnd())
        return;
    const char c = m_data[m_pos++];
    if (c == 'E') {
        m_pcl = true;
        return;
    }
    if (c == '.') {
        // Device control of serial plotters: a letter, then parameters up to a colon.
        if (AtEnd())
            return;
        ++m_pos;
        int n = 0;
        while (!AtEnd() && n < 64 && (IsDigit(Peek()) || Peek() == ';' || Peek() == ':')) {
            const bool colon = Peek() == ':';
            ++m_pos;
            ++n;
            if (colon)
                break;
        }
        return;
    }
    if (c < 0x21 || c > 0x2f)
        return;   // a two-byte command
    char group = 0;
    if (!AtEnd() && Peek() >= 0x60 && Peek() <= 0x7e)
        group = m_data[m_pos++];
    while (!AtEnd()) {
        double value = 0.0;
        bool negative = false;
        if (Peek() == '+' || Peek() == '-')
            negative = m_data[m_pos++] == '-';
        while (!AtEnd() && IsDigit(Peek())) {
            if (value < kMaxNumber)
                value = value * 10.0 + (Peek() - '0');
            ++m_pos;
        }
        if (Peek() == '.') {
            ++m_pos;
            while (!AtEnd() && IsDigit(Peek()))
                ++m_pos;
        }
        if (AtEnd())
            return;
        const char command = m_data[m_pos++];
        const char upper = command >= 0x60 && command <= 0x7e ? char(command - 0x20) : command;
        if (c == '%' && (upper == 'B' || upper == 'A')) {
            m_pcl = upper == 'A';
            return;
        }
        if (c == '%' && upper == 'X') {
            // Universal exit: PJL follows.
            m_pcl = false;
            while (!AtEnd() && Peek() == '@')
                SkipPjlLine();
            return;
        }
        const bool data = upper == 'W' || (c == '*' && group == 'b' && upper == 'V') || (c == '&' && group == 'p' && upper == 'X');
        if (data) {
            if (c == '*' && (group == 'b' || group == 'v'))
                ++m_doc.skippedRaster;
            const double length = negative ? 0.0 : value;
            m_pos += int(qMin(length, double(m_size - m_pos)));
        }
        if (command < 0x60 || command > 0x7e)
            return;
    }
}

void Interpreter::ScaleCommand()
{
    double v[4];
    int n = 0;
    while (n < 4 && NextNumber(&v[n]))
        ++n;
    if (n == 0) {
        m_scaling = false;
        return;
    }
    if (n < 4)
        return;
    double type = 0, left = 50, bottom = 50;
    NextNumber(&type);
    const QPointF span = m_p2 - m_p1;
    if (Whole(type) == 2) {
        // Point factor: user origin and plotter units per user unit.
        if (v[1] == 0.0 || v[3] == 0.0)
            return;
        m_userX0 = v[0];
        m_userY0 = v[2];
        m_scaleX = v[1];
        m_scaleY = v[3];
        m_originX = m_p1.x();
        m_originY = m_p1.y();
        m_scaling = true;
        return;
    }
    if (v[1] == v[0] || v[3] == v[2])
        return;
    m_userX0 = v[0];
    m_userY0 = v[2];
    m_scaleX = span.x() / (v[1] - v[0]);
    m_scaleY = span.y() / (v[3] - v[2]);
    m_originX = m_p1.x();
    m_originY = m_p1.y();
    if (Whole(type) == 1) {
        NextNumber(&left);
        NextNumber(&bottom);
        // Isotropic: the smaller factor on both axes, the rest shared out by left and bottom.
        const double s = qMin(std::fabs(m_scaleX), std::fabs(m_scaleY));
        const double sx = std::copysign(s, m_scaleX), sy = std::copysign(s, m_scaleY);
        m_originX += (span.x() - sx * (v[1] - v[0])) * qBound(0.0, left, 100.0) / 100.0;
        m_originY += (span.y() - sy * (v[3] - v[2])) * qBound(0.0, bottom, 100.0) / 100.0;
        m_scaleX = sx;
        m_scaleY = sy;
    }
    m_scaling = true;
}

void Interpreter::InputWindow(bool relative)
{
    double v[4];
    int n = 0;
    while (n < 4 && NextNumber(&v[n]))
        ++n;
    const QSizeF paper = m_paperUnits.isEmpty() ? QSizeF(kDefaultLengthUnits, kDefaultWidthUnits) : m_paperUnits;
    const QPointF span = m_p2 - m_p1;
    const auto place = [&](double x, double y) {
        return relative ? QPointF(paper.width() * x / 100.0, paper.height() * y / 100.0) : QPointF(x, y);
    };
    if (n == 0) {
        m_p1 = QPointF(0, 0);
        m_p2 = QPointF(paper.width(), paper.height());
    } else if (n >= 2) {
        m_p1 = place(Clamp(v[0], kMaxCoordinate), Clamp(v[1], kMaxCoordinate));
        m_p2 = n >= 4 ? place(Clamp(v[2], kMaxCoordinate), Clamp(v[3], kMaxCoordinate)) : m_p1 + span;
    }
}

void Interpreter::PenWidthCommand()
{
    double width = 0, pen = -1;
    if (!NextNumber(&width)) {
        width = m_relativeWidths ? 0.1 : kDefaultWidthMm;
    } else {
        NextNumber(&pen);
    }
    width = std::fabs(width);
    if (m_relativeWidths)
        width = width / 100.0 * Diagonal();
    width = qMin(width, 100.0);
    FlushLine();
    if (pen < 0) {
        for (double &w : m_penWidths)
            w = width;
    } else if (pen < m_penWidths.size()) {
        m_penWidths[Whole(pen)] = width;
    }
}

void Interpreter::LineTypeCommand()
{
    FlushLine();
    double type = 0, length = 4, mode = 0;
    if (!NextNumber(&type)) {
        m_lineType = 0;
        return;
    }
    NextNumber(&length);
    NextNumber(&mode);
    const int t = qAbs(Whole(type));
    if (t > 8)
        return;
    m_lineType = t == 0 ? -1 : t;
    const double mm = Whole(mode) == 1 ? length : length / 100.0 * Diagonal();
    m_patternMm = qBound(0.1, std::fabs(mm), 1000.0);
}

void Interpreter::PenColourCommand()
{
    double pen = 0, r = 0, g = 0, b = 0;
    if (!NextNumber(&pen)) {
        for (int i = 0; i < m_penColours.size(); ++i)
            m_penColours[i] = DefaultPenColour(i);
        return;
    }
    if (pen < 0 || pen >= m_penColours.size())
        return;
    FlushLine();
    if (!NextNumber(&r) || !NextNumber(&g) || !NextNumber(&b)) {
        m_penColours[Whole(pen)] = DefaultPenColour(Whole(pen));
        return;
    }
    m_penColours[Whole(pen)] = QColor(qBound(0, Whole(r), 255), qBound(0, Whole(g), 255), qBound(0, Whole(b), 255));
}

void Interpreter::FillTypeCommand()
{
    double type = 1, a = 0, b = 0;
    if (!NextNumber(&type)) {
        m_fillType = 1;
        return;
    }
    m_fillType = Whole(type);
    if (NextNumber(&a)) {
        if (m_fillType == 10)
            m_shading = a;
        else if (m_fillType == 3 || m_fillType == 4)
            m_fillSpacing = qMin(std::fabs(UserDelta(a, 0).x()) * kMmPerUnit, 1000.0);
    }
    if (NextNumber(&b))
        m_fillAngle = std::fmod(b, 360.0);
}

void Interpreter::FontCommand(bool alternate)
{
    double kind = 0, value = 0;
    const int font = alternate ? 1 : 0;
    while (NextNumber(&kind) && NextNumber(&value)) {
        if (Whole(kind) == 3 && value > 0.01 && value < 1000)
            m_fontWidth[font] = 25.4 / value / 1.5;
        else if (Whole(kind) == 4 && value > 0.01 && value < 10000)
            m_fontHeight[font] = value * 25.4 / 72.0 * 0.7;
    }
}

void Interpreter::SizeCommand(bool relative)
{
    double w = 0, h = 0;
    if (!NextNumber(&w) || !NextNumber(&h)) {
        m_sizeGiven = false;
        return;
    }
    m_sizeGiven = true;
    m_sizeRelative = relative;
    // SI is in centimetres, SR in percent of P2 - P1; mirrored sizes draw the same size here.
    m_charWidth = qBound(0.001, std::fabs(relative ? w : w * 10.0), 1000.0);
    m_charHeight = qBound(0.001, std::fabs(relative ? h : h * 10.0), 1000.0);
}

void Interpreter::DirectionCommand(bool relative)
{
    double run = 1, rise = 0;
    if (!NextNumber(&run) || !NextNumber(&rise)) {
        m_direction = QPointF(1, 0);
        return;
    }
    if (relative) {
        const QPointF span = m_p2 - m_p1;
        run = run * span.x() / 100.0;
        rise = rise * span.y() / 100.0;
    }
    if (std::fabs(run) + std::fabs(rise) > 0.0)
        m_direction = QPointF(run, rise);
}

void Interpreter::Command(char a, char b)
{
    const int code = (a << 8) | b;
    const auto is = [code](const char name[3]) { return code == ((name[0] << 8) | name[1]); };
    double v = 0, w = 0;
    if (is("PE")) {
        EncodedPolyline();
    } else if (is("LB")) {
        Label();
        return;
    } else if (is("DT")) {
        if (!AtEnd() && Peek() != ';') {
            m_terminator = m_data[m_pos++];
        } else {
            m_terminator = kEtx;
        }
    } else if (is("PU") || is("PD")) {
        m_penDown = is("PD");
        if (!m_penDown)
            FlushLine();
        CoordinatePairs(m_relative);
    } else if (is("PA") || is("PR")) {
        m_relative = is("PR");
        CoordinatePairs(m_relative);
    } else if (is("SP")) {
        FlushLine();
        // Pens beyond the carousel wrap round to the drawing pens.
        const int pens = m_penColours.size();
        m_pen = NextNumber(&v) && v >= 0 ? (v < pens ? Whole(v) : 1 + int(std::fmod(v - 1, pens - 1))) : 0;
    } else if (is("PW")) {
        PenWidthCommand();
    } else if (is("WU")) {
        FlushLine();
        m_relativeWidths = NextNumber(&v) && Whole(v) == 1;
        for (double &width : m_penWidths)
            width = m_relativeWidths ? 0.001 * Diagonal() : kDefaultWidthMm;
    } else if (is("LT")) {
        LineTypeCommand();
    } else if (is("LA")) {
        // Caps and joins: the kit draws round pens, as a plotter's pens are.
        while (NextNumber(&v) && NextNumber(&w)) {
        }
    } else if (is("PC")) {
        PenColourCommand();
    } else if (is("NP")) {
        if (NextNumber(&v)) {
            const int pens = qBound(2, Whole(v), kMaxPens);
            while (m_penColours.size() < pens) {
                m_penColours << DefaultPenColour(m_penColours.size());
                m_penWidths << m_penWidths.last();
            }
            m_penColours.resize(pens);
            m_penWidths.resize(pens);
            m_pen = qMin(m_pen, pens - 1);
        }
    } else if (is("CI")) {
        Circle();
    } else if (is("AA") || is("AR")) {
        Arc(is("AR"));
    } else if (is("AT")) {
        ThreePointArc();
    } else if (is("EA") || is("ER") || is("RA") || is("RR")) {
        Rectangle(b == 'R', a == 'R');
    } else if (is("EW") || is("WG")) {
        Wedge(is("WG"));
    } else if (is("PM")) {
        const int mode = NextNumber(&v) ? Whole(v) : 0;
        if (mode == 0) {
            FlushLine();
            m_polygon.clear();
            m_ring.clear();
            m_polygonMode = true;
        } else if (m_polygonMode) {
            FlushRing();
            if (mode == 2)
                m_polygonMode = false;
        }
    } else if (is("EP")) {
        FlushLine();
        for (QPolygonF ring : qAsConst(m_polygon)) {
            ring << ring.first();
            AddStroke(ring);
        }
    } else if (is("FP")) {
        FlushLine();
        AddFill(m_polygon, !(NextNumber(&v) && Whole(v) == 1));
    } else if (is("FT")) {
        FillTypeCommand();
    } else if (is("SI") || is("SR")) {
        SizeCommand(is("SR"));
    } else if (is("DI") || is("DR")) {
        DirectionCommand(is("DR"));
    } else if (is("LO")) {
        const int origin = NextNumber(&v) ? Whole(v) : 1;
        if ((origin >= 1 && origin <= 9) || (origin >= 11 && origin <= 19))
            m_labelOrigin = origin;
    } else if (is("SD") || is("AD")) {
        FontCommand(is("AD"));
    } else if (is("SS") || is("SA")) {
        m_font = is("SA") ? 1 : 0;
    } else if (is("CS") || is("CA")) {
        // Character sets: labels are read as Latin-1 whatever the set.
    } else if (is("IN")) {
        Reset();
    } else if (is("DF")) {
        Defaults();
    } else if (is("IP") || is("IR")) {
        InputWindow(is("IR"));
    } else if (is("SC")) {
        ScaleCommand();
    } else if (is("RO")) {
        FlushLine();
        const int angle = NextNumber(&v) ? Whole(v) : 0;
        if (angle == 0 || angle == 90 || angle == 180 || angle == 270)
            m_rotation = angle;
    } else if (is("PS")) {
        if (NextNumber(&v) && v > 0) {
            if (m_drawn)
                EndPage();
            v = qMin(v, kMaxCoordinate);
            w = NextNumber(&w) && w > 0 ? qMin(w, kMaxCoordinate) : v;
            m_paperUnits = QSizeF(v, w);
            m_p1 = QPointF(0, 0);
            m_p2 = QPointF(v, w);
        }
    } else if (is("PG") || is("BP")) {
        EndPage();
    } else {
        ++m_doc.skippedCommands;
    }
    SkipParameters();
}

PlotDocument Interpreter::Run()
{
    while (!AtEnd()) {
        const char c = m_data[m_pos];
        if (c == 0x1b) {
            Escape();
            continue;
        }
        if (c == '@' && (m_pos == 0 || m_data[m_pos - 1] == '\n') && m_pos + 4 <= m_size &&
            qstrncmp(m_data + m_pos, "@PJL", 4) == 0) {
            SkipPjlLine();
            continue;
        }
        if (m_pcl || !IsLetter(c)) {
            ++m_pos;
            continue;
        }
        if (m_pos + 1 >= m_size || !IsLetter(m_data[m_pos + 1])) {
            m_doc.truncated = m_pos + 1 >= m_size;
            ++m_pos;
            continue;
        }
        const char a = char(c & ~0x20), b = char(m_data[m_pos + 1] & ~0x20);
        m_pos += 2;
        Command(a, b);
    }
    EndPage();
    return m_doc;
}

} // namespace

QRectF PlotLabel::CharBox(int index) const
{
    const QPointF o = origins.value(index);
    const QPointF up(-run.y(), run.x());
    QPolygonF cell;
    cell << o << o + run * widthMm << o + run * widthMm + up * heightMm << o + up * heightMm;
    return cell.boundingRect();
}

PlotDocument PlotInterpreter::Read(const QByteArray &data)
{
    Interpreter interpreter(data);
    return interpreter.Run();
}

} // namespace Zedodi
