// A private temporary copy of a file, removed when the holder goes away.
#ifndef CX_TEMPCOPY_H
#define CX_TEMPCOPY_H

#include <string>

// Copies `source` into a new file only this process can reach, created with
// mkstemps in TMPDIR (or /tmp) and named "cx2019-XXXXXX" followed by `suffix`.
// The source is never renamed or changed. The copy is removed by the destructor.
class TempCopy
{
 public:
  TempCopy(const std::string& source, const std::string& suffix);
  ~TempCopy();
  TempCopy(const TempCopy&) = delete;
  TempCopy& operator=(const TempCopy&) = delete;

  // True when the copy holds all of the source's bytes.
  bool valid() const { return m_valid; }
  // Name of the copy; "" when it could not be created.
  const std::string& path() const { return m_path; }

 private:
  std::string m_path;
  bool m_valid;
};

#endif  // CX_TEMPCOPY_H
