// The drawing database's host application services: file search, fonts,
// application variables, warnings and the shared helper objects.
#include "OdDbHostAppServices.h"
#include "OdDbAuditInfo.h"

#include <memory>

#include <sys/stat.h>

#include <cstdlib>
#include <string>

#include "DbSystemServices.h"
#include "Gi/OdGiTextStyle.h"
#include "OdDbDatabase.h"
#include "OdDbLibraryInfo.h"
#include "OdDbObjectId.h"
#include "OdError.h"
#include "OdFont.h"
#include "OdFontMapper.h"
#include "OdFontServices.h"
#include "OdModelerGeometryCreator.h"
#include "OdRxClass.h"
#include "OdRxDictionary.h"
#include "OdRxSystemServices.h"
#include "OdTrueTypeFontBase.h"
#include "OdTrueTypeFontDescriptor.h"
#include "RxDefineMembers.h"
#include "RxInit.h"
#include "RxSystemRegistry.h"

ODRX_NO_CONS_DEFINE_MEMBERS(OdDbHostAppServices, OdDbBaseHostAppServices)

namespace
{
// Whether the system services can open the name for reading. Empty names are
// never asked for.
bool canRead(const OdString& name)
{
  if (name.isEmpty()) return false;
  OdRxSystemServices* pServices = oddbSystemServices();
  return pServices && pServices->accessFile(name, OdFile::kRead);
}

OdString withSlashes(const OdString& name)
{
  OdString result = name;
  result.replace(L'\\', L'/');
  return result;
}

// The folder of the drawing's file, up to and including its last '/'; empty
// for a drawing without a file name.
OdString drawingFolder(const OdDbDatabase* pDb)
{
  const OdString fileName = withSlashes(pDb->getFilename());
  return fileName.left(fileName.reverseFind(L'/') + 1);
}

// "/./" becomes "/"; then "/name/../" becomes "/" while a '/' precedes the name
// (the first parent step without one ends the clean-up). One pass each, so a
// long hostile name costs linear time.
OdString normalisedPath(const OdString& path)
{
  typedef std::basic_string<OdChar> Text;
  const Text source(path.c_str(), static_cast<std::size_t>(path.getLength()));

  Text withoutDots;
  withoutDots.reserve(source.size());
  for (std::size_t i = 0; i < source.size(); ++i)
  {
    if (source[i] == L'.' && i + 1 < source.size() && source[i + 1] == L'/' &&
        !withoutDots.empty() && withoutDots.back() == L'/')
    {
      ++i;  // drops "./" after a '/'
      continue;
    }
    withoutDots += source[i];
  }

  Text result;
  result.reserve(withoutDots.size());
  bool stopped = false;
  for (std::size_t i = 0; i < withoutDots.size();)
  {
    if (!stopped && !result.empty() && result.back() == L'/' &&
        withoutDots.compare(i, 3, L"../") == 0)
    {
      const std::size_t slash =
          result.size() >= 2 ? result.rfind(L'/', result.size() - 2) : Text::npos;
      if (slash != Text::npos)
      {
        result.resize(slash + 1);
        i += 3;
        continue;
      }
      stopped = true;
    }
    result += withoutDots[i++];
  }
  return OdString(result.c_str(), static_cast<int>(result.size()));
}

bool isDirectory(const char* path)
{
  struct stat status;
  return path && ::stat(path, &status) == 0 && S_ISDIR(status.st_mode);
}

// The font services of the system registry, or null when none are registered.
OdFontServicesPtr fontServices()
{
  OdRxDictionary* pRegistry = odrxGetSystemRegistry();
  if (!pRegistry) return OdFontServicesPtr();
  OdRxObjectPtr pEntry = pRegistry->getAt(odrxFontServicesKey());
  return pEntry.isNull() ? OdFontServicesPtr() : OdFontServicesPtr(pEntry);
}

// The "Arial" TrueType font loaded for the database; null when it cannot be had.
OdFontPtr loadArial(OdDbBaseDatabase* pDb)
{
  OdFontServicesPtr pFontServices = fontServices();
  if (pFontServices.isNull()) return OdFontPtr();
  OdGiTextStyle style;
  style.setFont(OdString(L"Arial"), false, false, 0, 34);
  pFontServices->loadStyleRec(style, pDb);
  return OdFontPtr(style.getFont());
}

OdString faceTypeface(const OdFont& font)
{
  OdTrueTypeFontDescriptor descriptor;
  font.getFaceDescriptor(descriptor);
  return descriptor.typeface();
}

OdString fallbackTypeface(const OdFont& font)
{
  const OdTrueTypeFontBase* pTrueType = dynamic_cast<const OdTrueTypeFontBase*>(&font);
  return pTrueType ? pTrueType->fallbackTypefaceName() : OdString();
}
}  // namespace

OdDbHostAppServices::OdDbHostAppServices()
    :
#define ODDB_HOSTAPP_INIT(Type, ParamType, Name, Default) m_##Name(Default),
      ODDB_HOSTAPP_VARIABLES(ODDB_HOSTAPP_INIT)
#undef ODDB_HOSTAPP_INIT
          m_MtMode(1),
      m_verticalApplicationsMode(-1),
      m_persistentUndoMode(0)
{
}

OdDbHostAppServices::~OdDbHostAppServices()
{
  m_pPwdCache.release();
  m_pValidator.release();
  m_pLayoutManager.release();
}

OdString OdDbHostAppServices::findFile(const OdString& filename, OdDbBaseDatabase* pDb,
                                       FindFileHint hint)
{
  // Another kind of database is simply not asked for its folder.
  const OdDbDatabase* pDwg = dynamic_cast<const OdDbDatabase*>(pDb);
  int kind = hint;

  OdString name = withSlashes(filename);
  const int length = name.getLength();
  if (length < 4 || name.getAt(length - 4) != L'.')
  {
    if (kind == kTrueTypeFontFile)
      name += L".ttf";
    else if (kind == kCompiledShapeFile)
      name += L".shx";
  }
  if (name.getLength() >= 2 && name.getAt(1) == L':') name = name.mid(2);
  if (canRead(name)) return name;

  const OdString fullName = name;
  OdString fileName = name.mid(name.reverseFind(L'/') + 1);
  if (canRead(fileName)) return fileName;

  switch (kind)
  {
    case kEmbeddedImageFile:
    case kXRefDrawing:
    case kUnderlayFile:
    case kTextureMapFile:
    case 11:
    {
      if (!pDwg) return OdString();
      const OdString folder = drawingFolder(pDwg);
      const OdString candidates[] = {normalisedPath(folder + fullName), folder + fileName};
      for (const OdString& candidate : candidates)
      {
        if (canRead(candidate)) return candidate;
        if (kind == kXRefDrawing && canRead(candidate + L".dwg")) return candidate + L".dwg";
      }
      return OdString();
    }
    case kFontFile:
    case kCompiledShapeFile:
    case kTrueTypeFontFile:
    case kPatternFile:
      break;
    default:
      return OdString();
  }

  OdString extension = fileName.right(4);
  extension.makeUpper();
  if (extension != L".SHX" && extension != L".PAT" && extension != L".LIN")
  {
    if (extension == L".TTF" || extension == L".TTC" || extension == L".OTF")
      kind = kTrueTypeFontFile;
    else
      fileName += L".shx";
  }

  // An unset or empty "ACAD" is one empty folder entry, which stands for "/".
  const char* acad = std::getenv("ACAD");
  const OdString folders(acad ? acad : "", 46);
  for (int start = 0;;)
  {
    const int end = folders.find(L':', start);
    OdString folder = end < 0 ? folders.mid(start) : folders.mid(start, end - start);
    if (folder.isEmpty() || folder.getAt(folder.getLength() - 1) != L'/') folder += L'/';
    if (canRead(folder + fileName)) return folder + fileName;
    if (end < 0) break;
    start = end + 1;
  }

  if (kind != kTrueTypeFontFile && pDwg)
  {
    const OdString candidate = drawingFolder(pDwg) + fileName;
    if (canRead(candidate)) return candidate;
  }
  return OdString();
}

const OdString OdDbHostAppServices::product()
{
  return oddbGetLibraryInfo()->productName();
}

const OdString OdDbHostAppServices::program()
{
  return product();
}

const OdString OdDbHostAppServices::companyName()
{
  return oddbGetLibraryInfo()->companyName();
}

const OdString OdDbHostAppServices::releaseMajorMinorString()
{
  return oddbGetLibraryInfo()->buildVersion();
}

const OdString OdDbHostAppServices::versionString()
{
  return oddbGetLibraryInfo()->buildVersion();
}

OdString OdDbHostAppServices::getAlternateFontName() const
{
  return getFONTALT();
}

OdString OdDbHostAppServices::getFontMapFileName() const
{
  return OdString();
}

OdString OdDbHostAppServices::getPreferableFont(const OdString& fontName, FontType fontType)
{
  if (fontType == kShapeFile) return OdString();
  // The font mapper substitutes from the map file of getFontMapFileName; with
  // no map it has nothing to offer.
  return odFontMapperSubstitute(fontName, this, true);
}

OdString OdDbHostAppServices::getSubstituteFont(const OdString& fontName, FontType fontType)
{
  if (fontType == kShapeFile || fontType == kBigFont) return OdString();
  if (fontType == kFontFileName &&
      (fontName.iCompare(OdString(L"gdt")) == 0 || fontName.iCompare(OdString(L"gdt.shx")) == 0))
    return OdString();
  return getAlternateFontName();
}

OdString OdDbHostAppServices::getSubstituteFontByChar(const OdFont& pFont, OdChar unicodeChar,
                                                      OdDbBaseDatabase* pDb)
{
  const bool trueType = pFont.hasFlag(OdFont::kTrueTypeFont);
  if (!trueType && !pFont.hasFlag(OdFont::kShxFontMask)) return OdString();
  OdFontPtr pArial = loadArial(pDb);
  if (pArial.get() && pArial->hasCharacter(unicodeChar)) return faceTypeface(*pArial);
  if (trueType) return fallbackTypeface(pFont);
  if (pArial.get() && pArial->hasFlag(OdFont::kTrueTypeFont)) return fallbackTypeface(*pArial);
  return OdString();
}

OdString OdDbHostAppServices::getTempPath()
{
  const char* tmpDir = std::getenv("TMPDIR");
  if (tmpDir && isDirectory(tmpDir))
  {
    OdString path(tmpDir, 46);
    if (path.isEmpty() || path.getAt(path.getLength() - 1) != L'/') path += L'/';
    return path;
  }
  if (isDirectory("/tmp/")) return OdString(L"/tmp/");
  if (isDirectory("/var/tmp/")) return OdString(L"/var/tmp/");
  return OdString();
}

OdUInt32 OdDbHostAppServices::getMtMode() const
{
  return static_cast<OdUInt16>(m_MtMode);
}

OdResult OdDbHostAppServices::brepBuilder(OdBrepBuilder& builder, int kind)
{
  return makeBrepBuilder(builder, kind);
}

OdResult OdDbHostAppServices::makeBrepBuilder(OdBrepBuilder& builder, int type)
{
  OdRxDictionaryPtr pServices = odrxGetServiceDictionary();
  if (pServices.isNull()) return eNoInterface;
  OdRxObjectPtr pEntry = pServices->getAt(OdString(L"OdModelerGeometryCreator"));
  if (pEntry.isNull()) return eNoInterface;
  OdSmartPtr<OdRxClass> pClass = pEntry;  // throws OdError_NotThatKindOfClass for another object
  OdRxObjectPtr pObject = pClass->create();
  if (pObject.isNull()) return eNoInterface;
  OdModelerGeometryCreatorPtr pCreator = pObject;  // throws for another class
  return pCreator->setupBrepBuilder(builder, type);
}

OdRxClass* OdDbHostAppServices::databaseClass() const
{
  return OdDbDatabase::classDesc();
}

OdDbDatabasePtr OdDbHostAppServices::readFile(OdStreamBuf* pStreamBuf, bool allowCPConversion,
                                              bool partialLoad, const OdString& password)
{
  OdDbDatabasePtr pDb = createDatabase(false, 0);
  // On failure the smart pointer releases the half-read database.
  pDb->readFile(pStreamBuf, partialLoad, nullptr, password, allowCPConversion);
  return pDb;
}

OdDbDatabasePtr OdDbHostAppServices::recoverFile(OdStreamBuf* pStreamBuf, OdAuditInfo* pAuditInfo,
                                                 const OdString& password)
{
  OdDbDatabasePtr pDb = createDatabase(false, 0);
  std::unique_ptr<OdDbAuditInfo> pOwnAudit;
  if (!pAuditInfo)
  {
    pOwnAudit.reset(new OdDbAuditInfo);
    pAuditInfo = pOwnAudit.get();
  }
  pAuditInfo->setFixErrors(true);
  pDb->readFile(pStreamBuf, false, pAuditInfo, password, false);
  return pDb;
}

OdDbDatabasePtr OdDbHostAppServices::readFileByName(const OdString& filename,
                                                    bool allowCPConversion, bool partialLoad,
                                                    OdUInt32 shareMode, const OdString& password)
{
  OdRxSystemServices* pServices = oddbSystemServices();
  if (!pServices) throw OdError(eNotInitializedYet);
  OdStreamBufPtr pStream =
      pServices->createFile(filename, OdFile::kRead, shareMode, OdFile::kOpenExisting);
  return readFile(pStream.get(), allowCPConversion, partialLoad, password);
}

void OdDbHostAppServices::warning(OdResult warningOb, const OdDbObjectId& objectId)
{
  warning(nullptr, warningOb, objectId);
}

void OdDbHostAppServices::warning(const char* warnVisGroup, OdResult warningOb,
                                  const OdDbObjectId& objectId)
{
  OdString text = getErrorDescription(warningOb);
  if (!objectId.isNull())
  {
    // Objects cannot be opened here yet, so the id stands alone in its audit
    // form.
    text += L'\n';
    text += L'(';
    text += objectId.getHandle().toString();
    text += L')';
  }
  warning(warnVisGroup, text);
}

void OdDbHostAppServices::warning(const OdError& error)
{
  warning(nullptr, error.description());
}

void OdDbHostAppServices::warning(const char* warnVisGroup, const OdError& error)
{
  warning(warnVisGroup, error.description());
}

bool OdDbHostAppServices::fullCrcCheck()
{
  return true;
}

OdDbPlotSettingsValidator* OdDbHostAppServices::plotSettingsValidator()
{
  OdMutexAutoLock<> lock(m_validatorMutex);
  // Plot settings are not part of this library yet: nothing to create.
  return nullptr;
}

bool OdDbHostAppServices::getPassword(const OdString& /*dwgName*/, bool /*isXref*/,
                                      OdString& /*password*/)
{
  return false;
}

OdPwdCachePtr OdDbHostAppServices::passwordCache()
{
  OdMutexAutoLock<> lock(m_pwdCacheMutex);
  if (m_pPwdCache.isNull()) m_pPwdCache = odCreatePasswordCache();
  return m_pPwdCache;
}

OdDbLayoutManagerPtr OdDbHostAppServices::layoutManager()
{
  OdMutexAutoLock<> lock(m_layoutManagerMutex);
  // Layouts are not part of this library yet: nothing to create.
  return m_pLayoutManager;
}

OdUInt32 OdDbHostAppServices::databaseCreationFlag()
{
  return 0;
}

void OdDbHostAppServices::thumbnailSize(OdUInt32& width, OdUInt32& height)
{
  static const OdUInt32 kPixels[] = {64, 128, 256, 512, 1024, 1440, 1600, 1920, 2560};
  const OdInt16 size = getTHUMBSIZE();
  const OdUInt32 pixels = (size < 0 || size > 8) ? kPixels[8] : kPixels[size];
  width = pixels;
  height = pixels;
}

OdString OdDbHostAppServices::historyFileName(const OdDbDatabase* pDb) const
{
  if (!pDb) throw OdError(eInvalidInput);
  return pDb->getFilename() + L".history";
}
