// Visual style objects: their properties and defaults, names and the default styles of a drawing.
#include "OdDbVisualStyle.h"

#include <algorithm>
#include <cmath>

#include "OdCmColor.h"
#include "OdDbDatabase.h"
#include "OdDbDictionary.h"
#include "OdDbDictionaryIterator.h"
#include "OdDbVisualStyleImpl.h"
#include "OdError.h"
#include "OdObjectWithImpl.h"
#include "RxDefineMembers.h"

ODRX_DEFINE_MEMBERS_EX(OdDbVisualStyle, OdDbObject, L"AcDbVisualStyle", &OdDbVisualStyle::pseudoConstructor,
                       26, 0, 4095, L"VISUALSTYLE", L"ObjectDBX Classes", 384)

namespace
{
typedef OdGiVisualStyle::Property Property;

OdCmEntityColor methodColor(OdUInt8 method)
{
  OdCmEntityColor color;
  color.setColorMethod(method);
  return color;
}

OdCmEntityColor rgbColor(OdUInt8 r, OdUInt8 g, OdUInt8 b)
{
  OdCmEntityColor color;
  color.setRGB(r, g, b);
  return color;
}

// The defaults of the 58 properties, by type.
void setDefaultValue(OdGiVisualStyleData& data, OdInt32 index)
{
  OdStaticRxObject<OdGiVariant> v;
  switch (index)
  {
    case 0: case 1: v.setInt(2); break;
    case 2: case 3: case 22: case 23: case 27: case 40: v.setInt(0); break;
    case 4: v.setDouble(0.6); break;
    case 5: v.setDouble(30.0); break;
    case 6: v.setColor(rgbColor(255, 255, 255)); break;
    case 7: case 11: case 12: case 17: case 25: v.setInt(1); break;
    case 8: v.setInt(4); break;
    case 9: case 15: case 20: v.setColor(methodColor(0xC5)); break;
    case 10: v.setColor(methodColor(0xC8)); break;
    case 13: case 16: case 39: case 52: case 56: case 57: v.setDouble(1.0); break;
    case 14: v.setInt(8); break;
    case 18: v.setInt(6); break;
    case 19: case 53: v.setInt(2); break;
    case 21: v.setInt(5); break;
    case 26: case 38: v.setDouble(0.0); break;
    case 29: case 30: v.setBool(true); break;
    case 37: case 42: case 46: case 47: case 48: case 50: v.setInt(50); break;
    case 41: v.setColor(rgbColor(0, 0, 0)); break;
    case 43: v.setInt(3); break;
    case 44: v.setColor(rgbColor(0, 0, 255)); break;
    case 51: v.setColor(methodColor(0xC0)); break;
    case 54: v.setString(OdString(L"strokes_ogs.tif")); break;
    default: v.setBool(false); break;  // the remaining flags
  }
  const OdInt32 operation = (index == 51 || index == 52) ? 0 : 1;
  data.setTrait(Property(index), &v, OdGiVisualStyle::Operation(operation));
}

bool isBitField(OdInt32 index)
{
  return index == 3 || index == 8 || index == 14 || index == 25 || index == 27;
}

struct DefaultStyle
{
  OdInt32 type;
  const wchar_t* name;
  bool internalUseOnly;
};
const DefaultStyle kDefaultStyles[] = {
    {0, L"Flat", true},           {1, L"FlatWithEdges", true},      {2, L"Gouraud", true},
    {3, L"GouraudWithEdges", true}, {4, L"2dWireframe", false},     {5, L"Wireframe", false},
    {6, L"Hidden", false},        {7, L"Basic", true},              {8, L"Realistic", false},
    {9, L"Conceptual", false},    {11, L"Dim", true},               {12, L"Brighten", true},
    {13, L"Thicken", true},       {14, L"Linepattern", true},       {15, L"Facepattern", true},
    {16, L"ColorChange", true},   {20, L"JitterOff", true},         {21, L"OverhangOff", true},
    {22, L"EdgeColorOff", true},  {23, L"Shades of Gray", false},   {24, L"Sketchy", false},
    {25, L"X-Ray", false},        {26, L"Shaded with edges", false}, {27, L"Shaded", false}};
const int kDefaultCount = int(sizeof(kDefaultStyles) / sizeof(kDefaultStyles[0]));

// The default style a dictionary key names: compared without regard to the
// case of A to Z; keys of more than 23 characters or with characters above
// 127 name none. -1 for none.
int defaultStyleOfKey(const OdString& key)
{
  if (key.getLength() > 23) return -1;
  for (int i = 0; i < key.getLength(); ++i)
    if (OdUInt32(key[i]) > 127) return -1;
  for (int s = 0; s < kDefaultCount; ++s)
  {
    const wchar_t* name = kDefaultStyles[s].name;
    int i = 0;
    for (; i < key.getLength() && name[i]; ++i)
    {
      wchar_t a = key[i], b = name[i];
      if (a >= L'A' && a <= L'Z') a = wchar_t(a - L'A' + L'a');
      if (b >= L'A' && b <= L'Z') b = wchar_t(b - L'A' + L'a');
      if (a != b) break;
    }
    if (i == key.getLength() && !name[i]) return s;
  }
  return -1;
}
}  // namespace

OdDbVisualStyleImpl::OdDbVisualStyleImpl()
{
  for (OdInt32 index = 0; index < OdGiVisualStyle::kPropertyCount; ++index) setDefaultValue(m_data, index);
}

OdRxObjectPtr OdDbVisualStyle::pseudoConstructor()
{
  return OdRxObjectPtr(new OdObjectWithImpl<OdDbVisualStyle, OdDbVisualStyleImpl>, kOdRxObjAttach);
}

OdDbVisualStyle::OdDbVisualStyle() : OdDbObject(new OdDbVisualStyleImpl) {}
OdDbVisualStyle::OdDbVisualStyle(OdDbObjectImpl* pImpl) : OdDbObject(pImpl) {}
OdDbVisualStyle::~OdDbVisualStyle() = default;

#define VS_IMPL OdDbVisualStyleImpl::getImpl(this)

void OdDbVisualStyle::setDescription(const OdString& description)
{
  assertWriteEnabled();
  VS_IMPL->m_description = description;
}

OdString OdDbVisualStyle::description() const
{
  assertReadEnabled();
  return VS_IMPL->m_description;
}

void OdDbVisualStyle::setType(OdInt32 type)
{
  assertWriteEnabled();
  VS_IMPL->m_data.setType(OdGiVisualStyle::Type(type));
}

OdInt32 OdDbVisualStyle::type() const
{
  assertReadEnabled();
  return VS_IMPL->m_data.type();
}

void OdDbVisualStyle::setFaceStyle(const OdGiFaceStyle& style)
{
  assertWriteEnabled();
  VS_IMPL->m_data.setFaceStyle(style);
}

void OdDbVisualStyle::setEdgeStyle(const OdGiEdgeStyle& style)
{
  assertWriteEnabled();
  VS_IMPL->m_data.setEdgeStyle(style);
}

void OdDbVisualStyle::setDisplayStyle(const OdGiDisplayStyle& style)
{
  assertWriteEnabled();
  VS_IMPL->m_data.setDisplayStyle(style);
}

const OdGiFaceStyle& OdDbVisualStyle::faceStyle() const
{
  assertReadEnabled();
  return static_cast<const OdGiVisualStyleData&>(VS_IMPL->m_data).faceStyle();
}

const OdGiEdgeStyle& OdDbVisualStyle::edgeStyle() const
{
  assertReadEnabled();
  return static_cast<const OdGiVisualStyleData&>(VS_IMPL->m_data).edgeStyle();
}

const OdGiDisplayStyle& OdDbVisualStyle::displayStyle() const
{
  assertReadEnabled();
  return static_cast<const OdGiVisualStyleData&>(VS_IMPL->m_data).displayStyle();
}

void OdDbVisualStyle::setInternalUseOnly(bool internalUseOnly)
{
  assertWriteEnabled();
  VS_IMPL->m_internalUseOnly = internalUseOnly;
}

bool OdDbVisualStyle::isInternalUseOnly() const
{
  assertReadEnabled();
  return VS_IMPL->m_internalUseOnly;
}

void OdDbVisualStyle::setPropertyValue(OdInt32 index, const OdGiVariant* pValue, OdInt32 operation)
{
  assertWriteEnabled();
  if (index < 0 || index >= OdGiVisualStyle::kPropertyCount || !pValue ||
      !VS_IMPL->m_data.setTrait(Property(index), pValue, OdGiVisualStyle::Operation(operation)))
    throw OdError(eInvalidInput);
}

void OdDbVisualStyle::setPropertyInt(OdInt32 index, OdInt32 value, OdInt32 operation)
{
  OdStaticRxObject<OdGiVariant> v;
  v.setInt(value);
  setPropertyValue(index, &v, operation);
}

void OdDbVisualStyle::setPropertyBool(OdInt32 index, bool value, OdInt32 operation)
{
  OdStaticRxObject<OdGiVariant> v;
  v.setBool(value);
  setPropertyValue(index, &v, operation);
}

void OdDbVisualStyle::setPropertyDouble(OdInt32 index, double value, OdInt32 operation)
{
  OdStaticRxObject<OdGiVariant> v;
  v.setDouble(value);
  setPropertyValue(index, &v, operation);
}

void OdDbVisualStyle::setPropertyString(OdInt32 index, const OdString& value, OdInt32 operation)
{
  OdStaticRxObject<OdGiVariant> v;
  v.setString(value);
  setPropertyValue(index, &v, operation);
}

void OdDbVisualStyle::setPropertyRgb(OdInt32 index, double red, double green, double blue, OdInt32 operation)
{
  // NaN clamps to 0 like any value below the range.
  auto channel = [](double c) {
    const double clamped = (c >= 0.0) ? std::min(c, 1.0) : 0.0;
    return OdUInt8(std::lround(clamped * 255.0));
  };
  OdStaticRxObject<OdGiVariant> v;
  v.setColor(rgbColor(channel(red), channel(green), channel(blue)));
  setPropertyValue(index, &v, operation);
}

void OdDbVisualStyle::setPropertyColor(OdInt32 index, const OdCmColor* pColor, OdInt32 operation)
{
  if (!pColor) throw OdError(eInvalidInput);
  OdStaticRxObject<OdGiVariant> v;
  v.setColor(pColor->entityColor());
  setPropertyValue(index, &v, operation);
}

OdGiVariantPtr OdDbVisualStyle::propertyValue(OdInt32 index, OdInt32* pOperation) const
{
  assertReadEnabled();
  const OdGiVisualStyleData& data = VS_IMPL->m_data;
  if (pOperation) *pOperation = data.operation(Property(index));
  const OdGiVariant* pValue = data.value(Property(index));
  return pValue ? OdGiVariant::createObject(*pValue) : OdGiVariantPtr();
}

void OdDbVisualStyle::setPropertyFlag(OdInt32 index, OdUInt32 bits, bool on)
{
  assertWriteEnabled();
  if (!isBitField(index)) throw OdError(eInvalidInput);
  OdGiVisualStyleData& data = VS_IMPL->m_data;
  const OdGiVariant* pValue = data.value(Property(index));
  const OdUInt32 current = OdUInt32(pValue->asInt());
  OdStaticRxObject<OdGiVariant> v;
  v.setInt(OdInt32(on ? (current | bits) : (current & ~bits)));
  data.setTrait(Property(index), &v, data.operation(Property(index)));
}

bool OdDbVisualStyle::propertyFlag(OdInt32 index, OdUInt32 bits) const
{
  assertReadEnabled();
  if (!isBitField(index)) return false;
  return (OdUInt32(VS_IMPL->m_data.value(Property(index))->asInt()) & bits) != 0;
}

OdString OdDbVisualStyle::name() const
{
  assertReadEnabled();
  const OdDbObjectId owner = ownerId();
  if (owner.isNull() || owner.isErased()) throw OdError(eInvalidOwnerObject);
  OdDbObjectPtr pOwner = owner.openObjectOrThrow();
  const OdDbDictionary* pDict = dynamic_cast<const OdDbDictionary*>(pOwner.get());
  if (!pDict) throw OdError(eInvalidOwnerObject);
  return pDict->nameAt(objectId());
}

OdDbObjectId oddbAddVisualStyle(OdDbDictionary* pDictionary, OdInt32 type, const OdString& name,
                                bool internalUseOnly)
{
  OdRxClass* pClass = OdDbVisualStyle::classDesc();
  if (!pClass) throw OdError(eNotInitializedYet);
  OdDbVisualStylePtr pStyle = OdDbVisualStylePtr(pClass->create());
  pStyle->setDescription(name);
  pStyle->setType(type);
  pStyle->setInternalUseOnly(internalUseOnly);
  return pDictionary->setAt(name, pStyle);
}

// The 24 default styles: the ones the "ACAD_VISUALSTYLE" dictionary lacks are
// added, in type order.
void oddbAddDefaultVisualStyles(OdDbDatabase* pDb)
{
  if (!pDb || !OdDbVisualStyle::classDesc()) return;
  OdDbObjectPtr pObject = pDb->getVisualStyleDictionaryId(false).openObject(kOpenForWrite);
  OdDbDictionary* pDict = dynamic_cast<OdDbDictionary*>(pObject.get());
  if (!pDict) return;
  bool present[kDefaultCount] = {};
  for (OdDbDictionaryIteratorPtr pIter = pDict->newIterator(); !pIter->done(); pIter->next())
  {
    if (pIter->objectId().isErased()) continue;
    const int s = defaultStyleOfKey(pIter->name());
    if (s >= 0) present[s] = true;
  }
  for (int s = 0; s < kDefaultCount; ++s)
    if (!present[s])
      oddbAddVisualStyle(pDict, kDefaultStyles[s].type, OdString(kDefaultStyles[s].name),
                         kDefaultStyles[s].internalUseOnly);
}
