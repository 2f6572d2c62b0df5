// OdApLongTransactionReactor: the observer of check-out, check-in and abort.
#ifndef OD_ODAPLONGTRANSACTIONREACTOR_H
#define OD_ODAPLONGTRANSACTIONREACTOR_H

#include "OdArray.h"
#include "OdDbObjectId.h"
#include "RxObject.h"

class OdDbLongTransaction;

// Every notification does nothing by default. A reactor refuses a check-out
// by calling veto from checkOutStarting; the check-out clears the flag when it
// reads it.
class OdApLongTransactionReactor : public OdRxObject
{
 public:
  ODRX_DECLARE_MEMBERS(OdApLongTransactionReactor);

  OdApLongTransactionReactor() = default;

  virtual void checkOutStarting(OdDbLongTransaction& transaction, OdArray<OdDbObjectId>& ids);
  virtual void checkOutFinished(OdDbLongTransaction& transaction);
  virtual void checkInStarting(OdDbLongTransaction& transaction);
  virtual void checkInFinished(OdDbLongTransaction& transaction);
  virtual void checkOutAborted(OdDbLongTransaction& transaction);

  // Sets the veto flag; eOk.
  OdResult veto();
  bool isVetoed() const { return m_bVeto; }
  void clearVeto() { m_bVeto = false; }

 private:
  bool m_bVeto = false;
};

#endif  // OD_ODAPLONGTRANSACTIONREACTOR_H
