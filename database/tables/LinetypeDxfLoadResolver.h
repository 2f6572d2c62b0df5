// LinetypeDxfLoadResolver: sets a DXF layer's linetype once the whole file is read.
#ifndef OD_LINETYPEDXFLOADRESOLVER_H
#define OD_LINETYPEDXFLOADRESOLVER_H

#include "OdDbObjectId.h"
#include "OdString.h"
#include "OdDbDxfLoader.h"


// Queued by the layer's DXF reader when the linetype table cannot be opened
// yet: holds the layer's id and the linetype name of group 6.
class LinetypeDxfLoadResolver : public DxfLoadResolver
{
 public:
  LinetypeDxfLoadResolver(const OdDbObjectId& layerId, const OdString& linetypeName)
      : m_layerId(layerId), m_linetypeName(linetypeName)
  {
  }

  // A null or erased layer is left alone. Otherwise the layer (opened for
  // write; OdError_NotThatKindOfClass for another class) gets the id that its
  // database's linetype table answers for the name, null when there is none.
  void resolve() override;

  const OdDbObjectId& layerId() const { return m_layerId; }
  const OdString& linetypeName() const { return m_linetypeName; }

 private:
  OdDbObjectId m_layerId;
  OdString m_linetypeName;
};


#endif  // OD_LINETYPEDXFLOADRESOLVER_H
