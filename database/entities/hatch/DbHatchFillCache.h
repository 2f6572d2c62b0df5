// OdDbHatchFillCache: the fill mesh of a hatch, kept between drawings.
#ifndef OD_DBHATCHFILLCACHE_H
#define OD_DBHATCHFILLCACHE_H

// Built by the hatch evaluation and shared through the hatch's cache.
class OdDbHatchFillCache
{
};

#endif  // OD_DBHATCHFILLCACHE_H
