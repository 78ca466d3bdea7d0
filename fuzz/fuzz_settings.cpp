// libFuzzer target: any bytes as the settings file. The store opens it, every
// value the program reads comes back as a number or a text without fault, and
// a value written over whatever was there reads back as written.
#include "platform/Settings.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

namespace {

// The value names the windows read when they load.
const char* const kNames[] = {
    "FirstRUN",     "MainLeft",     "MainTop",        "MainWidth",     "MainHeight",
    "DispNode",     "DispSmooth",   "FrmToolLeft",    "FrmToolTop",    "FrmLayerLeft",
    "FrmLayerTop",  "FrmLayerWidth", "FrmLayerHeight", "AlignVisible", "FrmPageLeft",
    "FrmPageTop",   "PageWidth",    "PageHeight",     "PageDPI",       "PagePresetSize",
    "BackgroundColor", " 0MRU",     " 9MRU",
};

QString settingsPath()
{
    static QTemporaryDir dir;
    return dir.path() + QStringLiteral("/Quillcraft.ini");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    static int argc = 1;
    static char name[] = "fuzz_settings";
    static char* argv[] = {name, nullptr};
    new QCoreApplication(argc, argv);   // lives to the end
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = settingsPath();
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            std::abort();
        file.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    Settings settings(path);
    for (const char* name : kNames) {
        (void)settings.readLong(QString::fromLatin1(name));
        (void)settings.readString(QString::fromLatin1(name));
    }
    settings.writeLong(QStringLiteral("mainwidth"), 9000);
    settings.writeString(QStringLiteral(" 0MRU"), QStringLiteral("/tmp/a b.qcd"));
    if (settings.readLong(QStringLiteral("MainWidth")) != 9000
        || settings.readString(QStringLiteral(" 0mru")) != QStringLiteral("/tmp/a b.qcd"))
        std::abort();   // a value written is not the value read
    return 0;
}
