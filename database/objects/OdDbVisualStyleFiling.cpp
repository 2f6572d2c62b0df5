// Visual styles in DWG and DXF: three layouts by file version.
#include "OdCmColor.h"
#include "OdDbDwgFiler.h"
#include "OdDbDxfFiler.h"
#include "OdDbVisualStyle.h"
#include "OdDbVisualStyleImpl.h"

namespace
{
typedef OdGiVisualStyle::Property Property;

// How the older layout (below version 28) files one item.
enum OldKind
{
  kI32,
  kI16,
  kU8,
  kDouble,
  kColor,
  kBit,
  kLegacyEdge,
  kBrightness,  // a real filed as a truncated 32-bit integer
  kLegacyReal,  // only above version 26
  kInternal
};
struct OldItem
{
  OdInt32 property;
  OldKind kind;
};
const OldItem kOldLayout[] = {
    {0, kI32},   {1, kI32},  {2, kI32},    {4, kDouble},     {5, kDouble},      {6, kColor},
    {3, kI32},   {7, kI32},  {8, kI32},    {9, kColor},      {10, kColor},      {11, kI32},
    {13, kDouble}, {14, kI32}, {15, kColor}, {16, kDouble},  {17, kI16},        {18, kI16},
    {19, kI32},  {20, kColor}, {21, kI16}, {22, kU8},        {23, kI16},        {24, kBit},
    {-1, kLegacyEdge}, {12, kI16}, {25, kI32}, {26, kBrightness}, {27, kI32},   {-1, kLegacyReal},
    {-1, kInternal}};

OdCmColor toColor(const OdCmEntityColor& entityColor)
{
  OdCmColor color;
  color.setColor(entityColor.color());
  return color;
}

// Stores a value without touching modifier bits: straight into the data.
void store(OdGiVisualStyleData& data, OdInt32 index, OdGiVariant& value, bool withOperation,
           OdInt32 operation)
{
  const OdGiVisualStyle::Operation op =
      withOperation ? OdGiVisualStyle::Operation(operation) : data.operation(Property(index));
  data.setTrait(Property(index), &value, op);
}

void storeInt(OdGiVisualStyleData& data, OdInt32 index, OdInt32 value)
{
  OdStaticRxObject<OdGiVariant> v;
  v.setInt(value);
  store(data, index, v, false, 0);
}

// The 16-bit integer properties keep their low 16 bits.
OdInt32 fitted(OdInt32 index, OdInt32 value)
{
  return (index == 21 || index == 23) ? OdInt32(OdInt16(value)) : value;
}

// Records the type as read: the values stay what the record holds.
void setTypeKeepingValues(OdGiVisualStyleData& data, OdInt32 type)
{
  OdStaticRxObject<OdGiVisualStyleData> kept;
  static_cast<OdGiVisualStyleData&>(kept) = data;
  data.setType(OdGiVisualStyle::Type(type));
  for (OdInt32 index = 0; index < OdGiVisualStyle::kPropertyCount; ++index)
    data.setTrait(Property(index), kept.value(Property(index)), kept.operation(Property(index)));
  data.edgeStyle().setEdgeExtraValue(kept.edgeStyle().edgeExtraValue());
}

void writeTyped(OdDbDwgFiler* pFiler, const OdGiVariant& value)
{
  switch (value.type())
  {
    case OdGiVariant::kBoolean: pFiler->writeBool(value.asBool()); break;
    case OdGiVariant::kInt: pFiler->writeInt32(value.asInt()); break;
    case OdGiVariant::kDouble: pFiler->writeDouble(value.asDouble()); break;
    case OdGiVariant::kColor: toColor(value.asColor()).dwgOut(pFiler); break;
    case OdGiVariant::kString: pFiler->writeString(value.asString()); break;
    default: break;
  }
}

void readTyped(OdDbDwgFiler* pFiler, OdGiVisualStyleData& data, OdInt32 index)
{
  OdStaticRxObject<OdGiVariant> v;
  switch (OdGiVisualStyle::propertyType(Property(index)))
  {
    case OdGiVariant::kBoolean: v.setBool(pFiler->readBool()); break;
    case OdGiVariant::kInt: v.setInt(fitted(index, pFiler->readInt32())); break;
    case OdGiVariant::kDouble: v.setDouble(pFiler->readDouble()); break;
    case OdGiVariant::kColor:
    {
      OdCmColor color;
      color.dwgIn(pFiler);
      v.setColor(color.entityColor());
      break;
    }
    case OdGiVariant::kString: v.setString(pFiler->readString()); break;
    default: return;
  }
  const OdInt32 operation = pFiler->readInt16();
  store(data, index, v, true, operation);
}
// The property list of version 30 and later, after 177 with 3: values in
// index order, each followed by its operation; 70 gives the count.
void readDxfPropertyList(OdDbDxfFiler* pFiler, OdGiVisualStyleData& data, OdDbVisualStyleImpl* pImpl,
                         int version)
{
  OdInt32 index = 0;
  OdInt32 count = -1;
  while (!pFiler->atEndOfSubclass() && !(count >= 0 && index >= count))
  {
    const int code = pFiler->nextGroupCode();
    OdStaticRxObject<OdGiVariant> v;
    bool value = true;
    switch (code)
    {
      case 70: count = pFiler->readInt16(); value = false; break;
      case 290: v.setBool(pFiler->readBool()); break;
      case 90: v.setInt(pFiler->readInt32()); break;
      case 40: v.setDouble(pFiler->readDouble()); break;
      case 1: v.setString(pFiler->readString()); break;
      case 62:
      case 420:
      {
        pFiler->pushBackItem();
        OdCmColor color;
        color.dxfIn(pFiler, 0);
        v.setColor(color.entityColor());
        break;
      }
      case 291: pImpl->m_internalUseOnly = pFiler->readBool(); value = false; break;
      default: value = false; break;
    }
    if (!value) continue;
    // A value of the wrong type is refused; the index moves on all the same.
    if (index < OdGiVisualStyle::kPropertyCount)
      data.setTrait(Property(index), &v, OdGiVisualStyle::kSet);
    if (version >= 28 && !pFiler->atEndOfSubclass())
    {
      if (pFiler->nextGroupCode() == 176)
      {
        const OdInt32 operation = pFiler->readInt16();
        if (index < OdGiVisualStyle::kPropertyCount)
          data.setTrait(Property(index), OdGiVisualStyle::Operation(operation));
      }
      else
      {
        pFiler->pushBackItem();
      }
    }
    ++index;
  }
}
}  // namespace

OdResult OdDbVisualStyle::readDwgFields(OdDbDwgFiler* pFiler)
{
  assertWriteEnabled();
  const OdResult result = OdDbObject::readDwgFields(pFiler);
  if (result != eOk) return result;
  OdDbVisualStyleImpl* pImpl = OdDbVisualStyleImpl::getImpl(this);
  OdGiVisualStyleData& data = pImpl->m_data;
  pImpl->m_description = pFiler->readString();
  // The type is recorded without configuring the properties: they follow.
  const OdInt32 type = pFiler->readInt32();
  const int version = pFiler->dwgVersion();
  if (version < 28)
  {
    pImpl->m_legacyReal = 0.0;
    for (const OldItem& item : kOldLayout)
    {
      switch (item.kind)
      {
        case kI32: storeInt(data, item.property, fitted(item.property, pFiler->readInt32())); break;
        case kI16: storeInt(data, item.property, fitted(item.property, pFiler->readInt16())); break;
        case kU8: storeInt(data, item.property, pFiler->readUInt8()); break;
        case kDouble:
        case kBrightness:
        {
          OdStaticRxObject<OdGiVariant> v;
          v.setDouble(item.kind == kDouble ? pFiler->readDouble() : double(pFiler->readInt32()));
          store(data, item.property, v, false, 0);
          break;
        }
        case kColor:
        {
          OdCmColor color;
          color.dwgIn(pFiler);
          OdStaticRxObject<OdGiVariant> v;
          v.setColor(color.entityColor());
          store(data, item.property, v, false, 0);
          break;
        }
        case kBit:
        {
          OdStaticRxObject<OdGiVariant> v;
          v.setBool(pFiler->readBool());
          store(data, item.property, v, false, 0);
          break;
        }
        case kLegacyEdge: data.edgeStyle().setEdgeExtraValue(pFiler->readInt16()); break;
        case kLegacyReal:
          if (version > 26) pImpl->m_legacyReal = pFiler->readDouble();
          break;
        case kInternal: pImpl->m_internalUseOnly = pFiler->readBool(); break;
      }
    }
  }
  else
  {
    pFiler->readInt16();  // data revision
    pImpl->m_internalUseOnly = pFiler->readBool();
    const OdInt32 count = version > 29 ? OdGiVisualStyle::kPropertyCount : 28;
    for (OdInt32 index = 0; index < count; ++index) readTyped(pFiler, data, index);
  }
  setTypeKeepingValues(data, type);
  return eOk;
}

void OdDbVisualStyle::writeDwgFields(OdDbDwgFiler* pFiler) const
{
  assertReadEnabled();
  OdDbObject::writeDwgFields(pFiler);
  const OdDbVisualStyleImpl* pImpl = OdDbVisualStyleImpl::getImpl(this);
  const OdGiVisualStyleData& data = pImpl->m_data;
  pFiler->writeString(pImpl->m_description);
  pFiler->writeInt32(data.type());
  const int version = pFiler->dwgVersion();
  if (version < 28)
  {
    for (const OldItem& item : kOldLayout)
    {
      const OdGiVariant* pValue = item.property >= 0 ? data.value(Property(item.property)) : nullptr;
      switch (item.kind)
      {
        case kI32: pFiler->writeInt32(pValue->asInt()); break;
        case kI16: pFiler->writeInt16(OdInt16(pValue->asInt())); break;
        case kU8: pFiler->writeUInt8(OdUInt8(pValue->asInt())); break;
        case kDouble: pFiler->writeDouble(pValue->asDouble()); break;
        case kBrightness:
        {
          // Truncated toward zero; a value outside the 32-bit range is no number.
          const double d = pValue->asDouble();
          pFiler->writeInt32((d > -2147483648.0 && d < 2147483648.0) ? OdInt32(d) : 0);
          break;
        }
        case kColor: toColor(pValue->asColor()).dwgOut(pFiler); break;
        case kBit: pFiler->writeBool(pValue->asBool()); break;
        case kLegacyEdge: pFiler->writeInt16(OdInt16(data.edgeStyle().edgeExtraValue())); break;
        case kLegacyReal:
          if (version > 26) pFiler->writeDouble(pImpl->m_legacyReal);
          break;
        case kInternal: pFiler->writeBool(pImpl->m_internalUseOnly); break;
      }
    }
    return;
  }
  pFiler->writeInt16(2);
  pFiler->writeBool(pImpl->m_internalUseOnly);
  const OdInt32 count = version > 29 ? OdGiVisualStyle::kPropertyCount : 28;
  for (OdInt32 index = 0; index < count; ++index)
  {
    writeTyped(pFiler, *data.value(Property(index)));
    pFiler->writeInt16(OdInt16(data.operation(Property(index))));
  }
}

OdResult OdDbVisualStyle::readDxfFields(OdDbDxfFiler* pFiler)
{
  assertWriteEnabled();
  const OdResult result = OdDbObject::readDxfFields(pFiler);
  if (result != eOk) return result;
  if (!pFiler->atSubclassMarker(OdString(L"AcDbVisualStyle"))) return eOk;
  OdDbVisualStyleImpl* pImpl = OdDbVisualStyleImpl::getImpl(this);
  OdGiVisualStyleData& data = pImpl->m_data;
  const int version = pFiler->dwgVersion();
  // The groups of the two older layouts, by code.
  struct Group
  {
    int code;
    OdInt32 property;
    OdGiVariant::VariantType type;
  };
  static const Group kGroups[] = {
      {71, 0, OdGiVariant::kInt},      {72, 1, OdGiVariant::kInt},      {73, 2, OdGiVariant::kInt},
      {90, 3, OdGiVariant::kInt},      {40, 4, OdGiVariant::kDouble},   {41, 5, OdGiVariant::kDouble},
      {74, 7, OdGiVariant::kInt},      {91, 8, OdGiVariant::kInt},      {75, 11, OdGiVariant::kInt},
      {175, 12, OdGiVariant::kInt},    {42, 13, OdGiVariant::kDouble},  {92, 14, OdGiVariant::kInt},
      {43, 16, OdGiVariant::kDouble},  {76, 17, OdGiVariant::kInt},     {77, 18, OdGiVariant::kInt},
      {78, 19, OdGiVariant::kInt},     {79, 21, OdGiVariant::kInt},     {170, 22, OdGiVariant::kInt},
      {171, 23, OdGiVariant::kInt},    {290, 24, OdGiVariant::kBoolean}, {93, 25, OdGiVariant::kInt},
      {44, 26, OdGiVariant::kDouble},  {173, 27, OdGiVariant::kInt}};
  static const int kColorGroups[][2] = {{63, 6}, {64, 9}, {65, 10}, {66, 15}, {67, 20}};
  OdInt32 type = data.type();
  auto readOperation = [&](OdInt32 index) {
    if (version < 28 || pFiler->atEndOfSubclass()) return;
    if (pFiler->nextGroupCode() == 176)
      data.setTrait(Property(index), OdGiVisualStyle::Operation(OdInt32(pFiler->readInt16())));
    else
      pFiler->pushBackItem();
  };
  while (!pFiler->atEndOfSubclass())
  {
    const int code = pFiler->nextGroupCode();
    bool handled = false;
    for (const Group& g : kGroups)
    {
      if (g.code != code) continue;
      OdStaticRxObject<OdGiVariant> v;
      if (g.type == OdGiVariant::kInt)
        v.setInt(fitted(g.property, (code >= 90 && code <= 93) ? pFiler->readInt32() : pFiler->readInt16()));
      else if (g.type == OdGiVariant::kDouble)
        v.setDouble(pFiler->readDouble());
      else
        v.setBool(pFiler->readBool());
      store(data, g.property, v, false, 0);
      readOperation(g.property);
      handled = true;
      break;
    }
    if (handled) continue;
    bool colour = false;
    for (const auto& c : kColorGroups)
    {
      if (c[0] != code) continue;
      pFiler->pushBackItem();
      OdCmColor color;
      color.dxfIn(pFiler, code - 62);
      OdStaticRxObject<OdGiVariant> v;
      v.setColor(color.entityColor());
      store(data, c[1], v, false, 0);
      readOperation(c[1]);
      colour = true;
      break;
    }
    if (colour) continue;
    switch (code)
    {
      case 2: pImpl->m_description = pFiler->readString(); break;
      case 70: type = pFiler->readInt16(); break;
      case 62:
      {
        pFiler->pushBackItem();
        OdCmColor ignored;
        ignored.dxfIn(pFiler, 0);
        break;
      }
      case 174: data.edgeStyle().setEdgeExtraValue(pFiler->readInt16()); break;
      case 45: pImpl->m_legacyReal = pFiler->readDouble(); break;
      case 291: pImpl->m_internalUseOnly = pFiler->readBool(); break;
      case 177:
        if (pFiler->readInt16() == 3) readDxfPropertyList(pFiler, data, pImpl, version);
        break;
      default: break;
    }
  }
  setTypeKeepingValues(data, type);
  return eOk;
}

void OdDbVisualStyle::writeDxfFields(OdDbDxfFiler* pFiler) const
{
  assertReadEnabled();
  OdDbObject::writeDxfFields(pFiler);
  pFiler->writeSubclassMarker(OdString(L"AcDbVisualStyle"));
  const OdDbVisualStyleImpl* pImpl = OdDbVisualStyleImpl::getImpl(this);
  const OdGiVisualStyleData& data = pImpl->m_data;
  const int version = pFiler->dwgVersion();
  pFiler->writeString(2, pImpl->m_description);
  pFiler->writeInt16(70, OdInt16(data.type()));
  auto value = [&](OdInt32 index) { return data.value(Property(index)); };
  auto operation = [&](OdInt32 index) {
    if (version >= 28) pFiler->writeInt16(176, OdInt16(data.operation(Property(index))));
  };
  if (version >= 30)
  {
    pFiler->writeInt16(177, 3);
    pFiler->writeBool(291, pImpl->m_internalUseOnly);
    pFiler->writeInt16(70, OdInt16(OdGiVisualStyle::kPropertyCount));
    for (OdInt32 index = 0; index < OdGiVisualStyle::kPropertyCount; ++index)
    {
      const OdGiVariant* pValue = value(index);
      switch (OdGiVisualStyle::propertyType(Property(index)))
      {
        case OdGiVariant::kBoolean: pFiler->writeBool(290, pValue->asBool()); break;
        case OdGiVariant::kInt: pFiler->writeInt32(90, pValue->asInt()); break;
        case OdGiVariant::kDouble: pFiler->writeDouble(40, pValue->asDouble()); break;
        case OdGiVariant::kColor: toColor(pValue->asColor()).dxfOut(pFiler, 0); break;
        case OdGiVariant::kString: pFiler->writeString(1, pValue->asString()); break;
        default: break;
      }
      operation(index);
    }
    return;
  }
  if (version >= 28)
  {
    pFiler->writeInt16(177, 2);
    pFiler->writeBool(291, pImpl->m_internalUseOnly);
  }
  auto i16 = [&](int code, OdInt32 index) {
    pFiler->writeInt16(code, OdInt16(value(index)->asInt()));
    operation(index);
  };
  auto i32 = [&](int code, OdInt32 index) {
    pFiler->writeInt32(code, value(index)->asInt());
    operation(index);
  };
  auto real = [&](int code, OdInt32 index) {
    pFiler->writeDouble(code, value(index)->asDouble());
    operation(index);
  };
  auto colour = [&](int offset, OdInt32 index) {
    toColor(value(index)->asColor()).dxfOut(pFiler, offset);
    operation(index);
  };
  i16(71, 0);
  i16(72, 1);
  i16(73, 2);
  i32(90, 3);
  real(40, 4);
  real(41, 5);
  pFiler->writeInt16(62, 5);
  colour(1, 6);
  i16(74, 7);
  i32(91, 8);
  colour(2, 9);
  colour(3, 10);
  i16(75, 11);
  i16(175, 12);
  real(42, 13);
  i32(92, 14);
  colour(4, 15);
  real(43, 16);
  i16(76, 17);
  i16(77, 18);
  i16(78, 19);
  colour(5, 20);
  i16(79, 21);
  i16(170, 22);
  i16(171, 23);
  pFiler->writeBool(290, value(24)->asBool());
  operation(24);
  if (version < 28) pFiler->writeInt16(174, OdInt16(data.edgeStyle().edgeExtraValue()));
  i32(93, 25);
  real(44, 26);
  i16(173, 27);
  if (version < 28)
  {
    pFiler->writeBool(291, pImpl->m_internalUseOnly);
    pFiler->writeDouble(45, pImpl->m_legacyReal);
  }
}
