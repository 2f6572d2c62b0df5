// OdDbDxfWriter: the filer controller that writes a whole drawing database as
// a DXF file through a DXF filer.
#ifndef OD_ODDBDXFWRITER_H
#define OD_ODDBDXFWRITER_H

#include "OdDbFilerController.h"
#include "OdDbDxfFiler.h"
#include "OdDbObjectId.h"
#include "RxObjectImpl.h"

class OdDbDxfFiler;
typedef OdSmartPtr<OdDbDxfFiler> OdDbDxfFilerPtr;

class OdDbDxfWriter : public OdRxObjectImpl<OdDbFilerController, OdDbFilerController>
{
 public:
  ODRX_DECLARE_MEMBERS(OdDbDxfWriter);

  // Keeps a reference to the filer and becomes its controller.
  explicit OdDbDxfWriter(OdDbDxfFiler* pFiler);
  ~OdDbDxfWriter() override;

  // A writer loads nothing.
  OdRxObjectPtr loadObject() override;

  // Writes the complete file.
  void writeDatabase(OdDbDatabase* pDb);

  // The sections, in file order.
  void writeHeaderSection();
  void writeClassesSection();
  void writeTablesSection();
  void writeBlocksSection();
  void writeEntitiesSection();
  void writeObjectsSection();
  void writeThumbnailSection();
  void writeDataStorageSection();
  void writeClassRecord(OdDbDxfFiler* pFiler, OdRxClass* pClass);

  OdDbDxfFiler* filer() const;
  // Objects still to be written into OBJECTS, in the order they were found.
  // The filers report the owned objects they write through the controller's
  // references; the writer moves them here before it looks at the queue.
  OdDbObjectIdArray& objectQueue() { return m_queue; }

 private:
  // Appends the references the filers reported to the queue.
  void takeQueuedReferences();
  // Writes the object of the id when it opens and was not written yet.
  void writeObject(const OdDbObjectId& id);
  // Writes every entity of the block record that opens.
  void writeBlockEntities(const OdDbObjectId& blockId);

  OdDbDxfFilerPtr m_pFiler;
  OdDbObjectIdArray m_queue;
};

typedef OdSmartPtr<OdDbDxfWriter> OdDbDxfWriterPtr;

#endif  // OD_ODDBDXFWRITER_H
