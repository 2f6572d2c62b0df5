// Exit statuses and console output of the cx2019 program, run as a child.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ExitStatus.h"

extern char** environ;

namespace
{
struct ChildRun
{
  int status;
  std::string out;
};

// Runs the program with the argument text (already quoted for the shell);
// standard error is dropped.
ChildRun runProgram(const std::string& args, const std::string& environment = std::string())
{
  const std::string command = environment + " '" + CX2019_PATH + "' " + args + " 2>/dev/null";
  ChildRun run{-1, std::string()};
  std::FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe)
    return run;
  char buffer[4096];
  size_t got;
  while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
    run.out.append(buffer, got);
  const int raw = ::pclose(pipe);
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return run;
}

// Runs the program with the given arguments directly, without a shell, so the
// argument count is limited only by the system; standard error is dropped.
ChildRun spawnProgram(const std::vector<std::string>& args)
{
  ChildRun run{-1, std::string()};
  std::vector<char*> argv;
  std::string program = CX2019_PATH;
  argv.push_back(&program[0]);
  std::vector<std::string> copies(args);
  for (std::string& arg : copies)
    argv.push_back(&arg[0]);
  argv.push_back(nullptr);

  int out[2];
  if (::pipe(out) != 0)
    return run;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int spawned = ::posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(out[1]);
  if (spawned == 0)
  {
    char buffer[4096];
    ssize_t got;
    while ((got = ::read(out[0], buffer, sizeof buffer)) > 0)
      run.out.append(buffer, static_cast<size_t>(got));
    int raw = 0;
    if (::waitpid(pid, &raw, 0) == pid && WIFEXITED(raw))
      run.status = WEXITSTATUS(raw);
  }
  else
  {
    run.status = -2;  // the system refused to start it (too many arguments)
  }
  ::close(out[0]);
  return run;
}

std::string scratchName(const char* stem)
{
  return std::string("/tmp/") + stem + std::to_string(::getpid());
}
}  // namespace

TEST(ProgramExit, StatusesAsTheShellSeesThem)
{
  const std::string drawing = scratchName("cxexit") + ".dwg";
  const std::string text = scratchName("cxexit") + ".txt";
  std::ofstream(drawing) << "not a drawing";
  std::ofstream(text) << "text";
  const struct
  {
    std::string args;
    int status;
    const char* lastWords;
  } cases[] = {
      {"", 1, "usage: cx2019"},
      {"/no/such/dir/plan.dwg -Q", 102, "Input File Does Not Exist: /no/such/dir/plan.dwg"},
      {drawing + " -Q -F=PDF", 101, "No valid Input File"},  // -667
      {text + " -Q", 101, "No valid Input File"},
      {"'" + drawing + "' -Q -F=?", 101, "No valid Input File"},
  };
  for (const auto& c : cases)
  {
    const ChildRun run = runProgram(c.args);
    EXPECT_EQ(run.status, c.status) << c.args;
    EXPECT_NE(run.out.find(c.lastWords), std::string::npos) << c.args << "\n" << run.out;
  }
  std::remove(drawing.c_str());
  std::remove(text.c_str());
}

TEST(ProgramExit, LogFileGetsTheRunAndTheConsoleTheElapsedTime)
{
  const std::string drawing = scratchName("cxlogrun") + ".dwg";
  const std::string log = scratchName("cxlogrun") + ".log";
  std::ofstream(drawing) << "not a drawing";
  const ChildRun run = runProgram("'" + drawing + "' -Q '-LOG=" + log + "'");
  EXPECT_EQ(run.status, 101);
  EXPECT_EQ(run.out.find("No valid Input File"), std::string::npos) << run.out;
  EXPECT_EQ(run.out.rfind("\nElapsed Time: ", 0), 0u) << run.out;

  std::ifstream in(log);
  std::stringstream logged;
  logged << in.rdbuf();
  EXPECT_NE(logged.str().find("Error reading DWG file: : " + drawing), std::string::npos) << logged.str();
  EXPECT_NE(logged.str().find("No valid Input File\n"), std::string::npos) << logged.str();
  EXPECT_EQ(logged.str().find("Elapsed Time"), std::string::npos);
  std::remove(drawing.c_str());
  std::remove(log.c_str());
}

TEST(ProgramExit, PasswordsAreNeverPrinted)
{
  const std::string drawing = scratchName("cxpw") + ".dwg";
  std::ofstream(drawing) << "not a drawing";
  const ChildRun run = runProgram("'" + drawing + "' -VERBOSE -UP=Secret42 -MP=Secret42");
  EXPECT_EQ(run.out.find("Secret42"), std::string::npos) << run.out;
  std::remove(drawing.c_str());
}

// Under a UTF-8 locale an existing input whose name is not plain ASCII is
// found, whatever script or stray bytes its name holds; only a missing one
// gives status 102.
TEST(ProgramExit, InputNamesBeyondAsciiAreFoundUnderUtf8)
{
  const std::string stem = scratchName("cxname");
  const char* const names[] = {"-pl\xc3\xa4n\xe2\x80\x93" "2.dwg", "-\xe5\x9b\xbe.dwg",
                               "-\xf0\x9f\x98\x80.dwg", "-\xff\xfe.dwg"};
  for (const char* name : names)
  {
    const std::string drawing = stem + name;
    std::ofstream(drawing) << "not a drawing";
    const ChildRun run = runProgram("'" + drawing + "' -Q -F=PDF", "LC_ALL=C.UTF-8");
    EXPECT_EQ(run.status, 101) << drawing << "\n" << run.out;
    EXPECT_EQ(run.out.find("Input File Does Not Exist"), std::string::npos) << run.out;
    std::remove(drawing.c_str());
  }
  const ChildRun missing = runProgram("'" + stem + "-\xc3\xa4.dwg' -Q", "LC_ALL=C.UTF-8");
  EXPECT_EQ(missing.status, 102);
  EXPECT_NE(missing.out.find("Input File Does Not Exist: "), std::string::npos) << missing.out;
}

// More arguments than a 16-bit count holds are all read: the input at the
// front is found and the quiet option at the very end keeps the banner away.
TEST(ProgramExit, ArgumentCountsBeyondSixteenBits)
{
  const std::string drawing = scratchName("cxmany") + ".dwg";
  std::ofstream(drawing) << "not a drawing";
  for (const int total : {40000, 70000})
  {
    std::vector<std::string> args{drawing, "-F=PDF"};
    while (static_cast<int>(args.size()) < total - 2)
      args.push_back("-PDF");
    args.push_back("-Q");
    const ChildRun run = spawnProgram(args);
    if (run.status == -2)
    {
      std::remove(drawing.c_str());
      GTEST_SKIP() << "the system does not start a program with " << total << " arguments";
    }
    EXPECT_EQ(run.status, 101) << total << "\n" << run.out.substr(0, 400);
    EXPECT_EQ(run.out.find("Input File Does Not Exist"), std::string::npos) << total;
    EXPECT_EQ(run.out.find("Corvexa 2019"), std::string::npos) << total;
    EXPECT_NE(run.out.find("No valid Input File"), std::string::npos) << total;
  }
  std::remove(drawing.c_str());
}

// Success stays 0 and every failure code stays non-zero as the shell sees it.
TEST(ProgramExit, FailureCodesNeverReadAsSuccess)
{
  const struct
  {
    int result;
    int shellStatus;
  } cases[] = {
      {0, 0},       {-666, 102}, {-667, 101}, {-1000, 24}, {-1012, 12},
      {-256, 1},    {512, 1},    {-1024, 1},  {1, 1},      {255, 255},
  };
  for (const auto& c : cases)
    EXPECT_EQ(c.shellStatus, processExitStatus(c.result) & 0xFF) << c.result;
}

// Under the plain C locale as well an existing input with a UTF-8 name is
// found, and a typed dash in front of an option is read as "-".
TEST(ProgramExit, Utf8NamesAndDashesUnderTheCLocale)
{
  const std::string stem = scratchName("cxcname");
  const char* const names[] = {"-\xc3\x8d.dwg", "-pl\xc3\xa4n.dwg", "-\xf0\x9f\x98\x80.dwg"};
  for (const char* name : names)
  {
    const std::string drawing = stem + name;
    std::ofstream(drawing) << "not a drawing";
    const ChildRun run = runProgram("'" + drawing + "' \xe2\x80\x93Q -F=PDF", "LC_ALL=C");
    EXPECT_EQ(run.status, 101) << drawing << "\n" << run.out;
    EXPECT_EQ(run.out.find("Input File Does Not Exist"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("Corvexa 2019"), std::string::npos) << run.out;
    std::remove(drawing.c_str());
  }
}
