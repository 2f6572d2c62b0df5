// OdFieldVariant: a variant that also holds object ids, 2d and 3d points and shared byte buffers.
#ifndef OD_ODFIELDVARIANT_H
#define OD_ODFIELDVARIANT_H

#include "Ge/OdGePoint2d.h"
#include "Ge/OdGePoint3d.h"
#include "OdBinaryData.h"
#include "OdDbObjectId.h"
#include "OdVariant.h"

// The kinds of OdVariant plus four of its own. Getters of these kinds throw
// OdError_InvalidVariantType for any other kind, like those of OdVariant. A
// point is held as a shared array of its coordinates and a buffer as a shared
// byte array, so copying a variant copies one pointer.
class OdFieldVariant : public OdVariant
{
 public:
  enum FieldType
  {
    kObjectId = kNextType,  // 10
    kPoint2d,               // 11
    kPoint3d,               // 12
    kBuffer                 // 13
  };

  // The factory of a type code: the four field kinds' own, else OdVariant's.
  static const TypeFactory* typeFactory(int type);

  OdFieldVariant() = default;
  // The plain OdVariant copy: a source holding a kind OdVariant does not know
  // throws OdError_InvalidVariantType.
  OdFieldVariant(const OdVariant& source);
  OdFieldVariant(const OdFieldVariant& source);
  OdFieldVariant& operator=(const OdFieldVariant& source) { return assign(source); }
  // The field kinds are copied only from another field variant; from any other
  // class of variant the plain OdVariant copy applies, which refuses kinds it
  // does not know before changing anything.
  OdFieldVariant& operator=(const OdVariant& source);
  ~OdFieldVariant() override;

  // Copies kind and payload; a buffer is shared, not duplicated.
  OdFieldVariant& assign(const OdFieldVariant& source);

  OdDbObjectId getObjectId() const;
  OdGePoint2d getPoint2d() const;
  OdGePoint3d getPoint3d() const;
  const OdBinaryData& getBuffer() const;

  OdFieldVariant& setObjectId(const OdDbObjectId& value);
  OdFieldVariant& setPoint2d(const OdGePoint2d& value);
  OdFieldVariant& setPoint3d(const OdGePoint3d& value);
  OdFieldVariant& setBuffer(const OdBinaryData& value);

 protected:
  void changeType(int newType, OdUInt32& type, void* pData) override;
};

#endif  // OD_ODFIELDVARIANT_H
