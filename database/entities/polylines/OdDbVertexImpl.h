// OdDbVertexImpl: the implementation base of the vertex entities: the position and the vertex data operations.
#ifndef OD_ODDBVERTEXIMPL_H
#define OD_ODDBVERTEXIMPL_H

#include "Ge/OdGePoint3d.h"
#include "OdDbEntityImpl.h"
#include "OdDbVertex.h"

class OdDbDxfFiler;

class OdDbVertexImpl : public OdDbEntityImpl
{
 public:
  static OdDbVertexImpl* getImpl(const OdDbVertex* pVertex)
  {
    return static_cast<OdDbVertexImpl*>(OdDbEntityImpl::getImpl(pVertex));
  }

  // The groups of the vertex's own DXF subclass, read until its end; the
  // base skips them.
  virtual OdResult readDxfVertexData(OdDbDxfFiler* pFiler);
  // Writes them; the base writes the position.
  virtual void writeDxfVertexData(OdDbDxfFiler* pFiler) const;
  // The vertex flag byte.
  virtual OdUInt8 vertexFlags() const = 0;
  virtual void setVertexFlags(OdUInt8 flags) = 0;

  // World coordinates (the polyline's plane for a 2d vertex).
  OdGePoint3d m_position;
};

#endif  // OD_ODDBVERTEXIMPL_H
