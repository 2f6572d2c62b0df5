// OdModelerTools: how the drawing database tells a solid modeler about the process's worker threads.
#ifndef OD_ODMODELERTOOLS_H
#define OD_ODMODELERTOOLS_H

#include "RxObject.h"

// A modeler module may supply an implementation as the service
// "OdModelerTools"; the database module registers only the interface (no
// creation function), so without a modeler every lookup finds nothing.
class OdModelerTools : public OdRxObject
{
 public:
  ODRX_DECLARE_MEMBERS(OdModelerTools);

  // Reserved; the database never calls it.
  virtual void reservedOperation1() = 0;
  // Worker threads that started (nThreads ids in threadIds).
  virtual void addThreads(OdInt32 nThreads, const OdUInt32* threadIds) = 0;
  // Worker threads that ended.
  virtual void removeThreads(OdInt32 nThreads, const OdUInt32* threadIds) = 0;
  virtual bool enableMultithreading() = 0;
  virtual bool disableMultithreading() = 0;
  virtual bool isMultithreadingEnabled() = 0;
  // Reserved; the database never calls them.
  virtual void reservedOperation2() = 0;
  virtual void reservedOperation3() = 0;
};

typedef OdSmartPtr<OdModelerTools> OdModelerToolsPtr;

#endif  // OD_ODMODELERTOOLS_H
