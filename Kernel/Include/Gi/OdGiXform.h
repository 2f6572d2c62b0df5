// OdGiXform: a conveyor node that transforms every primitive by a matrix.
#ifndef OD_ODGIXFORM_H
#define OD_ODGIXFORM_H

#include "Gi/OdGiConveyorNode.h"

class OdGeMatrix3d;

class OdGiXform : public OdGiConveyorNode
{
 public:
  ODRX_DECLARE_MEMBERS(OdGiXform);

  virtual void setTransform(const OdGeMatrix3d& xfm) = 0;
  virtual const OdGeMatrix3d& transform() const = 0;
  // A one-byte option kept for the stages that read it.
  virtual void setOption(OdUInt8 option) = 0;
  virtual OdUInt8 option() const = 0;
};

typedef OdSmartPtr<OdGiXform> OdGiXformPtr;

#endif  // OD_ODGIXFORM_H
