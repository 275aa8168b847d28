#!/usr/bin/env python3
"""Every code is written once, in its family's list.

A family list is a header named in FAMILIES below; the names and values of its
enumerators (and constexpr integers) are read from it. Two rules are checked
over src/, tests/, bench/ and fuzz/:

1. No copies. An integer constant or enumerator declared outside a family's
   list whose value equals a listed code and whose name is that code's words,
   give or take family words (FIREPLACE = 4, kFireplaceTerrain = 4 and
   fireplace_code = 4 all copy terrain_fireplace), is a copy of the code: use
   the listed name.
2. No raw codes in src/. A field or variable whose values are a family's codes
   (a map entry's TYPE, a creature's state, the player's posture ...) is not
   compared with, or set to, a bare number in game code: write the name.
   Tests may write the number where the number itself is checked.

A new family adds its header to FAMILIES and, where a field holds its codes,
a line to CODE_FIELDS. Exit status 1 lists every violation as file:line.
With --self-test it checks a small tree of its own that both rules must catch.
"""
import os
import re
import sys

# header: prefixes of the names listed there
FAMILIES = {
    "src/core/game_state.h": ("game_",),
    "src/core/entry_kinds.h": ("entry_", "activity_", "extra_", "trap_"),
    "src/world/terrain_codes.h": ("terrain_",),
    "src/creatures/creature_states.h": ("state_", "posture_", "movement_", "mover_", "body_", "role_", "creature_",
                                        "behaviour_", "habitat_", "attitude_", "turn_flag_", "temper_", "rhythm_"),
    "src/core/object_codes.h": ("category_", "sub_", "type_"),
    "src/core/course_events.h": ("course_",),
    "src/core/save_versions.h": ("save_version_",),
    "src/core/save_failures.h": ("save_failure_",),
    "src/core/calendar.h": ("season_",),
    "src/world/terrain.h": ("T_", "H_"),
    "src/world/map_object_looks.h": ("look_",),
    "src/screen/side_panel.h": ("screen_",),
    "src/screen/sprite_rows.h": ("big_sprite_", "tile_"),
    "src/creatures/creature_kinds.h": ("creature_kind_", "encounter_"),
    "src/screen/list_widget.h": ("list_frame_",),
    "src/core/actions.h": ("action_",),
    "src/world/culture_codes.h": ("culture_", "region_"),
    "src/creatures/creature_generation.h": ("clothing_", "gear_"),
    "src/health/cooking_codes.h": ("cooking_",),
    "src/gameflow/creation_modes.h": ("creation_",),
    "src/gameflow/setup_file.h": ("setup_word_",),
    "src/gameflow/screen_templates.h": ("template_",),
    "src/gameflow/course_event_codes.h": ("fired_",),
    "src/world/ground_codes.h": ("cover_", "bedrock_"),
    "src/wilderness/ritual_codes.h": ("ritual_",),
    "src/wilderness/herb_codes.h": ("herb_bit_",),
    "src/wilderness/hide_work.h": ("skin_stage_", "skin_"),
    "src/wilderness/fishing.h": ("tackle_", "fish_tackle_"),
    "src/health/skill_codes.h": ("roll_", "skill_group_", "check_", "definition_", "skill_test_"),
    "src/items/selection_codes.h": ("SEL_",),
    "src/creatures/goal_codes.h": ("goal_",),
    "src/items/requirement_codes.h": ("req_",),
    "src/health/wound_codes.h": ("ailment_", "location_", "side_", "zone_"),
    "src/creatures/talk.h": ("chat_mode_", "news_topic_", "exchange_"),
    "src/health/combat_codes.h": ("attack_", "defence_", "aspect_", "blow_", "hit_option_"),
    "src/health/sleep_codes.h": ("wake_",),
    "src/health/treatment_codes.h": ("treatment_", "prognosis_"),
    "src/world/map_change.h": ("map_mode_",),
    "src/gameflow/armour_screen_modes.h": ("armour_mode_",),
}

# Words that may stand beside a code's own words in the name of a copy
# (kFireplaceTerrain, CRDATA_FIRE, fireplace_code); any other word makes the
# name something else (fire_reach = 8 is a distance, not the fire entry kind).
FAMILY_WORDS = {
    "entry", "entries", "crdata", "activity", "extra", "trap", "terrain", "state", "posture", "movement",
    "mover", "body", "role", "category", "sub", "special", "type", "kind", "course", "event", "action", "save",
    "version", "season", "look", "screen", "big", "sprite", "tile", "creature", "behaviour", "code", "id",
    "value", "mark", "bit", "flag", "mode", "the", "of",
}

# Words too plain to mark a copy on their own (activity_none, state_normal ...).
PLAIN_MEANINGS = {("none",), ("normal",), ("empty",), ("plain",)}

# Expressions whose values are codes of a family: (pattern before the number, what to write)
CODE_FIELDS = [
    (r"\.TYPE\s*(?:==|!=|=|<=|>=|<|>)\s*", "an entry kind or object category"),
    (r"\b(?:c|creature|current_creature|creature_table\[[^\]]*\]|player_record|r|record)(?:\.|->)"
     r"(?:state|posture|body_class|role_code|movement_type|movement_mode)\s*(?:==|!=|=)\s*",
     "a creature state, posture, body class, role or movement code"),
    (r"\bgoal_codes\[[^\]]*\]\s*(?:==|!=|=)\s*", "a goal code"),
    (r"\blook\.state\s*(?:==|!=|=)\s*", "a look state"),
    (r"\.Activity\s*(?:==|!=|=)\s*", "an entry activity"),
    (r"\bscreen_value\s*(?:==|!=|=)\s*", "a screen value"),
    (r"\bwake_cause\s*(?:==|!=|=)\s*", "a wake cause"),
    (r"\bcourse_task_event\(\s*", "a course event"),
    (r"\bsave_version\s*(?:==|!=|<=|>=|<|>)\s*", "a save version step"),
    (r"\b(?:add_crdata_entry|find_crdata_entry|crdata_entry_near\w*)\(\s*", "an entry kind"),
    (r"\b(?:set_terrain\([^,;()]*,[^,;()]*,|terrain_at\([^;()]*\)\s*(?:==|!=)|get_terrain\([^;()]*\)\s*(?:==|!=))\s*",
     "a terrain code"),
]

DECL = re.compile(
    r"^\s*(?:static\s+)?(?:inline\s+)?(?:constexpr|const)\s+(?:unsigned\s+)?[\w:]+\s+(\w+)\s*=\s*([-+]?(?:0x[0-9A-Fa-f]+|\d+))\s*[;,]")
ENUMERATOR = re.compile(r"^\s*(\w+)\s*=\s*([-+]?(?:0x[0-9A-Fa-f]+|\d+))\s*,?\s*(?://.*)?$")
NUMBER_AFTER = r"(\d+)\b(?!\s*[.\w])"


def words(name):
    name = re.sub(r"^k(?=[A-Z])", "", name)
    name = re.sub(r"([a-z0-9])([A-Z])", r"\1_\2", name)
    return [w for w in name.lower().split("_") if w]


def listed_codes(root):
    codes = []  # (value, words of the name without the family prefix, full name)
    for header, prefixes in FAMILIES.items():
        if not os.path.exists(os.path.join(root, header)):
            continue
        with open(os.path.join(root, header), encoding="utf-8") as f:
            for line in f:
                m = DECL.match(line) or ENUMERATOR.match(line)
                if not m:
                    continue
                name, value = m.group(1), int(m.group(2), 0)
                if name.endswith(("_size", "_max", "_count", "_rows")):
                    continue  # a size declared beside the codes, not a code
                prefix = next((p for p in prefixes if name.startswith(p)), None)
                if prefix is None:
                    continue
                meaning = [w for w in words(name[len(prefix):]) if not w.isdigit()]
                if meaning and tuple(meaning) not in PLAIN_MEANINGS:
                    codes.append((value, meaning, name))
    return codes


def names_code(name_words, meaning):
    # In any order: STAGED_GROUP names extra_group_staged as well.
    return set(meaning) <= set(name_words) and all(w in meaning or w in FAMILY_WORDS for w in name_words)


def source_files(root):
    for top in ("src", "tests", "bench", "fuzz"):
        for dirpath, _, names in os.walk(os.path.join(root, top)):
            for n in sorted(names):
                if n.endswith((".cpp", ".h")):
                    yield os.path.join(dirpath, n)


def strip_comment(line):
    line = re.sub(r'"(?:\\.|[^"\\])*"', '""', line)
    return line.split("//", 1)[0]


# Chance comes from the game's own generator (core/random), so that a seed
# replays; the C library's rand() is a separate stream.
C_RAND = re.compile(r"(?<![\w.>])(?:std::)?s?rand\s*\(")
OWN_GENERATOR = {os.path.join("src", "core", "random.cpp"), os.path.join("tests", "core", "test_random.cpp")}


def problems_in(root):
    codes = listed_codes(root)
    lists = {os.path.join(root, h) for h in FAMILIES}
    field_rules = [(re.compile(p + NUMBER_AFTER), what) for p, what in CODE_FIELDS]
    problems = []
    for path in source_files(root):
        rel = os.path.relpath(path, root)
        in_src = rel.startswith("src" + os.sep)
        with open(path, encoding="utf-8", errors="replace") as f:
            for number, raw in enumerate(f, 1):
                line = strip_comment(raw)
                if path not in lists:
                    m = DECL.match(line) or ENUMERATOR.match(line)
                    if m:
                        name, value = m.group(1), int(m.group(2), 0)
                        for code_value, meaning, code_name in codes:
                            if value == code_value and names_code(words(name), meaning):
                                problems.append(f"{rel}:{number}: {name} = {value} copies {code_name}")
                                break
                if rel not in OWN_GENERATOR and C_RAND.search(line):
                    problems.append(f"{rel}:{number}: rand()/srand() outside the game's generator: {raw.strip()}")
                if in_src:
                    for rule, what in field_rules:
                        m = rule.search(line)
                        if m:
                            problems.append(f"{rel}:{number}: bare {m.group(1)} where {what} is meant: {raw.strip()}")
    return problems


def self_test():
    """The rules catch a copied code and a bare one, and leave tuning values alone."""
    import tempfile
    files = {
        "src/core/entry_kinds.h": "enum EntryKind : int {\n  entry_empty = 0,\n  entry_fire = 8,\n  entry_trap = 27,\n};\n",
        "src/world/fires.cpp": "constexpr int FIRE_ENTRY = 8;\nconstexpr int fire_reach = 8;\n"
                               "constexpr int kEmpty = 0;\nbool f(const E& e) { return e.TYPE == 27; }\n"
                               "int d() { return std::rand() % 6 + draw_rand() + random_below(2); }\n"
                               "bool g(const E& e) { return e.TYPE == entry_trap; }  // e.TYPE == 27\n",
        "tests/world/test_fires.cpp": "void t() { e.TYPE = 27; }\n",
    }
    with tempfile.TemporaryDirectory() as root:
        for rel, text in files.items():
            os.makedirs(os.path.dirname(os.path.join(root, rel)), exist_ok=True)
            with open(os.path.join(root, rel), "w", encoding="utf-8") as f:
                f.write(text)
        found = problems_in(root)
    expected = ["src/world/fires.cpp:1: FIRE_ENTRY = 8 copies entry_fire", "src/world/fires.cpp:4: bare 27",
                "src/world/fires.cpp:5: rand()/srand() outside"]
    ok = len(found) == len(expected) and all(p.startswith(e) for p, e in zip(found, expected))
    if not ok:
        print("self-test: expected", expected, "found", found)
    return 0 if ok else 1


def main():
    if len(sys.argv) > 1 and sys.argv[1] == "--self-test":
        return self_test()
    root = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), ".."))
    problems = problems_in(root)
    for p in problems:
        print(p)
    if problems:
        print(f"{len(problems)} problem(s): codes outside their family's list or draws outside the generator",
              file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
