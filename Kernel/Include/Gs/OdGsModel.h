// OdGsModel: the interface of a graphics model, the cache of drawn geometry shared by views.
#ifndef OD_ODGSMODEL_H
#define OD_ODGSMODEL_H

#include "OdSmartPtr.h"
#include "RxObject.h"

class OdDbStub;
class OdGiDrawable;

// Implemented by the graphics system. The change notifications tell the model that
// a drawable changed inside its parent (given as a drawable or as an id); an
// unerased drawable is treated as added unless the model says otherwise.
class OdGsModel : public OdRxObject
{
 public:
  ODRX_DECLARE_MEMBERS(OdGsModel);

  virtual void onAdded(OdGiDrawable* pAdded, OdGiDrawable* pParent) = 0;
  virtual void onAddedById(OdGiDrawable* pAdded, OdDbStub* parentId) = 0;
  virtual void onModified(OdGiDrawable* pModified, OdGiDrawable* pParent) = 0;
  virtual void onModifiedById(OdGiDrawable* pModified, OdDbStub* parentId) = 0;
  virtual void onErased(OdGiDrawable* pErased, OdGiDrawable* pParent) = 0;
  virtual void onErasedById(OdGiDrawable* pErased, OdDbStub* parentId) = 0;
  // onAdded with the same arguments.
  virtual void onUnerased(OdGiDrawable* pUnerased, OdGiDrawable* pParent);
  // onAddedById with the same arguments.
  virtual void onUnerasedById(OdGiDrawable* pUnerased, OdDbStub* parentId);
};

typedef OdSmartPtr<OdGsModel> OdGsModelPtr;

#endif  // OD_ODGSMODEL_H
