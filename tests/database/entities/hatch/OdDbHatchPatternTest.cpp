// Hatch patterns: PAT files and the built-in sets through the pattern manager, placed lines, the pattern setters and loop additions.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <string>

#include "../../DbClassesTestSupport.h"
#include "DbHatchPatternLines.h"
#include "Ge/OdGeCircArc2d.h"
#include "Ge/OdGeLineSeg2d.h"
#include "Ge/OdGeSegmentChain2d.h"
#include "OdDbHatch.h"
#include "OdDbHatchImpl.h"
#include "OdError.h"
#include "OdDbBaseHostAppServices.h"
#include "OdHatchPatternManagerImpl.h"
#include "RxObjectImpl.h"

namespace hatch_pattern_test
{
const double kPi = 3.141592653589793;

OdResult errorCode(const std::function<void()>& call)
{
  try
  {
    call();
  }
  catch (const OdError& e)
  {
    return e.code();
  }
  return eOk;
}

// Finds files in the current folder only.
class FolderServices : public OdDbBaseHostAppServices
{
 public:
  const OdString product() override { return OdString(); }
  const OdString program() override { return OdString(); }
  const OdString companyName() override { return OdString(); }
  OdString getAlternateFontName() const override { return OdString(); }
  OdString getFontMapFileName() const override { return OdString(); }
  OdString getPreferableFont(const OdString&, FontType) override { return OdString(); }
  OdString getSubstituteFont(const OdString&, FontType) override { return OdString(); }
  OdString findFile(const OdString& filename, OdDbBaseDatabase*, FindFileHint) override
  {
    std::string narrow;
    for (const wchar_t* p = filename.c_str(); *p; ++p) narrow += char(*p);
    FILE* pFile = std::fopen(narrow.c_str(), "rb");
    if (!pFile) return OdString();
    std::fclose(pFile);
    return filename;
  }
};

OdSmartPtr<OdHatchPatternManagerImpl> newManager()
{
  static OdRxObjectImpl<FolderServices> s_services;
  OdSmartPtr<OdHatchPatternManagerImpl> pManager(new OdRxObjectImpl<OdHatchPatternManagerImpl>, kOdRxObjAttach);
  pManager->setHostAppServices(&s_services);
  return pManager;
}

// Runs the test in a folder of its own holding the pattern files given.
class PatternFolder
{
 public:
  PatternFolder()
  {
    char name[] = "/tmp/hatchpatXXXXXX";
    m_folder = mkdtemp(name);
    m_old = getcwd(m_oldBuffer, sizeof(m_oldBuffer));
    EXPECT_EQ(0, chdir(m_folder.c_str()));
  }
  ~PatternFolder()
  {
    for (const std::string& file : m_files) std::remove((m_folder + "/" + file).c_str());
    if (m_old)
    {
      EXPECT_EQ(0, chdir(m_old));
    }
    rmdir(m_folder.c_str());
  }
  void write(const std::string& file, const std::string& text)
  {
    FILE* pFile = std::fopen((m_folder + "/" + file).c_str(), "wb");
    ASSERT_NE(nullptr, pFile);
    std::fwrite(text.data(), 1, text.size(), pFile);
    std::fclose(pFile);
    m_files.push_back(file);
  }

 private:
  std::string m_folder;
  std::vector<std::string> m_files;
  char m_oldBuffer[4096] = {};
  const char* m_old = nullptr;
};

TEST(HatchPatternManager, ReadsPatFileGrammar)
{
  PatternFolder folder;
  folder.write("mine.pat",
               "; a pattern file\n"
               "*MINE, first one\n"
               "45, 0,0, 0,.125 ; a comment\n"
               "0, 1,2, 3,4, .25,,-.25\n"
               "*MINE, second of the same name\n"
               "90, 0,0, 0,1\n"
               "*MINEX\n"
               "0, 0,0, 0,1\n"
               "10, 0,0, 0\n"
               "20, 0,0, 0,1\n"
               "*AFTER\n"
               "0, 0,0, 0,1\n");
  OdSmartPtr<OdHatchPatternManagerImpl> pManager = newManager();
  OdHatchPattern lines;
  ASSERT_EQ(eOk, pManager->lookupPattern(2, OdString(L"mine"), 0, lines));
  ASSERT_EQ(2u, lines.length());
  EXPECT_NEAR(kPi / 4, lines[0].m_dLineAngle, 1e-15);
  EXPECT_EQ(OdGeVector2d(0, 0.125), lines[0].m_patternOffset);
  EXPECT_TRUE(lines[0].m_dashes.isEmpty());
  EXPECT_EQ(OdGePoint2d(1, 2), lines[1].m_basePoint);
  // Reading stops at the empty field.
  ASSERT_EQ(1u, lines[1].m_dashes.length());
  EXPECT_EQ(0.25, lines[1].m_dashes[0]);

  // A short line ends its pattern; a definition line after it ends the file,
  // and only names matching the lookup are kept.
  OdArray<OdString> names;
  ASSERT_EQ(eOk, pManager->getPatternNames(2, 0, names));
  ASSERT_EQ(1u, names.length());
  EXPECT_EQ(OdString(L"MINE"), names[0]);
  // The file is read with the name as its filter: MINEX is not kept.
  EXPECT_EQ(eFileNotFound, pManager->lookupPattern(2, OdString(L"minex"), 0, lines));
}

TEST(HatchPatternManager, CustomNamesArePlainFileNames)
{
  PatternFolder folder;
  folder.write("ok.pat", "*OK\n0, 0,0, 0,1\n");
  OdSmartPtr<OdHatchPatternManagerImpl> pManager = newManager();
  OdHatchPattern lines;
  for (const wchar_t* name : {L"../ok", L"sub/ok", L"sub\\ok", L"o*", L"o?", L"c:ok", L""})
  {
    SCOPED_TRACE(OdString(name).c_str());
    EXPECT_EQ(eBadNameForHatchPattern, pManager->lookupPattern(2, OdString(name), 0, lines));
  }
  EXPECT_EQ(eFileNotFound, pManager->lookupPattern(2, OdString(L"missing"), 0, lines));
  // Keys compare without regard to case.
  EXPECT_EQ(eOk, pManager->lookupPattern(2, OdString(L"ok"), 0, lines));
  EXPECT_EQ(eInvalidInput, pManager->lookupPattern(0, OdString(L"OK"), 0, lines));
  EXPECT_EQ(eInvalidInput, errorCode([&] { pManager->addPattern(0, OdString(L"X"), lines, 0); }));
}

TEST(HatchPatternManager, BuiltInSetsServeMissingStandardFiles)
{
  PatternFolder folder;
  OdSmartPtr<OdHatchPatternManagerImpl> pManager = newManager();
  OdArray<OdString> names;
  // Nothing is listed before the set is loaded.
  ASSERT_EQ(eOk, pManager->getPatternNames(1, 0, names));
  EXPECT_TRUE(names.isEmpty());
  // An added pattern survives the load of a set that has the same name.
  OdHatchPattern mine;
  mine.append(OdHatchPatternLine());
  pManager->addPattern(1, OdString(L"DASH"), mine, 0);

  OdHatchPattern lines;
  ASSERT_EQ(eOk, pManager->lookupPattern(1, OdString(L"ansi31"), 0, lines));
  ASSERT_EQ(1u, lines.length());
  EXPECT_NEAR(kPi / 4, lines[0].m_dLineAngle, 1e-15);
  EXPECT_EQ(OdGeVector2d(0, 0.125), lines[0].m_patternOffset);
  ASSERT_EQ(eOk, pManager->lookupPattern(1, OdString(L"ANSI31"), 1, lines));
  EXPECT_NEAR(3.175, lines[0].m_patternOffset.y, 1e-12);
  ASSERT_EQ(eOk, pManager->lookupPattern(1, OdString(L"ACAD_ISO02W100"), 1, lines));
  ASSERT_EQ(2u, lines[0].m_dashes.length());
  EXPECT_EQ(12.0, lines[0].m_dashes[0]);
  ASSERT_EQ(eOk, pManager->lookupPattern(1, OdString(L"DOTS"), 0, lines));
  EXPECT_EQ(OdGeVector2d(0.03125, 0.0625), lines[0].m_patternOffset);
  ASSERT_EQ(eOk, pManager->lookupPattern(1, OdString(L"JIS_LC_20"), 1, lines));
  ASSERT_EQ(2u, lines.length());
  EXPECT_EQ(OdGePoint2d(0.4, 0), lines[1].m_basePoint);
  EXPECT_EQ(eBadNameForHatchPattern, pManager->lookupPattern(1, OdString(L"JIS_LC_20"), 0, lines));
  ASSERT_EQ(eOk, pManager->lookupPattern(1, OdString(L"DASH"), 0, lines));
  EXPECT_TRUE(lines[0].m_dashes.isEmpty());

  ASSERT_EQ(eOk, pManager->getPatternNames(1, 0, names));
  EXPECT_FALSE(names.isEmpty());
  pManager->clearPatterns();
  ASSERT_EQ(eOk, pManager->getPatternNames(1, 0, names));
  EXPECT_TRUE(names.isEmpty());
}

TEST(HatchPatternLines, PlaceAndUnplaceAreInverse)
{
  OdHatchPattern lines;
  OdHatchPatternLine line;
  line.m_dLineAngle = 0.3;
  line.m_basePoint.set(1, -2);
  line.m_patternOffset.set(0.5, 1.5);
  line.m_dashes.append(1.0);
  line.m_dashes.append(-0.5);
  lines.append(line);
  lines.append(OdHatchPatternLine());
  OdHatchPattern placed = lines;
  oddbPlaceHatchPatternLines(placed, OdGePoint2d(10, 5), 2.0, 0.7);
  EXPECT_NEAR(1.0, placed[0].m_dLineAngle, 1e-15);
  EXPECT_EQ(2.0, placed[0].m_dashes[0]);
  // A base point at the origin lands on the origin point.
  EXPECT_TRUE(placed[1].m_basePoint.isEqualTo(OdGePoint2d(10, 5)));
  oddbUnplaceHatchPatternLines(placed, OdGePoint2d(10, 5), 2.0, 0.7);
  for (unsigned i = 0; i < 2; ++i)
  {
    EXPECT_NEAR(lines[i].m_dLineAngle, placed[i].m_dLineAngle, 1e-12);
    EXPECT_TRUE(lines[i].m_basePoint.isEqualTo(placed[i].m_basePoint, OdGeTol(1e-12)));
    EXPECT_TRUE(lines[i].m_patternOffset.isEqualTo(placed[i].m_patternOffset, OdGeTol(1e-12)));
    EXPECT_EQ(lines[i].m_dashes, placed[i].m_dashes);
  }
}

class HatchPattern : public ::testing::Test
{
 protected:
  static void SetUpTestSuite()
  {
    s_classes = new ScopedClasses;
    addObjectCoreClasses(*s_classes).add<OdDbEntity>().add<OdDbHatch>();
  }
  static void TearDownTestSuite()
  {
    delete s_classes;
    s_classes = nullptr;
  }
  static ScopedClasses* s_classes;
};
ScopedClasses* HatchPattern::s_classes = nullptr;

TEST_F(HatchPattern, UserDefinedDoubleLines)
{
  OdDbHatchPtr pHatch = OdDbHatch::createObject();
  pHatch->setPatternAngle(kPi / 4);
  pHatch->setPatternSpace(2.0);
  pHatch->setPatternDouble(true);
  ASSERT_EQ(2, pHatch->numPatternDefinitions());
  double angle, baseX, baseY, offsetX, offsetY;
  OdGeDoubleArray dashes;
  pHatch->getPatternDefinitionAt(1, angle, baseX, baseY, offsetX, offsetY, dashes);
  EXPECT_NEAR(3 * kPi / 4, angle, 1e-12);
  EXPECT_NEAR(0.0, baseX, 1e-12);
  EXPECT_NEAR(2.0, std::hypot(offsetX, offsetY), 1e-12);
  // The offset is perpendicular to the line.
  EXPECT_NEAR(0.0, offsetX * std::cos(angle) + offsetY * std::sin(angle), 1e-12);
  EXPECT_TRUE(dashes.isEmpty());
  EXPECT_EQ(eInvalidIndex, errorCode([&] { pHatch->getPatternDefinitionAt(2, angle, baseX, baseY, offsetX, offsetY, dashes); }));

  // An unchanged value leaves the evaluation alone.
  OdDbHatchImpl* pImpl = OdDbHatchImpl::getImpl(pHatch);
  pImpl->m_bLinesValid = true;
  pHatch->setPatternAngle(kPi / 4);
  pHatch->setPatternDouble(true);
  EXPECT_TRUE(pImpl->m_bLinesValid);
}

TEST_F(HatchPattern, SetterRefusals)
{
  OdDbHatchPtr pHatch = OdDbHatch::createObject();
  struct Case
  {
    const char* what;
    std::function<void()> call;
    OdResult code;
  };
  const Case cases[] = {
      {"solid with user type", [&] { pHatch->setPattern(OdDbHatch::kUserDefined, OdString(L"solid")); }, eInvalidInput},
      {"predefined without database", [&] { pHatch->setPattern(OdDbHatch::kPreDefined, OdString(L"ANSI31")); },
       eNoDatabase},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.code, errorCode(c.call));
  }
  pHatch->setPattern(OdDbHatch::kPreDefined, OdString(L"_SoLiD"));
  EXPECT_TRUE(pHatch->isSolidFill());
  EXPECT_EQ(0, pHatch->numPatternDefinitions());
  EXPECT_EQ(eInvalidInput, errorCode([&] { pHatch->setPatternSpace(2.0); }));
  EXPECT_EQ(eNotApplicable, errorCode([&] { pHatch->setPatternScale(2.0); }));
  EXPECT_EQ(eNotApplicable, errorCode([&] { pHatch->setPatternAngle(2.0); }));
  EXPECT_EQ(eInvalidInput, errorCode([&] { pHatch->setPatternDouble(true); }));

  // A suffix sets the style and is cut from the name (exact letters only).
  OdDbHatchPtr pOther = OdDbHatch::createObject();
  EXPECT_EQ(eNoDatabase, errorCode([&] { pOther->setPattern(OdDbHatch::kPreDefined, OdString(L"ANSI31,_O")); }));
  EXPECT_EQ(OdDbHatch::kOuter, pOther->hatchStyle());
  OdHatchPattern lines;
  lines.append(OdHatchPatternLine());
  pOther->setPatternWithLines(OdDbHatch::kPreDefined, OdString(L"ANSI31,_I"), 0.5, 2.0, lines);
  EXPECT_EQ(OdDbHatch::kIgnore, pOther->hatchStyle());
  EXPECT_EQ(OdString(L"ANSI31,_I"), pOther->patternName());
  EXPECT_EQ(1u, pOther->patternLines().length());
  EXPECT_EQ(eInvalidInput,
            errorCode([&] { pOther->setPatternWithLines(OdDbHatch::kCustomDefined, OdString(L"SOLID"), 0, 1, lines); }));
}

TEST_F(HatchPattern, BaseLinesUndoThePlacement)
{
  OdDbHatchPtr pHatch = OdDbHatch::createObject();
  EXPECT_EQ(OdGePoint2d(0, 0), pHatch->originPoint());
  pHatch->setPatternScale(3.0);
  pHatch->setPatternAngle(0.5);
  ASSERT_EQ(1, pHatch->numPatternDefinitions());
  const OdHatchPattern base = pHatch->basePatternLines();
  ASSERT_EQ(1u, base.length());
  EXPECT_NEAR(0.0, base[0].m_dLineAngle, 1e-12);
  EXPECT_TRUE(base[0].m_patternOffset.isEqualTo(OdGeVector2d(0, 1), OdGeTol(1e-12)));
  EXPECT_TRUE(base[0].m_basePoint.isEqualTo(OdGePoint2d::kOrigin, OdGeTol(1e-12)));
}

TEST_F(HatchPattern, LoopAdditions)
{
  OdDbHatchPtr pHatch = OdDbHatch::createObject();
  OdGePoint2dArray square;
  for (const OdGePoint2d& p : {OdGePoint2d(0, 0), OdGePoint2d(1, 0), OdGePoint2d(1, 1), OdGePoint2d(0, 1),
                               OdGePoint2d(0, 0)})
    square.append(p);
  EXPECT_EQ(eNotApplicable, errorCode([&] { pHatch->appendLoop(OdDbHatch::kExternal, square, OdGeDoubleArray()); }));
  EXPECT_EQ(eInvalidIndex,
            errorCode([&] { pHatch->appendLoop(OdDbHatch::kPolyline, OdGePoint2dArray(), OdGeDoubleArray()); }));
  pHatch->appendLoop(OdDbHatch::kPolyline, square, OdGeDoubleArray());
  OdGePoint2dArray vertices;
  OdGeDoubleArray bulges;
  pHatch->getLoopAt(0, vertices, bulges);
  EXPECT_EQ(4u, vertices.length());
  EXPECT_EQ(eInvalidIndex,
            errorCode([&] { pHatch->insertLoopAt(2, OdDbHatch::kPolyline, square, OdGeDoubleArray()); }));
  pHatch->insertLoopAt(1, OdDbHatch::kPolyline | OdDbHatch::kExternal, square, OdGeDoubleArray());
  EXPECT_EQ(OdDbHatch::kPolyline | OdDbHatch::kExternal, pHatch->loopTypeAt(1));

  // A solid fill chains the edges of a new loop and refuses an open one.
  pHatch->setPattern(OdDbHatch::kPreDefined, OdString(L"SOLID"));
  OdDbHatch::EdgeArray edges;
  edges.append(new OdGeLineSeg2d(OdGePoint2d(1, 0), OdGePoint2d(0, 0)));
  edges.append(new OdGeLineSeg2d(OdGePoint2d(1, 1), OdGePoint2d(0, 1)));
  edges.append(new OdGeLineSeg2d(OdGePoint2d(1, 0), OdGePoint2d(1, 1)));
  edges.append(new OdGeLineSeg2d(OdGePoint2d(0, 1), OdGePoint2d(0, 0)));
  pHatch->appendLoop(OdDbHatch::kDefault, edges);
  OdDbHatch::EdgeArray chained;
  pHatch->getLoopAt(2, chained);
  ASSERT_EQ(4u, chained.length());
  for (unsigned i = 0; i < 4; ++i)
  {
    OdGePoint2d end, next;
    chained[i]->hasEndPoint(end);
    chained[(i + 1) % 4]->hasStartPoint(next);
    EXPECT_TRUE(end.isEqualTo(next)) << i;
  }
  OdDbHatch::EdgeArray open;
  open.append(new OdGeLineSeg2d(OdGePoint2d(0, 0), OdGePoint2d(1, 0)));
  open.append(new OdGeLineSeg2d(OdGePoint2d(1, 0), OdGePoint2d(1, 1)));
  EXPECT_EQ(eInvalidInput, errorCode([&] { pHatch->appendLoop(OdDbHatch::kDefault, open); }));
  EXPECT_EQ(3, pHatch->numLoops());
  // Without the check the open loop is taken.
  OdDbHatch::EdgeArray again;
  again.append(new OdGeLineSeg2d(OdGePoint2d(0, 0), OdGePoint2d(1, 0)));
  pHatch->appendLoopUnchecked(OdDbHatch::kNotClosed, again);
  EXPECT_EQ(4, pHatch->numLoops());
  EXPECT_EQ(eNotApplicable, errorCode([&] { pHatch->appendLoop(OdDbHatch::kPolyline, again); }));
}

TEST_F(HatchPattern, SolidNeedsClosedLoopsAndChangesNothingOtherwise)
{
  OdDbHatchPtr pHatch = OdDbHatch::createObject();
  OdDbHatch::EdgeArray open;
  open.append(new OdGeLineSeg2d(OdGePoint2d(0, 0), OdGePoint2d(1, 0)));
  open.append(new OdGeLineSeg2d(OdGePoint2d(1, 0), OdGePoint2d(1, 1)));
  pHatch->appendLoop(OdDbHatch::kDefault, open);
  EXPECT_EQ(eInvalidInput, errorCode([&] { pHatch->setPattern(OdDbHatch::kPreDefined, OdString(L"SOLID")); }));
  EXPECT_FALSE(pHatch->isSolidFill());
  EXPECT_EQ(OdDbHatch::kUserDefined, pHatch->patternType());
  EXPECT_EQ(1, pHatch->numLoops());
}
}  // namespace hatch_pattern_test
