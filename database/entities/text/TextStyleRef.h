// TextStyleRef<T>: the text style reference of a text implementation base.
#ifndef OD_TEXTSTYLEREF_H
#define OD_TEXTSTYLEREF_H

#include "OdDbObjectId.h"
#include "OdError.h"
#include "OdString.h"

class OdDbDatabase;
class OdDbDxfFiler;
class OdDbObject;

// The first record of the database's text style table; null without one.
OdDbObjectId oddbFirstTextStyleIdOf(OdDbDatabase* pDb);
// The live record of that name in the database's text style table; null when
// there is none or when bNoShapeFile is set and the record is a shape-file
// style.
OdDbObjectId oddbTextStyleIdByName(OdDbDatabase* pDb, const OdString& name, bool bNoShapeFile);
// The name of the record of the id; empty when it does not open.
OdString oddbTextStyleNameOf(const OdDbObjectId& id);
// The report of a text style name that names no record: "TextStyle (name)",
// "Invalid" and the name of the style kept instead, one error found and one
// fixed. Nothing without audit information in the filer.
void oddbReportUnknownTextStyle(OdDbDxfFiler* pFiler, const OdDbObject* pEntity, const OdString& name,
                                const OdString& usedName);
// The filer's drawing; null for a null filer or one without drawing.
OdDbDatabase* oddbTextStyleFilerDatabase(OdDbDxfFiler* pFiler);

// Adds the text style id after the members of T (the entity implementation
// for texts, attributes, multi-line texts, reactive and arc-aligned texts);
// it owns nothing. The id is null at construction; a null id stands for the
// first record of the drawing's text style table.
template <class T>
class TextStyleRef : public T
{
 public:
  TextStyleRef() = default;

  // The stored id; a null one resolves to the drawing's first text style,
  // which is stored.
  OdDbObjectId textStyleId()
  {
    if (m_textStyleId.isNull() && this->m_pDatabase) m_textStyleId = oddbFirstTextStyleIdOf(this->m_pDatabase);
    return m_textStyleId;
  }
  // Stores the id without check; an implementation without a drawing takes
  // the id's drawing.
  void setTextStyleId(const OdDbObjectId& id)
  {
    m_textStyleId = id;
    if (!this->m_pDatabase) this->m_pDatabase = id.database();
  }
  // The name of the resolved record; empty when it does not open.
  OdString textStyleName() { return oddbTextStyleNameOf(textStyleId()); }
  // Looks the name up in the drawing's text style table: a missing record or
  // a shape-file style stores the null id. OdError eNoDatabase without a
  // drawing.
  void setTextStyleFromTable(const OdString& name)
  {
    if (!this->m_pDatabase) throw OdError(eNoDatabase);
    m_textStyleId = oddbTextStyleIdByName(this->m_pDatabase, name, true);
  }
  // The group 7 reader of the text entities: the name is resolved in the
  // entity's drawing, else in the filer's (OdError eNoDatabase for neither).
  // A found record is stored and true returned; otherwise the stored id stays,
  // the filer's audit information (if any) gets the finding against pEntity
  // and false is returned.
  bool setTextStyleByName(OdDbDxfFiler* pFiler, const OdString& name, const OdDbObject* pEntity = nullptr)
  {
    OdDbDatabase* pDb = this->m_pDatabase ? this->m_pDatabase : oddbTextStyleFilerDatabase(pFiler);
    if (!pDb) throw OdError(eNoDatabase);
    const OdDbObjectId id = oddbTextStyleIdByName(pDb, name, false);
    if (!id.isNull())
    {
      setTextStyleId(id);
      return true;
    }
    const OdDbObjectId usedId = m_textStyleId.isNull() ? oddbFirstTextStyleIdOf(pDb) : m_textStyleId;
    oddbReportUnknownTextStyle(pFiler, pEntity, name, oddbTextStyleNameOf(usedId));
    return false;
  }

  OdDbObjectId m_textStyleId;
};

#endif  // OD_TEXTSTYLEREF_H
