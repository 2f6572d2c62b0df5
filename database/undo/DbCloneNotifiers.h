// Scope objects that announce the begin and the end or abort of inserts and wblocks.
#ifndef OD_DBCLONENOTIFIERS_H
#define OD_DBCLONENOTIFIERS_H

#include "Ge/OdGePoint3d.h"
#include "OdDbObjectId.h"
#include "OdRxEventImpl.h"

class OdDbDatabase;
class OdDbIdMapping;

// Lives on the stack of an insert. Construction announces the begin; the
// insert calls succeeded() when all went well; destruction announces the
// end, or the abort while the insert has not succeeded (it was left by an
// exception). A null event service makes every step silent.
class InsertNotifier
{
 public:
  InsertNotifier(OdRxEventImpl* pNotifier, OdDbDatabase* pTo, const OdString& blockName, OdDbDatabase* pFrom);
  // An insert with a transform into the target's model space.
  InsertNotifier(OdRxEventImpl* pNotifier, OdDbDatabase* pTo, const OdGeMatrix3d& xform, OdDbDatabase* pFrom);
  ~InsertNotifier();
  InsertNotifier(const InsertNotifier&) = delete;
  InsertNotifier& operator=(const InsertNotifier&) = delete;

  void succeeded() { m_bPending = false; }
  bool isPending() const { return m_bPending; }

 private:
  bool m_bPending;
  OdDbDatabase* m_pTo;
  OdRxEventImplPtr m_pNotifier;
};

// Lives on the stack of a wblock. Construction announces beginDeepClone and
// then the wblock's own begin (of objects with a base point, of a block or
// of a whole database); beginTranslation() announces otherWblock and then
// beginDeepCloneTranslation; destruction announces endDeepClone then
// endWblock after succeeded(), else abortDeepClone then abortWblock.
class WblockNotifier
{
 public:
  WblockNotifier(OdRxEventImpl* pNotifier, OdDbDatabase* pTo, OdDbDatabase* pFrom, OdDbIdMapping& idMap,
                 const OdGePoint3d& basePoint);
  WblockNotifier(OdRxEventImpl* pNotifier, OdDbDatabase* pTo, OdDbDatabase* pFrom, OdDbIdMapping& idMap,
                 OdDbObjectId blockId);
  WblockNotifier(OdRxEventImpl* pNotifier, OdDbDatabase* pTo, OdDbDatabase* pFrom, OdDbIdMapping& idMap);
  ~WblockNotifier();
  WblockNotifier(const WblockNotifier&) = delete;
  WblockNotifier& operator=(const WblockNotifier&) = delete;

  void beginTranslation();
  void succeeded() { m_bPending = false; }
  bool isPending() const { return m_bPending; }

 private:
  bool m_bPending = true;
  OdDbDatabase* m_pTo;
  OdDbDatabase* m_pFrom;
  OdDbIdMapping& m_idMap;
  OdRxEventImplPtr m_pNotifier;
};

#endif  // OD_DBCLONENOTIFIERS_H
