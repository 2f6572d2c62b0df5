// Errors: codes, descriptions, chains and shared contexts.
#include <gtest/gtest.h>

#include <string>

#include "OdError.h"
#include "OdErrorContext.h"
#include "OdRxSystemServices.h"
#include "OdStaticRxObject.h"
#include "OdString.h"

namespace
{
std::wstring text(const OdString& s)
{
  return std::wstring(s.c_str());
}

// Exposes the context so that tests can watch its reference count.
class ContextProbe : public OdError
{
public:
  explicit ContextProbe(const OdError& error) : OdError(error) {}
  OdErrorContext* ctx() const { return context(); }
};

OdInt32 contextRefs(const OdError& error)
{
  // The probe itself holds one reference while it asks.
  return ContextProbe(error).ctx()->refCount() - 1;
}
}  // namespace

TEST(OdErrorTest, CodeDescribesItselfFromTheMessageTable)
{
  OdError outOfMemory(eOutOfMemory);
  EXPECT_EQ(eOutOfMemory, outOfMemory.code());
  EXPECT_EQ(L"Out of memory", text(outOfMemory.description()));

  OdError unknown(static_cast<OdResult>(900));
  EXPECT_EQ(900, static_cast<int>(unknown.code()));
  EXPECT_EQ(L"Unknown message (code: 900)", text(unknown.description()));
}

TEST(OdErrorTest, UserMessageAnswersExtendedError)
{
  OdError error(OdString(L"disk full"));
  EXPECT_EQ(eExtendedError, error.code());
  EXPECT_EQ(313, static_cast<int>(error.code()));
  EXPECT_EQ(L"disk full", text(error.description()));
}

TEST(OdErrorTest, ChainedDescriptionListsEarlierErrorsInOrder)
{
  OdError chained(OdString(L"B"), OdError(eInvalidIndex));
  EXPECT_EQ(eExtendedError, chained.code());
  EXPECT_EQ(L"B\n Previous error: Invalid index", text(chained.description()));

  // The pattern for an error raised while handling another: catch, copy, chain, rethrow.
  try
  {
    try
    {
      throw OdError_InvalidKey();
    }
    catch (const OdError& first)
    {
      try
      {
        throw OdError(OdString(L"while saving"), first);
      }
      catch (const OdError& second)
      {
        OdError third(eFileWriteError);
        third.setPreviousError(second);
        throw third;
      }
    }
  }
  catch (const OdError& last)
  {
    EXPECT_EQ(eFileWriteError, last.code());
    EXPECT_EQ(L"File write error\n Previous error: while saving\n Previous error: Invalid key",
              text(last.description()));
  }
}

TEST(OdErrorTest, ChainThatWouldLoopIsRefused)
{
  OdError a(eInvalidInput);
  OdError b(OdString(L"b"), a);
  a.setPreviousError(b);  // b already leads to a
  EXPECT_EQ(L"Invalid input", text(a.description()));
  a.setPreviousError(a);
  EXPECT_EQ(L"Invalid input", text(a.description()));
  EXPECT_EQ(L"b\n Previous error: Invalid input", text(b.description()));
}

TEST(OdErrorTest, FileErrorsDescribeCodeFileAndReason)
{
  struct Case
  {
    OdResult code;
    const wchar_t* expected;
  };
  const Case cases[] = {
    {eCantOpenFile, L"Can't open file: \"a.dwg\". "},
    {eFileWriteError, L"File write error: \"a.dwg\". "},
    {eFileNotFound, L"File not found: \"a.dwg\". "},
  };
  for (const Case& c : cases)
  {
    try
    {
      switch (c.code)
      {
      case eCantOpenFile:
        throw OdError_CantOpenFile(OdString(L"a.dwg"));
      case eFileWriteError:
        throw OdError_FileWriteError(OdString(L"a.dwg"));
      default:
        throw OdError_FileNotFound(OdString(L"a.dwg"));
      }
    }
    catch (const OdError_FileException& error)
    {
      EXPECT_EQ(c.code, error.code());
      EXPECT_EQ(c.expected, text(error.description()));
      EXPECT_EQ(L"a.dwg", text(error.getFileName()));
    }
  }

  OdError_FileException withReason(eFileInternalErr, OdString(L"x.dxf"), OdString(L"bad header"));
  EXPECT_EQ(L"File internal error: \"x.dxf\". bad header", text(withReason.description()));

  // A narrow file name is widened for the text.
  OdError_CantOpenFile narrow(OdString("b.dwg"));
  EXPECT_EQ(L"Can't open file: \"b.dwg\". ", text(narrow.description()));
}

TEST(OdErrorTest, SmallSubclassesCarryTheirCodes)
{
  EXPECT_EQ(eInvalidIndex, OdError_InvalidIndex().code());
  EXPECT_EQ(L"Invalid index", text(OdError_InvalidIndex().description()));
  EXPECT_EQ(eInvalidKey, OdError_InvalidKey().code());
  EXPECT_EQ(sizeof(void*), sizeof(OdError));
}

TEST(OdErrorTest, CopiesShareOneContext)
{
  OdError original(eOutOfRange);
  EXPECT_EQ(1, contextRefs(original));
  {
    OdError copy1(original);
    OdError copy2 = copy1;
    EXPECT_EQ(3, contextRefs(original));
    OdError other(eInvalidInput);
    other = original;
    EXPECT_EQ(4, contextRefs(original));
    OdError& alias = other;
    other = alias;  // self-assignment keeps the count
    EXPECT_EQ(4, contextRefs(original));
    EXPECT_EQ(eOutOfRange, other.code());
  }
  EXPECT_EQ(1, contextRefs(original));

  // A chained context is held by the later one as well.
  OdError later(OdString(L"later"), original);
  EXPECT_EQ(2, contextRefs(original));
}

TEST(OdErrorTest, NullContextStillDescribesItself)
{
  OdError error(static_cast<OdErrorContext*>(nullptr));
  EXPECT_EQ(eNullObjectPointer, error.code());
  EXPECT_EQ(L"Null object pointer", text(error.description()));
}

namespace
{
// System services that word every message their own way.
class WordingServices : public OdRxSystemServices
{
public:
  OdInt64 reserved1(const OdString&) override { return -1; }
  OdInt64 reserved2(const OdString&) override { return -1; }
  OdInt64 fileSize(const OdString&) override { return -1; }
  OdString formatMessage(unsigned int code, va_list*) override
  {
    OdString text;
    text.format(L"message %u", code);
    return text;
  }
  int systemCodePage() const override { return 0; }
};
}  // namespace

TEST(OdErrorTest, CodeTextComesFromTheSystemServicesWhenSet)
{
  OdStaticRxObject<WordingServices> services;
  odrxSetSystemServices(&services);
  OdError error(eInvalidIndex);
  OdError_CantOpenFile fileError(OdString(L"a.dwg"));
  const std::wstring described = text(error.description());
  const std::wstring fileDescribed = text(fileError.description());
  odrxSetSystemServices(nullptr);

  EXPECT_EQ(L"message 28", described);
  EXPECT_EQ(L"message 48: \"a.dwg\". ", fileDescribed);
  EXPECT_EQ(L"Invalid index", text(error.description()));
}
