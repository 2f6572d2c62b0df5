// OdDbDxfVertex: the placeholder of a DXF VERTEX record of a polyface mesh, which becomes a mesh vertex or a face record.
#ifndef OD_ODDBDXFVERTEX_H
#define OD_ODDBDXFVERTEX_H

#include "OdDbDxfBase.h"

// The kind comes from the subclass marker (later files) or from group 70:
// 128 and 64 a polyface mesh vertex, 128 alone a face record, else 64 a
// polygon mesh vertex, else 32 a 3d polyline vertex, else a 2d vertex.
class OdDbDxfVertex : public OdDbDxfBase
{
 public:
  ODRX_DECLARE_MEMBERS(OdDbDxfVertex);
  OdDbDxfVertex();
  ~OdDbDxfVertex() override;

  OdResult readDxfFields(OdDbDxfFiler* pFiler) override;
  // The first group 70 sets the flags and ends the reading.
  OdResult readDxfFieldsR12(OdDbDxfFiler* pFiler) override;
  bool createReplacement(OdDbEntityPtr& pReplacement) override;

  static const wchar_t* replacementClassName(OdUInt16 flags);

 protected:
  // A vertex belongs to the polyline that reads it.
  bool takesDefaultOwner() const override { return false; }
};

typedef OdSmartPtr<OdDbDxfVertex> OdDbDxfVertexPtr;

#endif  // OD_ODDBDXFVERTEX_H
