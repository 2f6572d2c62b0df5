// OdDbFaceRecord: a face of a polyface mesh, naming up to four of the mesh's vertices.
#ifndef OD_ODDBFACERECORD_H
#define OD_ODDBFACERECORD_H

#include "OdDbEntity.h"

// Four signed 16-bit vertex numbers: k names the mesh's vertex k (counted
// from 1), -k the same with the edge from this corner invisible, 0 ends the
// face. Written as a VERTEX record with flags 128. Registered as
// "AcDbFaceRecord".
class OdDbFaceRecord : public OdDbEntity
{
 public:
  ODRX_DECLARE_MEMBERS(OdDbFaceRecord);

  OdDbFaceRecord();
  ~OdDbFaceRecord() override;

  // Corner 0-3; OdError_InvalidIndex above 3.
  OdInt16 getVertexAt(OdUInt16 corner) const;
  void setVertexAt(OdUInt16 corner, OdInt16 vertexIndex);
  // Whether the edge from the corner is visible (its number is not negative).
  bool isEdgeVisibleAt(OdUInt16 corner) const;
  void makeEdgeVisibleAt(OdUInt16 corner);
  void makeEdgeInvisibleAt(OdUInt16 corner);

 protected:
  explicit OdDbFaceRecord(OdDbEntityImpl* pImpl);

  OdResult readDwgFields(OdDbDwgFiler* pFiler) override;
  void writeDwgFields(OdDbDwgFiler* pFiler) const override;
  OdResult readDxfFields(OdDbDxfFiler* pFiler) override;
  void writeDxfFields(OdDbDxfFiler* pFiler) const override;
  OdResult readDxfFieldsR12(OdDbDxfFiler* pFiler) override;
  void writeDxfFieldsR12(OdDbDxfFiler* pFiler) const override;
};

typedef OdSmartPtr<OdDbFaceRecord> OdDbFaceRecordPtr;

#endif  // OD_ODDBFACERECORD_H
