// A database object with a little state of its own, for the copy and undo filer
// tests, and the class dictionary of an undo test suite.
#ifndef CX_TESTS_DBUNDOTESTSUPPORT_H
#define CX_TESTS_DBUNDOTESTSUPPORT_H

#include <gtest/gtest.h>

#include "DbClassesTestSupport.h"
#include "Ge/OdGePoint3d.h"
#include "OdDbDatabaseReactor.h"
#include "OdDbDwgFiler.h"
#include "OdDbIdMapping.h"
#include "OdDbIdMappingImpl.h"
#include "OdDbIdMappingIter.h"
#include "OdDbObject.h"
#include "OdDbUndoController.h"
#include "OdDbUndoControllerRecord.h"
#include "OdResBuf.h"
#include "OdRxOverrule.h"
#include "OdString.h"
#include "RxDefineMembers.h"
#include "RxSystemRegistry.h"

namespace undo_test
{
// Files a text, a point and a number after the object part.
class Note : public OdDbObject
{
 public:
  ODRX_DECLARE_MEMBERS(Note);

  OdInt32 number() const
  {
    assertReadEnabled();
    return m_number;
  }
  void setNumber(OdInt32 number)
  {
    assertWriteEnabled();
    m_number = number;
  }
  OdString text() const
  {
    assertReadEnabled();
    return m_text;
  }
  void setText(const OdString& text)
  {
    assertWriteEnabled();
    m_text = text;
  }
  OdGePoint3d at() const
  {
    assertReadEnabled();
    return m_at;
  }
  void setAt(const OdGePoint3d& at)
  {
    assertWriteEnabled();
    m_at = at;
  }

  OdResult readDwgFields(OdDbDwgFiler* pFiler) override
  {
    const OdResult res = OdDbObject::readDwgFields(pFiler);
    m_text = pFiler->readString();
    m_at = pFiler->readPoint3d();
    m_number = pFiler->readInt32();
    return res;
  }
  void writeDwgFields(OdDbDwgFiler* pFiler) const override
  {
    OdDbObject::writeDwgFields(pFiler);
    pFiler->writeString(m_text);
    pFiler->writePoint3d(m_at);
    pFiler->writeInt32(m_number);
  }

 private:
  OdString m_text;
  OdGePoint3d m_at;
  OdInt32 m_number = 0;
};
typedef OdSmartPtr<Note> NotePtr;

// A suite that runs with a class dictionary of its own: the dictionary
// classes, the result buffer, the database reactor, the overrule, the undo
// controller and its record and the note, with `withIdMapping` also the id
// mapping classes. The suite's SetUpTestSuite calls setUpUndoClasses.
class UndoSuite : public ::testing::Test
{
 protected:
  static void setUpUndoClasses(bool withIdMapping)
  {
    s_pPrevious = odrxClassDictionaryPtr();
    s_pDictionary = new OdRxDictionaryPtr(odrxCreateSyncDictionary());
    odrxSetClassDictionaryPtr(s_pDictionary->get());
    s_classes = new ScopedClasses;
    addDictionaryClasses(*s_classes)
        .add<OdResBuf>()
        .add<OdDbDatabaseReactor>()
        .add<OdRxOverrule>()
        .add<OdDbUndoController>()
        .add<OdDbUndoControllerRecord>()
        .add<Note>();
    if (withIdMapping)
      s_classes->add<OdDbIdMapping>()
          .add<OdDbIdMappingIter>()
          .add<OdDbIdMappingImpl>()
          .add<OdDbIdMappingIterImpl>();
  }
  static void TearDownTestSuite()
  {
    delete s_classes;
    s_classes = nullptr;
    odrxSetClassDictionaryPtr(s_pPrevious);
    delete s_pDictionary;
    s_pDictionary = nullptr;
  }

 private:
  inline static OdRxDictionary* s_pPrevious = nullptr;
  inline static OdRxDictionaryPtr* s_pDictionary = nullptr;
  inline static ScopedClasses* s_classes = nullptr;
};
}  // namespace undo_test

#endif  // CX_TESTS_DBUNDOTESTSUPPORT_H
