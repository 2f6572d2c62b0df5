// A database object with a little state of its own, for the copy and undo filer tests.
#ifndef CX_TESTS_DBUNDOTESTSUPPORT_H
#define CX_TESTS_DBUNDOTESTSUPPORT_H

#include "Ge/OdGePoint3d.h"
#include "OdDbDwgFiler.h"
#include "OdDbObject.h"
#include "OdString.h"
#include "RxDefineMembers.h"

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
}  // namespace undo_test

#endif  // CX_TESTS_DBUNDOTESTSUPPORT_H
