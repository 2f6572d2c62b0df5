// Font-name substitutions read from the host's font mapping file.
#include "OdFontMapper.h"

#include "OdDbBaseHostAppServices.h"
#include "OdError.h"
#include "OdMutex.h"
#include "OdRxSystemServices.h"
#include "OdStreamBuf.h"
#include "RxObjectImpl.h"

namespace
{
OdMutex& mapperMutex()
{
  static OdMutex s_mutex;
  return s_mutex;
}

OdFontMapperPtr& mapperInstance()
{
  static OdFontMapperPtr s_pMapper;
  return s_pMapper;
}

OdString upper(const OdString& text)
{
  OdString result = text;
  result.makeUpper();
  return result;
}

bool endsWithNoCase(const OdString& text, const wchar_t* suffix)
{
  const int n = int(wcslen(suffix));
  return text.getLength() >= n && upper(text.right(n)) == suffix;
}
}  // namespace

void OdFontMapper::load(OdStreamBuf* pStream)
{
  OdString name, substitute;
  bool bSubstitute = false;
  auto insertPair = [&]()
  {
    // The first substitute of a name wins.
    insert(value_type(upper(name), substitute));
  };
  while (pStream && !pStream->isEof())
  {
    const OdUInt8 byte = pStream->getByte();
    if (byte == ';')
    {
      bSubstitute = true;
    }
    else if (byte == '\n' || byte == '\r')
    {
      if (bSubstitute) insertPair();
      name.empty();
      substitute.empty();
      bSubstitute = false;
    }
    else if (byte != 0)
    {
      (bSubstitute ? substitute : name) += OdChar(byte);
    }
  }
  if (bSubstitute && !name.isEmpty() && !substitute.isEmpty()) insertPair();
  m_bLoaded = true;
}

OdString OdFontMapper::lookup(const OdString& name) const
{
  if (!m_bLoaded) return OdString();
  const_iterator it = find(upper(name));
  return it == end() ? OdString() : it->second;
}

OdString OdFontMapper::resolve(const OdString& name) const
{
  std::map<OdString, int> visiting;
  return resolve(name, visiting);
}

OdString OdFontMapper::resolve(const OdString& name, std::map<OdString, int>& visiting) const
{
  if (!m_bLoaded) return OdString();
  OdString n = upper(name);
  // A chain that comes back to a name being resolved ends here; the caller
  // then keeps the last substitute it reached.
  if (visiting.count(n)) return OdString();
  struct Visit
  {
    std::map<OdString, int>& set;
    OdString key;
    ~Visit() { set.erase(key); }
  } visit{visiting, n};
  visiting[n] = 1;

  const_iterator it = find(n);
  if (it != end())
  {
    const OdString& s = it->second;
    if (s.find(L'.') < 0)
    {
      OdString r = resolve(s + OdString(L".SHX"), visiting);
      return r.isEmpty() ? s : r;
    }
    if (endsWithNoCase(s, L".TTF")) return s;
    if (endsWithNoCase(s, L".SHX"))
    {
      OdString r = resolve(s, visiting);
      return r.isEmpty() ? s : r;
    }
    return s;
  }
  const int slash = n.reverseFind(L'\\');
  if (slash >= 0)
  {
    n = n.mid(slash + 1);
    OdString r = resolve(n, visiting);
    if (!r.isEmpty()) return r;
  }
  if (n.isEmpty()) return OdString();
  const int dot = n.find(L'.');
  if (dot < 0) return resolve(n + OdString(L".SHX"), visiting);
  OdString base = n.left(dot);
  while (!base.isEmpty() && base[base.getLength() - 1] == L'_') base = base.left(base.getLength() - 1);
  if (base.isEmpty()) base = n.left(1);
  const OdString v = lookup(base);
  if (v.isEmpty()) return OdString();
  if (upper(v) == n) return v;
  OdString r = resolve(upper(v), visiting);
  return r.isEmpty() ? v : r;
}

void odLoadFontMapper(OdStreamBuf* pStream)
{
  OdMutexAutoLock lock(mapperMutex());
  OdFontMapperPtr& pMapper = mapperInstance();
  if (pMapper.isNull()) pMapper = OdRxObjectImpl<OdFontMapper>::createObject();
  pMapper->load(pStream);
}

bool odFontMapperIsLoaded()
{
  OdMutexAutoLock lock(mapperMutex());
  const OdFontMapperPtr& pMapper = mapperInstance();
  return !pMapper.isNull() && pMapper->isLoaded();
}

void odReleaseFontMapper()
{
  OdMutexAutoLock lock(mapperMutex());
  mapperInstance().release();
}

OdString odFontMapperSubstitute(const OdString& fontName, OdDbBaseHostAppServices* pServices,
                                bool resolve)
{
  OdMutexAutoLock lock(mapperMutex());
  OdFontMapperPtr& pMapper = mapperInstance();
  if ((pMapper.isNull() || !pMapper->isLoaded()) && pServices)
  {
    const OdString fileName = pServices->getFontMapFileName();
    OdRxSystemServices* pSystem = odrxGetSystemServices();
    if (!fileName.isEmpty() && pSystem)
    {
      try
      {
        if (pSystem->accessFile(fileName, OdFile::kRead))
        {
          OdStreamBufPtr pStream = pSystem->createFile(fileName, OdFile::kRead,
                                                       OdFile::kShareDenyNone, OdFile::kOpenExisting);
          if (!pStream.isNull()) odLoadFontMapper(pStream.get());
        }
      }
      catch (const OdError&)
      {
        // An unreadable mapping file substitutes nothing; the next request tries again.
      }
    }
  }
  if (pMapper.isNull() || !pMapper->isLoaded()) return OdString();
  return resolve ? pMapper->resolve(fontName) : pMapper->lookup(fontName);
}
