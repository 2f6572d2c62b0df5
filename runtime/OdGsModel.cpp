// OdGsModel: the run-time class and the forwarding bodies of the model interface.
#include "Gs/OdGsModel.h"

#include "OdString.h"
#include "RxDefineMembers.h"

ODRX_NO_CONS_DEFINE_MEMBERS(OdGsModel, OdRxObject)

void OdGsModel::onUnerased(OdGiDrawable* pUnerased, OdGiDrawable* pParent)
{
  onAdded(pUnerased, pParent);
}

void OdGsModel::onUnerasedById(OdGiDrawable* pUnerased, OdDbStub* parentId)
{
  onAddedById(pUnerased, parentId);
}
