#pragma once
// The byte layout of the ".qcd" document file, with no document attached:
// the file's records as plain values, the writer that lays them out and the
// reader that takes them apart. Everything is little-endian; Integer is 16
// bits, Long 32, Single an IEEE float; a Boolean is an Integer 0 / -1.
//
// The reader treats its input as untrusted: every count and length is checked
// against the bytes that remain and against the 10001-slot capacities before
// anything is allocated, and every index the file holds (edges, group members,
// layer ids) is checked against what the file itself defines.

#include "model/records.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace docfile {

inline constexpr char kMagic[] = "QLW  ";      // "QLW" padded with blanks to 5 characters
inline constexpr int kMagicSize = 5;
inline constexpr qint16 kVersion = 1;
inline constexpr int kSlotCapacity = 10001;    // paths and regions, as the document holds them
inline constexpr qint32 kMaxLayerId = 32767;   // ids travel as 16-bit values too

struct ViewRecord {
    float offsetX = 0, offsetY = 0;            // viewOffset
    float width = 0, height = 0;               // viewSize
};

struct PageRecord {
    float left = 0, top = 0, right = 0, bottom = 0;   // pageRect, view coordinates
    qint32 pageWidth = 0, pageHeight = 0;              // pixels at zoom level 0
};

struct LayerFileRecord {
    QString name;
    bool hidden = false;
    bool locked = false;
    qint32 layerId = 0;
};

struct PathFileRecord {
    std::vector<PointF> points;                // at least 4; the first 4 are the segment
    qint32 layerId = 0;
    qint32 reserved = 0;
    bool hidden = false;
    bool locked = false;
    qint16 saveFlag = 0;
    bool deleted = false;
    float width = 0;
    Argb color = 0;
    qint32 dashStyle = 0;
};

struct RegionFileRecord {
    qint32 kind = 0;
    qint32 layerId = 0;
    QByteArray imageData;                      // image regions: the picture file's bytes
    qint16 fillType = 0;
    QString text;
    qint32 fontAlign = 0;
    Argb textColor = 0;
    QString fontName;
    qint32 fontSize = 0;
    qint32 fontStyle = 0;
    qint32 fontRender = 0;
    qint32 demoLeft = 0;
    qint32 demoTop = 0;
    std::vector<TextTransform> textTransforms;
    qint32 textTransformCount = 0;
    std::vector<qint32> groupMembers;
    std::vector<qint32> edges;
    qint32 groupCount = 0;
    qint32 edgeCount = 0;
    qint32 reserved = 0;
    bool hidden = false;
    bool locked = false;
    bool deleted = false;
    bool hideBorder = false;
    QString imageFile;                         // bare file name, no folder
    Argb fillColor = 0;
    Argb fillColor2 = 0;
    PointF fillPoint;
    PointF gradientEnd;
    PointF gradientStart;
    RectF imageBounds;
    std::array<quint8, 40> textBlock{};        // for text: bytes 8..23 hold the outline's pixel bounds
};

struct AlignFileRecord {
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool vertical = false;
};

struct DocumentFile {
    qint16 version = kVersion;
    QString tag = QStringLiteral("Internet");
    ViewRecord view;
    PageRecord page;
    std::vector<LayerFileRecord> layers;
    std::vector<PathFileRecord> paths;
    std::vector<RegionFileRecord> regions;
    std::vector<AlignFileRecord> alignLines;
};

// Lays the document out in the file's bytes. Strings are written in the
// Windows-1252 code page (see toFileString); a string longer than an Integer
// count allows is cut at 32767 bytes.
QByteArray encodeDocument(const DocumentFile& doc);

// Takes the bytes apart; nothing when they are not a complete, consistent
// document. `why` receives a short reason for the refusal (for the dump
// command and the tests; the user sees "Invalid File").
std::optional<DocumentFile> decodeDocument(const QByteArray& bytes, QString* why = nullptr);

// The page size from the head of a file's bytes; nothing when the magic does
// not match or the head is cut short.
std::optional<std::pair<qint32, qint32>> decodePageSize(const QByteArray& head);
// How many bytes of a file decodePageSize may need for a tag of 8 bytes;
// a longer tag needs more (the head is read with the tag's own length).
inline constexpr int kHeadSizeBeforeTag = 9;

// Windows-1252 bytes of a text. Characters the code page does not hold are
// written as "?", the code page's own replacement for a character it cannot
// show, so such a character comes back as "?" after loading.
QByteArray toFileString(const QString& text);
QString fromFileString(const QByteArray& bytes);

// The float kept in four bytes of a text block, and back.
float blockFloat(const std::array<quint8, 40>& block, int offset);
void setBlockFloat(std::array<quint8, 40>& block, int offset, float value);

} // namespace docfile
