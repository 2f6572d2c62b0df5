// OdGiToneOperatorParameters: the exposure settings the graphics system applies when it renders a view.
#ifndef OD_ODGITONEOPERATORPARAMETERS_H
#define OD_ODGITONEOPERATORPARAMETERS_H

#include "OdCmEntityColor.h"
#include "OdSmartPtr.h"
#include "RxObject.h"

// A value object created through its run-time class. Each setter with a
// range answers false and leaves the value unchanged outside it (a NaN is
// outside every range). Defaults: enabled, both options off, white true
// colour, option73 0, brightness 65, contrast 50, mid-tone factor 1, mode 2.
class OdGiToneOperatorParameters : public OdRxObject
{
 public:
  ODRX_DECLARE_MEMBERS(OdGiToneOperatorParameters);

  OdGiToneOperatorParameters();

  virtual void setEnabled(bool enabled);
  virtual bool enabled() const;
  virtual void setOption71(bool on);
  virtual bool option71() const;
  virtual void setOption72(bool on);
  virtual bool option72() const;
  virtual void setColor(const OdCmEntityColor& color);
  virtual OdCmEntityColor color() const;
  virtual void setOption73(OdInt32 value);
  virtual OdInt32 option73() const;
  // 0 to 200.
  virtual bool setBrightness(double brightness);
  virtual double brightness() const;
  // 0 to 100.
  virtual bool setContrast(double contrast);
  virtual double contrast() const;
  // 0.01 to 20.
  virtual bool setMidToneFactor(double factor);
  virtual double midToneFactor() const;
  // 0 to 2.
  virtual bool setMode74(OdUInt32 mode);
  virtual OdUInt32 mode74() const;

  // Copies the nine values of another parameter object (OdError
  // eNotApplicable for any other object).
  void copyFrom(const OdRxObject* pSource) override;

 private:
  bool m_enabled = true;
  bool m_option71 = false;
  bool m_option72 = false;
  OdCmEntityColor m_color;
  OdInt32 m_option73 = 0;
  double m_brightness = 65.0;
  double m_contrast = 50.0;
  double m_midToneFactor = 1.0;
  OdUInt32 m_mode74 = 2;
};

typedef OdSmartPtr<OdGiToneOperatorParameters> OdGiToneOperatorParametersPtr;

#endif  // OD_ODGITONEOPERATORPARAMETERS_H
