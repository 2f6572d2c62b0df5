// GrDataOpcode: the record opcodes of the proxy graphics stream.
#ifndef OD_GRDATAOPCODE_H
#define OD_GRDATAOPCODE_H

#include "OdaCommon.h"

// A stream is a header of two little-endian 32-bit words (total length, record
// count) followed by records; each record is its size (header included) and
// one of these opcodes, then the opcode's payload. Reserved opcodes and
// opcodes above kGrTransparency are skipped by readers.
enum GrDataOpcode : OdUInt32
{
  kGrReserved0 = 0,
  kGrExtents = 1,
  kGrCircle = 2,
  kGrCircle3Pt = 3,
  kGrCircularArc = 4,
  kGrCircularArc3Pt = 5,
  kGrPolyline = 6,
  kGrPolygon = 7,
  kGrMesh = 8,
  kGrShell = 9,
  kGrText = 10,
  kGrTextWithStyle = 11,
  kGrXline = 12,
  kGrRay = 13,
  kGrColorIndex = 14,
  kGrReserved15 = 15,
  kGrLayerIndex = 16,
  kGrReserved17 = 17,
  kGrLinetypeIndex = 18,
  kGrSelectionMarker = 19,
  kGrFillType = 20,
  kGrReserved21 = 21,
  kGrTrueColor = 22,
  kGrLineWeight = 23,
  kGrLinetypeScale = 24,
  kGrThickness = 25,
  kGrPlotStyleName = 26,
  kGrPushClipBoundary = 27,
  kGrPopClipBoundary = 28,
  kGrPushMatrix = 29,
  kGrPushNormal = 30,
  kGrPopTransform = 31,
  kGrPolylineWithNormal = 32,
  kGrLwPolyline = 33,
  kGrMaterial = 34,
  kGrMapper = 35,
  kGrUnicodeText = 36,
  kGrReserved37 = 37,
  kGrUnicodeTextWithStyle = 38,
  kGrPushTranslation2d = 39,
  kGrPushScale2d = 40,
  kGrPushIdentity = 41,
  kGrImageBgra32 = 42,
  kGrRowOfDots = 43,
  kGrEllipticArc = 44,
  kGrReserved45 = 45,
  kGrPushTranslation3d = 46,
  kGrPushScale3d = 47,
  kGrPolygonsWithColors = 48,
  kGrPolylineWithMarker = 49,
  kGrPolylineList = 50,
  kGrTransparency = 51,
  kGrOpcodeCount = 52
};

// Flag bits of the edge, face and vertex attribute blocks of mesh and shell
// records.
enum GrDataAttributeFlags : OdUInt32
{
  kGrAttrColors = 0x1,
  kGrAttrLayers = 0x2,
  kGrAttrLinetypes = 0x4,
  kGrAttrMarkers = 0x20,
  kGrAttrVisibility = 0x40,
  kGrAttrNormals = 0x80,
  kGrAttrOrientation = 0x400
};

#endif  // OD_GRDATAOPCODE_H
