#pragma once
// What a document holds apart from its window: the item arrays, the
// selection, snap points and guides, the page and the view. The document
// window is built on it; the history and the document file read and write a
// document through it alone, so they need no window.
//
// All geometry is in view coordinates: pixels of the drawing surface at the
// current zoom, before the scroll offset is added.

#include "model/records.h"

#include <QString>
#include <QtGlobal>

#include <array>
#include <vector>

// Left, top, right and bottom of a rectangle, as 32-bit floats.
struct EdgesF {
    float left = 0.0f;
    float top = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;
};

struct SizeF {
    float width = 0.0f;
    float height = 0.0f;
};

// The canvas's editing values a history entry carries and puts back
// unchanged: picked path, picked region, node hit, picked edge, press state.
using EditingValues = std::array<qint32, 5>;

struct DocumentModel {
    // Slots 0..10000 of every item array and selection list.
    static constexpr int kSlotCapacity = 10001;
    // Two snap points per path slot.
    static constexpr int kSnapCapacity = 2 * kSlotCapacity;

    // Item arrays keep their indexes for good: a deleted item stays in its
    // slot as a tombstone, so indexes held in edges, groups and selections
    // stay valid. Slots 0..count-1 are in use; the vectors may hold stale
    // records above the count (after undo has set it back), which new items
    // overwrite. No count ever exceeds kSlotCapacity.
    std::vector<RegionRecord> regions;
    qint32 regionCount = 0;
    std::vector<PathRecord> paths;
    qint32 pathCount = 0;
    std::vector<qint32> seledRegionList;        // selection order
    qint32 seledRegionCount = 0;                // read as SeledRegions()
    std::vector<SeledPathEntry> seledPathList;
    qint32 seledPathCount = 0;                  // read as SeledPaths()
    std::vector<SnapPoint> snapPoints;
    qint32 snapCount = 0;
    std::vector<AlignLine> alignLines;
    qint16 alignLineCount = 0;

    qint32 pageWidth = 0;                       // pixels at zoom level 0
    qint32 pageHeight = 0;
    EdgesF pageRect;                            // view coordinates
    PointF viewOffset;                          // added to view coordinates on the surface
    SizeF viewSize;                             // the surface when the page was set
    qint16 zoomLevel = 0;                       // -4..6; 0 is 100 %
    float zoomFactor = 1.0f;                    // 1 at level 0, doubled per level in
    float zoomStep = 0.0f;                      // logarithmic percent: +30 per level in
    float penExtra = 0.0f;                      // added to every pen on screen
    bool screenSmooth = true;
    bool screenProfile = false;                 // outline view
    bool dispNode = false;                      // draw edge end points
    bool alignVisible = false;
    qint32 roundSize = 0;                       // corner size of new rectangles
    qint32 imageCounter = 0;                    // names the picture files of image regions
    qint32 toolCode = 0;

    // The document's number (DocID): the first part of its pictures'
    // working file names, "<docId>_<picture>.png".
    qint16 docId = 0;
    // The folder of those working files ("Temps"), with its trailing separator.
    QString tempsFolder;

    // The canvas's pointer state the history records (see EditingValues).
    qint32 pickedPath = -1;                     // found by the last hit test
    qint32 pickedRegion = -1;
    qint32 pickedEdge = -1;                     // position of pickedPath in its region's edges
    qint32 nodeHit = 0;                         // 2 start, 3 end point of pickedPath, 0 none
    bool pressActive = false;                   // an accepted left press is under way

    EditingValues historyEditingValues() const
    {
        return {pickedPath, pickedRegion, nodeHit, pickedEdge, pressActive ? -1 : 0};
    }
    void setHistoryEditingValues(const EditingValues& values)
    {
        pickedPath = values[0];
        pickedRegion = values[1];
        nodeHit = values[2];
        pickedEdge = values[3];
        pressActive = values[4] != 0;
    }
};
