// Creation modes: how much of a new character's making the player does.
#pragma once

enum CreationMode : int {
  creation_custom = 0,
  creation_quick = 1,
  creation_custom_easy = 2,
  creation_custom_too_easy = 3,
};
