// OdTableVariant: storage and access of the colour, object id and cell format kinds.
#include "OdTableVariant.h"

#include <new>

#include "OdError_InvalidVariantType.h"

static_assert(sizeof(OdDbObjectId) <= sizeof(OdUInt64), "an id must fit the storage word");
static_assert(sizeof(void*) <= sizeof(OdUInt64), "a pointer must fit the storage word");

// The kinds too large for the storage word keep their value in storage of its
// own whose pointer the word holds.
template <class T>
class OdTableVariantHeldFactory : public OdVariant::TypeFactory
{
 public:
  static T*& held(void* pData) { return *std::launder(reinterpret_cast<T**>(pData)); }

  void construct(void* pData) const override
  {
    if (!pData) return;
    ::new (pData) T*(nullptr);
    held(pData) = new T();
  }
  void destroy(void* pData) const override
  {
    if (!pData) return;
    delete held(pData);
    ::new (pData) OdUInt64(0);
  }
};

class cmColor_factory final : public OdTableVariantHeldFactory<OdCmColor>
{
};

class cmFormatData_factory final : public OdTableVariantHeldFactory<OdTableVariant::FormatData>
{
};

class cmObjectId_factory final : public OdVariant::TypeFactory
{
 public:
  void construct(void* pData) const override
  {
    if (pData) ::new (pData) OdDbObjectId();
  }
  void destroy(void* pData) const override
  {
    if (pData) ::new (pData) OdUInt64(0);
  }
};

namespace
{
const cmColor_factory s_colorFactory;
const cmObjectId_factory s_objectIdFactory;
const cmFormatData_factory s_formatDataFactory;
}  // namespace

const OdVariant::TypeFactory* OdTableVariant::typeFactory(int type)
{
  switch (type)
  {
    case kCmColor:
      return &s_colorFactory;
    case kObjectId:
      return &s_objectIdFactory;
    case kFormatData:
      return &s_formatDataFactory;
    default:
      return OdVariant::factoryFor(type);
  }
}

void OdTableVariant::changeType(int newType, OdUInt32& type, void* pData)
{
  const TypeFactory* pNew = typeFactory(newType);
  const TypeFactory* pOld = typeFactory(int(type));
  if (!pNew || !pOld) throw OdError_InvalidVariantType();
  if (pNew != pOld)
  {
    pOld->destroy(pData);
    pNew->construct(pData);
  }
  type = OdUInt32(newType);
}

OdTableVariant::OdTableVariant(const OdVariant& source) : OdVariant()
{
  OdVariant::assign(source);
}

OdTableVariant::OdTableVariant(const OdTableVariant& source) : OdVariant()
{
  *this = source;
}

OdTableVariant::~OdTableVariant()
{
  // OdVariant's destructor knows only its own kinds.
  setVarType(kVoid);
}

OdTableVariant& OdTableVariant::operator=(const OdTableVariant& source)
{
  if (this == &source) return *this;
  switch (source.varType())
  {
    case kCmColor:
      return setCmColor(source.getCmColor());
    case kObjectId:
      return setCmObjectId(source.getCmObjectId());
    case kFormatData:
      return setCmFormatData(source.getCmFormatData());
    default:
      OdVariant::assign(source);
      return *this;
  }
}

OdTableVariant& OdTableVariant::operator=(const OdVariant& source)
{
  // Code 10 means a colour only in a table variant: a field variant's id or
  // point under the same code must not be read as one.
  if (const OdTableVariant* pTable = dynamic_cast<const OdTableVariant*>(&source))
    return *this = *pTable;
  OdVariant::assign(source);
  return *this;
}

const OdCmColor& OdTableVariant::getCmColor() const
{
  if (varType() != kCmColor) throw OdError_InvalidVariantType();
  return **std::launder(reinterpret_cast<OdCmColor* const*>(data()));
}

const OdDbObjectId& OdTableVariant::getCmObjectId() const
{
  if (varType() != kObjectId) throw OdError_InvalidVariantType();
  return *std::launder(reinterpret_cast<const OdDbObjectId*>(data()));
}

const OdTableVariant::FormatData& OdTableVariant::getCmFormatData() const
{
  if (varType() != kFormatData) throw OdError_InvalidVariantType();
  return **std::launder(reinterpret_cast<FormatData* const*>(data()));
}

OdTableVariant& OdTableVariant::setCmColor(const OdCmColor& value)
{
  // Copied before the switch: the value may be this variant's own.
  const OdCmColor copy(value);
  setVarType(kCmColor);
  *OdTableVariantHeldFactory<OdCmColor>::held(data()) = copy;
  return *this;
}

OdTableVariant& OdTableVariant::setCmObjectId(const OdDbObjectId& value)
{
  const OdDbObjectId copy(value);
  setVarType(kObjectId);
  ::new (data()) OdDbObjectId(copy);
  return *this;
}

OdTableVariant& OdTableVariant::setCmFormatData(const FormatData& value)
{
  const FormatData copy(value);
  setVarType(kFormatData);
  *OdTableVariantHeldFactory<FormatData>::held(data()) = copy;
  return *this;
}
