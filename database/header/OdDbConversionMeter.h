// OdDbConversionMeter: the progress of converting a whole database for a file version.
#ifndef OD_ODDBCONVERSIONMETER_H
#define OD_ODDBCONVERSIONMETER_H

#include "OdDbHostAppProgressMeter.h"

class OdDbDatabase;
class OdDbDatabaseImpl;

// While a conversion runs, the host's meter (when the host gives one) shows
// message 838 "Database conversion : " with a limit of 100 ticks. Each object
// the save side downgrades is one step; the first pass expects as many steps
// as the database has object ids and is granted 66 ticks, and each later pass
// gets 66 % of the ticks still free, so the host meter nears its limit in ever
// smaller slices and never passes it. The active flag is set by start and
// cleared by stop whether or not the host gave a meter.
class OdDbConversionMeter : public OdDbHostAppProgressMeter
{
 public:
  OdDbConversionMeter() = default;
  ~OdDbConversionMeter() override = default;

  // The text argument is not used: the meter shows its own text.
  void start(const OdString& displayString = OdString()) override;
  void stop() override;
  // One object converted.
  void meterProgress() override;
  // The meter keeps its own limit: nothing.
  void setLimit(int max) override;

  void setDatabaseImpl(OdDbDatabaseImpl* pImpl) { m_pDbImpl = pImpl; }
  bool isActive() const { return m_active; }

 private:
  OdDbDatabaseImpl* m_pDbImpl = nullptr;
  OdDbHostAppProgressMeter* m_pHostMeter = nullptr;
  OdInt8 m_total = 100;
  OdInt32 m_firstShare = 66;
  OdInt32 m_currentShare = 66;
  OdInt32 m_ticksShown = 0;
  OdInt32 m_remaining = 34;
  OdInt32 m_count = 0;
  OdInt32 m_expected = 0;
  OdInt32 m_passBase = 0;
  bool m_active = false;
};

// Whether the database is being converted (false for null): the test of the
// history filer and of close hooks that skip their reaction meanwhile.
bool oddbIsDatabaseConverting(const OdDbDatabase* pDb);

#endif  // OD_ODDBCONVERSIONMETER_H
