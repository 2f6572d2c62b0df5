// OdDbDxfLoader: the filer controller that reads a DXF file, ASCII or binary,
// into a drawing database.
#ifndef OD_ODDBDXFLOADER_H
#define OD_ODDBDXFLOADER_H

#include "OdDbDxfHeaderState.h"
#include "OdDbFilerController.h"
#include "OdDbHandle.h"
#include "RxObjectImpl.h"

class OdDbBlockTable;
class OdDbBlockTableRecord;
class OdDbEntity;
class OdDbCommonDxfFilerImpl;
class OdDbDxfFiler;
class OdDbObject;
class OdDbObjectId;
typedef OdSmartPtr<OdDbObject> OdDbObjectPtr;

// A deferred fix-up that an object reader leaves for the end of the read
// (for example a dimension style named before the style records are read).
// The loader runs each exactly once, in the reverse order of their addition.
class DxfLoadResolver : public OdRxObject
{
 public:
  DxfLoadResolver() = default;
  virtual void resolve() = 0;

  DxfLoadResolver* m_pNext = nullptr;
  OdDbDxfFiler* m_pFiler = nullptr;
};

class OdDbDxfLoader : public OdRxObjectImpl<OdDbFilerController, OdDbFilerController>
{
 public:
  ODRX_DECLARE_MEMBERS(OdDbDxfLoader);

  // `pFiler` may be null; otherwise it must be an OdDbCommonDxfFilerImpl
  // (OdError_NotThatKindOfClass) and the loader becomes its controller.
  explicit OdDbDxfLoader(OdDbDxfFiler* pFiler = nullptr);
  OdDbDxfLoader(const OdDbDxfLoader&) = delete;
  OdDbDxfLoader& operator=(const OdDbDxfLoader&) = delete;
  ~OdDbDxfLoader() override;

  // Reads the record at the filer's position; tables read their records so.
  OdRxObjectPtr loadObject() override;
  // The preview image of the file's THUMBNAILIMAGE section.
  void readContents(OdDbPreviewImage& preview) override;
  // The whole file.
  void loadObjects() override;
  // False: a DXF drawing is always read whole.
  bool supportsPartialLoad() const override;

  void setFiler(OdRxObject* pFiler);
  OdDbCommonDxfFilerImpl* filer() const;

  // The class records of a DXF record name are created as (without regard to
  // case); null when unmapped.
  OdRxClass* findDxfClass(const OdString& dxfName);
  void setDxfClass(const OdString& dxfName, OdRxClass* pClass);
  OdDbObjectPtr createObjectByDxfName(const OdString& dxfName);

  // The handle the record at the filer's position gets; never null.
  OdDbHandle readObjectHandle();
  // Reads one record; position 0 reads at the filer's position. Null when
  // the record was skipped or failed.
  OdDbObjectPtr loadObject(OdUInt64 position);

  // Sets the filer back to the first group of the record being read (the
  // handle group passed over as the record's read met it); false when no
  // record is being read.
  bool rewindToRecordGroups();

  void addResolver(DxfLoadResolver* pResolver);
  void runResolvers();

  // Whole read and its steps.
  void readDrawing();
  bool nextSection(OdString& name);
  void readSections();
  void readSectionsR12();
  void bindXrefDependentRecords(const OdDbObjectId& tableId, OdDbBlockTable* pBlockTable);

  // HEADER section: the scan finds the version, the handle seed and where the
  // variables start; readHeader reads the variables from there; finishHeader
  // applies what names table records once the tables exist.
  void scanHeader(int& version, OdDbHandle& handSeed, OdUInt64& headerPos, OdInt64& headerLine);
  void readHeader();
  void finishHeader();

  // Section readers: each reads from after the section's name group up to
  // and including its ENDSEC.
  void readClassesSection();
  void readTablesSection();
  void readBlocksSection();
  void readEntitiesSection();
  void readObjectsSection();
  void readDataStorageSection();
  void readThumbnailSection(OdDbPreviewImage& preview);
  OdString peekBlockName();
  // One ACDSDATA record; position 0 reads at the filer's position.
  OdRxObjectPtr readDataStorageObject(OdUInt64 position);
  // A data-storage object of the record name; null when unmapped.
  OdRxObjectPtr createDataStorageObject(const OdString& name);

  // What the HEADER reader keeps for finishHeader.
  OdDbDxfHeaderState& headerState() { return m_headerState; }

 private:
  // Reporting of a damaged or refused part of the file: to the audit info
  // (one error found and fixed) in recover mode, else as a host warning.
  void reportFault(const OdString& name, const OdString& value, const OdString& validation,
                   const OdString& fix);
  // The next free handle of the database (never one in use).
  OdDbHandle nextFreeHandle() const;
  // The id of a file handle for a new object; a handle already taken, or
  // too large to leave room for later handles, is replaced by the next free
  // handle and reported under the record name.
  OdDbObjectId idForNewObject(const OdDbHandle& handle, const OdString& recordName);
  void stepProgress();
  // The group code where a record of the section starts; false (reported)
  // when the stream ends there instead.
  bool nextRecordStart(int& code, const wchar_t* sectionName);
  void reportMissingEnd(const wchar_t* sectionName);
  // Appends the entity; a block that refuses it (eIllegalEntityType) is
  // reported and the entity left out.
  void appendToBlock(OdDbBlockTableRecord* pBlock, OdDbEntity* pEntity);
  // The completion of the standard objects, at most once per section loop.
  void completeStandardObjects();
  // Whether the section reader ends here; "THUMBNAILIMAGE" is read into the
  // database's preview. Answers false for a name no reader takes.
  bool readKnownSection(const OdString& name, bool bR12Loop);

  struct Impl;
  Impl* m_pImpl = nullptr;
  OdDbDxfHeaderState m_headerState;
};

typedef OdSmartPtr<OdDbDxfLoader> OdDbDxfLoaderPtr;

#endif  // OD_ODDBDXFLOADER_H
