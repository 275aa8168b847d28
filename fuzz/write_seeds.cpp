// Writes the seed corpus of every fuzz target from the fixtures: the files as
// the game and the test fixtures write them, whole where they are small, as a
// patch of a few rows where they are large. Run from the repository root as
// build/test/fuzz/write_fuzz_seeds fuzz/corpus after a fixture changes.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/objects.h"
#include "core/player_record.h"
#include "core/text_utils.h"
#include "creatures/creature_record.h"
#include "fuzz_character_dir.h"
#include "fuzz_support.h"
#include "gameflow/ancestors.h"
#include "gameflow/course.h"
#include "gameflow/gameflow.h"
#include "screen/list_widget.h"
#include "screen/logs.h"
#include "world/markers.h"
#include "world/zoom_store.h"

namespace fs = std::filesystem;

namespace {

std::string out_root;

void seed(const std::string& target, const std::string& name, const std::string& bytes) {
  fs::create_directories(out_root + "/" + target);
  fuzz::write_file(out_root + "/" + target + "/" + name, bytes);
}

// Where the next header line (a "." at a line's start) begins at or after from.
std::size_t next_header(const std::string& text, std::size_t from) {
  for (std::size_t at = from; at < text.size(); ++at)
    if (text[at] == '.' && (at == 0 || text[at - 1] == '\n')) return at;
  return std::string::npos;
}

// One seed per entry of a definition file as well as the whole: the target
// cooks only an input's first recipe, so each recipe is the first of a seed.
void seed_definitions(const std::string& stem, const std::string& text) {
  seed("definitions", stem, text);
  int count = 0;
  for (std::size_t at = next_header(text, 0); at != std::string::npos;) {
    const std::size_t end = next_header(text, at + 1);
    seed("definitions", stem + "_" + std::to_string(++count),
         text.substr(at, end == std::string::npos ? end : end - at));
    at = end;
  }
}

std::string slice(const std::string& path, std::size_t offset, std::size_t length) {
  std::string all = fuzz::read_file(path);
  if (offset > all.size()) return {};
  return all.substr(offset, length);
}

std::string in_character(const std::string& name) {
  std::string dir = fuzz::character_dir;
  return dir + "/" + (name[0] == '.' ? dir + name : name);
}

void list_seeds() {
  list_begin(0, "CHOOSE", 100, 100, 300, 200, 6);
  list_add('A', "A.Apples|ripe");
  list_add('B', "B.<Bread>");
  list_add(-1, "a line without a key");
  list_add('C', "C.Cheese");
  list_save_file();
  seed("list_file", "rows", fuzz::read_file("MENULIST.SAV"));
  list_begin(0, "", 0, 500, 800, 100, list_frame_hotspots);
  list_add_textspot(27, 10, 570, "ESC.Exit");
  list_add_textspot(32, 100, 570, "SPACE.Next page");
  list_add_hotspot('M', 200, 200, 64, 64);
  list_enable_scrolling();
  list_save_file();
  seed("list_file", "buttons", fuzz::read_file("MENULIST.SAV"));
}

void text_seeds() {
  seed("linedist", "linedist.arr", fuzz::read_file("linedist.arr"));
  seed("palette", "palette.nfo", fuzz::read_file("palette.nfo"));
  seed("font", "TARNVELD.FNT", fuzz::read_file("TARNVELD.FNT"));
  seed("notes", "NOTES.STD", fuzz::read_file("NOTES.STD"));
  seed("skills", "ini_skills.txt", fuzz::read_file("ini_skills.txt"));
  seed("screen_info", "trv_scrinfo.txt", fuzz::read_file("gameinfo/trv_scrinfo.txt"));
  seed("flora", "wild", fuzz::read_file("flora_wild.txt"));
  seed("flora", "fields", fuzz::read_file("flora_fields.txt"));
  seed("flora", "small",
       ".Cloudberry. :42: (3) [berry]\n[NAME:cloudberry][CARB:8]\n\n"
       ".Tuber. [root] [berry] (70)\n[SIZE:XL][EFFECT_RAW:nausea  stimulant]\n");
  seed("templates", "core", "BURIED_IN_BOG\n" + fuzz::read_file("messages/trv_core.txt"));
  seed("templates", "screen", "LOG_WRITE_FAILED\n" + fuzz::read_file("messages/trv_screen.txt"));
  seed("templates", "turn", "SOUND_DISAGREEMENT\n" + fuzz::read_file("messages/trv_turn.txt"));
  seed("rndhouse", "zoom", "HEATHLAND#\nZOOM\n0\n6\n1000,700\nTESTER\nstory\nBIGMAP\n");
  seed("rndhouse", "encounter", "CAVE#\nENCOUNTER\n605\n6\n1004,700\nTESTER\nstory\nBIGMAP\n");
  seed("rndhouse", "scene", "WATER#\nSCENE2\n0\n6\n1004,700\nTESTER\nstory\nBIGMAP\n");
  seed("rndhouse", "unmarked", "CONIFEREOUS\nZOOM\n0\n6\n");
  for (const char* line : {"mon wolf\r", "var\r", "extraused\r", "fence\r", "objcount hear\r"})
    seed("console_line", std::string(line).substr(0, std::string(line).find_first_of(" \r")), line);
}

void game_flow_seeds() {
  read_setup(0);
  seed("setup", "defaults", fuzz::read_file("SETUP.TRV"));
  seed("game_info", "GAME.NFO", fuzz::read_file("GAME.NFO"));
  seed_definitions("tools", fuzz::read_file("diy_tools.txt"));
  seed_definitions("weapons", fuzz::read_file("diy_weapons.txt"));
  seed_definitions("buildings", fuzz::read_file("biy_buildings.txt"));
  seed_definitions("cookery", fuzz::read_file("cookery_dishes.txt"));
  seed("definitions", "small",
       ".Stake. *CARPENTRY* (4) /20/ [patch:6]\r\n{Slender trunk} [remove] [patchwise]\r\n{Cutting weapon} <Knife>\r\n"
       "\r\n.Peg. \"Stake\" (2) /1h/ [max_set:5]\r\n{Branch} (4) [remove]\r\n");
  seed("scenarios", "plain", fuzz::read_file("RNDCAMP.0"));
  seed("scenarios", "village", fuzz::read_file("RNDCAMP.1"));
  seed("scenarios", "sized_picture", "Title\r\nSummary\r\nscenario_2.png 200x100\r\nStory.\r\n  A paragraph.\r\n");
  seed("personal_names", "men", fuzz::read_file("eastm.dat"));
  seed("personal_names", "women", fuzz::read_file("eastf.dat"));
  read_ancestors_file();
  ancestors_table[0] = empty_ancestor_row();
  copy_text(ancestors_table[0].name, sizeof ancestors_table[0].name, "Aino Kaumolainen");
  copy_text(ancestors_table[0].cause, sizeof ancestors_table[0].cause, "You drowned.");
  ancestors_table[0].days = 100;
  ancestors_table[0].average = 30;
  ancestors_table[0].distance = 12.2f;
  ancestors_table[0].score = 413;
  enter_ancestor();
  write_ancestors_file();
  seed("ancestors", "TARNVELD.HSC", fuzz::read_file("TARNVELD.HSC"));
}

// Patches of the requirement collection's backup pair: a pack slot rewritten,
// a unique object's name overwritten, a file cut short.
void collect_backup_seeds() {
  const std::string slot_id("\x50\xC3\x00\x00", 4);  // 50,000: the first unique object
  seed("collect_backup", "pack_slot", fuzz::patch_input(0, 1, 1512 + 4 * 5, slot_id));
  seed("collect_backup", "object_name", fuzz::patch_input(1, 1, 9, "Willow bark"));
  seed("collect_backup", "cut_short", fuzz::patch_input(0, 2, 2000, ""));
}

void log_seed() {
  copy_text(character_stem, sizeof character_stem, "SEEDLOG");
  fs::create_directories("SEEDLOG");
  log_write("@You set out.");
  log_write("@You enter the forest.");
  log_write("@A long day: you walk and walk and walk through the birches and the spruces until dusk.");
  seed("log", "LOG", fuzz::read_file("SEEDLOG/LOG"));
}

void character_seeds() {
  fuzz::prepare_character(true, true);
  fuzz::restore_character();
  // The save's record after a save, and one with a file's sum changed.
  const std::string record = fuzz::read_file(in_character("JOURNAL.DAT"));
  seed("save_record", "record", fuzz::patch_input(0, 0, 0, record));
  seed("save_record", "changed", fuzz::patch_input(0, 1, static_cast<uint32_t>(record.size() / 2), "\x5A"));
  // Character files: 0 .TRS, 1 .OBJ, 2 .CRS, 3 CONSTANT.OBJ, 4 CONSTANT.CRE.
  seed("character", "trs", fuzz::patch_input(0, 0, 0, fuzz::read_file(in_character(".TRS"))));
  seed("character", "obj", fuzz::patch_input(1, 1, 0, slice(in_character(".OBJ"), 0, 4 * sizeof(ObjectRecord))));
  seed("character", "crs", fuzz::patch_input(2, 0, 0, fuzz::read_file(in_character(".CRS"))));
  seed("character", "kinds",
       fuzz::patch_input(3, 1, 0, slice(in_character("CONSTANT.OBJ"), 0, 4 * sizeof(ObjectRecord))));
  seed("character", "templates", fuzz::patch_input(4, 1, 0, slice(in_character("CONSTANT.CRE"), 0, 4096)));
  // World files: 0 WORLD.DAT, 1 WORLD.PLM, 2 DATA.DAT, 3 kulttuuri.dat.
  const uint32_t around_player = 700u * 3073u + 990u;
  seed("world_files", "terrain",
       fuzz::patch_input(0, 1, around_player, slice(in_character("WORLD.DAT"), around_player, 24)));
  seed("world_files", "memory",
       fuzz::patch_input(1, 1, around_player, slice(in_character("WORLD.PLM"), around_player, 24)));
  seed("world_files", "entries", fuzz::patch_input(2, 1, 0, slice(in_character("DATA.DAT"), 0, 36 * 16)));
  seed("world_files", "cultures", fuzz::patch_input(3, 0, 0, fuzz::read_file(in_character("kulttuuri.dat"))));
  // Markers: 0 MARKER.DAT, 1 EXTRAMARKER.DAT; the rows in use are at the front.
  int used = 0;
  while (used < marker_rows && marker_table[used].world_x != 0) ++used;
  seed("markers", "markers",
       fuzz::patch_input(0, 1, 0, slice(in_character("MARKER.DAT"), 0, (used + 1) * sizeof(MarkerRecord))));
  seed("markers", "effects",
       fuzz::patch_input(1, 1, 0, slice(in_character("EXTRAMARKER.DAT"), 0, 2 * sizeof(AreaEffect))));
  // The store: 0 ZOOMMAPS.DAT, 1 ZOOMINDEX.DAT.
  seed("local_maps", "index", fuzz::patch_input(1, 0, 0, fuzz::read_file(in_character("ZOOMINDEX.DAT"))));
  seed("local_maps", "record",
       fuzz::patch_input(0, 1, sizeof(ZoomMapRecord), slice(in_character("ZOOMMAPS.DAT"), sizeof(ZoomMapRecord), 512)));
  seed("local_maps", "cut", fuzz::patch_input(0, 2, 3 * sizeof(ZoomMapRecord) + 1000, ""));
  // Creatures: 0 the creature file, 1 CONSTANT.CRE.
  seed("creatures", "slots", fuzz::patch_input(0, 1, 0, slice(in_character(".CRS"), 0, 2 * sizeof(CreatureRecord))));
  seed("creatures", "template",
       fuzz::patch_input(1, 1, 600 * sizeof(CreatureRecord),
                         slice(in_character("CONSTANT.CRE"), 600 * sizeof(CreatureRecord), sizeof(CreatureRecord))));
  seed("creatures", "torn", fuzz::patch_input(0, 2, sizeof(CreatureRecord) + 700, ""));
  // A map change with one file changed: 0 .TRS, 1 WORLD.DAT, 3 .CRS, 9 MARKER.DAT, 11 ZOOMMAPS.DAT.
  seed("map_change", "plain", fuzz::patch_input(0, 0, 0, fuzz::read_file(in_character(".TRS"))));
  seed("map_change", "terrain",
       fuzz::patch_input(1, 1, around_player, slice(in_character("WORLD.DAT"), around_player, 24)));
  seed("map_change", "slots", fuzz::patch_input(3, 1, 0, slice(in_character(".CRS"), 0, 2 * sizeof(CreatureRecord))));
  seed("map_change", "markers",
       fuzz::patch_input(9, 1, 0, slice(in_character("MARKER.DAT"), 0, (used + 1) * sizeof(MarkerRecord))));
  seed(
      "map_change", "store",
      fuzz::patch_input(11, 1, sizeof(ZoomMapRecord), slice(in_character("ZOOMMAPS.DAT"), sizeof(ZoomMapRecord), 512)));
}

// The basic course as the game writes it, and the same file cut inside its
// third task.
void course_seeds() {
  copy_text(character_stem, sizeof character_stem, "SEEDCOURSE");
  fs::create_directories("SEEDCOURSE");
  start_basic_course();
  const std::string tasks = fuzz::read_file("SEEDCOURSE/taskdata.trv");
  seed("task_file", "basic", tasks);
  seed("task_file", "cut", tasks.substr(0, 2 * sizeof(TaskRecord) + 1000));
}

}  // namespace

// Not a test: the fuzz targets' entry point must exist to link the support.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t*, std::size_t) { return 0; }

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: write_fuzz_seeds CORPUS_DIR\n");
    return 2;
  }
  out_root = fs::absolute(argv[1]).string();
  fuzz::begin_input();
  list_seeds();
  text_seeds();
  game_flow_seeds();
  log_seed();
  collect_backup_seeds();
  course_seeds();
  character_seeds();
  std::printf("seeds written under %s\n", out_root.c_str());
  return 0;
}
