// Attributes and attribute definitions in DWG, DXF and R12 DXF files.
#include <cmath>

#include "DbAttributeMTextPending.h"
#include "DbEntityFieldSupport.h"
#include "OdDbAttributeImpl.h"
#include "OdDbDatabase.h"
#include "OdDbDwgFiler.h"
#include "OdDbDxfFiler.h"

using namespace entity_fields;

namespace
{
const wchar_t kAttributeMarker[] = L"AcDbAttribute";
const wchar_t kDefinitionMarker[] = L"AcDbAttributeDefinition";

bool isBag(const OdDbFiler* pFiler)
{
  return pFiler->filerType() == OdDbFiler::kBagFiler;
}
bool isFile(const OdDbFiler* pFiler)
{
  return pFiler->filerType() == OdDbFiler::kFileFiler;
}
OdUInt8 modeByte(OdInt16 value)
{
  return OdUInt8(value & 0xFF);
}
}  // namespace

// ---------------------------------------------------------------------------
// DWG

OdResult OdDbAttributeImpl::readAttributeDwg(OdDbDwgFiler* pFiler)
{
  const int version = pFiler->dwgVersion();
  if (version > 27) m_attributeVersion = pFiler->readUInt8();
  if (version > 31)
  {
    const OdUInt8 type = pFiler->readUInt8();
    if (type != 1)
    {
      const OdResult res = AttributeMTextStandIn::readDwg(pFiler, this);
      if (res != eOk) return res;
      m_tag = pFiler->readString();
      pFiler->readInt16();
      setDwgFlags(pFiler->readUInt8());
      setFlag(kLockPosition, pFiler->readBool());
      return eOk;
    }
    m_pMText.release();
  }
  m_tag = pFiler->readString();
  m_fieldLength = pFiler->readInt16();
  setDwgFlags(pFiler->readUInt8());
  if (version > 25) setFlag(kLockPosition, pFiler->readBool());
  return eOk;
}

void OdDbAttributeImpl::writeAttributeDwg(OdDbDwgFiler* pFiler) const
{
  const int version = pFiler->dwgVersion();
  if (version > 27) pFiler->writeUInt8(m_attributeVersion);
  // The embedded multi-line text waits for the MText entity: every attribute
  // is written in its single-line form.
  if (version > 31) pFiler->writeUInt8(1);
  pFiler->writeString(m_tag);
  pFiler->writeInt16(m_fieldLength);
  pFiler->writeUInt8(dwgFlags());
  if (version > 25) pFiler->writeBool(hasFlag(kLockPosition));
}

OdResult OdDbAttribute::readDwgFields(OdDbDwgFiler* pFiler)
{
  const OdResult res = OdDbText::readDwgFields(pFiler);
  if (res != eOk) return res;
  return OdDbAttributeImpl::getImpl(this)->readAttributeDwg(pFiler);
}

void OdDbAttribute::writeDwgFields(OdDbDwgFiler* pFiler) const
{
  OdDbText::writeDwgFields(pFiler);
  OdDbAttributeImpl::getImpl(this)->writeAttributeDwg(pFiler);
}

OdResult OdDbAttributeDefinition::readDwgFields(OdDbDwgFiler* pFiler)
{
  OdResult res = OdDbText::readDwgFields(pFiler);
  if (res != eOk) return res;
  OdDbAttributeDefinitionImpl* pImpl = OdDbAttributeDefinitionImpl::getImpl(this);
  res = pImpl->readAttributeDwg(pFiler);
  if (res != eOk) return res;
  if (pFiler->dwgVersion() > 27) pImpl->m_definitionVersion = pFiler->readUInt8();
  pImpl->m_prompt = pFiler->readString();
  return eOk;
}

void OdDbAttributeDefinition::writeDwgFields(OdDbDwgFiler* pFiler) const
{
  OdDbText::writeDwgFields(pFiler);
  const OdDbAttributeDefinitionImpl* pImpl = OdDbAttributeDefinitionImpl::getImpl(this);
  pImpl->writeAttributeDwg(pFiler);
  if (pFiler->dwgVersion() > 27) pFiler->writeUInt8(pImpl->m_definitionVersion);
  pFiler->writeString(pImpl->m_prompt);
}

// ---------------------------------------------------------------------------
// DXF

namespace
{
// The groups after the text groups, shared by both classes.
void writeAttributeDxf(const OdDbText* pText, OdDbDxfFiler* pFiler, bool bDefinition)
{
  const OdDbAttributeImpl* pImpl = OdDbAttributeImpl::getImpl(pText);
  const int version = pFiler->dwgVersion();
  const bool bag = isBag(pFiler);
  pFiler->writeSubclassMarker(OdString(bDefinition ? kDefinitionMarker : kAttributeMarker));
  if (bDefinition)
    pFiler->writeString(3, static_cast<const OdDbAttributeDefinitionImpl*>(pImpl)->m_prompt);
  pFiler->writeStringChars(2, pImpl->m_tag);
  pFiler->writeInt16(70, pImpl->dwgFlags());
  if (bag && (!bDefinition || version > 19)) pFiler->writeInt16(73, pImpl->m_fieldLength);
  if (!bDefinition || version > 19)
  {
    if (bag && bDefinition)
      pFiler->writeInt16(74, pImpl->m_verticalMode);
    else
      pFiler->writeInt16IfNotDefault(74, pImpl->m_verticalMode, 0);
  }
  if (version > 25) pFiler->writeUInt8(280, pImpl->hasFlag(OdDbAttributeImpl::kLockPosition) ? 1 : 0);
  if (isFile(pFiler) && version > 31)
  {
    pFiler->writeInt16(71, OdInt16(pImpl->mtextType()));
    pFiler->writeInt16(72, 0);
    pFiler->writePoint3d(11, pText->alignmentPoint());
  }
}

// The groups of the subclass after its marker; the attribute also takes a
// few text groups here.
void readAttributeDxf(OdDbText* pText, OdDbDxfFiler* pFiler, bool bDefinition)
{
  OdDbAttributeImpl* pImpl = OdDbAttributeImpl::getImpl(pText);
  const int version = pFiler->dwgVersion();
  while (!pFiler->atEndOfSubclass())
  {
    const int code = pFiler->nextGroupCode();
    switch (code)
    {
      case 2:
        pImpl->m_tag = pFiler->readString();
        break;
      case 3:
        if (bDefinition) static_cast<OdDbAttributeDefinitionImpl*>(pImpl)->m_prompt = pFiler->readString();
        break;
      case 7:
        if (!bDefinition) pImpl->setTextStyleByName(pFiler, pFiler->readString(), pText);
        break;
      case 11:
      {
        OdGePoint3d dropped;
        pFiler->readPoint3d(dropped);
        break;
      }
      case 41:
        if (!bDefinition)
        {
          const double value = pFiler->readDouble();
          pImpl->m_widthFactor = std::isfinite(value) ? value : 1.0;
        }
        break;
      case 50:
        if (!bDefinition) pImpl->setRotationRaw(finiteOrZero(pFiler->readAngle()));
        break;
      case 51:
        if (!bDefinition) pImpl->m_oblique = finiteOrZero(pFiler->readAngle());
        break;
      case 70:
        pImpl->setDwgFlags(pFiler->readInt16());
        break;
      case 71:
        if (!bDefinition && version < 32) pImpl->setMirrorFlags(pFiler->readInt16());
        break;
      case 72:
        if (!bDefinition && version < 32) pImpl->m_horizontalMode = modeByte(pFiler->readInt16());
        break;
      case 73:
        pImpl->m_fieldLength = pFiler->readInt16();
        break;
      case 74:
        pImpl->m_verticalMode = modeByte(pFiler->readInt16());
        break;
      case 280:
        pImpl->setFlag(OdDbAttributeImpl::kLockPosition, pFiler->readInt8() != 0);
        break;
      case 101:
      case 210:
        break;
      default:
        if (!bDefinition) pImpl->readCommonDxfGroup(pFiler, code);
        break;
    }
  }
  if ((isBag(pFiler) || isFile(pFiler)) && pFiler->atEmbeddedObjectStart()) AttributeMTextStandIn::skipDxf(pFiler);
}

void writeAttributeDxfR12(const OdDbText* pText, OdDbDxfFiler* pFiler, bool bDefinition)
{
  const OdDbAttributeImpl* pImpl = OdDbAttributeImpl::getImpl(pText);
  const int version = pFiler->dwgVersion();
  if (bDefinition) pFiler->writeString(3, static_cast<const OdDbAttributeDefinitionImpl*>(pImpl)->m_prompt);
  pFiler->writeString(2, pImpl->m_tag);
  pFiler->writeInt16(70, pImpl->dwgFlags());
  if (version > (bDefinition ? 13 : 11)) pFiler->writeInt16IfNotDefault(74, pImpl->m_verticalMode, 0);
}
}  // namespace

bool OdDbAttributeImpl::readR12AttributeGroup(OdDbDxfFiler* pFiler, int groupCode)
{
  switch (groupCode)
  {
    case 2:
      m_tag = pFiler->readString();
      return true;
    case 67:
      pFiler->readInt16();
      return true;
    case 70:
      setDwgFlags(pFiler->readInt16());
      return true;
    case 73:
      m_fieldLength = pFiler->readInt16();
      return true;
    case 74:
      m_verticalMode = modeByte(pFiler->readInt16());
      return true;
    default:
      return false;
  }
}

bool OdDbAttributeDefinitionImpl::readR12AttributeGroup(OdDbDxfFiler* pFiler, int groupCode)
{
  switch (groupCode)
  {
    case 3:
      m_prompt = pFiler->readString();
      return true;
    case 67:
      return false;
    default:
      return OdDbAttributeImpl::readR12AttributeGroup(pFiler, groupCode);
  }
}

OdResult OdDbAttribute::readDxfFields(OdDbDxfFiler* pFiler)
{
  const OdResult res = OdDbText::readDxfFields(pFiler);
  if (res != eOk) return res;
  if (!pFiler->atSubclassMarker(OdString(kAttributeMarker))) return eOk;
  readAttributeDxf(this, pFiler, false);
  return eOk;
}

void OdDbAttribute::writeDxfFields(OdDbDxfFiler* pFiler) const
{
  assertOpenForRead();
  OdDbEntity::writeDxfFields(pFiler);
  writeTextDxfGroups(pFiler);
  writeAttributeDxf(this, pFiler, false);
}

OdResult OdDbAttribute::readDxfFieldsR12(OdDbDxfFiler* pFiler)
{
  assertWriteEnabled();
  OdDbAttributeImpl::getImpl(this)->setFlag(OdDbAttributeImpl::kLockPosition, false);
  return OdDbText::readDxfFieldsR12(pFiler);
}

void OdDbAttribute::writeDxfFieldsR12(OdDbDxfFiler* pFiler) const
{
  OdDbText::writeDxfFieldsR12(pFiler);
  writeAttributeDxfR12(this, pFiler, false);
}

OdResult OdDbAttributeDefinition::readDxfFields(OdDbDxfFiler* pFiler)
{
  const OdResult res = OdDbText::readDxfFields(pFiler);
  if (res != eOk) return res;
  if (!pFiler->atSubclassMarker(OdString(kDefinitionMarker))) return eOk;
  readAttributeDxf(this, pFiler, true);
  return eOk;
}

void OdDbAttributeDefinition::writeDxfFields(OdDbDxfFiler* pFiler) const
{
  assertOpenForRead();
  OdDbEntity::writeDxfFields(pFiler);
  writeTextDxfGroups(pFiler);
  writeAttributeDxf(this, pFiler, true);
}

OdResult OdDbAttributeDefinition::readDxfFieldsR12(OdDbDxfFiler* pFiler)
{
  assertWriteEnabled();
  OdDbAttributeDefinitionImpl::getImpl(this)->setFlag(OdDbAttributeImpl::kLockPosition, false);
  return OdDbText::readDxfFieldsR12(pFiler);
}

void OdDbAttributeDefinition::writeDxfFieldsR12(OdDbDxfFiler* pFiler) const
{
  OdDbText::writeDxfFieldsR12(pFiler);
  writeAttributeDxfR12(this, pFiler, true);
}
