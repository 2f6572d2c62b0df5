// OdRxEventImpl: the event service's reactor list and its broadcasts.
#ifndef OD_ODRXEVENTIMPL_H
#define OD_ODRXEVENTIMPL_H

#include <atomic>

#include "OdArray.h"
#include "OdMutex.h"
#include "OdEditor.h"
#include "OdSmartPtr.h"
#include "OdRxEventReactor.h"

class OdGeMatrix3d;
class OdGePoint3d;
class OdEditorReactor;

// Every broadcast locks the recursive mutex for its whole length (whatever
// the number of threads) and walks a snapshot of the list: a reactor removed
// meanwhile (by itself or another) is skipped, one added meanwhile is first
// told by the next broadcast. An exception of a reactor ends the broadcast
// and passes on. The module's service is an OdEditorImpl (OdEditorImpl.h).
class OdRxEventImpl : public OdEditor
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

  // The broadcasts, one per notification, in the order of the reactor's
  // slots; each tells every registered reactor with the same arguments.
  void fireDwgFileOpened(OdDbDatabase* pDb, const OdString& fileName);
  void fireFileReadComplete(OdDbDatabase* pDb);
  void fireDatabaseConstructed(OdDbDatabase* pDb);
  void fireDatabaseToBeDestroyed(OdDbDatabase* pDb);
  void fireBeginSave(OdDbDatabase* pDb, const OdString& fileName);
  void fireSaveComplete(OdDbDatabase* pDb, const OdString& fileName);
  void fireAbortSave(OdDbDatabase* pDb);
  void fireBeginDxfIn(OdDbDatabase* pDb);
  void fireAbortDxfIn(OdDbDatabase* pDb);
  void fireDxfInComplete(OdDbDatabase* pDb);
  void fireBeginDxfOut(OdDbDatabase* pDb);
  void fireAbortDxfOut(OdDbDatabase* pDb);
  void fireDxfOutComplete(OdDbDatabase* pDb);
  void fireBeginInsert(OdDbDatabase* pTo, const OdString& blockName, OdDbDatabase* pFrom);
  void fireBeginInsert(OdDbDatabase* pTo, const OdGeMatrix3d& xform, OdDbDatabase* pFrom);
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
  void fireBeginWblockObjects(OdDbDatabase* pFrom, OdDbIdMapping& idMap);
  void fireBeginDeepClone(OdDbDatabase* pTo, OdDbIdMapping& idMap);
  void fireBeginDeepCloneTranslation(OdDbIdMapping& idMap);
  void fireAbortDeepClone(OdDbIdMapping& idMap);
  void fireEndDeepClone(OdDbIdMapping& idMap);
  void firePartialLoadStarted(OdDbDatabase* pDb);
  // The editor notifications: to the reactors that answer OdEditorReactor
  // through queryInterface; the others are passed over.
  void fireBeginXrefLoad(OdDbDatabase* pToDb, const OdString& fileName, OdDbDatabase* pFromDb);
  void fireOtherXrefLoad(OdDbDatabase* pToDb, OdDbDatabase* pFromDb);
  void fireAbortXrefLoad(OdDbDatabase* pFromDb);
  void fireEndXrefLoad(OdDbDatabase* pToDb);
  void fireXrefBindStage(int stage, OdDbObjectId blockId);
  void fireSysVarChanged(OdDbDatabase* pDb, const OdString& name);
  void fireSysVarWillChange(OdDbDatabase* pDb, const OdString& name);

  // Whether any reactor is registered now; a broadcast to none does nothing.
  bool hasReactors() const { return m_numReactors.load(std::memory_order_acquire) != 0; }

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
  // Delivers to the reactors that are editor reactors.
  template <class TCall>
  void deliverToEditors(TCall call);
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
