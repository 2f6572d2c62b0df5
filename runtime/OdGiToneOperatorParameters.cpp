// Tone-operator parameters: defaults, range-checked setters and copying.
#include "Gi/OdGiToneOperatorParameters.h"

#include "Gi/OdGiPhotographicExposureParameters.h"
#include "OdError.h"
#include "RxDefineMembers.h"

ODRX_CONS_DEFINE_MEMBERS(OdGiToneOperatorParameters, OdRxObject, OdGiToneOperatorParameters)
ODRX_CONS_DEFINE_MEMBERS(OdGiPhotographicExposureParameters, OdGiToneOperatorParameters,
                         OdGiPhotographicExposureParameters)

namespace
{
// Written so that a NaN is outside.
bool inRange(double value, double lower, double upper)
{
  return value >= lower && value <= upper;
}
}  // namespace

OdGiToneOperatorParameters::OdGiToneOperatorParameters()
{
  m_color.setRGB(255, 255, 255);
}

void OdGiToneOperatorParameters::setEnabled(bool enabled)
{
  m_enabled = enabled;
}

bool OdGiToneOperatorParameters::enabled() const
{
  return m_enabled;
}

void OdGiToneOperatorParameters::setOption71(bool on)
{
  m_option71 = on;
}

bool OdGiToneOperatorParameters::option71() const
{
  return m_option71;
}

void OdGiToneOperatorParameters::setOption72(bool on)
{
  m_option72 = on;
}

bool OdGiToneOperatorParameters::option72() const
{
  return m_option72;
}

void OdGiToneOperatorParameters::setColor(const OdCmEntityColor& color)
{
  m_color = color;
}

OdCmEntityColor OdGiToneOperatorParameters::color() const
{
  return m_color;
}

void OdGiToneOperatorParameters::setOption73(OdInt32 value)
{
  m_option73 = value;
}

OdInt32 OdGiToneOperatorParameters::option73() const
{
  return m_option73;
}

bool OdGiToneOperatorParameters::setBrightness(double brightness)
{
  if (!inRange(brightness, 0.0, 200.0)) return false;
  m_brightness = brightness;
  return true;
}

double OdGiToneOperatorParameters::brightness() const
{
  return m_brightness;
}

bool OdGiToneOperatorParameters::setContrast(double contrast)
{
  if (!inRange(contrast, 0.0, 100.0)) return false;
  m_contrast = contrast;
  return true;
}

double OdGiToneOperatorParameters::contrast() const
{
  return m_contrast;
}

bool OdGiToneOperatorParameters::setMidToneFactor(double factor)
{
  if (!inRange(factor, 0.01, 20.0)) return false;
  m_midToneFactor = factor;
  return true;
}

double OdGiToneOperatorParameters::midToneFactor() const
{
  return m_midToneFactor;
}

bool OdGiToneOperatorParameters::setMode74(OdUInt32 mode)
{
  if (mode > 2) return false;
  m_mode74 = mode;
  return true;
}

OdUInt32 OdGiToneOperatorParameters::mode74() const
{
  return m_mode74;
}

void OdGiToneOperatorParameters::copyFrom(const OdRxObject* pSource)
{
  // A plain cast: these are value objects, copied also before their classes
  // are registered.
  const OdGiToneOperatorParameters* pOther =
      dynamic_cast<const OdGiToneOperatorParameters*>(pSource);
  if (!pOther) throw OdError(eNotApplicable);
  // Through the source's getters, so that a derived source answers for itself.
  m_enabled = pOther->enabled();
  m_option71 = pOther->option71();
  m_option72 = pOther->option72();
  m_color = pOther->color();
  m_option73 = pOther->option73();
  m_brightness = pOther->brightness();
  m_contrast = pOther->contrast();
  m_midToneFactor = pOther->midToneFactor();
  m_mode74 = pOther->mode74();
}

//----------------------------------------------------------------------------

bool OdGiPhotographicExposureParameters::setExposure(double exposure)
{
  if (!inRange(exposure, -6.0, 21.0)) return false;
  m_exposure = exposure;
  return true;
}

double OdGiPhotographicExposureParameters::exposure() const
{
  return m_exposure;
}

bool OdGiPhotographicExposureParameters::setColorTemperature(double kelvin)
{
  if (!inRange(kelvin, 1000.0, 20000.0)) return false;
  m_colorTemperature = kelvin;
  return true;
}

double OdGiPhotographicExposureParameters::colorTemperature() const
{
  return m_colorTemperature;
}

void OdGiPhotographicExposureParameters::copyFrom(const OdRxObject* pSource)
{
  OdGiToneOperatorParameters::copyFrom(pSource);
  const OdGiPhotographicExposureParameters* pOther =
      dynamic_cast<const OdGiPhotographicExposureParameters*>(pSource);
  if (!pOther) return;
  m_exposure = pOther->exposure();
  m_colorTemperature = pOther->colorTemperature();
}
