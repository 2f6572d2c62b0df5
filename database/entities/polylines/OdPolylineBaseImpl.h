// OdPolylineBaseImpl: the implementation base of the old-style polylines and meshes, which own their vertices.
#ifndef OD_ODPOLYLINEBASEIMPL_H
#define OD_ODPOLYLINEBASEIMPL_H

#include "OdDbCurveImpl.h"
#include "../blocks/OdEntitySeqEndContainer.h"

class OdDbDxfFiler;
class OdRxClass;

// The 2d and 3d polylines, the polygon mesh and the polyface mesh derive their
// implementations from it. It owns the vertex sequence (closed by a sequence
// end) and keeps the polyline flag word and the curve-fit or smooth-surface
// type.
class OdPolylineBaseImpl : public OdDbCurveImpl, public OdEntitySeqEndContainer
{
 public:
  // Bits of the flag word (DXF group 70) that the polyline classes read.
  enum PolyFlags : OdUInt16
  {
    kClosed = 1,
    kCurveFit = 2,
    kSplineFit = 4,
    k3dPolyline = 8,
    kPolygonMesh = 16,
    kPolyFaceMesh = 64
  };

  OdPolylineBaseImpl();
  ~OdPolylineBaseImpl() override;

  static OdPolylineBaseImpl* getImpl(const OdDbObject* pObject)
  {
    return dynamic_cast<OdPolylineBaseImpl*>(OdDbObjectImpl::getImpl(pObject));
  }

  // The vertex sequence (an OdEntityContainer).
  void* entityContainer() override;
  // Overrides the audit of both bases, so that auditing the container audits
  // the polyline. The entity part, the sequence's own audit (called
  // directly), then each vertex against the
  // polyline (layer, linetype, colour; face records are not compared) and
  // the smooth type (0, 5, 6 or 8).
  void audit(OdAuditInfo* pAuditInfo) override;
  OdResult downgradeForSave(OdDbObject* pObject, int saveType, int version) override;
  // The entity's step, then a missing sequence end is created.
  OdResult upgradeAfterLoad(OdDbObject* pObject, int saveType, int version,
                            OdAuditInfo* pAuditInfo = nullptr) override;
  // A vertex was modified: the owner hears of it through subObjectModified.
  void ownedObjectModified(OdDbObject* pThis, const OdDbObject* pObject) override;
  virtual void subObjectModified(OdDbObject* pOwner, const OdDbObject* pVertex);
  // The implementation itself.
  virtual OdPolylineBaseImpl* containerOwner() { return this; }
  // Whether the polyline admits vertices of the class; each concrete class
  // names its own. The base admits none.
  virtual bool isAllowedVertexClass(const OdRxClass* pClass) const;
  // Vertices whose start or end width is unset (negative) take the
  // polyline's default widths; only the 2d polyline has such defaults, the
  // base does nothing.
  virtual void applyDefaultWidths() {}
  // One of the polyline's vertices is being erased (or unerased); a result
  // other than eOk refuses it. Only the polyface mesh keeps count of its
  // vertices; the base accepts.
  virtual OdResult vertexEraseChanging(OdDbObject* /*pThis*/, const OdDbObject* /*pVertex*/, bool /*erasing*/)
  {
    return eOk;
  }

  // The vertices (erased ones too) and the sequence end: the common property
  // setters pass their value on to them.
  OdDbObjectIdArray subEntityIds() override;

  // The container's owner and admission test answer through the polyline.
  OdDbObjectImpl* ownerImpl() override { return containerOwner(); }
  bool isAllowedClass(const OdRxClass* pClass) const override { return isAllowedVertexClass(pClass); }
  // The vertex checks and the smooth type check of the audit, after the
  // entity part and the sequence audit.
  void auditVertices(OdAuditInfo* pAuditInfo);

  OdUInt16 m_polyFlags = 0;
  OdInt16 m_smoothType = 0;
};

// Reads the VERTEX and SEQEND records that follow a POLYLINE in a DXF file
// into the polyline's sequence. A group other than 0 where a record should
// start fails with OdError eBadDxfSequence (a bag filer at the end of a
// subclass ends the read instead); an entity the polyline does not admit goes
// to the polyline's block when that admits it, else it is reported (701), and
// the read ends there. Answers eOk; eBadDxfSequence, with nothing read, when
// it is called while another sequence is being read (nested polylines of a
// damaged file).
OdResult oddbReadPolylineSequenceDxf(OdPolylineBaseImpl* pPolyline, OdDbDxfFiler* pFiler);

#endif  // OD_ODPOLYLINEBASEIMPL_H
