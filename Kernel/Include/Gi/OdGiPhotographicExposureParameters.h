// OdGiPhotographicExposureParameters: tone-operator settings with a photographic exposure and colour temperature.
#ifndef OD_ODGIPHOTOGRAPHICEXPOSUREPARAMETERS_H
#define OD_ODGIPHOTOGRAPHICEXPOSUREPARAMETERS_H

#include "Gi/OdGiToneOperatorParameters.h"

// Adds the exposure (default 8.8, accepted -6 to 21) and the colour
// temperature in kelvin (default 6500, accepted 1000 to 20000); the setters
// answer false and change nothing outside their range.
class OdGiPhotographicExposureParameters : public OdGiToneOperatorParameters
{
 public:
  ODRX_DECLARE_MEMBERS(OdGiPhotographicExposureParameters);

  OdGiPhotographicExposureParameters() = default;

  virtual bool setExposure(double exposure);
  virtual double exposure() const;
  virtual bool setColorTemperature(double kelvin);
  virtual double colorTemperature() const;

  // The nine basic values, and the exposure and colour temperature when the
  // source is photographic too.
  void copyFrom(const OdRxObject* pSource) override;

 private:
  double m_exposure = 8.8;
  double m_colorTemperature = 6500.0;
};

typedef OdSmartPtr<OdGiPhotographicExposureParameters> OdGiPhotographicExposureParametersPtr;

#endif  // OD_ODGIPHOTOGRAPHICEXPOSUREPARAMETERS_H
