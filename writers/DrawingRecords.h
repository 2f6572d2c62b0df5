// Records in which the translator base keeps a drawing: primitives, images and
// texts, grouped per colour set, layer, group and view.
//
// Records are plain values owned by their containers. Containers whose elements
// the translator base points at (views, layers, colour sets, groups, fonts,
// nodes, hyperlinks) are deques, so appending never moves an element.
#ifndef CX_DRAWINGRECORDS_H
#define CX_DRAWINGRECORDS_H

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "OdString.h"
#include "WriterGeometry.h"

// Kinds of primitive record.
enum PrimType : std::int32_t
{
  kPrimArc = 1,
  kPrimPath = 2,
  kPrimLine = 3,
  kPrimCircle = 4,
  kPrimEllipse = 5
};

// Colour table entry; components 0-255.
struct RGB_COLOR
{
  std::int16_t Red = 0;
  std::int16_t Green = 0;
  std::int16_t Blue = 0;
};

// Head of every vector primitive record.
struct PRIM_RECORD
{
  std::int32_t Type = 0;
  std::int32_t LineType = 0;  // linetype index 0-15
  double LineWidth = 0.0;     // millimetres
  std::uint8_t Filled = 0;    // 1 for a path drawn as a filled area
  std::string Handle;         // handle text of the source entity (paths)

  std::string GetHandle() const { return Handle; }
};

struct LINE_RECORD : PRIM_RECORD
{
  LINE_RECORD() { Type = kPrimLine; }
  double X1 = 0.0, Y1 = 0.0, X2 = 0.0, Y2 = 0.0;
};

// Angles in degrees, counter-clockwise; StartAngle is not above EndAngle.
struct ARC_RECORD : PRIM_RECORD
{
  ARC_RECORD() { Type = kPrimArc; }
  double CenterX = 0.0, CenterY = 0.0, Radius = 0.0, StartAngle = 0.0, EndAngle = 0.0;
};

struct PATH_RECORD : PRIM_RECORD
{
  PATH_RECORD() { Type = kPrimPath; }
  std::int32_t Count = 0;
  std::vector<WrPoint2d> Points;
  std::string LinkText;  // label of the outline, filled by the region link list
};

// A circle (type 4) or an axis-aligned ellipse (type 5, RadiusX/RadiusY).
struct CIRCLE_RECORD : PRIM_RECORD
{
  CIRCLE_RECORD() { Type = kPrimCircle; }
  double CenterX = 0.0, CenterY = 0.0, Radius = 0.0;
  double RadiusX = 0.0, RadiusY = 0.0, Rotation = 0.0;
};

struct IMAGE_RECORD
{
  double X1 = 0.0, Y1 = 0.0;  // lower-left corner
  double X2 = 0.0, Y2 = 0.0;  // upper-right corner
  double PixelSize = 1.0;
  std::int64_t Width = 0, Height = 0;  // pixels
  std::vector<WrPoint2d> Boundary;
  std::string FileName;
  // 1 png, 2 gif, 3 jpg/jpeg, 4 tif/tiff, 5 bmp, 0 other.
  std::int32_t ImageType = 0;

  int GetBoundaryCount() const { return static_cast<int>(Boundary.size()); }
  // Boundary point i counted from 1; 0 and nothing written when i is out of range.
  int GetBoundaryPoint(int i, double& x, double& y) const;
  // Image type from a file name's extension, compared without regard to case.
  static std::int32_t TypeFromFileName(const std::string& fileName);
};

struct TEXT_RECORD
{
  double X = 0.0, Y = 0.0;
  OdString Text;
  OdString Tag;
  std::uint8_t Invisible = 0;
  double Rotation = 0.0;  // degrees
  double Extra = 0.0;     // horizontal text scale
};

struct FONT_RECORD
{
  std::string FontName;
  double Size = 0.0;
  std::uint8_t Written = 0;
  std::vector<TEXT_RECORD> Texts;
};

// The records of one layer in one colour.
struct COLOR_SET
{
  OdString LayerName;
  std::int32_t ColorIndex = 0;
  std::vector<PATH_RECORD> Paths;
  std::vector<LINE_RECORD> Lines;
  std::vector<ARC_RECORD> Arcs;
  std::vector<WrPoint2d> Points;
  std::vector<PATH_RECORD> FilledPaths;
  std::vector<CIRCLE_RECORD> Circles;  // circles and ellipses
  std::deque<FONT_RECORD> Fonts;
  std::vector<IMAGE_RECORD> Images;

  // Empties every record vector and gives its storage back.
  void Release();
};

struct LAYER_REC
{
  OdString Name;
  OdString StandardName;
  std::deque<COLOR_SET> Sets;
};

struct GROUP_ENTRY
{
  OdString Name;
  OdString Url;
  OdString Description;
  std::deque<LAYER_REC> Layers;
  std::string Handle;

  std::string GetHandle() const { return Handle; }
};

// View type as the converter passes it.
enum ViewKind : std::int32_t
{
  kViewLastSaved = 0,
  kViewModelSpace = 1,
  kViewPaperSpace = 2,
  kViewLayout = 3,
  kViewNamed = 4
};

struct VIEW_RECORD
{
  OdString Name;
  std::int32_t ViewType = 0;
  std::deque<LAYER_REC> Layers;
  std::deque<GROUP_ENTRY> Groups;
  WrExtents2d DrawExtents;
  WrExtents2d PageExtents;
  double WindowMinX = 0.0, WindowMinY = 0.0, WindowMaxX = 0.0, WindowMaxY = 0.0;
  bool HasWindow = false;
};

struct NODE_ENTRY
{
  OdString Name;
  std::vector<PATH_RECORD> Paths;
};

struct HYPERLINK_RECORD
{
  OdString Url;
  OdString Description;
  std::vector<PATH_RECORD> Paths;
  std::vector<CIRCLE_RECORD> Circles;
  std::int32_t Kind = 0;
};

// One text item as the export device hands it over.
struct TEXT_DATA
{
  double X = 0.0, Y = 0.0;  // drawing units
  OdString Text;
  double Rotation = 0.0;  // degrees
  double Extra = 0.0;     // 0.9 times the text's width factor
  std::string FontName;   // may be empty
  double Height = 0.0;    // drawing units
};

#endif  // CX_DRAWINGRECORDS_H
