// OdGiConveyorNode: a stage of a drawing conveyor with its input and output ends.
#ifndef OD_ODGICONVEYORNODE_H
#define OD_ODGICONVEYORNODE_H

#include "OdSmartPtr.h"
#include "RxObject.h"

class OdGiConveyorGeometry;
class OdGiConveyorOutput;

// The end through which a node is fed: the outputs of other stages are attached here.
class OdGiConveyorInput
{
 public:
  virtual ~OdGiConveyorInput() {}
  virtual void addSourceNode(OdGiConveyorOutput& sourceNode) = 0;
  virtual void removeSourceNode(OdGiConveyorOutput& sourceNode) = 0;
};

// The end from which a node sends primitives to its destination geometry.
class OdGiConveyorOutput
{
 public:
  virtual ~OdGiConveyorOutput() {}
  virtual void setDestGeometry(OdGiConveyorGeometry& destGeometry) = 0;
  virtual OdGiConveyorGeometry& destGeometry() const = 0;
};

class OdGiConveyorNode : public OdRxObject
{
 public:
  ODRX_DECLARE_MEMBERS(OdGiConveyorNode);

  virtual OdGiConveyorInput& input() = 0;
  virtual OdGiConveyorOutput& output() = 0;
};

typedef OdSmartPtr<OdGiConveyorNode> OdGiConveyorNodePtr;

#endif  // OD_ODGICONVEYORNODE_H
