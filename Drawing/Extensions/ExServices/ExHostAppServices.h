// ExHostAppServices: the example database host services a host derives from.
#ifndef OD_EXHOSTAPPSERVICES_H
#define OD_EXHOSTAPPSERVICES_H

#include "OdDbHostAppProgressMeter.h"
#include "OdDbHostAppServices2.h"
#include "OdHatchPatternManager.h"
#include "OdString.h"

// Host services with a progress meter that prints text lines to the library
// console, silent warnings and a hatch pattern manager made on first use. Every
// other operation is that of OdDbHostAppServices. Used from one thread.
class ExHostAppServices : public OdDbHostAppServices2, public OdDbHostAppProgressMeter
{
 public:
  ExHostAppServices();
  ~ExHostAppServices() override;

  // The meter is the services object itself; handing it back does nothing.
  OdDbHostAppProgressMeter* newProgressMeter() override;
  void releaseProgressMeter(OdDbHostAppProgressMeter* pProgressMeter) override;

  // Shows nothing: warnings of the libraries are not the example host's concern.
  using OdDbHostAppServices2::warning;
  void warning(const char* warnVisGroup, const OdString& message) override;

  // The default: the file opened for reading through the system services, then
  // read from that stream. Opening and reading failures pass to the caller.
  OdDbDatabasePtr readFileByName(const OdString& filename, bool allowCPConversion = false,
                                 bool partialLoad = false, OdUInt32 shareMode = 0x40,
                                 const OdString& password = OdString()) override;

  // The manager made on first use through the registered OdHatchPatternManager
  // class and given these services; the same one on every later call. An
  // unregistered class (or one that makes nothing) throws
  // OdError(eNotInitializedYet); a class making other objects throws
  // OdError_NotThatKindOfClass.
  virtual OdHatchPatternManagerPtr hatchPatternManager();
  OdHatchPatternManager* patternManager() override;

  // The meter. Unless output is disabled, start prints "<prefix>------- Started
  // <text>", stop "<prefix>------- Stopped", setLimit "<prefix>Meter Limit: <n>",
  // and meterProgress "<prefix>Progress: <p>%" whenever the percentage has grown
  // by more than 0.7 since the last printed line. Steps are counted also while
  // output is disabled; a limit of 0 prints no progress.
  void start(const OdString& displayString = OdString()) override;
  void stop() override;
  void meterProgress() override;
  void setLimit(int max) override;

  void setOutputDisabled(bool disable) { m_disableOutput = disable; }
  bool outputDisabled() const { return m_disableOutput; }
  void setMeterPrefix(const OdString& prefix) { m_prefix = prefix; }
  const OdString& meterPrefix() const { return m_prefix; }

 private:
  OdString m_prefix;
  OdInt64 m_meterLimit;
  OdInt64 m_meterCurrent;
  OdInt64 m_meterOld;
  bool m_disableOutput;
  OdHatchPatternManagerPtr m_patternManager;
};

#endif  // OD_EXHOSTAPPSERVICES_H
