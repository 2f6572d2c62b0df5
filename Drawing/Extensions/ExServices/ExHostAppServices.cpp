// The example database host services: printing progress meter, silent warnings,
// the hatch pattern manager and reading drawings by name.
#include "ExHostAppServices.h"

#include "OdConsole.h"
#include "OdDbDatabase.h"
#include "OdError.h"
#include "OdRxClass.h"

ExHostAppServices::ExHostAppServices()
    : m_meterLimit(0), m_meterCurrent(0), m_meterOld(0), m_disableOutput(false)
{
}

ExHostAppServices::~ExHostAppServices() = default;

OdDbHostAppProgressMeter* ExHostAppServices::newProgressMeter()
{
  return this;
}

void ExHostAppServices::releaseProgressMeter(OdDbHostAppProgressMeter* /*pProgressMeter*/) {}

void ExHostAppServices::warning(const char* /*warnVisGroup*/, const OdString& /*message*/) {}

OdDbDatabasePtr ExHostAppServices::readFileByName(const OdString& filename, bool allowCPConversion,
                                                  bool partialLoad, OdUInt32 shareMode,
                                                  const OdString& password)
{
  return OdDbHostAppServices2::readFileByName(filename, allowCPConversion, partialLoad, shareMode,
                                              password);
}

OdHatchPatternManagerPtr ExHostAppServices::hatchPatternManager()
{
  if (m_patternManager.isNull())
  {
    OdRxClass* pClass = OdHatchPatternManager::classDesc();
    if (!pClass) throw OdError(eNotInitializedYet);
    OdHatchPatternManagerPtr pManager = pClass->create();  // checks the class
    if (pManager.isNull()) throw OdError(eNotInitializedYet);
    pManager->setHostAppServices(this);
    m_patternManager = pManager;
  }
  return m_patternManager;
}

OdHatchPatternManager* ExHostAppServices::patternManager()
{
  return hatchPatternManager().get();
}

void ExHostAppServices::start(const OdString& displayString)
{
  if (!m_disableOutput)
    odPrintConsoleString(L"%ls------- Started %ls\n", m_prefix.c_str(), displayString.c_str());
}

void ExHostAppServices::stop()
{
  if (!m_disableOutput) odPrintConsoleString(L"%ls------- Stopped\n", m_prefix.c_str());
}

void ExHostAppServices::meterProgress()
{
  ++m_meterCurrent;
  if (m_disableOutput || m_meterLimit == 0) return;
  const double percent = double(m_meterCurrent) / double(m_meterLimit) * 100.0;
  const double oldPercent = double(m_meterOld) / double(m_meterLimit) * 100.0;
  if (percent - oldPercent > 0.7)
  {
    odPrintConsoleString(L"%lsProgress: %2.2lf%%\n", m_prefix.c_str(), percent);
    m_meterOld = m_meterCurrent;
  }
}

void ExHostAppServices::setLimit(int max)
{
  m_meterLimit = max;
  m_meterCurrent = 0;
  m_meterOld = 0;
  if (!m_disableOutput) odPrintConsoleString(L"%lsMeter Limit: %d\n", m_prefix.c_str(), max);
}
