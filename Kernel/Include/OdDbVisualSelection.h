// OdDbVisualSelection: selection by picking points in a viewport.
#ifndef OD_ODDBVISUALSELECTION_H
#define OD_ODDBVISUALSELECTION_H

#include "OdArray.h"
#include "OdDbSelectionMethod.h"

class OdDbObjectId;
class OdGePoint3d;

// Registered (after OdDbSelectionMethod) by the drawing database module, which
// also gives the modes their meaning.
class OdDbVisualSelection : public OdDbSelectionMethod
{
 public:
  ODRX_DECLARE_MEMBERS(OdDbVisualSelection);

  // How the picked points select (32-bit).
  enum Mode
  {
    kPoint = 0,
    kBox = 1,
    kWindow = 2,
    kCrossing = 3,
    kFence = 4,
    kWindowPolygon = 5,
    kCrossingPolygon = 6
  };

  // Whether whole entities (0) or subentity paths are collected (32-bit).
  enum SubentSelectionMode
  {
    kDisableSubents = 0,
    kEnableSubents = 1
  };

  // The viewport in which the points were picked.
  virtual OdDbObjectId viewportId() const = 0;
  // The picked points, world coordinates (the answer shares the buffer).
  virtual OdArray<OdGePoint3d> pickedPoints() const = 0;
  virtual Mode mode() const = 0;
};

typedef OdSmartPtr<OdDbVisualSelection> OdDbVisualSelectionPtr;

#endif  // OD_ODDBVISUALSELECTION_H
