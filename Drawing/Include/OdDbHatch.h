// OdDbHatch: a planar area bounded by loops and filled with a line pattern, a solid fill or a gradient.
#ifndef OD_ODDBHATCH_H
#define OD_ODDBHATCH_H

#include "Ge/OdGeDoubleArray.h"
#include "Ge/OdGePoint2d.h"
#include "Ge/OdGePoint2dArray.h"
#include "Ge/OdGeVector3d.h"
#include "OdArray.h"
#include "OdCmColor.h"
#include "OdDbEntity.h"
#include "OdHatchPatternLine.h"
#include "OdMemoryAllocator.h"

class OdDbHatchImpl;
class OdGeCurve2d;

// Registered as "AcDbHatch" (DXF "HATCH"). The boundary loops, seed points
// and pattern lines are 2d values in the hatch plane: the plane with normal
// normal() at the signed distance elevation() from the world origin. Angles
// are radians, counter-clockwise. Getters need the object open for read,
// setters open for write (with undo); index errors throw
// OdError_InvalidIndex, other refusals OdError eNotApplicable, eInvalidInput
// or eBadPatternName as each operation says.
class OdDbHatch : public OdDbEntity
{
 public:
  ODRX_DECLARE_MEMBERS(OdDbHatch);

  // How the pattern lines are found.
  enum OdDbHatchPatternType
  {
    kUserDefined = 0,   // from angle, spacing and the double flag
    kPreDefined = 1,    // by name in the standard pattern files
    kCustomDefined = 2  // by name in a pattern file of its own name
  };

  // Which nested loops bound the hatched area.
  enum OdDbHatchStyle
  {
    kNormal = 0,
    kOuter = 1,
    kIgnore = 2
  };

  enum OdDbHatchObjectType
  {
    kHatchObject = 0,
    kGradientObject = 1
  };

  // Bits of a loop's type word; every bit is stored and filed unchanged,
  // undefined ones too.
  enum OdDbHatchLoopFlags
  {
    kDefault = 0,
    kExternal = 0x1,
    kPolyline = 0x2,
    kDerived = 0x4,
    kTextbox = 0x8,
    kOutermost = 0x10,
    kNotClosed = 0x20,
    kSelfIntersecting = 0x40,
    kTextIsland = 0x80,
    kDuplicate = 0x100,
    kAnnotative = 0x200
  };

  // Kind codes of boundary edges, as filed.
  enum OdDbHatchEdgeKind
  {
    kEdgeLine = 1,      // OdGeLineSeg2d
    kEdgeCircArc = 2,   // OdGeCircArc2d
    kEdgeEllipArc = 3,  // OdGeEllipArc2d
    kEdgeSpline = 4     // OdGeNurbCurve2d
  };

  // Gradient shapes, derived from the gradient name (never stored).
  enum OdDbHatchGradientKind
  {
    kGradientUnknown = 0,
    kGradientSpherical = 1,
    kGradientHemispherical = 2,
    kGradientCurved = 3,
    kGradientLinear = 4,
    kGradientCylinder = 5
  };

  // The edges of an edge loop: pointers to 2d curves in boundary order.
  typedef OdArray<OdGeCurve2d*, OdMemoryAllocator<OdGeCurve2d*> > EdgeArray;

  OdDbHatch();
  ~OdDbHatch() override;

  // Plane ---------------------------------------------------------------------

  // Neither setter empties the evaluation; the normal is stored as given.
  double elevation() const;
  void setElevation(double elevation);
  OdGeVector3d normal() const;
  void setNormal(const OdGeVector3d& normal);

  // Loops ---------------------------------------------------------------------

  int numLoops() const;
  OdInt32 loopTypeAt(int loopIndex) const;
  // The loop's own curves (the hatch keeps owning them); eNotApplicable for a
  // polyline loop.
  void getLoopAt(int loopIndex, EdgeArray& edges) const;
  // Copies of the chain's vertices and bulges; eNotApplicable for an edge loop.
  void getLoopAt(int loopIndex, OdGePoint2dArray& vertices, OdGeDoubleArray& bulges) const;
  // Edge loops: the hatch keeps copies and DELETES the given curves (unless
  // refused with eNotApplicable for a type with kPolyline). A solid fill puts
  // the edges in chain order first and refuses a loop that does not close
  // (eInvalidInput).
  void appendLoop(OdInt32 loopType, const EdgeArray& edges);
  // As appendLoop with edges, without the closure check of a solid fill.
  void appendLoopUnchecked(OdInt32 loopType, const EdgeArray& edges);
  // Polyline loops (a type with kPolyline): the chain is closed; a last vertex
  // equal to the first is dropped. OdError_InvalidIndex for no vertex.
  void appendLoop(OdInt32 loopType, const OdGePoint2dArray& vertices, const OdGeDoubleArray& bulges);
  // A loop built from the boundary objects.
  void appendLoop(OdInt32 loopType, const OdDbObjectIdArray& objectIds);
  // As the append forms, before the loop at loopIndex (the count appends).
  void insertLoopAt(int loopIndex, OdInt32 loopType, const EdgeArray& edges);
  void insertLoopAt(int loopIndex, OdInt32 loopType, const OdGePoint2dArray& vertices,
                    const OdGeDoubleArray& bulges);
  void insertLoopAt(int loopIndex, OdInt32 loopType, const OdDbObjectIdArray& objectIds);
  // eNotApplicable without loops.
  void removeLoopAt(int loopIndex);

  // Associativity -------------------------------------------------------------

  bool associative() const;
  // Switching off detaches the hatch from every boundary object and empties
  // the loops' boundary object ids.
  void setAssociative(bool isAssociative);
  void getAssocObjIdsAt(int loopIndex, OdDbObjectIdArray& objectIds) const;
  void getAssocObjIds(OdDbObjectIdArray& objectIds) const;
  void setAssocObjIdsAt(int loopIndex, const OdDbObjectIdArray& objectIds);
  // The boundary objects keep their reactors.
  void removeAssocObjIds();

  // Pattern -------------------------------------------------------------------

  OdDbHatchPatternType patternType() const;
  OdString patternName() const;
  bool isSolidFill() const;
  // A name ending in ",_I" or ",_O" also sets the style kIgnore or kOuter;
  // "SOLID" or "_SOLID" (any case) needs kPreDefined (else eInvalidInput).
  // eBadPatternName when the pattern yields no line.
  void setPattern(OdDbHatchPatternType patternType, const OdString& patternName);
  // Also the gradient angle. eNotApplicable for a solid fill.
  double patternAngle() const;
  void setPatternAngle(double angle);
  // eNotApplicable for a solid fill.
  double patternScale() const;
  void setPatternScale(double scale);
  // The line spacing of a user-defined pattern: the same value as the scale;
  // the setter refuses a solid fill with eInvalidInput.
  double patternSpace() const;
  void setPatternSpace(double space);
  // eInvalidInput for a pattern type other than kUserDefined, eNotApplicable
  // for a solid fill.
  bool patternDouble() const;
  void setPatternDouble(bool isDouble);
  // 0 for a solid fill; builds the lines first when there are none.
  int numPatternDefinitions() const;
  void getPatternDefinitionAt(int index, double& lineAngle, double& baseX, double& baseY, double& offsetX,
                              double& offsetY, OdGeDoubleArray& dashes) const;
  // Sets a pattern whose lines are already placed in the hatch plane.
  void setPatternWithLines(int patternType, const OdString& patternName, double angle, double scale,
                           const OdHatchPattern& lines);
  // Sets a pattern from lines of scale 1, angle 0 and origin (0, 0), placed at
  // the origin with the angle and scale.
  void setPatternWithLinesAtOrigin(int patternType, const OdString& patternName, double angle, double scale,
                                   const OdHatchPattern& lines, const OdGePoint2d& origin);
  // The placed lines as stored (not built when empty).
  OdHatchPattern patternLines() const;
  // The placed lines converted back to scale 1, angle 0, origin (0, 0).
  OdHatchPattern basePatternLines() const;
  // The pattern origin, kept in the "ACAD" extended data (first 1010 group).
  OdGePoint2d originPoint() const;
  // Replaces the "ACAD" extended data by the origin; the lines stay as they are.
  void setOriginPoint(const OdGePoint2d& origin);

  // Style and seed points -----------------------------------------------------

  OdDbHatchStyle hatchStyle() const;
  void setHatchStyle(OdDbHatchStyle style);
  int numSeedPoints() const;
  OdGePoint2d getSeedPointAt(int index) const;
  void setSeedPointAt(int index, const OdGePoint2d& point);
  void appendSeedPoint(const OdGePoint2d& point);
  // eNotApplicable without seed points.
  void removeSeedPointAt(int index);
  double pixelSize() const;
  void setPixelSize(double pixelSize);

  // Gradient ------------------------------------------------------------------

  // kGradientObject or kHatchObject. Type 1 also makes a predefined solid
  // fill named "SOLID"; any other type only clears the gradient flag.
  int hatchObjectType() const;
  void setHatchObjectType(int objectType);
  virtual bool isGradient() const;
  virtual bool isHatch() const;
  // The setters below and getGradientColors throw eNotApplicable unless the
  // hatch is a gradient.
  int gradientType() const;
  OdString gradientName() const;
  // The type is not used; the name is stored unchecked.
  void setGradient(int gradientType, const OdString& gradientName);
  double gradientAngle() const;
  void setGradientAngle(double angle);
  double gradientShift() const;
  void setGradientShift(double shift);
  double getShadeTintValue() const;
  void setShadeTintValue(double tint);
  bool getGradientOneColorMode() const;
  void setGradientOneColorMode(bool oneColor);
  void getGradientColors(OdArray<OdCmColor>& colors, OdGeDoubleArray& values) const;
  // Exactly two colours with the values 0 and 1: fewer colours or other end
  // values are eInvalidInput, more colours eNotImplementedYet.
  void setGradientColors(unsigned int count, const OdCmColor* colors, const double* values);
  // The colour at value in [0, 1] (eInvalidInput outside), blended from the
  // first two colours.
  void evaluateGradientColorAt(double value, OdCmColor& color) const;

  // Background ----------------------------------------------------------------

  // Kept in the "HATCHBACKGROUNDCOLOR" extended data; method none without it.
  OdCmColor backgroundColor() const;
  void setBackgroundColor(const OdCmColor& color);

  // Evaluation and area -------------------------------------------------------

  // Evaluates the pattern segments now; with limitByDensity the number of
  // dashes is bounded by the host's hatch density (100000 outside a database).
  OdResult evaluateHatch(bool limitByDensity = false) const;
  // The evaluated pattern segments in the hatch plane (evaluated first when
  // stale). A solid fill has none: the count is 0, the others eInvalidInput.
  int evaluatedLineCount() const;
  void evaluatedLineAt(int index, OdGePoint2d& start, OdGePoint2d& end) const;
  void evaluatedLines(OdGePoint2dArray& starts, OdGePoint2dArray& ends) const;
  // Through the class's OdDbHatchPE when one is attached, else computed.
  virtual OdResult getArea(double& area) const;

  // Entity operations of this kind ----------------------------------------------

  OdResult readDwgFields(OdDbDwgFiler* pFiler) override;
  void writeDwgFields(OdDbDwgFiler* pFiler) const override;
  OdResult readDxfFields(OdDbDxfFiler* pFiler) override;
  void writeDxfFields(OdDbDxfFiler* pFiler) const override;
  void subClose() override;
  void appendToOwner(OdDbIdPair& idPair, OdDbObject* pOwnerObject, OdDbIdMapping& ownerIdMap) override;
  void modified(const OdDbObject* pObject) override;
  // Always planar.
  bool isPlanar() const override;
  // The plane through elevation times normal, with the normal; planarity
  // kPlanar.
  OdResult getPlane(OdGePlane& plane, OdDb::Planarity& planarity) const override;
  OdResult explodeGeometry(OdRxObjectPtrArray& entitySet) const override;

 protected:
  explicit OdDbHatch(OdDbHatchImpl* pImpl);

  bool worldDrawImpl(OdGiWorldDraw* pWd) const override;
  void viewportDrawImpl(OdGiViewportDraw* pVd) const override;
  void applyDatabaseDefaultsImpl(OdDbDatabase* pDb, bool doSubents) override;
  void entityCoordinateSystem(OdGeMatrix3d& xform) const override;
  OdResult applyTransformImpl(const OdGeMatrix3d& xform) override;
  OdResult transformedCopyImpl(const OdGeMatrix3d& xform, OdDbEntityPtr& pCopy) const override;
  OdResult explodeImpl(OdRxObjectPtrArray& entitySet) const override;
  OdResult subentPathsAtGsMarkerImpl(int type, OdGsMarker gsMark, const OdGePoint3d& pickPoint,
                                     const OdGeMatrix3d& viewXform, OdDbFullSubentPathArray& paths,
                                     const OdDbObjectIdArray* pEntAndInsertStack) const override;
  OdResult gsMarkersAtSubentPathImpl(const OdDbFullSubentPath& path, OdGsMarkerArray& gsMarkers) const override;
  OdDbEntityPtr subentPtrImpl(const OdDbFullSubentPath& path) const override;
};

typedef OdSmartPtr<OdDbHatch> OdDbHatchPtr;

#endif  // OD_ODDBHATCH_H
