// The errors of system variables: their messages, codes, limits and names.
#include <gtest/gtest.h>

#include <functional>

#include "OdDxfCode.h"
#include "OdError_InvalidSysvarValue.h"
#include "OdError_UnknownSysvar.h"
#include "OdErrorContextModelSpaceSysvar.h"
#include "OdErrorContextUnknownSysvar.h"
#include "OdInvalidSysvarValueErrCtx.h"
#include "OdString.h"
#include "RxObjectImpl.h"

namespace
{
std::wstring text(const OdString& s)
{
  return std::wstring(s.c_str());
}
}  // namespace

TEST(SysvarErrors, MessagesAndCodes)
{
  struct Case
  {
    const char* what;
    std::function<OdError()> make;
    const wchar_t* description;
  };
  const Case cases[] = {
      {"two allowed integers", [] { return OdError_InvalidSysvarValue(L"BINDTYPE", 0, 1); },
       L"Requires 0 or 1 only."},
      {"integer range", [] { return OdError_InvalidSysvarValue(L"IMAGEFRAME", 0, 2); },
       L"Requires an integer between 0 and 2."},
      {"negative integer range", [] { return OdError_InvalidSysvarValue(L"DIMADEC", -1, 8); },
       L"Requires an integer between -1 and 8."},
      {"extreme integers are no pair", [] { return OdError_InvalidSysvarValue(L"X", 0x7FFFFFFF, -0x7FFFFFFF - 1); },
       L"Requires an integer between 2147483647 and -2147483648."},
      {"real range", [] { return OdError_InvalidSysvarValue(L"LWDISPSCALE", 0.1, 1.0); },
       L"Requires a real between 0.1 and 1."},
      {"no limits", [] { return OdError_InvalidSysvarValue(L"CANNOSCALE"); }, L"Cannot set CANNOSCALE to that value."},
      {"unknown name", [] { return OdError_UnknownSysvar(L"NOSUCHVAR"); }, L"Unknown System Variable NOSUCHVAR"},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.what);
    const OdError error = c.make();
    EXPECT_EQ(eInvalidInput, error.code());
    EXPECT_EQ(std::wstring(c.description), text(error.description()));
  }
}

TEST(SysvarErrors, ContextsWithoutAThrower)
{
  OdSmartPtr<OdErrorContextModelSpaceSysvar> pModel(
      new OdRxObjectImpl<OdErrorContextModelSpaceSysvar>(OdString(L"TILEMODE")), kOdRxObjAttach);
  EXPECT_EQ(eInvalidInput, pModel->code());
  EXPECT_EQ(L"TILEMODE only valid in Model Space.", text(pModel->description()));
  OdSmartPtr<OdErrorContextUnknownSysvar> pUnknown(
      new OdRxObjectImpl<OdErrorContextUnknownSysvar>(OdString(L"ABC")), kOdRxObjAttach);
  EXPECT_EQ(eInvalidInput, pUnknown->code());

  // A context without a lower limit, or with limits that are no numbers,
  // says only "Invalid input".
  OdResBufPtr pText(new OdRxObjectImpl<OdResBuf>, kOdRxObjAttach);
  pText->setRestype(OdResBuf::kRtString);
  for (const OdResBufPtr& pLower : {OdResBufPtr(), pText})
  {
    OdSmartPtr<OdInvalidSysvarValueErrCtx> pContext(
        new OdRxObjectImpl<OdInvalidSysvarValueErrCtx>(OdString(L"V"), pLower, pText), kOdRxObjAttach);
    EXPECT_EQ(L"Invalid input", text(pContext->description()));
    EXPECT_EQ(eInvalidInput, pContext->code());
  }
}

TEST(SysvarErrors, LimitsAndNamesReachTheCatcher)
{
  try
  {
    throw OdError_InvalidSysvarValue(L"BINDTYPE", 0, 1);
  }
  catch (const OdError_InvalidSysvarValue& error)
  {
    EXPECT_EQ(L"BINDTYPE", text(error.name()));
    ASSERT_FALSE(error.limmin().isNull());
    ASSERT_FALSE(error.limmax().isNull());
    EXPECT_EQ(5010, error.limmin()->restype());
    EXPECT_EQ(OdDxfCode::kInteger32, oddbDxfCodeType(error.limmin()->restype()));
    EXPECT_EQ(0, error.limmin()->getInt32());
    EXPECT_EQ(1, error.limmax()->getInt32());
  }
  try
  {
    throw OdError_InvalidSysvarValue(L"LWDISPSCALE", 0.1, 1.0);
  }
  catch (const OdError_InvalidSysvarValue& error)
  {
    ASSERT_FALSE(error.limmin().isNull());
    EXPECT_EQ(5001, error.limmin()->restype());
    EXPECT_DOUBLE_EQ(0.1, error.limmin()->getDouble());
    EXPECT_DOUBLE_EQ(1.0, error.limmax()->getDouble());
  }
  try
  {
    throw OdError_InvalidSysvarValue(L"CANNOSCALE");
  }
  catch (const OdError_InvalidSysvarValue& error)
  {
    EXPECT_TRUE(error.limmin().isNull());
    EXPECT_TRUE(error.limmax().isNull());
    EXPECT_EQ(L"CANNOSCALE", text(error.name()));
  }
  try
  {
    throw OdError_UnknownSysvar(L"NOSUCHVAR");
  }
  catch (const OdError_UnknownSysvar& error)
  {
    EXPECT_EQ(eInvalidInput, error.code());
    EXPECT_EQ(L"NOSUCHVAR", text(error.name()));
  }
}

// Copies of an error share its context: the limits outlive the thrown object.
TEST(SysvarErrors, CopiesShareTheContext)
{
  OdResBufPtr pLower;
  {
    const OdError_InvalidSysvarValue error(L"PICKBOX", 0, 50);
    const OdError_InvalidSysvarValue copy(error);
    pLower = copy.limmin();
  }
  ASSERT_FALSE(pLower.isNull());
  EXPECT_EQ(0, pLower->getInt32());
}
