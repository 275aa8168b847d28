// The console's one line from the program's standard input. Started from a
// desktop or a test the game has no terminal; an open pipe that nobody writes
// to must not freeze the game, and the end of the input must not end it.
#include <poll.h>
#include <unistd.h>

#include <cerrno>

#include "core/debug_console.h"

namespace {

// 1 when a byte (or the end of input) can be read without waiting.
bool input_ready(int fd, bool wait) {
  pollfd request = {fd, POLLIN, 0};
  int timeout = wait ? -1 : 0;
  for (;;) {
    int n = poll(&request, 1, timeout);
    if (n >= 0) return n > 0;
    if (errno != EINTR) return false;
  }
}

}  // namespace

bool read_console_input_line(int fd, char* out, std::size_t size) {
  if (size == 0) return false;
  out[0] = 0;
  bool terminal = isatty(fd) == 1;
  std::size_t length = 0;
  bool got_any = false;
  for (;;) {
    // Byte by byte, so nothing beyond the line is taken from the input.
    if (!input_ready(fd, terminal)) break;
    char c = 0;
    ssize_t n = read(fd, &c, 1);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    got_any = true;
    if (c == '\n') break;
    if (c == '\r') continue;
    if (length + 1 < size) out[length++] = c;
  }
  out[length] = 0;
  return got_any;
}
