// What a plant yields: its crop, seeds or grains, leaves, root and flowers as
// part records, the flour ground from a grain, and which items can be ground.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "core/object_codes.h"
#include "core/random.h"
#include "core/spoilage.h"
#include "core/text_utils.h"
#include "health/health.h"
#include "items/items.h"
#include "screen/notes.h"
#include "screen/words.h"
#include "wilderness/wilderness.h"

// Rebuilt whole by each build_plant_parts call; every slot's count is how many of that part one
// harvest yields.
PlantPartSet plant_parts = {};

namespace {

// Written into octype of each part built here.
constexpr int part_freshness = 254;

// A value of the block last looked up, copied out of the shared buffer.
void block_value(char* out, std::size_t size, const char* key, const char* default_value) {
  copy_text(out, size, get_tag_value(asciidata, key, default_value));
}
int block_count(const char* key) {
  char value[PARSE_RESULT_SIZE];
  // A missing quantity gives 1; text that is not a number gives 0.
  block_value(value, sizeof value, key, "1");
  return static_cast<int>(std::strtol(value, nullptr, 10));
}

// "<plant name> <part>", bounded to the name field however long the plant's name.
void name_part(ObjectRecord& part, const char* plant_name, const char* words) {
  char name[160];
  // The plant name is cut to 40 characters and the words to 100, then the result to the name
  // field.
  std::snprintf(name, sizeof name, "%.40s %.100s", plant_name, words);
  copy_text(part.ocdescr, sizeof part.ocdescr, name);
}

// L doubles, S halves the weight.
float sized(float weight, const char* key) {
  char size[PARSE_RESULT_SIZE];
  block_value(size, sizeof size, key, "");
  // Only the first letter counts: "XL" starts with 'X' and leaves the weight unchanged, as does an
  // empty value.
  if (size[0] == 'L') return weight * 2.0f;
  if (size[0] == 'S') return weight / 2.0f;
  return weight;
}

void scale_composition(ObjectRecord& part, double factor) {
  for (uint8_t* byte : {&part.blunt, &part.edge, &part.point}) {
    // Rounded up and clamped to 0..255: blunt 3 with factor 0.5 becomes 2.
    double v = std::ceil(*byte * factor);
    *byte = static_cast<uint8_t>(v < 0 ? 0 : v > 255 ? 255 : v);
  }
}

// Leaves and flowers: a plain measure, a bunch or a pinch.
void leafy_part(PlantPartSlot& slot, const ObjectRecord& plant, int type, const char* volume_key, const char* size_key,
                const char* count_key, const char* words, double nutrition) {
  char volume[PARSE_RESULT_SIZE];
  block_value(volume, sizeof volume, volume_key, "");
  // Without a volume the slot stays the plain plant copy with count 0.
  if (volume[0] == 0) return;
  ObjectRecord& part = slot.record;
  part.TYPE = category_food;
  part.ESINE = type;
  part.measure = 1;
  part.WT = 0.075f;
  if (std::strcmp(volume, "bunch") == 0) part.WT = 0.1f, part.measure = 3;
  if (std::strcmp(volume, "pinch") == 0) part.WT = 0.05f, part.measure = 2;
  name_part(part, plant.ocdescr, plural_of(words));
  // Size applies after the measure: a large bunch weighs 0.2.
  part.WT = sized(part.WT, size_key);
  part.octype = part_freshness;
  scale_composition(part, nutrition);
  part.full_weight = part.WT;
  slot.count = block_count(count_key);
}

}  // namespace

void build_plant_parts(const ObjectRecord* plant_record) {
  // Zeroed first so counts from the previous plant do not remain; a null plant leaves all slots
  // empty.
  std::memset(&plant_parts, 0, sizeof plant_parts);
  if (!plant_record) return;
  const ObjectRecord plant = *plant_record;
  PlantPartSet& set = plant_parts;
  for (PlantPartSlot& slot : set.slots) slot.record = plant;
  for (int s : {plant_part_root, plant_part_seeds, plant_part_leaves, plant_part_flowers})
    copy_text(set.slots[s].record.Skill, sizeof plant.Skill, plant.ocdescr);
  // Every block_value below reads this plant's block.
  hae_asciidata(1, plant.ocdescr);
  set.work_factor = 1;
  if (std::strstr(asciidata_header, "[thresh]")) set.threshing_factor = 1, set.flail = 1;
  switch (plant.ESINE) {
    case type_plant:
      set.harvest_mode = 2;
      break;
    case type_pods:
      set.harvest_mode = 2, set.threshing_factor = 1, set.flail = 1;
      break;
    case type_root_vegetables:
    case type_flowers:
      set.harvest_mode = 1;
      break;
    case type_grain_plant:
      set.harvest_mode = 3, set.threshing_factor = 2, set.flail = 1;
      break;
    default:
      set.harvest_mode = 0;
      break;
  }
  char root_size[PARSE_RESULT_SIZE];
  block_value(root_size, sizeof root_size, "ROOT_SIZE", "");
  // A ROOT_SIZE on any plant but a root vegetable makes it a dug plant, overriding the harvest
  // mode, work, threshing and flail set above.
  if (plant.ESINE != type_root_vegetables && root_size[0])
    set.harvest_mode = 1, set.work_factor = 4, set.threshing_factor = 3, set.flail = 0;
  char nutrition_text[PARSE_RESULT_SIZE];
  block_value(nutrition_text, sizeof nutrition_text, "NOSEED_NUTRITION", "");
  // NOSEED_NUTRITION scales the composition of leaves, roots and flowers, 1.0 when absent; seeds
  // are not scaled.
  const double nutrition = nutrition_text[0] ? std::strtod(nutrition_text, nullptr) : 1.0;

  // The crop is kept in the root slot, so a root built below replaces it.
  PlantPartSlot& crop = set.slots[plant_part_root];
  crop.record.TYPE = category_food;
  crop.count = 1;
  if (plant.ESINE == type_berries || plant.ESINE == type_pods) {
    set.work_factor = plant.ESINE == type_berries ? 5 : 2;
    // Berries and pods yield 1 up to the plant's Prot2.
    crop.count = random_below(plant.Prot2) + 1;
    crop.record.measure = 1;
    copy_text(crop.record.ocdescr, sizeof crop.record.ocdescr, plural_of(plant.Skill));
  } else if (plant.ESINE == type_root_vegetables || plant.ESINE == type_mushrooms) {
    copy_text(crop.record.ocdescr, sizeof crop.record.ocdescr, plant.Skill);
    set.work_factor = 1;
  } else {
    // Other plants yield no crop unless they have a root.
    crop.count = 0;
  }

  char seed_volume[PARSE_RESULT_SIZE];
  block_value(seed_volume, sizeof seed_volume, "SEED_VOLUME", "");
  // Plants that bear a crop give no seed part, even with SEED_VOLUME.
  const bool crop_plant = plant.ESINE == type_mushrooms || plant.ESINE == type_berries || plant.ESINE == type_pods;
  if (!crop_plant && seed_volume[0]) {
    PlantPartSlot& seeds = set.slots[plant_part_seeds];
    ObjectRecord& part = seeds.record;
    part.PricePerLbs = food_value(&plant);
    part.TYPE = category_food;
    part.ESINE = type_seeds;
    part.measure = 1;
    part.WT = 0.2f;
    if (std::strcmp(seed_volume, "pinch") == 0) part.WT = 0.1f, part.measure = 2;
    const bool grain = plant.ESINE == type_grain_plant;
    name_part(part, plant.ocdescr, plural_of(grain ? "grain/grains" : "seed/seeds"));
    // The type is changed after naming, so grains keep the seed weights.
    if (grain) part.ESINE = type_grains;
    part.WT = sized(part.WT, "SEED_SIZE");
    part.octype = part_freshness;
    part.full_weight = part.WT;
    seeds.count = block_count("SEED_QUANTITY");
  }
  leafy_part(set.slots[plant_part_leaves], plant, type_herbs, "LEAF_VOLUME", "LEAF_SIZE", "LEAF_QUANTITY",
             "leaf/leaves", nutrition);
  if (root_size[0]) {
    ObjectRecord& part = crop.record;
    part.TYPE = category_food;
    part.ESINE = type_root_vegetables;
    part.measure = 0;
    name_part(part, plant.ocdescr, cut_at_slash("root/roots"));
    // Weight comes from the size word table, not from sized.
    part.WT = size_word_weight(root_size);
    part.octype = part_freshness;
    scale_composition(part, nutrition);
    part.full_weight = part.WT;
    crop.count = block_count("ROOT_QUANTITY");
  }
  leafy_part(set.slots[plant_part_flowers], plant, type_flowers, "FLOWER_VOLUME", "FLOWER_SIZE", "FLOWER_QUANTITY",
             "flower/flowers", nutrition);
}

ObjectRecord* make_flour_object(ObjectRecord* out, float weight, const ObjectRecord* grain) {
  if (!out || !grain) return nullptr;
  // Cleared before the grain is copied over it.
  clear_object_record(out);
  *out = *grain;
  char name[160];
  std::snprintf(name, sizeof name, "%.100s-flour", plant_item_name(grain));
  copy_text(out->ocdescr, sizeof out->ocdescr, name);
  out->ESINE = type_flour;
  out->TYPE = category_food;
  out->WT = out->full_weight = weight;
  // Flour is worth 2.5 times the food value per pound, and its price is that times the weight.
  out->PricePerLbs = 2.5f * food_value(out);
  out->Price = out->PricePerLbs * weight;
  set_quality_grade(3, out);
  set_quality_known(1, out);
  return out;
}

int is_grindable(const ObjectRecord* record) {
  // Seeds and grains can always be ground; among the rest only root vegetables may be.
  if (record->ESINE == type_seeds || record->ESINE == type_grains) return 1;
  if (record->ESINE != type_root_vegetables) return 0;
  // The root's plant is found through its herblore row; a root with no row looks up the block
  // named "unknown".
  hae_asciidata(1, herb_plant_name(record));
  return std::strstr(get_tag_value(asciidata, "ROOT_USE", ""), "flour") ? 1 : 0;
}
