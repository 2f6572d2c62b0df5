// OdDbHostAppServices: the drawing database's host application services.
#ifndef OD_ODDBHOSTAPPSERVICES_H
#define OD_ODDBHOSTAPPSERVICES_H

#include "OdDbBaseHostAppServices.h"
#include "OdDbLayoutManager.h"
#include "OdMutex.h"
#include "OdPwdCache.h"
#include "OdRxObjectPtr.h"

class OdAuditInfo;
class OdDbDatabase;
class OdDbObjectId;
class OdDbPlotSettingsValidator;
class OdError;
class OdHatchPatternManager;
class OdRxClass;
typedef OdSmartPtr<OdDbDatabase> OdDbDatabasePtr;

// The application-level system variables, in the order of their accessor pairs:
// X(type, parameter type, name, default). "MtMode" comes last, apart: its getter
// is the base's getMtMode.
#define ODDB_HOSTAPP_VARIABLES(X)                                 \
  X(OdInt16, OdInt16, PLOTTRANSPARENCYOVERRIDE, 1)                \
  X(bool, bool, ATTREQ, true)                                     \
  X(bool, bool, ATTDIA, false)                                    \
  X(bool, bool, BLIPMODE, false)                                  \
  X(bool, bool, DELOBJ, true)                                     \
  X(bool, bool, FILEDIA, true)                                    \
  X(OdInt16, OdInt16, COORDS, 1)                                  \
  X(OdInt16, OdInt16, DRAGMODE, 2)                                \
  X(OdInt16, OdInt16, OSMODE, 37)                                 \
  X(bool, bool, PICKFIRST, true)                                  \
  X(OdInt16, OdInt16, PICKBOX, 3)                                 \
  X(OdInt16, OdInt16, APERTURE, 10)                               \
  X(OdInt16, OdInt16, PICKADD, 2)                                 \
  X(OdInt16, OdInt16, PICKSTYLE, 1)                               \
  X(double, double, LWDISPSCALE, 0.55)                            \
  X(OdInt32, OdInt32, LWDEFAULT, 25)                              \
  X(OdString, const OdString&, FONTALT, OdString(L"simplex.shx")) \
  X(OdInt16, OdInt16, PLINETYPE, 2)                               \
  X(OdInt32, OdInt32, PROXYSHOW, 1)                               \
  X(bool, bool, TEXTFILL, true)                                   \
  X(OdInt16, OdInt16, GRIPHOVER, 3)                               \
  X(OdInt16, OdInt16, GRIPOBJLIMIT, 100)                          \
  X(OdInt16, OdInt16, GRIPTIPS, 1)                                \
  X(OdInt16, OdInt16, HPASSOC, 1)                                 \
  X(OdString, const OdString&, LOCALROOTPREFIX, OdString())       \
  X(OdInt16, OdInt16, LOGFILEMODE, 0)                             \
  X(OdInt32, OdInt32, MAXHATCHDENSITY, 1000000)                   \
  X(OdInt16, OdInt16, FIELDDISPLAY, 1)                            \
  X(bool, bool, AcisProxyMode, true)                              \
  X(OdInt16, OdInt16, UCSVIEW, 1)                                 \
  X(OdInt16, OdInt16, GRIPBLOCK, 0)                               \
  X(OdInt16, OdInt16, GRIPCOLOR, 160)                             \
  X(OdInt16, OdInt16, GRIPDYNCOLOR, 140)                          \
  X(OdInt16, OdInt16, GRIPHOT, 1)                                 \
  X(OdInt16, OdInt16, GRIPS, 1)                                   \
  X(OdInt16, OdInt16, GRIPSIZE, 5)                                \
  X(OdInt16, OdInt16, SAVEFIDELITY, 1)                            \
  X(bool, bool, DWFOSNAP, true)                                   \
  X(bool, bool, DGNOSNAP, true)                                   \
  X(OdInt8, OdInt8, OLEQUALITY, 3)                                \
  X(OdInt8, OdInt8, OLEHIDE, 0)                                   \
  X(OdInt16, OdInt16, ISAVEPERCENT, 50)                           \
  X(OdInt16, OdInt16, DEMANDLOAD, 3)                              \
  X(OdInt16, OdInt16, LAYLOCKFADECTL, 50)                         \
  X(OdInt16, OdInt16, THUMBSIZE, 3)                               \
  X(OdInt16, OdInt16, PUBLISHHATCH, 1)                            \
  X(OdInt16, OdInt16, OPENPARTIAL, 1)                             \
  X(double, double, DGNIMPORTMAX, 0.0)                            \
  X(OdInt16, OdInt16, PLINECONVERTMODE, 0)                        \
  X(bool, bool, PDFOSNAP, true)                                   \
  X(OdInt16, OdInt16, XFADECTL, 50)                               \
  X(OdInt16, OdInt16, XDWGFADECTL, 50)                            \
  X(OdInt16, OdInt16, PARAMETERCOPYMODE, 1)                       \
  X(OdInt16, OdInt16, OBJECTISOLATIONMODE, 0)                     \
  X(OdInt16, OdInt16, ARRAYTYPE, 0)                               \
  X(OdInt16, OdInt16, POINTCLOUDAUTOUPDATE, 1)                    \
  X(OdInt16, OdInt16, POINTCLOUDDENSITY, 15)                      \
  X(OdInt16, OdInt16, POINTCLOUDLOCK, 0)                          \
  X(OdInt16, OdInt16, POINTCLOUDRTDENSITY, 5)                     \
  X(OdInt16, OdInt16, ARRAYASSOCIATIVITY, 1)                      \
  X(OdInt16, OdInt16, POINTCLOUDBOUNDARY, 1)                      \
  X(OdInt32, OdInt32, POINTCLOUDPOINTMAX, 1500000)                \
  X(OdInt16, OdInt16, TEXTALIGNMODEMODE, 9)                       \
  X(OdInt16, OdInt16, LINESMOOTHING, 0)                           \
  X(OdInt16, OdInt16, HPLINETYPE, 0)                              \
  X(OdInt32, OdInt32, POINTCLOUDPOINTMAXLEGACY, 1500000)          \
  X(OdInt16, OdInt16, POINTCLOUDLOD, 10)                          \
  X(OdInt16, OdInt16, REVCLOUDCREATEMODE, 1)                      \
  X(OdInt16, OdInt16, REVCLOUDGRIPS, 1)                           \
  X(bool, bool, LTGAPSELECTION, false)                            \
  X(bool, bool, SAVEROUNDTRIP, true)                              \
  X(double, double, R12SaveDeviation, 0.0)                        \
  X(OdInt16, OdInt16, R12SaveAccuracy, 8)                         \
  X(OdInt16, OdInt16, AcisSaveAsMode, 0)                          \
  X(bool, bool, PLINECACHE, false)                                \
  X(bool, bool, DxfTextAdjustAlignment, false)                    \
  X(bool, bool, RecomputeDimBlocksRequired, true)                 \
  X(bool, bool, AllowSavingEmptyAcisObjects, false)               \
  X(bool, bool, RestoreHatchFromBlkRef, true)

// The host derives its services from this class and supplies addRef, release
// and patternManager. One services object serves every database created with
// it. Passwords are never written, logged or reported: getPassword hands one to
// a reader, and only the in-memory password cache keeps those that worked.
class OdDbHostAppServices : public OdDbBaseHostAppServices
{
 public:
  ODRX_DECLARE_MEMBERS(OdDbHostAppServices);

  // Every variable at its default; no shared object made yet.
  OdDbHostAppServices();
  OdDbHostAppServices(const OdDbHostAppServices&) = delete;
  OdDbHostAppServices& operator=(const OdDbHostAppServices&) = delete;
  // Releases the password cache, the plot-settings validator and the layout
  // manager, in that order.
  ~OdDbHostAppServices() override;

  // The first name that the system services can open for reading, trying the
  // name as given, its file name alone, then by hint the drawing's folder or the
  // "ACAD" folders; empty when none. Names are only joined as texts, never in
  // fixed buffers, and a missing file is no error. pDb other than a drawing
  // database is ignored.
  OdString findFile(const OdString& filename, OdDbBaseDatabase* pDb = nullptr,
                    FindFileHint hint = kDefault) override;
  // The library information's product name; program answers product().
  const OdString product() override;
  const OdString program() override;
  const OdString companyName() override;
  // The library information's build version ("4.03").
  const OdString releaseMajorMinorString() override;
  const OdString versionString() override;

  // The value of "FONTALT".
  OdString getAlternateFontName() const override;
  // Empty: no font map unless a derived class names one.
  OdString getFontMapFileName() const override;
  // Empty for shape files; otherwise the font map's substitute (empty while no
  // map is loaded).
  OdString getPreferableFont(const OdString& fontName, FontType fontType) override;
  // Empty for shape files, big fonts and the file "gdt"/"gdt.shx" (any case);
  // otherwise getAlternateFontName().
  OdString getSubstituteFont(const OdString& fontName, FontType fontType) override;
  // The typeface of "Arial" when it shows the character, else the TrueType
  // font's fallback typeface; empty for other fonts.
  OdString getSubstituteFontByChar(const OdFont& pFont, OdChar unicodeChar,
                                   OdDbBaseDatabase* pDb) override;
  // "TMPDIR" when it names a directory, else "/tmp/", else "/var/tmp/", each
  // ending in '/'; empty when none exists.
  OdString getTempPath() override;
  // The value of "MtMode".
  OdUInt32 getMtMode() const override;
  // makeBrepBuilder.
  OdResult brepBuilder(OdBrepBuilder& builder, int kind) override;

  // Sets the builder up through an object of the class registered in the
  // service dictionary as "OdModelerGeometryCreator": eNoInterface when there is
  // none or it creates nothing, else what its setupBrepBuilder answers. An entry
  // that is no class, or a class whose objects are no geometry creators, throws
  // OdError_NotThatKindOfClass.
  virtual OdResult makeBrepBuilder(OdBrepBuilder& builder, int type);

  // The class of the databases createDatabase makes.
  virtual OdRxClass* databaseClass() const;
  // Creating and reading databases belong to the file control; until it is
  // there these throw OdError(eNotImplementedYet).
  virtual OdDbDatabasePtr createDatabase(bool createDefaults = true, int measurement = 0) const;
  virtual OdDbDatabasePtr readFile(OdStreamBuf* pStreamBuf, bool allowCPConversion = false,
                                   bool partialLoad = false, const OdString& password = OdString());
  virtual OdDbDatabasePtr recoverFile(OdStreamBuf* pStreamBuf, OdAuditInfo* pAuditInfo = nullptr,
                                      const OdString& password = OdString());
  // Opens the file for reading through the system services and hands the
  // stream to readFile.
  virtual OdDbDatabasePtr readFileByName(const OdString& filename, bool allowCPConversion = false,
                                         bool partialLoad = false, OdUInt32 shareMode = 0x40,
                                         const OdString& password = OdString());

  using OdDbBaseHostAppServices::warning;
  // The code's description; a non-null id adds a line with its handle "(hex)".
  virtual void warning(OdResult warningOb, const OdDbObjectId& objectId);
  virtual void warning(const char* warnVisGroup, OdResult warningOb, const OdDbObjectId& objectId);
  virtual void warning(const OdError& error);
  virtual void warning(const char* warnVisGroup, const OdError& error);

  // True: the DWG readers check the CRC of every section.
  virtual bool fullCrcCheck();
  // Null until plot settings exist in this system.
  virtual OdDbPlotSettingsValidator* plotSettingsValidator();

#define ODDB_HOSTAPP_ACCESSORS(Type, ParamType, Name, Default) \
  virtual Type get##Name() const                               \
  {                                                            \
    return m_##Name;                                           \
  }                                                            \
  virtual void set##Name(ParamType value)                      \
  {                                                            \
    m_##Name = value;                                          \
  }
  ODDB_HOSTAPP_VARIABLES(ODDB_HOSTAPP_ACCESSORS)
#undef ODDB_HOSTAPP_ACCESSORS
  virtual void setMtMode(OdInt16 value)
  {
    m_MtMode = value;
  }

  virtual OdHatchPatternManager* patternManager() = 0;
  // False: no password. Readers call it for encrypted drawings.
  virtual bool getPassword(const OdString& dwgName, bool isXref, OdString& password);
  // The services' cache (a new reference), made on first use.
  virtual OdPwdCachePtr passwordCache();
  // Null until layouts exist in this system.
  virtual OdDbLayoutManagerPtr layoutManager();
  // 0; kept by each database createDatabase makes.
  virtual OdUInt32 databaseCreationFlag();
  // The pixels of "THUMBSIZE" (0 to 8; others count as 8).
  virtual void thumbnailSize(OdUInt32& width, OdUInt32& height);
  // The database's file name followed by ".history".
  virtual OdString historyFileName(const OdDbDatabase* pDb) const;

  // VERTICALAPPLICATIONSMODE (-1 at first) and PERSISTENTUNDOMODE (0 at
  // first), stored as given; the mixed-case forms are the same values.
  OdInt32 getVERTICALAPPLICATIONSMODE() const
  {
    return m_verticalApplicationsMode;
  }
  void setVERTICALAPPLICATIONSMODE(OdInt32 mode)
  {
    m_verticalApplicationsMode = mode;
  }
  OdInt32 getPERSISTENTUNDOMODE() const
  {
    return m_persistentUndoMode;
  }
  void setPERSISTENTUNDOMODE(OdInt32 mode)
  {
    m_persistentUndoMode = mode;
  }
  OdInt32 getVerticalApplicationsMode() const
  {
    return m_verticalApplicationsMode;
  }
  void setVerticalApplicationsMode(OdInt32 mode)
  {
    m_verticalApplicationsMode = mode;
  }
  bool getPersistentUndoMode() const
  {
    return m_persistentUndoMode != 0;
  }
  void setPersistentUndoMode(bool mode)
  {
    m_persistentUndoMode = mode ? 1 : 0;
  }

 private:
#define ODDB_HOSTAPP_FIELD(Type, ParamType, Name, Default) Type m_##Name;
  ODDB_HOSTAPP_VARIABLES(ODDB_HOSTAPP_FIELD)
#undef ODDB_HOSTAPP_FIELD
  OdInt16 m_MtMode;
  OdInt32 m_verticalApplicationsMode;
  OdInt32 m_persistentUndoMode;
  OdMutex m_layoutManagerMutex;
  OdMutex m_validatorMutex;
  OdMutex m_pwdCacheMutex;
  OdDbLayoutManagerPtr m_pLayoutManager;
  OdRxObjectPtr m_pValidator;
  OdPwdCachePtr m_pPwdCache;
};

typedef OdSmartPtr<OdDbHostAppServices> OdDbHostAppServicesPtr;

#endif  // OD_ODDBHOSTAPPSERVICES_H
