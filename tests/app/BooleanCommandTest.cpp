// The boolean subcommand, run as the built program without a display.

#include "support/RunProgram.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryFile>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Puts the subcommand name first, so each test passes only the operation, the file and any
// options.
ProgramRun runBoolean(const QStringList& args)
{
    return runProgram(QStringList{QStringLiteral("boolean")} + args);
}

// The fixture's path is the QC_FIXTURES directory plus the boolean folder.
QString fixture(const char* name) { return QStringLiteral(QC_FIXTURES "/boolean/") + QString::fromLatin1(name); }

} // namespace

TEST(BooleanCommand, PrintsTheCombinedFigureAndTiming)
{
    struct Case { const char* op; int segments; };
    // Each case pairs an operation with the segment count its single result contour must have for
    // squares.json.
    for (const Case c : {Case{"union", 8}, Case{"intersect", 4}, Case{"exclude", 6}}) {
        const ProgramRun r = runBoolean({QString::fromLatin1(c.op), fixture("squares.json"), QStringLiteral("--reps"), QStringLiteral("3")});
        ASSERT_EQ(r.code, 0) << c.op << r.err.constData();
        const QJsonObject o = QJsonDocument::fromJson(r.out).object();
        EXPECT_EQ(o.value(QStringLiteral("op")).toString(), QString::fromLatin1(c.op));
        EXPECT_EQ(o.value(QStringLiteral("reps")).toInt(), 3);
        // The -1 default makes a missing or non-numeric median_ms fail the check instead of
        // passing as 0.
        EXPECT_GE(o.value(QStringLiteral("median_ms")).toDouble(-1), 0.0);
        const QJsonArray result = o.value(QStringLiteral("result")).toArray();
        ASSERT_EQ(result.size(), 1) << c.op;
        const QJsonArray contour = result[0].toArray();
        EXPECT_EQ(contour.size(), c.segments) << c.op;
        // A closed run: each segment starts where the one before it ends.
        for (qsizetype i = 0; i < contour.size(); ++i) {
            // A segment is 8 numbers with its start at 0 and 1 and its end at 6 and 7; the modulo
            // pairs the last segment with the first, so the wrap-around is checked too.
            const QJsonArray s = contour[i].toArray(), next = contour[(i + 1) % contour.size()].toArray();
            EXPECT_EQ(s[6].toDouble(), next[0].toDouble());
            EXPECT_EQ(s[7].toDouble(), next[1].toDouble());
        }
    }
    // Without --reps the output's first bytes are compared literally, which fixes the key order
    // ("op" before "result") and the spacing.
    EXPECT_TRUE(runBoolean({QStringLiteral("union"), fixture("squares.json")}).out.startsWith("{\"op\": \"union\", \"result\": [[["));
}

TEST(BooleanCommand, MalformedInputNamesTheProblem)
{
    struct Case { QStringList args; const char* says; };
    const Case cases[] = {
        {{QStringLiteral("xor"), fixture("squares.json")}, "unknown operation 'xor'"},
        {{QStringLiteral("union"), fixture("missing.json")}, "cannot read"},
        {{QStringLiteral("union"), fixture("truncated.json")}, "not valid JSON"},
        {{QStringLiteral("union"), fixture("open.json")}, "contour 1 of \"a\" is not closed"},
        {{QStringLiteral("union"), fixture("short-segment.json")}, "segment 1 of contour 1 of \"b\" is not a list of 8 numbers"},
        {{QStringLiteral("union"), fixture("squares.json"), QStringLiteral("--reps"), QStringLiteral("0")}, "--reps"},
    };
    // Every bad input must exit with code 1, print nothing on stdout and put the quoted phrase on
    // stderr.
    for (const Case& c : cases) {
        const ProgramRun r = runBoolean(c.args);
        EXPECT_EQ(r.code, 1) << c.says;
        EXPECT_TRUE(r.out.isEmpty()) << c.says;
        EXPECT_TRUE(r.err.contains(c.says)) << r.err.constData();
    }
}

TEST(BooleanCommand, EngineFailurePrintsNoResult)
{
    // A coordinate beyond the 32-bit range cannot be combined; figures of
    // 1700 segments each (past 16-bit lists) can.
    auto circle = [](double x0, bool broken) {
        QJsonArray contour;
        const int n = 1700;
        for (int i = 0; i < n; ++i) {
            // The n points lie on a circle of radius 10 around (x0, 0); segment i runs from point
            // i to point i + 1, the last one wrapping back to point 0.
            const double a0 = 2 * M_PI * i / n, a1 = 2 * M_PI * ((i + 1) % n) / n;
            const double x = x0 + 10 * std::cos(a0), y = 10 * std::sin(a0);
            const double x1 = x0 + 10 * std::cos(a1), y1 = 10 * std::sin(a1);
            // The controls sit on the segment's own ends, so each segment is straight; in the
            // broken figure only segment 7's first control x is replaced by 1e39.
            contour.append(QJsonArray{x, y, broken && i == 7 ? 1e39 : x, y, x1, y1, x1, y1});
        }
        return QJsonArray{contour};
    };
    // The same two figures are run twice, so that one coordinate is the only difference between
    // the failing run and the succeeding one.
    for (const bool broken : {true, false}) {
        QTemporaryFile file;
        ASSERT_TRUE(file.open());
        file.write(QJsonDocument(QJsonObject{{QStringLiteral("a"), circle(0, false)}, {QStringLiteral("b"), circle(5, broken)}})
                       .toJson());
        file.close();
        const ProgramRun r = runBoolean({QStringLiteral("union"), file.fileName()});
        if (broken) {
            EXPECT_EQ(r.code, 1);
            EXPECT_TRUE(r.out.isEmpty());
            // The engine's own failure message must reach stderr while stdout stays empty.
            EXPECT_TRUE(r.err.contains("当前图形无法完成计算")) << r.err.constData();
        } else {
            EXPECT_EQ(r.code, 0) << r.err.constData();
            EXPECT_TRUE(r.out.startsWith("{\"op\": \"union\", \"result\": [[[")) << r.out.left(80).constData();
        }
    }
}
