// Place names: a name for every 32 x 32 block of world cells, made of a first
// part and a second part that fit the block's landscape, in a Finnish and an
// English wording; chosen when the world is made and kept in "names.dat".
#include "worldgen/place_names.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/checked_file_bytes.h"
#include "core/file_utils.h"
#include "core/random.h"
#include "core/text_utils.h"
#include "screen/messages.h"
#include "world/layers.h"
#include "world/terrain_codes.h"
#include "worldgen/worldgen.h"

uint16_t names_grid[names_grid_rows][names_grid_columns];
// build_name_parts fills every row with the same placeholder text.
char fixed_place_names[fixed_place_name_rows][fixed_place_name_size];
// Reset to 0 by build_name_parts.
uint16_t fixed_place_name_count = 0;

namespace {

// index is the slot in the part tables, not the row's position. The second-part rows leave gaps
// such as 22..31 and 43..59, whose slots stay empty.
struct NamePartRow {
  int index;
  const char* finnish;
  const char* english;  // empty: the same as the Finnish
};

// clang-format off
constexpr NamePartRow first_part_rows[] = {
  // index  Finnish  English (empty: the Finnish one)
  {0, "Avo", "Open_"},
  {1, "Siika", "Whitefish_"},
  {2, "Hauki", "Pike_"},
  {3, "Matikka", "Burbot_"},
  {4, "Ahven", "Perch_"},
  {5, "Lohi", "Salmon_"},
  {6, "Ahdin", "Ahti's_"},
  {7, "Tuura", "Ice pick_"},
  {8, "N\xE4" "kin", "N\xE4" "kki's_"},
  {9, "Soutu", "Rowing_"},
  {10, "Sesta", ""},
  {11, "Raakku", "Mussel_"},
  {12, "Syv\xE4" "", "Deep_"},
  {13, "Matala", "Shallow_"},
  {14, "Kuohu", "Foam_"},
  {15, "Tippu", "Fall_"},
  {16, "Verkko", "Net_"},
  {17, "Rys\xE4" "", "Trappin'_"},
  {18, "Ruona", "Catching_"},
  {19, "Ruuhi", "Punt_"},
  {20, "Rauta", "Iron"},
  {21, "Vaski", "Bronze"},
  {22, "Ruoste", "Rust"},
  {23, "Musta", "Black"},
  {24, "Valkia", "White"},
  {25, "Pisto", "Point"},
  {26, "Miekka", "Sword"},
  {27, "Malmi", "Ore"},
  {28, "Malmi", "Ore"},
  {29, "Miilu", "Kiln"},
  {30, "Terva", "Tar"},
  {31, "Tervas", "Tar"},
  {32, "Piki", "Pitch"},
  {33, "Puula", "Woody"},
  {34, "Kannos", "Fallen"},
  {35, "Kanto", "Stump"},
  {36, "K\xE4" "\xE4" "nt\xF6" "", "Turning_"},
  {37, "Taival", "Passage"},
  {38, "Lepo", "Rest"},
  {39, "Nukkuma", "Sleeping"},
  {40, "Tuutima", "Lulling"},
  {41, "Uni", "Dream"},
  {42, "Y\xF6" "", "Night"},
  {43, "Sy\xF6" "m\xE4" "", "Munch"},
  {44, "Velli", "Gruel"},
  {45, "Puoli", "Half"},
  {46, "Pala", "Piece"},
  {47, "Nuokku", "Nod"},
  {48, "Kutu", "Spawning_"},
  {49, "Naima", "Marry"},
  {50, "Juupa", ""},
  {51, "\xC4" "ij\xF6" "n", "\xC4" "ij\xF6" "'s_"},
  {52, "Iso", "Big_"},
  {53, "Hirmu", "Huge_"},
  {54, "Suur", "Great_"},
  {55, "Ukon", "Old man's_"},
  {56, "Akan", "Wive's_"},
  {57, "Kauko", "Far"},
  {58, "Kova", "Hard"},
  {59, "Kipu", "Pain"},
  {60, "Surma", "Slaughter_"},
  {61, "Murhi", "Murder_"},
  {62, "Tappo", "Killing_"},
  {63, "Veri", "Blood_"},
  {64, "Hurme", "Gore_"},
  {65, "Sota", "War"},
  {66, "Ly\xF6" "m\xE4" "", "Beating_"},
  {67, "Nyrkki", "Fist"},
  {68, "Kaha", "Quarrel_"},
  {69, "Raito", "Striped_"},
  {70, "Tuuli", "Windy"},
  {71, "Viima", "Draught"},
  {72, "Tyyni", "Calm"},
  {73, "Tyynys", "Pacific_"},
  {74, "Suoja", "Safe"},
  {75, "Usva", "Fog"},
  {76, "Usvi", "Misty"},
  {77, "Kilo", "Sunny"},
  {78, "P\xE4" "iv\xE4" "", "Day"},
  {79, "Suvi", "Summer"},
  {80, "Terhen", "Misty"},
  {81, "P\xE4" "iv\xF6" "", "Sun"},
  {82, "Pyry", "Blizzard"},
  {83, "Vihma", "Drizzle"},
  {84, "Vihmo", "Drizzly"},
  {85, "Myrsky", "Storm"},
  {86, "Myrryn", "Storm's"},
  {87, "Tuisku", "Whirl"},
  {88, "Pilvi", "Cloud"},
  {89, "Kumo", "Noisy"},
  {90, "Lurun", "Luru's_"},
  {91, "Appo", "Gaping"},
  {92, "Juuku", "Still"},
  {93, "Hitu", "Flake"},
  {94, "Keski", "Middle_"},
  {95, "Pahto", "Cliffen"},
  {96, "Toppo", "Quilt"},
  {97, "Kailo", "Holler"},
  {98, "Lappa", "Packing"},
  {99, "Varho", "Upright_"},
  {100, "Muku", "Boulder"},
  {101, "Mukku", "Bouldery"},
  {102, "Pata", "Pot"},
  {103, "\xC4" "mmin", "Wife's_"},
  {104, "Vito", "Scutch"},
  {105, "P\xE4" "nn\xE4" "", "Moron"},
  {106, "Mutti", "Block"},
  {107, "\xC4" "yr\xE4" "", "Slopen"},
  {108, "\xD6" "rri", "Ugly"},
  {109, "Siku", "Sweet"},
  {110, "Hiisi", ""},
  {111, "Louhi", ""},
  {112, "Hiiden", "Hiisi's_"},
  {113, "Louhen", "Louhi's_"},
  {114, "Pyh\xE4" "", "Sacred_"},
  {115, "Hiito", ""},
  {116, "Hiton", "Darn"},
  {117, "Siita", "Holy_"},
  {118, "Kaalo", "Troll"},
  {119, "Pyhin", "Hallowin'_"},
  {120, "Paasi", "Boulder_"},
  {121, "Noitu", "Spell"},
  {122, "Elon", "Crop"},
  {123, "Pirun", "Damn"},
  {124, "Pahin", "Bad"},
  {125, "Pelon", "Fear"},
  {126, "Jumin", "Jumi's_"},
  {127, "Noijun", "Spellin'_"},
  {128, "Julma", "Cruel"},
  {129, "V\xE4" "ki", "Force"},
  {130, "Kivi", "Stone"},
  {131, "Pisan", "Pisa's_"},
  {132, "Laavu", "Shelter"},
  {133, "Roisto", "Robber"},
  {134, "Hyv\xE4" "", "Good"},
  {135, "Hyv\xF6" "s", "Goodish"},
  {136, "Niini", "Bast"},
  {137, "Hintan", "Hintta's_"},
  {138, "Santa", "Sand"},
  {139, "Heimon", "Heimo's_"},
  {140, "Ulmin", "Ulmi's_"},
  {141, "Kivis", "Stonish_"},
  {142, "Harmo", "Grey"},
  {143, "Per\xE4" "", "Rear"},
  {144, "Pers", "Rump"},
  {145, "P\xE4" "rrin", "Hissing_"},
  {146, "Murto", "Break"},
  {147, "K\xE4" "p\xE4" "l\xE4" "", "Paw"},
  {148, "Nappi", "Button"},
  {149, "Kiuru", "Lark"},
  {150, "Rasin", "Rasi"},
  {151, "Kurun", "Gorge"},
  {152, "Kustu", "Slashed_"},
  {153, "Hallin", "Hound's_"},
  {154, "Kirrin", "Kirri's_"},
  {155, "Neidon", "Maiden's_"},
  {156, "Niska", "Neck"},
  {157, "Tukka", "Hair"},
  {158, "Parta", "Beard"},
  {159, "L\xE4" "pi", "Hole"},
  {160, "Jousi", "Bow"},
  {161, "Jouhi", "Horsehair_"},
  {162, "Hevon", "Horse's_"},
  {163, "Ori", "Stallion_"},
  {164, "Tammain", "Mares_"},
  {165, "Hummas", "Horsie"},
  {166, "Hummain", "Horses_"},
  {167, "Art", ""},
  {168, "Aito", "True"},
  {169, "Otra", "Barley_"},
  {170, "Otrin", "Barley's_"},
  {171, "Kaura", "Oat_"},
  {172, "Kauri", "Oats_"},
  {173, "Pahna", "Straw"},
  {174, "Kako", "Daft_"},
  {175, "K\xE4" "si", "Hand_"},
  {176, "Pula", "Trouble_"},
  {177, "Liina", "Linen"},
  {178, "Kimo", "Grey"},
  {179, "Kato", "Loss"},
  {180, "Jyv\xE4" "s", "Grain"},
  {181, "Makkara", "Sausage_"},
  {182, "Kaisan", "Kaisa's_"},
  {183, "Raja", "Border"},
  {184, "Raato", "Carcass_"},
  {185, "Kalmo", "Death"},
  {186, "Kuono", "Snout"},
  {187, "K\xE4" "mmen", "Palm"},
  {188, "Mutka", "Curver"},
  {189, "Oivan", "Oiva's_"},
  {190, "Uhtu", "Thread_"},
  {191, "Juan", "Mixed"},
  {192, "Karttu", "Club"},
  {193, "Tervon", "Tervo's_"},
  {194, "Vanhan", "Old one's_"},
  {195, "Unho", "Oblivion_"},
  {196, "Pertun", "Perttu's_"},
  {197, "Enon", "Uncle's_"},
  {198, "Pieli", "Post"},
  {199, "Panka", "Pine"},
  {200, "Mullin", "Bullock's_"},
  {201, "Lehmin", "Cow"},
  {202, "Lampo", "Sheep"},
  {203, "Pasko", "Shitty_"},
  {204, "Pehku", "Litter"},
  {205, "Huhti", "Spring"},
  {206, "Huhta", "Conifer_"},
  {207, "Haka", "Pasture_"},
  {208, "Karku", "Flee_"},
  {209, "Miehi", "Men"},
  {210, "Visa", "Birch"},
  {211, "Vihta", "Whisk"},
  {212, "Vesa", "Sprout"},
  {213, "Mesi", "Honey"},
  {214, "Sima", "Mead"},
  {215, "Ruma", "Ugly"},
  {216, "Kallo", "Skull"},
  {217, "Hirtto", "Hanging"},
  {218, "Hopsun", "Hopsu's_"},
  {219, "Lorun", "Loru's_"},
  {220, "Kolun", "Kolu's_"},
  {221, "Hyhkyn", "Hyhky's_"},
  {222, "Hirvas", "Stag"},
  {223, "Penin", "Hound's_"},
  {224, "Riista", "Game"},
  {225, "Saama", "Gain"},
  {226, "Tapion", "Tapio's_"},
  {227, "Sini", "Blue_"},
  {228, "Kopsun", "Knocken"},
  {229, "Kirves", "Axe"},
  {230, "Kuusi", "Spruce"},
  {231, "M\xE4" "nty", "Pine"},
  {232, "Lepp\xE4" "", "Alder"},
  {233, "Kataja", "Juniper"},
  {234, "Pihlaja", "Rowan"},
  {235, "Haapa", "Aspen"},
  {236, "N\xE4" "re", "Fir"},
  {237, "Kelo", "Dead-tree_"},
  {238, "Pet\xE4" "j\xE4" "", "Pine"},
  {239, "Honka", "Pine"},
  {240, "Riuku", "Pole"},
  {241, "Risu", "Twig"},
  {242, "Paju", "Willow"},
  {243, "Koivu", "Birch"},
  {244, "Kukkais", "Flower"},
  {245, "Hako", "Conifer"},
  {246, "Hirvi", "Elk"},
  {247, "Karhu", "Bear"},
  {248, "Kettu", "Fox"},
  {249, "Ilves", "Lynx"},
  {250, "M\xE4" "yr\xE4" "", "Badger"},
  {251, "Hukan", "Wolf's_"},
  {252, "Oravin", "Squirrel"},
  {253, "Revon", "Fox"},
  {254, "Kontio", "Bruin"},
  {255, "Peura", "Deer"},
};

// Slots are grouped by landscape: assign_block_name draws 0..2 and 8..14 for water, 4..6 for
// rapids, 16..20 for mire, 32..41 by default, 60..69 for hills and 80..89 for mountains.
constexpr NamePartRow second_part_rows[] = {
  {0, "meri", "_sea"},
  {1, "vesi", "_water"},
  {2, "selk\xE4" "", "wide"},
  {3, "j\xE4" "rvi", "_lake"},
  {4, "koski", "_rapid"},
  {5, "kosket", "_rapids"},
  {6, "virta", "_stream"},
  {7, "vuolle", "_flow"},
  {8, "ranta", "shore"},
  {9, "per\xE4" "", "rear"},
  {10, "pohja", "bottom"},
  {11, "lahti", "cove"},
  {12, "salmi", "strait"},
  {13, "saaret", "islands"},
  {14, "kallio", "cliff"},
  {15, "niemi", "_peninsula"},
  {16, "aapa", "open"},
  {17, "neva", "bog"},
  {18, "letto", "fen"},
  {19, "suo", "swamp"},
  {20, "rahka", "peat"},
  {21, "r\xE4" "me", "marsh"},
  {32, "mets\xE4" "", "_forest"},
  {33, "mett\xE4" "", "wood"},
  {34, "maa", "land"},
  {35, "korpi", "mire"},
  {36, "laaja", "wide"},
  {37, "kolkka", "_corner"},
  {38, "kangas", "_heath"},
  {39, "er\xE4" "", "_wild"},
  {40, "reitti", "_trail"},
  {41, "taival", "_passage"},
  {42, "salo", "_wilds"},
  {60, "m\xE4" "ki", "hill"},
  {61, "p\xE4" "\xE4" "", "head"},
  {62, "tunturi", "fjeld"},
  {63, "vaara", "fell"},
  {64, "jyrkk\xE4" "", "steep"},
  {65, "kunnas", "mound"},
  {66, "kumpu", "hillock"},
  {67, "laet", "summits"},
  {68, "nousu", "climb"},
  {69, "niska", "neck"},
  {70, "rinne", "slope"},
  {80, "kallio", "cliff"},
  {81, "vuori", "_mountain"},
  {82, "huippu", "top"},
  {83, "vuoret", "_mountains"},
  {84, "nousu", "climb"},
  {85, "otsa", "front"},
  {86, "p\xE4" "\xE4" "", "head"},
  {87, "laki", "_summit"},
  {88, "nuppi", "point"},
  {89, "k\xE4" "rki", "tip"},
  {90, "naula", "nail"},
};
// clang-format on

constexpr int part_rows = 256;
// Each slot holds one word and its terminator in 16 bytes.
constexpr int part_size = 16;
// Filled by build_name_parts; place_name_at reads them through the slots stored in names_grid.
char first_finnish[part_rows][part_size];
char first_english[part_rows][part_size];
char second_finnish[part_rows][part_size];
char second_english[part_rows][part_size];

// When this bit is set in a grid value, the low 15 bits are a row of fixed_place_names rather than
// two part slots.
constexpr uint16_t fixed_name_bit = 0x8000;
constexpr int block_cells = 32;
constexpr int block_size = block_cells * block_cells;

// An empty English word takes the Finnish one, so every filled slot has both wordings.
void set_part(char (*finnish)[part_size], char (*english)[part_size], int index, const char* fin, const char* eng) {
  copy_text(finnish[index], part_size, fin);
  copy_text(english[index], part_size, eng[0] ? eng : fin);
}

// Draws from the shared generator. make_names_file seeds it with 0 first, so the same world
// terrain always gives the same names.
int r(int n) { return draw_rand() % n; }

// Out-of-world cells read as code 0; rows of the layer are LAYER_WIDTH apart.
int world_code(int x, int y) {
  if (x < 0 || x >= WORLD_WIDTH || y < 0 || y >= WORLD_HEIGHT) return 0;
  return world_layers.world_terrain[y * LAYER_WIDTH + x];
}

struct BlockCounts {
  int sea = 0, still_water = 0, mire = 0, rapids = 0, hill = 0, mountain = 0;
};

// Counts cover the 1,024 cells of block (bx, by). Only sea_180 counts as sea, sea_181 joins the
// still waters, and spruce mires are not counted.
BlockCounts count_block(int bx, int by) {
  BlockCounts n;
  for (int y = by * block_cells; y < by * block_cells + block_cells; ++y)
    for (int x = bx * block_cells; x < bx * block_cells + block_cells; ++x) {
      switch (world_code(x, y)) {
        case terrain_sea_180:
          ++n.sea;
          break;
        case terrain_sea_181:
        case terrain_water_182:
        case terrain_water_183:
        case terrain_water_247:
          ++n.still_water;
          break;
        case terrain_open_mire:
        case terrain_pine_mire:
          ++n.mire;
          break;
        case terrain_rapids:
          ++n.rapids;
          break;
        case terrain_hill:
          ++n.hill;
          break;
        case terrain_mountain:
          ++n.mountain;
          break;
        default:
          break;
      }
    }
  return n;
}

void names_path(char* path, std::size_t size, const char* character_dir) {
  std::snprintf(path, size, "%s/names.dat", character_dir ? character_dir : "");
}

}  // namespace

// Indexes outside 0..255 are ignored.
void set_first_part(int index, const char* finnish, const char* english) {
  if (index >= 0 && index < part_rows) set_part(first_finnish, first_english, index, finnish, english);
}

void set_second_part(int index, const char* finnish, const char* english) {
  if (index >= 0 && index < part_rows) set_part(second_finnish, second_english, index, finnish, english);
}

// The English and second-part tables are cleared, so unlisted slots read as empty; every
// first-part slot 0..255 is listed and overwritten. The fixed names go back to the placeholder,
// with a count of 0.
void build_name_parts() {
  std::memset(first_english, 0, sizeof first_english);
  std::memset(second_english, 0, sizeof second_english);
  std::memset(second_finnish, 0, sizeof second_finnish);
  for (auto& name : fixed_place_names) copy_text(name, fixed_place_name_size, "JOKUMAA");
  fixed_place_name_count = 0;
  for (const NamePartRow& row : first_part_rows) set_first_part(row.index, row.finnish, row.english);
  for (const NamePartRow& row : second_part_rows) set_second_part(row.index, row.finnish, row.english);
}

// Each rule that applies draws again, so the draws of later blocks depend on the landscapes of
// earlier ones. Example: 900 sea cells first give a second part of 0..1, then the over-400 rule
// redraws it to 8..14, which stands. A block of 1,024 sea cells ends at slots 0 and 0. Any rapids
// cell gives 4..6, replaced only when there are more than 4 hills or 2 mountains.
void assign_block_name(int bx, int by) {
  const BlockCounts n = count_block(bx, by);
  // By default, a first part of 20..254 and a second part of 32..41.
  int first = r(235) + 20;
  int second = r(10) + 32;
  // Later rules override earlier ones; every rule that applies still draws.
  if (n.sea > 800) first = r(199), second = r(2);
  if (n.still_water > 400 || n.sea > 400) first = r(199), second = r(7) + 8;
  if (n.still_water > 850) first = r(199), second = r(3);
  if (n.sea == block_size) first = 0, second = 0;
  if (n.mire > 512) first = r(235) + 20, second = r(5) + 16;
  if (n.rapids > 0) first = r(254) + 1, second = r(3) + 4;
  if (n.hill > 4) first = r(235) + 20, second = r(10) + 60;
  if (n.mountain > 2) first = r(235) + 20, second = r(10) + 80;
  // Packs as first + 256 * second, so first 37 and second 62 give 15,909. The second slot is at
  // most 89, so the fixed-name bit stays clear. A block outside the grid is counted and drawn for,
  // but not stored.
  if (by >= 0 && by < names_grid_rows && bx >= 0 && bx < names_grid_columns)
    names_grid[by][bx] = static_cast<uint16_t>(first + second * 256);
}

// Blocks are named row by row, and this order fixes which draws each block gets.
void assign_all_names() {
  for (int by = 0; by < names_grid_rows; ++by)
    for (int bx = 0; bx < names_grid_columns; ++bx) assign_block_name(bx, by);
}

// Seeding resets the shared generator, so anything drawing from it afterwards continues from this
// fixed state. Only the grid is written, two bytes per block with the low byte first. The result
// is write_whole_file's.
bool make_names_file(const char* character_dir) {
  seed_random(0);
  build_name_parts();
  assign_all_names();
  uint8_t bytes[names_file_size];
  for (int by = 0; by < names_grid_rows; ++by)
    for (int bx = 0; bx < names_grid_columns; ++bx) {
      const int at = (by * names_grid_columns + bx) * 2;
      bytes[at] = static_cast<uint8_t>(names_grid[by][bx] & 0xFF);
      bytes[at + 1] = static_cast<uint8_t>(names_grid[by][bx] >> 8);
    }
  char path[1024];
  names_path(path, sizeof path, character_dir);
  return write_whole_file(path, bytes, sizeof bytes);
}

void load_names_file(const char* character_dir) {
  char path[1024];
  names_path(path, sizeof path, character_dir);
  std::FILE* file = open_checked_file(path);
  // A missing file silently leaves names_grid as it was.
  if (!file) return;
  // One byte more than the file size is asked for, so an overlong file reads names_file_size + 1
  // bytes and is refused just like a short one.
  uint8_t bytes[names_file_size + 1];
  const std::size_t got = std::fread(bytes, 1, sizeof bytes, file);
  std::fclose(file);
  if (got != names_file_size) {
    // A cut or overlong file says nothing trustworthy about any block.
    show_file_fault("!The place names file names.dat is damaged; the places keep their old names.");
    return;
  }
  for (int by = 0; by < names_grid_rows; ++by)
    for (int bx = 0; bx < names_grid_columns; ++bx) {
      const int at = (by * names_grid_columns + bx) * 2;
      // Decodes the same low-byte-first order that make_names_file writes. A loaded value may
      // carry the fixed-name bit.
      names_grid[by][bx] = static_cast<uint16_t>(bytes[at] | bytes[at + 1] << 8);
    }
}

// Returns a static buffer that the next call overwrites; out, when given, gets its own copy.
// Out-of-world cells, and fixed rows past the table, give two spaces. Form 0 joins the Finnish
// parts directly; any other form joins the English ones.
const char* place_name_at(int x, int y, int form, char* out, std::size_t out_size) {
  static char name[2 * part_size + fixed_place_name_size];
  copy_text(name, sizeof name, "  ");
  if (x >= 0 && x < WORLD_WIDTH && y >= 0 && y < WORLD_HEIGHT) {
    const uint16_t v = names_grid[y / block_cells][x / block_cells];
    if (v & fixed_name_bit) {
      const int row = v & ~fixed_name_bit;
      // A damaged file may hold any index: it never reads past the table.
      if (row < fixed_place_name_rows) copy_text(name, sizeof name, fixed_place_names[row]);
    } else {
      const int first = v & 0xFF;
      // Masking to 7 bits keeps the second slot inside the 256-row table, as the low byte does for
      // the first.
      const int second = (v >> 8) & 0x7F;
      if (form == 0) {
        std::snprintf(name, sizeof name, "%s%s", first_finnish[first], second_finnish[second]);
      } else {
        char a[part_size];
        copy_text(a, sizeof a, first_english[first]);
        const char* b = second_english[second];
        const std::size_t a_length = std::strlen(a);
        // A trailing '_' on the first part becomes a space, and a leading '_' on the second is
        // dropped: "Pike_" and "_lake" give "Pike lake", and "Deep_" and "cove" give "Deep cove".
        if (a_length > 0 && a[a_length - 1] == '_') {
          a[a_length - 1] = ' ';
          if (b[0] == '_') ++b;
          std::snprintf(name, sizeof name, "%s%s", a, b);
        } else if (b[0] == '_') {
          std::snprintf(name, sizeof name, "%s %s", a, b + 1);
        } else {
          std::snprintf(name, sizeof name, "%s%s", a, b);
        }
      }
    }
  }
  if (out && out_size > 0) copy_text(out, out_size, name);
  return name;
}
