// Hatch operations that are not written yet: each throws OdError eNotImplementedYet or answers as the entity base does.
#include "DbHatchFillCache.h"
#include "Ge/OdGeLineSeg2d.h"
#include "Ge/OdGeMatrix3d.h"
#include "OdDbHatch.h"
#include "OdDbHatchImpl.h"
#include "OdError.h"

// ============================================================================
// Filing and properties
// ============================================================================


// ============================================================================
// Evaluation, drawing, transform, area, explode
// ============================================================================
