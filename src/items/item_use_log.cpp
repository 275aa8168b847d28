// The item-use trace: every call appends, there is no switch.
#include <cstdio>

#include "items/items.h"

void log_item_use(const char* text) {
  std::FILE* file = std::fopen("itemuse.deb", "a");
  if (!file) return;
  std::fputs(text ? text : "", file);
  std::fputc('\n', file);
  std::fclose(file);
}
