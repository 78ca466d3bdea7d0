/*
 * Runs the export subcommand. runExportCommand decodes the arguments as file names, and
 * parseExportArgs and takeOption turn them into an ExportCommandArgs; a usage error ends with exit
 * code 2 before anything is loaded. exportAll then loads the document into a frmDocument with a
 * QuietHost, under an offscreen QApplication, and writes each output in turn, printing its summary
 * or a complaint. A failed output sets exit code 1, but the remaining outputs are still written.
 */
#include "app/ExportCommand.h"

#include "document/QuietHost.h"
#include "document/frmDocument.h"
#include "files/ClsStore.h"
#include "platform/FileNames.h"

#include <QApplication>
#include <QFileInfo>
#include <QSet>

#include <cstdio>

namespace {

void complain(const QString& what, const QString& why)
{
    std::fprintf(stderr, "quillcraft export: %s: %s\n", what.toLocal8Bit().constData(),
                 why.toLocal8Bit().constData());
}

// Both bounds are inclusive; text that is not a whole number, empty text included, gives nothing.
std::optional<int> number(const QString& text, int low, int high)
{
    bool ok = false;
    const int v = text.toInt(&ok);
    if (!ok || v < low || v > high)
        return std::nullopt;
    return v;
}

// An empty part, as in "16,,32" or a trailing comma, or a repeated size fails the whole list; the
// accepted sizes are sorted largest first, so "16,48,32" becomes 48, 32, 16.
bool parseSizes(const QString& text, std::vector<int>& sizes, QString* why)
{
    QSet<int> seen;
    for (const QString& part : text.split(QLatin1Char(','))) {
        const std::optional<int> s = number(part.trimmed(), 1, 256);
        if (!s || seen.contains(*s)) {
            *why = QStringLiteral("--sizes: \"%1\" is not a list of different sizes from 1 to 256").arg(text);
            return false;
        }
        seen.insert(*s);
        sizes.push_back(*s);
    }
    std::sort(sizes.begin(), sizes.end(), std::greater<>());
    return true;
}

// Takes the value of an option that needs one.
std::optional<QString> valueOf(const QStringList& args, int& i, QString* why)
{
    // i points at the option; when it is the last argument there is no value to take.
    if (i + 1 >= args.size()) {
        *why = QStringLiteral("%1 needs a value").arg(args[i]);
        return std::nullopt;
    }
    // Advances i onto the value so the caller's loop steps past it and does not read it as a
    // document or output.
    return args[++i];
}

bool takeOption(const QStringList& args, int& i, ExportCommandArgs& out, QString* why)
{
    const QString& a = args[i];
    if (a == QLatin1String("--page"))
        out.page = true;
    else if (a == QLatin1String("--opaque"))
        out.opaque = true;
    else if (a == QLatin1String("--pages"))
        out.pages = true;
    else if (a == QLatin1String("--sizes")) {
        const std::optional<QString> v = valueOf(args, i, why);
        // A missing value or a bad list both fail, with why already set by the function that
        // failed.
        return v && parseSizes(*v, out.sizes, why);
    } else if (a == QLatin1String("--quality")) {
        const std::optional<QString> v = valueOf(args, i, why);
        if (!v)
            return false;
        const std::optional<int> q = number(*v, 0, 100);
        if (!q) {
            *why = QStringLiteral("--quality: \"%1\" is not a number from 0 to 100").arg(*v);
            return false;
        }
        out.quality = *q;
    } else {
        *why = QStringLiteral("unknown option %1").arg(a);
        return false;
    }
    return true;
}

int exportAll(const ExportCommandArgs& args)
{
    const QFileInfo info(args.document);
    if (!info.exists() || !info.isFile() || !info.isReadable()) {
        complain(args.document, QStringLiteral("cannot read the file"));
        return 1;
    }
    qint32 w = 0, h = 0;
    QuietHost host;
    frmDocument doc(host);
    // The page size is read before loading so the document's size and plane are set up for
    // LoadFiles; a width or height below 1 counts as an unreadable document.
    if (!ClsStore::ReadPageSize(args.document, w, h) || w < 1 || h < 1) {
        complain(args.document, QStringLiteral("not a valid document"));
        return 1;
    }
    doc.resize(w, h);
    doc.setMeWidth(w);
    doc.setMeHeight(h);
    doc.SettingPlane(w, h);
    if (!doc.LoadFiles(args.document, true)) {
        complain(args.document, QStringLiteral("not a valid document"));
        return 1;
    }
    int code = 0;
    for (const QString& out : args.outputs) {
        ExportOptions o;
        // The dereference holds because parseExportArgs accepted only outputs whose type
        // ExportTypeOfName knows.
        o.type = *ExportTypeOfName(out);
        o.mode = args.page ? 1 : 0;
        o.transparent = !args.opaque;
        o.jpegQuality = args.quality;
        // Multiple pages are asked for only when writing a TIFF, and icon sizes only for an ICO.
        o.pages = args.pages && o.type == export_type::kTiff;
        if (o.type == export_type::kIco)
            o.iconSizes = args.sizes;
        const ExportOutcome r = doc.exportTo(out, o);
        if (r.ok) {
            std::printf("%s: %s\n", out.toLocal8Bit().constData(), r.summary.toLocal8Bit().constData());
        } else {
            complain(out, r.why);
            code = 1;
        }
    }
    // Flushed so every summary line reaches standard output before the function returns.
    std::fflush(stdout);
    return code;
}

} // namespace

std::optional<ExportCommandArgs> parseExportArgs(const QStringList& args, QString* why)
{
    ExportCommandArgs out;
    // Options may come anywhere; the first other argument is the document, and every later one is
    // an output whose name must give a known picture type.
    for (int i = 0; i < args.size(); ++i) {
        if (args[i].startsWith(QLatin1String("--"))) {
            if (!takeOption(args, i, out, why))
                return std::nullopt;
        } else if (out.document.isEmpty()) {
            out.document = args[i];
        } else if (!ExportTypeOfName(args[i])) {
            *why = QStringLiteral("%1: unknown picture type (use .ico, .png, .jpg, .jpeg, .bmp, "
                                  ".dib, .rle, .gif, .tif or .tiff)").arg(args[i]);
            return std::nullopt;
        } else {
            out.outputs << args[i];
        }
    }
    if (out.document.isEmpty() || out.outputs.isEmpty()) {
        *why = QStringLiteral("a document and at least one output are needed");
        return std::nullopt;
    }
    return out;
}

int runExportCommand(int argc, char** argv)
{
    QStringList list;
    for (int i = 0; i < argc; ++i)
        list << DecodeFileName(QByteArray(argv[i]));
    QString why;
    const std::optional<ExportCommandArgs> args = parseExportArgs(list, &why);
    if (!args) {
        std::fprintf(stderr, "quillcraft export: usage: %s\n", why.toLocal8Bit().constData());
        return 2;
    }
    // The document is a window object; the drawing needs no screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // QApplication gets only a program name, so export arguments are not read as toolkit options;
    // qtArgc outlives app because QApplication keeps a reference to it.
    int qtArgc = 1;
    char name[] = "quillcraft";
    char* qtArgv[] = {name, nullptr};
    QApplication app(qtArgc, qtArgv);
    return exportAll(*args);
}
