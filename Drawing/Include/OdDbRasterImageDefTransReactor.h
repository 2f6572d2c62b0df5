// OdDbRasterImageDefTransReactor: the transient reactor class of image definitions.
#ifndef OD_ODDBRASTERIMAGEDEFTRANSREACTOR_H
#define OD_ODDBRASTERIMAGEDEFTRANSREACTOR_H

#include "OdDbObjectReactor.h"

// Registered with the image classes; it answers no notification of its own
// and nothing creates one.
class OdDbRasterImageDefTransReactor : public OdDbObjectReactor
{
 public:
  ODRX_DECLARE_MEMBERS(OdDbRasterImageDefTransReactor);
};

#endif  // OD_ODDBRASTERIMAGEDEFTRANSREACTOR_H
