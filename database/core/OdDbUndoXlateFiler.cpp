// The undo translation filer: references read back through a map of exchanged ids.
#include "OdDbUndoXlateFiler.h"

#include "OdDbStub.h"

OdDbObjectId OdDbUndoXlateFiler::translatedId(const OdDbObjectId& id) const
{
  if (id.isNull()) return id;
  const IdMap::const_iterator found = m_ids.find(static_cast<OdDbStub*>(id));
  return found == m_ids.end() ? id : found->second;
}

OdDbObjectId OdDbUndoXlateFiler::readSoftOwnershipId()
{
  return translatedId(OdDbXlateFilerImplBase::readSoftOwnershipId());
}

OdDbObjectId OdDbUndoXlateFiler::readHardOwnershipId()
{
  return translatedId(OdDbXlateFilerImplBase::readHardOwnershipId());
}

OdDbObjectId OdDbUndoXlateFiler::readSoftPointerId()
{
  return translatedId(OdDbXlateFilerImplBase::readSoftPointerId());
}

OdDbObjectId OdDbUndoXlateFiler::readHardPointerId()
{
  return translatedId(OdDbXlateFilerImplBase::readHardPointerId());
}
