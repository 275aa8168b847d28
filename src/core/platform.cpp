#include "core/platform.h"

#include <SDL.h>
#include <signal.h>

#include <csignal>

namespace {
WaitHook wait_hook = nullptr;
TicksHook ticks_hook = nullptr;
InputQueueEmptyHook input_queue_empty_hook = nullptr;
InputQueueEmptyHook input_wait_guard = nullptr;
AnsweredReadGuard answered_read_guard = nullptr;
volatile std::sig_atomic_t end_signal_received = 0;

void note_end_signal(int) { end_signal_received = 1; }
}  // namespace

void wait_ms(int ms) {
  if (ms <= 0) return;
  if (wait_hook) {
    wait_hook(ms);
    return;
  }
  SDL_Delay(static_cast<Uint32>(ms));
}

uint32_t ticks_ms() { return ticks_hook ? ticks_hook() : SDL_GetTicks(); }

void input_queue_empty() {
  if (input_queue_empty_hook)
    input_queue_empty_hook();
  else if (input_wait_guard)
    input_wait_guard();
}

void read_answered_unwaited(int in_a_row) {
  if (answered_read_guard) answered_read_guard(in_a_row);
}

void set_wait_hook(WaitHook hook) { wait_hook = hook; }
void set_ticks_hook(TicksHook hook) { ticks_hook = hook; }
void set_input_queue_empty_hook(InputQueueEmptyHook hook) { input_queue_empty_hook = hook; }
InputQueueEmptyHook current_input_queue_empty_hook() { return input_queue_empty_hook; }
void set_input_wait_guard(InputQueueEmptyHook guard) { input_wait_guard = guard; }
void set_answered_read_guard(AnsweredReadGuard guard) { answered_read_guard = guard; }

void catch_end_signals() {
  // A signal the game was started with ignored stays ignored: that is how
  // nohup keeps a game running when its terminal closes (SIGHUP), and how a
  // script's background job is kept from the Ctrl-C typed for the foreground
  // (SIGINT, SIGQUIT). SDL leaves an ignored signal as it found it.
  for (int number : end_signals) {
    struct sigaction now = {};
    if (sigaction(number, nullptr, &now) == 0 && now.sa_handler == SIG_IGN) continue;
    std::signal(number, note_end_signal);
  }
}

int take_end_signal() {
  if (!end_signal_received) return 0;
  end_signal_received = 0;
  return 1;
}
