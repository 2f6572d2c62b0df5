// Enumerations shared by the drawing interfaces.
#ifndef OD_ODGITYPES_H
#define OD_ODGITYPES_H

#include "OdaCommon.h"

// Why a drawing is made (OdGiCommonDraw::regenType).
enum OdGiRegenType
{
  kOdGiStandardDisplay = 2,
  kOdGiHiddenLineDisplay = 3,
  kOdGiShadedDisplay = 4,  // shaded or rendered display
  kOdGiForExplode = 5,  // explode or geometric analysis
  kOdGiForProxySave = 6,  // saving proxy graphics
  kOdGiForExtents = 7  // extents calculation
};

// Kinds of tessellation asked of OdGiCommonDraw::deviation.
enum OdGiDeviationType
{
  kOdGiMaxDevForCircle = 0,
  kOdGiMaxDevForCurve = 1,
  kOdGiMaxDevForBoundary = 2,
  kOdGiMaxDevForIsoline = 3,
  kOdGiMaxDevForFacet = 4
};

// Filling of closed primitives (OdGiSubEntityTraits::setFillType).
enum OdGiFillType
{
  kOdGiFillAlways = 1,
  kOdGiFillNever = 2
};

// How an arc is closed.
enum OdGiArcType
{
  kOdGiArcSimple = 0,  // the arc alone
  kOdGiArcSector = 1,  // closed through the centre
  kOdGiArcChord = 2  // closed by the chord
};

// Orientation of shell vertices (OdGiVertexData).
enum OdGiOrientationType
{
  kOdGiCounterClockwise = -1,
  kOdGiNoOrientation = 0,
  kOdGiClockwise = 1
};

// Visibility of edges and faces; stored as 8-bit values.
enum OdGiVisibility
{
  kOdGiInvisible = 0,
  kOdGiVisible = 1,
  kOdGiSilhouette = 2
};

#endif  // OD_ODGITYPES_H
