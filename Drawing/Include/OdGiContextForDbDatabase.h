// OdGiContextForDbDatabase: a drawing context that takes its settings from a drawing database.
#ifndef OD_ODGICONTEXTFORDBDATABASE_H
#define OD_ODGICONTEXTFORDBDATABASE_H

#include "Gi/OdGiDefaultContext.h"
#include "OdDbDatabaseReactor.h"
#include "OdStaticRxObject.h"

class OdDbDatabase;

// Answers line weight, linetype scale, fills, isolines, text quality, raster
// image quality and silhouette display from the attached database and its host
// services, and the defaults of OdGiContext without one. The context follows
// the database through a reactor and forgets it when the database goes away.
class OdGiContextForDbDatabase : public OdGiDefaultContext
{
 public:
  ODRX_DECLARE_MEMBERS(OdGiContextForDbDatabase);

  // Bits of the flags word.
  enum
  {
    kPlotGenerationFlag = 0x1,
    kLineweightDisplayFlag = 0x2,
    kSelectionFlag = 0x4,
    kContextOptionFlag = 0x10,
    kSilhouetteEdgesFlag = 0x400,
    kDrawModeOneFlag = 0x800,
    kDrawModeTwoFlag = 0x1000
  };

  OdGiContextForDbDatabase();
  ~OdGiContextForDbDatabase() override;
  OdGiContextForDbDatabase(const OdGiContextForDbDatabase&) = delete;
  OdGiContextForDbDatabase& operator=(const OdGiContextForDbDatabase&) = delete;

  // Attaches the database (null detaches); the context does not own it.
  void setDatabase(OdDbDatabase* pDb);
  OdDbBaseDatabase* database() const override;
  OdGiDrawablePtr openDrawable(OdDbStub* pId) override;

  // From the database: LWDEFAULT and TEXTFILL of its host services, LTSCALE,
  // ISOLINES, FILLMODE, QTEXTMODE and TEXTQLTY of its header.
  OdUInt32 defaultLineWeight() const override;
  double linetypeScale() const override;
  bool isPlotting() const override;
  bool fillTrueTypeText() const override;
  OdUInt32 numberOfIsolines() const override;
  bool fillMode() const override;
  bool quickTextMode() const override;
  OdUInt32 textQuality() const override;
  // False only when the drawing's raster variables ask for draft quality.
  bool highImageQuality() const override;
  bool contextOption() const override;
  // kDisplaySilhouettes from DISPSILH; kPlotGeneration follows it when the
  // context draws for plotting or draws silhouette edges.
  OdUInt32 drawContextFlags() const override;

  virtual void setPlotGeneration(bool bOn);
  virtual bool isSelectionContext() const;
  virtual bool isLineweightDisplayed() const;
  virtual void setLineweightDisplayed(bool bOn);
  // 0, 1 or 2.
  virtual int drawMode() const;
  // 1 and 2 are kept, any other mode clears it to 0.
  virtual void setDrawMode(int mode);
  // The other context's contextOption.
  virtual bool contextOptionOf(const OdGiContext* pOther) const;

 protected:
  OdUInt32 contextFlags() const { return m_flags; }
  void setContextFlags(OdUInt32 mask, bool bOn);

 private:
  // Holds the attached database and clears it when the database is deleted.
  class DatabaseHolder : public OdDbDatabaseReactor
  {
   public:
    void databaseDeleting(const OdDbDatabase* pDb) override;
    OdDbDatabase* m_pDb = nullptr;
  };

  OdUInt32 m_flags = 0;
  OdStaticRxObject<DatabaseHolder> m_holder;
};

typedef OdSmartPtr<OdGiContextForDbDatabase> OdGiContextForDbDatabasePtr;

// The database module's start and stop register and remove the context class.
void oddbRegisterDrawingContextClasses();
void oddbUnregisterDrawingContextClasses();

#endif  // OD_ODGICONTEXTFORDBDATABASE_H
