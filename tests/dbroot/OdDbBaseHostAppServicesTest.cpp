// Base host services: identity texts, message texts, warnings, thread counts
// and the font-services forwarding.
#include "DefProgressMeter.h"
#include "Gs/OdGsDevice.h"
#include "OdDbUndoController.h"
#include "OdStreamBuf.h"
#include "FontServicesTestSupport.h"
#include "OdTrueTypeFontDescriptor.h"

using namespace fontsvc;

namespace
{
class BaseHostServicesTest : public FontServicesFixture
{
};
}  // namespace

TEST_F(BaseHostServicesTest, IdentityAndDefaults)
{
  EXPECT_EQ(L"4.03", m_host.releaseMajorMinorString());
  EXPECT_EQ(L"4.03", m_host.versionString());
  EXPECT_EQ(4, m_host.releaseMajorVersion());
  EXPECT_EQ(3, m_host.releaseMinorVersion());
  EXPECT_EQ(3, m_host.prodcode());
  EXPECT_EQ(static_cast<OdDbHostAppProgressMeter*>(defProgressMeter()), m_host.newProgressMeter());
  m_host.releaseProgressMeter(m_host.newProgressMeter());
  EXPECT_TRUE(m_host.newUndoController().isNull());
  EXPECT_TRUE(m_host.newUndoStream().isNull());
  EXPECT_EQ(L"*unsupported*", m_host.unsupportedText());
  EXPECT_TRUE(m_host.getTempPath().isEmpty());
}

TEST_F(BaseHostServicesTest, MessageTextsAreNeverFormattedWithoutArguments)
{
  EXPECT_EQ(L"Invalid input", m_host.getErrorDescription(eInvalidInput));
  EXPECT_EQ(m_host.formatMessage(eInvalidInput), m_host.getErrorDescription(eInvalidInput));
  // Texts with conversions come back as they stand: nothing reads arguments
  // that were never passed.
  EXPECT_EQ(L"Substituting font \"%ls\" by font \"%ls\"", m_host.getErrorDescription(844));
  EXPECT_EQ(L"Substituting font \"%ls\" by default font.", m_host.getErrorDescription(846));
}

TEST_F(BaseHostServicesTest, AllWarningFormsEndInTheGroupedForm)
{
  m_host.warning(eInvalidInput);
  m_host.warning(OdString(L"Invalid input"));
  m_host.warning("GRP", eInvalidInput);
  m_host.warning("GRP", OdString(L"text"));
  ASSERT_EQ(4u, system().warnings.size());
  EXPECT_EQ("-|Invalid input", system().warnings[0]);
  EXPECT_EQ(system().warnings[0], system().warnings[1]);
  EXPECT_EQ("GRP|Invalid input", system().warnings[2]);
  EXPECT_EQ("GRP|text", system().warnings[3]);
}

TEST_F(BaseHostServicesTest, ThreadCountIsOneWithoutAThreadPool)
{
  m_host.mtMode = 2;
  EXPECT_EQ(1u, m_host.threadPool(OdDbBaseHostAppServices::kMtRegen));
  m_host.mtMode = 3;
  EXPECT_EQ(1u, m_host.threadPool(OdDbBaseHostAppServices::kMtLoading));
  EXPECT_EQ(1u, m_host.threadPool(3));
  EXPECT_EQ(1u, m_host.threadPool(-1));
}

TEST_F(BaseHostServicesTest, BitmapDeviceWithoutItsModuleIsNull)
{
  OdGsDevicePtr pDevice;
  EXPECT_NO_THROW(pDevice = m_host.gsBitmapDevice());
  EXPECT_TRUE(pDevice.isNull());
}

TEST_F(BaseHostServicesTest, FontOperationsWithoutFontServices)
{
  odrxGetSystemRegistry()->remove(L"OdDbFontServices");
  OdString fileName(L"unchanged");
  EXPECT_FALSE(m_host.ttfFileNameByDescriptor(OdTrueTypeFontDescriptor(0, OdString(), L"Arial"),
                                              fileName));
  EXPECT_EQ(L"unchanged", fileName);
  OdArray<OdString> list;
  EXPECT_FALSE(m_host.getSystemFontFolders(list));
  m_host.collectFilePathsInDirectory(list, wide(m_folder), L"*.*");
  EXPECT_TRUE(list.isEmpty());
}

TEST_F(BaseHostServicesTest, FontOperationsOfAnotherClassThrow)
{
  odrxGetSystemRegistry()->putAt(L"OdDbFontServices", &m_pe);
  OdString fileName;
  OdArray<OdString> list;
  EXPECT_THROW(m_host.ttfFileNameByDescriptor(OdTrueTypeFontDescriptor(), fileName), OdError);
  EXPECT_THROW(m_host.getSystemFontFolders(list), OdError);
}
