// PlotStyleRef<T>: the plot style name, linetype and material references of an implementation base.
#ifndef OD_PLOTSTYLEREF_H
#define OD_PLOTSTYLEREF_H

#include "OdDbObjectId.h"

class OdDbDatabase;

// The database's default for a null linetype reference: its by-layer
// linetype; null when the database has no linetype table or no such record.
OdDbObjectId oddbLinetypeByLayerIdOf(OdDbDatabase* pDb);

// Adds the three references after the members of T (OdDbObjectImpl for
// entities, OdDbSymbolTableRecordImpl for layers). None of them owns what it
// refers to. A null linetype resolves to the database's default, which is
// written back into the member when it belongs to this implementation's
// database; an implementation outside a database answers null.
template <class T>
class PlotStyleRef : public T
{
 public:
  // The stored linetype, else the database's by-layer linetype (kept when it
  // belongs to this database), else null. Also writes back when only open
  // for read.
  virtual OdDbObjectId linetypeId()
  {
    if (!m_linetypeId.isNull() || !this->m_pDatabase) return m_linetypeId;
    const OdDbObjectId defaultId = oddbLinetypeByLayerIdOf(this->m_pDatabase);
    if (!defaultId.isNull() && defaultId.database() == this->m_pDatabase) m_linetypeId = defaultId;
    return defaultId;
  }
  // Stores the id without check, undo or notification; an implementation
  // without a database takes the id's database as its own.
  virtual void setLinetypeIdRaw(const OdDbObjectId& id)
  {
    m_linetypeId = id;
    if (!this->m_pDatabase) this->m_pDatabase = id.database();
  }
  // The stored material, unchanged.
  virtual OdDbObjectId materialId() { return m_materialId; }

  // The plot style given by id (written by the plot-style setter).
  OdDbObjectId m_plotStyleNameId;
  OdDbObjectId m_linetypeId;
  OdDbObjectId m_materialId;
};

#endif  // OD_PLOTSTYLEREF_H
