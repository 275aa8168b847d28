// The four ways a character is created, as the main menu offers them.
#pragma once

enum CreationMode : int {
  creation_custom = 0,
  creation_quick = 1,  // automatic choices; the world is entered as generated
  creation_custom_easy = 2,
  creation_custom_too_easy = 3,
};
