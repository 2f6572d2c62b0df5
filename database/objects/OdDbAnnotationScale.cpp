// Annotation scale contexts: cached values that mirror a SCALE object while tied to one.
#include "OdDbAnnotationScale.h"

#include <cmath>

#include "DbObjectKinds.h"
#include "OdDbAnnotationScaleView.h"
#include "OdDbScale.h"
#include "RxDefineMembers.h"
#include "RxObjectImpl.h"

OdRxObjectPtr OdDbAnnotationScale::pseudoConstructor()
{
  return OdRxObjectImpl<OdDbAnnotationScale>::createObject();
}
ODRX_DEFINE_MEMBERS_EX(OdDbAnnotationScale, OdDbObjectContext, L"OdDbAnnotationScale",
                       &OdDbAnnotationScale::pseudoConstructor, 0, 0, 0, L"", L"", 0)

OdRxObjectPtr OdDbAnnotationScaleView::pseudoConstructor()
{
  return OdRxObjectImpl<OdDbAnnotationScaleView>::createObject();
}
ODRX_DEFINE_MEMBERS_EX(OdDbAnnotationScaleView, OdDbAnnotationScale, L"OdDbAnnotationScaleView",
                       &OdDbAnnotationScaleView::pseudoConstructor, 0, 0, 0, L"", L"", 0)

namespace
{
const double kZeroUnits = 1e-10;

// The SCALE object a tied context stands for, opened the throwing way.
OdDbScalePtr openScale(const OdDbObjectId& id, int mode)
{
  OdDbObjectPtr pObject = id.openObjectOrThrow(mode);
  return OdDbScalePtr(oddbCastOrThrow<OdDbScale>(pObject.get()));
}
}  // namespace

OdDbAnnotationScale::OdDbAnnotationScale() = default;

OdDbAnnotationScale::~OdDbAnnotationScale() = default;

void OdDbAnnotationScale::copyFrom(const OdRxObject* pSource)
{
  if (oddbObjectIsKindOf(pSource, OdDbAnnotationScale::classDesc()))
  {
    m_data = static_cast<const OdDbAnnotationScale*>(pSource)->m_data;
    return;
  }
  if (pSource && pSource->getRxClass() == OdDbScale::classDesc() && OdDbScale::classDesc())
  {
    const OdDbScale* pScale = static_cast<const OdDbScale*>(pSource);
    m_data.name = pScale->scaleName();
    m_data.paperUnits = pScale->paperUnits();
    m_data.drawingUnits = pScale->drawingUnits();
    m_data.unitScale = pScale->isUnitScale();
    m_data.temporary = pScale->isTemporaryScale();
    m_data.scaleId = OdDbObjectId();
  }
}

OdString OdDbAnnotationScale::getName() const
{
  if (!m_data.name.isEmpty()) return m_data.name;
  if (m_data.scaleId.isValid()) return openScale(m_data.scaleId, kOpenForRead)->scaleName();
  return OdString();
}

OdResult OdDbAnnotationScale::setName(const OdString& name)
{
  m_data.name = name;
  if (m_data.scaleId.isValid()) openScale(m_data.scaleId, kOpenForWrite)->setScaleName(name);
  return eOk;
}

OdUInt64 OdDbAnnotationScale::uniqueIdentifier() const
{
  return OdUInt64(reinterpret_cast<std::uintptr_t>(static_cast<OdDbStub*>(m_data.scaleId)));
}

OdString OdDbAnnotationScale::collectionName() const
{
  return OdString(L"ACDB_ANNOTATIONSCALES");
}

double OdDbAnnotationScale::paperUnits() const
{
  if (m_data.scaleId.isValid()) return openScale(m_data.scaleId, kOpenForRead)->paperUnits();
  return m_data.paperUnits;
}

OdResult OdDbAnnotationScale::setPaperUnits(double paperUnits)
{
  // A NaN fails the test the same way a negative value does.
  if (!(paperUnits > 0.0)) return eInvalidInput;
  m_data.paperUnits = paperUnits;
  if (m_data.scaleId.isValid()) openScale(m_data.scaleId, kOpenForWrite)->setPaperUnits(paperUnits);
  return eOk;
}

double OdDbAnnotationScale::drawingUnits() const
{
  if (m_data.scaleId.isValid()) return openScale(m_data.scaleId, kOpenForRead)->drawingUnits();
  return m_data.drawingUnits;
}

OdResult OdDbAnnotationScale::setDrawingUnits(double drawingUnits)
{
  if (!(drawingUnits > 0.0)) return eInvalidInput;
  m_data.drawingUnits = drawingUnits;
  if (m_data.scaleId.isValid())
    openScale(m_data.scaleId, kOpenForWrite)->setDrawingUnits(drawingUnits);
  return eOk;
}

OdResult OdDbAnnotationScale::getScale(double& scale) const
{
  if (m_data.scaleId.isValid())
  {
    OdDbObjectPtr pObject = m_data.scaleId.openObject(kOpenForRead);
    if (oddbObjectIsKindOf(pObject.get(), OdDbScale::classDesc()))
    {
      scale = static_cast<OdDbScale*>(pObject.get())->scaleRatio();
      return eOk;
    }
  }
  // The cache decides; a NaN in the drawing units fails both comparisons.
  if (m_data.drawingUnits > kZeroUnits || m_data.drawingUnits < -kZeroUnits)
  {
    scale = m_data.paperUnits / m_data.drawingUnits;
    return eOk;
  }
  return eAnArithmeticOverflow;
}

bool OdDbAnnotationScale::isTemporaryScale() const
{
  return m_data.temporary;
}

bool OdDbAnnotationScale::matchesScaleId(const OdDbObjectId& id) const
{
  return m_data.scaleId == id;
}

OdDbAnnotationScaleView::OdDbAnnotationScaleView() = default;

OdDbAnnotationScaleView::~OdDbAnnotationScaleView() = default;

OdString OdDbAnnotationScaleView::collectionName() const
{
  return OdString(L"ACDB_ANNOTATIONSCALE_VIEW_COLLECTION");
}
