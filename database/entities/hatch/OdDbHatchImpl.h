// OdDbHatchImpl: the implementation record of hatches: plane, loops, pattern, gradient and the evaluation cache.
#ifndef OD_ODDBHATCHIMPL_H
#define OD_ODDBHATCHIMPL_H

#include "Ge/OdGePoint2dArray.h"
#include "Ge/OdGeVector2d.h"
#include "Ge/OdGeVector3d.h"
#include "OdArray.h"
#include "OdCmColor.h"
#include "OdDbEntityImpl.h"
#include "OdDbHatch.h"
#include "OdDbObjectId.h"
#include "OdHatchPatternLine.h"
#include "OdMemoryAllocator.h"
#include "OdSharedPtr.h"
#include "OdString.h"

class OdCmEntityColor;
class OdDbDwgFiler;
class OdDbDxfFiler;
class OdDbFiler;
class OdDbHatchFillCache;
class OdDbHatchScaleContextData;
class OdGeCurve2d;
class OdGeHatchDashTaker;
class OdGeLineSeg2d;
class OdGeMatrix3d;
class OdGeSegmentChain2d;
class OdGiCommonDraw;
class OdGiGeometry;

// Every public operation of OdDbHatch works on these fields. Fields marked
// "cache" are derived data, never filed: invalidateCache empties them before
// a change of the loops, the pattern, the style or the seed points.
class OdDbHatchImpl : public OdDbEntityImpl
{
 public:
  // Owned edge curves of an edge loop, in boundary order.
  typedef OdDbHatch::EdgeArray EdgeArray;

  // One boundary loop: the objects it came from, its type bits and its
  // geometry, which the loop owns. A polyline loop (kPolyline in m_nType)
  // holds a chain of vertices and bulges, another loop an array of edge
  // curves; a loop holds at most one of the two, and releases whichever it
  // holds.
  class Loop
  {
   public:
    Loop();
    // Default members, then the other loop assigned (deep copy).
    Loop(const Loop& source);
    virtual ~Loop();
    // Releases the own geometry, then copies the source ids, the type, the
    // geometry the copied type calls for (a new copy of each curve; null
    // where the other has none) and the multi-polygon flag.
    Loop& operator=(const Loop& source);

    bool isPolyline() const { return (m_nType & OdDbHatch::kPolyline) != 0; }
    // Deletes the chain, or every edge and then the edge array; both null after.
    void releaseGeometry();

    // Boundary objects the loop came from (associativity).
    OdDbObjectIdArray m_sourceIds;
    // Loop type bits (OdDbHatch::OdDbHatchLoopFlags), undefined ones kept.
    OdInt32 m_nType = 0;
    // The geometry, by kind. Kept as two pointers so that changing the type of
    // a loop that holds geometry never releases it as the other kind.
    OdGeSegmentChain2d* m_pPolyline = nullptr;
    EdgeArray* m_pEdges = nullptr;
    // The multi-polygon's loop direction code; the hatch only copies it.
    OdUInt8 m_bMPolygonFlag = 0;
  };
  typedef OdArray<Loop, OdObjectsAllocator<Loop> > LoopArray;

  // The defaults of a new hatch, with a fresh context data manager.
  OdDbHatchImpl();
  ~OdDbHatchImpl() override;

  static OdDbHatchImpl* getImpl(const OdDbHatch* pHatch)
  {
    return static_cast<OdDbHatchImpl*>(OdDbEntityImpl::getImpl(pHatch));
  }

  // Empties the evaluated segments, drops the fill mesh (the last holder frees
  // it) and clears m_bLinesValid; m_bPatternSuppressed and m_dFillDeviation
  // stay.
  void invalidateCache();

  // Object-record hooks -----------------------------------------------------------

  void audit(OdAuditInfo* pAuditInfo) override;
  OdResult downgradeForSave(OdDbObject* pObject, int saveType, int version) override;
  OdResult upgradeAfterLoad(OdDbObject* pObject, int saveType, int version,
                            OdAuditInfo* pAuditInfo = nullptr) override;
  // Hatches carry no proxy graphics; derived classes keep the entity's.
  void saveProxyGraphics(const OdDbEntity* pEntity, OdBinaryData& buffer, int version) override;

  // Transform of every 2d datum by the matrix of the plane change; eOk.
  virtual OdResult transformBy(const OdGeMatrix3d& xform);
  // The body of the DXF reader (the groups after the "AcDbHatch" marker),
  // into the hatch or, when given, into a per-scale record.
  virtual OdResult dxfInFields(OdDbDxfFiler* pFiler, OdDbHatchScaleContextData* pContext);

  // Filing ------------------------------------------------------------------------

  void dwgInFields(OdDbDwgFiler* pFiler);
  void dwgOutFields(OdDbDwgFiler* pFiler) const;
  void dxfOutFields(OdDbDxfFiler* pFiler, OdDbHatchScaleContextData* pContext) const;
  // Appends a loop to the array and reads it from the value of group 92 on.
  void dxfInLoop(OdDbDxfFiler* pFiler, LoopArray& loops);
  // Groups 450 to 470; unless forced only for a solid fill with colours in a
  // version that has gradients.
  void dxfOutGradient(OdDbDxfFiler* pFiler, bool force) const;
  // A gradient that is not a predefined solid fill becomes one (reported).
  void checkGradientAfterRead(OdDbFiler* pFiler, const OdDbObject* pHatch);

  // Pattern -----------------------------------------------------------------------

  // Strips a ",_I" / ",_O" suffix into style (kIgnore / kOuter, else -1) and
  // tells whether the rest is "SOLID" or "_SOLID" in any case.
  static OdString parsePatternName(const OdString& name, int& suffixStyle, bool& isSolid);
  // Builds the placed pattern lines when there are none and the scale is not
  // 0; answers them.
  OdHatchPattern& buildPatternLines();
  // Gives every per-scale and per-view record the lines scaled for its scale.
  void updateContextPatternLines();
  // Checks every loop without kNotClosed for closure and chains its edges, on
  // a copy that replaces the loops only when all pass (else eInvalidInput).
  void prepareLoopsForSolid();

  // Gradient ----------------------------------------------------------------------

  // The kind (OdDbHatch::OdDbHatchGradientKind) and the "INV" prefix of the name.
  void parseGradientName(int& kind, bool& inverted) const;
  // RGB of the first two gradient colours (0 for methods other than by colour
  // and by index).
  void gradientEndColors(int& r0, int& g0, int& b0, int& r1, int& g1, int& b1) const;
  // The blend of the first two colours at value in [0, 1] (eInvalidInput
  // outside).
  OdCmEntityColor gradientColorAt(double value) const;
  // The background colour from the hatch's extended data (none without it).
  OdCmColor backgroundColor(const OdDbObject* pHatch) const;

  // Evaluation and drawing ----------------------------------------------------------

  // Evaluates the pattern segments (at most maxLines dashes) and the fill mesh
  // into the cache, or into the per-scale record when given.
  OdResult evaluateHatch(unsigned int maxLines, OdDbHatchScaleContextData* pContext, double angleOffset) const;
  // The boundary as straight segments, each with the ordinal of its loop, and
  // the type bits of every converted loop; pLoops converts those loops instead
  // of the hatch's.
  void collectBoundarySegments(OdDbHatchScaleContextData* pContext, OdArray<OdGeLineSeg2d>& segments,
                               OdArray<int>& segmentLoops, OdArray<int>& loopTypes,
                               const LoopArray* pLoops) const;
  void drawGeometry(OdGiCommonDraw* pDraw, OdGiGeometry* pGeometry, const OdDbHatch* pHatch,
                    bool viewportDraw) const;
  // The matrix from hatch plane coordinates to world coordinates.
  OdGeMatrix3d planeMatrix() const;
  void discardEvaluation(OdDbHatchScaleContextData* pContext) const;
  // Colours the fill mesh of a gradient; eOk.
  OdResult applyGradientColors() const;
  // The covered area: eOk, or eInvalidInput when it cannot be computed.
  OdResult getArea(double& area) const;

  // Fields ------------------------------------------------------------------------

  OdGeVector3d m_vNormal = OdGeVector3d::kZAxis;
  double m_dElevation = 0.0;
  OdString m_sPatternName;
  LoopArray m_loops;
  // Also the gradient angle; radians.
  double m_dPatternAngle = 0.0;
  // Also the line spacing of a user-defined pattern.
  double m_dPatternScale = 1.0;
  bool m_bAssociative = true;
  bool m_bSolidFill = false;
  // The object type: false a hatch, true a gradient.
  bool m_bGradient = false;
  bool m_bPatternDouble = false;
  double m_dPixelSize = 0.0;
  OdGePoint2dArray m_seedPoints;
  OdInt32 m_nHatchStyle = OdDbHatch::kNormal;
  OdInt32 m_nPatternType = OdDbHatch::kUserDefined;
  // Cache: the evaluated pattern segments, index for index.
  mutable OdGePoint2dArray m_lineStarts;
  mutable OdGePoint2dArray m_lineEnds;
  // Cache: the fill mesh of the last evaluation and its deviation.
  mutable OdSharedPtr<OdDbHatchFillCache> m_pFillCache;
  mutable double m_dFillDeviation = 0.0;
  mutable bool m_bLinesValid = false;
  // The pattern is not drawn as lines (too dense, out of memory or no lines).
  mutable bool m_bPatternSuppressed = false;
  bool m_bOneColorGradient = true;
  double m_dGradientShift = 0.0;
  double m_dGradientTint = 0.0;
  OdString m_sGradientName;
  OdArray<OdCmColor> m_gradientColors;
  OdGeDoubleArray m_gradientValues;
  // Offset of the boundary in the plane; set only by the multi-polygon.
  OdGeVector2d m_offsetVector;
  // The placed pattern lines of the current pattern.
  OdHatchPattern m_patternLines;
};

#endif  // OD_ODDBHATCHIMPL_H
