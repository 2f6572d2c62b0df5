// OdRxProtocolReactor: the base of observers attached to run-time classes by reactor class.
#ifndef OD_ODRXPROTOCOLREACTOR_H
#define OD_ODRXPROTOCOLREACTOR_H

#include "OdSmartPtr.h"
#include "RxObject.h"

// Concrete reactor classes derive from this one and add their own notifications;
// a reactor list accepts a reactor when it answers queryInterface for the list's
// reactor class. Lists do not hold their reactors: a reactor must outlive its
// registration.
class OdRxProtocolReactor : public OdRxObject
{
 public:
  ODRX_DECLARE_MEMBERS(OdRxProtocolReactor);
};

typedef OdSmartPtr<OdRxProtocolReactor> OdRxProtocolReactorPtr;

#endif  // OD_ODRXPROTOCOLREACTOR_H
