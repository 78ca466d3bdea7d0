#include "controls/MainToolbar.h"
#include "controls/Toolbars.h"

#include "platform/Colors.h"

#include <QFont>
#include <QImage>

namespace {

struct Entry {
    const char* tip;       // null: a separator
    const char* caption;   // drawn beside the icon; empty for icon-only buttons
};

// In button order; tips double as second names.
const Entry kEntries[] = {
    {"New", "New"},         {"Open", ""},          {"Save", ""},
    {nullptr, ""},
    {"Copy", ""},           {"Paste", ""},
    {nullptr, ""},
    {"Union", ""},          {"Intersect", ""},     {"Exclude", ""},
    {nullptr, ""},
    {"Align Top", ""},      {"Align Bottom", ""},  {"Align Left", ""},
    {"Align Right", ""},    {"Align Horizontal XY", ""}, {"Align Vertical XY", ""},
    {nullptr, ""},
    {"To Top", ""},         {"To Bottom", ""},     {"Back One", ""},   {"Forward One", ""},
    {nullptr, ""},
    {"Help", "Help"},       {"Website", "Website"},
};

// Buttons 3 to 22 wait for a document (and a selection) before they work.
bool startsEnabled(int number) { return number < 3 || number > 22; }

// A light grey (E0E0E0) in system RGB.
constexpr SysRgb kBackground = 14737632;

} // namespace

QString mainToolbarFiles()
{
    return QStringLiteral("new.png,open.png,save.png,1,copy.png,paste.png,1,union.png,intersect.png,"
                          "exclude.png,1,ntop.png,nb.png,nleft.png,nright.png,nh.png,nv.png,1,totop.png,"
                          "todi.png,sendone.png,0182.png,1,0182.png,sites.png");
}

// The icon strip: the pictures the file list names, except that Forward One
// and Help both name "0182.png" there; each gets a picture of its own.
QByteArray mainToolbarIconStrip()
{
    QStringList names = mainToolbarFiles().split(QLatin1Char(','));
    names[21] = QStringLiteral("forwardone.png");
    names[23] = QStringLiteral("help.png");
    std::vector<QImage> icons;
    for (const QString& name : names)
        icons.push_back(name == QLatin1String("1") ? QImage()
                                                   : QImage(QStringLiteral(":/resources/toolbar/") + name));
    return iconStripBytes(icons, QSize(24, 24));
}

QStringList mainToolbarDefinitions()
{
    QStringList out;
    int number = 0;
    for (const Entry& e : kEntries) {
        ++number;
        const QString tip = e.tip ? QString::fromLatin1(e.tip) : QString();
        out << QStringList{QString::number(number), e.tip ? QStringLiteral("Y") : QStringLiteral("1"),
                           QString::fromLatin1(e.caption), tip, tip, QStringLiteral("0"),
                           startsEnabled(number) ? QStringLiteral("-1") : QStringLiteral("0"),
                           QStringLiteral("0")}
                   .join(QLatin1Char(','));
    }
    return out;
}

QVariantMap mainToolbarProperties()
{
    const QStringList definitions = mainToolbarDefinitions();
    QVariantMap bag;
    bag.insert(QStringLiteral("ENB"), true);
    bag.insert(QStringLiteral("BackColor"), int(kBackground));
    bag.insert(QStringLiteral("DEC"), 0);
    bag.insert(QStringLiteral("BC"), int(definitions.size()));
    bag.insert(QStringLiteral("FONT"), QFont(QStringLiteral("Verdana"), 9).toString());
    bag.insert(QStringLiteral("FCOL"), 0);
    bag.insert(QStringLiteral("STY"), 0);
    bag.insert(QStringLiteral("ISW"), 24);
    bag.insert(QStringLiteral("ISH"), 24);
    bag.insert(QStringLiteral("FILE"), mainToolbarFiles());
    bag.insert(QStringLiteral("IMG"), mainToolbarIconStrip());
    for (int n = 0; n < definitions.size(); ++n)
        bag.insert(QStringLiteral("BUTA") + QString::number(n), definitions[n]);
    return bag;
}
