// MlStyleDxfLoadResolver: gives a multiline read from DXF without a style the drawing's "Standard" style once the file is read.
#ifndef OD_MLSTYLEDXFLOADRESOLVER_H
#define OD_MLSTYLEDXFLOADRESOLVER_H

#include "OdDbDxfLoader.h"
#include "OdDbObjectId.h"
#include "RxObjectImpl.h"

// Queued by the multiline's DXF reader; a null or erased multiline is left
// alone. Open errors pass to the caller (the DXF loader).
class MlStyleDxfLoadResolver : public OdRxObjectImpl<DxfLoadResolver, DxfLoadResolver>
{
 public:
  explicit MlStyleDxfLoadResolver(const OdDbObjectId& mlineId) : m_mlineId(mlineId) {}
  void resolve() override;

  OdDbObjectId m_mlineId;
};

#endif  // OD_MLSTYLEDXFLOADRESOLVER_H
