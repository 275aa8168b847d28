// A missile in the air: flown square by square with gravity, drag and the
// thrower's spread, drawn as it goes, tested against every body it passes and
// every obstacle it meets, until it strikes, is stopped or comes down.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "core/crdata.h"
#include "core/creature_predicates.h"
#include "core/objects.h"
#include "core/platform.h"
#include "core/player_record.h"
#include "core/random.h"
#include "core/text_utils.h"
#include "creatures/creature_record.h"
#include "creatures/creature_states.h"
#include "health/combat.h"
#include "health/health.h"
#include "screen/draw.h"
#include "screen/logs.h"
#include "screen/messages.h"
#include "screen/prompts.h"
#include "screen/snapshots.h"
#include "screen/templates.h"
#include "screen/words.h"
#include "world/layers.h"
#include "world/terrain.h"
#include "world/vision.h"

namespace {

// Each square is 2 metres, so distance_m is twice the Chebyshev distance in squares.
constexpr float square_metres = 2.0f;
constexpr float gravity = 9.81f;
// Half of gravity, used for the drop over the flight time in missile_flight's aim.
constexpr float half_gravity = 4.905f;
// uniform_random scales the raw draw by 2^31 before stretching it over a..b.
constexpr float two_to_the_31 = 2147483648.0f;
// A missile thrown from higher ground over this many metres is aimed a little higher.
constexpr int downhill_distance = 5;
constexpr float downhill_lift = 0.5f;
// A wild missile keeps out of the middle quarter of its cone.
constexpr int wild_accuracy = 25;
constexpr float wild_share = 0.75f;
// The longest pause between two drawn steps.
constexpr int longest_pause_ms = 150;
// Metres added to the ground for a creature moving in water or up a tree.
constexpr int water_height = 30;
constexpr int tree_height = 20;
// A closeness that makes missile_blocked answer only whether the terrain blocks at all.
constexpr int obstacle_question = 1000;
// An arrow breaks on an obstacle when random_below(15) gives 0.
constexpr int arrow_breaks_odds = 15;

// The world map and a block map have different bounds. Anything outside ends the flight.
bool on_the_map(int x, int y) {
  if (is_world_map()) return x >= 1 && x < WORLD_WIDTH && y >= 1 && y < WORLD_HEIGHT;
  return x >= BLOCK_LOW_EDGE && x <= BLOCK_HIGH_EDGE && y >= BLOCK_LOW_EDGE && y <= BLOCK_HIGH_EDGE;
}

void debug_ints(const char* format, int a, int b = 0, int c = 0, int d = 0) {
  if (!debug_messages_on) return;
  char line[200];
  std::snprintf(line, sizeof line, format, a, b, c, d);
  debug_message(line);
}

// The body on the square: -1 the player, a creature row, or none.
int body_at(int x, int y) {
  // The player is checked first, so the player wins over any creature on the same square.
  if (x == player_x && y == player_y) return -1;
  const int c = creature_at(x, y);
  return c >= 0 ? c : missile_no_body;
}

// Absolute height of the body's centre: its ground, with any water or tree lift, plus its size
// factor.
float centre_height(int who) { return creature_elevation(who) + target_size_factor(who); }

// The share of a body that an aimed zone leaves, in tenths.
int zone_tenths(int difficulty) {
  switch (difficulty) {
    case 1:
      return 5;
    case 2:
      return 4;
    default:
      return 3;
  }
}

// Closeness is how near the missile's cross-axis position is to the middle of the square. When the
// step moves a whole square along y, x is the cross axis. A fraction of 0.5 gives 101, 0.25 gives
// 51, and 0 gives 1.
int closeness_of(float px, float py, float sy) {
  const float m = std::abs(static_cast<int>(sy)) == 1 ? px : py;
  const float frac = m - std::floor(m);
  return static_cast<int>(std::floor(101.0f - std::abs(frac - 0.5f) / 0.5f * 100.0f));
}

// Outcome 3 marks an escape. The evasion value tells the narration how the body escaped.
void escaped(int evasion) {
  missile_state.evasion = evasion;
  missile_state.hit = 0;
  missile_state.outcome = 3;
}

// The body outruns or sidesteps the missile; true when it escaped.
bool move_dodged(int body, int closeness) {
  const int a = turn_activity(body);
  // A turn activity of 0 means the body cannot dodge.
  if (a == 0) return false;
  debug_message("MOVEDODGE kaytossa");
  const int ml = skill_value(body, "MOVEDODGE");
  debug_ints(a == 1 ? "MOVEDODGE ML: %d - liike paikoillaan" : "MOVEDODGE ML: %d - liikkuminen", ml);
  // First contest: a draw below the impact speed against a draw below the dodge skill. Second
  // contest: a draw below the closeness against a fresh skill draw. Winning either one is an
  // escape.
  const int speed = static_cast<int>(std::ceil(missile_state.impact_speed));
  int r1 = random_below(speed > 0 ? speed : 0);
  int r2 = random_below(ml > 0 ? ml : 0);
  if (debug_messages_on) {
    char line[120];
    std::snprintf(line, sizeof line, "rndvelocity %.2f - %d  rndmovedodge %d - %d.", missile_state.impact_speed, r1, ml,
                  r2);
    debug_message(line);
  }
  if (r1 < r2) {
    debug_message("Movedodge voitti velocityn! ei osu.");
    if (debug_messages_on) more_pause();
    escaped(a);
    return true;
  }
  r1 = random_below(closeness);
  r2 = random_below(ml > 0 ? ml : 0);
  debug_ints("Laatu vs Movedodge random: %d/%d - %d/%d", r1, closeness, r2, ml);
  if (debug_messages_on) more_pause();
  if (r1 < r2) {
    escaped(a);
    debug_message("Olento v\xe4isti missilen!");
    if (debug_messages_on) more_pause();
    return true;
  }
  // A failed dodge still records the activity, so the narration can tell a standing dodge from a
  // moving one.
  missile_state.evasion = a;
  missile_state.outcome = 0;
  return false;
}

// The missile fell short if the target lies farther than where it came down. It was thrown too far
// only if the launch, target and landing grounds are all at one height, so that no slope caused
// the short fall.
void come_down(int x0, int y0, int x1, int y1, int x, int y) {
  MissileState& m = missile_state;
  if (distance_m(x0, y0, x1, y1) > distance_m(x0, y0, x, y)) {
    m.fell_short = 1;
    const float launch = ground_height(x0, y0);
    if (launch == ground_height(x1, y1) && launch == ground_height(x, y)) m.too_far = 1;
  }
}

}  // namespace

// Half-width of the spread in radians. Accuracy 100 gives 0.0035, accuracy 26 gives 0.2625, and 0
// gives about 0.35.
float spread_cone(int accuracy) { return static_cast<float>(101 - accuracy) / 100.0f * 0.35f; }

float uniform_random(float a, float b) {
  const float r = static_cast<float>(raw_random_draw()) / two_to_the_31;
  return a + r * (b - a);
}

float heading_angle(int x0, int y0, int x1, int y1) {
  return std::atan2(static_cast<float>(y1 - y0), static_cast<float>(x1 - x0));
}

// Example: from (0,0) to (3,5) the longest axis is 5 squares, which is 10 m.
float distance_m(int x0, int y0, int x1, int y1) {
  return square_metres * static_cast<float>(std::max(std::abs(x1 - x0), std::abs(y1 - y0)));
}

float ground_height(int x, int y) { return static_cast<float>(height_at(x, y)); }

// The player and a row that is not live stand on bare ground. Only a live creature's movement type
// adds the water or tree lift.
float creature_elevation(int who) {
  const float ground = ground_height(creature_x(who), creature_y(who));
  if (who == -1 || !is_live_row(who)) return ground;
  const int mover = creature_table[who].movement_type;
  if (mover == mover_water) return ground + water_height;
  if (mover == mover_in_tree) return ground + tree_height;
  return ground;
}

// Height of the body's centre above its ground, in metres. An upright animal uses weight / 100:
// Paino 80 gives 0.8, and Paino 10 gives 0.1, which falls back to 0.3.
float target_size_factor(int who) {
  const bool upright = creature_posture(who) == posture_upright;
  if (who == -1) return upright ? 0.7f : 0.2f;
  if (!is_animal(who)) return upright ? 0.7f : 0.3f;
  const float w = creature_table[who].Paino;
  if (!upright) return w > 1.0f ? 0.2f : 0.1f;
  const float centre = w / 100.0f;
  if (centre >= 0.2f) return centre;
  return w > 1.0f ? 0.3f : 0.2f;
}

// Percent of a square the body fills. The player and non-animals fill 100. An animal of Paino 20
// fills 45.
int target_size(int who) {
  if (who == -1 || !is_animal(who)) return 100;
  const float w = creature_table[who].Paino;
  if (w < 5) return 15;
  if (w < 15) return 30;
  if (w < 30) return 45;
  if (w < 45) return 60;
  if (w < 60) return 75;
  return 100;
}

// Returns 0 when there is no target or no body on the square, or when the body's centre is lower
// than the target's, so the missile passes over it. Returns -1 when the body escaped and 1 when it
// was struck. The body is recorded as victim either way.
int missile_hit_test(int x, int y, int c) {
  MissileState& m = missile_state;
  if (m.target == missile_no_body) return 0;
  const int body = body_at(x, y);
  if (body == missile_no_body) return 0;
  if (centre_height(m.target) > centre_height(body)) return 0;
  if (body == m.target) m.target_reached = 1;
  m.victim = body;
  m.hit_quality = c;
  m.evasion = 0;
  m.outcome = 0;
  debug_ints("Missile osumatarkistus. NPC: %d (%d,%d) laatu: %d%%", body, x, y, c);
  int size = target_size(body);
  if (m.aiming > 0) {
    // Aiming at a zone shrinks the mark to its tenths, rounded up: size 100 with aiming 1 gives
    // 50, and 45 with aiming 3 gives 14.
    size = (size * zone_tenths(m.aiming) + 9) / 10;
    debug_ints("missile_aiming_modifier active: %d", m.aiming);
  }
  if (size < 100) {
    debug_ints("TargetSizeModifier active: %d", size);
    // A small body is missed when closeness is under 100 - size. For size 45, any closeness below
    // 55 misses.
    if (c < 100 - size) {
      escaped(3);
      return -1;
    }
  }
  if (move_dodged(body, c)) return -1;
  debug_ints("Missile OSUU olentoon: %d - osumalaatu: %d", body, c);
  m.hit = 1;
  return 1;
}

// Water and passable terrain never block, and built terrain always does. Otherwise the terrain
// gets a block level. A level of 90 or more, a level at or above the closeness, or the target
// square gives a fixed answer, closeness ≥ 100 - level. Other cases are a contest: trees at level
// 33 against closeness 80 block when random_below(80) < random_below(33).
int missile_blocked(int x, int y, int c, int x1, int y1) {
  const int terrain = terrain_at(x, y);
  if (terrain_has_flag(terrain, T_WATER) || !terrain_has_flag(terrain, T_IMPASSABLE)) return 0;
  if (terrain_has_flag(terrain, T_BUILT)) return 1;
  const bool blocks_sight = terrain_has_flag(terrain, T_BLOCKS_SIGHT);
  int level = 0;
  if (terrain_has_flag(terrain, T_TREES))
    level = blocks_sight ? 66 : 33;
  else if (terrain_has_flag(terrain, T_FENCE))
    level = 10;
  else
    level = blocks_sight ? 90 : 50;
  if (c == obstacle_question) return 1;
  if (level >= 90 || level >= c || (x == x1 && y == y1)) return c >= 100 - level ? 1 : 0;
  return random_below(c) < random_below(level) ? 1 : 0;
}

// Steps the missile one square at a time from the launch square's centre. Each step draws it,
// tests bodies then terrain, and applies gravity and drag, until it strikes, is stopped, leaves
// the map or drops below the ground.
void missile_flight(int x0, int y0, int x1, int y1, int drag, float cone, float launch_height, float aim_height,
                    float s0) {
  MissileState& m = missile_state;
  // The clean screen is saved once and restored before each drawing, so only one image of the
  // missile is shown.
  save_screen_1();
  const float d = distance_m(x0, y0, x1, y1);
  m.total_distance = static_cast<int>(std::floor(d));
  // The final square starts at the launcher, so a missile that leaves the map at once rests there.
  m.final_x = x0;
  m.final_y = y0;
  m.distance_flown = 0;

  // Raises the aim by the fall over the flight time d/s0, capped at d. For d 20 and s0 20 the drop
  // is 4.905, and launching 1.75 m above level ground gives a rise of 3.155, about 0.156 rad, plus
  // a random lift up to half the cone.
  const float drop = std::min((d / s0) * (d / s0) * half_gravity, d);
  float rise = drop - (launch_height - aim_height);
  if (m.total_distance > downhill_distance && ground_height(x0, y0) > ground_height(x1, y1)) rise += downhill_lift;
  const float elevation = std::atan2(rise, d) + uniform_random(0.0f, cone / 2.0f);

  // vz is positive downward: height falls by vz·dt each square, so an upward launch starts
  // negative.
  float vz = -s0 * std::sin(elevation);
  float vh = s0 * std::cos(elevation);
  // dt is the time to cross one 2 m square at the current horizontal speed.
  float dt = vh > 0.0f ? square_metres / vh : 0.0f;
  float z = launch_height;
  m.impact_speed = std::max(vh, 0.0f);

  const float base = heading_angle(x0, y0, x1, y1);
  float heading = base;
  // An accuracy of 26 or more spreads evenly over ±cone. A cone wider than that makes the flight
  // wild, and it is thrown to one side from the cone's edge inward.
  if (cone <= spread_cone(wild_accuracy + 1)) {
    heading = base - cone + uniform_random(0.0f, 2.0f * cone);
  } else {
    m.wild = 1;
    if (random_below(2) == 0)
      heading = base - cone + uniform_random(0.0f, wild_share * cone);
    else
      heading = base + cone - uniform_random(0.0f, wild_share * cone);
  }

  float sx = 0.0f, sy = 0.0f;
  // The steeper axis advances exactly one square per step and the other a fraction, so no square
  // along the line is skipped.
  if (std::abs(std::tan(heading)) > 1.0f) {
    sy = std::sin(heading) < 0.0f ? -1.0f : 1.0f;
    sx = std::cos(heading) / std::abs(std::sin(heading));
  } else {
    sx = std::cos(heading) < 0.0f ? -1.0f : 1.0f;
    sy = std::sin(heading) / std::abs(std::cos(heading));
  }

  for (int t = 1;; ++t) {
    const float q = vh / s0;
    const float px = static_cast<float>(x0) + 0.5f + static_cast<float>(t) * sx;
    const float py = static_cast<float>(y0) + 0.5f + static_cast<float>(t) * sy;
    const int x = static_cast<int>(std::floor(px));
    const int y = static_cast<int>(std::floor(py));
    // Nothing is read off the map: a missile that leaves it rests on its last square inside.
    if (!on_the_map(x, y)) return;
    m.final_x = x;
    m.final_y = y;
    m.distance_flown = static_cast<int>(std::floor(distance_m(x0, y0, x, y)));

    restore_screen_1();
    if (draw_sprite_on_cell(x, y, m.glyph) && is_visible(x, y)) {
      flip_screen();
      // The pause grows as the missile slows: at full speed 10 ms, at half speed 60 ms, never over
      // 150 ms. Only a drawn, visible step waits.
      wait_ms(std::min(static_cast<int>(std::ceil(100.0f - 100.0f * q)) + 10, longest_pause_ms));
    }

    const int c = closeness_of(px, py, sy);
    // Bodies are tested before terrain, so a body standing in a blocking square is met first.
    const int tested = missile_hit_test(x, y, c);
    if (tested == 1) return;
    // The target's escape details are kept apart because a later test on another body overwrites
    // evasion, outcome and hit_quality.
    if (tested == -1 && m.victim == m.target) {
      m.target_hit_quality = m.hit_quality;
      m.target_evasion = m.evasion;
      m.target_outcome = m.outcome;
    }
    if (missile_blocked(x, y, c, x1, y1) == 1) {
      m.obstacle = 1;
      return;
    }

    vz += gravity * dt;
    z -= vz * dt;
    // Each square loses drag/1000 of the horizontal speed. Drag 60 keeps 94%, and drag 1000 or
    // more stops the missile at once.
    vh -= static_cast<float>(drag) / 1000.0f * vh;
    // A missile that has lost all its way falls where it is; so does one whose
    // drag would speed it up.
    if (vh <= 0.0f || drag < 0) {
      m.impact_speed = 0.0f;
      come_down(x0, y0, x1, y1, x, y);
      return;
    }
    dt = square_metres / vh;
    m.impact_speed = vh;
    // A missile below the square's ground has come down.
    if (ground_height(x, y) > z) {
      come_down(x0, y0, x1, y1, x, y);
      return;
    }
  }
}

// The coordinates are ignored. The missile is named through message_context.
void missile_miss_message(int missile_id, int, int) {
  message_context.item = missile_id;
  show_message(msg("CANT_THROW_PAST_CONTOUR"));
  show_message(msg("MISSILE_HITS_GROUND"));
}

// The message is shown only when the square is visible. The missile is placed on the square unless
// it broke.
void missile_hits_obstacle(int missile_id, int x, int y) {
  message_context.item = missile_id;
  char terrain[TEMPLATE_TEXT_SIZE];
  // The terrain's own name starts with a capital; here it falls mid-sentence.
  copy_text(terrain, sizeof terrain, lower_copy(with_article(terrain_name(terrain_at(x, y)))));
  ObjectRecord missile{};
  get_object_record(&missile, missile_id);
  const bool broken = is_arrow(missile) && random_below(arrow_breaks_odds) == 0;
  char text[TEMPLATE_TEXT_SIZE];
  fill_percent_s(text, sizeof text, msg(broken ? "MISSILE_BREAKS" : "MISSILE_HITS_OBSTACLE"), terrain);
  if (is_visible(x, y)) show_message(text);
  if (!broken) aseta_heitetty_esine(x, y, missile_id);
}
