// The drawing context bound to a drawing database: settings read from the drawing.
#include "OdGiContextForDbDatabase.h"

#include "OdDbDatabase.h"
#include "OdDbDictionary.h"
#include "OdDbHostAppServices.h"
#include "RxDefineMembers.h"

ODRX_NO_CONS_DEFINE_MEMBERS(OdGiContextForDbDatabase, OdGiDefaultContext)

namespace
{
// Placeholder until the raster variables object exists: the image quality
// kept under "ACAD_IMAGE_VARS" (0 draft, 1 high). Answers the quality of a new
// object, high, for whatever stands there meanwhile.
int rasterVariablesImageQuality(const OdDbObject* /*pImageVars*/)
{
  return 1;
}
}  // namespace

void OdGiContextForDbDatabase::DatabaseHolder::databaseDeleting(const OdDbDatabase* pDb)
{
  if (pDb == m_pDb) m_pDb = nullptr;
}

OdGiContextForDbDatabase::OdGiContextForDbDatabase() = default;

OdGiContextForDbDatabase::~OdGiContextForDbDatabase()
{
  setDatabase(nullptr);
}

void OdGiContextForDbDatabase::setDatabase(OdDbDatabase* pDb)
{
  if (pDb == m_holder.m_pDb) return;
  if (m_holder.m_pDb) m_holder.m_pDb->removeReactor(&m_holder);
  m_holder.m_pDb = pDb;
  if (pDb) pDb->addReactor(&m_holder);
}

OdDbBaseDatabase* OdGiContextForDbDatabase::database() const
{
  return m_holder.m_pDb;
}

OdGiDrawablePtr OdGiContextForDbDatabase::openDrawable(OdDbStub* pId)
{
  OdDbObjectPtr pObject = OdDbObjectId(pId).openObject();
  return OdGiDrawablePtr(pObject.get());
}

namespace
{
OdDbDatabase* drawingOf(const OdGiContext* pContext)
{
  return static_cast<OdDbDatabase*>(pContext->database());
}
}  // namespace

OdUInt32 OdGiContextForDbDatabase::defaultLineWeight() const
{
  OdDbDatabase* pDb = drawingOf(this);
  if (!pDb || !pDb->appServices()) return OdGiDefaultContext::defaultLineWeight();
  return OdUInt32(pDb->appServices()->getLWDEFAULT());
}

double OdGiContextForDbDatabase::linetypeScale() const
{
  OdDbDatabase* pDb = drawingOf(this);
  return pDb ? pDb->getLTSCALE() : OdGiDefaultContext::linetypeScale();
}

bool OdGiContextForDbDatabase::isPlotting() const
{
  return (m_flags & kPlotGenerationFlag) != 0;
}

bool OdGiContextForDbDatabase::fillTrueTypeText() const
{
  OdDbDatabase* pDb = drawingOf(this);
  if (!pDb || !pDb->appServices()) return OdGiDefaultContext::fillTrueTypeText();
  return pDb->appServices()->getTEXTFILL();
}

OdUInt32 OdGiContextForDbDatabase::numberOfIsolines() const
{
  OdDbDatabase* pDb = drawingOf(this);
  return pDb ? OdUInt32(OdUInt16(pDb->getISOLINES())) : OdGiDefaultContext::numberOfIsolines();
}

bool OdGiContextForDbDatabase::fillMode() const
{
  OdDbDatabase* pDb = drawingOf(this);
  return pDb ? pDb->getFILLMODE() : OdGiDefaultContext::fillMode();
}

bool OdGiContextForDbDatabase::quickTextMode() const
{
  OdDbDatabase* pDb = drawingOf(this);
  return pDb ? pDb->getQTEXTMODE() : OdGiDefaultContext::quickTextMode();
}

OdUInt32 OdGiContextForDbDatabase::textQuality() const
{
  OdDbDatabase* pDb = drawingOf(this);
  return pDb ? OdUInt32(OdUInt16(pDb->getTEXTQLTY())) : OdGiDefaultContext::textQuality();
}

bool OdGiContextForDbDatabase::highImageQuality() const
{
  OdDbDatabase* pDb = drawingOf(this);
  if (!pDb) return true;
  OdDbDictionaryPtr pRoot = pDb->getNamedObjectsDictionaryId().openObjectOrThrow(kOpenForRead);
  OdDbObjectId varsId = pRoot->getAt(OdString(L"ACAD_IMAGE_VARS"));
  if (varsId.isNull()) return true;
  OdDbObjectPtr pVars = varsId.openObjectOrThrow(kOpenForRead);
  return rasterVariablesImageQuality(pVars.get()) != 0;
}

bool OdGiContextForDbDatabase::contextOption() const
{
  return (m_flags & kContextOptionFlag) != 0;
}

OdUInt32 OdGiContextForDbDatabase::drawContextFlags() const
{
  OdUInt32 flags = OdGiDefaultContext::drawContextFlags();
  OdDbDatabase* pDb = drawingOf(this);
  if (!pDb) return flags;
  const bool bSilhouettes = pDb->getDISPSILH();
  if (bSilhouettes)
    flags |= kDisplaySilhouettes;
  else
    flags &= ~OdUInt32(kDisplaySilhouettes);
  if (m_flags & (kSilhouetteEdgesFlag | kPlotGenerationFlag))
  {
    if (bSilhouettes)
      flags |= kPlotGeneration;
    else
      flags &= ~OdUInt32(kPlotGeneration);
  }
  return flags;
}

void OdGiContextForDbDatabase::setPlotGeneration(bool bOn)
{
  setContextFlags(kPlotGenerationFlag, bOn);
}

bool OdGiContextForDbDatabase::isSelectionContext() const
{
  return (m_flags & kSelectionFlag) != 0;
}

bool OdGiContextForDbDatabase::isLineweightDisplayed() const
{
  return (m_flags & kLineweightDisplayFlag) != 0;
}

void OdGiContextForDbDatabase::setLineweightDisplayed(bool bOn)
{
  setContextFlags(kLineweightDisplayFlag, bOn);
}

int OdGiContextForDbDatabase::drawMode() const
{
  const OdUInt32 mode = m_flags & (kDrawModeOneFlag | kDrawModeTwoFlag);
  if (mode == kDrawModeOneFlag) return 1;
  if (mode == kDrawModeTwoFlag) return 2;
  return 0;
}

void OdGiContextForDbDatabase::setDrawMode(int mode)
{
  m_flags &= ~OdUInt32(kDrawModeOneFlag | kDrawModeTwoFlag);
  if (mode == 1) m_flags |= kDrawModeOneFlag;
  if (mode == 2) m_flags |= kDrawModeTwoFlag;
}

bool OdGiContextForDbDatabase::contextOptionOf(const OdGiContext* pOther) const
{
  return pOther->contextOption();
}

void OdGiContextForDbDatabase::setContextFlags(OdUInt32 mask, bool bOn)
{
  if (bOn)
    m_flags |= mask;
  else
    m_flags &= ~mask;
}

void oddbRegisterDrawingContextClasses()
{
  OdGiContextForDbDatabase::registerClass();
}

void oddbUnregisterDrawingContextClasses()
{
  if (OdGiContextForDbDatabase::classDesc()) OdGiContextForDbDatabase::unregisterClass();
}
