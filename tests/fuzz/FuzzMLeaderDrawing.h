// The multileader a harness writes its seeds from: MText content, a leader
// root with a broken line and a plain one, block attributes and arrowheads.
#ifndef CX_TESTS_FUZZMLEADERDRAWING_H
#define CX_TESTS_FUZZMLEADERDRAWING_H

#include "FuzzDrawingSupport.h"
#include "OdDbMLeader.h"
#include "OdDbMLeaderImpl.h"
#include "OdDbRegAppTable.h"
#include "OdDbRegAppTableRecord.h"

namespace fuzz_mleader
{
inline void registerClasses()
{
  fuzz_drawing::registerClasses();
  static ScopedClasses* s_pClasses = new ScopedClasses;
  s_pClasses->add<OdDbRegAppTable>().add<OdDbRegAppTableRecord>().add<OdDbEntity>().add<OdDbMLeader>();
}

inline OdDbObjectId fullLeader(fuzz_drawing::Drawing& drawing)
{
  OdDbMLeaderPtr pLeader = OdDbMLeader::createObject();
  const OdDbObjectId id = drawing.pDb->addObject(pLeader);
  OdDbMLeaderImpl* p = OdDbMLeaderImpl::getImpl(pLeader);
  const OdDbObjectId a = drawing.dashed;
  OdDbMLeaderAnnotContextImpl& c = p->m_context;
  c.m_contentScale = 2.0;
  c.m_textHeight = 0.25;
  c.m_planeXAxis = OdGeVector3d(0, 1, 0);
  c.m_planeYAxis = OdGeVector3d(0, 0, 1);
  MLContent_Text* t = static_cast<MLContent_Text*>(c.createContent(2));
  t->m_contents = L"\\PTwo{\\Llines}";
  t->m_textStyleId = a;
  t->m_columnType = 1;
  t->m_columnSizes.push_back(15.0);
  t->m_columnSizes.push_back(16.0);
  MLLeaderRoot root;
  root.m_connectionPointSet = true;
  root.m_directionSet = true;
  root.m_breakStartPoints.push_back(OdGePoint3d(1, 1, 0));
  root.m_breakEndPoints.push_back(OdGePoint3d(3, 3, 0));
  root.m_leaderIndex = 5;
  MLLeaderLine line;
  line.m_vertices.push_back(OdGePoint3d(30, 31, 0));
  line.m_vertices.push_back(OdGePoint3d(32, 33, 0));
  MLLeaderLineBreak lineBreak;
  lineBreak.m_index = 1;
  lineBreak.m_startPoints.push_back(OdGePoint3d(40, 41, 0));
  lineBreak.m_endPoints.push_back(OdGePoint3d(42, 43, 0));
  line.m_breaks.push_back(lineBreak);
  line.m_lineIndex = 6;
  line.setLineType(2);
  line.setLineTypeId(a);
  line.setArrowSymbolId(a);
  root.m_leaderLines.push_back(line);
  MLLeaderLine plainLine;
  plainLine.m_vertices.push_back(OdGePoint3d(50, 51, 52));
  root.m_leaderLines.push_back(plainLine);
  c.m_leaderRoots.push_back(root);
  p->m_blockAttributes.push_back(MLBlockAttribute{a, L"first", 1, 2.5});
  p->m_arrowheads.push_back(MLArrowheadEntry{1, a});
  p->m_contentType = 2;
  p->m_overrideFlags = 0x40001235;
  p->m_mleaderStyleId = a;
  return id;
}
}  // namespace fuzz_mleader

#endif  // CX_TESTS_FUZZMLEADERDRAWING_H
