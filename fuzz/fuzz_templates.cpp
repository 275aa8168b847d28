// Message templates: the input's first line is the key asked for, the rest is
// the one template file; the text comes back with its tokens and nested keys
// filled in.
#include <cstdio>
#include <cstring>
#include <string>

#include "core/game_file_checks.h"
#include "core/text_utils.h"
#include "fuzz_support.h"
#include "screen/templates.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  fuzz::begin_input();
  static const bool alone = [] {
    for (const char* name : {"messages/trv_core.txt", "messages/trv_screen.txt", "messages/trv_turn.txt"})
      std::remove(name);
    return true;
  }();
  (void)alone;
  std::string input(reinterpret_cast<const char*>(data), size);
  std::size_t line_end = input.find('\n');
  std::string key = input.substr(0, line_end == std::string::npos ? input.size() : line_end);
  std::string file = line_end == std::string::npos ? std::string() : input.substr(line_end + 1);
  fuzz::write_file("messages/trv_fuzz.txt", file);
  char why[400];
  game_files_are_sound(why, sizeof why);
  message_context = MessageContext{};
  message_context.creature = -1;
  message_context.item = -1;
  combat_texts = CombatTexts{};
  heard_fill[0] = '\0';
  msg(key.c_str());
  msg("BURIED_IN_BOG");
  char text[TEMPLATE_TEXT_SIZE];
  copy_text(text, sizeof text, key.c_str());
  expand_tokens(text, sizeof text);
  copy_text(heard_fill, sizeof heard_fill, key.c_str());
  msg(key.c_str());
  return 0;
}
