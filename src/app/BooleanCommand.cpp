/*
 * Reads two figures, "a" and "b", from a JSON case file, combines them with combineRegions and
 * prints the result and a timing as one JSON object on standard output. Each figure is a list of
 * contours, and each contour is a list of cubic segments of eight numbers. readFigure and readLoop
 * check the shape, continuity and closure of the data and throw Failure, which runBooleanCommand
 * turns into a message naming the file. The engine runs once untimed and then the requested number
 * of times, and the median of the timed runs is printed, with the result contours in the same
 * segment form as the input.
 */
#include "app/BooleanCommand.h"

#include "geometry/CombineRegions.h"

#include <QByteArray>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <optional>

namespace {

// Thrown by the readers with a message that already names the figure, contour and segment; caught
// only in runBooleanCommand.
struct Failure {
    QString text;
};

// Numbers i and i + 1 of a segment are its x and y, narrowed to float.
PointF pointAt(const QJsonArray& seg, int i) { return PointF(float(seg[i].toDouble()), float(seg[i + 1].toDouble())); }

RegionLoop readLoop(const QJsonValue& value, const QString& where)
{
    if (!value.isArray() || value.toArray().isEmpty())
        throw Failure{where + QStringLiteral(" is not a non-empty list of segments")};
    const QJsonArray segments = value.toArray();
    RegionLoop loop;
    for (qsizetype i = 0; i < segments.size(); ++i) {
        const QString segWhere = QStringLiteral("segment %1 of %2").arg(i + 1).arg(where);
        const QJsonArray seg = segments[i].toArray();
        // A segment must be an array of exactly eight JSON numbers: the start point, two control
        // points and the end point, in that order.
        if (!segments[i].isArray() || seg.size() != 8
            || !std::all_of(seg.begin(), seg.end(), [](const QJsonValue& v) { return v.isDouble(); }))
            throw Failure{segWhere + QStringLiteral(" is not a list of 8 numbers")};
        BLine s;
        s.steps = 100;
        s.p0 = pointAt(seg, 0);
        s.p1 = pointAt(seg, 2);
        s.p2 = pointAt(seg, 4);
        s.p3 = pointAt(seg, 6);
        // Continuity is tested by exact equality of the float points, so a segment's end and the
        // next segment's start must be written as the same numbers in the file.
        if (!loop.empty() && !(loop.back().p3 == s.p0))
            throw Failure{segWhere + QStringLiteral(" does not start where the segment before it ends")};
        loop.push_back(s);
    }
    // The list was checked to be non-empty above, so front and back exist; a one-segment contour
    // passes only if its end equals its own start.
    if (!(loop.back().p3 == loop.front().p0))
        throw Failure{where + QStringLiteral(" is not closed: its last end differs from its first start")};
    return loop;
}

Region readFigure(const QJsonObject& root, const char* key)
{
    const QString name = QString::fromLatin1(key);
    if (!root.contains(name))
        throw Failure{QStringLiteral("missing figure \"%1\"").arg(name)};
    if (!root.value(name).isArray())
        throw Failure{QStringLiteral("figure \"%1\" is not a list of contours").arg(name)};
    const QJsonArray contours = root.value(name).toArray();
    Region region;
    // An empty contour list passes and gives an empty region; the messages count contours and
    // segments from 1.
    for (qsizetype i = 0; i < contours.size(); ++i)
        region.push_back(readLoop(contours[i], QStringLiteral("contour %1 of \"%2\"").arg(i + 1).arg(name)));
    return region;
}

std::optional<RegionOp> opNamed(const char* name)
{
    // Names are matched exactly and case-sensitively.
    if (std::strcmp(name, "union") == 0) return RegionOp::Union;
    if (std::strcmp(name, "intersect") == 0) return RegionOp::Intersect;
    if (std::strcmp(name, "exclude") == 0) return RegionOp::Exclude;
    return std::nullopt;
}

void printNumber(QByteArray& out, float v)
{
    char buf[32];
    // Nine significant digits are enough to print any float so that it reads back as the same
    // value.
    std::snprintf(buf, sizeof buf, "%.9g", double(v));
    out += buf;
}

QByteArray figureJson(const std::vector<Contour>& contours)
{
    QByteArray out = "[";
    for (size_t c = 0; c < contours.size(); ++c) {
        out += c ? ", [" : "[";
        const std::vector<BNode>& nodes = contours[c].nodes;
        for (size_t j = 0; j < nodes.size(); ++j) {
            const BNode& a = nodes[j];
            // The modulo wraps the last node back to the first, so a contour of n nodes prints n
            // closing segments; with 3 nodes they run 0 to 1, 1 to 2 and 2 to 0. A contour with no
            // nodes prints an empty list.
            const BNode& b = nodes[(j + 1) % nodes.size()];
            out += j ? ", [" : "[";
            const PointF pts[4] = {a.anchor, a.ctlOut, b.ctlIn, b.anchor};
            for (int k = 0; k < 4; ++k) {
                if (k) out += ", ";
                printNumber(out, pts[k].X);
                out += ", ";
                printNumber(out, pts[k].Y);
            }
            out += "]";
        }
        out += "]";
    }
    return out + "]";
}

int fail(const QString& text)
{
    std::fprintf(stderr, "quillcraft boolean: %s\n", text.toLocal8Bit().constData());
    return 1;
}

} // namespace

int runBooleanCommand(int argc, char** argv)
{
    // argv starts at the operation, so a call has either two arguments (operation and case file)
    // or four (with "--reps N").
    if (argc != 2 && argc != 4)
        return fail(QStringLiteral("usage: quillcraft boolean union|intersect|exclude CASE.json [--reps N]"));
    const std::optional<RegionOp> op = opNamed(argv[0]);
    if (!op)
        return fail(QStringLiteral("unknown operation '%1' (union, intersect or exclude)").arg(QString::fromLocal8Bit(argv[0])));
    long reps = 1;
    if (argc == 4) {
        char* end = nullptr;
        reps = std::strtol(argv[3], &end, 10);
        // strtol must consume the whole argument, so "5x" is refused, as is any other word in
        // place of "--reps".
        if (std::strcmp(argv[2], "--reps") != 0 || *end != '\0' || reps < 1 || reps > 100000)
            return fail(QStringLiteral("--reps needs a whole number from 1 to 100000"));
    }
    const QString path = QString::fromLocal8Bit(argv[1]);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("%1: cannot read the file (%2)").arg(path, file.errorString()));
    QJsonParseError err{};
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &err);
    if (err.error != QJsonParseError::NoError)
        return fail(QStringLiteral("%1: not valid JSON at offset %2: %3").arg(path).arg(err.offset).arg(err.errorString()));
    if (!doc.isObject())
        return fail(QStringLiteral("%1: the top level is not an object with \"a\" and \"b\"").arg(path));
    Region a, b;
    try {
        a = readFigure(doc.object(), "a");
        b = readFigure(doc.object(), "b");
    } catch (const Failure& f) {
        return fail(path + QStringLiteral(": ") + f.text);
    }

    using Clock = std::chrono::steady_clock;
    // The first run is left out of the timing so one-time costs do not enter the median; it also
    // gives result a value.
    RegionResult result = combineRegions(a, b, *op);  // warm-up
    std::vector<double> ms;
    for (long i = 0; i < reps; ++i) {
        const Clock::time_point t0 = Clock::now();
        result = combineRegions(a, b, *op);
        ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
    }
    std::sort(ms.begin(), ms.end());
    // reps is at least 1, so ms is never empty; for runs sorted as 1, 2, 3 and 5 ms the median is
    // (2 + 3) / 2 = 2.5.
    const double median = ms.size() % 2 ? ms[ms.size() / 2] : (ms[ms.size() / 2 - 1] + ms[ms.size() / 2]) / 2;
    // Only the result of the last timed run is checked and printed.
    if (!result.ok) {
        // No partial shape is ever printed: a failed combination has no result.
        std::fprintf(stderr, "quillcraft boolean: %s\n", kCombineFailedText);
        return 1;
    }
    QByteArray out = "{\"op\": \"";
    // The operation name is one of the three words opNamed accepts, so it goes into the JSON
    // string without escaping.
    out += argv[0];
    out += "\", \"result\": " + figureJson(result.contours) + ", \"median_ms\": ";
    out += QByteArray::number(median, 'f', 3) + ", \"reps\": " + QByteArray::number(qlonglong(reps)) + "}\n";
    std::fwrite(out.constData(), 1, size_t(out.size()), stdout);
    return 0;
}
