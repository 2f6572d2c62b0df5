// The audit of blocks that insert themselves, directly or through nested
// blocks: a graph of blocks and block references walked depth-first.
#include <algorithm>
#include <cstdint>
#include <map>
#include <vector>

#include "DbAudit.h"
#include "DbBlockReferenceStandIns.h"
#include "DbPendingEntityClasses.h"
#include "DbSysVarAudit.h"
#include "DbSystemServices.h"
#include "OdAuditInfo.h"
#include "OdDbBlockTable.h"
#include "OdDbBlockTableRecord.h"
#include "OdDbDatabase.h"
#include "OdDbDictionary.h"
#include "OdDbDictionaryIterator.h"
#include "OdDbGraph.h"
#include "OdDbGraphNode.h"
#include "OdDbStub.h"
#include "OdDbSymbolTableIterator.h"
#include "OdError.h"
#include "OdError_NotThatKindOfClass.h"
#include "OdInputLimits.h"
#include "OdRxClass.h"

namespace
{
// The node is on the path of the current walk.
const OdUInt8 kOnWalk = 0x04;
// The node stands for a block (otherwise for a block reference).
const OdUInt8 kBlockNode = 0x40;

OdDbObjectId idOf(const OdDbGraphNode* pNode)
{
  return OdDbObjectId(static_cast<OdDbStub*>(pNode->data()));
}

// The block a reference inserts. Block references are not part of the
// database yet: until their class answers, the block whose reference list
// holds the reference stands in (the graph reaches every reference through
// that list).
OdDbObjectId blockInsertedBy(const OdDbObject* pReference, const OdDbObjectId& listingBlockId)
{
  try
  {
    return OdDbBlockReferenceStandIn::blockTableRecord(pReference);
  }
  catch (const OdError_NotThatKindOfClass&)
  {
    return listingBlockId;
  }
}

// The block of a layout; OdError_NotThatKindOfClass when the object is not a
// layout. Layouts are not part of the database yet: until their class
// answers, the block that names the layout as its own stands in (null when
// none does), and while the class is not even registered nothing can be
// told apart, so every entry is taken as a layout.
OdDbObjectId layoutBlockForCycleAudit(const OdDbObject* pEntry,
                                      const std::map<OdDbObjectId, OdDbObjectId>& blockOfLayout)
{
  if (OdRxClass* pLayoutClass = oddbRegisteredClass(L"AcDbLayout"))
  {
    if (!pEntry->getRxClass() || !pEntry->getRxClass()->isDerivedFrom(pLayoutClass))
      throw OdError_NotThatKindOfClass(pEntry->getRxClass(), pLayoutClass);
    try
    {
      return OdDbLayoutStandIn::blockTableRecordId(pEntry);
    }
    catch (const OdError_NotThatKindOfClass&)
    {
    }
  }
  const auto found = blockOfLayout.find(pEntry->objectId());
  return found == blockOfLayout.end() ? OdDbObjectId() : found->second;
}

bool opensAsBlock(const OdDbObjectId& id)
{
  OdDbObjectPtr pObject = id.openObject(kOpenForRead);
  return dynamic_cast<OdDbBlockTableRecord*>(pObject.get()) != nullptr;
}

// A new node made through its run-time class.
OdSmartPtr<OdDbGraphNode> newGraphNode()
{
  OdRxClass* pClass = OdDbGraphNode::classDesc();
  OdRxObjectPtr pObject = pClass ? pClass->create() : OdRxObjectPtr();
  OdDbGraphNode* pNode = dynamic_cast<OdDbGraphNode*>(pObject.get());
  if (!pNode) throw OdError(eNotInitializedYet);
  return OdSmartPtr<OdDbGraphNode>(pNode);
}
}  // namespace

// Blocks and the references they contain: an edge from a block to every
// reference it contains and from a reference to the block it inserts. A walk
// removes what it has walked, so a block found on the walk's path again closes
// a cycle.
class BlockReferenceAuditGraph : public OdDbGraph
{
 public:
  explicit BlockReferenceAuditGraph(OdAuditInfo* pAuditInfo) : m_pAuditInfo(pAuditInfo) {}
  ~BlockReferenceAuditGraph() override { m_nodes.clear(); }

  // The node of the block, made with the nodes of the references to it when
  // new; null when the id does not open as a block. The blocks met on the
  // way (owners of those references, and theirs in turn) are built from a
  // list rather than by recursion, so that a long chain of nested blocks
  // cannot exhaust the stack.
  OdDbGraphNode* blockNode(const OdDbObjectId& blockId);
  // The node of the reference, made with the node of its owner block when
  // new (that block's references are built by the caller's blockNode); null
  // when the id does not open as a block reference of a block.
  OdDbGraphNode* referenceNode(const OdDbObjectId& referenceId, const OdDbObjectId& listingBlockId);
  // The node of the id; null when it has none (never built, or walked).
  OdDbGraphNode* findNode(const OdDbObjectId& id) const
  {
    const auto found = m_nodes.find(id);
    return found == m_nodes.end() ? nullptr : found->second;
  }
  // The depth-first walk from a block node; every node walked leaves the
  // graph. Blocks nested deeper than the nesting limit are left for a walk
  // of their own, and the visits of one walk are bounded too.
  void walkFrom(OdDbGraphNode* pBlockNode);
  // Reports the reference and erases it when fixing.
  void breakCycle(OdDbGraphNode* pReferenceNode);

  void removeGraphNode(OdDbGraphNode* pNode)
  {
    m_nodes.erase(idOf(pNode));
    delNode(pNode);
  }

 private:
  // The node of the block, made when new and its references queued.
  OdDbGraphNode* makeBlockNode(const OdDbObjectId& blockId);

  OdDbGraphNode* addGraphNode(const OdDbObjectId& id, bool bBlock)
  {
    OdSmartPtr<OdDbGraphNode> pNode = newGraphNode();
    pNode->setData(static_cast<OdDbStub*>(id));
    if (bBlock) pNode->markAs(kBlockNode);
    addNode(pNode.get());
    m_nodes[id] = pNode.get();
    return pNode.get();
  }

  OdAuditInfo* m_pAuditInfo;
  std::map<OdDbObjectId, OdDbGraphNode*> m_nodes;
  // Blocks with a node whose references are still to be built.
  std::vector<OdDbObjectId> m_pendingBlocks;
};

OdDbGraphNode* BlockReferenceAuditGraph::makeBlockNode(const OdDbObjectId& blockId)
{
  if (OdDbGraphNode* pNode = findNode(blockId)) return pNode;
  if (!opensAsBlock(blockId)) return nullptr;
  m_pendingBlocks.push_back(blockId);
  return addGraphNode(blockId, true);
}

OdDbGraphNode* BlockReferenceAuditGraph::blockNode(const OdDbObjectId& blockId)
{
  OdDbGraphNode* pResult = makeBlockNode(blockId);
  for (size_t next = 0; next < m_pendingBlocks.size(); ++next)
  {
    const OdDbObjectId pendingId = m_pendingBlocks[next];
    OdDbGraphNode* pNode = findNode(pendingId);
    OdDbObjectPtr pObject = pendingId.openObject(kOpenForRead);
    OdDbBlockTableRecord* pBlock = dynamic_cast<OdDbBlockTableRecord*>(pObject.get());
    if (!pNode || !pBlock) continue;
    OdDbObjectIdArray references;
    pBlock->getReferenceIds(references, true);
    pObject.release();
    for (const OdDbObjectId& referenceId : references)
    {
      if (OdDbGraphNode* pReferenceNode = referenceNode(referenceId, pendingId))
        addEdge(pReferenceNode, pNode);
    }
  }
  m_pendingBlocks.clear();
  return pResult;
}

OdDbGraphNode* BlockReferenceAuditGraph::referenceNode(const OdDbObjectId& referenceId,
                                                       const OdDbObjectId& listingBlockId)
{
  const auto found = m_nodes.find(referenceId);
  if (found != m_nodes.end()) return found->second;
  OdDbObjectPtr pReference = referenceId.openObject(kOpenForRead);
  if (pReference.isNull() || !oddbIsBlockReference(pReference.get())) return nullptr;
  if (!opensAsBlock(blockInsertedBy(pReference.get(), listingBlockId))) return nullptr;
  const OdDbObjectId ownerId = pReference->ownerId();
  pReference.release();
  OdDbGraphNode* pNode = addGraphNode(referenceId, false);
  if (OdDbGraphNode* pOwnerNode = makeBlockNode(ownerId)) addEdge(pOwnerNode, pNode);
  return pNode;
}

void BlockReferenceAuditGraph::walkFrom(OdDbGraphNode* pStart)
{
  // One frame per block on the path: the block, the index of its next edge
  // (the edges are taken from the last to the first) and the reference
  // through which the walk went into the block above it.
  struct Frame
  {
    OdDbGraphNode* pBlock;
    int nextEdge;
    OdDbGraphNode* pDescent;
  };
  std::vector<Frame> path;
  std::int64_t visits = 1;
  pStart->markAs(kOnWalk);
  path.push_back(Frame{pStart, int(pStart->numOut()) - 1, nullptr});
  while (!path.empty())
  {
    const size_t top = path.size() - 1;
    if (OdDbGraphNode* pDone = path[top].pDescent)
    {
      path[top].pDescent = nullptr;
      removeGraphNode(pDone);
    }
    OdDbGraphNode* pBlock = path[top].pBlock;
    const int edge = std::min(path[top].nextEdge, int(pBlock->numOut()) - 1);
    if (edge < 0)
    {
      removeGraphNode(pBlock);
      path.pop_back();
      continue;
    }
    path[top].nextEdge = edge - 1;
    OdDbGraphNode* pReference = pBlock->out(unsigned(edge));
    if (pReference->numOut() == 1)
    {
      OdDbGraphNode* pInserted = pReference->out(0);
      if (pInserted->isMarkedAs(kOnWalk))
      {
        breakCycle(pReference);
      }
      else if (int(path.size()) < OdInputLimits::kMaxBlockNesting &&
               visits < OdInputLimits::kMaxNestedBlockVisits)
      {
        ++visits;
        path[top].pDescent = pReference;
        pInserted->markAs(kOnWalk);
        path.push_back(Frame{pInserted, int(pInserted->numOut()) - 1, nullptr});
        continue;
      }
    }
    removeGraphNode(pReference);
  }
}

void BlockReferenceAuditGraph::breakCycle(OdDbGraphNode* pReferenceNode)
{
  const OdDbObjectId referenceId = idOf(pReferenceNode);
  OdDbObjectPtr pReference = referenceId.openObjectOrThrow(kOpenForWrite);
  // The block is the one the reference's single edge leads to.
  const OdDbObjectId blockId =
      pReferenceNode->numOut() == 1 ? idOf(pReferenceNode->out(0)) : OdDbObjectId();
  OdDbObjectPtr pBlockObject =
      blockInsertedBy(pReference.get(), blockId).openObjectOrThrow(kOpenForRead);
  const OdDbBlockTableRecord* pBlock =
      dynamic_cast<const OdDbBlockTableRecord*>(pBlockObject.get());
  if (!pBlock)
    throw OdError_NotThatKindOfClass(pBlockObject->getRxClass(), OdDbBlockTableRecord::classDesc());
  m_pAuditInfo->errorsFound(1);
  m_pAuditInfo->printError(pReference.get(),
                           oddbAuditText(eMsgReferenceToBlockIsCyclic, pBlock->name().c_str()),
                           oddbAuditText(eMsgInvalid), oddbAuditText(eMsgRemoved));
  if (m_pAuditInfo->fixErrors())
  {
    pReference->erase(true);
    m_pAuditInfo->errorsFixed(1);
  }
}

void OdDbDatabase::auditBlockReferenceCycles(OdAuditInfo* pAuditInfo)
{
  if (!pAuditInfo) return;
  BlockReferenceAuditGraph graph(pAuditInfo);

  std::map<OdDbObjectId, OdDbObjectId> blockOfLayout;
  {
    OdDbObjectPtr pTableObject = getBlockTableId().openObjectOrThrow(kOpenForRead);
    OdDbBlockTable* pTable = dynamic_cast<OdDbBlockTable*>(pTableObject.get());
    if (!pTable)
      throw OdError_NotThatKindOfClass(pTableObject->getRxClass(), OdDbBlockTable::classDesc());
    for (OdDbSymbolTableIteratorPtr pIter = pTable->newIterator(); !pIter->done(); pIter->step())
    {
      const OdDbObjectId blockId = pIter->getRecordId();
      graph.blockNode(blockId);
      OdDbObjectPtr pObject = blockId.openObject(kOpenForRead);
      const OdDbBlockTableRecord* pBlock = dynamic_cast<const OdDbBlockTableRecord*>(pObject.get());
      if (pBlock && !pBlock->layoutId().isNull()) blockOfLayout[pBlock->layoutId()] = blockId;
    }
  }

  // The layouts' blocks first, in the layouts dictionary's order.
  {
    OdDbObjectPtr pLayoutsObject = getLayoutDictionaryId(false).openObject(kOpenForRead);
    if (!pLayoutsObject.isNull())
    {
      OdDbDictionary* pLayouts = dynamic_cast<OdDbDictionary*>(pLayoutsObject.get());
      if (!pLayouts)
        throw OdError_NotThatKindOfClass(pLayoutsObject->getRxClass(), OdDbDictionary::classDesc());
      for (OdDbDictionaryIteratorPtr pIter = pLayouts->newIterator(); !pIter->done(); pIter->next())
      {
        OdDbObjectPtr pEntry = pIter->getObject(kOpenForRead);
        if (pEntry.isNull()) continue;
        const OdDbObjectId blockId = layoutBlockForCycleAudit(pEntry.get(), blockOfLayout);
        pEntry.release();
        if (blockId.isNull()) continue;
        if (OdDbGraphNode* pNode = graph.findNode(blockId)) graph.walkFrom(pNode);
      }
    }
  }

  // Then whatever the layouts did not reach.
  while (!graph.isEmpty())
  {
    OdDbGraphNode* pFirst = graph.rootNode();
    if (pFirst->isMarkedAs(kBlockNode))
      graph.walkFrom(pFirst);
    else if (pFirst->numOut() > 0)
      graph.walkFrom(pFirst->out(0));
    else
      graph.removeGraphNode(pFirst);
  }
}
