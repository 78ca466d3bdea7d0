// libFuzzer target: any bytes given to the document reader are either
// refused or taken apart into records that the writer lays out again, and
// what the writer lays out is read back unchanged.
#include "files/DocumentFileFormat.h"
#include "files/DocumentRecords.h"

#include <QGuiApplication>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt's warnings about odd values (pen widths, curve points) are expected
    // here and would only slow the run down.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    static int argc = 1;
    static char name[] = "fuzz_docfile";
    static char* argv[] = {name, nullptr};
    new QGuiApplication(argc, argv);   // fonts for the text outlines; lives to the end
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const std::optional<docfile::DocumentFile> doc = docfile::decodeDocument(bytes);
    if (!doc)
        return 0;
    for (const docfile::PathFileRecord& p : doc->paths)
        (void)docfile::pathFromFile(p);
    for (const docfile::RegionFileRecord& r : doc->regions)
        (void)docfile::regionFromFile(r);

    const QByteArray written = docfile::encodeDocument(*doc);
    const std::optional<docfile::DocumentFile> again = docfile::decodeDocument(written);
    if (!again || docfile::encodeDocument(*again) != written)
        std::abort();   // the writer made something the reader does not give back
    return 0;
}
