// The game's own text files in the forms people leave them in: each form its
// reader reads is accepted before entry and read as the reader reads it, and
// each check's limits hold from both sides.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <ostream>
#include <set>
#include <string>

#include "core/game_file_checks.h"
#include "core/platform.h"
#include "core/random.h"
#include "creatures/creature_states.h"
#include "creatures/creatures.h"
#include "health/health.h"
#include "items/definitions.h"
#include "items/items.h"
#include "screen/draw.h"
#include "screen/markup.h"
#include "screen/messages.h"
#include "screen/notes.h"
#include "screen/templates.h"
#include "support/builders.h"
#include "support/harness.h"
#include "wilderness/rituals.h"
#include "wilderness/wilderness.h"
#include "world/vision.h"

namespace {

constexpr const char* cloudberry = ".Cloudberry.:116:(1)[berry]\n[NAME:cloudberry][SIZE:S]\n";

// The value of a tag of the plant's block as the loader finds it.
std::string plant_tag(const char* plant, const char* key) {
  hae_asciidata(1, plant);
  return get_tag_value(asciidata, key, "(none)");
}

// The words the screen help pours into the word stream for a section.
std::string screen_help_words(const char* key) {
  load_screen_info(key);
  std::string words;
  for (const auto& word : word_stream.words) {
    if (word[0] == '\0') break;
    words += std::string(word) + " ";
  }
  return words;
}

std::string note_line(int length, char letter) { return ":" + std::string(length - 2, 'x') + letter; }

std::string notes_with(const std::string& line) { return "*A Test notes\n" + line + "\n"; }

std::string rays(int count, const char* last) {
  std::string text;
  for (int i = 1; i < count; ++i) text += "1.0\n";
  return text + last + "\n";
}

// The skills file with a section for each skill every character has, but
// the one left out.
std::string skills_without(const char* left_out) {
  std::string text = "Skills of Tarnveld.\n\n";
  for (int row = 0; row < initial_skill_count; ++row) {
    if (std::strcmp(initial_skill_name(row), left_out) == 0) continue;
    text += std::string(".") + initial_skill_name(row) + ".[def:1]\n[ATTRIBS:str dex]\n\n";
  }
  return text;
}

// The rows a ritual's window holds, measured while its words wait for their
// key: the window is 12 pixels a row and 40 of frame high, from y 30, over black.
int ritual_window_rows(const char* file) {
  static int bottom;
  bottom = 0;
  harness::HeadlessScreen screen;
  for (const char* name : {"truegfx", "TARNVELD.FNT", "palette.nfo"}) harness::copy_game_file(name);
  graphics_initialised = 0;
  init_graphics(0);
  set_input_queue_empty_hook([] {
    if (bottom != 0) return harness::script_ran_out();
    // Inside the window's left edge, left of every row's words.
    for (bottom = 50; bottom < 600 && get_pixel(48, bottom) != map_rgb(0, 0, 0);) ++bottom;
    harness::type_ahead(SDLK_SPACE, ' ');
  });
  show_ritual_text(file);
  set_input_queue_empty_hook(nullptr);
  screen_surface = nullptr;
  return (bottom - 30 - 40 + 6) / 12;  // to the nearest row: the frame's edge is drawn or not
}

struct Form {
  const char* name;
  const char* file;  // the file a refusal names
  void (*write)();
  bool accepted;
  void (*read)();            // what the reader makes of an accepted form
  bool at_start_up = false;  // read before the first screen, not at entry
};

const Form forms[] = {
    // Sound but unusual forms.
    {"FloraWithoutFinalLineFeed", "flora_wild.txt",
     [] { harness::write_file("flora_wild.txt", std::string(cloudberry) + "[CARB:8][FAT:1]"); }, true,
     [] { EXPECT_EQ(plant_tag("Cloudberry", "FAT"), "1"); }},
    {"FloraNumberWithBlank", "flora_wild.txt",
     [] { harness::write_file("flora_wild.txt", std::string(cloudberry) + "[CARB: 8]\n"); }, true,
     [] { EXPECT_EQ(std::strtol(plant_tag("Cloudberry", "CARB").c_str(), nullptr, 10), 8); }},
    {"FloraTextBesideTags", "flora_wild.txt",
     [] { harness::write_file("flora_wild.txt", std::string(cloudberry) + "grows on bogs [CARB:8] in the north\n"); },
     true, [] { EXPECT_EQ(plant_tag("Cloudberry", "CARB"), "8"); }},
    {"FloraCommentBetweenBlocks", "flora_wild.txt",
     [] {
       harness::write_file("flora_wild.txt", std::string(cloudberry) + "\nBerries of the fells follow.\n" +
                                                 ".Crowberry.:116:(1)[berry]\n[CARB:6]\n");
     },
     true,
     [] {
       EXPECT_EQ(plant_tag("Cloudberry", "SIZE"), "S");
       EXPECT_EQ(plant_tag("Crowberry", "CARB"), "6");
     }},
    {"FloraCommentJustAfterABody", "flora_wild.txt",
     [] { harness::write_file("flora_wild.txt", std::string(cloudberry) + "(kept short in the north)\n"); }, true,
     [] { EXPECT_EQ(plant_tag("Cloudberry", "NAME"), "cloudberry"); }},
    {"ExtraFloraFileOfOnlyAComment", "flora_notes.txt",
     [] {
       harness::write_file("flora_wild.txt", cloudberry);
       harness::write_file("flora_notes.txt", "Plants to add once they are drawn.\n");
     },
     true, [] { EXPECT_EQ(plant_tag("Cloudberry", "NAME"), "cloudberry"); }},
    {"DirectoryMatchingTheFloraFiles", "flora_old.d",
     [] {
       harness::write_file("flora_wild.txt", cloudberry);
       std::filesystem::create_directory("flora_old.d");
     },
     true, [] { EXPECT_EQ(plant_tag("Cloudberry", "SIZE"), "S"); }},
    {"VariantWithoutClosingBracket", "messages/trv_test.txt",
     [] {
       std::filesystem::create_directory("messages");
       harness::write_file("messages/trv_test.txt", "Test messages.\n/\n.WAVE. (npc)\n[MASC:He waves\n");
     },
     true,
     [] {
       harness::creature(0, body_person);
       message_context.creature = 0;
       EXPECT_STREQ(msg("WAVE"), "He waves");
     }},
    {"VariantHoldingANestedKey", "messages/trv_test.txt",
     [] {
       std::filesystem::create_directory("messages");
       harness::write_file(
           "messages/trv_test.txt",
           "Test messages.\n/\n.GIVE. (npc)\n[MASC:He gives you [ITEM_WORD]]\n\n.ITEM_WORD.\na knife\n");
     },
     true,
     [] {
       harness::creature(0, body_person);
       message_context.creature = 0;
       EXPECT_STREQ(msg("GIVE"), "He gives you a knife");
     }},
    {"NamesEndingInAnEndOfFileByte", "eastm.dat",
     [] { harness::write_file("eastm.dat", "Aarni\r\nBerko\r\nCaius\r\nDaavo\r\n\x1A"); }, true,
     [] {
       const std::set<std::string> names = {"Aarni", "Berko", "Caius", "Daavo"};
       for (int seed = 0; seed < 40; ++seed) {
         seed_random(seed);
         EXPECT_EQ(names.count(random_personal_name('M')), 1u) << "seed " << seed;
       }
     }},
    // An end-of-file byte closing the last line, or on a line of its own, is
    // no part of any text.
    {"NotesEndingInAnEndOfFileByte", "NOTES.STD",
     [] { harness::write_file("NOTES.STD", "*A Test notes\r\n:The first note.a\x1A"); }, true,
     [] {
       load_notes();
       note_text('A', 'a');
       EXPECT_STREQ(message_buffer, ":The first note.");
     }},
    {"MessagesEndingInAnEndOfFileByte", "messages/trv_test.txt",
     [] {
       std::filesystem::create_directory("messages");
       harness::write_file("messages/trv_test.txt", "Test messages.\n/\n.WAVE.\nHe waves\x1A");
     },
     true, [] { EXPECT_STREQ(msg("WAVE"), "He waves"); }},
    {"ScreenHelpEndingInAnEndOfFileByte", "gameinfo/trv_scrinfo.txt",
     [] {
       std::filesystem::create_directory("gameinfo");
       harness::write_file("gameinfo/trv_scrinfo.txt", "***\n.WOUNDS.\nYour wounds.\n\x1A");
     },
     true, [] { EXPECT_EQ(screen_help_words("WOUNDS"), "Your wounds. "); }, true},
    // A byte-order mark that an editor put before the first line is no part of it.
    {"FloraWithAByteOrderMark", "flora_wild.txt",
     [] { harness::write_file("flora_wild.txt", std::string("\xEF\xBB\xBF") + cloudberry); }, true,
     [] { EXPECT_EQ(plant_tag("Cloudberry", "SIZE"), "S"); }},
    {"RayFactorsWithAByteOrderMark", "linedist.arr",
     [] { harness::write_file("linedist.arr", "\xEF\xBB\xBF" + rays(RAY_COUNT, "2.0")); }, true,
     [] {
       read_ray_lengths(10);
       EXPECT_EQ(ray_lengths[0], ray_length_for(10, 1.0));
       EXPECT_EQ(ray_lengths[RAY_COUNT - 1], ray_length_for(10, 2.0));
     }},
    {"DefinitionFileWithAByteOrderMark", "diy_tools.txt",
     [] { harness::write_file("diy_tools.txt", "\xEF\xBB\xBF.Bowl. *CARVING*\n{WOOD}\n"); }, true,
     [] {
       EXPECT_STREQ(definition_skill(fread_Tekodata(0, "Bowl", 0)), "CARVING");
       close_tekodata();
     }},
    {"RitualWithAByteOrderMark", "HUNT.RIT",
     [] { harness::write_file("HUNT.RIT", "\xEF\xBB\xBF" + std::string(79, 'o')); }, true,
     [] { EXPECT_EQ(ritual_window_rows("HUNT.RIT"), 1); }},
    {"NotesWithAByteOrderMark", "NOTES.STD",
     [] { harness::write_file("NOTES.STD", "\xEF\xBB\xBF*A Test notes\r\n:The first note.a\r\n"); }, true,
     [] {
       load_notes();
       note_text('A', 'a');
       EXPECT_STREQ(message_buffer, ":The first note.");
     }},
    // The note line: 129 characters are kept, a longer line is cut.
    {"NoteLineOf129", "NOTES.STD", [] { harness::write_file("NOTES.STD", notes_with(note_line(129, 'b'))); }, true,
     [] {
       load_notes();
       note_text('A', 'b');
       EXPECT_EQ(std::string(message_buffer), note_line(129, 'b').substr(0, 128));
     }},
    {"NoteLineOf130", "NOTES.STD", [] { harness::write_file("NOTES.STD", notes_with(note_line(130, 'b'))); }, true,
     [] {
       load_notes();
       EXPECT_EQ(std::string(notes_table[1]), note_line(130, 'b').substr(0, 129));
     }},
    {"NoteLineOf141", "NOTES.STD", [] { harness::write_file("NOTES.STD", notes_with(note_line(141, 'b'))); }, true,
     [] {
       load_notes();
       EXPECT_EQ(std::string(notes_table[1]), note_line(141, 'b').substr(0, 129));
       EXPECT_STREQ(notes_table[2], " ") << "the rest of the line is no note of its own";
     }},
    {"NotesWithoutASectionFirst", "NOTES.STD", [] { harness::write_file("NOTES.STD", ":A note.a\n*A Test\n"); }, false,
     nullptr},
    // The flora number limit, from both sides.
    {"FloraNumberAtTheLimit", "flora_wild.txt",
     [] { harness::write_file("flora_wild.txt", std::string(cloudberry) + "[MATURE:100000]\n"); }, true,
     [] { EXPECT_EQ(plant_tag("Cloudberry", "MATURE"), "100000"); }},
    {"FloraNumberOverTheLimit", "flora_wild.txt",
     [] { harness::write_file("flora_wild.txt", std::string(cloudberry) + "[MATURE:100001]\n"); }, false, nullptr},
    {"FloraNumberBelowZero", "flora_wild.txt",
     [] { harness::write_file("flora_wild.txt", std::string(cloudberry) + "[SPROUT:-1]\n"); }, false, nullptr},
    {"FloraNumberWithoutADigit", "flora_wild.txt",
     [] { harness::write_file("flora_wild.txt", std::string(cloudberry) + "[CARB:\xC8]\n"); }, false, nullptr},
    {"FloraHeaderWithoutAName", "flora_wild.txt",
     [] { harness::write_file("flora_wild.txt", ".Cloudberry:116:(1)\n[CARB:8]\n"); }, false, nullptr},
    // The line-of-sight table: one factor for each ray, each in (0, 2].
    {"RayFactorsOnePerRay", "linedist.arr", [] { harness::write_file("linedist.arr", rays(RAY_COUNT, "2.0")); }, true,
     nullptr},
    {"RayFactorsOneShort", "linedist.arr", [] { harness::write_file("linedist.arr", rays(RAY_COUNT - 1, "1.0")); },
     false, nullptr},
    {"RayFactorOverTheLimit", "linedist.arr", [] { harness::write_file("linedist.arr", rays(RAY_COUNT, "2.01")); },
     false, nullptr},
    {"RayFactorOfZero", "linedist.arr", [] { harness::write_file("linedist.arr", rays(RAY_COUNT, "0")); }, false,
     nullptr},
    // Names of at most 29 letters.
    {"NameOf29Letters", "eastf.dat",
     [] { harness::write_file("eastf.dat", "Aino\r\n" + std::string(29, 'k') + "\r\n"); }, true, nullptr},
    {"NameOf30Letters", "eastf.dat",
     [] { harness::write_file("eastf.dat", "Aino\r\n" + std::string(30, 'k') + "\r\n"); }, false, nullptr},
    {"PlantNameOf29Letters", "messages/trv_uname_flora.txt",
     [] {
       std::filesystem::create_directory("messages");
       harness::write_file("messages/trv_uname_flora.txt", std::string(29, 'k') + "\n");
     },
     true, nullptr},
    {"PlantNameOf30Letters", "messages/trv_uname_flora.txt",
     [] {
       std::filesystem::create_directory("messages");
       harness::write_file("messages/trv_uname_flora.txt", std::string(30, 'k') + "\n");
     },
     false, nullptr},
    {"MessageEntryWithoutAKey", "messages/trv_test.txt",
     [] {
       std::filesystem::create_directory("messages");
       harness::write_file("messages/trv_test.txt", "Test messages.\n/\n.WAVE.\nHe waves.\n\nHe waves again.\n");
     },
     false, nullptr},
    // The skills every character has, each defined.
    {"SkillsEachDefined", "ini_skills.txt", [] { harness::write_file("ini_skills.txt", skills_without("")); }, true,
     nullptr},
    {"SkillsOneLeftOut", "ini_skills.txt", [] { harness::write_file("ini_skills.txt", skills_without("BUILDING")); },
     false, nullptr},
    // A scenario: title, summary and picture before its story.
    {"ScenarioOfTitleSummaryAndPicture", "RNDCAMP.0",
     [] { harness::write_file("RNDCAMP.0", "The Tarnveld\nThe plain start.\nscenario_0.png 320x200\n"); }, true,
     nullptr},
    {"ScenarioWithoutItsPictureLine", "RNDCAMP.0",
     [] { harness::write_file("RNDCAMP.0", "The Tarnveld\nThe plain start.\n"); }, false, nullptr},
    {"ScenarioPictureOutsideItsDirectory", "RNDCAMP.0",
     [] { harness::write_file("RNDCAMP.0", "The Tarnveld\nThe plain start.\n../scenario_0.png\n"); }, false, nullptr},
    // Definition files and ritual texts: lines outside entries are comment,
    // and every line of a ritual is a line it shows.
    {"DefinitionFileOfOnlyComments", "diy_tools.txt",
     [] { harness::write_file("diy_tools.txt", "Tools to add once they are drawn.\n"); }, true, nullptr},
    {"RitualWithoutFinalLineFeed", "HUNT.RIT", [] { harness::write_file("HUNT.RIT", "Spirit of the forest"); }, true,
     nullptr},
    // A row holds 79 characters: a byte more would go on in a row of its own.
    {"RitualEndingInAnEndOfFileByte", "HUNT.RIT",
     [] { harness::write_file("HUNT.RIT", std::string(79, 'o') + "\x1A"); }, true,
     [] { EXPECT_EQ(ritual_window_rows("HUNT.RIT"), 1); }},
    {"RitualHoldingAZeroByte", "HUNT.RIT",
     [] { harness::write_file("HUNT.RIT", std::string("Spirit of\0the forest\n", 21)); }, false, nullptr},
    // Read at start-up: the information pages and the screen help.
    {"InfoPagesWithATopic", "GAME.NFO",
     [] { harness::write_file("GAME.NFO", "Pages.\n\n.START.CONTENTS.\nThe land.\n***\n"); }, true, nullptr, true},
    {"InfoPagesWithoutATopic", "GAME.NFO", [] { harness::write_file("GAME.NFO", "Pages\n\nThe land\n***\n"); }, false,
     nullptr, true},
    {"ScreenHelpWithASection", "gameinfo/trv_scrinfo.txt",
     [] {
       std::filesystem::create_directory("gameinfo");
       harness::write_file("gameinfo/trv_scrinfo.txt", "***\n.WOUNDS.\nYour wounds.\n");
     },
     true, nullptr, true},
    {"ScreenHelpWithoutASection", "gameinfo/trv_scrinfo.txt",
     [] {
       std::filesystem::create_directory("gameinfo");
       harness::write_file("gameinfo/trv_scrinfo.txt", "***\nWOUNDS\nYour wounds\n");
     },
     false, nullptr, true},
};

void PrintTo(const Form& form, std::ostream* out) { *out << form.name; }

class GameFileForms : public ::testing::TestWithParam<Form> {};

TEST_P(GameFileForms, AreAcceptedAsTheirReadersReadThemOrRefusedByName) {
  const Form& form = GetParam();
  harness::TempWorkDir dir;
  forget_flora_files();
  forget_message_templates();
  form.write();
  char why[400] = "";
  const bool sound =
      form.at_start_up ? start_up_files_are_sound(why, sizeof why) : game_files_are_sound(why, sizeof why);
  EXPECT_EQ(sound, form.accepted) << why;
  if (form.accepted && form.read) form.read();
  if (!form.accepted) {
    std::string named = std::string("The game file ") + form.file + " is damaged";
    EXPECT_NE(std::strstr(why, named.c_str()), nullptr) << why;
  }
  forget_flora_files();
  forget_message_templates();
}

INSTANTIATE_TEST_SUITE_P(Forms, GameFileForms, ::testing::ValuesIn(forms),
                         [](const ::testing::TestParamInfo<Form>& info) { return std::string(info.param.name); });

}  // namespace
