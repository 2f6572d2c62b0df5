// wrSilhouette: the silhouette curves of a solid, region or body as seen from one viewport's view.
#ifndef OD_WRSILHOUETTE_H
#define OD_WRSILHOUETTE_H

#include "Ge/OdGeMatrix3d.h"
#include "Ge/OdGeVector3d.h"
#include "OdArray.h"
#include "OdDbObjectId.h"
#include "OdObjectsAllocator.h"
#include "wrWire.h"

typedef OdArray<wrWire, OdObjectsAllocator<wrWire> > wrWireArray;

// A plain record, copied by value. The view direction is directionTo minus
// directionFrom (a draw records directionFrom as the origin).
struct wrSilhouette
{
  // Identity transform, index 0, null id, zero vectors, not perspective, no
  // wires, colours not current, to be saved.
  wrSilhouette() : wires(0, -100) {}

  // True when the perspective flags agree, the view direction is not of zero
  // length and, normalised, equals viewDir, and the normalised up vector
  // equals upVector, each within 1e-7 in each component.
  bool isSameView(const OdGeVector3d& viewDir, const OdGeVector3d& upVector, bool perspective) const;

  // Applied to the wires since they were computed.
  OdGeMatrix3d xform;
  // The viewport's position in the walk of the current space; -1 when no
  // viewport of the current space has it.
  OdInt64 vpIndex = 0;
  // The viewport the silhouette belongs to; null until resolved.
  OdDbObjectId vpId;
  OdGeVector3d directionTo;
  OdGeVector3d directionFrom;
  OdGeVector3d upVector;
  bool perspective = false;
  // The curves; the array doubles when full.
  wrWireArray wires;
  // The wires carry the entity's current colour.
  bool colorsCurrent = false;
  // Written when the entity is saved.
  bool toSave = true;
};

#endif  // OD_WRSILHOUETTE_H
