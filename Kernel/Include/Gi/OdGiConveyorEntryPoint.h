// OdGiConveyorEntryPoint: the first stage of a conveyor; callers draw into it.
#ifndef OD_ODGICONVEYORENTRYPOINT_H
#define OD_ODGICONVEYORENTRYPOINT_H

#include "Gi/OdGiConveyorNode.h"
#include "Gi/OdGiEmptyGeometry.h"

// An output end only: whatever is drawn into geometry() goes to the node it
// was attached to (through that node's addSourceNode).
class OdGiConveyorEntryPoint : public OdGiConveyorOutput
{
 public:
  void setDestGeometry(OdGiConveyorGeometry& destGeometry) override { m_pDest = &destGeometry; }
  OdGiConveyorGeometry& destGeometry() const override { return *m_pDest; }
  OdGiConveyorGeometry& geometry() const { return *m_pDest; }

 private:
  OdGiConveyorGeometry* m_pDest = &OdGiEmptyGeometry::kVoid();
};

#endif  // OD_ODGICONVEYORENTRYPOINT_H
