// OdEditorReactor: an event reactor that also hears of system and header variable changes.
#ifndef OD_ODEDITORREACTOR_H
#define OD_ODEDITORREACTOR_H

#include "OdRxEventReactor.h"

class OdDbDatabase;
class OdString;

// Registered with the event service like any event reactor; the variable
// broadcasts reach only reactors of this kind. Both notifications do nothing
// by default. The editor's other notifications come with the editor.
class OdEditorReactor : public OdRxEventReactor
{
 public:
  // Before and after a variable of the database changes; the name is the
  // variable's name in capitals.
  virtual void sysVarWillChange(OdDbDatabase* pDb, const OdString& name);
  virtual void sysVarChanged(OdDbDatabase* pDb, const OdString& name);
};

typedef OdSmartPtr<OdEditorReactor> OdEditorReactorPtr;

#endif  // OD_ODEDITORREACTOR_H
