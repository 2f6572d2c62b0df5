// OdDbFilerController: the reader or writer of a file that its filers report to.
#ifndef OD_ODDBFILERCONTROLLER_H
#define OD_ODDBFILERCONTROLLER_H

#include "OdDbTypedId.h"
#include "OdArray.h"
#include "OdList.h"
#include "OdRxClass.h"
#include "OdRxObjectPtr.h"
#include "OdSmartPtr.h"
#include "RxObject.h"

class OdAuditInfo;
class OdDbDatabase;
class OdDbHostAppProgressMeter;
class OdDbPreviewImage;
class OdStreamBuf;

// Holds what the filers of one load or save share: the database, the file
// version, the audit info in recover mode and the queue of owned objects met
// while filing (each id at most once).
class OdDbFilerController : public OdRxObject
{
 public:
  ODRX_DECLARE_MEMBERS(OdDbFilerController);
  OdDbFilerController() = default;

  // The file version being read or written; the maintenance release through
  // the out argument when it is not null.
  virtual int dwgVersion(int* pMaintReleaseVer = nullptr) const
  {
    if (pMaintReleaseVer) *pMaintReleaseVer = m_maintReleaseVer;
    return m_version;
  }

  // Keeps the version and the database.
  void attachDatabase(int version, OdDbDatabase* pDb)
  {
    m_version = version;
    m_pDb = pDb;
  }
  void setMaintReleaseVer(int maintReleaseVer) { m_maintReleaseVer = maintReleaseVer; }
  OdDbDatabase* database() const { return m_pDb; }

  // Null outside recover mode.
  OdAuditInfo* auditInfo() const { return m_pAuditInfo; }
  void setAuditInfo(OdAuditInfo* pAuditInfo) { m_pAuditInfo = pAuditInfo; }

  // The queue of owned objects that the filers feed through addReference.
  OdList<OdDbTypedId>& references() { return m_references; }
  // While suspended, addReference marks ids as queued without queueing them.
  bool referencesSuspended() const { return m_referencesSuspended; }
  void setReferencesSuspended(bool suspended) { m_referencesSuspended = suspended; }

  // The stream of the file being read or written (not owned); null when none.
  OdStreamBuf* stream() const { return m_pStream; }
  void setStream(OdStreamBuf* pStream) { m_pStream = pStream; }
  // The object whose groups are being read; the DXF readers record it as the
  // owner of the objects it owns that have no owner yet. Null between objects.
  OdDbObjectId currentObjectId() const { return m_currentObjectId; }
  void setCurrentObjectId(const OdDbObjectId& id) { m_currentObjectId = id; }

  // Reads the next object of the stream (for DXF, the object that the coming
  // group 0 starts, with its groups) and answers it; tables read their
  // records through it. The base reads nothing and answers null.
  virtual OdRxObjectPtr loadObject() { return OdRxObjectPtr(); }

  // The operations of a whole read or write, in their virtual order. The
  // base behaviour is given with each; loaders and writers override.
  // As setStream, and keeps the second value (the preview for the writers).
  virtual void setStreamWithInfo(OdStreamBuf* pStream, OdDbPreviewImage* pInfo);
  // Nothing.
  virtual void prepareRead();
  // Nothing; the loaders read the drawing's preview image into `preview`.
  virtual void readContents(OdDbPreviewImage& preview);
  // Takes the database and the progress meter and registers the controller
  // with the database as the one that still has objects to load.
  virtual void setDatabase(OdDbDatabase* pDb, OdDbHostAppProgressMeter* pMeter);
  // Nothing; the loaders read the drawing here.
  virtual void loadObjects();
  // Start of a save: version from the database's content version, filing
  // flags cleared, progress started.
  virtual void attachDatabase(OdDbDatabase* pDb);
  // Calls stopProgress.
  virtual void finish();
  virtual OdDbHostAppProgressMeter* startProgress(OdDbDatabase* pDb, const OdString& text);
  virtual void stopProgress();
  // True; the DXF loader answers false (a DXF drawing is read whole).
  virtual bool supportsPartialLoad() const;
  // Ignores the password.
  virtual void setPassword(const OdString& password);
  // The progress meter in use; null when none.
  OdDbHostAppProgressMeter* progressMeter() const { return m_pMeter; }
  void setProgressMeter(OdDbHostAppProgressMeter* pMeter) { m_pMeter = pMeter; }
  // The second value of setStreamWithInfo; null when none.
  OdDbPreviewImage* streamInfo() const { return m_pStreamInfo; }

  // Set by a partial read: the database keeps the controller and loads the
  // remaining objects on demand.
  bool isPartialLoad() const { return m_bPartialLoad; }
  void setPartialLoad(bool partialLoad) { m_bPartialLoad = partialLoad; }
  // Multithreaded loading as the read chose it, and the number of threads.
  bool isMultithreaded() const { return m_bMultithreaded; }
  void setMultithreaded(bool multithreaded) { m_bMultithreaded = multithreaded; }
  int threadCount() const { return m_threadCount; }
  void setThreadCount(int count) { m_threadCount = count; }
  // Whether the loaders' multithreaded loading is running now. Setting it
  // empties the queue of ids first; the database's flag follows.
  bool isMtLoading() const { return m_bMtLoadingActive; }
  void setMtLoading(bool active);
  // Loads the queued objects that still wait behind a load resolver, from the
  // front of the queue, until it is empty or *pWatch becomes non-null.
  void loadQueuedObjects(OdRxObject* const* pWatch);
  // Enters a class record of the file into the database's class list:
  // appended for a negative number, else stored under that DWG class number.
  // A class the run time does not know yet may name an application that
  // defines it; with bit 1 of the host's DEMANDLOAD that application is
  // loaded silently first.
  void addClass(OdRxClass* pClassRecord, int number, const OdString& appName);

  // The file's class numbers (500 and above): the reader enters each class
  // of the class section; a writer numbers the classes it meets, the first
  // as 500. classByNumber answers null for a number the file does not
  // define; classNumberFor answers -1 for a null class.
  void setClassNumber(OdInt32 number, OdRxClass* pClass)
  {
    for (ClassEntry& entry : m_classes)
    {
      if (entry.number != number) continue;
      entry.pClass = pClass;
      return;
    }
    m_classes.push_back(ClassEntry{number, OdSmartPtr<OdRxClass>(pClass)});
  }
  OdRxClass* classByNumber(OdInt32 number) const
  {
    for (const ClassEntry& entry : m_classes)
      if (entry.number == number) return entry.pClass.get();
    return nullptr;
  }
  OdInt32 classNumberFor(OdRxClass* pClass)
  {
    if (!pClass) return -1;
    OdInt32 next = 500;
    for (const ClassEntry& entry : m_classes)
    {
      if (entry.pClass.get() == pClass) return entry.number;
      if (entry.number >= next) next = entry.number + 1;
    }
    m_classes.push_back(ClassEntry{next, OdSmartPtr<OdRxClass>(pClass)});
    return next;
  }

 private:
  OdDbDatabase* m_pDb = nullptr;
  int m_version = 0;
  int m_maintReleaseVer = 0;
  OdList<OdDbTypedId> m_references;
  bool m_referencesSuspended = false;
  OdAuditInfo* m_pAuditInfo = nullptr;
  OdStreamBuf* m_pStream = nullptr;
  OdDbObjectId m_currentObjectId;
  OdDbHostAppProgressMeter* m_pMeter = nullptr;
  OdDbPreviewImage* m_pStreamInfo = nullptr;
  struct ClassEntry
  {
    OdInt32 number;
    OdSmartPtr<OdRxClass> pClass;
  };
  OdArray<ClassEntry> m_classes;
  bool m_bPartialLoad = false;
  bool m_bMultithreaded = false;
  bool m_bMtLoadingActive = false;
  int m_threadCount = 1;
};

// Clears the filing bits (0x20 and 0x40) of every object stub of the database.
void oddbClearFilingFlags(OdDbDatabase* pDb);
// Clears bit 0x40000000 of every stub that has none of the bits 0x30000022.
void oddbClearPendingFlags(OdDbDatabase* pDb);

#endif  // OD_ODDBFILERCONTROLLER_H
