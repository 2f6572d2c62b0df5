// OdModelerGeometryCreator: the modeler's entry for building solids and surfaces.
#ifndef OD_ODMODELERGEOMETRYCREATOR_H
#define OD_ODMODELERGEOMETRYCREATOR_H

#include "OdResult.h"
#include "RxObject.h"

class OdBrepBuilder;

// The modeler module registers this class in the service dictionary under
// "OdModelerGeometryCreator"; the host services create one to set up B-rep
// builders.
class OdModelerGeometryCreator : public OdRxObject
{
 public:
  ODRX_DECLARE_MEMBERS(OdModelerGeometryCreator);

  // Prepares the builder for the kind of body; eNotImplementedYet when the
  // modeler cannot build bodies.
  virtual OdResult setupBrepBuilder(OdBrepBuilder& builder, int builderType) = 0;
};

typedef OdSmartPtr<OdModelerGeometryCreator> OdModelerGeometryCreatorPtr;

#endif  // OD_ODMODELERGEOMETRYCREATOR_H
