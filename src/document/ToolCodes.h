#pragma once
// The tool codes a document window runs on. The tool palette and the
// tool-options bar hand them to frmDocument::setTool; the canvas gives no
// meaning to any other code.

namespace tool_code {

inline constexpr int kSelection = 0;
inline constexpr int kPolygon = 1;          // the pen, straight mode
inline constexpr int kBezier = 2;           // the pen
inline constexpr int kText = 3;
inline constexpr int kRectangle = 4;
inline constexpr int kEllipse = 5;
inline constexpr int kPencil = 6;
inline constexpr int kTransfer = 7;         // the transform controller
inline constexpr int kColorPick = 8;
inline constexpr int kRiper = 9;            // the path cutter
inline constexpr int kFloodSolid = 10;
inline constexpr int kScreenDrag = 11;
inline constexpr int kZoomIn = 12;
inline constexpr int kNoButton13 = 13;      // the X key: no button, see the palette's HotKey
inline constexpr int kNoButton14 = 14;      // the H key: no button
inline constexpr int kFloodRadial = 15;     // reached through stored files only
inline constexpr int kFloodGradient = 16;
inline constexpr int kZoomOut = 18;
inline constexpr int kImageLight = 40;     // image brushes: no palette button selects them
inline constexpr int kImageBurn = 41;
inline constexpr int kImageSharp = 42;
inline constexpr int kImageSoft = 43;
inline constexpr int kImageErase = 44;
inline constexpr int kClone = 47;

inline bool isZoom(int code) { return code == kZoomIn || code == kZoomOut; }
// The flood fill's modes; 45 (a picture pattern) is not one of them.
inline bool isFloodFill(int code)
{
    return code == kFloodSolid || code == kFloodRadial || code == kFloodGradient;
}
// The modes that fill at the release, with the gradient from the press.
inline bool isFloodDrag(int code) { return code == kFloodRadial || code == kFloodGradient; }
inline bool isImageTool(int code) { return code >= kImageLight && code <= kImageErase; }

} // namespace tool_code
