// Message templates: look-up by key in messages/trv_*.txt, variants, heard
// texts, nested keys and tokens. The files are read once into memory, line by
// line as the reader gives them, and kept until forgotten or until the game
// looks from another directory.
#include "screen/templates.h"

#include <glob.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/file_utils.h"
#include "core/text_utils.h"
#include "creatures/creature_record.h"
#include "creatures/creature_states.h"
#include "creatures/creatures.h"
#include "health/health.h"
#include "items/items.h"
#include "screen/logs.h"
#include "screen/notes.h"
#include "screen/words.h"

MessageContext message_context = {-1, 0, 0, 0, -1, 0, 0, 0};
CombatTexts combat_texts = {1, "none", "none", "none", "none", "none", "none", "none", "none", "none"};

char template_text[TEMPLATE_TEXT_SIZE];
char heard_text[HEARD_TEXT_SIZE];
char heard_fill[HEARD_TEXT_SIZE];
char lookup_result[TEMPLATE_TEXT_SIZE];
char token_text[TEMPLATE_TEXT_SIZE];

namespace {

constexpr const char* TEMPLATE_PATTERN = "messages/trv_*.txt";
constexpr int LINE_SIZE = 1024;
constexpr int PIECE_SIZE = 100;  // a token or a nested key: at most 99 characters
// A template that names itself, directly or through others, or a token whose
// value holds a token would never end; these bounds stop it.
constexpr int MAX_NESTED_KEYS = 16;
constexpr int MAX_TOKENS = 64;

bool is_entry_end(const char* line) { return line[0] == '/' || strlen(line) < 2; }

// One template file as the line reader gave it: a line longer than the reader's
// buffer comes as several pieces, as it did when the file was read directly.
struct TemplateFile {
  std::string path;
  std::vector<std::string> lines;
  bool opened = false;
};

// Every template file of the directory the game looked from. A file that
// would not open ends the list: look-ups that reach it report it, and the
// files are read again at the next look-up.
struct TemplateCache {
  bool loaded = false;
  bool complete = false;
  bool pattern_missing = false;
  std::string directory;
  std::vector<TemplateFile> files;
  // For every text between two neighbouring full stops of a line, the first
  // line (file, line) that holds it: where a search for ".KEY." would stop.
  std::unordered_map<std::string, std::pair<int, int>> first_key_line;
};
TemplateCache cache;
bool key_index_on = true;

std::string current_directory() {
  std::vector<char> buffer(4096);
  return getcwd(buffer.data(), buffer.size()) ? std::string(buffer.data()) : std::string();
}

void read_template_file(TemplateFile& file) {
  FILE* stream = fopen(file.path.c_str(), "rb");
  if (!stream) return;
  file.opened = true;
  char line[LINE_SIZE];
  while (read_line(line, sizeof line, stream)) file.lines.emplace_back(line);
  fclose(stream);
}

void index_key_lines() {
  for (int f = 0; f < static_cast<int>(cache.files.size()); ++f) {
    const std::vector<std::string>& lines = cache.files[f].lines;
    for (int l = 0; l < static_cast<int>(lines.size()); ++l) {
      const std::string& line = lines[l];
      size_t stop = line.find('.');
      while (stop != std::string::npos) {
        size_t next = line.find('.', stop + 1);
        if (next == std::string::npos) break;
        cache.first_key_line.emplace(line.substr(stop + 1, next - stop - 1), std::make_pair(f, l));
        stop = next;
      }
    }
  }
}

}  // namespace

bool template_lines_are_sound(const std::vector<std::string>& lines, char* fault, std::size_t size) {
  int keys = 0;
  // After the "/" that ends the file's own comment, each entry begins with its key.
  bool entries = false, entry_start = false;
  for (std::size_t l = 0; l < lines.size(); ++l) {
    const std::string& line = lines[l];
    bool key = line.size() > 2 && line[0] == '.' && line.find('.', 1) != std::string::npos;
    keys += key ? 1 : 0;
    if (entries && entry_start && !is_entry_end(line.c_str()) && !key) {
      std::snprintf(fault, size, "the entry on line %zu has no key", l + 1);
      return false;
    }
    if (line == "/") entries = true;
    entry_start = is_entry_end(line.c_str());
  }
  if (keys == 0) std::snprintf(fault, size, "it holds no message key");
  return keys > 0;
}

namespace {

void load_templates(const std::string& directory) {
  cache = TemplateCache{};
  cache.loaded = true;
  cache.directory = directory;
  glob_t found;
  if (glob(TEMPLATE_PATTERN, 0, nullptr, &found) != 0) {
    cache.pattern_missing = true;
    return;
  }
  cache.complete = true;
  for (size_t i = 0; i < found.gl_pathc; ++i) {
    TemplateFile& file = cache.files.emplace_back();
    file.path = found.gl_pathv[i];
    read_template_file(file);
    if (!file.opened) {
      cache.complete = false;
      break;
    }
  }
  globfree(&found);
  if (cache.complete) index_key_lines();
}

// The text between the full stops of a head ".KEY.", when it holds no other
// full stop: then a line holds the head exactly where two neighbouring full
// stops enclose the key.
bool indexable_key(const char* head, std::string& key) {
  size_t length = strlen(head);
  if (length < 2 || head[0] != '.' || head[length - 1] != '.') return false;
  key.assign(head + 1, length - 2);
  return key.find('.') == std::string::npos;
}

const TemplateCache& templates() {
  std::string directory = current_directory();
  if (!cache.loaded || !cache.complete || cache.directory != directory) load_templates(directory);
  return cache;
}

// Reads a template file's lines in order, as a stream would.
struct LineCursor {
  const std::vector<std::string>& lines;
  size_t next = 0;
};

bool read_line(char* line, size_t size, LineCursor& file) {
  if (file.next >= file.lines.size()) return false;
  copy_text(line, size, file.lines[file.next++].c_str());
  return true;
}

void set_text(char* out, size_t size, const char* text) { copy_text(out, size, text); }

// The text after a line's first ":" without its closing "]"; a heard line may
// carry one stray character after its "]".
void text_after_colon(const char* line, char* out, size_t size, bool heard_line) {
  const char* colon = strchr(line, ':');
  set_text(out, size, colon ? colon + 1 : "");
  size_t n = strlen(out);
  if (n >= 1 && out[n - 1] == ']') {
    out[n - 1] = '\0';
  } else if (heard_line && n >= 2 && out[n - 2] == ']') {
    out[n - 2] = '\0';
  }
}

// The heard line of an entry, if one follows before the entry ends.
void read_heard_line(LineCursor& file, char* line) {
  while (!is_entry_end(line)) {
    if (!read_line(line, LINE_SIZE, file)) return;
    if (is_entry_end(line)) return;
    if (strstr(line, "[HEAR:")) {
      text_after_colon(line, heard_text, sizeof heard_text, true);
      return;
    }
  }
}

// The text of the first variant line whose tag matches the sought tag.
bool read_variant(LineCursor& file, const char* sought, char* line) {
  while (read_line(line, LINE_SIZE, file)) {
    if (is_entry_end(line)) return false;
    const char* colon = strchr(line, ':');
    if (line[0] != '[' || !colon) continue;
    char tag[LINE_SIZE];
    snprintf(tag, sizeof tag, "%.*s", static_cast<int>(colon - line + 1), line);
    if (!wildcard_match(tag, sought)) continue;
    text_after_colon(line, lookup_result, sizeof lookup_result, false);
    // "debug" in a variant's text shows which variant was chosen.
    if (strstr(lookup_result, "debug")) set_text(lookup_result, sizeof lookup_result, sought);
    return true;
  }
  line[0] = '\0';
  return false;
}

enum class EntrySearch { NotHere, Found, NoVariant };

// Reads the entry whose key line is in `line`; the text goes in lookup_result.
EntrySearch read_entry(LineCursor& file, char* line, char* sought, size_t sought_size) {
  const char* chooser = text_between(line, "()");
  if (chooser[0]) {
    char token[PIECE_SIZE];
    set_text(token, sizeof token, chooser);
    snprintf(sought, sought_size, "[%s:", token_value(token));
  }
  if (sought[0]) {
    if (!read_variant(file, sought, line)) return EntrySearch::NoVariant;
  } else if (read_line(line, LINE_SIZE, file)) {
    set_text(lookup_result, sizeof lookup_result, line);
  } else {
    lookup_result[0] = '\0';
    return EntrySearch::Found;
  }
  read_heard_line(file, line);
  return EntrySearch::Found;
}

// Looks for the entry in one file; on Found the text is in lookup_result.
EntrySearch search_file(LineCursor& file, const char* head, char* sought, size_t sought_size) {
  char line[LINE_SIZE];
  while (read_line(line, sizeof line, file)) {
    if (strstr(line, head)) return read_entry(file, line, sought, sought_size);
  }
  return EntrySearch::NotHere;
}

// Replaces the first "[KEY]" of the text by the entry's text, until none is
// left; the nested texts go in as they stand in their files.
void resolve_nested_keys(char* text, size_t size) {
  for (int round = 0; round < MAX_NESTED_KEYS; ++round) {
    const char* open = strchr(text, '[');
    const char* close = open ? strchr(open + 1, ']') : nullptr;
    if (!close) return;
    char key[PIECE_SIZE];
    snprintf(key, sizeof key, "%.*s", static_cast<int>(close - open - 1), open + 1);
    // The look-up may rewrite heard_text, which may be this very text.
    char before[HEARD_TEXT_SIZE];
    char after[HEARD_TEXT_SIZE];
    snprintf(before, sizeof before, "%.*s", static_cast<int>(open - text), text);
    set_text(after, sizeof after, close + 1);
    const char* value = lookup_template(key);
    copy_text(text, size, before);
    append_text(text, size, value);
    append_text(text, size, after);
  }
}

bool has(const char* token, const char* word) { return strstr(token, word) != nullptr; }

void write_number(char* out, size_t size, long value) { snprintf(out, size, "%ld", value); }

// Tokens with plain values, in the order they are tested; a later match wins.
using TokenWriter = void (*)(char* out, size_t size);
struct TokenRule {
  const char* word;
  bool whole;  // the token must be exactly the word
  TokenWriter write;
};
constexpr TokenRule token_rules[] = {
    {"direction", false, [](char* o, size_t s) { set_text(o, s, direction_word(message_context.direction)); }},
    {"attack_aspect", false, [](char* o, size_t s) { set_text(o, s, combat_texts.attack_aspect); }},
    {"wc_bonus", false, [](char* o, size_t s) { write_number(o, s, message_context.wc_bonus); }},
    {"attack_class", false, [](char* o, size_t s) { write_number(o, s, message_context.attack_class); }},
    {"defense_class", false, [](char* o, size_t s) { write_number(o, s, message_context.defense_class); }},
    {"attack_weapon", false, [](char* o, size_t s) { set_text(o, s, combat_texts.attack_weapon); }},
    {"attack_bow", false, [](char* o, size_t s) { set_text(o, s, combat_texts.attack_bow); }},
    {"defend_aspect", false, [](char* o, size_t s) { set_text(o, s, combat_texts.defend_aspect); }},
    {"defend_weapon", false, [](char* o, size_t s) { set_text(o, s, combat_texts.defend_weapon); }},
    {"bodypart", true, [](char* o, size_t s) { set_text(o, s, combat_texts.bodypart); }},
    {"bodypart_counterstrike", true, [](char* o, size_t s) { set_text(o, s, combat_texts.bodypart_counterstrike); }},
    {"wounded_bodypart", true, [](char* o, size_t s) { set_text(o, s, combat_texts.wounded_bodypart); }},
    {"weapon_slot", true, [](char* o, size_t s) { write_number(o, s, combat_texts.weapon_slot); }},
    {"num", false, [](char* o, size_t s) { write_number(o, s, message_context.num); }},
    {"prepdays", false, [](char* o, size_t s) { write_number(o, s, message_context.prepdays); }},
    {"status", false, [](char* o, size_t s) { set_text(o, s, combat_texts.status); }},
};

// Which creature a token speaks of: the fight's attacker or defender, or the
// context's creature; NO_CREATURE when it names none.
constexpr int NO_CREATURE = -1000;
int chosen_creature(const char* token) {
  int chosen = NO_CREATURE;
  if (has(token, "attacker")) chosen = fight_attacker;
  if (has(token, "defender")) chosen = fight_defender;
  if (has(token, "npc") || has(token, "who")) chosen = message_context.creature;
  return chosen;
}

void write_item_phrase(const char* token) {
  int flags = has(token, "verbose") || has(token, "full") ? 0 : 4;
  int count = 1;
  if (has(token, "items")) {
    if (has(token, "nonum")) {
      count = 2;
    } else {
      count = message_context.num;
      flags += 1;
    }
  }
  if (has(token, "_container")) flags += 32;
  if (has(token, "(s)")) {
    count = message_context.num;
    flags += 1;
  }
  const char* name = has(token, "raw") ? item_name(message_context.item, count, flags)
                                       : item_name_count(message_context.item, count, flags);
  if (has(token, "def") || has(token, "the")) name = with_the(name);
  if (count == 1 && has(token, "ind")) name = with_article(name);
  set_text(token_text, sizeof token_text, name);
}

bool is_live_row(int creature) { return creature >= 0 && creature < kLiveCreatureRows; }

// The words that variant tags are written with.
const char* creature_kind_word(int creature) {
  if (creature == -1) return "PC";
  if (is_live_row(creature) && creature_table[creature].body_class == body_person)
    return is_woman(creature) ? "FEM" : "MASC";
  return "ANIMAL";
}

// The record's sound words fill their fields and need not be terminated.
template <size_t N>
const char* record_word(const char (&field)[N]) {
  static char word[N + 1];
  snprintf(word, sizeof word, "%.*s", static_cast<int>(N), field);
  return word;
}

const char* aggression_sound(int creature) {
  return is_live_row(creature) ? record_word(creature_table[creature].aggression_sound) : "";
}

const char* creature_sound(int creature) {
  return is_live_row(creature) ? record_word(creature_table[creature].sound_name) : "";
}

void write_creature_words(const char* token, int creature) {
  const bool player = creature == -1;
  set_text(token_text, sizeof token_text, creature_kind_word(creature));
  if (has(token, "_desc")) set_text(token_text, sizeof token_text, player ? "you" : creature_name(creature, 0));
  if (has(token, "_defdesc") || has(token, "the")) {
    set_text(token_text, sizeof token_text, player ? "you" : creature_name(creature, 2));
  }
  if (has(token, "_aggsound")) {
    set_text(token_text, sizeof token_text, player ? "swear" : aggression_sound(creature));
  }
  if (has(token, "_sound")) set_text(token_text, sizeof token_text, player ? "sing" : creature_sound(creature));
}

}  // namespace

const char* direction_word(int direction) {
  static constexpr const char* words[] = {"E", "NE", "N", "NW", "W", "SW", "S", "SE"};
  return direction >= 0 && direction <= 7 ? words[direction] : "E";
}

const char* token_value(const char* token) {
  snprintf(token_text, sizeof token_text, "?%s?", token);
  for (const auto& rule : token_rules) {
    if (rule.whole ? strcmp(token, rule.word) == 0 : has(token, rule.word)) rule.write(token_text, sizeof token_text);
  }
  if (has(token, "item") && message_context.item >= 0) write_item_phrase(token);
  int creature = chosen_creature(token);
  if (creature != NO_CREATURE) write_creature_words(token, creature);
  return token_text;
}

void expand_tokens(char* text, int size) {
  for (int round = 0; round < MAX_TOKENS; ++round) {
    const char* open = strchr(text, '<');
    const char* close = open ? strchr(open + 1, '>') : nullptr;
    if (!close) return;
    char token[PIECE_SIZE];
    snprintf(token, sizeof token, "%.*s", static_cast<int>(close - open - 1), open + 1);
    char expanded[HEARD_TEXT_SIZE];
    snprintf(expanded, sizeof expanded, "%.*s%s%s", static_cast<int>(open - text), text, token_value(token), close + 1);
    set_text(text, static_cast<size_t>(size), expanded);
  }
}

const char* lookup_template(const char* key) {
  char head[TEMPLATE_TEXT_SIZE];
  snprintf(head, sizeof head, ".%s.", key);
  if (strstr(head, "%s")) {
    char filled[TEMPLATE_TEXT_SIZE];
    fill_percent_s(filled, sizeof filled, head, token_value(head));
    set_text(head, sizeof head, filled);
  }
  char sought[PIECE_SIZE + 4] = "";
  if (char* colon = strchr(head, ':')) {
    size_t length = strlen(colon + 1);
    if (length > 0 && colon[length] == '.') --length;
    snprintf(sought, sizeof sought, "[%.*s:", static_cast<int>(length), colon + 1);
    snprintf(lookup_result, sizeof lookup_result, "%.*s.(%.*s)", static_cast<int>(colon - head), head,
             static_cast<int>(length), colon + 1);
    colon[0] = '.';
    colon[1] = '\0';
  } else {
    set_text(lookup_result, sizeof lookup_result, head);
  }
  char fallback[TEMPLATE_TEXT_SIZE];
  set_text(fallback, sizeof fallback, lookup_result);

  const TemplateCache& loaded = templates();
  if (loaded.pattern_missing) {
    snprintf(lookup_result, sizeof lookup_result, "!ERROR: %s is missing!", TEMPLATE_PATTERN);
    return lookup_result;
  }
  std::string head_key;
  if (key_index_on && loaded.complete && indexable_key(head, head_key)) {
    auto at = loaded.first_key_line.find(head_key);
    if (at == loaded.first_key_line.end()) return lookup_result;
    const std::vector<std::string>& lines = loaded.files[at->second.first].lines;
    LineCursor cursor{lines, static_cast<size_t>(at->second.second) + 1};
    char line[LINE_SIZE];
    copy_text(line, sizeof line, lines[at->second.second].c_str());
    if (read_entry(cursor, line, sought, sizeof sought) == EntrySearch::NoVariant) {
      set_text(lookup_result, sizeof lookup_result, fallback);
    }
    return lookup_result;
  }
  for (const TemplateFile& file : loaded.files) {
    if (!file.opened) {
      snprintf(lookup_result, sizeof lookup_result, "!ERROR: %s is missing!", file.path.c_str());
      break;
    }
    LineCursor cursor{file.lines};
    EntrySearch search = search_file(cursor, head, sought, sizeof sought);
    if (search == EntrySearch::Found) break;
    if (search == EntrySearch::NoVariant) {
      set_text(lookup_result, sizeof lookup_result, fallback);
      break;
    }
  }
  return lookup_result;
}

void forget_message_templates() { cache = TemplateCache{}; }

void use_template_key_index(bool on) { key_index_on = on; }

const char* msg(const char* key) {
  debug_log("msg", key);
  template_text[0] = '\0';
  heard_text[0] = '\0';
  char expanded_key[TEMPLATE_TEXT_SIZE];
  set_text(expanded_key, sizeof expanded_key, key);
  expand_tokens(expanded_key, sizeof expanded_key);
  set_text(template_text, sizeof template_text, lookup_template(expanded_key));
  expand_tokens(template_text, sizeof template_text);
  if (heard_text[0]) expand_tokens(heard_text, sizeof heard_text);
  resolve_nested_keys(heard_text, sizeof heard_text);
  resolve_nested_keys(template_text, sizeof template_text);
  if (strstr(heard_text, "%s") && heard_fill[0]) {
    char filled[HEARD_TEXT_SIZE];
    fill_percent_s(filled, sizeof filled, heard_text, heard_fill);
    set_text(heard_text, sizeof heard_text, filled);
  }
  heard_fill[0] = '\0';
  debug_log("msg", template_text);
  return template_text;
}
