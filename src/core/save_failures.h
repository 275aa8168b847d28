// Why a save failed, each with what the player is told of it (without the
// message's kind mark). Whoever runs a save decides on the kind whether, and
// what, the player is told.
#pragma once
#include <iterator>

enum SaveFailure : int {
  save_failure_none = 0,            // the save is made
  save_failure_refused = 1,         // nothing of it was written: every file keeps its last save
  save_failure_left_to_finish = 2,  // its record is whole but could not be carried out
  save_failure_map_not_whole = 3,   // the map could not be saved whole; the rest of it was
};

constexpr char save_refused_text[] = "Your character could not be saved; every file keeps its last save.";
constexpr char save_left_to_finish_text[] =
    "Your character could not be saved whole; the save will be finished when you next enter the world.";
constexpr char save_map_not_whole_text[] = "The map could not be saved whole; the rest of your character was saved.";

struct SaveFailureText {
  SaveFailure kind;
  const char* text;
};
constexpr SaveFailureText save_failure_texts[] = {
    {save_failure_none, ""},
    {save_failure_refused, save_refused_text},
    {save_failure_left_to_finish, save_left_to_finish_text},
    {save_failure_map_not_whole, save_map_not_whole_text},
};

constexpr bool save_failure_texts_by_kind() {
  for (int i = 0; i < static_cast<int>(std::size(save_failure_texts)); ++i) {
    if (save_failure_texts[i].kind != i) return false;
  }
  return true;
}
static_assert(save_failure_texts_by_kind(), "each kind's text is in its own row");

constexpr const char* save_failure_text(SaveFailure kind) {
  return kind >= 0 && kind < static_cast<int>(std::size(save_failure_texts)) ? save_failure_texts[kind].text : "";
}
