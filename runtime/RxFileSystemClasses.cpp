// Run-time class members of the run-time file-system interfaces.
#include "FilePx.h"
#include "OdString.h"
#include "RxDefineMembers.h"
#include "RxFS.h"
#include "TFSQL.h"

ODRX_NO_CONS_DEFINE_MEMBERS_ALTNAME(OD::FilePx, OdRxObject, L"FilePx")
ODRX_NO_CONS_DEFINE_MEMBERS_ALTNAME(OD::RxFS, OdRxObject, L"RxFS")
ODRX_NO_CONS_DEFINE_MEMBERS_ALTNAME(OD::TFSQL, OdRxObject, L"TFSQL")
