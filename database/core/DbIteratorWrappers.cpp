// Run-time iterators over the drawing database's own iterators, and the
// reactor that tells the graphics side of a database's end.
#include "DbIteratorWrappers.h"

#include "OdDbDatabase.h"
#include "OdDbEntity.h"
#include "OdDbSymbolTableRecord.h"
#include "OdError_NotThatKindOfClass.h"
#include "RxObjectImpl.h"

OdRxIteratorPtr SymbolTableIteratorWrapper::createObject(OdDbSymbolTableIterator* pIter)
{
  OdSmartPtr<SymbolTableIteratorWrapper> pWrapper =
      OdRxObjectImpl<SymbolTableIteratorWrapper>::createObject();
  pWrapper->m_pIter = pIter;
  return OdRxIteratorPtr(pWrapper.get());
}

bool SymbolTableIteratorWrapper::done() const
{
  return m_pIter->done();
}

bool SymbolTableIteratorWrapper::next()
{
  m_pIter->step(true, true);
  return !m_pIter->done();
}

OdRxObjectPtr SymbolTableIteratorWrapper::object() const
{
  try
  {
    return OdRxObjectPtr(m_pIter->getRecord(kOpenForRead, false).get());
  }
  catch (const OdError_NotThatKindOfClass&)
  {
    throw;
  }
  catch (const OdError&)
  {
    // A record that does not open answers null.
    return OdRxObjectPtr();
  }
}

OdRxIteratorPtr AttribIteratorWrapper::createObject(OdDbObjectIterator* pIter, bool skipErased)
{
  OdSmartPtr<AttribIteratorWrapper> pWrapper =
      OdRxObjectImpl<AttribIteratorWrapper>::createObject();
  pWrapper->m_pIter = pIter;
  pWrapper->m_bSkipErased = skipErased;
  if (pIter) pIter->start(true, skipErased);
  return OdRxIteratorPtr(pWrapper.get());
}

bool AttribIteratorWrapper::done() const
{
  return m_pIter->done();
}

bool AttribIteratorWrapper::next()
{
  m_pIter->step(true, m_bSkipErased);
  return !m_pIter->done();
}

OdRxObjectPtr AttribIteratorWrapper::object() const
{
  try
  {
    return OdRxObjectPtr(m_pIter->entity(kOpenForRead, !m_bSkipErased).get());
  }
  catch (const OdError_NotThatKindOfClass&)
  {
    throw;
  }
  catch (const OdError&)
  {
    return OdRxObjectPtr();
  }
}

OdRxIteratorPtr LongTransWorkSetIteratorWrapper::createObject(OdDbLongTransWorkSetIterator* pIter)
{
  OdSmartPtr<LongTransWorkSetIteratorWrapper> pWrapper =
      OdRxObjectImpl<LongTransWorkSetIteratorWrapper>::createObject();
  pWrapper->m_pIter = pIter;
  return OdRxIteratorPtr(pWrapper.get());
}

bool LongTransWorkSetIteratorWrapper::done() const
{
  return m_pIter->done();
}

bool LongTransWorkSetIteratorWrapper::next()
{
  m_pIter->step();
  return !m_pIter->done();
}

OdRxObjectPtr LongTransWorkSetIteratorWrapper::object() const
{
  // A failed open, erased objects among them, answers null.
  return OdRxObjectPtr(m_pIter->objectId().openObject(kOpenForRead).get());
}

OdSmartPtr<OdDbGsXrefUnloadReactor> OdDbGsXrefUnloadReactor::createObject(
    OdDbBaseDatabasePE::DatabaseUnloadReactor* pGsReactor)
{
  OdSmartPtr<OdDbGsXrefUnloadReactor> pReactor =
      OdRxObjectImpl<OdDbGsXrefUnloadReactor>::createObject();
  pReactor->m_pGsReactor = pGsReactor;
  return pReactor;
}

void OdDbGsXrefUnloadReactor::databaseDeleting(const OdDbDatabase* pDb)
{
  if (m_pGsReactor)
    m_pGsReactor->databaseUnloaded(
        const_cast<OdDbBaseDatabase*>(static_cast<const OdDbBaseDatabase*>(pDb)));
}
