// The console's typed command line: every command word found anywhere in the
// line runs, in the order of the table, so one line may run several.
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "core/crdata.h"
#include "core/debug_console.h"
#include "core/debug_console_parts.h"
#include "core/file_utils.h"
#include "core/map_entry.h"
#include "core/object_codes.h"
#include "core/objects.h"
#include "core/player_record.h"
#include "core/random.h"
#include "core/text_utils.h"
#include "creatures/creature_record.h"
#include "creatures/creature_states.h"
#include "creatures/creatures.h"
#include "gameflow/gameflow.h"
#include "items/items.h"
#include "screen/draw.h"
#include "screen/messages.h"
#include "screen/prompts.h"
#include "screen/words.h"
#include "wilderness/wilderness.h"
#include "world/layers.h"
#include "world/map_change.h"
#include "world/markers.h"
#include "world/vision.h"
#include "world/zoom_store.h"

namespace console {

namespace {

constexpr int typed_line_length = 20;
// item_stress fills only the first 49400 rows of the unique object table.
constexpr int itemstress_rows = 49400;
// Each filled row is copied from one of the first 1000 rows.
constexpr int itemstress_sources = 1000;

// The 24-byte record of the scratch files "test.dat" and "testb.dat".
struct ScratchRecord {
  int32_t a;
  int32_t b;
  uint32_t c;
  int16_t d;
  int16_t e;
  float f;
  char g[4];
};
// 4 + 4 + 4 + 2 + 2 + 4 + 4 bytes with no padding; the scratch files' layout depends on this size.
static_assert(sizeof(ScratchRecord) == 24);

ScratchRecord sample_scratch_record() {
  ScratchRecord r{};
  r.a = 12345;
  r.b = -6789;
  r.c = 0xA5A5A5A5u;
  r.d = -2;
  r.e = 300;
  r.f = 1.5f;
  // Four bytes copy "TRV" with its terminator.
  std::memcpy(r.g, "TRV", 4);
  return r;
}

bool write_scratch_record(const char* path) {
  ScratchRecord r = sample_scratch_record();
  // The record is written as raw bytes, so the file holds the host's byte order.
  bool ok = write_whole_file(path, &r, sizeof r);
  if (!ok) show("!Could not write %s.", path);
  return ok;
}

// The name a creature record goes by: its own name, else its kind's.
void creature_record_name(const CreatureRecord& c, char* out, std::size_t size) {
  const char* name = c.personal_name[0] ? c.personal_name : c.kind_name;
  // The limit belongs to the array chosen above, so strnlen never reads past it even when the name
  // fills it without a terminator.
  std::size_t limit = c.personal_name[0] ? sizeof c.personal_name : sizeof c.kind_name;
  std::size_t n = strnlen(name, limit);
  // Longer names are cut to size - 1 characters so the terminator fits.
  if (n >= size) n = size - 1;
  std::memcpy(out, name, n);
  out[n] = 0;
}

// --- The commands ------------------------------------------------------------------

void small_fence() { draw_fence(15, 39); }
void task_reward() { course_completed_reward(); }
void hear() { distant_sound_event(); }
void plant_knowledge() { show_plant_knowledge_debug(); }
void strip_names() { strip_object_name_qualifiers(); }

void plural() {
  const char* word = read_text(20);
  // A cancelled line shows nothing.
  if (word != nullptr) show_message(plural_of(word));
}

void food_here() {
  int id = random_food_item(player_record.culture);
  add_crdata_entry(entry_item, player_x, player_y, id, 1);
}

void herb_effects() {
  show_message("Plr.Yrttivaikutus:");
  // Bit i of pending_effects selects row i of the table; the shift stays defined only while
  // herb_effect_rows is at most 32.
  for (int bit = 0; bit < herb_effect_rows; ++bit)
    if (player_record.pending_effects & (int32_t{1} << bit)) show_message(herb_effect_table[bit].name);
}

void see_test() {
  show_message("seetest: select npc");
  int c = chosen_creature();
  show_message("seetest: select pos");
  choose_map_target("");
  // Nobody on the first square: the sight is tested from the player's square.
  int from_x = c >= 0 ? creature_x(c) : player_x;
  int from_y = c >= 0 ? creature_y(c) : player_y;
  bool sees = line_of_sight(from_x, from_y, target_square.x, target_square.y, -1) != 0;
  show_message(sees ? "=see." : "!cant see!");
}

void object_count() { toggle(object_count_shown); }

void write_creature_file_log() {
  char path[160];
  std::snprintf(path, sizeof path, "%s/%s.CRS", character_stem, character_stem);
  std::FILE* in = std::fopen(path, "rb");
  WholeFile out;
  // The log is begun before anything is read, so a missing .CRS file still leaves an empty log.
  if (!begin_whole_file(out, "crslog.txt")) {
    if (in) std::fclose(in);
    show_message("!Could not write crslog.txt.");
    return;
  }
  static CreatureRecord record;
  // n counts every record read, free rows included, so the printed numbers are positions in the
  // file.
  for (int n = 0; in && std::fread(&record, sizeof record, 1, in) == 1; ++n) {
    if (record.body_class == body_free_row) continue;
    char name[48];
    creature_record_name(record, name, sizeof name);
    std::fprintf(out.file, "#%d = %s\n\r", n, name);
  }
  if (in) std::fclose(in);
  if (!finish_whole_file(out)) show_message("!Could not write crslog.txt.");
}

void live_creature_sources() {
  for (int row = 0; row < live_creature_rows; ++row) {
    int id = creature_source_ids[row];
    // A source id of 0 marks a row with no creature.
    if (id == 0) continue;
    read_creature(id);
    char name[48];
    // The name is taken from current_creature, so it must follow read_creature.
    creature_record_name(current_creature, name, sizeof name);
    show("rcpos[%d] = %d(%s)", row, id, name);
    int entry = creature_crdata_row(row);
    // A row with no map entry prints 0.
    show(" Data ref: %d", entry >= 0 ? crdata[entry].DATA : 0);
  }
  write_creature_file_log();
}

void zoom_remove() {
  // Only on the world map; elsewhere nothing is removed or shown.
  if (!is_world_map()) return;
  zoom_index_delete(player_x, player_y);
  show_message("removed");
}

void save_zoom() { save_zoommap(player_world_x(), player_world_y(), 1); }

void map_maintenance_run() {
  show_message("start");
  map_maintenance();
  show_message("end");
}

void track_maintenance() { expire_tracks(); }
void markers_used() { show("ZoomExtras used: %d", count_markers()); }

void object_shoot() {
  int row = find_crdata_entry(entry_item, player_x, player_y);
  // Without an item on the player's square nothing is copied.
  if (row < 0) return;
  int id = crdata[row].DATA;
  // Northwards from the player's square, as far as the map goes.
  for (int i = 0; i < 100; ++i)
    if (on_current_map(player_x, player_y - i)) add_crdata_entry(entry_item, player_x, player_y - i, id, 1);
}

void sleepy_first() { player_record.exhaustion = 1500; }
void sleepy_second() { player_record.exhaustion = 3000; }

void coverage_bits() {
  int bits[6];
  int sum = 0;
  for (int part = 9; part <= 14; ++part) {
    // Parts 9 to 14 give the bits 1 << 1 to 1 << 6: 2, 4, 8, 16, 32 and 64, which sum to 126.
    bits[part - 9] = 1 << (part % 8);
    sum += bits[part - 9];
  }
  show("tho:%d abd:%d hip:%d gro:%d thi:%d kne:%d", bits[0], bits[1], bits[2], bits[3], bits[4], bits[5]);
  show("calc: %d", sum);
}

void reach() {
  int c = chosen_creature();
  if (c >= 0) {
    // The follow step comes before the reach test is shown; prepare_followers runs even when no
    // creature was chosen.
    companion_follow(c, 0);
    show("canreach: %d", can_reach(c, player_x, player_y));
  }
  prepare_followers(1);
}

void item_stress() {
  for (int row = 0; row < itemstress_rows; ++row) {
    ObjectRecord& r = unique_object_table[row];
    // Only empty rows are filled; a row copied from an empty source stays empty.
    if (r.TYPE != category_empty) continue;
    r = unique_object_table[random_below(itemstress_sources)];
    // Price per pound becomes 1 to 100 and weight 1 to 10.
    r.PricePerLbs = static_cast<float>(random_below(100) + 1);
    r.WT = static_cast<float>(random_below(10) + 1);
  }
  // The object count shown on screen is switched along with the fill.
  toggle(object_count_shown);
}

void wall_build() { build_structure_pausable(196, 0); }
void fence_build() { build_structure_pausable(42, 0); }

void pelt_here() { add_crdata_entry(entry_item, player_x, player_y, make_random_pelt(1), 1); }

void bit_pattern(const char* label, const void* data, std::size_t size) {
  char bits[8 * 8 + 8] = "";
  const unsigned char* bytes = static_cast<const unsigned char*>(data);
  std::size_t n = 0;
  for (std::size_t i = 0; i < size && i < 8; ++i) {
    // Unlike show_coverage, the highest bit comes first: a byte of 5 shows as 00000101. Only the
    // first 8 bytes are shown.
    for (int b = 7; b >= 0; --b) bits[n++] = (bytes[i] >> b) & 1 ? '1' : '0';
    bits[n++] = ' ';
  }
  bits[n] = 0;
  show("%s: %s", label, bits);
}

void type_sizes() {
  show("Uint32: %d", static_cast<int>(sizeof(uint32_t)));
  show("int: %d - unsigned int: %d - Sint16: %d - short int: %d - char: %d", static_cast<int>(sizeof(int)),
       static_cast<int>(sizeof(unsigned)), static_cast<int>(sizeof(int16_t)), static_cast<int>(sizeof(short)),
       static_cast<int>(sizeof(char)));
  show("float: %d", static_cast<int>(sizeof(float)));
  show("creature: %d", static_cast<int>(sizeof(CreatureRecord)));
  show("data: %d", static_cast<int>(sizeof(CrdataEntry)));
  // test.dat is written, then read back; a failed write or read ends the command before any
  // pattern is shown.
  if (!write_scratch_record("test.dat")) return;
  ScratchRecord back{};
  std::FILE* f = std::fopen("test.dat", "rb");
  bool read = f && std::fread(&back, sizeof back, 1, f) == 1;
  if (f) std::fclose(f);
  if (!read) {
    show_message("!Could not read test.dat back.");
    return;
  }
  // The patterns show the bytes in the order they lie in memory and in the file.
  bit_pattern("a", &back.a, sizeof back.a);
  bit_pattern("b", &back.b, sizeof back.b);
  bit_pattern("f", &back.f, sizeof back.f);
  show("a: %d b: %d", back.a, back.b);
}

// --- The table of command words --------------------------------------------------------

struct WordCommand {
  const char* word;
  void (*run)();
  // When true, no later entry of the table runs, even if its word is in the line too.
  bool ends_list;
};

// Words match as substrings in table order, so "fencebuild" runs the fence command first and then
// the fence build; "food" stops the list, so "food herb" runs only the food command.
constexpr WordCommand word_commands[] = {
    {"fence", small_fence, false},
    {"taskreward", task_reward, false},
    {"hear", hear, false},
    {"kasvio", plant_knowledge, false},
    {"strip", strip_names, false},
    {"mon", plural, false},
    {"food", food_here, true},
    {"herb", herb_effects, false},
    {"seetest", see_test, false},
    {"objcount", object_count, false},
    {"rc", live_creature_sources, false},
    {"zoomremove", zoom_remove, false},
    {"savezoom", save_zoom, false},
    {"mapmaint", map_maintenance_run, false},
    {"trackmaint", track_maintenance, false},
    {"extraused", markers_used, true},
    {"objshoot", object_shoot, false},
    // Tested twice: the second match is what stays.
    {"sleepy", sleepy_first, false},
    {"sleepy", sleepy_second, false},
    {"pow", coverage_bits, false},
    {"reach", reach, false},
    {"itemstress", item_stress, false},
    {"wallbuild", wall_build, false},
    {"fencebuild", fence_build, false},
    {"hide", pelt_here, false},
    {"var", type_sizes, false},
};

}  // namespace

void typed_commands() {
  show_message("?>");
  const char* typed = input_line(colour_white(), typed_line_length);
  char line[typed_line_length + 1];
  // A cancelled line holds only ESC, which no command word matches.
  copy_text(line, sizeof line, typed ? typed : "");
  for (const WordCommand& c : word_commands) {
    // A word counts wherever it appears in the line, even inside another word.
    if (std::strstr(line, c.word) == nullptr) continue;
    c.run();
    if (c.ends_list) return;
  }
  // testb.dat is written after every line that reaches the end of the table, including a line that
  // matched nothing.
  write_scratch_record("testb.dat");
}

}  // namespace console
