// MyServices: the program's host services, with the static module table and the
// folders searched for external references and fonts.
#ifndef CX_MYSERVICES_H
#define CX_MYSERVICES_H

#include "ExHostAppServices.h"
#include "ExSystemServices.h"
#include "OdArray.h"
#include "OdObjectsAllocator.h"
#include "OdStaticRxObject.h"
#include "OdString.h"
#include "StaticModuleEntry.h"

class OdRxObject;

// Joins a folder and a name: a non-empty folder that does not end with "/" or
// "\" gets "\"; a leading "/" or "\" of the part is dropped.
OdString appendPathComponent(const OdString& folder, const OdString& part);

// The program's static module table: ten rows and a row with a null name. A row
// whose module is not linked into the program creates no module, so the linker
// reports its name as not found.
const StaticModuleEntry* programStaticModuleTable();

// Host services of the program: the run time's system services and the drawing
// database's host services in one object. Its progress meter is silent: stop,
// step and limit do nothing, and the converter disables the output of start.
class MyServices : public ExSystemServices, public ExHostAppServices
{
 public:
  MyServices();

  // Both bases answer message texts the same way, through the message table.
  using ExSystemServices::formatMessage;

  void stop() override {}
  void meterProgress() override {}
  void setLimit(int /*max*/) override {}

  void setDrawingFolder(const OdString& folder) { m_drawingFolder = folder; }
  const OdString& drawingFolder() const { return m_drawingFolder; }

  // Xref folders: each entry ends with a separator and appears once.
  void addXrefPath(const OdString& path);
  // Empties the list and adds each ";"-separated piece.
  void setXrefPaths(const OdString& list);
  // Adds the folders of the input, the working directory and the program, then
  // the first entry resolved against them. An empty list adds nothing more.
  void initXrefPaths(const OdString& currentDir, const OdString& inputDir, const OdString& programDir);
  const OdArray<OdString, OdObjectsAllocator<OdString> >& xrefPaths() const { return m_xrefPaths; }
  int xrefPathCount() const { return m_xrefPathCount; }

  // Font folders: each entry ends with "/" and appears once.
  void addFontPath(const OdString& path);
  void setFontPaths(const OdString& list);
  const OdArray<OdString>& fontPaths() const { return m_fontPaths; }
  int fontPathCount() const { return m_fontPathCount; }

  // Full name of a file found by the host lookup, in the xref folders (drawing
  // files) or in the font folders (anything else); "" when none has it.
  OdString findFileInPaths(const OdString& fileName, OdRxObject* database = nullptr, int hint = 0);

 private:
  OdString inheritedFindFile(const OdString& fileName, int hint);

  OdString m_drawingFolder;
  OdArray<OdString, OdObjectsAllocator<OdString> > m_xrefPaths;
  OdInt32 m_xrefPathCount;
  OdArray<OdString> m_fontPaths;
  OdInt32 m_fontPathCount;
};

// The program's one host services object.
extern OdStaticRxObject<MyServices> g_services;

#endif  // CX_MYSERVICES_H
