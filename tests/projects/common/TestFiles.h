// Scratch folders and console capture for the common routines' tests.
#ifndef CX_TESTS_COMMON_TESTFILES_H
#define CX_TESTS_COMMON_TESTFILES_H

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include <dirent.h>
#include <unistd.h>

// A fresh folder under TMPDIR, removed with its files by the destructor.
class TempDir
{
public:
  TempDir()
  {
    const char* dir = std::getenv("TMPDIR");
    std::string pattern = std::string(dir && *dir ? dir : "/tmp") + "/cxcommonXXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (::mkdtemp(name.data()))
      m_path = name.data();
  }
  ~TempDir()
  {
    if (m_path.empty())
      return;
    if (DIR* d = ::opendir(m_path.c_str()))
    {
      while (dirent* e = ::readdir(d))
      {
        const std::string entry = e->d_name;
        if (entry != "." && entry != "..")
          std::remove((m_path + "/" + entry).c_str());
      }
      ::closedir(d);
    }
    ::rmdir(m_path.c_str());
  }
  const std::string& path() const { return m_path; }
  // Writes a file of the folder and returns its path.
  std::string write(const std::string& name, const std::string& content) const
  {
    const std::string file = m_path + "/" + name;
    std::ofstream(file, std::ios::binary) << content;
    return file;
  }

private:
  std::string m_path;
};

// Redirects std::cout into a string for the life of the object.
class CoutCapture
{
public:
  CoutCapture() : m_saved(std::cout.rdbuf(m_text.rdbuf())) {}
  ~CoutCapture() { std::cout.rdbuf(m_saved); }
  std::string text() const { return m_text.str(); }

private:
  std::ostringstream m_text;
  std::streambuf* m_saved;
};

#endif  // CX_TESTS_COMMON_TESTFILES_H
