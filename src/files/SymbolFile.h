#pragma once
// Symbol files: the outlines of some regions kept under a name in the
// "Shapes" folder, one ".tmp" file per symbol. Little-endian, no header:
//
//   regionCount                      32-bit signed
//   then per region: edgeCount       32-bit signed
//                    then per edge:  8 x 32-bit float (start, control 1,
//                                    control 2, end; x then y)
//
// Nothing follows the last edge. Coordinates are pixels at zoom level 0 from
// the top-left corner of the saved selection. Colours, fills, layers and text
// are not kept.

#include "model/records.h"

#include <QByteArray>
#include <QString>
#include <QTransform>

#include <array>
#include <optional>
#include <vector>

// The geometry of one symbol: per region, its edges in chain order.
struct SymbolShape {
    std::vector<std::vector<BezierPoints>> regions;
    qint64 edgeTotal() const;
};

// The largest file a symbol can be: every slot of a document filled, one
// region per edge at most (bytes).
inline constexpr qint64 kSymbolFileLimit = 4 + 10001 * 4 + qint64(10001) * 32;

// The bytes of a symbol file.
QByteArray symbolBytes(const SymbolShape& shape);
// Checks the whole of `bytes` before anything is kept: counts not negative
// and within the bytes that follow and the 10001 slots, every coordinate
// finite, nothing after the last edge. On failure `why` says what is wrong.
std::optional<SymbolShape> parseSymbol(const QByteArray& bytes, QString* why);
// Reads and checks a symbol file (see parseSymbol).
std::optional<SymbolShape> loadSymbol(const QString& fileName, QString* why);

// Why `name` cannot name a symbol in `shapesFolder` (empty, blank, a
// separator, a control character, a leading ".", too long for the file
// system, a path whose folder is not the "Shapes" folder itself, or a
// symbolic link there);
// nothing when it can.
std::optional<QString> symbolNameProblem(const QString& name, const QString& shapesFolder);

// Writes the edges of the regions of `seledRegionList` (the first
// `SeledRegions` entries, in that order), each curve mapped by `matrix`, to
// `fileName`. The file is replaced only once the new one is complete; on
// failure the reason is returned and any old file is left as it was.
// Entries that name no region are left out.
std::optional<QString> WriteSymbolFile(const std::vector<RegionRecord>& regions,
                                       const std::vector<PathRecord>& paths,
                                       const std::vector<qint32>& seledRegionList, qint32 SeledRegions,
                                       const QString& fileName, const QTransform& matrix);

// Appends the symbol of `fileName` to the arrays: each region in slot
// regionCount + k (kind solid, unfilled, `borderWidth` = width, marked dirty
// so its outline is built at the next full redraw), its edges in the next
// path slots with the colour (file byte order blue, green, red, alpha), the
// width and the layer, pens of that colour and width. The counts grow only
// when the whole file is good and fits in the slots left; otherwise nothing
// changes and `why` says why.
bool ReadSymbolFile(std::vector<RegionRecord>& regions, qint32& regionCount,
                    std::vector<PathRecord>& paths, qint32& pathCount,
                    const std::array<quint8, 4>& colorBytes, qint32 width, qint32 layerId,
                    const QString& fileName, QString* why);
