// The thin edge between the game and the machine: waits, wall-clock ticks and
// the moment the key reader is about to wait for input. Game rules never call
// SDL_Delay themselves, so tests can run paced code without waiting in real
// time, and script input in an order that does not depend on the machine.
#pragma once
#include <csignal>
#include <cstdint>

// Wait this many milliseconds of real time (SDL_Delay unless a test hooked it).
void wait_ms(int ms);
// Milliseconds since SDL started (SDL_GetTicks unless a test hooked it).
uint32_t ticks_ms();

// The key reader calls this when it finds no event waiting, just before it
// blocks for the next one. Does nothing unless a test hooked it.
void input_queue_empty();

// The key reader answers a read itself, without waiting (Escape while a close
// or an end signal is pending), for the `in_a_row`th time since it last
// waited. Does nothing unless a test set a guard.
void read_answered_unwaited(int in_a_row);

// SIGTERM, SIGHUP, SIGINT and SIGQUIT (a shutdown, a closed terminal, Ctrl-C
// or Ctrl-\ in the terminal that started the game): the handler only notes
// the signal, and the key reader acts on it at its next look at the queue, so
// that a character in play is saved before the program ends. SIGQUIT leaves
// no core: the play since the last save matters more to a player. One the
// program was started with ignored (nohup, a background job) stays ignored.
constexpr int end_signals[] = {SIGTERM, SIGHUP, SIGINT, SIGQUIT};
void catch_end_signals();
// 1 once after an end signal came (and it is forgotten), else 0.
int take_end_signal();

// Test seam: replaces the real waits and ticks; nullptr restores them.
using WaitHook = void (*)(int ms);
using TicksHook = uint32_t (*)();
void set_wait_hook(WaitHook hook);
void set_ticks_hook(TicksHook hook);
// Test seam: scripted input that must come only after everything queued before
// it has been read (a window close drains the queue) is pushed from here.
using InputQueueEmptyHook = void (*)();
void set_input_queue_empty_hook(InputQueueEmptyHook hook);
InputQueueEmptyHook current_input_queue_empty_hook();
// Test seam: called in the hook's place while none is set, so that a test
// whose game waits for input nobody will give fails there instead of hanging.
void set_input_wait_guard(InputQueueEmptyHook guard);
// Test seam: told of every read the key reader answers itself, so that a game
// that reads on and on without ever waiting fails there instead of spinning.
using AnsweredReadGuard = void (*)(int in_a_row);
void set_answered_read_guard(AnsweredReadGuard guard);
