// The state behind a drawing database.
#ifndef OD_ODDBDATABASEIMPL_H
#define OD_ODDBDATABASEIMPL_H

#include <set>

#include "DbHeaderVars.h"
#include "DbTransactionList.h"
#include "OdDbDatabaseReactor.h"
#include "OdDbConversionMeter.h"
#include "OdDbFilerController.h"
#include "OdFlatFiler.h"
#include "OdDbObjectId.h"
#include "OdDbObjectImpl.h"
#include "OdDbPreviewImage.h"
#include "OdDbSecurityParams.h"
#include "OdDbStubMutexTable.h"
#include "OdString.h"
#include "OdStubBTree.h"
#include "OdDbSummaryInfoImpl.h"
#include "OdDimensionInfo.h"
#include "OdMutex.h"
#include "OdRxClassesDictionaryImpl.h"
#include "OdStaticRxObject.h"
#include "OdFileDependencyManager.h"
#include "OdDbUnitsFormatterImpl.h"

class OdDbDatabase;
class OdDbDwgFiler;
class OdDbPager;
class OdDbHostAppServices;
class OdDbUndoFilerImpl;
class OdDbTransactionReactor;

// The header's dimension variables are the record's OdDimensionInfo part; the
// other header variables, cached ids and spare values are its OdDbHeaderVars
// part. The object part is not at the start of the record, so conversions
// between it and the record must be static casts.
class OdDbDatabaseImpl : public OdDimensionInfo, public OdDbObjectImpl, public OdDbHeaderVars
{
public:
  OdDbDatabaseImpl();
  ~OdDbDatabaseImpl() override;

  static OdDbDatabaseImpl* getImpl(const OdDbDatabase* pDb);

  // Switches every header and dimension variable to its metric (true) or
  // imperial default.
  void setDefaults(bool metric) override;

  // The database's own audit step: root objects, every header variable that
  // has a rule (defaults of the set MEASUREMENT chooses), the current plot
  // style, the orthographic UCS references, the dimension variables, DIMLFAC,
  // the layouts dictionary and the variable dictionary. MLEADERSCALE out of
  // its rule throws OdError_InvalidSysvarValue; a named objects dictionary
  // that does not open throws. A database without block table throws
  // eMissingSymbolTable before anything else.
  void audit(OdAuditInfo* pAuditInfo) override;
  // The steps of audit after the root objects (DbDatabaseAudit.cpp).
  void auditHeaderSteps(OdAuditInfo* pAuditInfo);

  // The next free handle of the handle generator.
  OdDbHandle nextHandle() const { return OdDbHandle(m_stubs.nextHandle()); }
  // The handle seed a save writes: the larger of the generator's next handle
  // and the HANDSEED kept from the file read (0 in a new database).
  OdDbHandle handleSeedForSave() const
  {
    OdUInt64 next = m_stubs.nextHandle();
    OdUInt64 seed = OdUInt64(m_HANDSEED);
    return OdDbHandle(next > seed ? next : seed);
  }

  // Tells every database reactor headerSysVarWillChange / headerSysVarChanged
  // with the variable's name. The walk goes over the list as it was at the
  // start and skips reactors removed meanwhile.
  void fireHeaderSysVarWillChange(const OdDbDatabase* pDb, const OdString& name) const;
  void fireHeaderSysVarChanged(const OdDbDatabase* pDb, const OdString& name) const;

  // The classes of the drawing's classes section, numbered from 500 by position.
  OdStaticRxObject<OdRxClassesDictionaryImpl> m_classDict;

  // Set by the read path from the input stream's file name.
  OdString m_fileName;
  bool m_keepStoredPreview = false;
  OdDbPreviewImage m_preview;
  OdDbSecurityParams m_securityParams;
  OdInt32 m_hostCreationFlag = 0;
  OdDbObjectId m_xrefBlockId;
  // The last entity of the drawing as the entity walk found it; null when not
  // known. Unerasing any object clears it.
  OdDbObjectId m_lastEntityId;
  // The drawing properties; null until first put.
  OdDbSummaryInfoImplPtr m_pSummaryInfo;

  // Database reactors, told of object changes (OdDbObject::sendModifiedNotifications).
  OdArray<OdDbDatabaseReactorPtr> m_reactors;
  // Guards m_reactors while the multi-threading mode is not 0 (recursive).
  mutable OdMutex m_reactorsMutex;

  // The database's own id: a stub with handle 0 outside the handle map whose
  // object is the database, holding one reference to it. Made by the
  // constructor, freed by the destructor without that reference.
  void attachOwnStub(OdDbDatabase* pDb);
  void detachOwnStub();
  // 0 none, 1 shared opening under per-object mutexes, 2 pre-opened reading.
  OdInt32 m_multiThreadedMode = 0;
  // The per-object mutexes of mode 1 (no buckets outside it).
  OdDbStubMutexTable m_mutexTable;
  // True while a file loader keeps the file open and loads objects on demand.
  bool m_bPartialLoad = false;

  // The header section as the file loaders and the database's own filing
  // reach it: the header variables (texts receives the R13-R14 names of
  // DIMBLK, DIMBLK1 and DIMBLK2), and the values that close the section in a
  // file (nothing up to AC1012; from AC1013 four 16-bit -1; from AC1018 also
  // two 32-bit 0 and a false; the reader drops them and stops quietly when
  // the data end early).
  OdResult readHeaderDwg(OdDbDwgFiler* pFiler, OdString texts[3]);
  void readHeaderTrailer(OdDbDwgFiler* pFiler);
  void writeHeaderTrailer(OdDbDwgFiler* pFiler) const;

  // Takes a reference to the controller of the file the database is read
  // from, releasing the one held before.
  void setFileController(OdDbFilerController* pController);
  OdDbFilerController* fileController() const { return m_pFileController.get(); }
  bool isLoading() const { return m_bLoading; }

  enum DatabaseFlags : OdUInt32
  {
    // An undo or redo step is being replayed.
    kReplayingUndo = 1,
    // Undo recording is enabled.
    kUndoRecording = 2,
    // An object was added or an identity exchanged.
    kObjectsAdded = 4,
    // A file without application stamp names that program as its writer.
    kSavedByAutoCAD = 0x40
  };
  OdUInt32 m_databaseFlags = kUndoRecording;
  // Undo state (DbDatabaseUndo.cpp). The undo filer is an OdDbUndoFilerImpl,
  // made on first need. While the disable counter is above 0 (from
  // construction until the database is initialised, and around work that must
  // not be undone) or kUndoRecording is clear, no undo filer is handed out.
  enum UndoFlags : OdUInt32
  {
    kUndoRunning = 0x1,
    kPartialUndoPending = 0x2,
    kRecordNextObject = 0x4,
    kUndoBlockOpen = 0x8,
    kUndoingToMark = 0x20
  };
  OdDbUndoFilerImpl* undoFiler(OdDbDatabase* pDb, bool create);
  OdRxObjectPtr m_pUndoFiler;
  std::atomic<OdInt32> m_undoDisabled{1};
  OdUInt32 m_undoFlags = 0;
  // Active transactions (DbTransactions.cpp).
  OdInt32 m_transactionDepth = 0;
  // Objects changed inside the active transactions.
  OdDbTransactionList m_transactionObjects;
  // Plain pointers, no references; the same reactor may appear twice.
  OdArray<OdDbTransactionReactor*> m_transactionReactors;
  // Whether flushTransactionGraphics passes modified objects on.
  bool m_transactionGraphicsFlush = true;
  // Not owned; null when the graphics side attached nothing.
  OdDbTransactionGraphicsSource* m_pTransactionGraphicsSource = nullptr;
  // The transaction part of the write check: the object joins the list of
  // the transaction at depth, and its join is recorded for undo.
  void joinTransaction(OdDbDatabase* pDb, OdDbObject* pObject, OdInt32 depth);
  // True while the database is read from a file (set by the file loaders).
  bool m_bLoading = false;
  // The audit info of the load or audit in progress (not owned).
  OdAuditInfo* m_pCurrentAuditInfo = nullptr;
  OdSmartPtr<OdDbFilerController> m_pFileController;

  // Typed setters of the header variables, their checks, notifications and undo replay.

  // Dimension variable setters, dimension style transfer, linetype and multiline style text.

  // Built-in classes, their creation defaults and the DWG class map.

  // Groups, filters, indexes, the spatial filter, id buffers and page filers.
  // The pager (m_pPager, after the stubs), made on first need when the host
  // supplies a page controller; null in this program, whose host supplies none.
  struct PagerDeleter
  {
    void operator()(OdDbPager* pPager) const;
  };

  // Protocol extensions, helpers, table and dictionary accessors, auxiliary queries and undo records.
  // The host services the database was made with; not owned, null when none.
  class OdDbHostAppServices* m_pAppServices = nullptr;
  // DWG saves of the database; how it was read: -1 never, 0 by a loader other
  // than the DXF loader, 1 by the DXF loader.
  OdInt32 m_saveCount = 0;
  OdInt32 m_sourceFileKind = -1;
  // The long transaction in progress; null when none runs.
  OdDbObjectId m_currentLongTransactionId;
  // The id mapping of the external-reference operation in progress (a
  // reference held) and the block it refers to.
  OdRxObjectPtr m_pXrefIdMapping;
  OdDbObjectId m_xrefIdMappingBlockId;
  // The anonymous block the external-reference graph works in.
  OdDbObjectId m_anonymousHelperBlockId;
  // The entity walk: entities with handles below the threshold were read from
  // the file in its order; the space block the file stored first; the walk's
  // merged iterator over both spaces, made on first need.
  OdUInt64 m_entNextThreshold = 0;
  OdDbObjectId m_entNextStoredSpaceId;
  OdRxObjectPtr m_pEntNextMergedIterator;
  // The flat filer persistent undo shares (OdDbDatabase::sharedFlatFiler).
  OdStaticRxObject<OdFlatFiler> m_sharedFlatFiler;
  // The database audit's table and dictionary checks (DbStandardTablesCheck.cpp).
  void checkStandardTables(OdAuditInfo* pAuditInfo, bool fix);
  void checkStandardRecords(OdDbDatabase* pDb, OdAuditInfo* pAuditInfo, bool fix);
  void checkStandardDictionaries(OdDbDatabase* pDb, OdAuditInfo* pAuditInfo, bool fix);
  void auditVXTable(OdAuditInfo* pAuditInfo);

  // Header variable round trip by file version and the variable dictionaries.
  // The conversion by file version (DbHeaderConversion.cpp): the load side
  // brings a read drawing to the newest version, the save side prepares it for
  // a save in `version` and save type (0 DWG, 1 ASCII DXF, 2 binary DXF).
  void convertHeaderAfterLoad(OdDbDatabase* pDb, int saveType, int sourceVersion);
  void convertHeaderBeforeSave(OdDbDatabase* pDb, int saveType, int version);
  // When DWGCODEPAGE differs from the system code page: opens the nine
  // symbol tables for write in turn (their code page hook does nothing yet).
  void refreshTablesForCodePage();
  // The conversion's meter and state (OdDbConversionMeter.cpp): begin and end
  // bracket a conversion, step counts one converted object.
  void beginConversion();
  void stepConversion();
  void endConversion();
  bool isConverting() const;
  // The ids of objects a save downgrade decomposed, kept as the xrecord
  // "ACDB_RECOMPOSE_DATA" (90 = 1, then one 330 per id) of the named objects
  // dictionary so that the upgrades after a later load can recognise them.
  void addRecomposeId(const OdDbObjectId& id);
  void clearRecomposeIds();
  void writeRecomposeData();
  bool isRecomposeCandidate(const OdDbObjectId& id) const;
  OdDbConversionMeter m_conversionMeter;
  std::set<OdDbObjectId> m_recomposeIds;
  // The save type of the save in progress.
  OdInt32 m_saveTypeInProgress = 0;
  // The count of annotative objects as their callers report them; while it
  // is above 0 the registry entry of ANNOTATIVEDWG has no setter (shared by
  // every database). The count is not kept from going below 0; the setter
  // comes back when a removal takes it from 1 to 0, which also clears
  // ANNOTATIVEDWG directly.
  void addAnnotativeObject();
  void removeAnnotativeObject();
  OdInt32 m_annotativeObjectCount = 0;

  // Proxies, long transactions, object context data, fields, section geometry and position markers.

  // The variable table, setting variables by name and the database-resident system variables.

  // Registry rows of the application variables and the round trip through the typed setters.

  // Section geometry manager, geographic position marker, check-in merge, multileader and visual styles.

  // Abstract view records, the viewport table and its records, their audit and round trip, the VX table.

  // Dimension style records, their filing, load resolver, extended data and round trip.

  // Block ownership transfer, wblock clone, annotative blocks, linetype traits, per-viewport layer overrides.
  // The empty anonymous block onto which overlaid xrefs reached by a clone
  // into this database are mapped; created on first use, null until then.
  OdDbObjectId m_overlayPlaceholderBlockId;

  // Annotation scales, object context data, draw order and the sorted entities iterator.
  // The object context manager (made on first demand) and the current
  // annotation scale of model space (null until first asked for or set).
  OdRxObjectPtr m_pObjectContextManager;
  OdRxObjectPtr m_pCurrentAnnotationScale;

  // Raster image definitions, multiline styles and materials.

  // Proxy graphics, proxy entities and their round-trip data.

  // Text style, UCS and view table records.

  // Opening a drawing and the filer controllers.
  // Mirrors the controller's multithreaded-loading-active flag.
  bool m_bMtLoading = false;
  // Saving a drawing: the two flags of an incremental save, set only while
  // one runs (the first when the file can take the changes in place).
  bool m_incrementalSaveInPlace = false;
  bool m_incrementalSaveRunning = false;

  // File dependencies and the units formatter.
  // The drawing's file dependency list, made by the database constructor.
  OdFileDependencyManagerPtr m_pFileDependencyManager;
  // The drawing's units formatter, bound by the database constructor.
  OdStaticRxObject<OdDbUnitsFormatterImpl> m_formatter;

  // Every object id of the database, by handle. Declared last so that it goes
  // first: the objects the stubs free are released while the rest of the record
  // (mode, mutex table) is still alive.
  OdStubBTree m_stubs;
  // Declared after the stubs so that it goes before them: its list runs
  // through them.
  std::unique_ptr<OdDbPager, PagerDeleter> m_pPager;
};

// Clears the "written in this save" mark writers leave on the stubs they
// handled; a save starts with it.
void oddbClearSaveMarks(OdDbDatabase* pDb);

#endif  // OD_ODDBDATABASEIMPL_H
