// OdDbDatabase: a drawing database.
#ifndef OD_ODDBDATABASE_H
#define OD_ODDBDATABASE_H

#include "Ge/OdGePoint3d.h"
#include "OdDbBaseDatabase.h"
#include "OdDbObject.h"
#include "OdDbObjectId.h"

class OdAuditInfo;
class OdDbDatabaseImpl;
class OdRxDictionaryIterator;
class OdStubBTree;
class OdDbDatabaseReactor;
class OdString;
class OdJulianDateTime;
class OdGeVector3d;
struct OdDbSecurityParams;
class OdDbUndoFiler;

// The database is itself an object: its record derives from the object record.
// It owns a stub per handle and, through the stubs, every resident object; they
// are freed when the database goes.
class OdDbDatabase : public OdDbObject
{
public:
  ODRX_DECLARE_MEMBERS(OdDbDatabase);

  OdDbDatabase();
  OdDbDatabase(const OdDbDatabase&) = delete;
  OdDbDatabase& operator=(const OdDbDatabase&) = delete;
  ~OdDbDatabase() override;

  // Makes pObject resident: a handle of 0 asks for the next free handle (the
  // handle used is written back); the handle gets a stub bound to the object,
  // and the owner id is set. Answers the new id; the null id for a null object
  // or one already resident here. OdError eWrongDatabase for an object of
  // another database, eHandleAlreadyExists for a handle in use (the steps
  // before the failing one stay done).
  OdDbObjectId addObject(OdDbObject* pObject, OdDbObjectId ownerId, OdDbHandle& handle);
  OdDbObjectId addObject(OdDbObject* pObject, OdDbObjectId ownerId = OdDbObjectId::kNull);

  // Records the object's class in the database's class list. The class list
  // belongs to the class dictionary of the database, which does not exist yet:
  // for now this does nothing.
  void addObjectClass(OdDbObject* pObject);

  // Database reactors, told of objects added, modified and erased. Adding one
  // twice keeps one; removing an absent one does nothing.
  void addReactor(OdDbDatabaseReactor* pReactor);
  void removeReactor(OdDbDatabaseReactor* pReactor);

  // Multi-threading mode: 0 no locking; 1 objects opened and released under a
  // per-object mutex, and read-open objects stay open, shared and held by their
  // stub; 2 only objects pre-opened that way may be opened while the database
  // is partially loaded. Leaving mode 1 releases the held objects. Must run
  // while no other thread uses the database.
  void setMultiThreadedMode(int mode);
  int multiThreadedMode() const;

  // The id that the database's handle index holds for a handle. Without `create`
  // an unknown handle answers the null id; with it a missing stub is made (the
  // null handle then throws OdError eInvalidInput).
  OdDbObjectId idFromHandle(const OdDbHandle& handle, bool create = false);

  // The file the database was read from or last saved to; empty for a new one.
  OdString getFilename() const;

  // When set, a save keeps the stored preview instead of making a new one.
  bool keepsStoredThumbnail() const;
  void setKeepStoredThumbnail(bool keep);
  // The preview's bitmap bytes (PNG bytes are converted first); null and a
  // size of 0 when there are none. The bytes stay the database's.
  const void* thumbnailBitmap(OdUInt32& dataLength) const;
  // A copy of the bytes becomes the preview's bitmap; the preview's header
  // becomes 80 zero bytes.
  void setThumbnailBitmap(const void* pBmp, OdUInt32 dataLength);

  // The protection read from a protected file, for the writers of the paged
  // file versions. The getter answers true when flags and password are set.
  void setSecurityParams(const OdDbSecurityParams& params);
  bool securityParams(OdDbSecurityParams& params) const;

  // The host services' answer, at the creation of the database, to whether
  // the host created it; false for this program's host.
  bool hostCreationFlag() const;
  // For a database loaded as an external reference: the host drawing's block
  // record that attaches it; null otherwise.
  OdDbObjectId xrefBlockId() const;

  // The header variables section: every header variable with the ids of the
  // tables and standard dictionaries, in the order and form of the filer's
  // version and kind. It is the payload of a file's header section, and what
  // copy, undo and id filers carry of the database. Unlike other objects the
  // database has no object part in front of it.
  OdResult readDwgFields(OdDbDwgFiler* pFiler) override;
  void writeDwgFields(OdDbDwgFiler* pFiler) const override;

  // Header values stored as they are: no check, no undo record, no
  // notification. For the loaders and for giving a new drawing its values.
  // Dates and durations are a day number and milliseconds.
  void setDWGCODEPAGERaw(OdInt32 codePage);
  // The code page id of the drawing's narrow text (DWGCODEPAGE).
  OdInt32 getDWGCODEPAGE() const;
  void setTDUCREATERaw(const OdJulianDateTime& date);
  void setTDUUPDATERaw(const OdJulianDateTime& date);
  void setTDINDWGRaw(const OdJulianDateTime& duration);
  void setTDUSRTIMERRaw(const OdJulianDateTime& duration);
  // Any value other than 0 stores true.
  void setPSTYLEMODERaw(OdInt32 mode);
  void setUCSORGRaw(const OdGePoint3d& origin);
  void setUCSXDIRRaw(const OdGeVector3d& xDir);
  void setUCSYDIRRaw(const OdGeVector3d& yDir);
  void setPUCSORGRaw(const OdGePoint3d& origin);
  void setPUCSXDIRRaw(const OdGeVector3d& xDir);
  void setPUCSYDIRRaw(const OdGeVector3d& yDir);

  // The origins of the orthographic UCSs of model space (UCSORG<view>) and of
  // paper space (PUCSORG<view>). A setter leaves a point within 1e-10 of the
  // stored one alone; otherwise it tells the database reactors before and after
  // (headerSysVarWillChange with the name, then the variable's own
  // notification) and stores the point. Storing needs the database open for
  // write (OdError_WithId eNotOpenForWrite, after the will-change
  // notifications).
  virtual OdGePoint3d getPUCSORGTOP() const;
  virtual OdGePoint3d getPUCSORGBOTTOM() const;
  virtual OdGePoint3d getPUCSORGLEFT() const;
  virtual OdGePoint3d getPUCSORGRIGHT() const;
  virtual OdGePoint3d getPUCSORGFRONT() const;
  virtual OdGePoint3d getPUCSORGBACK() const;
  virtual OdGePoint3d getUCSORGTOP() const;
  virtual OdGePoint3d getUCSORGBOTTOM() const;
  virtual OdGePoint3d getUCSORGLEFT() const;
  virtual OdGePoint3d getUCSORGRIGHT() const;
  virtual OdGePoint3d getUCSORGFRONT() const;
  virtual OdGePoint3d getUCSORGBACK() const;
  virtual void setPUCSORGTOP(OdGePoint3d origin);
  virtual void setPUCSORGBOTTOM(OdGePoint3d origin);
  virtual void setPUCSORGLEFT(OdGePoint3d origin);
  virtual void setPUCSORGRIGHT(OdGePoint3d origin);
  virtual void setPUCSORGFRONT(OdGePoint3d origin);
  virtual void setPUCSORGBACK(OdGePoint3d origin);
  virtual void setUCSORGTOP(OdGePoint3d origin);
  virtual void setUCSORGBOTTOM(OdGePoint3d origin);
  virtual void setUCSORGLEFT(OdGePoint3d origin);
  virtual void setUCSORGRIGHT(OdGePoint3d origin);
  virtual void setUCSORGFRONT(OdGePoint3d origin);
  virtual void setUCSORGBACK(OdGePoint3d origin);

  // The same origins by orthographic view: 1 top, 2 bottom, 3 front, 4 back,
  // 5 left, 6 right, through the getters and setters above. Any other view
  // throws OdError eInvalidInput before anything is read or stored.
  OdGePoint3d worldUcsBaseOrigin(OdInt32 view) const;
  void setWorldUcsBaseOrigin(const OdGePoint3d& origin, OdInt32 view);
  OdGePoint3d paperUcsBaseOrigin(OdInt32 view) const;
  void setPaperUcsBaseOrigin(const OdGePoint3d& origin, OdInt32 view);

  // Whether a file loader still serves objects of this database on demand.
  bool isPartiallyOpened() const;

  // Small queries of the database's state.
  // Whether the multi-threading mode is not 0.
  bool isMultiThreaded() const;
  // The handle a save hands out next: the larger of the handle map's next
  // handle and the stored HANDSEED.
  OdDbHandle handseed() const;
  // True while the database is read from a file.
  bool isLoading() const;
  // The audit info of the load or audit in progress, null otherwise; not a
  // new reference.
  OdAuditInfo* currentAuditInfo() const;
  // The database's handle-to-stub map.
  OdStubBTree& handleMapOf() const;
  // The application that saved the file read: its name and version when the
  // file carried an application stamp, "AutoCAD" for a file marked as saved
  // by that program, empty otherwise (and for a new database).
  OdString savedByApplication() const;
  // A new iterator over the database's class list in class number order.
  OdSmartPtr<OdRxDictionaryIterator> newClassesIterator() const;

  // Undo and redo. Nothing is recorded while the database's undo is
  // disabled (from construction until the database is initialised) or a
  // transaction is active.
  // Opens a new undo step outside transactions; the step before it becomes
  // the one undo replays (without a host undo controller only that one).
  void startUndoRecord();
  bool hasUndo() const;
  bool hasRedo() const;
  // Replays the newest step; its changes are recorded for redo. Nothing inside
  // a transaction; OdError eUndoOperationIsNotAvailable when there is nothing
  // to undo.
  void undo();
  // Replays what the last undo took back, itself recorded for undo.
  void redo();
  // Undoes steps back to the newest undo mark or block.
  void undoBack();
  void clearUndo();
  // Begins (true) or ends an undo block; beginning while one is open ends it
  // first.
  void blockUndoRecording(bool begin);
  bool isUndoBlockStarted() const;
  // Records an undo mark outside transactions.
  void setUndoMark();
  void writeUndoMark();
  bool hasUndoMark() const;
  // Marks recorded (the read-only header variable UNDOMARKS).
  OdInt32 getUNDOMARKS() const;
  // The undo filer while a caller's partial record is due after a write
  // check; null otherwise.
  OdDbUndoFiler* partialUndoFiler();
  // Replays the database's own records (start records, block and mark
  // records, drawing properties); other classes go to the object's replay.
  void applyUndoRecord(OdDbDwgFiler* pFiler, OdRxClass* pClass) override;

  OdDbDatabaseImpl* impl() const;
};

typedef OdSmartPtr<OdDbDatabase> OdDbDatabasePtr;

#endif  // OD_ODDBDATABASE_H
