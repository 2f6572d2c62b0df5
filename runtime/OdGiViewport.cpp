// The viewport interface: run-time class members and its one default body.
#include "Gi/OdGiViewport.h"

#include "OdString.h"
#include "RxDefineMembers.h"

ODRX_NO_CONS_DEFINE_MEMBERS(OdGiViewport, OdRxObject)

const OdRxObject* OdGiViewport::contextualColors() const
{
  return nullptr;
}
