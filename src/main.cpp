#include <cstdio>

int main() {
  std::puts("Ziduzezov 1.1: the table window is not built yet.");
  return 0;
}
