// OdPwdCache: the passwords that opened earlier protected drawings of the run.
#ifndef OD_ODPWDCACHE_H
#define OD_ODPWDCACHE_H

#include "OdSmartPtr.h"
#include "OdString.h"
#include "RxObject.h"

// Hands out the cached passwords in the order they were added.
class OdPwdIterator : public OdRxObject
{
public:
  // True when no password is left.
  virtual bool done() const = 0;
  virtual void next() = 0;
  // Copies the current password into `password`; past the end it is left as it is.
  virtual void get(OdString& password) = 0;
};
typedef OdSmartPtr<OdPwdIterator> OdPwdIteratorPtr;

// Shared by every database of one host services object. Duplicates are kept and
// nothing is removed. Passwords are never written anywhere by the cache.
class OdPwdCache : public OdRxObject
{
public:
  // Appends a copy; adding a password read from this very cache is safe.
  virtual void add(const OdString& password) = 0;
  // A new iterator at the first password.
  virtual OdPwdIteratorPtr newIterator() = 0;
};
typedef OdSmartPtr<OdPwdCache> OdPwdCachePtr;

// A new empty cache.
OdPwdCachePtr odCreatePasswordCache();

#endif  // OD_ODPWDCACHE_H
