// Run-time iterators over the drawing database's own iterators (symbol table
// records, attributes of a block reference, the work set of a long
// transaction) and the reactor that passes a database's end on to the
// graphics side.
#ifndef OD_DBITERATORWRAPPERS_H
#define OD_DBITERATORWRAPPERS_H

#include "OdDbBaseDatabasePE.h"
#include "OdDbDatabaseReactor.h"
#include "OdDbLongTransWorkSetIterator.h"
#include "OdDbObjectIterator.h"
#include "OdDbSymbolTableIterator.h"
#include "OdRxIterator.h"

// The records of a symbol table, each handed out opened for read (erased
// records are not opened). Steps skip erased records.
class SymbolTableIteratorWrapper : public OdRxIterator
{
 public:
  static OdRxIteratorPtr createObject(OdDbSymbolTableIterator* pIter);

  bool done() const override;
  bool next() override;
  OdRxObjectPtr object() const override;

 protected:
  SymbolTableIteratorWrapper() = default;
  OdDbSymbolTableIteratorPtr m_pIter;
};

// The attributes of a block reference, opened for read; with skipErased the
// steps pass over erased attributes and those are never opened. The wrapped
// iterator is started at the beginning with the same flag.
class AttribIteratorWrapper : public OdRxIterator
{
 public:
  static OdRxIteratorPtr createObject(OdDbObjectIterator* pIter, bool skipErased);

  bool done() const override;
  bool next() override;
  OdRxObjectPtr object() const override;

 protected:
  AttribIteratorWrapper() = default;
  OdDbObjectIteratorPtr m_pIter;
  bool m_bSkipErased = true;
};

// The objects of a long transaction's work set, opened for read (erased
// objects are not opened); the wrapped iterator keeps its own switches.
class LongTransWorkSetIteratorWrapper : public OdRxIterator
{
 public:
  static OdRxIteratorPtr createObject(OdDbLongTransWorkSetIterator* pIter);

  bool done() const override;
  bool next() override;
  OdRxObjectPtr object() const override;

 protected:
  LongTransWorkSetIteratorWrapper() = default;
  OdDbLongTransWorkSetIteratorPtr m_pIter;
};

// Tells the graphics side's reactor (not owned, no reference) when the
// database goes away.
class OdDbGsXrefUnloadReactor : public OdDbDatabaseReactor
{
 public:
  static OdSmartPtr<OdDbGsXrefUnloadReactor> createObject(
      OdDbBaseDatabasePE::DatabaseUnloadReactor* pGsReactor);

  void databaseDeleting(const OdDbDatabase* pDb) override;

 protected:
  OdDbGsXrefUnloadReactor() = default;
  OdDbBaseDatabasePE::DatabaseUnloadReactor* m_pGsReactor = nullptr;
};

#endif  // OD_DBITERATORWRAPPERS_H
