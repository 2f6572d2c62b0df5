// OdEditorReactor: an event reactor that also hears of external references and variable changes.
#ifndef OD_ODEDITORREACTOR_H
#define OD_ODEDITORREACTOR_H

#include "OdRxEventReactor.h"

class OdDbDatabase;
class OdString;

// Registered with the event service like any event reactor; the editor
// notifications below reach only reactors that answer this class through
// queryInterface. Every one does nothing by default.
class OdEditorReactor : public OdRxEventReactor
{
 public:
  ODRX_DECLARE_MEMBERS(OdEditorReactor);

  // The xref manager starts loading one external reference: the host
  // database, the xref block's path and the database read from it.
  virtual void beginXrefLoad(OdDbDatabase* pToDb, const OdString& fileName, OdDbDatabase* pFromDb);
  // The reference's objects are cloned and translated.
  virtual void otherXrefLoad(OdDbDatabase* pToDb, OdDbDatabase* pFromDb);
  // Loading failed (the xref database) or succeeded (the host database).
  virtual void abortXrefLoad(OdDbDatabase* pFromDb);
  virtual void endXrefLoad(OdDbDatabase* pToDb);
  // A stage of binding the xref block `blockId`: 0 a bind begins, 2 one
  // xref's bind begins, 3 its objects are cloned, 4 the whole bind is done,
  // 5 one xref's bind failed, 6 that failure has been handled.
  virtual void xrefBindStage(int stage, OdDbObjectId blockId);

  // After a header or system variable of the database was stored, and before
  // it changes; the name is the variable's name (for example "BINDTYPE").
  virtual void sysVarChanged(OdDbDatabase* pDb, const OdString& name);
  virtual void sysVarWillChange(OdDbDatabase* pDb, const OdString& name);
};

typedef OdSmartPtr<OdEditorReactor> OdEditorReactorPtr;

#endif  // OD_ODEDITORREACTOR_H
