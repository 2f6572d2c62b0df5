// OdRxOverrule: stands in for selected operations of the objects of a class and its descendants.
#ifndef OD_ODRXOVERRULE_H
#define OD_ODRXOVERRULE_H

#include "OdResult.h"
#include "OdSmartPtr.h"
#include "RxObject.h"

struct OdRxOverruleNode;

// An overrule belongs to one family, fixed by the name of its ancestor class that
// derives directly from OdRxOverrule: "OdGiDrawableOverrule" is family 0, the
// drawing-database and DGN forms of the object, properties, geometry, highlight,
// subentity, grip, transform, osnap and visibility overrules are families 1 to 9.
// Every class descriptor keeps one list per family. The registry holds plain
// pointers: an overrule must stay alive while it is registered, and the registry
// never releases it.
//
// Dispatch, followed by every overrulable operation (see firstApplicable):
//   if (OdRxOverrule::isOverruling())
//     if (OdRxOverrule* pRule = OdRxOverrule::firstApplicable(this, kFamily))
//       return static_cast<FamilyOverrule*>(pRule)->operation(this, ...);
//   return ownOperation(...);
// and an overrule's operation that wants the default behaviour passes on:
//   if (OdRxOverrule* pRule = nextApplicable(pSubject))
//     return static_cast<FamilyOverrule*>(pRule)->operation(pSubject, ...);
//   return pSubject's own operation;
// Not synchronised: the next-node member is written on every dispatch, so one
// overrule must not dispatch on several threads at once.
class OdRxOverrule : public OdRxObject
{
 public:
  ODRX_DECLARE_MEMBERS(OdRxOverrule);

  // Family indexes, one list per family in every class descriptor.
  enum Family
  {
    kNoFamily = -1,
    kDrawableFamily = 0,
    kObjectFamily = 1,
    kPropertiesFamily = 2,
    kGeometryFamily = 3,
    kHighlightFamily = 4,
    kSubentityFamily = 5,
    kGripFamily = 6,
    kTransformFamily = 7,
    kOsnapFamily = 8,
    kVisibilityFamily = 9,
    kFamilyCount = 10
  };

  OdRxOverrule();

  // Whether this overrule handles pOverruledSubject.
  virtual bool isApplicable(const OdRxObject* pOverruledSubject) const = 0;

  // Puts pOverrule into its family's list of pClass and of every class derived
  // from it that is in the class dictionary now (classes registered later do not
  // receive it): at the end when bAddAtLast, else at the front. Answers
  // eInvalidInput when either is null or the overrule's class has no family,
  // else eOk. Out of memory throws std::bad_alloc.
  static OdResult addOverrule(OdRxClass* pClass, OdRxOverrule* pOverrule, bool bAddAtLast = false);

  // Unlinks the first node holding pOverrule from its family's list of pClass and
  // of every class derived from it. Answers eInvalidInput when either is null or
  // the overrule's class has no family, eOk when some class held it, else
  // eKeyNotFound.
  static OdResult removeOverrule(OdRxClass* pClass, OdRxOverrule* pOverrule);

  // True when the class of pSubject holds at least one overrule of the family of
  // pOverruleClass, whether or not it applies to pSubject. False for null
  // arguments, a class without a family, or a descriptor without overrule lists.
  static bool hasOverrule(const OdRxObject* pSubject, const OdRxClass* pOverruleClass);

  // The process-wide switch; false at start. Overrules are consulted only while
  // it is true.
  static void setIsOverruling(bool bIsOverruling);
  static bool isOverruling() { return s_bIsOverruling; }

  // Family of an overrule class (kNoFamily when it has none or is null).
  static Family familyOf(const OdRxClass* pOverruleClass);

  // The first overrule of the family's list of pSubject's class that is
  // applicable to pSubject, its next node set to the node after it; null when
  // none applies (or the arguments are null or out of range). Does not look at
  // the switch: callers test isOverruling first.
  static OdRxOverrule* firstApplicable(const OdRxObject* pSubject, int nFamily);

  // The next applicable overrule after this one in the list of the current
  // dispatch, its next node set as above; null when none remains.
  OdRxOverrule* nextApplicable(const OdRxObject* pSubject) const;

 private:
  static OdRxOverrule* findApplicable(OdRxOverruleNode* pNode, const OdRxObject* pSubject);

  static bool s_bIsOverruling;

  // Node after this overrule in the list of the current dispatch.
  OdRxOverruleNode* m_pNextNode;
};

typedef OdSmartPtr<OdRxOverrule> OdRxOverrulePtr;

// Empties every overrule list of every class in the class dictionary (the
// overrules themselves are not released). Called by the run-time shut-down.
void odrxRemoveAllOverrules();

#endif  // OD_ODRXOVERRULE_H
