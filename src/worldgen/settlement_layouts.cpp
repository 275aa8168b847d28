// Settlement and camp layouts. Each culture's plan is a list of steps read by
// one interpreter: a step may be gated by a chance, joined to the step before
// it, or chosen by a value drawn earlier; coordinates and sizes are a fixed
// part plus a draw and a remembered value.
#include <span>

#include "core/entry_kinds.h"
#include "core/object_kinds.h"
#include "core/random.h"
#include "creatures/creature_kinds.h"
#include "world/culture_codes.h"
#include "world/terrain_codes.h"
#include "worldgen/local_map_builder.h"
#include "worldgen/settlements.h"

namespace {

int R(int n) { return random_below(n); }

// The operation a step performs. Only the building operations read x, y and size.
enum PlanOp : int {
  op_set,
  op_dwelling,
  op_storehouse,
  op_sauna,
  op_workshop,
  op_kota,
  op_pen,
  op_water,
  op_shelter,
  op_scatter
};
// Values a plan draws once and uses in later steps.
enum PlanVar : int { var_none, var_b, var_c, var_d, var_e, var_f, var_g, var_count };

// add + R(r) (no draw when r is 0) + the remembered value of var.
struct Term {
  // The value is add + R(r) + vars[var], with no draw when r is 0.
  int r = 0;
  int add = 0;
  PlanVar var = var_none;
  // A plain int converts to a fixed value with no draw, so D(4, 4, 2) builds at exactly 4, 4 with
  // size 2.
  constexpr Term(int value = 0) : add(value) {}
  constexpr Term(int draw, int value, PlanVar v = var_none) : r(draw), add(value), var(v) {}
};
// rr(7, 12) gives 12..18.
constexpr Term rr(int draw, int value = 0) { return {draw, value}; }
// vv(var_c, 4, 12) gives the remembered c + 4 + R(12), which keeps a building near one placed
// earlier with the same value.
constexpr Term vv(PlanVar v, int value, int draw = 0) { return {draw, value, v}; }

// A step gated by always passes without drawing a number, so adding or removing a gate shifts
// every later draw.
constexpr int always = -1;

// patches_below and patches_base bound the number of patches, cells_below and cells_base bound the
// number of single cells, and row selects the scatter_table row.
struct Scatter {
  int patches_below, patches_base, row, cells_below, cells_base;
};

struct PlanStep {
  PlanOp op;
  int chance = always;          // runs when R(100) is above it
  bool joined = false;          // runs only when the step before ran; draws nothing
  // Joined and otherwise steps never read their own chance, when_var or when_below.
  bool otherwise = false;       // runs when the step before passed its chance but not its condition
  PlanVar when_var = var_none;  // runs only when this value is below when_below
  int when_below = 0;
  Term x{}, y{}, size{};
  char pool = 0;            // the workshop letter pool, 'A' .. 'F' or 'N'
  PlanVar sets = var_none;  // op_set: sets := R(size)
  Scatter scatter{};
};

// The bound goes in size.add, so the value drawn is R(below), 0..below - 1.
constexpr PlanStep set(PlanVar v, int below) { return {.op = op_set, .size = below, .sets = v}; }
constexpr PlanStep D(Term x, Term y, Term s) { return {.op = op_dwelling, .x = x, .y = y, .size = s}; }
constexpr PlanStep S(Term x, Term y, Term s) { return {.op = op_storehouse, .x = x, .y = y, .size = s}; }
constexpr PlanStep U(Term x, Term y, Term s) { return {.op = op_sauna, .x = x, .y = y, .size = s}; }
constexpr PlanStep W(Term x, Term y, char pool) { return {.op = op_workshop, .x = x, .y = y, .pool = pool}; }
constexpr PlanStep K(Term x, Term y, Term s) { return {.op = op_kota, .x = x, .y = y, .size = s}; }
constexpr PlanStep P(Term x, Term y, Term s) { return {.op = op_pen, .x = x, .y = y, .size = s}; }
// Water and shelter steps ignore their coordinates; place_patch picks its own spot.
constexpr PlanStep water{.op = op_water};
constexpr PlanStep shelter{.op = op_shelter};
constexpr PlanStep scatter(int a, int b, int row, int d, int e) {
  return {.op = op_scatter, .scatter = {a, b, row, d, e}};
}
// p(40, s) runs s 59 times in 100.
constexpr PlanStep p(int chance, PlanStep s) {
  s.chance = chance;
  return s;
}
// A joined step looks only at the step just before it, so a run of also steps stands or falls with
// its first step.
constexpr PlanStep also(PlanStep s) {
  s.joined = true;
  return s;
}
constexpr PlanStep when(PlanVar v, int below, PlanStep s) {
  s.when_var = v;
  s.when_below = below;
  return s;
}
// Runs when the step before passed its chance but was held back by its when condition, for example
// a value drawn at or above when_below.
constexpr PlanStep otherwise(PlanStep s) {
  s.otherwise = true;
  return s;
}

// clang-format off
constexpr PlanStep village_0[] = {
  set(var_c, 16), set(var_b, 8), D(vv(var_c, 10), vv(var_b, 16), 4),
  p(40, K(vv(var_c, 4, 12), vv(var_b, 10, 2), 1)),
  p(60, set(var_e, 2)), also(set(var_f, 4)), also(P(vv(var_e, 2), vv(var_f, 2), 3)),
  also(S(vv(var_e, 10), vv(var_f, 2), 2)),
  U(rr(8, 5), rr(11, 34), 1), S(rr(7, 36), rr(4, 5), 2), p(30, S(rr(6, 35), rr(4, 16), 2)),
  p(60, S(rr(4, 37), rr(5, 34), 2)), water, p(25, shelter), scatter(15, 15, 1, 100, 50),
};
// set(var_d, 100) followed by when(var_d, 51, ...) runs 51 times in 100, for d 0..50. When the
// p(20) gate passes, the otherwise storehouse takes the other 49; when the gate fails, neither is
// built.
constexpr PlanStep village_1[] = {
  set(var_d, 100), p(20, when(var_d, 51, D(4, 4, 2))), otherwise(S(4, 4, 3)),
  p(20, D(4, 12, 4)), p(20, S(5, 22, 2)),
  set(var_e, 100), p(20, when(var_e, 31, S(4, 32, 3))), otherwise(U(4, 32, 2)),
  W(5, 42, 'A'),
  set(var_f, 100), p(20, when(var_f, 31, W(16, 4, 'A'))), otherwise(S(16, 4, 3)),
  p(20, S(17, 12, 4)), p(20, S(16, 22, 2)), p(20, W(18, 32, 'A')), p(20, W(16, 42, 'A')), p(20, D(32, 4, 3)),
  set(var_g, 100), p(20, when(var_g, 61, P(34, 13, 4))), otherwise(S(34, 12, 4)),
  p(20, W(32, 22, 'A')), p(20, P(32, 32, 3)), p(20, W(32, 42, 'A')),
  water, p(20, water), p(60, water), p(66, shelter), scatter(15, 5, 2, 50, 20),
};
constexpr PlanStep village_2[] = {
  D(rr(7, 12), rr(6, 16), 4),
  p(20, set(var_e, 2)), also(set(var_f, 4)), also(P(vv(var_e, 2), vv(var_f, 2), 3)),
  also(S(vv(var_e, 11), vv(var_f, 2), 2)),
  U(rr(8, 5), rr(4, 38), 1), S(rr(7, 36), rr(4, 5), 2), p(30, S(rr(6, 35), rr(4, 16), 2)),
  p(60, S(rr(4, 37), rr(5, 34), 2)), p(25, W(rr(6, 20), rr(4, 4), 'B')),
  water, p(50, water), p(50, shelter), scatter(10, 5, 1, 50, 50),
};
constexpr PlanStep village_3[] = {
  D(rr(5, 20), rr(7, 21), 5), p(33, D(rr(4, 4), rr(4, 4), 2)), p(60, D(rr(4, 20), rr(4, 4), 2)),
  U(rr(10, 5), rr(3, 40), 2), P(rr(3, 3), rr(3, 19), 6),
  p(30, set(var_e, 2)), also(P(vv(var_e, 1), 31, 3)), also(S(vv(var_e, 10), 31, 2)),
  S(rr(4, 28), rr(4, 4), 3), S(rr(4, 34), rr(3, 10), 2), p(33, S(rr(4, 35), rr(3, 22), 2)),
  p(50, S(rr(4, 32), rr(3, 32), 2)), p(25, W(rr(4, 22), rr(4, 38), 'C')), p(40, W(rr(3, 32), rr(3, 39), 'C')),
  p(40, W(rr(3, 40), rr(4, 4), 'C')), water, p(30, water), p(33, shelter), scatter(10, 5, 1, 50, 20),
};
constexpr PlanStep village_4[] = {
  D(rr(4, 20), rr(4, 4), 5), S(rr(4, 10), rr(4, 16), 2), U(rr(4, 20), rr(4, 30), 1),
  W(rr(4, 30), rr(4, 16), 'D'), p(25, W(rr(2, 10), rr(3, 3), 'D')), p(40, W(rr(4, 8), rr(4, 30), 'D')),
  p(40, S(rr(4, 30), rr(4, 3), 3)), p(40, S(rr(4, 30), rr(4, 30), 2)), P(rr(3, 3), rr(3, 39), 5),
  p(40, set(var_e, 2)), also(P(vv(var_e, 20), 38, 5)), also(S(vv(var_e, 29), 38, 2)),
  water, p(60, shelter), scatter(10, 5, 2, 60, 20),
};
constexpr PlanStep village_5[] = {
  D(rr(16, 10), rr(8, 16), 4), U(rr(12, 8), rr(3, 40), 1), S(rr(7, 36), rr(4, 5), 2),
  p(30, S(rr(6, 35), rr(4, 16), 2)), p(60, S(rr(4, 37), rr(5, 34), 2)), S(rr(4, 5), rr(6, 2), 3),
  p(25, W(rr(6, 20), rr(4, 4), 'E')), water, p(25, shelter), scatter(15, 15, 2, 100, 50),
};
constexpr PlanStep village_6[] = {
  p(33, S(rr(3, 10), rr(4, 4), 2)), D(rr(3, 10), rr(4, 12), 2), p(33, S(rr(3, 2), rr(4, 12), 2)),
  p(33, W(rr(3, 12), rr(4, 24), 'F')), p(33, S(rr(3, 2), rr(4, 24), 2)), p(33, U(rr(4, 2), rr(4, 36), 2)),
  P(rr(2, 10), rr(4, 36), 4), p(33, D(rr(3, 28), rr(3, 2), 2)), p(33, S(rr(3, 28), rr(4, 12), 2)),
  p(33, S(rr(3, 40), rr(4, 12), 2)), p(33, W(rr(3, 28), rr(4, 24), 'F')),
  set(var_g, 100), when(var_g, 51, P(rr(3, 40), rr(4, 24), 4)), otherwise(S(rr(3, 40), rr(4, 24), 2)),
  p(33, W(rr(4, 28), rr(4, 36), 'F')), water, p(30, water), p(60, shelter), scatter(10, 5, 2, 120, 30),
};
// rr(3, 1) gives kota sizes 1..3, and only sizes 2 and 3 bring a household.
constexpr PlanStep village_7[] = {
  p(25, K(rr(8, 6), rr(8, 4), rr(3, 1))), p(25, K(rr(8, 24), rr(8, 12), rr(3, 1))),
  p(25, K(rr(8, 4), rr(5, 30), rr(3, 1))), p(25, K(rr(8, 8), rr(3, 40), rr(3, 1))),
  p(40, K(rr(8, 30), rr(8, 32), rr(3, 1))), p(50, K(rr(8, 34), rr(8, 4), rr(3, 1))),
  p(25, P(rr(5, 20), rr(4, 24), 6)), p(20, S(rr(5, 35), rr(4, 20), 2)), p(25, shelter), p(25, shelter),
  p(30, water), scatter(15, 15, 0, 100, 150),
};
constexpr PlanStep village_8[] = {
  K(rr(8, 16), rr(8, 16), 3), p(25, K(rr(8, 6), rr(8, 4), rr(3, 1))), p(25, K(rr(8, 34), rr(8, 6), rr(3, 1))),
  p(25, shelter), p(25, shelter), P(5, 32, 7), p(35, P(34, 33, 7)), p(50, P(21, 36, 4)), p(30, water),
  scatter(15, 15, 0, 100, 150),
};
constexpr PlanStep village_9[] = {
  K(rr(8, 16), rr(8, 16), 3), K(rr(8, 20), rr(4, 4), 3), p(25, shelter), p(25, shelter),
  p(25, K(rr(8, 6), rr(8, 4), rr(3, 1))), p(25, K(rr(8, 34), rr(8, 6), rr(3, 1))),
  p(20, S(rr(5, 35), rr(4, 20), 2)), p(70, U(rr(5, 5), rr(4, 30), 1)), p(20, P(rr(5, 15), 30, 6)), p(30, water),
  scatter(15, 15, 0, 100, 150),
};
constexpr PlanStep lone_kota[] = {
  K(rr(16, 20), rr(16, 20), rr(3, 1)), scatter(15, 15, 0, 100, 250),
};
constexpr PlanStep village_11[] = {
  D(rr(5, 20), rr(7, 21), 3), p(33, D(rr(4, 4), rr(4, 4), 2)), p(40, D(rr(4, 20), rr(4, 4), 2)),
  p(40, P(rr(3, 3), rr(3, 19), 4)), S(rr(4, 28), rr(4, 4), 3), p(33, S(rr(4, 35), rr(3, 22), 2)),
  p(50, S(rr(4, 32), rr(3, 32), 2)), p(25, W(rr(4, 22), rr(4, 38), 'N')), p(40, W(rr(3, 32), rr(3, 39), 'N')),
  water, scatter(10, 10, 1, 20, 40),
};
constexpr PlanStep three_kotas[] = {
  K(rr(8, 20), rr(16, 20), rr(3, 2)), K(rr(16, 12), rr(16, 10), rr(3, 2)), K(rr(16, 22), rr(26, 10), rr(3, 2)),
  scatter(15, 15, 0, 100, 250),
};
// Like village_0, c and b are drawn once, so the kota is built relative to the dwelling's own
// offsets.
constexpr PlanStep village_13[] = {
  set(var_c, 16), set(var_b, 8), D(vv(var_c, 10), vv(var_b, 16), 2),
  p(60, K(vv(var_c, 4, 12), vv(var_b, 10, 2), 1)),
  p(80, set(var_e, 2)), also(set(var_f, 4)), also(P(vv(var_e, 2), vv(var_f, 2), 3)),
  also(S(vv(var_e, 10), vv(var_f, 2), 2)),
  p(20, U(rr(8, 5), rr(11, 34), 1)), p(50, S(rr(7, 36), rr(4, 5), 2)), p(80, S(rr(6, 35), rr(4, 16), 2)),
  water, p(25, shelter), scatter(15, 15, 1, 100, 50),
};

constexpr PlanStep settlement_0[] = {
  set(var_c, 16), set(var_b, 8), D(vv(var_c, 10), vv(var_b, 16), 4), K(vv(var_c, 4, 12), vv(var_b, 10, 2), 3),
  p(82, P(rr(2, 2), rr(4, 2), 2)), p(33, U(rr(8, 5), rr(11, 34), 1)), p(80, S(rr(4, 37), rr(5, 34), 2)),
  p(25, water), p(25, shelter), scatter(15, 15, 1, 100, 50),
};
constexpr PlanStep settlement_1[] = {
  D(rr(16, 10), rr(8, 16), 2), p(60, S(17, 12, 4)), p(70, S(16, 22, 2)), p(50, D(32, 4, 3)), p(20, P(32, 32, 3)),
  water, p(20, water), p(20, shelter), scatter(15, 5, 2, 50, 20),
};
constexpr PlanStep settlement_2[] = {
  D(rr(7, 12), rr(6, 16), 4),
  p(60, set(var_e, 2)), also(set(var_f, 4)), also(P(vv(var_e, 2), vv(var_f, 2), 2)),
  also(S(vv(var_e, 11), vv(var_f, 2), 2)),
  U(rr(8, 5), rr(4, 38), 1), p(70, S(rr(4, 37), rr(5, 34), 2)), p(20, water), p(25, shelter),
  scatter(10, 5, 1, 50, 50),
};
constexpr PlanStep settlement_3[] = {
  D(rr(5, 20), rr(7, 21), 2), p(30, set(var_e, 2)), also(P(vv(var_e, 1), 31, 2)), also(S(vv(var_e, 10), 31, 2)),
  p(70, S(rr(4, 32), rr(3, 32), 2)), water, p(20, shelter), scatter(10, 5, 1, 50, 20),
};
constexpr PlanStep settlement_4[] = {
  D(rr(4, 20), rr(4, 4), 2), p(50, S(rr(4, 10), rr(4, 16), 2)), p(20, U(rr(4, 20), rr(4, 30), 1)),
  p(40, set(var_e, 2)), also(P(vv(var_e, 20), 38, 4)), also(S(vv(var_e, 29), 38, 2)),
  water, p(20, shelter), scatter(10, 5, 2, 60, 20),
};
constexpr PlanStep settlement_5[] = {
  D(rr(16, 10), rr(8, 16), 2), p(33, U(rr(12, 8), rr(3, 40), 1)), p(70, S(rr(4, 37), rr(5, 34), 2)),
  water, p(25, shelter), scatter(15, 15, 2, 100, 50),
};
constexpr PlanStep settlement_6[] = {
  D(rr(3, 10), rr(4, 12), 2), p(66, S(rr(3, 2), rr(4, 12), 2)), p(33, U(rr(4, 2), rr(4, 36), 2)),
  p(60, S(rr(3, 40), rr(4, 12), 2)), p(50, P(rr(3, 40), rr(4, 24), 4)), water, p(20, shelter),
  scatter(10, 5, 2, 120, 30),
};
constexpr PlanStep settlement_7[] = {
  K(rr(8, 6), rr(8, 4), rr(3)), p(50, K(rr(8, 24), rr(8, 12), rr(3, 1))), p(50, K(rr(8, 4), rr(5, 30), rr(3, 1))),
  p(50, P(rr(5, 20), rr(4, 24), 6)), p(25, shelter), p(25, shelter), scatter(15, 15, 0, 100, 150),
};
constexpr PlanStep settlement_8[] = {
  K(rr(8, 16), rr(8, 16), 3), p(50, K(rr(8, 6), rr(8, 4), rr(3, 1))), p(25, shelter), p(25, shelter),
  p(50, P(21, 36, 4)), scatter(15, 15, 0, 100, 150),
};
constexpr PlanStep settlement_9[] = {
  K(rr(8, 16), rr(8, 16), 3), p(25, shelter), p(25, shelter), p(60, K(rr(8, 6), rr(8, 4), rr(2, 1))),
  p(60, K(rr(8, 34), rr(8, 6), rr(2, 1))), p(50, P(rr(5, 15), 30, 6)), scatter(15, 15, 0, 100, 150),
};
constexpr PlanStep settlement_11[] = {
  D(rr(5, 20), rr(7, 21), 2), p(70, P(rr(3, 3), rr(3, 19), 4)), p(70, S(rr(4, 28), rr(4, 4), 3)), water,
  scatter(10, 10, 1, 20, 40),
};
constexpr PlanStep settlement_13[] = {
  set(var_c, 16), set(var_b, 8), p(60, D(vv(var_c, 10), vv(var_b, 16), 2)),
  K(vv(var_c, 4, 12), vv(var_b, 10, 2), 3), p(20, U(rr(8, 5), rr(11, 34), 1)),
  p(80, S(rr(6, 35), rr(4, 16), 2)), p(25, water), p(25, shelter), scatter(15, 15, 1, 100, 50),
};

// Each culture has one step list for villages and one for lesser settlements; cultures such as
// vagabond use the same list for both.
struct Plan {
  int culture;
  std::span<const PlanStep> village;
  std::span<const PlanStep> settlement;
};
// For a culture missing from this table, plan_of gives null and lay_out builds nothing, leaving
// bare ground.
constexpr Plan plans[] = {
  {culture_kaumolainen,  village_0,   settlement_0},
  {culture_driikilainen, village_1,   settlement_1},
  {culture_kiesselainen, village_2,   settlement_2},
  {culture_reemilainen,  village_3,   settlement_3},
  {culture_sartolainen,  village_4,   settlement_4},
  {culture_islander,     village_5,   settlement_5},
  {culture_koivulainen,  village_6,   settlement_6},
  {culture_kuikka_tribe, village_7,   settlement_7},
  {culture_owl_tribe,    village_8,   settlement_8},
  {culture_seal_tribe,   village_9,   settlement_9},
  {culture_vagabond,     lone_kota,   lone_kota},
  {culture_rozadev,      village_11,  settlement_11},
  {culture_foreigner,    three_kotas, three_kotas},
  {culture_forester,     village_13,  settlement_13},
};

// Pools A to F are nine-letter windows of one text; N is a pool of its own.
constexpr const char* pool_letters = "ljcajieblfcidlcdjiflbljdilcicjilbjieddecjdeleicjiedjli";
// Only the first pool_length letters of this text can be drawn.
constexpr const char* pool_n = "iccjjbljfjjllfbbaa";
struct PoolOfCulture {
  int culture;
  char pool;
};
// Cultures absent here get no workshop pool, and workshop_pool gives them empty text.
constexpr PoolOfCulture village_pools[] = {
  {culture_driikilainen, 'A'}, {culture_kiesselainen, 'B'}, {culture_reemilainen, 'C'}, {culture_sartolainen, 'D'},
  {culture_islander, 'E'},     {culture_koivulainen, 'F'},  {culture_rozadev, 'N'},
};
// clang-format on

constexpr int pool_length = 9;

// Pool letters 'A'..'F' start pool_length apart: 'C', for example, starts 18 letters into
// pool_letters.
const char* pool_text(char pool) { return pool == 'N' ? pool_n : pool_letters + (pool - 'A') * pool_length; }

int workshop_code(char pool) {
  // Letter 'a' gives terrain_armory and each later letter the next code, so 'c' gives
  // terrain_armory + 2.
  char letter = pool_text(pool)[R(pool_length)];
  return terrain_armory + (letter - 'a');
}

const Plan* plan_of(int culture) {
  for (const Plan& plan : plans)
    if (plan.culture == culture) return &plan;
  return nullptr;
}

// vars[var_none] stays 0 because set never targets var_none, so a term with no variable adds
// nothing.
int value(const Term& t, const int (&vars)[var_count]) { return (t.r > 0 ? R(t.r) : 0) + t.add + vars[t.var]; }

void run_scatter(const Scatter& s) {
  // Both bounds are redrawn at every check, so each loop stops the first time a fresh draw plus
  // its base is at or below the count. With 15 and 15, for example, the first 15 patches are
  // always made and later ones grow less likely.
  for (int made = 0; R(s.patches_below) + s.patches_base > made; ++made) scatter_patch(s.row);
  for (int tried = 0; R(s.cells_below) + s.cells_base > tried; ++tried) scatter_cell(s.row);
}

void run_step(const PlanStep& step, int (&vars)[var_count]) {
  if (step.op == op_set) {
    // Only size.add is used; the draw and the variable in size are ignored for op_set.
    vars[step.sets] = R(step.size.add);
    return;
  }
  if (step.op == op_water) return place_water_patch();
  if (step.op == op_shelter) return place_shelter_patch();
  if (step.op == op_scatter) return run_scatter(step.scatter);
  // Separate statements fix the draw order as x, then y, then the workshop letter or the size,
  // which keeps a plan's random sequence stable.
  int x = value(step.x, vars);
  int y = value(step.y, vars);
  if (step.op == op_workshop) return build_workshop(x, y, workshop_code(step.pool));
  int size = value(step.size, vars);
  switch (step.op) {
    case op_dwelling:
      build_dwelling(x, y, size);
      break;
    case op_storehouse:
      build_storehouse(x, y, size);
      break;
    case op_sauna:
      build_sauna(x, y, size);
      break;
    case op_kota:
      build_kota(x, y, size);
      break;
    case op_pen:
      build_pen(x, y, size);
      break;
    default:
      break;
  }
}

// Walks the steps in order, with vars starting at 0. A plain step sets passed from its chance and
// runs when its when condition also holds. A joined step runs when the step before ran. An
// otherwise step runs when passed holds but the step before did not run. For example, p(60,
// set(e)) followed by three also steps builds all four or none, the group running 39 times in 100.
void run_plan(std::span<const PlanStep> steps) {
  int vars[var_count] = {};
  bool passed = false;  // the last gated step passed its chance
  bool ran = false;
  for (const PlanStep& step : steps) {
    bool run;
    if (step.otherwise) {
      run = passed && !ran;
    } else if (step.joined) {
      run = ran;
    } else {
      // With always, the short-circuit skips the R(100) draw.
      passed = step.chance == always || R(100) > step.chance;
      run = passed && (step.when_var == var_none || vars[step.when_var] < step.when_below);
    }
    // ran records only this step, so a joined or otherwise step looks at the one just before it.
    // Such a step leaves passed from the last plain step unchanged.
    ran = run;
    if (run) run_step(step, vars);
  }
}

void begin_settlement(int culture) {
  // Resets the dwelling and pen counts that build_pen and the wanderers read, and stores the
  // culture that picks pen animals and households.
  settlement_state = {};
  settlement_state.culture = culture;
  clear_to_ground();
}

void lay_out(int culture, bool village) {
  const Plan* plan = plan_of(culture);
  if (plan) run_plan(village ? plan->village : plan->settlement);
}

}  // namespace

const char* workshop_pool(int culture) {
  for (const PoolOfCulture& p : village_pools)
    if (p.culture == culture) return pool_text(p.pool);
  return "";
}

// Order matters: the ground is finished after the plan, so doorway clearances hold while buildings
// are placed; wanderers come last, once dwellings have been counted.
void layout_village(int culture) {
  begin_settlement(culture);
  lay_out(culture, true);
  finish_ground();
  place_village_wanderers();
}

// Uses the culture's smaller plan and places no wanderers.
void layout_settlement(int culture) {
  begin_settlement(culture);
  lay_out(culture, false);
  finish_ground();
}

void layout_fortified_village(int culture) {
  begin_settlement(culture);
  // Only these two cultures get a palisade and the village plan. It is drawn first, and its cells
  // are not ground, so no building is laid over it. All other cultures get the settlement plan
  // with no palisade, though still with wanderers.
  if (culture == culture_driikilainen || culture == culture_rozadev) {
    build_palisade(culture == culture_driikilainen ? palisade_rocks : palisade_fence);
    lay_out(culture, true);
  } else {
    lay_out(culture, false);
  }
  finish_ground();
  place_village_wanderers();
}

// Does not reset settlement_state. Its kotas are size 1, so none of them holds a household or
// counts as a dwelling.
void build_camp() {
  clear_stamp();
  clear_to_ground();
  for (int i = 0, n = R(2) + 2; i < n; ++i) {
    // x is drawn in its own statement so that it is drawn before y.
    int x = R(44) + 10;
    Spot s = build_kota(x, R(44) + 10, 1);
    if (s.x != 0) add_zoom_entry(s.x + 1, s.y + 1, entry_creature, creature_kind_rozadev_warrior, 1);
  }
  for (int i = 0, n = R(2) + 2; i < n; ++i) {
    int x = R(44) + 10;
    int y = R(44) + 10;
    // Storehouses of size 3..4. Each placed one gets 0..4 guards, each guard bringing one item of
    // the kind found under that name, on an inside cell.
    Spot s = build_storehouse(x, y, R(2) + 3);
    if (s.x == 0) continue;
    for (int k = 0, guards = R(5); k < guards; ++k) {
      add_zoom_entry(s.x + 1, s.y + 1, entry_creature, creature_kind_rozadev_warrior, 1);
      int ix = s.x + R(2) + 1;
      int kind = find_kind_by_name("*RANDOM*", 0);
      if (kind > 0) add_zoom_entry(ix, s.y + R(2) + 1, entry_item, kind, 1);
    }
  }
  finish_ground();
}
