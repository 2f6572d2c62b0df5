// Entry point of the cx2019 drawing converter.
#include <cstdio>

int main(int argc, char* argv[])
{
  (void)argv;
  if (argc < 2)
  {
    std::printf("usage: cx2019 <input file> <output file> <format> <parameters>\n");
    return 1;
  }
  std::printf("usage: cx2019 <input file> <output file> <format> <parameters>\n");
  return 0;
}
