/*
 * Copies PNG pictures built into the program's Qt resources (under ":/resources/pictures/", by
 * resource name) out to files on disk. startupPictures() pairs each resource name with its file
 * name, and writeStartupPictures() writes every pair into one folder.
 */
#include "app/Pictures.h"

#include <QFile>

QByteArray pictureResource(const QString& resource)
{
    // The resource name gets the ".png" extension, so "BACK" is read from
    // ":/resources/pictures/BACK.png".
    QFile f(QStringLiteral(":/resources/pictures/") + resource + QStringLiteral(".png"));
    // A missing resource gives an empty array, and callers treat that as "no picture".
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

void ExtractPicture(const QString& resource, const QString& filePath)
{
    // The old file is removed first, so a missing resource or a failed write leaves no file rather
    // than an outdated one.
    QFile::remove(filePath);
    const QByteArray bytes = pictureResource(resource);
    if (bytes.isEmpty())
        return;
    QFile out(filePath);
    if (!out.open(QIODevice::WriteOnly))
        return;
    out.write(bytes);
}

const std::vector<std::pair<QString, QString>>& startupPictures()
{
    // The table is built once, on the first call, and later calls return the same vector.
    static const std::vector<std::pair<QString, QString>> table = [] {
        std::vector<std::pair<QString, QString>> t = {
            {"ALIGNLEFT", "Alignleft.png"},     {"ALIGNMIDDLE", "Alignmiddle.png"},
            {"ALIGNRIGHT", "Alignright.png"},   {"BACK", "Back.png"},
            {"FOWARD", "Foward.png"},           {"BOLD", "Bold.png"},
            {"ITALIC", "Italic.png"},           {"BURN", "Burn.png"},
            {"ERASEBRUSH", "EraseBrush.png"},   {"COLORBG", "Colorbg.png"},
            {"DEFAULTCOLOR", "Defaultcolor.png"}, {"NOCOLOR", "Nocolor.png"},
            {"SWAPCOLOR", "Swapcolor.png"},     {"EXPORT", "Export.png"},
            {"NEW", "New.png"},                 {"SHAPE", "Shape.png"},
            {"FBORD", "F_bord.png"},            {"FFill", "F_fill.png"},
            {"FILLGRADIENT", "Fillgradient.png"}, {"FILLSINGLE", "Fillsingle.png"},
            {"GOBOTTOM", "Gobottom.png"},       {"GOTOP", "Gotop.png"},
            {"INFOPOS", "Infopos.png"},         {"INFOZOOM", "Infozoom.png"},
            {"LAYERADD", "Layeradd.png"},       {"LAYERDEL", "Layerdel.png"},
            {"LAYERHIDE", "Layerhide.png"},     {"LAYERLINK", "Layerlink.png"},
            {"LAYERLOCK", "LayerLock.png"},     {"LAYERREN", "Layerren.png"},
            {"LAYERRENBIG", "Layerrenbig.png"}, {"LDASH", "Ldash.png"},
            {"LDASHDOT", "Ldashdot.png"},       {"LDOT", "Ldot.png"},
            {"LSOLID", "Lsolid.png"},           {"SCROLL", "Scroll.png"},
            {"TOOLBARBG", "ToolbarBG.png"},     {"ZOOM", "Zoom.png"},
            {"ZOOMIN", "Zoomin.png"},           {"ZOOMOUT", "Zoomout.png"},
        };
        // Numbered resources 118..126 become "s01.png" .. "s09.png".
        for (int n = 118; n <= 126; ++n)
            t.emplace_back(QString::number(n), QStringLiteral("s0%1.png").arg(n - 117));
        // The loop appends nine pairs: 118 becomes "s01.png" and 126 becomes "s09.png".
        return t;
    }();
    return table;
}

void writeStartupPictures(const QString& imagesFolder)
{
    // Each file is written independently; a failed one is skipped without stopping the rest.
    for (const auto& [resource, file] : startupPictures())
        ExtractPicture(resource, imagesFolder + file);
}
