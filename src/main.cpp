// The program's entry: start-up, then the outer loop until the player leaves.
#include "core/startup.h"

int main(int, char**) { return run_program(); }
