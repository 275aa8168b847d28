// A fresh game with the screen, the message files and the sprite sheet, the
// player on a local map, and small builders of carried and lying things.
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "core/crdata.h"
#include "core/game_clock.h"
#include "core/inventory.h"
#include "core/object_codes.h"
#include "core/player_record.h"
#include "screen/graphics_screen.h"
#include "screen/list_widget.h"
#include "screen/sprites.h"
#include "support/builders.h"
#include "support/harness.h"

class ItemsTest : public ::testing::Test {
 protected:
  harness::FreshGame game;
  GraphicsScreen screen;

  explicit ItemsTest(harness::Outward outward = harness::Outward::recorded_and_shown) : game(outward) {}

  void SetUp() override {
    harness::copy_game_file("messages");
    harness::copy_game_file("NOTES.STD");
    std::memcpy(player_record.map_name, "ZOOMMAP", 8);
    player_x = player_y = 230;
    player_record.body_weight = 160;
    last_hour_seen = player_record.hour;
  }

  // A unique object in row `row` of the unique table; its id.
  static int thing(int row, int category, const char* name, float weight = 1.0f) {
    int id = harness::unique_object(row, category, name);
    unique_object_table[row].WT = weight;
    unique_object_table[row].full_weight = weight;
    return id;
  }
  // The object put into the next free inventory slot; the slot.
  static int carry(int id, int count = 1) {
    for (int slot = 0; slot < inventory_slot_count; ++slot) {
      if (player_record.inventory_ids[slot] != 0) continue;
      player_record.inventory_ids[slot] = id;
      player_record.inventory_counts[slot] = count;
      return slot;
    }
    return -1;
  }
  // Every line shown so far, one a line, for the failure messages.
  static std::string lines() {
    std::string all;
    for (const std::string& line : harness::shown_lines()) all += line + "\n";
    return all;
  }
  static uint8_t marks_of(int id) { return unique_object_table[id - kUniqueIdBase].state_flags; }
  static void mark(int id, uint8_t flags) { unique_object_table[id - kUniqueIdBase].state_flags = flags; }

  static std::string shot_path(const char* name) {
    std::filesystem::path dir = std::filesystem::path(TARNVELD_BINARY_DIR) / "shots";
    std::filesystem::create_directories(dir);
    return (dir / name).string();
  }
};
