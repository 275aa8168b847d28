// The flora loader: each block of the flora files becomes a plant kind of the
// object-kind table, with its parts and, for a grain, its flour.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "core/file_utils.h"
#include "core/object_codes.h"
#include "core/object_kinds.h"
#include "core/text_utils.h"
#include "items/items.h"
#include "screen/notes.h"
#include "wilderness/wilderness.h"
#include "world/terrain.h"

namespace {

// The buffer that load_flora_file reads each line into. A header is recognised from this buffer
// alone.
constexpr int flora_line_size = 400;
// load_flora_definitions keeps at most this many file names and stops listing at the limit.
constexpr int flora_file_limit = 50;  // further flora files are not read
constexpr int flora_file_name_size = 256;
// The piece count from definition_pieces is clamped to 1..most_pieces. For example, 0 becomes 1
// and 80 becomes 50.
constexpr int most_pieces = 50;
// Used when the number between "::" in the header parses to 0, either because it is absent or
// because it is not a number.
constexpr int default_glyph = 't';
constexpr float default_plant_weight = 1.0f;
// Stored in octype unless a kind tag replaces it.
constexpr int default_freshness_days = 18;

// Kind tags in the order they are tested: a later tag overrides an earlier one.
struct KindTag {
  const char* tag;
  int type_code;
  float weight;
  int freshness_days;
};
// For example, a header carrying both "[root]" and "[flower]" ends as type_flowers, 0.5 lb and 50
// days.
constexpr KindTag kind_tags[] = {
    // tag           type code              lb     days
    {"[mushroom]", type_mushrooms, 0.2f, 7}, {"[berry]", type_berries, 0.1f, 30},
    {"[pod]", type_pods, 0.7f, 120},         {"[root]", type_root_vegetables, 0.25f, 120},
    {"[grass]", type_plant, 0.5f, 50},       {"[flower]", type_flowers, 0.5f, 50},
    {"[grain]", type_grain_plant, 0.5f, 50},
};

// The value of a key of the block in asciidata, copied out of the shared parse buffer.
void block_value(char* out, std::size_t size, const char* key, const char* default_value) {
  // The value comes from whichever block hae_asciidata loaded last, so the block must be fetched
  // before any key is read.
  copy_text(out, size, get_tag_value(asciidata, key, default_value));
}

// The C library's string-to-integer rule (leading digits, none gives 0), without
// its overflow: a number past the range stops at the range's end.
long long block_number(const char* key, const char* default_value) {
  char value[PARSE_RESULT_SIZE];
  block_value(value, sizeof value, key, default_value);
  // An empty default parses to 0, so an absent FAT or WATER key gives 0, while CARB and PROTEIN
  // default to 1.
  return std::strtoll(value, nullptr, 10);
}

// Stored in the field's width, keeping the low bits.
uint8_t low_byte(long long value) { return static_cast<uint8_t>(static_cast<unsigned long long>(value)); }

// Splits the key's words into herb-effect bits. An absent key gives "" and so 0.
int block_effect_bits(const char* key) {
  char words[PARSE_RESULT_SIZE];
  block_value(words, sizeof words, key, "");
  return herb_effect_bits(0, words);
}

// Tags are found as substrings anywhere in the whole header line. Every match rewrites type,
// weight and days, because the loop never stops early.
void apply_kind_tags(ObjectRecord& plant, const char* header) {
  for (const KindTag& t : kind_tags) {
    if (!std::strstr(header, t.tag)) continue;
    plant.ESINE = t.type_code;
    plant.WT = t.weight;
    plant.octype = static_cast<uint8_t>(t.freshness_days);
  }
}

// Must follow apply_kind_tags, since it scales the tag's weight. Only the first letter counts: a
// 0.1 lb berry with SIZE "L" weighs 0.2, and with "S" weighs 0.05. For root vegetables the whole
// size word replaces the weight.
void apply_size(ObjectRecord& plant) {
  char size[PARSE_RESULT_SIZE];
  block_value(size, sizeof size, "SIZE", "M");
  if (size[0] == 'L') plant.WT *= 2.0f;
  if (size[0] == 'S') plant.WT /= 2.0f;
  if (plant.ESINE == type_root_vegetables) plant.WT = size_word_weight(size);
}

// Each number keeps only its low byte, so MATURE 300 is stored as 44. FLOWERING_PERIOD is read
// only when FLOWER_VOLUME has a non-empty value. Otherwise use_state keeps what
// clear_current_object left.
void read_block_keys(ObjectRecord& plant) {
  plant.squeeze = low_byte(block_number("SPROUT", "5"));
  plant.warmth = low_byte(block_number("WITHER", "10"));
  plant.tear = low_byte(block_number("MATURE", "60"));
  plant.Prot2 = low_byte(block_number("QUANTITY", "1"));
  plant.Prot3 = low_byte(block_number("FREQUENCY", "20"));
  plant.Yrttivaikutus = block_effect_bits("EFFECT_RAW");
  plant.boiled_effects = block_effect_bits("EFFECT_BOILED");
  plant.blunt = low_byte(block_number("CARB", "1"));
  plant.edge = low_byte(block_number("FAT", ""));
  plant.point = low_byte(block_number("PROTEIN", "1"));
  plant.Neste = low_byte(block_number("WATER", ""));
  char flower_volume[PARSE_RESULT_SIZE];
  block_value(flower_volume, sizeof flower_volume, "FLOWER_VOLUME", "");
  if (flower_volume[0] != 0)
    plant.use_state = static_cast<int16_t>(static_cast<uint16_t>(block_number("FLOWERING_PERIOD", "5")));
}

// The plant kind of one header line, in current_object.
void make_plant_kind(const char* header, const char* key_name) {
  // Clearing first means any field not set below starts from the cleared record.
  clear_current_object();
  ObjectRecord& plant = current_object;
  copy_text(plant.ocdescr, sizeof plant.ocdescr, key_name);
  // Loads the block into asciidata. Every block_value call after this reads from it.
  hae_asciidata(1, key_name);
  // For example, a header with no number between "::" gives 0 and so glyph 't'. A number of 300 is
  // stored as its low byte, 44.
  long long glyph = std::strtoll(text_between(header, "::"), nullptr, 10);
  plant.SYMBOL = low_byte(glyph == 0 ? default_glyph : glyph);
  plant.TYPE = category_plant;
  plant.ESINE = type_plant;
  plant.WT = default_plant_weight;
  plant.octype = default_freshness_days;
  int pieces = definition_pieces(header);
  plant.Prot1 = static_cast<uint8_t>(pieces < 1 ? 1 : pieces > most_pieces ? most_pieces : pieces);
  // The display name. Absent NAME gives "unknown fruit".
  block_value(plant.Skill, sizeof plant.Skill, "NAME", "unknown fruit");
  apply_kind_tags(plant, header);
  apply_size(plant);
  read_block_keys(plant);
}

// build_plant_parts fills plant_parts from current_object. Each part slot with a nonzero count is
// then saved through current_object, and the plant record is saved after them.
void store_plant_and_parts() {
  build_plant_parts(&current_object);
  for (int slot : {plant_part_seeds, plant_part_root, plant_part_leaves, plant_part_flowers}) {
    if (plant_parts.slots[slot].count == 0) continue;
    current_object = plant_parts.slots[slot].record;
    save_object(-1);
  }
  // The plant is copied to a local so that it survives when current_object is reused for the
  // flour.
  const ObjectRecord plant = plant_parts.slots[plant_part_plant].record;
  current_object = plant;
  save_object(-2);
  int knowledge = initial_plant_knowledge(-1, 1, &plant);
  if (knowledge == 1)
    register_plant_knowledge(1, 0, &plant);
  else
    register_plant_knowledge(0, knowledge, &plant);
  // Only grain plants get flour, made from the seeds slot. When make_flour_object fails, nothing
  // more is saved.
  if (plant.ESINE != type_grain_plant) return;
  ObjectRecord flour;
  if (!make_flour_object(&flour, default_plant_weight, &plant_parts.slots[plant_part_seeds].record)) return;
  current_object = flour;
  save_object(-2);
}

// Only lines beginning with '.' are used. Body lines are skipped here because make_plant_kind
// fetches each block again by key name. A file that will not open is skipped without notice.
void load_flora_file(const char* file_name) {
  std::FILE* f = std::fopen(file_name, "rb");
  if (!f) return;
  char line[flora_line_size];
  while (read_line(line, sizeof line, f)) {
    if (line[0] != '.') continue;
    char key_name[sizeof current_object.ocdescr];
    // Cut to the ocdescr size, the same cut the lookup applies, so the kind finds its block again.
    copy_text(key_name, sizeof key_name, text_between(line, ".."));
    // A header without a key name cannot be looked up again: no kind.
    if (key_name[0] == 0) continue;
    make_plant_kind(line, key_name);
    store_plant_and_parts();
  }
  std::fclose(f);
}

}  // namespace

// Each named row of the herb-effect table is tested against every blank-separated word of the
// text, and an exact whole-word match ORs in bit row. For example, "analgesic tonic" adds bits 8
// and 14, that is 0x4100. Only spaces separate words, so "tonic," with a comma matches nothing. A
// null or empty text returns the bits unchanged.
int herb_effect_bits(int bits, const char* text) {
  if (text == nullptr || text[0] == 0) return bits;
  for (int row = 0; row < herb_effect_rows; ++row) {
    const char* name = herb_effect_table[row].name;
    if (name[0] == 0) continue;
    std::size_t length = std::strlen(name);
    for (const char* word = text; *word;) {
      while (*word == ' ') ++word;
      const char* end = word;
      while (*end && *end != ' ') ++end;
      if (end > word && static_cast<std::size_t>(end - word) == length && std::strncmp(word, name, length) == 0)
        bits |= static_cast<int>(1u << row);
      word = end;
    }
  }
  return bits;
}

void load_flora_definitions() {
  load_herblore();
  // The lookups walk the shared file list, so the names are taken first.
  static char files[flora_file_limit][flora_file_name_size];
  int file_count = 0;
  // The loop ends at the limit, at the first nonzero result from own_nextfile, or at a null name.
  for (int r = own_firstfile("flora_*.*"); r == 0 && file_count < flora_file_limit; r = own_nextfile()) {
    const char* name = glob_name();
    if (!name) break;
    copy_text(files[file_count++], flora_file_name_size, name);
  }
  for (int i = 0; i < file_count; ++i) load_flora_file(files[i]);
}

// The output is reset first, so keys the block lacks leave fields empty or false. A kind with no
// block reads every default.
FloraPlacement* flora_placement(FloraPlacement* out, const char* kind_name) {
  *out = FloraPlacement{};
  hae_asciidata(1, kind_name);
  block_value(out->terrain, sizeof out->terrain, "TERRAIN", "");
  out->habitat = habitat_bits_from_words(out->terrain);
  block_value(out->region, sizeof out->region, "REGION", "");
  block_value(out->symbiosis, sizeof out->symbiosis, "SYMBIOSIS", "");
  block_value(out->population, sizeof out->population, "POPULATION", "1");
  long long commonness = block_number("COMMONNESS", "25");
  // Clamped before narrowing to int, so 5000000 becomes 1000000.
  out->commonness = static_cast<int>(commonness < -1000000 ? -1000000 : commonness > 1000000 ? 1000000 : commonness);
  char cultivated[PARSE_RESULT_SIZE];
  block_value(cultivated, sizeof cultivated, "CULTIVATED", "");
  // Any non-empty CULTIVATED value counts, even "0".
  out->cultivated = cultivated[0] != 0;
  return out;
}

// Prot1 holds the clamped piece count, and Prot3 the low byte of FREQUENCY.
int plant_patch_size(const ObjectRecord& plant) { return plant.Prot1; }
int plant_frequency(const ObjectRecord& plant) { return plant.Prot3; }
