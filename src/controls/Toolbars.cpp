/*
 * Implements the toolbar's data side: reading and writing the button and menu definition strings,
 * loading and saving the property bag, the setters addressed by 1-based button number, and the
 * icon strip. ReadProperties feeds the definitions through setButtonArray, then setMenuArray, then
 * the icon sources, so buttons must exist before their menus and icons are filled in. Changes that
 * can move a button end in rebuildAfterChange, which recomputes every button's rect before
 * repainting; changes that only alter looks just call update. setButtonArray, setAddImage and
 * setnImage each leave m_icons at least as long as m_buttons.
 */
#include "controls/Toolbars.h"

#include "platform/Dialogs.h"

#include <QBuffer>
#include <QPainter>
#include <QTimer>

namespace {

// "-1"/"0" flags of the definitions; any other number than 0 counts as true,
// and text that is not a number takes the fallback.
bool parseFlag(const QString& field, bool fallback)
{
    bool ok = false;
    // Example: " -1 " trims to -1 and gives true, "0" gives false, and "yes" gives the fallback.
    const int v = field.trimmed().toInt(&ok);
    return ok ? v != 0 : fallback;
}

// Trimmed integer or the fallback, so " 3" gives 3 and an empty field gives the fallback.
int parseInt(const QString& field, int fallback)
{
    bool ok = false;
    const int v = field.trimmed().toInt(&ok);
    return ok ? v : fallback;
}

// True is written as "-1", which parseFlag reads back as true.
QString flag(bool b) { return b ? QStringLiteral("-1") : QStringLiteral("0"); }

QString menuKey(int buttonIndex, int item)
{
    // The key is buttonIndex*10 followed by item, both zero-based: button 0, item 3 gives
    // "MUTA03"; button 2, item 5 gives "MUTA205". Reader and writer both build keys here with the
    // same indexes, so they line up.
    return QStringLiteral("MUTA") + QString::number(buttonIndex * 10) + QString::number(item);
}

} // namespace

Toolbars::Toolbars(Dialogs& dialogs, QWidget* parent)
    : QWidget(parent), m_dialogs(dialogs)
{
    // Tracking lets mouseMoveEvent arrive with no mouse button held, which hot-tracking needs.
    setMouseTracking(true);
    setMinimumSize(20, 20);
    // paintEvent fills the whole widget with the back colour, so Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_backColor = sysFromQColor(palette().color(QPalette::Window));
    QFont f(QStringLiteral("Verdana"));
    f.setPointSize(9);
    setFont(f);

    // The hover label starts hidden and 1x1 until a hovered button gives it that button's rect.
    m_label = makeHoverLabel();
    m_label->setGeometry(0, 0, 1, 1);
    m_label->hide();

    // The timer is only set up here; each tick calls leaveTick.
    m_leaveTimer = new QTimer(this);
    m_leaveTimer->setInterval(kLeaveInterval);
    connect(m_leaveTimer, &QTimer::timeout, this, &Toolbars::leaveTick);

    loadStyleImages();
    resize(400, kDefaultHeight);
}

Toolbars::~Toolbars()
{
    // The timer is a child of this widget, so it is deleted along with the widget.
    m_leaveTimer->stop();
}

// ---- saved properties

void Toolbars::ReadProperties(const QVariantMap& bag)
{
    // A missing key gives an invalid QVariant whose toInt fails, so the fallback is used.
    auto num = [&](const char* key, int fallback) {
        const QVariant v = bag.value(QLatin1String(key));
        bool ok = false;
        const int n = v.toInt(&ok);
        return ok ? n : fallback;
    };
    // A missing ENB means enabled.
    setEnabled(bag.contains(QStringLiteral("ENB")) ? bag.value(QStringLiteral("ENB")).toBool() : true);
    // The fallback is the current colour, which the constructor took from the palette.
    m_backColor = SysRgb(num("BackColor", int(m_backColor)));
    m_direction = num("DEC", 0) == 1 ? 1 : 0;
    m_fontColor = SysRgb(num("FCOL", 0));
    m_style = num("STY", 0) == 1 ? 1 : 0;
    // Icon sizes are clamped to 1..256, e.g. ISW 0 becomes 1. This keeps setnImage's division by
    // m_iconW safe, and setnImage below needs ISW to be set already.
    m_iconW = qBound(1, num("ISW", 24), 256);
    m_iconH = qBound(1, num("ISH", 24), 256);
    const QVariant fontValue = bag.value(QStringLiteral("FONT"));
    // A real QFont value is used as it is. Otherwise the text is read in QFont::toString form,
    // which WriteProperties stores. Text that cannot be parsed leaves the font unchanged.
    if (fontValue.canConvert<QFont>() && fontValue.typeId() == QMetaType::QFont) {
        setFont(fontValue.value<QFont>());
    } else if (!fontValue.toString().isEmpty()) {
        QFont f;
        if (f.fromString(fontValue.toString()))
            setFont(f);
    }

    // BC is clamped to 0..100, and keys BUTA0 to BUTA(count-1) are read.
    const int count = qBound(0, num("BC", 0), kMaxNumber);
    QStringList definitions;
    for (int n = 0; n < count; ++n)
        definitions << bag.value(QStringLiteral("BUTA") + QString::number(n)).toString();
    setButtonArray(definitions);
    QStringList menus;
    // Menu keys follow the item counts of the buttons just parsed. A missing key gives an empty
    // string, which parseMenu turns into a blank, enabled, visible item.
    for (int i = 0; i < int(m_buttons.size()); ++i)
        for (int j = 0; j < int(m_buttons[i].menus.size()); ++j)
            menus << bag.value(menuKey(i, j)).toString();
    setMenuArray(menus);

    // FILE is always applied, even when empty. A non-empty IMG strip then replaces those icons, so
    // the strip wins when both are present.
    setAddImage(bag.value(QStringLiteral("FILE")).toString());
    const QByteArray strip = bag.value(QStringLiteral("IMG")).toByteArray();
    if (!strip.isEmpty())
        setnImage(strip);
    // Reloads the style pictures for the STY value just read.
    loadStyleImages();
    rebuildAfterChange();
}

QVariantMap Toolbars::WriteProperties() const
{
    QVariantMap bag;
    bag.insert(QStringLiteral("ENB"), isEnabled());
    bag.insert(QStringLiteral("BackColor"), int(m_backColor));
    bag.insert(QStringLiteral("DEC"), m_direction);
    bag.insert(QStringLiteral("BC"), ButtonCounts());
    // The font is stored as its toString text, the form ReadProperties can parse.
    bag.insert(QStringLiteral("FONT"), font().toString());
    bag.insert(QStringLiteral("FCOL"), int(m_fontColor));
    bag.insert(QStringLiteral("STY"), m_style);
    bag.insert(QStringLiteral("ISW"), m_iconW);
    bag.insert(QStringLiteral("ISH"), m_iconH);
    bag.insert(QStringLiteral("FILE"), m_files);
    for (int n = 0; n < ButtonCounts(); ++n) {
        // Only persistent fields go out: pressed, mouseDown and rect are not saved.
        bag.insert(QStringLiteral("BUTA") + QString::number(n), buttonString(m_buttons[n]));
        for (int j = 0; j < int(m_buttons[n].menus.size()); ++j)
            bag.insert(menuKey(n, j), menuString(m_buttons[n].menus[j]));
    }
    // The rendered strip is always written. On reading it replaces the icons that FILE loaded.
    bag.insert(QStringLiteral("IMG"), nImage());
    return bag;
}

// ---- definitions

Toolbars::Button Toolbars::parseButton(const QString& definition) const
{
    const QStringList f = definition.split(QLatin1Char(','));
    // Missing trailing fields read as empty strings, so they take the defaults: number 1, enabled,
    // no menu.
    auto field = [&](int i) { return i < f.size() ? f[i] : QString(); };
    Button b;
    b.number = parseInt(field(0), 1);
    // Only exactly "1" marks a separator; "Y" or any other text is a button.
    b.separator = field(1).trimmed() == QLatin1String("1");
    b.caption = field(2);
    b.secondName = field(3);
    b.tip = field(4);
    b.type = parseInt(field(5), 0) == 1 ? 1 : 0;
    b.enabled = parseFlag(field(6), true);
    // Creates menuCount placeholder items numbered 1..n. setMenuArray fills them in later. Counts
    // are clamped to 0..101.
    const int menuCount = qBound(0, parseInt(field(7), 0), kMaxMenuItems);
    for (int j = 0; j < menuCount; ++j) {
        MenuItem m;
        m.number = j + 1;
        b.menus.push_back(m);
    }
    return b;
}

QString Toolbars::buttonString(const Button& b)
{
    // "Y" is written for a plain button so the text round-trips. Example: button 3, caption
    // "Open", tip "Open file", plain, enabled, 2 menu items gives "3,Y,Open,,Open file,0,-1,2".
    return QStringList{QString::number(b.number), b.separator ? QStringLiteral("1") : QStringLiteral("Y"),
                       b.caption, b.secondName, b.tip, QString::number(b.type), flag(b.enabled),
                       QString::number(b.menus.size())}
        .join(QLatin1Char(','));
}

std::optional<Toolbars::MenuItem> Toolbars::parseMenu(const QString& definition)
{
    const QStringList f = definition.split(QLatin1Char(','));
    auto field = [&](int i) { return i < f.size() ? f[i] : QString(); };
    MenuItem m;
    m.number = parseInt(field(0), 1);
    // Numbers outside 1..101 are refused. "0,Cut" gives nullopt, while "5,Cut,,0,-1" gives a
    // disabled, visible item.
    if (m.number > kMaxNumber + 1 || m.number < 1)
        return std::nullopt;
    m.caption = field(1);
    m.secondText = field(2);
    m.enabled = parseFlag(field(3), true);
    m.visible = parseFlag(field(4), true);
    return m;
}

QString Toolbars::menuString(const MenuItem& m)
{
    return QStringList{QString::number(m.number), m.caption, m.secondText, flag(m.enabled), flag(m.visible)}
        .join(QLatin1Char(','));
}

QStringList Toolbars::ButtonArray() const
{
    QStringList out;
    for (const Button& b : m_buttons)
        out << buttonString(b);
    return out;
}

void Toolbars::setButtonArray(const QStringList& definitions)
{
    // Hover is cleared first because m_hover indexes the vector that is about to be replaced.
    clearHover();
    m_buttons.clear();
    for (const QString& d : definitions) {
        Button b = parseButton(d);
        // Buttons keep their input order; b.number does not choose the position. Once 100 buttons
        // are taken, every later definition is skipped.
        if (b.number > kMaxNumber || int(m_buttons.size()) >= kMaxNumber)
            continue;   // refused, as the definitions' numbers stop at 100
        m_buttons.push_back(std::move(b));
    }
    // m_icons is cut or padded with null images to one per button.
    m_icons.resize(m_buttons.size());
    rebuildAfterChange();
}

void Toolbars::setMenuArray(const QStringList& menus)
{
    int next = 0;
    // Strings are consumed one per item in button order. Strings beyond the total item count are
    // ignored. When there are too few, the remaining items keep their placeholders.
    for (Button& b : m_buttons) {
        for (MenuItem& item : b.menus) {
            if (next >= menus.size())
                break;
            // A string that parseMenu refuses still uses up its turn and leaves that item as it
            // was.
            if (const auto parsed = parseMenu(menus[next]))
                item = *parsed;
            // Whatever number was parsed, the number is reset to the position: the third item gets
            // 2 + 1 = 3.
            item.number = int(&item - b.menus.data()) + 1;
            ++next;
        }
    }
    rebuildAfterChange();
}

void Toolbars::GetMenus(QStringList& array) const
{
    // Clears the array first. The output order is the order in which setMenuArray consumes
    // strings.
    array.clear();
    for (const Button& b : m_buttons)
        for (const MenuItem& m : b.menus)
            array << menuString(m);
}

// ---- buttons

Toolbars::Button* Toolbars::at(int index)
{
    // 1-based: with 3 buttons, index 3 gives m_buttons[2], while 0 or 4 gives nullptr.
    if (index < 1 || index > int(m_buttons.size()))
        return nullptr;
    return &m_buttons[index - 1];
}

const Toolbars::Button* Toolbars::button(int index) const
{
    if (index < 1 || index > int(m_buttons.size()))
        return nullptr;
    return &m_buttons[index - 1];
}

QRect Toolbars::buttonRect(int index) const
{
    const Button* b = button(index);
    // An empty QRect for a bad index; otherwise the rect from the last layout.
    return b ? b->rect : QRect();
}

void Toolbars::SetButtonCaptions(int index, const QString& caption)
{
    if (Button* b = at(index)) {
        b->caption = caption;
        // A relayout is needed because the caption width changes the rect in the horizontal
        // layout.
        rebuildAfterChange();
    }
}

void Toolbars::SetButtonToolTip(int index, const QString& tip)
{
    if (Button* b = at(index)) {
        b->tip = tip;
        // m_hover is zero-based. The label carries the hovered button's tip, so it is updated only
        // when this button is hovered.
        if (m_hover == index - 1)
            m_label->setToolTip(tip);
        update();
    }
}

void Toolbars::SetButtonEnable(int index, bool enabled)
{
    if (Button* b = at(index)) {
        b->enabled = enabled;
        // Hover state is cleared on any enable change, whichever button is hovered.
        clearHover();
        update();
    }
}

bool Toolbars::GetButtonEnable(int index) const
{
    const Button* b = button(index);
    // A bad index reads as false.
    return b && b->enabled;
}

void Toolbars::SetButtonPressState(int index, bool pressed)
{
    if (Button* b = at(index)) {
        // Only a repaint is needed: paintButton draws the down frame whenever pressed is set.
        b->pressed = pressed;
        update();
    }
}

bool Toolbars::GetButtonPressState(int index) const
{
    const Button* b = button(index);
    return b && b->pressed;
}

// ---- menus

void Toolbars::AddButtonMenus(int index, int menuIndex, const QString& caption, bool enabled, bool visible)
{
    Button* b = at(index);
    const int count = b ? int(b->menus.size()) : 0;
    // With 3 items, menuIndex 3 appends a 4th item, menuIndex 1 or 2 inserts at that number, and 0
    // or 4 is an error. With no items, any menuIndex appends.
    const bool append = b && (count == 0 || menuIndex == count);
    const bool insert = b && !append && menuIndex >= 1 && menuIndex < count;
    // A bad button index, a full menu (101 items) or a bad menuIndex each show the message.
    if (!b || count >= kMaxMenuItems || (!append && !insert)) {
        m_dialogs.say(QStringLiteral("Error menu index."));
        return;
    }
    MenuItem item{0, caption, QString(), enabled, visible};
    const int at = append ? count : menuIndex - 1;
    b->menus.insert(b->menus.begin() + at, item);
    // Renumbers every item so that numbers stay equal to positions after the shift.
    for (int j = 0; j < int(b->menus.size()); ++j)
        b->menus[j].number = j + 1;
    rebuildAfterChange();
}

void Toolbars::ChangeMenuState(int index, const QString& captionToFind, const QString& newCaption,
                               bool enabled, bool visible)
{
    Button* b = at(index);
    if (!b)
        return;
    // Every item whose caption matches exactly is changed, not just the first. With no match
    // nothing changes, but the widget still repaints.
    for (MenuItem& m : b->menus) {
        if (m.caption == captionToFind) {
            m.caption = newCaption;
            m.enabled = enabled;
            m.visible = visible;
        }
    }
    // No relayout is needed: the layout depends only on whether the menu is empty, and the item
    // count is unchanged here.
    update();
}

QString Toolbars::MenuClick()
{
    // Returns the stored text and leaves it empty, so a second read gives an empty string until it
    // is set again.
    return std::exchange(m_menuClick, QString());
}

// ---- properties

void Toolbars::setDirection(int d) { m_direction = d == 1 ? 1 : 0; rebuildAfterChange(); }
// Any value other than 1 becomes 0. Style only swaps the frame pictures and colours only affect
// drawing, so these setters repaint without a relayout. Direction and icon size move the rects, so
// they rebuild.
void Toolbars::setStyles(int s) { m_style = s == 1 ? 1 : 0; loadStyleImages(); update(); }
void Toolbars::setIcoSizeW(int w) { m_iconW = qBound(1, w, 256); rebuildAfterChange(); }
void Toolbars::setIcoSizeH(int h) { m_iconH = qBound(1, h, 256); rebuildAfterChange(); }
void Toolbars::setFontColor(SysRgb c) { m_fontColor = c; update(); }
void Toolbars::setBackColor(SysRgb c) { m_backColor = c; update(); }

void Toolbars::setfontname(const QString& family)
{
    QFont f = font();
    f.setFamily(family);
    setFont(f);
}

void Toolbars::setFontSize(int points)
{
    QFont f = font();
    // Sizes of zero or less become 1 point.
    f.setPointSize(qMax(1, points));
    setFont(f);
}

QByteArray iconStripBytes(const std::vector<QImage>& icons, QSize cell)
{
    const int cells = int(icons.size());
    // At least one cell wide, so an empty list still gives a valid 1-cell transparent PNG. With 3
    // icons and 24x24 cells the image is 72x24.
    QImage strip(qMax(1, cells) * cell.width(), cell.height(), QImage::Format_ARGB32);
    strip.fill(Qt::transparent);
    QPainter p(&strip);
    for (int i = 0; i < cells; ++i)
        if (!icons[size_t(i)].isNull())
            p.drawImage(QRect(i * cell.width(), 0, cell.width(), cell.height()), icons[size_t(i)]);
    // The painter must end before save so the drawing is complete.
    p.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    strip.save(&buffer, "PNG");
    return bytes;
}

QByteArray Toolbars::nImage() const
{
    return iconStripBytes(m_icons, QSize(m_iconW, m_iconH));
}

void Toolbars::setnImage(const QByteArray& bytes)
{
    QImage strip;
    if (!strip.loadFromData(bytes))
        return;   // not a picture: the icons stay as they were
    strip = strip.convertToFormat(QImage::Format_ARGB32);
    // Integer division drops a partial cell: an 80 px strip with ISW 24 gives 3 cells, and the
    // last 8 px are ignored.
    const int cells = strip.width() / m_iconW;
    // Cells beyond the strip stay blank up to the button count.
    m_icons.assign(std::max<size_t>(m_buttons.size(), size_t(qMax(0, cells))), QImage());
    for (int i = 0; i < cells; ++i)
        m_icons[i] = strip.copy(i * m_iconW, 0, m_iconW, qMin(m_iconH, strip.height()));
    update();
}

void Toolbars::setAddImage(const QString& files)
{
    m_files = files;
    // KeepEmptyParts keeps a slot for each empty name: "a.png,,1,b.png" loads slots 0 and 3 and
    // leaves slots 1 and 2 blank.
    const QStringList names = files.split(QLatin1Char(','), Qt::KeepEmptyParts);
    m_icons.assign(std::max<size_t>(m_buttons.size(), size_t(names.size())), QImage());
    for (int i = 0; i < names.size(); ++i) {
        const QString name = names[i].trimmed();
        if (name.isEmpty() || name == QLatin1String("1"))
            continue;
        // Names resolve among the Qt resource pictures. A name that does not load leaves a blank
        // cell, but m_files still keeps the text as given.
        QImage icon(QStringLiteral(":/resources/toolbar/") + name);
        if (!icon.isNull())
            m_icons[i] = icon.convertToFormat(QImage::Format_ARGB32);
    }
    update();
}

QImage Toolbars::buttonIcon(int index) const
{
    // m_icons can be longer than the button list, so an index past the button count can still
    // return an icon.
    if (index < 1 || index > int(m_icons.size()))
        return QImage();
    return m_icons[index - 1];
}

void Toolbars::RefreshWidth(int width)
{
    // The width is kept at 20 px or more, matching minimumSizeHint; the height stays.
    resize(qMax(20, width), height());
    rebuildAfterChange();
}

void Toolbars::RefreshGO() { rebuildAfterChange(); }

void Toolbars::setButtonIndex(int index)
{
    // Stored zero-based. An out-of-range index clears hover to -1, so ButtonIndex then reads 0.
    // Only m_hover changes; the label is not moved here.
    m_hover = (index >= 1 && index <= ButtonCounts()) ? index - 1 : -1;
    update();
}

int Toolbars::refTopValue() const
{
    // The top of the hovered button's rect, or 0 when nothing is hovered.
    return m_hover >= 0 ? m_buttons[m_hover].rect.top() : 0;
}

QWidget* Toolbars::hoverLabel() const { return m_label; }

void Toolbars::rebuildAfterChange()
{
    // Rects first, because sizeHint is derived from them. updateGeometry then lets the parent
    // layout ask for the new hint, and update repaints.
    layoutButtons();
    updateGeometry();
    update();
}

