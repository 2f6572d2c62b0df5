// OdFieldVariant: storage and access of the object id, point and buffer kinds.
#include "OdFieldVariant.h"

#include <new>

#include "OdArray.h"
#include "OdError_InvalidVariantType.h"

namespace
{
typedef OdArray<double, OdMemoryAllocator<double> > Coordinates;

static_assert(sizeof(OdDbObjectId) <= sizeof(OdUInt64), "an id must fit the storage word");
static_assert(sizeof(Coordinates) == sizeof(OdUInt64), "OdArray must be one pointer");
}  // namespace

// The factories of the four own kinds; the others are OdVariant's.
class OdFieldVariantFactories : public OdFieldVariant
{
 public:
  static const TypeFactory* factoryFor(int type)
  {
    static const _mem_factory<OdDbObjectId> s_id;
    static const _obj_factory<Coordinates> s_points;
    static const _obj_factory<OdBinaryData> s_buffer;
    switch (type)
    {
      case kObjectId:
        return &s_id;
      case kPoint2d:
      case kPoint3d:
        return &s_points;
      case kBuffer:
        return &s_buffer;
      default:
        return OdVariant::factoryFor(type);
    }
  }
};

const OdVariant::TypeFactory* OdFieldVariant::typeFactory(int type)
{
  return OdFieldVariantFactories::factoryFor(type);
}

void OdFieldVariant::changeType(int newType, OdUInt32& type, void* pData)
{
  const TypeFactory* pNew = typeFactory(newType);
  const TypeFactory* pOld = typeFactory(int(type));
  if (!pNew || !pOld)
    throw OdError_InvalidVariantType();
  // The two point kinds share a factory but not a layout: start empty.
  if (pNew != pOld || newType != int(type))
  {
    pOld->destroy(pData);
    pNew->construct(pData);
  }
  type = OdUInt32(newType);
}

OdFieldVariant::OdFieldVariant(const OdFieldVariant& source) : OdVariant()
{
  assign(source);
}

OdFieldVariant::OdFieldVariant(const OdVariant& source) : OdVariant()
{
  OdVariant::assign(source);
}

OdFieldVariant& OdFieldVariant::operator=(const OdVariant& source)
{
  // Codes 10 to 13 mean an id, a point or a buffer only in a field variant: a
  // table variant's colour or cell format under the same codes must not be
  // read as one.
  if (const OdFieldVariant* pField = dynamic_cast<const OdFieldVariant*>(&source))
    return assign(*pField);
  OdVariant::assign(source);
  return *this;
}

OdFieldVariant::~OdFieldVariant()
{
  // OdVariant's destructor knows only its own kinds.
  setVarType(kVoid);
}

OdFieldVariant& OdFieldVariant::assign(const OdFieldVariant& source)
{
  if (this == &source)
    return *this;
  switch (source.varType())
  {
    case kObjectId:
      return setObjectId(source.getObjectId());
    case kPoint2d:
      return setPoint2d(source.getPoint2d());
    case kPoint3d:
      return setPoint3d(source.getPoint3d());
    case kBuffer:
      return setBuffer(source.getBuffer());
    default:
      OdVariant::assign(source);
      return *this;
  }
}

OdDbObjectId OdFieldVariant::getObjectId() const
{
  if (varType() != kObjectId)
    throw OdError_InvalidVariantType();
  return *std::launder(reinterpret_cast<const OdDbObjectId*>(data()));
}

OdGePoint2d OdFieldVariant::getPoint2d() const
{
  if (varType() != kPoint2d)
    throw OdError_InvalidVariantType();
  const Coordinates& xy = *std::launder(reinterpret_cast<const Coordinates*>(data()));
  return xy.length() == 2 ? OdGePoint2d(xy[0], xy[1]) : OdGePoint2d();
}

OdGePoint3d OdFieldVariant::getPoint3d() const
{
  if (varType() != kPoint3d)
    throw OdError_InvalidVariantType();
  const Coordinates& xyz = *std::launder(reinterpret_cast<const Coordinates*>(data()));
  return xyz.length() == 3 ? OdGePoint3d(xyz[0], xyz[1], xyz[2]) : OdGePoint3d();
}

const OdBinaryData& OdFieldVariant::getBuffer() const
{
  if (varType() != kBuffer)
    throw OdError_InvalidVariantType();
  return *std::launder(reinterpret_cast<const OdBinaryData*>(data()));
}

OdFieldVariant& OdFieldVariant::setObjectId(const OdDbObjectId& value)
{
  setVarType(kObjectId);
  ::new (data()) OdDbObjectId(value);
  return *this;
}

OdFieldVariant& OdFieldVariant::setPoint2d(const OdGePoint2d& value)
{
  setVarType(kPoint2d);
  Coordinates xy;
  xy.resize(2);
  xy[0] = value.x;
  xy[1] = value.y;
  *std::launder(reinterpret_cast<Coordinates*>(data())) = xy;
  return *this;
}

OdFieldVariant& OdFieldVariant::setPoint3d(const OdGePoint3d& value)
{
  setVarType(kPoint3d);
  Coordinates xyz;
  xyz.resize(3);
  xyz[0] = value.x;
  xyz[1] = value.y;
  xyz[2] = value.z;
  *std::launder(reinterpret_cast<Coordinates*>(data())) = xyz;
  return *this;
}

OdFieldVariant& OdFieldVariant::setBuffer(const OdBinaryData& value)
{
  setVarType(kBuffer);
  *std::launder(reinterpret_cast<OdBinaryData*>(data())) = value;
  return *this;
}
