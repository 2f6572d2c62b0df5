// The drawing context bound to a database: settings from the drawing, its flags word and the database going away.
#include <gtest/gtest.h>

#include "../StreamClassesTestSupport.h"
#include "OdDbDatabase.h"
#include "OdDbDictionary.h"
#include "OdDbXrecord.h"
#include "OdGiContextForDbDatabase.h"
#include "OdStaticRxObject.h"

namespace
{
using dbservices::DwgModuleFixture;
typedef dbservices::DrawingHostServices Services;

// Exposes the flags word that derived contexts set.
class Context : public OdGiContextForDbDatabase
{
 public:
  using OdGiContextForDbDatabase::contextFlags;
  using OdGiContextForDbDatabase::setContextFlags;
};

class ContextForDbDatabaseTest : public DwgModuleFixture
{
 protected:
  OdStaticRxObject<Services> m_host;
  OdStaticRxObject<Context> m_context;
  void TearDown() override
  {
    m_context.setDatabase(nullptr);
    DwgModuleFixture::TearDown();
  }
};

struct Settings
{
  OdUInt32 lineWeight;
  double ltScale;
  bool textFill;
  OdUInt32 isolines;
  bool fill;
  bool quickText;
  OdUInt32 textQuality;
  bool highImageQuality;
  OdUInt32 drawFlags;
};

Settings settingsOf(OdGiContext& context)
{
  return {context.defaultLineWeight(), context.linetypeScale(), context.fillTrueTypeText(),
          context.numberOfIsolines(),  context.fillMode(),      context.quickTextMode(),
          context.textQuality(),       context.highImageQuality(), context.drawContextFlags()};
}

void expectSettings(const Settings& expected, const Settings& actual)
{
  EXPECT_EQ(expected.lineWeight, actual.lineWeight);
  EXPECT_EQ(expected.ltScale, actual.ltScale);
  EXPECT_EQ(expected.textFill, actual.textFill);
  EXPECT_EQ(expected.isolines, actual.isolines);
  EXPECT_EQ(expected.fill, actual.fill);
  EXPECT_EQ(expected.quickText, actual.quickText);
  EXPECT_EQ(expected.textQuality, actual.textQuality);
  EXPECT_EQ(expected.highImageQuality, actual.highImageQuality);
  EXPECT_EQ(expected.drawFlags, actual.drawFlags);
}
}  // namespace

TEST_F(ContextForDbDatabaseTest, SettingsComeFromTheDrawingAndItsHostOrTheDefaults)
{
  {
    SCOPED_TRACE("no database");
    EXPECT_EQ(nullptr, m_context.database());
    expectSettings({0, 1.0, true, 4, true, false, 50, true, 0}, settingsOf(m_context));
  }
  OdDbDatabasePtr pDb = m_host.createDatabase(true, 0);
  m_context.setDatabase(pDb.get());
  EXPECT_EQ(pDb.get(), m_context.database());
  m_host.setLWDEFAULT(35);
  m_host.setTEXTFILL(false);
  pDb->setLTSCALE(2.5);
  pDb->setISOLINES(2047);
  pDb->setFILLMODE(false);
  pDb->setQTEXTMODE(true);
  pDb->setTEXTQLTY(100);
  {
    SCOPED_TRACE("changed drawing");
    expectSettings({35, 2.5, false, 2047, false, true, 100, true, 0}, settingsOf(m_context));
  }
}

TEST_F(ContextForDbDatabaseTest, SilhouetteFlagsFollowDispsilhAndTheContextFlags)
{
  struct Case
  {
    const char* name;
    bool dispsilh;
    OdUInt32 contextFlags;
    OdUInt32 expected;
  };
  const Case kCases[] = {
      {"off, no flag", false, 0, 0},
      {"on, no flag", true, 0, 2},
      {"on, silhouette edges", true, Context::kSilhouetteEdgesFlag, 3},
      {"on, plot generation", true, Context::kPlotGenerationFlag, 3},
      {"off, silhouette edges", false, Context::kSilhouetteEdgesFlag, 0},
      {"on, unrelated flags", true, Context::kLineweightDisplayFlag | Context::kSelectionFlag, 2},
  };
  OdDbDatabasePtr pDb = m_host.createDatabase(true, 0);
  m_context.setDatabase(pDb.get());
  for (const Case& c : kCases)
  {
    SCOPED_TRACE(c.name);
    pDb->setDISPSILH(c.dispsilh);
    m_context.setContextFlags(0xFFFFFFFF, false);
    m_context.setContextFlags(c.contextFlags, true);
    EXPECT_EQ(c.expected, m_context.drawContextFlags());
  }
}

TEST_F(ContextForDbDatabaseTest, FlagOperationsSetAndReadTheirBitsOnly)
{
  m_context.setPlotGeneration(true);
  EXPECT_TRUE(m_context.isPlotting());
  m_context.setLineweightDisplayed(true);
  EXPECT_TRUE(m_context.isLineweightDisplayed());
  EXPECT_EQ(OdUInt32(Context::kPlotGenerationFlag | Context::kLineweightDisplayFlag),
            m_context.contextFlags());
  m_context.setPlotGeneration(false);
  EXPECT_FALSE(m_context.isPlotting());
  EXPECT_TRUE(m_context.isLineweightDisplayed());
  m_context.setLineweightDisplayed(false);
  EXPECT_EQ(0u, m_context.contextFlags());

  m_context.setContextFlags(Context::kSelectionFlag | Context::kContextOptionFlag, true);
  EXPECT_TRUE(m_context.isSelectionContext());
  EXPECT_TRUE(m_context.contextOption());
  OdStaticRxObject<Context> other;
  EXPECT_FALSE(m_context.contextOptionOf(&other));
  EXPECT_TRUE(other.contextOptionOf(&m_context));

  // Draw modes: 1 and 2 are kept, anything else clears the mode; other bits stay.
  struct ModeCase
  {
    int set;
    int expected;
  };
  const ModeCase kModes[] = {{1, 1}, {2, 2}, {0, 0}, {2, 2}, {3, 0}, {-1, 0}, {1, 1}};
  for (const ModeCase& c : kModes)
  {
    SCOPED_TRACE(c.set);
    m_context.setDrawMode(c.set);
    EXPECT_EQ(c.expected, m_context.drawMode());
    EXPECT_TRUE(m_context.isSelectionContext());
  }
  m_context.setContextFlags(Context::kDrawModeOneFlag | Context::kDrawModeTwoFlag, true);
  EXPECT_EQ(0, m_context.drawMode());
}

TEST_F(ContextForDbDatabaseTest, ImageQualityWithoutImageVariablesIsHigh)
{
  OdDbDatabasePtr pDb = m_host.createDatabase(true, 0);
  m_context.setDatabase(pDb.get());
  EXPECT_TRUE(m_context.highImageQuality());
}

TEST_F(ContextForDbDatabaseTest, ContextForgetsADeletedDatabaseAndFollowsAReplacedOne)
{
  OdDbDatabasePtr pFirst = m_host.createDatabase(true, 0);
  OdDbDatabasePtr pSecond = m_host.createDatabase(true, 0);
  pSecond->setLTSCALE(3.0);
  m_context.setDatabase(pFirst.get());
  m_context.setDatabase(pSecond.get());
  EXPECT_EQ(3.0, m_context.linetypeScale());
  pFirst.release();
  EXPECT_EQ(pSecond.get(), m_context.database());
  pSecond.release();
  EXPECT_EQ(nullptr, m_context.database());
  EXPECT_EQ(1.0, m_context.linetypeScale());
  {
    // A context that ends before its database leaves no reactor behind.
    OdDbDatabasePtr pDb = m_host.createDatabase(true, 0);
    {
      OdStaticRxObject<Context> shortLived;
      shortLived.setDatabase(pDb.get());
    }
    pDb->setLTSCALE(4.0);
  }
}
