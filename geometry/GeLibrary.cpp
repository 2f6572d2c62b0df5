// The geometry library.
