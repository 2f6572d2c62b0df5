// Shared pieces of the root services tests: a running run time and the error code of a call.
#ifndef CX_TESTS_DBSERVICESTESTSUPPORT_H
#define CX_TESTS_DBSERVICESTESTSUPPORT_H

#include <gtest/gtest.h>

#include "../runtime/RuntimeTestSupport.h"
#include "OdError.h"
#include "OdRxDynamicLinker.h"
#include "OdRxSystemServices.h"
#include "OdStaticRxObject.h"
#include "OdString.h"
#include "RxInit.h"
#include "StaticModuleEntry.h"

namespace dbservices
{
using ::errorCode;

// System services with no files; modules come from the static module table.
class TestSystemServices : public OdRxSystemServices
{
 public:
  OdInt64 reserved1(const OdString&) override { return 0; }
  OdInt64 reserved2(const OdString&) override { return 0; }
  OdInt64 fileSize(const OdString&) override { return -1; }
  OdString formatMessage(unsigned int code, va_list*) override
  {
    OdString text;
    text.format(L"message %u", code);
    return text;
  }
  int systemCodePage() const override { return 0; }
};

// Runs each test on a freshly started run time with the given static module
// table installed.
class RuntimeFixture : public ::testing::Test
{
 protected:
  explicit RuntimeFixture(const StaticModuleEntry* pTable = nullptr) : m_pTable(pTable) {}

  void SetUp() override
  {
    m_pPreviousTable = odrxGetStaticModuleTable();
    odrxSetStaticModuleTable(m_pTable);
    ASSERT_TRUE(odrxStartRuntime(&m_services));
  }

  void TearDown() override
  {
    while (odrxGetDynamicLinker()) odrxStopRuntime();
    odrxSetStaticModuleTable(m_pPreviousTable);
  }

  OdStaticRxObject<TestSystemServices> m_services;
  const StaticModuleEntry* m_pTable = nullptr;
  const StaticModuleEntry* m_pPreviousTable = nullptr;
};

// Registers a class for the lifetime of the object unless it was registered
// before.
class ScopedClass
{
 public:
  ScopedClass(OdRxClass* (*classDesc)(), void (*registerClass)(), void (*unregisterClass)())
      : m_unregisterClass(unregisterClass), m_bOwn(classDesc() == nullptr)
  {
    if (m_bOwn) registerClass();
  }
  ~ScopedClass()
  {
    if (m_bOwn) m_unregisterClass();
  }
  ScopedClass(const ScopedClass&) = delete;
  ScopedClass& operator=(const ScopedClass&) = delete;

 private:
  void (*m_unregisterClass)();
  bool m_bOwn;
};

#define DBSERVICES_SCOPED_CLASS(ClassName)                                    \
  ::dbservices::ScopedClass(&ClassName::classDesc, &ClassName::registerClass, \
                            &ClassName::unregisterClass)
}  // namespace dbservices

#endif  // CX_TESTS_DBSERVICESTESTSUPPORT_H
