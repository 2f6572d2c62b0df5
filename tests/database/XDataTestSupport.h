// Helpers for tests of extended data: result-buffer chains and registered applications and layers.
#ifndef CX_TESTS_XDATATESTSUPPORT_H
#define CX_TESTS_XDATATESTSUPPORT_H

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "Ge/OdGePoint3d.h"
#include "OdBinaryData.h"
#include "OdDbDatabase.h"
#include "OdDbXDataSymbolTables.h"
#include "OdDxfCode.h"
#include "OdResBuf.h"

namespace xdata_test
{
// One group of a chain: the code and the value in the form of its kind.
struct Group
{
  Group(int groupCode, const std::wstring& value) : code(groupCode), text(value) {}
  int code;
  std::wstring text;
  double real = 0.0;
  OdGePoint3d point;
  OdInt32 integer = 0;
  std::vector<OdUInt8> bytes;
  OdDbObjectId id;
};

inline Group str(int code, const std::wstring& text)
{
  Group g(code, text);
  return g;
}
inline Group real(int code, double value)
{
  Group g(code, L"");
  g.real = value;
  return g;
}
inline Group point(int code, double x, double y, double z)
{
  Group g(code, L"");
  g.point = OdGePoint3d(x, y, z);
  return g;
}
inline Group integer(int code, OdInt32 value)
{
  Group g(code, L"");
  g.integer = value;
  return g;
}
inline Group bytes(int code, std::vector<OdUInt8> value)
{
  Group g(code, L"");
  g.bytes = std::move(value);
  return g;
}
inline Group objectId(int code, const OdDbObjectId& id)
{
  Group g(code, L"");
  g.id = id;
  return g;
}

inline OdResBufPtr chain(const std::vector<Group>& groups)
{
  OdResBufPtr pHead;
  OdResBuf* pTail = nullptr;
  for (const Group& g : groups)
  {
    OdResBufPtr pRb = OdResBuf::newResBuf(g.code);
    switch (oddbDxfCodeType(g.code))
    {
      case OdDxfCode::kDouble:
      case OdDxfCode::kAngle:
        pRb->setDouble(g.real);
        break;
      case OdDxfCode::kPoint:
        pRb->setPoint3d(g.point);
        break;
      case OdDxfCode::kInteger16:
        pRb->setInt16(OdInt16(g.integer));
        break;
      case OdDxfCode::kInteger32:
        pRb->setInt32(g.integer);
        break;
      case OdDxfCode::kBinaryChunk:
      {
        OdBinaryData data;
        for (OdUInt8 b : g.bytes) data.append(b);
        pRb->setBinaryChunk(data);
        break;
      }
      case OdDxfCode::kHardPointerId:
      case OdDxfCode::kSoftPointerId:
        pRb->setObjectId(g.id);
        break;
      default:
        pRb->setString(OdString(g.text.c_str()));
        break;
    }
    if (pTail)
      pTail->setNext(pRb.get());
    else
      pHead = pRb;
    pTail = pRb.get();
  }
  return pHead;
}

// A chain as readable text, one group per line.
inline std::string describe(const OdResBuf* pRb)
{
  std::ostringstream out;
  for (OdResBufPtr p(pRb); !p.isNull(); p = p->next())
  {
    out << p->restype() << ": ";
    switch (oddbDxfCodeType(p->restype()))
    {
      case OdDxfCode::kDouble:
      case OdDxfCode::kAngle:
        out << p->getDouble();
        break;
      case OdDxfCode::kPoint:
      {
        const OdGePoint3d pt = p->getPoint3d();
        out << pt.x << "," << pt.y << "," << pt.z;
        break;
      }
      case OdDxfCode::kInteger16:
        out << p->getInt16();
        break;
      case OdDxfCode::kInteger32:
        out << p->getInt32();
        break;
      case OdDxfCode::kBinaryChunk:
      {
        const OdBinaryData data = p->getBinaryChunk();
        for (unsigned i = 0; i < data.length(); ++i) out << int(data[i]) << " ";
        break;
      }
      case OdDxfCode::kHardPointerId:
      case OdDxfCode::kSoftPointerId:
        out << "id " << OdUInt64(p->getHandle());
        break;
      default:
      {
        const OdString s = p->getString();
        for (int i = 0; i < s.getLength(); ++i) out << char(s[i] < 128 ? s[i] : '?');
        break;
      }
    }
    out << "\n";
  }
  return out.str();
}

inline std::string describe(const std::vector<Group>& groups)
{
  OdResBufPtr p = chain(groups);
  return describe(p.get());
}

// Registered applications and layers of test databases, kept by stub.
class FakeSymbolTables : public OdDbXDataSymbolTables
{
 public:
  FakeSymbolTables() { odSetXDataSymbolTables(this); }
  ~FakeSymbolTables() override { odSetXDataSymbolTables(nullptr); }

  OdDbObjectId add(OdDbDatabase* pDb, const OdString& name, bool bLayer, OdUInt64 handle = 0)
  {
    if (!handle) handle = m_nextHandle++;
    const OdDbObjectId id = pDb->idFromHandle(OdDbHandle(handle), true);
    m_records[key(id)] = Record{name, bLayer, pDb};
    return id;
  }
  OdDbObjectId regAppId(OdDbDatabase* pDb, const OdString& name) override
  {
    return find(pDb, name, false);
  }
  OdDbObjectId addRegApp(OdDbDatabase* pDb, const OdString& name) override
  {
    ++m_added;
    return add(pDb, name, false);
  }
  OdDbObjectId layerId(OdDbDatabase* pDb, const OdString& name) override
  {
    return find(pDb, name, true);
  }
  OdString recordName(const OdDbObjectId& id, bool bLayer) override
  {
    auto it = m_records.find(key(id));
    if (it == m_records.end() || (bLayer && !it->second.bLayer)) return OdString();
    return it->second.name;
  }

  int m_added = 0;

 private:
  struct Record
  {
    OdString name;
    bool bLayer;
    OdDbDatabase* pDb;
  };
  static const void* key(const OdDbObjectId& id) { return static_cast<OdDbStub*>(id); }
  OdDbObjectId find(OdDbDatabase* pDb, const OdString& name, bool bLayer)
  {
    for (auto& r : m_records)
      if (r.second.pDb == pDb && r.second.bLayer == bLayer && r.second.name.iCompare(name) == 0)
        return OdDbObjectId(static_cast<OdDbStub*>(const_cast<void*>(r.first)));
    return OdDbObjectId();
  }
  std::map<const void*, Record> m_records;
  OdUInt64 m_nextHandle = 0x9000;
};
}  // namespace xdata_test

#endif  // CX_TESTS_XDATATESTSUPPORT_H
