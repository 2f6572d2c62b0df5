// Start-up and shut-down of the run time.
#ifndef OD_RXINIT_H
#define OD_RXINIT_H

class OdRxSystemServices;
class OdString;

// Brings the run time up bound to the host's system services: the code-page
// table, the root classes, the dynamic linker with the system registry,
// "ClassDictionary", "ServiceDictionary", the command stack under
// "ODRX_REGISTERED_COMMANDS" and the "ProtocolReactorManager" service. Counted:
// when the run time is already up it only adds a start and answers false; the
// call that did the work answers true. Throws OdError(eNotInitializedYet) when
// the decimal-conversion tables are missing; a step that throws leaves the
// steps before it in place.
bool odrxStartRuntime(OdRxSystemServices* pSysServices);

// Drops one start; the last one takes the run time down in the reverse way.
// Without a run time: OdError(eNotInitializedYet). When modules remain locked:
// an OdError whose description is "Can't unload locked modules\n" followed by
// odrxLockedModulesReport(); the run time then stays up (overrules detached, the
// modules that could go gone) and the stop may be retried.
void odrxStopRuntime();

// The registry key of the font services: "OdDbFontServices" while the run time
// is up, empty otherwise.
OdString odrxFontServicesKey();

#endif  // OD_RXINIT_H
