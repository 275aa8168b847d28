// The herb effects: the table of the 32 effect bits, and the turns of nausea,
// stomach cramp and the dream that the hourly effects run.
#include <cstdio>
#include <cstring>

#include "core/game_clock.h"
#include "core/player_record.h"
#include "core/random.h"
#include "core/text_utils.h"
#include "health/health.h"
#include "health/wound_codes.h"
#include "screen/logs.h"
#include "screen/messages.h"
#include "wilderness/herb_codes.h"
#include "wilderness/wilderness.h"

namespace {

// topical and internal are 0 or 1 flags, copied into HerbEffect as bytes.
struct HerbEffectRow {
  const char* name;
  int topical;
  int internal;
  const char* description;
  const char* felt;
};

// Row i is bit i of every herb mask; rows past the last stay empty.
constexpr HerbEffectRow herb_effect_rows_table[] = {
    {.name = "psychoactive",
     .topical = 0,
     .internal = 1,
     .description = "makes you fall into a trance and journey to the spirit world",
     .felt = "makes the world feel like a vivid dream"},
    {.name = "nausea",
     .topical = 0,
     .internal = 1,
     .description = "causes nausea and urge to vomit",
     .felt = "makes you sick in your stomach"},
    {.name = "stimulant",
     .topical = 0,
     .internal = 1,
     .description = "increases physical activity",
     .felt = "cheers you up"},
    {.name = "appetizing",
     .topical = 0,
     .internal = 1,
     .description = "increases appetite",
     .felt = "makes you want to eat"},
    {.name = "deadly_poisonous",
     .topical = 0,
     .internal = 1,
     .description = "is deadly poisonous",
     .felt = "makes you deadly sick"},
    {.name = "poisonous", .topical = 0, .internal = 1, .description = "is poisonous", .felt = "makes you very sick"},
    {.name = "gut_irritating",
     .topical = 0,
     .internal = 1,
     .description = "is mildly poisonous and irritates the stomach and throat",
     .felt = "makes your stomach hurt inside"},
    {.name = "antiemetic",
     .topical = 0,
     .internal = 1,
     .description = "reduces nausea and vomiting",
     .felt = "soothes a churning stomach"},
    {.name = "analgesic", .topical = 0, .internal = 1, .description = "reduces pain", .felt = "makes you feel numb"},
    {.name = "refrigerant",
     .topical = 0,
     .internal = 1,
     .description = "is cooling remedy which can be helpful in the case of fevers",
     .felt = "makes you feel a bit cooler"},
    {.name = "diaphoretic",
     .topical = 0,
     .internal = 1,
     .description = "promotes sweating which can cool the body during fever and remove toxins through the skin",
     .felt = "makes you sweat more"},
    {.name = "astringent",
     .topical = 1,
     .internal = 0,
     .description = "stops bleeding and constricts body tissues creating a barrier to infection in wounds and burns",
     .felt = "seems to do good for the wounds"},
    {.name = "anti-inflammatory",
     .topical = 1,
     .internal = 1,
     .description = "prevents and reduces inflammation caused by sickness or in wounds",
     .felt = "seems to aid healing of wounds"},
    {.name = "vulnerary",
     .topical = 1,
     .internal = 0,
     .description = "helps wounds to heal",
     .felt = "seems to be good for wounds"},
    {.name = "tonic",
     .topical = 0,
     .internal = 1,
     .description = "nourishes the whole body helping to restore normal tone after poor diet or in convalescence",
     .felt = "seems to do good for your body"},
    {.name = "alterative",
     .topical = 0,
     .internal = 1,
     .description = "restores normal health in long-standing conditions and bodily disorders",
     .felt = "seems to do good for your body"},
    {.name = "pectoral",
     .topical = 0,
     .internal = 1,
     .description = "strengthens the lungs and relieves disorders of the chest",
     .felt = "seems to do good for the chest"},
    {.name = "anti-catarrhall",
     .topical = 0,
     .internal = 1,
     .description = "expels foul matter from the chest and throat when suffering from coffing sickness or cold",
     .felt = "makes it easier to breath"},
    {.name = "sedative",
     .topical = 0,
     .internal = 1,
     .description = "soothes and relaxes mind and body and is conducive to sleep",
     .felt = "makes you relaxed"},
    {.name = "depurative",
     .topical = 0,
     .internal = 1,
     .description = "purifies and cleanses the blood helping the body to remove toxins and poisononous substances",
     .felt = "seems to help when sick"},
    {.name = "anti-microbial",
     .topical = 1,
     .internal = 1,
     .description = "guards wounds against festering and helps to rid the body of disease-causing matter",
     .felt = "makes the wounds stay cleaner"},
    {.name = "antiseptic",
     .topical = 1,
     .internal = 0,
     .description = "cleans wounds and prevents dirt from doing harm to damaged skin",
     .felt = "makes the wounds feel cleaner"},
};
// Guarantees that the 22 rows fit into herb_effect_table, whose remaining rows stay zero.
static_assert(sizeof herb_effect_rows_table / sizeof herb_effect_rows_table[0] <= herb_effect_rows);

// Tests one bit of the player's pending_effects. For example, herb_bit_antiemetic (7) tests mask
// 0x80.
bool pending(int bit) { return (player_record.pending_effects & (int32_t{1} << bit)) != 0; }
void clear_pending(int bit) { player_record.pending_effects &= ~(int32_t{1} << bit); }

}  // namespace

// Rows with an empty name are skipped by herb_effect_bits, so unfilled rows never match a word.
HerbEffect herb_effect_table[herb_effect_rows] = {};

void reset_herb_effect_table() { std::memset(herb_effect_table, 0, sizeof herb_effect_table); }

// Resets first, then copies row i into slot i, so each slot's bit matches HerbEffectBit. Slots
// past the table stay empty.
void init_herb_effect_table() {
  reset_herb_effect_table();
  int bit = 0;
  for (const HerbEffectRow& row : herb_effect_rows_table) {
    HerbEffect& e = herb_effect_table[bit++];
    copy_text(e.name, sizeof e.name, row.name);
    copy_text(e.description, sizeof e.description, row.description);
    copy_text(e.felt_description, sizeof e.felt_description, row.felt);
    e.topical = static_cast<unsigned char>(row.topical);
    e.internal = static_cast<unsigned char>(row.internal);
  }
}

// The factor scales will for the skill roll: stomach up to 125 gives 4, 126..200 gives 1, above
// 200 gives 0, and a pending antiemetic gives 8 over all of these. Vomiting follows only when
// skill_roll returns 1 or less. It empties the stomach and adds 300 to thirst.
void nausea_vomit() {
  PlayerRecord& p = player_record;
  int factor = p.stomach > 125 ? 1 : 4;
  if (p.stomach > 200) factor = 0;
  if (pending(herb_bit_antiemetic)) factor = 8;
  show_message(":You feel very sick and like you are going to throw up...");
  if (skill_roll(0, p.will * factor) > 1) return;
  show_message("!Barf! You suddenly vomit!");
  p.stomach = 0;
  p.thirst += 300;
}

// A pending analgesic stops the cramp entirely, with no message.
void stomach_cramp() {
  if (pending(herb_bit_analgesic)) return;
  show_message("!Ouch! Sudden pain in your stomach drops you down on your knees.");
  fall_prone(-1, 0);
}

// random_below(5) picks 0..4. Cases 3 and 4 both fall to the default, so the dream toggles two
// times in five.
void dream_turn() {
  PlayerRecord& p = player_record;
  switch (random_below(5)) {
    case 0:
      // Adds 0..2 hours. For example, 23 plus 2 gives 25 until the carry.
      p.hour = static_cast<uint8_t>(p.hour + random_below(3));
      // Carried at once: later readers of the hour meet only 0..23.
      carry_clock();
      break;
    case 1:
      // Raises exhaustion to 1100 only from 999 or below. A higher value is never lowered.
      if (p.exhaustion <= 999) p.exhaustion = 1100;
      break;
    case 2:
      nausea_vomit();
      break;
    default:
      if (p.dream_world) {
        // Waking clears the pending psychoactive bit one time in three. Otherwise the bit stays
        // set.
        if (random_below(3) == 0) clear_pending(herb_bit_psychoactive);
        p.dream_world = 0;
        show_message(":You suddenly feel like waking up from a dream.");
        show_message("World around you stops moving and altering.");
      } else {
        p.dream_world = 1;
        show_message(":You feel like quickly diving into a dream-like world.");
        show_message("!World around you starts to move and alter its form strangely.");
      }
      break;
  }
}
