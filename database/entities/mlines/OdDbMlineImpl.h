// OdDbMlineImpl: the path, vertex records and style link of a multiline, and its geometry upkeep.
#ifndef OD_ODDBMLINEIMPL_H
#define OD_ODDBMLINEIMPL_H

#include <cfloat>
#include <memory>
#include <vector>

#include "Ge/OdGePoint3d.h"
#include "Ge/OdGeVector3d.h"
#include "OdDbEntityImpl.h"
#include "OdDbMline.h"
#include "OdMLSegment.h"

class OdDbMlineStyle;
typedef OdSmartPtr<OdDbMlineStyle> OdDbMlineStylePtr;

// One vertex of the path.
struct OdMLVertex
{
  OdGePoint3d m_position;
  // Unit direction of the segment leaving the vertex.
  OdGeVector3d m_direction;
  // Unit direction the element lines pass the vertex along, to the side of
  // positive offsets.
  OdGeVector3d m_miter;
  // One record per style element, in the style's order.
  OdMLSegmentArray m_segments;
  // The record as it was before the current edit; consumed by the next
  // element-parameter update.
  std::shared_ptr<OdMLVertex> m_snapshot;
};

class OdDbMlineImpl : public OdDbEntityImpl
{
 public:
  enum Flags : OdUInt16
  {
    kHasVertices = 0x1,
    kClosed = 0x2,
    kSuppressStartCaps = 0x4,
    kSuppressEndCaps = 0x8,
    // What the files keep of the flags besides the vertex bit.
    kFiledFlags = 0xE,
    // Set only while the entity is drawn for a nearest-point search that
    // leaves caps and miters out.
    kNoCapsSearch = 0x8000
  };

  static OdDbMlineImpl* getImpl(const OdDbMline* pMline)
  {
    return static_cast<OdDbMlineImpl*>(OdDbEntityImpl::getImpl(pMline));
  }

  bool isClosed() const { return (m_flags & kClosed) != 0; }
  int vertexCount() const { return int(m_vertices.size()); }
  // The flags as the files keep them: bits 1-3 and the vertex bit.
  OdUInt16 filedFlags() const { return OdUInt16((m_flags & kFiledFlags) | (m_vertices.empty() ? 0 : kHasVertices)); }
  // The vertex record at the index; OdError_InvalidIndex outside the array.
  OdMLVertex& vertexAt(int index);

  // Style -----------------------------------------------------------------------------------

  // The style as a multiline style opened for read; null when it does not
  // open or is of another class.
  OdDbMlineStylePtr openStyle() const;
  // The style opened for read; throws the open's error, or
  // OdError_NotThatKindOfClass for an object of another class.
  OdDbMlineStylePtr openStyleOrThrow() const;
  // The database's "Standard" multiline style, else the first entry of its
  // multiline style dictionary.
  void setDefaultStyle();
  // The element count from the (open) style; invalidates the offset cache.
  void setElementCountFromStyle(const OdDbMlineStyle* pStyle);
  void syncElementCount();
  void invalidateJustificationOffset() { m_justificationOffset = DBL_MAX; }
  // The offset of the path among the style's element offsets.
  double justificationOffset();

  // Geometry upkeep --------------------------------------------------------------------------

  // Keeps a copy of the record as it is now; with onlyIfNone a record that
  // holds one keeps it.
  void takeSnapshot(OdMLVertex& vertex, bool onlyIfNone);
  // Every vertex takes a snapshot, then its element records are cleared.
  void resetAllElementParameters();
  // Directions, miters and, when they changed, element parameters of all
  // vertices.
  void recompute();
  // The same around one changed vertex; OdError eNotApplicable without
  // vertices.
  void updateAroundVertex(int index);
  // Directions and miters of every vertex; false without vertices.
  bool recomputeFrames(const OdDbMlineStyle* pStyle);
  // Directions around vertex i and the miters they touch; true.
  bool updateVertexFrames(int index, const OdDbMlineStyle* pStyle);
  // Fresh element records where they are missing, then the break
  // parameters of edited vertices carried over.
  void recomputeElementParameters(const OdDbMlineStyle* pStyle);

  // Object hooks ------------------------------------------------------------------------------

  void audit(OdAuditInfo* pAuditInfo) override;
  // Versions 16 and older get the explode result instead.
  OdResult downgradeForSave(OdDbObject* pObject, int saveType, int version) override;

  double m_justificationOffset = DBL_MAX;
  double m_scale = 1.0;
  OdGePoint3d m_basePoint;
  OdGeVector3d m_normal = OdGeVector3d::kZAxis;
  OdUInt16 m_flags = 0;
  OdUInt8 m_justification = OdDbMline::kZero;
  OdUInt8 m_elementCount = 0;
  std::vector<OdMLVertex> m_vertices;
  OdDbObjectId m_styleId;

 private:
  // The miter of vertex k as the full computation gives it.
  OdGeVector3d computedMiter(int k, const OdDbMlineStyle* pStyle) const;
  // Stores a miter; clears the element records when it changes one that has
  // records.
  static void assignMiter(OdMLVertex& vertex, const OdGeVector3d& miter);
  // Carries the breaks of edited vertices (kept in their snapshots) over to
  // their fresh records, walking from the vertex on.
  void refit(int from);
};

// The unit miter at a vertex between the incoming and the outgoing
// direction, on the left of the outgoing one seen along the normal.
OdGeVector3d odMlineMiter(const OdGeVector3d& incoming, const OdGeVector3d& outgoing, const OdGeVector3d& normal);
// Whether the miter lies on the left of the direction seen along the normal.
bool odMlineMiterIsLeft(const OdGeVector3d& direction, const OdGeVector3d& miter, const OdGeVector3d& normal);

#endif  // OD_ODDBMLINEIMPL_H
