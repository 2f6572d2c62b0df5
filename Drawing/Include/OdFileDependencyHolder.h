// OdFileDependencyHolder: keeps a drawing's file dependency list informed of one file an object names.
#ifndef OD_ODFILEDEPENDENCYHOLDER_H
#define OD_ODFILEDEPENDENCYHOLDER_H

#include "OdString.h"

class OdDbDatabase;

// A member of the implementation of an object that names an outside file (a
// text style's font files, an external reference's drawing, an image, plot
// configuration and plot style files). While the object lives in a database
// and names a file, the database's file dependency manager counts one use of
// the pair (feature, file name): each use is paired with exactly one
// createEntry and one eraseEntry.
class OdFileDependencyHolder
{
 public:
  explicit OdFileDependencyHolder(const OdString& feature) : m_feature(feature) {}

  // Changes the file name. With update and a database, the old name's use
  // ends and the new name's begins (also for the same name); without update
  // (names read by filers other than file filers) only the name changes and it
  // counts as registered; without a database only the name changes.
  void setFileName(const OdString& fileName, OdDbDatabase* pDb, bool update);
  // From the owner's close: a name not registered yet begins its use.
  void onClose(OdDbDatabase* pDb);
  // From the owner's erase (erasing true: the use ends; false: it begins
  // again) and from its identity hand-over (erasing true).
  void onErase(bool erasing, OdDbDatabase* pDb);

  bool isRegistered() const { return m_registered; }
  const OdString& fileName() const { return m_fileName; }
  const OdString& feature() const { return m_feature; }

 private:
  bool m_registered = false;
  OdString m_fileName;
  OdString m_feature;
};

#endif  // OD_ODFILEDEPENDENCYHOLDER_H
