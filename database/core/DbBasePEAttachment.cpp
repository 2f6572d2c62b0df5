// The static generic-interface implementations and their attachment.
#include "DbBasePEAttachment.h"

#include "OdDbBaseBlockPEImpl.h"
#include "OdDbBaseLayerPEImpl.h"
#include "OdDbBaseLongTransactionPEImpl.h"
#include "OdDbBaseMaterialPEImpl.h"
#include "OdDbBaseSortEntsPEImpl.h"
#include "OdDbBaseVisualStylePEImpl.h"
#include "OdDbBlockTableRecord.h"
#include "OdDbLayerTableRecord.h"
#include "OdDbLongTransaction.h"
#include "OdDbMaterial.h"
#include "OdDbSortentsTable.h"
#include "OdDbVisualStyle.h"
#include "OdError.h"
#include "OdRxClass.h"
#include "OdStaticRxObject.h"

namespace
{
template <class T>
OdRxObject* staticInstance()
{
  static OdStaticRxObject<T> s_instance;
  return &s_instance;
}

struct Attachment
{
  OdRxClass* (*hostClass)();
  OdRxClass* (*interfaceClass)();
  OdRxObject* (*instance)();
};

// In the order of attachment, which the stop keeps too.
const Attachment kAttachments[] = {
    {&OdDbLayerTableRecord::classDesc, &OdDbBaseLayerPE::classDesc,
     &staticInstance<OdDbBaseLayerPEImpl>},
    {&OdDbVisualStyle::classDesc, &OdDbBaseVisualStylePE::classDesc,
     &staticInstance<OdDbBaseVisualStylePEImpl>},
    {&OdDbBlockTableRecord::classDesc, &OdDbBaseBlockPE::classDesc,
     &staticInstance<OdDbBaseBlockPEImpl>},
    {&OdDbSortentsTable::classDesc, &OdDbBaseSortEntsPE::classDesc,
     &staticInstance<OdDbBaseSortEntsPEImpl>},
    {&OdDbLongTransaction::classDesc, &OdDbBaseLongTransactionPE::classDesc,
     &staticInstance<OdDbBaseLongTransactionPEImpl>},
    {&OdDbMaterial::classDesc, &OdDbBaseMaterialPE::classDesc,
     &staticInstance<OdDbBaseMaterialPEImpl>}};
}  // namespace

void oddbAttachBaseProtocolExtensions()
{
  for (const Attachment& a : kAttachments)
  {
    OdRxClass* pHost = a.hostClass();
    const OdRxClass* pInterface = a.interfaceClass();
    // The classes are registered earlier in the start; a start without them
    // fails (and is undone) instead of attaching half.
    if (!pHost || !pInterface)
    {
      oddbDetachBaseProtocolExtensions();
      throw OdError(eNotInitializedYet);
    }
    pHost->addProtocolExtension(pInterface, a.instance());
  }
}

void oddbDetachBaseProtocolExtensions()
{
  for (const Attachment& a : kAttachments)
  {
    OdRxClass* pHost = a.hostClass();
    const OdRxClass* pInterface = a.interfaceClass();
    if (pHost && pInterface) pHost->removeProtocolExtension(pInterface);
  }
}
