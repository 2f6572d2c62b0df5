// OdDbUndoFilerImpl: the undo recorder of a drawing database.
#ifndef OD_ODDBUNDOFILERIMPL_H
#define OD_ODDBUNDOFILERIMPL_H

#include "OdCopyFilerBase2.h"
#include "OdDbDwgCopyFiler.h"
#include "OdDbUndoController.h"
#include "OdDbUndoFiler.h"
#include "OdMemoryStreamImpl.h"
#include "OdStreamBuf.h"

class OdDbDatabase;
class OdDbHostAppProgressMeter;
class OdDbObject;
class OdDbUndoFilerImpl;
typedef OdSmartPtr<OdDbUndoFilerImpl> OdDbUndoFilerImplPtr;

// Records go to a byte stream, chained backwards: every record starts with a
// head (32-bit stream position of the step's previous record or -1, the
// object's id, and a bool that tells whether the object's whole state follows
// or a partial record of its class). A partial record is the class (8 bytes,
// wrClass) and fields the class replays in applyUndoRecord. Each undo record
// begins with a start record of the database: class OdDbDatabase, 16-bit code
// 0 and the 32-bit depth. A step is everything between two
// startUndoRecord(0) calls; only the current step stays in the stream. With an
// undo controller finished steps go to it (followed by a 32-bit trailer with
// the position of the step's newest record) and come back when undo needs
// them; without one a new step drops the previous one.
//
// The database object has no id: its records carry the null id, which undo
// takes for the filer's database.
class OdDbUndoFilerImpl : public OdDbDwgCopyFiler<OdCopyFilerBase2<OdDbUndoFiler, OdStreamBuf> >
{
 public:
  // The kind of the last special record of the step, as handed to the undo
  // controller with the step.
  enum StepKind
  {
    kNoSpecialRecord = 0,
    kBlockBegin = 1,
    kBlockEnd = 2,
    kMark = 3
  };

  OdDbUndoFilerImpl();
  ~OdDbUndoFilerImpl() override;

  // A counted filer bound to the database through init.
  static OdDbUndoFilerImplPtr createObject(OdDbDatabase* pDb);

  OdDbFiler::FilerType filerType() const override;

  // The fixed-width writes, laid out as the copy filer lays them out. Every
  // change recorded for undo goes through them, so on the filer's own memory
  // stream they write into its current page directly.
  OdUInt64 tell() const final;
  void writeBool(bool value) final { putByte(value ? 1 : 0); }
  void writeBytes(const void* pSource, OdUInt32 count) final { putBytes(pSource, count); }
  void writeInt8(OdInt8 value) final { putByte(OdUInt8(value)); }
  void writeUInt8(OdUInt8 value) final { putByte(value); }
  void writeInt16(OdInt16 value) final { putValue(value); }
  void writeInt32(OdInt32 value) final { putValue(value); }
  void writeInt64(OdInt64 value) final { putValue(value); }
  void writeDouble(double value) final { putValue(value); }
  void writeDbHandle(const OdDbHandle& value) final { putValue(OdUInt64(value)); }
  void writeSoftOwnershipId(const OdDbObjectId& id) final { putId(id); }
  void writeHardOwnershipId(const OdDbObjectId& id) final { putId(id); }
  void writeSoftPointerId(const OdDbObjectId& id) final { putId(id); }
  void writeHardPointerId(const OdDbObjectId& id) final { putId(id); }
  void writePoint2d(const OdGePoint2d& value) final { putDoubles(value.x, value.y); }
  void writePoint3d(const OdGePoint3d& value) final { putDoubles(value.x, value.y, value.z); }
  void writeVector2d(const OdGeVector2d& value) final { putDoubles(value.x, value.y); }
  void writeVector3d(const OdGeVector3d& value) final { putDoubles(value.x, value.y, value.z); }
  void writeScale3d(const OdGeScale3d& value) final { putDoubles(value.sx, value.sy, value.sz); }

  void wrObjectAddress(const void* pAddress) override;
  void* rdObjectAddress() override;
  void wrClass(OdRxClass* pClass) override;
  OdRxClass* rdClass() override;
  // What wrClass(pClass) and writeInt16(code) write, in one write: the start
  // of a partial record.
  void writeClassAndCode(OdRxClass* pClass, OdInt16 code);

  // Replaces the stream the records go to; the filer's own memory stream, if
  // it had one, is let go.
  void setStream(OdStreamBuf* pStream)
  {
    m_pOwnStream = nullptr;
    OdCopyFilerBase2<OdDbUndoFiler, OdStreamBuf>::setStream(pStream);
  }

  // Takes the newest finished step back from the undo controller; false when
  // there is none.
  virtual bool loadPreviousStep();
  // Binds the database and the stream. pStream and pController stand for what
  // the database's host supplies (newUndoStream, newUndoController); the
  // database reaches no host services yet and passes neither. Without a
  // stream a paged memory stream with 1024-byte pages is used.
  virtual void init(OdDbDatabase* pDb, OdStreamBuf* pStream = nullptr,
                    OdDbUndoController* pController = nullptr);
  // Replays records backwards until the start record of that depth has been
  // replayed. An object that no longer opens is skipped. A record whose back
  // link does not lead backwards throws OdError(eDwgObjectImproperlyRead);
  // reading past the data OdError(eEndOfFile).
  virtual void undo(OdInt32 depth);
  // Depth 0 closes the current step (to the controller, if any) and opens a
  // new one; then writes a start record of the depth.
  virtual void startUndoRecord(OdInt32 depth);
  // A step is open or the controller holds steps.
  virtual bool hasUndo() const;
  // The head of a record for the object; with autoUndo its whole state.
  virtual void writeObjectUndo(OdDbObject* pObject, bool autoUndo);
  // Null here.
  virtual OdDbObject* restoreObject(const OdDbHandle& handle);

  // The filer that collects redo data while an undo runs. With create, an
  // empty member is filled (unless undo is disabled or there is nothing to
  // undo). Callers read and replace the member through the reference.
  OdDbUndoFilerImplPtr& redoFiler(bool create);
  void setProgressMeter(OdDbHostAppProgressMeter* pMeter) { m_pProgressMeter = pMeter; }
  // The replay of a start record: depth 0 also closes the step.
  void setStartDepth(OdInt32 depth);
  void setStepKind(OdInt32 kind) { m_stepKind = kind; }
  OdInt32 stepKind() const { return m_stepKind; }
  // Marks of the current step and of the stored steps outside undo blocks.
  OdInt32 countMarks() const;
  bool hasUndoMark() const;
  // Drops all undo data, stored steps included, and the redo filer.
  void clearUndo();

  OdInt32 lastRecord() const { return m_lastRecord; }

 private:
  typedef OdMemoryStreamImpl<OdStreamBuf> OwnStream;

  // Truncates the stream at its start.
  void emptyStream();

  // To the own memory stream without its virtual calls, else to the stream.
  void putBytes(const void* pSource, OdUInt32 count)
  {
    if (m_pOwnStream)
      m_pOwnStream->OwnStream::putBytes(pSource, count);
    else
      stream().putBytes(pSource, count);
  }
  void putByte(OdUInt8 value)
  {
    if (m_pOwnStream)
      m_pOwnStream->OwnStream::putByte(value);
    else
      stream().putByte(value);
  }
  template <class T>
  void putValue(T value)
  {
    putBytes(&value, sizeof(T));
  }
  void putId(const OdDbObjectId& id)
  {
    const OdDbStub* pStub = id;
    putValue(OdUInt64(reinterpret_cast<std::uintptr_t>(pStub)));
  }
  void putDoubles(double x, double y)
  {
    const double v[2] = {x, y};
    putBytes(v, sizeof(v));
  }
  void putDoubles(double x, double y, double z)
  {
    const double v[3] = {x, y, z};
    putBytes(v, sizeof(v));
  }

  // The paged memory stream the filer made for itself, or null while it
  // writes to a stream it was given. Held through the stream member.
  OwnStream* m_pOwnStream = nullptr;

  OdInt32 m_stopDepth = 0;
  bool m_stepOpen = false;
  OdInt32 m_stepKind = kNoSpecialRecord;
  OdInt32 m_int32Size = 4;
  OdInt32 m_lastRecord = -1;
  OdDbHostAppProgressMeter* m_pProgressMeter = nullptr;
  OdDbUndoControllerPtr m_pController;
  OdDbUndoFilerImplPtr m_pRedoFiler;
};

// Codes of the object base's partial records (class OdDbObject).
enum OdDbObjectUndoCode : OdInt16
{
  // The erase state: 1 and 2 erase, 0 and 3 unerase; 2 and 3 also tell the
  // reactors of the presence change by undo.
  kUndoUnerase = 0,
  kUndoErase = 1,
  kUndoEraseNotified = 2,
  kUndoUneraseNotified = 3,
  // Identity transfer: the class and whole state of the object that gave the
  // identity up, then its 64-bit file record position and size.
  kUndoIdentityTransfer = 4,
  // Identity exchange with the id that follows; plus 1 with the extended
  // data, plus 2 with the extension dictionaries.
  kUndoSwapIdentity = 5,
  // Transaction join: the joined and the recorded depth as they were.
  kUndoTransactionJoin = 9,
  // Id translation: pairs of ids (from, to), ended by the null id.
  kUndoIdTranslation = 10,
  // A change of the object's entity container, replayed as a modification.
  kUndoEntityContainer = 11,
  // The extended data as they were.
  kUndoXData = 12,
  // A persistent reactor (the id that follows) was added or removed.
  kUndoAddPersistentReactor = 13,
  kUndoRemovePersistentReactor = 14
};

// The undo part of the write check (steps after the write test and the
// opened-for-modify notifications): writes the object's record through the
// database's undo filer when one is due, at most once per object and depth
// for whole states. pDb is the object's database (the database itself for
// the database object).
void oddbRecordObjectUndo(OdDbDatabase* pDb, OdDbObject* pObject, bool autoUndo, bool recordModified);

#endif  // OD_ODDBUNDOFILERIMPL_H
