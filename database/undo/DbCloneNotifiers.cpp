// The begin, end and abort announcements of inserts and wblocks.
#include "DbCloneNotifiers.h"

#include "OdDbIdMapping.h"

InsertNotifier::InsertNotifier(OdRxEventImpl* pNotifier, OdDbDatabase* pTo, const OdString& blockName,
                               OdDbDatabase* pFrom)
    : m_bPending(true), m_pTo(pTo), m_pNotifier(pNotifier)
{
  if (!m_pNotifier.isNull())
    m_pNotifier->fireBeginInsert(pTo, blockName, pFrom);
}

InsertNotifier::InsertNotifier(OdRxEventImpl* pNotifier, OdDbDatabase* pTo, const OdGeMatrix3d& xform,
                               OdDbDatabase* pFrom)
    : m_bPending(true), m_pTo(pTo), m_pNotifier(pNotifier)
{
  if (!m_pNotifier.isNull())
    m_pNotifier->fireBeginInsert(pTo, xform, pFrom);
}

InsertNotifier::~InsertNotifier()
{
  if (m_pNotifier.isNull())
    return;
  // A reactor that throws here must not end the program while an exception
  // of the insert is on its way.
  try
  {
    if (m_bPending)
      m_pNotifier->fireAbortInsert(m_pTo);
    else
      m_pNotifier->fireEndInsert(m_pTo);
  }
  catch (...)
  {
  }
}

WblockNotifier::WblockNotifier(OdRxEventImpl* pNotifier, OdDbDatabase* pTo, OdDbDatabase* pFrom,
                               OdDbIdMapping& idMap, const OdGePoint3d& basePoint)
    : m_pTo(pTo), m_pFrom(pFrom), m_idMap(idMap), m_pNotifier(pNotifier)
{
  if (m_pNotifier.isNull())
    return;
  m_pNotifier->fireBeginDeepClone(pTo, idMap);
  m_pNotifier->fireBeginWblock(pTo, pFrom, basePoint);
}

WblockNotifier::WblockNotifier(OdRxEventImpl* pNotifier, OdDbDatabase* pTo, OdDbDatabase* pFrom,
                               OdDbIdMapping& idMap, OdDbObjectId blockId)
    : m_pTo(pTo), m_pFrom(pFrom), m_idMap(idMap), m_pNotifier(pNotifier)
{
  if (m_pNotifier.isNull())
    return;
  m_pNotifier->fireBeginDeepClone(pTo, idMap);
  m_pNotifier->fireBeginWblock(pTo, pFrom, blockId);
}

WblockNotifier::WblockNotifier(OdRxEventImpl* pNotifier, OdDbDatabase* pTo, OdDbDatabase* pFrom,
                               OdDbIdMapping& idMap)
    : m_pTo(pTo), m_pFrom(pFrom), m_idMap(idMap), m_pNotifier(pNotifier)
{
  if (m_pNotifier.isNull())
    return;
  m_pNotifier->fireBeginDeepClone(pTo, idMap);
  m_pNotifier->fireBeginWblock(pTo, pFrom);
}

void WblockNotifier::beginTranslation()
{
  if (m_pNotifier.isNull())
    return;
  m_pNotifier->fireOtherWblock(m_pTo, m_idMap, m_pFrom);
  m_pNotifier->fireBeginDeepCloneTranslation(m_idMap);
}

WblockNotifier::~WblockNotifier()
{
  if (m_pNotifier.isNull())
    return;
  try
  {
    if (m_bPending)
    {
      m_pNotifier->fireAbortDeepClone(m_idMap);
      m_pNotifier->fireAbortWblock(m_pTo);
    }
    else
    {
      m_pNotifier->fireEndDeepClone(m_idMap);
      m_pNotifier->fireEndWblock(m_pTo);
    }
  }
  catch (...)
  {
  }
}
