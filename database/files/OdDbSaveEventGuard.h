// OdDbSaveEventGuard: the events around one save of a database.
#ifndef OD_ODDBSAVEEVENTGUARD_H
#define OD_ODDBSAVEEVENTGUARD_H

#include "OdString.h"

class OdDbDatabase;

// Tells the reactors of the global event object beginSave when made, and
// when it ends saveComplete after a save that called succeeded(), otherwise
// abortSave.
class OdDbSaveEventGuard
{
 public:
  OdDbSaveEventGuard(OdDbDatabase* pDb, const OdString& fileName);
  ~OdDbSaveEventGuard();
  OdDbSaveEventGuard(const OdDbSaveEventGuard&) = delete;
  OdDbSaveEventGuard& operator=(const OdDbSaveEventGuard&) = delete;

  void succeeded() { m_failed = false; }

 private:
  OdDbDatabase* m_pDb;
  OdString m_fileName;
  bool m_failed = true;
};

#endif  // OD_ODDBSAVEEVENTGUARD_H
