// The password cache and its iterator.
#include "OdPwdCache.h"

#include "OdArray.h"
#include "RxObjectImpl.h"

namespace
{
typedef OdArray<OdString> PasswordArray;

class OdPwdCacheImpl : public OdPwdCache
{
public:
  void add(const OdString& password) override
  {
    // OdArray keeps the old buffer alive until the copy exists, so an element of
    // this array may be passed in.
    m_passwords.push_back(password);
  }
  OdPwdIteratorPtr newIterator() override;

  PasswordArray& passwords() { return m_passwords; }

private:
  PasswordArray m_passwords;
};

// The iterator holds the cache it walks, so it stays usable however long the
// caller keeps it; passwords added meanwhile show up when it reaches them.
class OdPwdIteratorImpl : public OdPwdIterator
{
public:
  explicit OdPwdIteratorImpl(OdPwdCacheImpl* pCache) : m_pCache(pCache) {}

  bool done() const override { return m_index >= m_pCache->passwords().size(); }
  void next() override { ++m_index; }
  void get(OdString& password) override
  {
    PasswordArray& passwords = m_pCache->passwords();
    if (m_index < passwords.size())
      password = passwords[m_index];
  }

private:
  OdSmartPtr<OdPwdCacheImpl> m_pCache;
  unsigned m_index = 0;
};

OdPwdIteratorPtr OdPwdCacheImpl::newIterator()
{
  return OdPwdIteratorPtr(new OdRxObjectImpl<OdPwdIteratorImpl>(this), kOdRxObjAttach);
}
}  // namespace

OdPwdCachePtr odCreatePasswordCache()
{
  return OdPwdCachePtr(new OdRxObjectImpl<OdPwdCacheImpl>(), kOdRxObjAttach);
}
