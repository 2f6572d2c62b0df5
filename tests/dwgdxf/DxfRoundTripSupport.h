// Writing an object's ASCII DXF groups into memory, opening them again for
// reading and listing them. Shared by the filing tests of dwgdxf.
#ifndef CX_TESTS_DXFROUNDTRIPSUPPORT_H
#define CX_TESTS_DXFROUNDTRIPSUPPORT_H

#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "OdDbAsciiDxfFilerImpl.h"
#include "OdDbDatabase.h"
#include "OdDbDxfFiler.h"
#include "OdDbFilerController.h"
#include "OdDbDatabaseImpl.h"
#include "OdDbObject.h"
#include "OdFlatMemStream.h"
#include "OdMemoryStream.h"
#include "RxObjectImpl.h"

namespace dxf_round_trip
{
// The object's groups as ASCII DXF of the version, closed by group 0 "EOF".
inline std::string writeAscii(OdDbFilerController& controller, OdDbDatabase* pDb, const OdDbObject* pObject,
                              int version)
{
  controller.attachDatabase(version, pDb);
  // As at the start of a save: what an earlier write marked is written again.
  if (pDb) oddbClearSaveMarks(pDb);
  OdStreamBufPtr pOut = OdMemoryStream::createNew();
  controller.setStream(pOut);
  OdSmartPtr<OdDbDxfFiler> pFiler = OdRxObjectImpl<OdDbAsciiDxfFilerImpl>::createObject();
  pFiler->setController(&controller);
  pObject->dxfOut(pFiler);
  pFiler->writeString(0, OdString(L"EOF"));
  const OdUInt64 size = pOut->tell();
  std::string bytes(std::size_t(size), '\0');
  pOut->seek(0, OdStreamBuf::kSeekFromStart);
  pOut->getBytes(&bytes[0], OdUInt32(size));
  return bytes;
}

// An ASCII DXF filer reading `bytes`, copied into `input`, through the loader
// attached to the database and version. The loader does not hold its stream:
// `pIn` and `input` must outlive the filer.
inline OdSmartPtr<OdDbDxfFiler> openAscii(OdDbFilerController& loader, OdDbDatabase* pDb, std::string& input,
                                          OdStreamBufPtr& pIn, const std::string& bytes, int version)
{
  loader.attachDatabase(version, pDb);
  input = bytes;
  pIn = OdFlatMemStream::createNew(&input[0], input.size());
  loader.setStream(pIn);
  OdSmartPtr<OdDbDxfFiler> pFiler = OdRxObjectImpl<OdDbAsciiDxfFilerImpl>::createObject();
  pFiler->setController(&loader);
  return pFiler;
}

// The (code, value) pairs of ASCII DXF text, values without their leading
// blanks.
inline std::vector<std::pair<int, std::string>> groupsOf(const std::string& dxf)
{
  std::vector<std::pair<int, std::string>> groups;
  std::istringstream in(dxf);
  std::string code, value;
  while (std::getline(in, code) && std::getline(in, value))
  {
    if (!value.empty() && value.back() == '\r') value.pop_back();
    value.erase(0, value.find_first_not_of(' '));
    groups.emplace_back(std::stoi(code), value);
  }
  return groups;
}
// The value of the first group of the code; "-" when there is none.
inline std::string groupValue(const std::vector<std::pair<int, std::string>>& groups, int code)
{
  for (const auto& group : groups)
    if (group.first == code) return group.second;
  return "-";
}
inline bool hasGroup(const std::vector<std::pair<int, std::string>>& groups, int code)
{
  for (const auto& group : groups)
    if (group.first == code) return true;
  return false;
}
}  // namespace dxf_round_trip

#endif  // CX_TESTS_DXFROUNDTRIPSUPPORT_H
