// The system clipboard against another program, under a real X server.
// The offscreen platform's clipboard never leaves the process, so each case
// runs as a child of this test program on Qt's xcb platform, with a virtual
// X server of its own (xvfb-run), and talks to xclip. While xclip reads,
// this process serves the data: the child's event loop keeps running (a
// blocking wait for xclip would never end).
//
// Without xvfb-run or xclip (both installed by scripts/install-deps.sh) the
// cases are skipped.
#include "document/CanvasSupport.h"

#include "files/ClipboardStore.h"
#include "platform/SystemClipboard.h"
#include "support/ChildProgram.h"

#include <QClipboard>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QEventLoop>
#include <QGuiApplication>
#include <QMimeData>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <functional>

namespace {

// ---- in the child

struct Checks {
    QStringList failed;
    void check(bool ok, const QString& what)
    {
        if (!ok)
            failed << what;
    }
    int report() const
    {
        for (const QString& f : failed)
            fprintf(stderr, "FAILED: %s\n", qPrintable(f));
        return failed.isEmpty() ? 0 : 1;
    }
};

struct Output {
    int code = -1;
    QByteArray out;
};

// Runs a program to its end with the event loop running, at most `ms`.
Output runServing(const QStringList& command, int ms = 15000)
{
    QProcess p;
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&p, &QProcess::finished, &loop, &QEventLoop::quit);
    QObject::connect(&p, &QProcess::errorOccurred, &loop, &QEventLoop::quit);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    p.start(command.front(), command.mid(1));
    timer.start(ms);
    if (p.state() != QProcess::NotRunning)
        loop.exec();
    if (p.state() != QProcess::NotRunning) {
        p.kill();
        p.waitForFinished(2000);
        return {-1, {}};
    }
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAllStandardOutput()};
}

// Lets events run until `done` holds, at most `ms`.
bool waitFor(const std::function<bool()>& done, int ms = 5000)
{
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    return true;
}

const QStringList kXclip = {QStringLiteral("xclip"), QStringLiteral("-selection"), QStringLiteral("clipboard")};

// Another program takes the clipboard with a file's bytes under a type.
bool offerFromXclip(const QString& type, const QString& file)
{
    const Output put = runServing(kXclip + QStringList{QStringLiteral("-t"), type, QStringLiteral("-i"), file});
    return put.code == 0 && waitFor([] { return clipboardHoldsPicture() && clipboardMarker().isEmpty(); });
}

// A document on a 200 x 100 page with the view's top-left at (30, 20).
struct Drawing {
    DocFixture f;
    frmDocument& doc = f.doc;
    Drawing()
    {
        canvas_test::setUpPage(f);
        doc.viewOffset = PointF(-30, -20);
        doc.RefreshAndDraw(true, false, true);
        f.env.dialogs().answerAllMessages(MsgAnswer::Ok);
    }
};

const ChildPart copyOffersPng("ClipboardCopyOffersPng", [](const QString&) {
    Checks c;
    Drawing d;
    const int red = canvas_test::square(d.f, 100, 60, 20, canvas_test::kRed);
    const int blue = canvas_test::square(d.f, 150, 70, 10, canvas_test::kBlue);
    d.doc.appendSeledRegion(red);
    d.doc.appendSeledRegion(blue);
    d.doc.RefreshAndDraw();
    d.doc.Copy();

    const Output targets = runServing(kXclip + QStringList{QStringLiteral("-t"), QStringLiteral("TARGETS"),
                                                           QStringLiteral("-o")});
    c.check(targets.code == 0, QStringLiteral("xclip lists the targets"));
    printf("offered: %s\n", targets.out.simplified().constData());
    const QList<QByteArray> offered = targets.out.split('\n');
    c.check(offered.contains("image/png"), QStringLiteral("image/png offered, got: ") + QString::fromLatin1(targets.out));
    for (const char* text : {"UTF8_STRING", "STRING", "TEXT", "text/plain", "text/plain;charset=utf-8"})
        c.check(!offered.contains(text), QStringLiteral("no text offered, got ") + QLatin1String(text));

    const Output png = runServing(kXclip + QStringList{QStringLiteral("-t"), QStringLiteral("image/png"),
                                                       QStringLiteral("-o")});
    const QImage picture = QImage::fromData(png.out, "PNG");
    printf("picture: %d x %d\n", picture.width(), picture.height());
    c.check(picture.size() == QSize(60 + 2, 20 + 2),
            QStringLiteral("the picture is (w + 2) x (h + 2), got %1 x %2").arg(picture.width()).arg(picture.height()));
    if (!picture.isNull()) {
        c.check(canvas_test::near(picture, 10, 10, canvas_test::kRed), QStringLiteral("red square"));
        c.check(canvas_test::near(picture, 55, 15, canvas_test::kBlue), QStringLiteral("blue square"));
        c.check(canvas_test::near(picture, 40, 3, canvas_test::kWhite), QStringLiteral("white between"));
    }
    // The process that copied still pastes its own regions.
    d.doc.Paste();
    c.check(d.doc.regionCount == 4 && d.doc.regions[2].kind == kSolidRegion, QStringLiteral("own paste"));
    return c.report();
});

const ChildPart pasteFromAnotherProgram("ClipboardPasteFromAnotherProgram", [](const QString&) {
    Checks c;
    Drawing d;
    QTemporaryDir dir;
    QImage pic(9, 5, QImage::Format_ARGB32);
    pic.fill(qRgba(0, 160, 0, 255));
    pic.setPixel(2, 3, qRgba(200, 0, 0, 100));
    const QString file = dir.filePath(QStringLiteral("pic.png"));
    pic.save(file, "PNG");
    c.check(offerFromXclip(QStringLiteral("image/png"), file), QStringLiteral("xclip offers the picture"));
    d.doc.Paste();
    c.check(d.doc.regionCount == 1, QStringLiteral("one region pasted"));
    if (d.doc.regionCount == 1) {
        const RegionRecord& r = d.doc.regions[0];
        c.check(r.kind == kImageRegion && r.hideBorder, QStringLiteral("a borderless image region"));
        c.check(r.imageRect == (RectF{30, 20, 9, 5}), QStringLiteral("its pixel size at the view's top-left"));
        const QImage kept(d.doc.pictureWorkingFile(0));
        c.check(kept.size() == pic.size() && kept.pixel(0, 0) == pic.pixel(0, 0) && kept.pixel(2, 3) == pic.pixel(2, 3),
                QStringLiteral("pic's pixels, alpha kept"));
    }

    // Our marker, but of another process: a picture like any other.
    const int before = d.doc.regionCount;
    auto* data = new QMimeData;
    data->setImageData(pic);
    data->setData(kClipboardMarkerType, QByteArray(kClipboardMarkerText) + " 1 1 1");
    QGuiApplication::clipboard()->setMimeData(data);
    d.doc.Paste();
    c.check(d.doc.regionCount == before + 1 && d.doc.regions[size_t(before)].kind == kImageRegion,
            QStringLiteral("another process's marker pastes the picture"));

    // Bytes that claim to be a PNG and are not.
    const QString junk = dir.filePath(QStringLiteral("junk.png"));
    QFile out(junk);
    if (out.open(QIODevice::WriteOnly))
        out.write("\x89PNG\r\n\x1a\n not really");
    out.close();
    c.check(offerFromXclip(QStringLiteral("image/png"), junk), QStringLiteral("xclip offers the bytes"));
    const int count = d.doc.regionCount;
    d.doc.Paste();
    c.check(d.doc.regionCount == count, QStringLiteral("nothing pasted from bytes that do not decode"));
    const QStringList said = d.f.env.dialogs().messageTexts();
    c.check(!said.isEmpty() && said.back().startsWith(QStringLiteral("Cannot paste the picture on the clipboard: ")),
            QStringLiteral("the failure is said"));
    return c.report();
});

// ---- in the parent

void runOnX(const char* part)
{
    for (const char* program : {"xvfb-run", "xclip"})
        if (QStandardPaths::findExecutable(QLatin1String(program)).isEmpty())
            GTEST_SKIP() << program << " is not installed (scripts/install-deps.sh installs it)";
    const ProgramRun run = runChildPartOnX(QLatin1String(part));
    if (run.code != 0 && noXServer(run))
        GTEST_SKIP() << "no X server could be started: " << run.err.toStdString();
    EXPECT_EQ(run.code, 0) << run.err.toStdString();
}

TEST(SystemClipboardX, CopyOffersAPngOfTheRegionsAndNoText)
{
    runOnX("ClipboardCopyOffersPng");
}

TEST(SystemClipboardX, APictureFromAnotherProgramPastesAsAnImageRegion)
{
    runOnX("ClipboardPasteFromAnotherProgram");
}

} // namespace
