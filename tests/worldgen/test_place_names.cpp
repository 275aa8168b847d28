/*
 * Tests the naming of map places. names_grid holds one 16-bit value for each 32 by 32 block: the
 * low byte is a first part and the high byte a second, or, with the top bit set, the index of a
 * fixed name. place_name_at joins the parts into form 0, the Finnish wording, or form 1, the
 * English one, and build_name_parts runs before any name is read. assign_block_name picks a
 * block's second part from its terrain, the lore tables are parsed so every part is checked in
 * both wordings, and the names file is written, read back and fed a cut copy.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "core/random.h"
#include "support/harness.h"
#include "world/layers.h"
#include "world/terrain_codes.h"
#include "worldgen/place_names.h"
#include "worldgen/worldgen.h"

namespace {

// Fills a 64-byte buffer through place_name_at, passing its size, and returns it as a string.
std::string name_at(int x, int y, int form) {
  char out[64];
  place_name_at(x, y, form, out, sizeof out);
  return out;
}

// Writes one code into all 32 rows of 32 cells of block (bx, by), whose rows lie LAYER_WIDTH
// apart; block (95, 63) covers columns 3040 to 3071 and rows 2016 to 2047.
void fill_block(int bx, int by, int code) {
  for (int y = by * 32; y < by * 32 + 32; ++y)
    for (int x = bx * 32; x < bx * 32 + 32; ++x) world_layers.world_terrain[y * LAYER_WIDTH + x] = code;
}

// The first `n` cells of block (0, 0), row by row, take the code.
void put_cells(int n, int code) {
  // Cell i lies at row i / 32, column i % 32, so n = 33 fills row 0 and the first cell of row 1; n
  // = 1024 fills the whole block.
  for (int i = 0; i < n; ++i) world_layers.world_terrain[(i / 32) * LAYER_WIDTH + i % 32] = code;
}

// The name parts as the land's lore gives them: "index Finnish/English", or one
// word where both wordings are the same; in UTF-8 here, Latin-1 in the game.
constexpr const char* first_parts_lore =
    "0 Avo/Open_; 1 Siika/Whitefish_; 2 Hauki/Pike_; 3 Matikka/Burbot_; 4 Ahven/Perch_; 5 Lohi/Salmon_; "
    "6 Ahdin/Ahti's_; 7 Tuura/Ice pick_; 8 Näkin/Näkki's_; 9 Soutu/Rowing_; 10 Sesta; 11 Raakku/Mussel_; "
    "12 Syvä/Deep_; 13 Matala/Shallow_; 14 Kuohu/Foam_; 15 Tippu/Fall_; 16 Verkko/Net_; 17 Rysä/Trappin'_; "
    "18 Ruona/Catching_; 19 Ruuhi/Punt_; 20 Rauta/Iron; 21 Vaski/Bronze; 22 Ruoste/Rust; 23 Musta/Black; "
    "24 Valkia/White; 25 Pisto/Point; 26 Miekka/Sword; 27 Malmi/Ore; 28 Malmi/Ore; 29 Miilu/Kiln; 30 Terva/Tar; "
    "31 Tervas/Tar; 32 Piki/Pitch; 33 Puula/Woody; 34 Kannos/Fallen; 35 Kanto/Stump; 36 Kääntö/Turning_; "
    "37 Taival/Passage; 38 Lepo/Rest; 39 Nukkuma/Sleeping; 40 Tuutima/Lulling; 41 Uni/Dream; 42 Yö/Night; "
    "43 Syömä/Munch; 44 Velli/Gruel; 45 Puoli/Half; 46 Pala/Piece; 47 Nuokku/Nod; 48 Kutu/Spawning_; "
    "49 Naima/Marry; 50 Juupa; 51 Äijön/Äijö's_; 52 Iso/Big_; 53 Hirmu/Huge_; 54 Suur/Great_; 55 Ukon/Old man's_; "
    "56 Akan/Wive's_; 57 Kauko/Far; 58 Kova/Hard; 59 Kipu/Pain; 60 Surma/Slaughter_; 61 Murhi/Murder_; "
    "62 Tappo/Killing_; 63 Veri/Blood_; 64 Hurme/Gore_; 65 Sota/War; 66 Lyömä/Beating_; 67 Nyrkki/Fist; "
    "68 Kaha/Quarrel_; 69 Raito/Striped_; 70 Tuuli/Windy; 71 Viima/Draught; 72 Tyyni/Calm; 73 Tyynys/Pacific_; "
    "74 Suoja/Safe; 75 Usva/Fog; 76 Usvi/Misty; 77 Kilo/Sunny; 78 Päivä/Day; 79 Suvi/Summer; 80 Terhen/Misty; "
    "81 Päivö/Sun; 82 Pyry/Blizzard; 83 Vihma/Drizzle; 84 Vihmo/Drizzly; 85 Myrsky/Storm; 86 Myrryn/Storm's; "
    "87 Tuisku/Whirl; 88 Pilvi/Cloud; 89 Kumo/Noisy; 90 Lurun/Luru's_; 91 Appo/Gaping; 92 Juuku/Still; "
    "93 Hitu/Flake; 94 Keski/Middle_; 95 Pahto/Cliffen; 96 Toppo/Quilt; 97 Kailo/Holler; 98 Lappa/Packing; "
    "99 Varho/Upright_; 100 Muku/Boulder; 101 Mukku/Bouldery; 102 Pata/Pot; 103 Ämmin/Wife's_; 104 Vito/Scutch; "
    "105 Pännä/Moron; 106 Mutti/Block; 107 Äyrä/Slopen; 108 Örri/Ugly; 109 Siku/Sweet; 110 Hiisi; 111 Louhi; "
    "112 Hiiden/Hiisi's_; 113 Louhen/Louhi's_; 114 Pyhä/Sacred_; 115 Hiito; 116 Hiton/Darn; 117 Siita/Holy_; "
    "118 Kaalo/Troll; 119 Pyhin/Hallowin'_; 120 Paasi/Boulder_; 121 Noitu/Spell; 122 Elon/Crop; 123 Pirun/Damn; "
    "124 Pahin/Bad; 125 Pelon/Fear; 126 Jumin/Jumi's_; 127 Noijun/Spellin'_; 128 Julma/Cruel; 129 Väki/Force; "
    "130 Kivi/Stone; 131 Pisan/Pisa's_; 132 Laavu/Shelter; 133 Roisto/Robber; 134 Hyvä/Good; 135 Hyvös/Goodish; "
    "136 Niini/Bast; 137 Hintan/Hintta's_; 138 Santa/Sand; 139 Heimon/Heimo's_; 140 Ulmin/Ulmi's_; "
    "141 Kivis/Stonish_; 142 Harmo/Grey; 143 Perä/Rear; 144 Pers/Rump; 145 Pärrin/Hissing_; 146 Murto/Break; "
    "147 Käpälä/Paw; 148 Nappi/Button; 149 Kiuru/Lark; 150 Rasin/Rasi; 151 Kurun/Gorge; 152 Kustu/Slashed_; "
    "153 Hallin/Hound's_; 154 Kirrin/Kirri's_; 155 Neidon/Maiden's_; 156 Niska/Neck; 157 Tukka/Hair; "
    "158 Parta/Beard; 159 Läpi/Hole; 160 Jousi/Bow; 161 Jouhi/Horsehair_; 162 Hevon/Horse's_; 163 Ori/Stallion_; "
    "164 Tammain/Mares_; 165 Hummas/Horsie; 166 Hummain/Horses_; 167 Art; 168 Aito/True; 169 Otra/Barley_; "
    "170 Otrin/Barley's_; 171 Kaura/Oat_; 172 Kauri/Oats_; 173 Pahna/Straw; 174 Kako/Daft_; 175 Käsi/Hand_; "
    "176 Pula/Trouble_; 177 Liina/Linen; 178 Kimo/Grey; 179 Kato/Loss; 180 Jyväs/Grain; 181 Makkara/Sausage_; "
    "182 Kaisan/Kaisa's_; 183 Raja/Border; 184 Raato/Carcass_; 185 Kalmo/Death; 186 Kuono/Snout; 187 Kämmen/Palm; "
    "188 Mutka/Curver; 189 Oivan/Oiva's_; 190 Uhtu/Thread_; 191 Juan/Mixed; 192 Karttu/Club; 193 Tervon/Tervo's_; "
    "194 Vanhan/Old one's_; 195 Unho/Oblivion_; 196 Pertun/Perttu's_; 197 Enon/Uncle's_; 198 Pieli/Post; "
    "199 Panka/Pine; 200 Mullin/Bullock's_; 201 Lehmin/Cow; 202 Lampo/Sheep; 203 Pasko/Shitty_; 204 Pehku/Litter; "
    "205 Huhti/Spring; 206 Huhta/Conifer_; 207 Haka/Pasture_; 208 Karku/Flee_; 209 Miehi/Men; 210 Visa/Birch; "
    "211 Vihta/Whisk; 212 Vesa/Sprout; 213 Mesi/Honey; 214 Sima/Mead; 215 Ruma/Ugly; 216 Kallo/Skull; "
    "217 Hirtto/Hanging; 218 Hopsun/Hopsu's_; 219 Lorun/Loru's_; 220 Kolun/Kolu's_; 221 Hyhkyn/Hyhky's_; "
    "222 Hirvas/Stag; 223 Penin/Hound's_; 224 Riista/Game; 225 Saama/Gain; 226 Tapion/Tapio's_; 227 Sini/Blue_; "
    "228 Kopsun/Knocken; 229 Kirves/Axe; 230 Kuusi/Spruce; 231 Mänty/Pine; 232 Leppä/Alder; 233 Kataja/Juniper; "
    "234 Pihlaja/Rowan; 235 Haapa/Aspen; 236 Näre/Fir; 237 Kelo/Dead-tree_; 238 Petäjä/Pine; 239 Honka/Pine; "
    "240 Riuku/Pole; 241 Risu/Twig; 242 Paju/Willow; 243 Koivu/Birch; 244 Kukkais/Flower; 245 Hako/Conifer; "
    "246 Hirvi/Elk; 247 Karhu/Bear; 248 Kettu/Fox; 249 Ilves/Lynx; 250 Mäyrä/Badger; 251 Hukan/Wolf's_; "
    "252 Oravin/Squirrel; 253 Revon/Fox; 254 Kontio/Bruin; 255 Peura/Deer";
// A trailing underscore on an English first part, or a leading one on a second part, stands for a
// space at the join; otherwise the words run together: 2 and 3 give "Pike lake", 20 and 8
// "Ironshore". The indexes skip whole runs, so the table holds 55 parts.
constexpr const char* second_parts_lore =
    "0 meri/_sea; 1 vesi/_water; 2 selkä/wide; 3 järvi/_lake; 4 koski/_rapid; 5 kosket/_rapids; 6 virta/_stream; "
    "7 vuolle/_flow; 8 ranta/shore; 9 perä/rear; 10 pohja/bottom; 11 lahti/cove; 12 salmi/strait; "
    "13 saaret/islands; 14 kallio/cliff; 15 niemi/_peninsula; 16 aapa/open; 17 neva/bog; 18 letto/fen; "
    "19 suo/swamp; 20 rahka/peat; 21 räme/marsh; 32 metsä/_forest; 33 mettä/wood; 34 maa/land; 35 korpi/mire; "
    "36 laaja/wide; 37 kolkka/_corner; 38 kangas/_heath; 39 erä/_wild; 40 reitti/_trail; 41 taival/_passage; "
    "42 salo/_wilds; 60 mäki/hill; 61 pää/head; 62 tunturi/fjeld; 63 vaara/fell; 64 jyrkkä/steep; "
    "65 kunnas/mound; 66 kumpu/hillock; 67 laet/summits; 68 nousu/climb; 69 niska/neck; 70 rinne/slope; "
    "80 kallio/cliff; 81 vuori/_mountain; 82 huippu/top; 83 vuoret/_mountains; 84 nousu/climb; 85 otsa/front; "
    "86 pää/head; 87 laki/_summit; 88 nuppi/point; 89 kärki/tip; 90 naula/nail";

// One parsed lore entry: its index and its two wordings, already turned into Latin-1.
struct LorePart {
  int index;
  std::string finnish, english;
};

// A character written in UTF-8 as 0xC3 and one more byte is U+00C0 to U+00FF, whose Latin-1 code
// is that second byte plus 0x40: ä, 0xC3 0xA4, becomes 0xE4. Every other byte passes unchanged.
std::string latin1(const std::string& utf8) {
  std::string out;
  for (size_t i = 0; i < utf8.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(utf8[i]);
    if (c == 0xC3 && i + 1 < utf8.size()) {
      out += static_cast<char>(static_cast<unsigned char>(utf8[++i]) + 0x40);
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

// Entries are cut at each "; ", with the index read before the first blank and the wording after
// it; the last entry has no separator, so end becomes the string's size and at = end + 2 passes
// it, ending the loop.
std::vector<LorePart> lore_parts(const std::string& lore) {
  std::vector<LorePart> parts;
  size_t at = 0;
  while (at < lore.size()) {
    size_t end = lore.find("; ", at);
    if (end == std::string::npos) end = lore.size();
    std::string entry = lore.substr(at, end - at);
    size_t blank = entry.find(' ');
    std::string words = latin1(entry.substr(blank + 1));
    size_t slash = words.find('/');
    // english starts as the whole wording, so a one-word entry such as "Sesta" keeps the same word
    // in both; where there is a slash, Finnish is what comes before it and English what comes
    // after.
    LorePart part{std::stoi(entry.substr(0, blank)), words.substr(0, slash), words};
    if (slash != std::string::npos) part.english = words.substr(slash + 1);
    parts.push_back(part);
    at = end + 2;
  }
  return parts;
}

}  // namespace

TEST(PlaceNames, PartsJoinIntoBothWordings) {
  harness::FreshGame game(harness::Outward::recorded_only);
  build_name_parts();
  // Finnish names are written with Latin-1 escapes, the bytes place_name_at returns.
  const struct {
    int first, second, form;
    const char* name;
  } cases[] = {
      {2, 3, 1, "Pike lake"},     {2, 8, 1, "Pike shore"},
      {20, 3, 1, "Iron lake"},    {20, 8, 1, "Ironshore"},
      {10, 8, 1, "Sestashore"},   {10, 0, 1, "Sesta sea"},
      {0, 0, 0, "Avomeri"},       {0, 0, 1, "Open sea"},
      {2, 3, 0, "Haukij\xE4rvi"}, {36, 83, 0, "K\xE4\xE4nt\xF6vuoret"},
  };
  for (const auto& c : cases) {
    // Grid cell (row 10, column 20) is the block holding x = 645, y = 351, since both are divided
    // by 32; the value is first + second × 256.
    names_grid[10][20] = static_cast<uint16_t>(c.first + c.second * 256);
    EXPECT_EQ(name_at(20 * 32 + 5, 10 * 32 + 31, c.form), c.name);
  }
}

// Every name part in both wordings: each first part before "ranta/shore", each
// second part after "Rauta/Iron", so that no word boundary but the part's own shows.
TEST(PlaceNames, EveryPartInBothWordings) {
  harness::FreshGame game(harness::Outward::recorded_only);
  build_name_parts();
  // All 256 first parts and all 55 second parts must parse, or the loops below would test too few.
  const std::vector<LorePart> firsts = lore_parts(first_parts_lore), seconds = lore_parts(second_parts_lore);
  ASSERT_EQ(firsts.size(), 256u);
  ASSERT_EQ(seconds.size(), 55u);
  for (const LorePart& p : firsts) {
    // Second part 8, ranta/shore, has no underscore, so only the first part's own trailing one
    // shows: 2, "Pike_", gives "Pike shore", while 20, "Iron", gives "Ironshore".
    names_grid[0][0] = static_cast<uint16_t>(p.index + 8 * 256);
    std::string english = p.english.back() == '_' ? p.english.substr(0, p.english.size() - 1) + " " : p.english;
    EXPECT_EQ(name_at(0, 0, 0), p.finnish + "ranta") << p.index;
    EXPECT_EQ(name_at(0, 0, 1), english + "shore") << p.index;
  }
  for (const LorePart& p : seconds) {
    // First part 20, Rauta/Iron, is joined bare, so a second part's leading underscore becomes the
    // only space: 3 gives "Iron lake", 8 gives "Ironshore".
    names_grid[0][0] = static_cast<uint16_t>(20 + p.index * 256);
    std::string english = p.english.front() == '_' ? " " + p.english.substr(1) : p.english;
    EXPECT_EQ(name_at(0, 0, 0), "Rauta" + p.finnish) << p.index;
    EXPECT_EQ(name_at(0, 0, 1), "Iron" + english) << p.index;
  }
}

TEST(PlaceNames, TheLandscapeOfABlockChoosesTheSecondPart) {
  harness::FreshGame game(harness::Outward::recorded_only);
  build_name_parts();
  // Each case fills block (0, 0) with its ground, overwrites the first cells with its code and
  // requires the second part, the high byte, to lie from low to high; pairs such as 400 and 401
  // sea cells, 850 and 851 lake cells, 512 and 513 mire cells, 4 and 5 hill cells or 2 and 3
  // mountain cells pin each threshold from both sides.
  const struct {
    const char* what;
    int ground, cells, code;  // the block's ground, then its first `cells` cells
    int low, high;            // the second part chosen
  } cases[] = {
      {"900 sea cells", terrain_heathland, 900, terrain_sea_180, 8, 14},
      {"forest with 3 mountain cells", terrain_coniferous_forest, 3, terrain_mountain, 80, 89},
      {"forest with 3 hill cells", terrain_coniferous_forest, 3, terrain_hill, 32, 41},
      {"400 sea cells", terrain_heathland, 400, terrain_sea_180, 32, 41},
      {"401 sea cells", terrain_heathland, 401, terrain_sea_180, 8, 14},
      {"1023 sea cells", terrain_heathland, 1023, terrain_sea_180, 8, 14},
      {"400 lake cells", terrain_heathland, 400, terrain_water_247, 32, 41},
      {"401 lake cells", terrain_heathland, 401, terrain_water_182, 8, 14},
      {"850 lake cells", terrain_heathland, 850, terrain_water_183, 8, 14},
      {"851 lake cells", terrain_heathland, 851, terrain_sea_181, 0, 2},
      {"512 mire cells", terrain_heathland, 512, terrain_open_mire, 32, 41},
      {"513 mire cells", terrain_heathland, 513, terrain_pine_mire, 16, 20},
      {"one rapids cell", terrain_heathland, 1, terrain_rapids, 4, 6},
      {"forest with 4 hill cells", terrain_coniferous_forest, 4, terrain_hill, 32, 41},
      {"forest with 5 hill cells", terrain_coniferous_forest, 5, terrain_hill, 60, 69},
      {"forest with 2 mountain cells", terrain_coniferous_forest, 2, terrain_mountain, 32, 41},
      {"all sea", terrain_sea_180, 0, terrain_sea_180, 0, 0},
  };
  // The choice within a range is random, so each case runs under twenty seeds, reseeded just
  // before assign_block_name.
  for (unsigned seed = 1; seed <= 20; ++seed)
    for (const auto& c : cases) {
      SCOPED_TRACE(c.what);
      fill_block(0, 0, c.ground);
      put_cells(c.cells, c.code);
      seed_random(seed);
      assign_block_name(0, 0);
      const int second = names_grid[0][0] >> 8;
      EXPECT_GE(second, c.low);
      EXPECT_LE(second, c.high);
    }
  // The last case run is all sea under seed 20, and its whole value must read as first part 0 with
  // second part 0, "Open sea".
  EXPECT_EQ(name_at(0, 0, 1), "Open sea");
}

TEST(PlaceNames, CellsOutsideTheWorldHaveNoName) {
  harness::FreshGame game(harness::Outward::recorded_only);
  build_name_parts();
  // Block column 95 covers x 3040 to 3071, so x = 3071 still reads its name, while x = 3072 and y
  // = -1 fall outside and give two blanks.
  names_grid[0][95] = 2 + 3 * 256;
  EXPECT_EQ(name_at(3071, 0, 1), "Pike lake");
  EXPECT_EQ(name_at(3072, 0, 1), "  ");
  EXPECT_EQ(name_at(0, -1, 0), "  ");
}

TEST(PlaceNames, NamesFileHoldsTheGridAndDamagedOnesChangeNothing) {
  harness::FreshGame game(harness::Outward::recorded_only);
  mkdir("HERO", 0700);
  // The three mountain cells at column 3050, rows 2040 to 2042, lie in block (95, 63) among
  // forest; as in the landscape test, three mountain cells in forest choose a second part of 80 or
  // more.
  fill_block(95, 63, terrain_coniferous_forest);
  world_layers.world_terrain[2040 * LAYER_WIDTH + 3050] = terrain_mountain;
  world_layers.world_terrain[2041 * LAYER_WIDTH + 3050] = terrain_mountain;
  world_layers.world_terrain[2042 * LAYER_WIDTH + 3050] = terrain_mountain;
  ASSERT_TRUE(make_names_file("HERO"));
  const std::vector<uint8_t> bytes = harness::file_bytes("HERO/names.dat");
  // 12288 bytes are 64 rows of 96 blocks at two bytes each, stored row by row with the low byte
  // first, so the last block's value ends the file.
  ASSERT_EQ(bytes.size(), 12288u);
  EXPECT_GE(names_grid[63][95] >> 8, 80);
  EXPECT_EQ(bytes[12286], names_grid[63][95] & 0xFF);
  EXPECT_EQ(bytes[12287], names_grid[63][95] >> 8);

  // Read back whole into an emptied grid.
  const uint16_t last = names_grid[63][95];
  std::memset(names_grid, 0, sizeof names_grid);
  load_names_file("HERO");
  EXPECT_EQ(names_grid[63][95], last);

  // A cut file is told and leaves the grid as it was.
  harness::write_file("HERO/names.dat", std::string(reinterpret_cast<const char*>(bytes.data()), 100));
  // The marker 7 is set after the file is cut, so reading 7 back shows that nothing of the short
  // file was loaded.
  names_grid[63][95] = 7;
  load_names_file("HERO");
  EXPECT_EQ(names_grid[63][95], 7);
  EXPECT_TRUE(harness::shown("names.dat"));

  // Fixed-name indexes: a stored row reads its name, one past the table reads nothing.
  build_name_parts();
  // The top bit 0x8000 marks the low bits as a fixed-name index in place of two parts.
  names_grid[0][0] = 0x8000 | 3;
  EXPECT_EQ(name_at(0, 0, 0), "JOKUMAA");
  // Indexes 255, 300 and the largest, 0x7FFF, all read as two blanks.
  for (uint16_t index : {255, 300, 0x7FFF}) {
    names_grid[0][0] = static_cast<uint16_t>(0x8000 | index);
    EXPECT_EQ(name_at(0, 0, 1), "  ") << index;
  }
}
