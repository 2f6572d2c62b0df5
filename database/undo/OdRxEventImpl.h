// OdRxEventImpl: the event service's reactor list and its broadcasts.
#ifndef OD_ODRXEVENTIMPL_H
#define OD_ODRXEVENTIMPL_H

#include <atomic>

#include "OdArray.h"
#include "OdMutex.h"
#include "OdRxEvent.h"
#include "OdSmartPtr.h"
#include "OdRxEventReactor.h"

class OdGePoint3d;

// Every broadcast locks the recursive mutex for its whole length (whatever
// the number of threads) and walks a snapshot of the list: a reactor removed
// meanwhile (by itself or another) is skipped, one added meanwhile is first
// told by the next broadcast. An exception of a reactor ends the broadcast
// and passes on. Instances are made as OdRxObjectImpl<OdRxEventImpl>.
class OdRxEventImpl : public OdRxEvent
{
 public:
  ODRX_DECLARE_MEMBERS(OdRxEventImpl);

  OdRxEventImpl() = default;
  ~OdRxEventImpl() override;
  OdRxEventImpl(const OdRxEventImpl&) = delete;
  OdRxEventImpl& operator=(const OdRxEventImpl&) = delete;

  // A null reactor is ignored.
  void addReactor(OdRxEventReactor* pReactor) override;
  void removeReactor(OdRxEventReactor* pReactor) override;

  void fireBeginInsert(OdDbDatabase* pTo, const OdString& blockName, OdDbDatabase* pFrom);
  void fireOtherInsert(OdDbDatabase* pTo, OdDbIdMapping& idMap, OdDbDatabase* pFrom);
  void fireAbortInsert(OdDbDatabase* pTo);
  void fireEndInsert(OdDbDatabase* pTo);
  void fireWblockTargetCreated(OdDbDatabase* pTo);
  void fireBeginWblock(OdDbDatabase* pTo, OdDbDatabase* pFrom, const OdGePoint3d& basePoint);
  void fireBeginWblock(OdDbDatabase* pTo, OdDbDatabase* pFrom, OdDbObjectId blockId);
  void fireBeginWblock(OdDbDatabase* pTo, OdDbDatabase* pFrom);
  void fireOtherWblock(OdDbDatabase* pTo, OdDbIdMapping& idMap, OdDbDatabase* pFrom);
  void fireAbortWblock(OdDbDatabase* pTo);
  void fireEndWblock(OdDbDatabase* pTo);
  void fireBeginDeepClone(OdDbDatabase* pTo, OdDbIdMapping& idMap);
  void fireBeginDeepCloneTranslation(OdDbIdMapping& idMap);
  void fireAbortDeepClone(OdDbIdMapping& idMap);
  void fireEndDeepClone(OdDbIdMapping& idMap);
  // Before and after a variable of the database changes: to the reactors
  // that are editor reactors (OdEditorReactor); the others are passed over.
  void fireSysVarWillChange(OdDbDatabase* pDb, const OdString& name);
  void fireSysVarChanged(OdDbDatabase* pDb, const OdString& name);
  // Whether any reactor is registered now; a broadcast to none does nothing.
  bool hasReactors() const { return m_numReactors.load(std::memory_order_acquire) != 0; }
  void fireDatabaseCreated(OdDbDatabase* pDb);
  void fireDatabaseDeleting(OdDbDatabase* pDb);
  void fireDxfInStarting(OdDbDatabase* pDb);
  void fireDxfInAborted(OdDbDatabase* pDb);
  void fireDxfInFinished(OdDbDatabase* pDb);
  void fireDrawingRead(OdDbDatabase* pDb);
  void firePartialOpenStarting(OdDbDatabase* pDb);
  // Around a save and around writing a DXF file.
  void fireSaveStarting(OdDbDatabase* pDb, const OdString& fileName);
  void fireSaveFinished(OdDbDatabase* pDb, const OdString& fileName);
  void fireSaveAborted(OdDbDatabase* pDb);
  void fireDxfOutStarting(OdDbDatabase* pDb);
  void fireDxfOutAborted(OdDbDatabase* pDb);
  void fireDxfOutFinished(OdDbDatabase* pDb);

  // The registered service as an OdRxEventImpl, for firing code; null when
  // none is registered. OdError_NotThatKindOfClass for a service of another
  // class.
  static OdSmartPtr<OdRxEventImpl> lookup();
  // True when a broadcast through the registered service would reach nobody
  // and looking the service up would not fail: no object of this class has a
  // reactor, and this thread's last lookup, made in the registry's present
  // state, found no service or one of this class. False when not known.
  static bool broadcastReachesNobody();
  // Whether any object of this class has a reactor.
  static bool anyReactors() { return s_numAllReactors.load(std::memory_order_acquire) != 0; }

 private:
  template <class TCall>
  void deliver(TCall call);
  // Sets m_numReactors to the length of m_reactors and moves the count of
  // all objects' reactors on by the difference.
  void noteNumReactors();

  OdArray<OdRxEventReactorPtr> m_reactors;
  // The length of m_reactors, readable without the lock: a broadcast to an
  // empty list needs no lock at all.
  std::atomic<unsigned> m_numReactors{0};
  OdMutex m_mutex;
  // The reactors of all objects of this class together.
  static std::atomic<OdUInt64> s_numAllReactors;
};

typedef OdSmartPtr<OdRxEventImpl> OdRxEventImplPtr;

#endif  // OD_ODRXEVENTIMPL_H
